#pragma once
// PipeManagerBoard: the level play's view of the real board, forwarding to the board manager and
// its bottles (runs are the bottles' Water components, top run first).
#include <memory>

#include "flow/game/IPlayBoard.h"

namespace Tarnwick::GamePlay {
class Pipe;
}

namespace Tarnwick::Flow {

class PipeManagerBoard : public IPlayBoard {
  public:
    // The board manager of the game scene (made when missing, as a component singleton is).
    static std::shared_ptr<IPlayBoard> Find();

    void InitState() override;
    void SetRules(const Board::BoardRules& rules) override;
    void AddNewEmptyPipe() override;
    void RangePipes() override;
    bool RevealLevel() const override;
    void SetRevealLevel(bool on) override;
    bool TapShow() const override;
    void SetTapShow(bool on) override;
    int PipeCount() const override;
    void SetPlay(Board::IBoardPlay* play, const Puzzle::BoardModel* model) override;
    Utility::PipeStatusEnum Status(int pipe) const override;
    int Selected() const override;
    void PipeSelected(int pipe) override;
    void PipeCanceled(int pipe, bool anim) override;
    void PourRefused(int pipe) override;
    void StopPouringPipes(int pipe) override;
    void StartPouring(int from, int to, int count) override;
    bool AtRest() const override;
    void AddUnits(int pipe, int type, int count, bool bottom) override;
    void TakeUnits(int pipe, int count) override;
    void RevealWaters(int pipe, bool animate) override;
    void TapPipe(int pipe) override;
    std::optional<glm::vec3> FirstPipeEffectPoint() const override;

  private:
    static GamePlay::Pipe* At(int pipe);
};

}  // namespace Tarnwick::Flow
