#pragma once
// FrameMeter: what frames cost, for tuning. With DROVAK_TRACE_FRAMES=N the scene logs, every N frames,
// the mean wall time and the mean process CPU time of a frame (the rasteriser's threads included)
// and the slowest frame. Off, it costs one test of a flag per frame.
#include <cstdint>

namespace Engine {

class FrameMeter {
  public:
    static bool Enabled();
    void BeginFrame();
    void EndFrame();

  private:
    int window_ = 0;
    int frames_ = 0;
    double wallStart_ = 0.0, cpuStart_ = 0.0;
    double wallSum_ = 0.0, cpuSum_ = 0.0, wallMax_ = 0.0;
};

}  // namespace Engine
