#pragma once
// IPlayBoard: the board as the level play controller uses it: lay a level out, add the extra bottle,
// switch hidden colours, the tap prop's flag, read and change a bottle's runs for undo, and tap a bottle
// for the solution replay. The game's adapter forwards to the board manager; tests use a plain model.
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace Tarnwick::Flow {

class IPlayBoard {
  public:
    // One run of liquid in a bottle: its colour id and units.
    struct Run {
        int type = 0;
        int count = 0;
        bool operator==(const Run&) const = default;
    };

    virtual ~IPlayBoard() = default;

    // Lays DataManager's LevelData out afresh.
    virtual void InitState() = 0;
    virtual void AddNewEmptyPipe() = 0;
    virtual void RangePipes() = 0;
    virtual bool RevealLevel() const = 0;
    virtual void SetRevealLevel(bool on) = 0;
    // The tap prop is armed.
    virtual bool TapShow() const = 0;
    virtual void SetTapShow(bool on) = 0;

    virtual int PipeCount() const = 0;
    // The board in level-file order, for the save.
    virtual std::vector<int> PipesToIntArr() const = 0;
    // Bottle `pipe`'s runs, top run first; empty for an unknown bottle.
    virtual std::vector<Run> Runs(int pipe) const = 0;
    virtual void AddWaterToTop(int pipe, int type, int count) = 0;
    virtual void AddWaterToBottom(int pipe, int type, int count) = 0;
    // Sets run `index` (top first) of bottle `pipe` to `count` units.
    virtual void SetRunCount(int pipe, int index, int count) = 0;
    virtual void RemoveRun(int pipe, int index) = 0;
    virtual void RevealWaters(int pipe, bool animate) = 0;
    // Back to its unselected state, without animation when anim is false.
    virtual void PipeCanceled(int pipe, bool anim) = 0;
    // An ordinary tap on the bottle (the solution replay plays through these).
    virtual void TapPipe(int pipe) = 0;
    // World position of the first bottle's effect point (the tutorial hand's anchor), when there is one.
    virtual std::optional<glm::vec3> FirstPipeEffectPoint() const = 0;
};

}  // namespace Tarnwick::Flow
