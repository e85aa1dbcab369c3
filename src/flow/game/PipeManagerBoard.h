#pragma once
// PipeManagerBoard: the level play controller's view of the real board, forwarding to the board
// manager and its bottles. Runs are the bottles' Water components, top run first.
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
    void AddNewEmptyPipe() override;
    void RangePipes() override;
    bool RevealLevel() const override;
    void SetRevealLevel(bool on) override;
    bool TapShow() const override;
    void SetTapShow(bool on) override;
    int PipeCount() const override;
    std::vector<int> PipesToIntArr() const override;
    std::vector<Run> Runs(int pipe) const override;
    void AddWaterToTop(int pipe, int type, int count) override;
    void AddWaterToBottom(int pipe, int type, int count) override;
    void SetRunCount(int pipe, int index, int count) override;
    void RemoveRun(int pipe, int index) override;
    void RevealWaters(int pipe, bool animate) override;
    void PipeCanceled(int pipe, bool anim) override;
    void TapPipe(int pipe) override;
    std::optional<glm::vec3> FirstPipeEffectPoint() const override;

  private:
    static GamePlay::Pipe* At(int pipe);
};

}  // namespace Tarnwick::Flow
