#pragma once
// FrameMeter: what frames cost, for tuning. With DROVAK_TRACE_FRAMES=N the scene logs, every N frames,
// the mean wall time and the mean process CPU time of a frame (the rasteriser's threads included)
// and the slowest frame. A span (the script command `measure`) adds up the frames between its start
// and its end, with the renderer's draw calls, quads and pixels filled; while one is open the renderer
// waits for the rasteriser at the end of each frame, so a frame's drawing is paid in that frame (the
// span's first frame, which pays for what was queued before, is left out).
// Off, it costs one test of a flag per frame.
#include <cstdint>
#include <vector>

namespace Engine {

class FrameMeter {
  public:
    static bool Enabled();
    void BeginFrame();
    void EndFrame();

    struct Span {
        int frames = 0;
        int drawnFrames = 0;
        double wallMs = 0.0, cpuMs = 0.0, slowestMs = 0.0;
        std::vector<double> walls, cpus;  // per frame, for medians
        double drawCalls = 0.0, quads = 0.0, pixels = 0.0;
    };
    static void BeginSpan();
    static Span EndSpan();
    static bool Spanning();
    // The renderer's count for a frame it drew.
    static void CountDrawn(int drawCalls, int quads, double pixels);

  private:
    int window_ = 0;
    int frames_ = 0;
    double wallStart_ = 0.0, cpuStart_ = 0.0;
    double wallSum_ = 0.0, cpuSum_ = 0.0, wallMax_ = 0.0;
};

}  // namespace Engine
