#pragma once
// Time: the current scene's frame times for code that has no scene at hand (per-frame movement,
// countdowns). All zero when no scene exists.
#include <cstdint>

namespace Engine {

class Time {
  public:
    static float DeltaTime();          // game seconds of this frame (scaled)
    static float UnscaledDeltaTime();  // real seconds of this frame
    static double TimeSinceStart();    // game seconds since the scene began
    static double RealtimeSinceStartup();
    static std::uint64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace Engine
