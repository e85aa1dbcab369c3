/*
 * Runs a gallery screen in place of the game, with the same options, script runner and graphics
 * host, and reports how fast it starts and draws. The command line is stripped of its own switch
 * and parsed, the asset package is opened if there is one, and then a scene is built and stepped
 * in a plain loop. The loop ends with the script, the frame budget or a quit request. Afterwards
 * come the screenshot and a line of measurements, and the exit code tells whether script and
 * screenshot succeeded.
 */
#include "app/gallery/GalleryApp.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "app/AppScriptHost.h"
#include "app/gallery/GalleryScreen.h"
#include "config/BuildConfig.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/script/ScriptRunner.h"
#include "engine/window/GraphicsHost.h"
#include "engine/window/GraphicsSession.h"

namespace Drovak {
namespace {

// Milliseconds since the process started (CPU clock of the process is not what a player waits for).
double MillisecondsSinceProcessStart() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // /proc/self/stat's start time is in clock ticks since boot.
    unsigned long long startTicks = 0;
    // Where this file cannot be opened, startTicks stays 0 and the function returns -1.
    if (FILE* f = std::fopen("/proc/self/stat", "r")) {
        char buffer[1024] = {};
        const size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
        std::fclose(f);
        buffer[n] = 0;
        // The second field is the program name in brackets and may itself hold spaces or brackets,
        // so counting starts from the last closing bracket.
        const char* p = std::strrchr(buffer, ')');
        // The bracket ends field 2 and each space opens the next field. After the twentieth space
        // field is 22, and the loop's own step has already moved p to the first digit of the start
        // time.
        for (int field = 2; p && *p && field < 22; ++p)
            if (*p == ' ') ++field;
        if (p) startTicks = std::strtoull(p, nullptr, 10);
    }
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    // Ticks become milliseconds before the subtraction. With 100 ticks a second, a start at tick
    // 5000 is 50000 ms, so at 50250 ms the result is 250.
    return startTicks ? nowMs - static_cast<double>(startTicks) / ticks * 1000.0 : -1.0;
}

// Frames 0 to 4 are left out of the CPU average.
constexpr long kWarmFrames = 5;

// CPU time used by all threads of the process together, so it can grow faster than the clock on
// the wall.
double CpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

}  // namespace

bool GalleryApp::Wanted(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--gallery") return true;
    return false;
}

int GalleryApp::Main(int argc, char** argv) {
    std::vector<char*> rest;
    // The program name in slot 0 is kept whatever it is, and each "--gallery" is dropped, so the
    // option parser does not meet the switch.
    for (int i = 0; i < argc; ++i)
        if (i == 0 || std::string(argv[i]) != "--gallery") rest.push_back(argv[i]);
    AppOptions options;
    // A value means that parsing has already settled the outcome, and the run ends with that code.
    if (auto exitCode = options.Parse(static_cast<int>(rest.size()), rest.data())) return *exitCode;
    if (!options.config.empty()) BuildConfig::SetPath(options.config);
    const std::string package = options.assets.empty() ? Engine::AssetPackage::FindBesideProgram(
                                                             "DefaultPackage", DROVAK_INSTALLED_DATA)
                                                       : options.assets;
    // Without the package the gallery still runs: pictures fall back to plain colour.
    if (package.empty() || !Engine::AssetUtils::OpenDefaultPackage(package))
        std::fprintf(stderr, "Gallery: no asset package; drawing without pictures\n");
    return GalleryApp(options).Run();
}

