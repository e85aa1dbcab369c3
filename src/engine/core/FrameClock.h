#pragma once
// FrameClock: the times of the frame loop. Each frame advances it by a real-time step: in virtual
// mode a fixed step (tests and scripts step exact frames, nothing reads the wall clock), in real mode
// the wall time measured since the previous frame. Game time follows the time scale; real time does
// not. Long frames are capped so a stall never turns into a jump of many seconds.
#include <chrono>
#include <cstdint>

namespace Engine {

class FrameClock {
  public:
    // Virtual mode with a step of frameSeconds (default 1/60 s).
    void SetVirtual(float frameSeconds = 1.0f / 60.0f);
    // Real mode: the step is the wall time since the previous frame.
    void SetReal();
    bool IsVirtual() const { return virtual_; }
    float VirtualStep() const { return virtualStep_; }

    // The step the next frame would take (measures the wall clock in real mode).
    float NextStep();
    // Moves every time on by one frame of realDelta seconds.
    void Advance(float realDelta);

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    float MaxDelta() const { return maxDelta_; }
    void SetMaxDelta(float seconds) { maxDelta_ = seconds; }
    // The frame rate the host aims for (the real-mode loop sleeps to it); 60 by default.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    float DeltaTime() const { return deltaTime_; }                  // game seconds of this frame
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }  // real seconds of this frame
    double Time() const { return time_; }                           // game seconds since start
    double UnscaledTime() const { return unscaledTime_; }           // real seconds since start
    std::uint64_t FrameCount() const { return frameCount_; }        // frames begun so far

  private:
    bool virtual_ = true;
    float virtualStep_ = 1.0f / 60.0f;
    float timeScale_ = 1.0f;
    float maxDelta_ = 1.0f / 3.0f;
    int targetFrameRate_ = 60;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    std::uint64_t frameCount_ = 0;
    bool measured_ = false;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace Engine
