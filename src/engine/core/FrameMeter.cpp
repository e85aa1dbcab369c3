/*
 * Times frames between BeginFrame and EndFrame and feeds two independent totals: a repeating
 * window that is logged and reset, kept in each meter, and a span shared by the whole process.
 * CountDrawn adds the renderer's figures to the span, and EndSpan hands the result over.
 */
#include "engine/core/FrameMeter.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "engine/core/Log.h"

namespace Engine {
namespace {

double Seconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

int WindowFromEnvironment() {
    const char* value = std::getenv("DROVAK_TRACE_FRAMES");
    if (!value) return 0;
    const int n = std::atoi(value);
    // Once the variable is set, zero or text that is not a number means 60, not off.
    return n > 0 ? n : 60;
}

bool g_spanning = false;
// The first frame of a span is not counted: it pays for whatever the rasteriser still had queued.
bool g_settling = false;
FrameMeter::Span g_span;

}  // namespace

bool FrameMeter::Enabled() {
    // The environment is read once; later changes to it have no effect.
    static const bool enabled = WindowFromEnvironment() > 0;
    return enabled || g_spanning;
}

void FrameMeter::BeginSpan() {
    g_span = {};
    g_spanning = true;
    g_settling = true;
}

FrameMeter::Span FrameMeter::EndSpan() {
    g_spanning = false;
    return g_span;
}

bool FrameMeter::Spanning() {
    return g_spanning;
}

void FrameMeter::CountDrawn(int drawCalls, int quads, double pixels) {
    // EndFrame clears the settling flag, so a frame's count must arrive before its EndFrame to be
    // left out or included along with its times.
    if (!g_spanning || g_settling) return;
    ++g_span.drawnFrames;
    g_span.drawCalls += drawCalls;
    g_span.quads += quads;
    g_span.pixels += pixels;
}

void FrameMeter::BeginFrame() {
    if (!Enabled()) return;
    wallStart_ = Seconds(CLOCK_MONOTONIC);
    cpuStart_ = Seconds(CLOCK_PROCESS_CPUTIME_ID);
}

void FrameMeter::EndFrame() {
    if (!Enabled()) return;
    const double wall = (Seconds(CLOCK_MONOTONIC) - wallStart_) * 1000.0;
    const double cpu = (Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart_) * 1000.0;
    // Dropping this frame also covers a span opened mid-frame, when BeginFrame may have skipped
    // taking the start times.
    if (g_spanning && g_settling) {
        g_settling = false;
    } else if (g_spanning) {
        ++g_span.frames;
        g_span.wallMs += wall;
        g_span.cpuMs += cpu;
        g_span.slowestMs = std::max(g_span.slowestMs, wall);
        g_span.walls.push_back(wall);
        g_span.cpus.push_back(cpu);
    }
    static const int kWindow = WindowFromEnvironment();
    if (kWindow == 0) return;
    window_ = kWindow;
    wallSum_ += wall;
    cpuSum_ += cpu;
    wallMax_ = std::max(wallMax_, wall);
    // Sums run until the window fills, so 60 frames totalling 960 ms log a mean of 16 ms.
    if (++frames_ < window_) return;
    Log::Info("[frames] {} frames: {:.3f} ms wall, {:.3f} ms CPU a frame; slowest {:.2f} ms", frames_,
              wallSum_ / frames_, cpuSum_ / frames_, wallMax_);
    frames_ = 0;
    wallSum_ = cpuSum_ = wallMax_ = 0.0;
}

}  // namespace Engine