int GalleryApp::Run() {
    Engine::ScriptRunner script;
    // Loaded before any graphics are made, so a faulty script ends the run without a window
    // appearing.
    if (!options_.script.empty() && !script.Load(options_.script)) {
        std::fprintf(stderr, "%s\n", script.Error().c_str());
        return 1;
    }
    const bool scripted = !options_.script.empty();
    // A hidden drawing context is made only when a headless run asks for a picture, by option or
    // by script command; other headless runs go without.
    const bool offscreen =
        options_.headless && (!options_.screenshot.empty() || script.UsesCommand("screenshot"));
    const Engine::GraphicsMode mode = !options_.headless ? Engine::GraphicsMode::Windowed
                                      : offscreen        ? Engine::GraphicsMode::Offscreen
                                                         : Engine::GraphicsMode::Headless;
    // Declared before the session, the hosts and the loop that use it, so it is also destroyed
    // after them.
    Engine::Scene scene;
    scene.MakeCurrent();
    if (options_.headless)
        scene.Clock().SetVirtual(static_cast<float>(1.0 / options_.fps));
    else
        scene.Clock().SetReal();
    // Without --seed the generator starts from a fixed value, so runs begin with the same random
    // sequence.
    Engine::Random::InitState(static_cast<std::uint32_t>(options_.seed.value_or(7)));

    const double atStart = MillisecondsSinceProcessStart();
    Engine::GraphicsSession session(mode);
    // Only a windowed run gives up here. An offscreen run without a context goes on, and a
    // screenshot asked for by option is reported as an error at the end.
    if (session.Failed() && mode == Engine::GraphicsMode::Windowed) {
        std::fprintf(stderr, "Gallery: no window could be opened (is there a display?)\n");
        return 1;
    }
    Engine::GraphicsHost host(scene, session);
    const double atContext = MillisecondsSinceProcessStart();
    GalleryScreen::Build();
    const double atBuilt = MillisecondsSinceProcessStart();
    if (std::getenv("DROVAK_TRACE_STARTUP"))
        std::printf("Gallery: main at %.0f ms, graphics ready at %.0f ms, scene built at %.0f ms\n", atStart,
                    atContext, atBuilt);

    AppScriptHost scriptHost(scene, session, host);
    // An explicit --frames wins. Otherwise a headless run without a script stops after 30 frames,
    // since nothing else would end it, and the rest get -1, which the loop takes as no limit.
    const long frames = options_.frames.value_or(options_.headless && !scripted ? 30 : -1);
    double cpuAfterFirst = 0.0;
    long framesAfterFirst = 0;
    for (long frame = 0; frames < 0 || frame < frames; ++frame) {
        // Steady frames only: the first ones compile shaders and make the frosted card's blur.
        if (frame == kWarmFrames) cpuAfterFirst = CpuMilliseconds();
        // The script acts before the scene steps, so its commands take effect in the same frame.
        // Once it has finished, the loop ends without another step.
        if (scripted) {
            script.Tick(scriptHost);
            if (script.Finished()) break;
        }
        scene.Step();
        // Counts the frames the average is divided by: a run of 30 frames gives 25.
        if (frame >= kWarmFrames) ++framesAfterFirst;
        if (frame == 0 && session.Draws())
            std::printf("Gallery: first frame drawn %.0f ms after start, %d draw calls, %d quads\n",
                        MillisecondsSinceProcessStart(), Engine::Renderer::I().LastFrame().drawCalls,
                        Engine::Renderer::I().LastFrame().quads);
        if (host.QuitRequested()) break;
    }
    int code = script.ExitCode();
    if (script.Failed()) std::fprintf(stderr, "%s\n", script.Error().c_str());
    // A missing picture turns the exit code to 1 even when the script itself went well.
    if (!options_.screenshot.empty()) {
        if (!session.Draws()) {
            std::fprintf(stderr, "Gallery: no renderer that draws; screenshot %s not written\n",
                         options_.screenshot.c_str());
            code = 1;
        } else if (!host.WriteScreenshot(options_.screenshot)) {
            code = 1;
        }
    }
    // The whole process's CPU time (every rasteriser thread included) per steady frame.
    const double cpuPerFrame =
        framesAfterFirst ? (CpuMilliseconds() - cpuAfterFirst) / framesAfterFirst : 0.0;
    std::printf("Gallery: %ld frames, last frame %d draw calls, %.2f ms CPU per frame\n", host.FramesDrawn(),
                Engine::Renderer::I().LastFrame().drawCalls, cpuPerFrame);
    return code;
}

}  // namespace Drovak
