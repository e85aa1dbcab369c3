#include "app/GameApp.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <optional>

#include "app/AppScriptHost.h"
#include "app/AutoPlayer.h"
#include "app/GameEntry.h"
#include "app/GameScriptCommands.h"
#include "config/BuildConfig.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/AssetUtils.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveStore.h"
#include "engine/script/ScriptRunner.h"
#include "engine/window/GraphicsHost.h"
#include "engine/window/GraphicsSession.h"
#include "flow/launch/Launcher.h"
#include "platform/PlatformSetup.h"
#include "platform/device/AppInfo.h"
#include "platform/device/FrameLoop.h"

namespace Drovak {

namespace {

std::atomic<bool> g_stopRequested{false};
// Start-up is timed from here, which static initialisation reaches before main.
const auto g_processStart = std::chrono::steady_clock::now();

void OnStopSignal(int) {
    g_stopRequested = true;
}

// One run of the game: its scene, graphics and script, and how far the frames have come.
struct RunState {
    explicit RunState(const AppOptions& o) : options(o) {}
    AppOptions options;
    Engine::ScriptRunner script;
    Engine::Scene scene;
    std::optional<Engine::GraphicsSession> session;
    std::optional<Engine::GraphicsHost> host;
    std::optional<AppScriptHost> scriptHost;
    bool scripted = false;
    bool stoppedForFailure = false;
    long frames = 0;
    bool focusLost = false;
    bool interactive = false;
    int exitCode = 0;
};

}  // namespace

bool GameApp::Setup() {
    // A player's terminal shows only problems; headless and scripted runs are read by their callers.
    const bool chatty = options_.verbose || options_.headless || !options_.script.empty();
    Engine::Log::SetConsoleLevel(chatty ? Engine::LogLevel::Info : Engine::LogLevel::Warning);
    if (!options_.config.empty()) BuildConfig::SetPath(options_.config);
    if (options_.seed) Engine::Random::InitState(static_cast<std::uint32_t>(*options_.seed));

    const auto dataFolder = Engine::SaveStore::ResolveDataFolder(options_.dataDir);
    Engine::SaveStore::SetDefaultFolder(dataFolder);
    Engine::Preferences::SetDefaultFolder(dataFolder);
    Engine::Log::OpenFile(dataFolder / "drovak.log");
    Engine::Log::Info("drovak {} (pid {}), data folder {}", Platform::AppInfo::Version(), ::getpid(),
                      dataFolder.string());
    Platform::PlatformSetup::Apply(
        {dataFolder, options_.lang, options_.country, options_.adSdk, options_.headless});

    const std::string package = options_.assets.empty() ? Engine::AssetPackage::FindBesideProgram(
                                                              "DefaultPackage", DROVAK_INSTALLED_DATA)
                                                        : options_.assets;
    if (package.empty()) {
        Engine::Log::Error("drovak: no asset package DefaultPackage beside the program; use --assets DIR");
        return false;
    }
    if (!Engine::AssetUtils::OpenDefaultPackage(package)) return false;
    Engine::Log::Info("configuration {}",
                      BuildConfig::LoadedPath().empty() ? "(none, defaults)" : BuildConfig::LoadedPath());
    Engine::AudioClip::RegisterAssetLoader();
    GameEntry::RegisterComponents();
    GameScriptCommands::Register();
    return true;
}

int GameApp::Run() {
    if (!Setup()) return 1;

    // Everything the frames use lives on the heap: in the browser the frame loop goes on after
    // this call has been left, so nothing may sit on its stack (nor on the caller's).
    auto* run = new RunState(options_);
    const AppOptions& options = run->options;
    Engine::ScriptRunner& script = run->script;
    if (!options.script.empty() && !script.Load(options.script)) {
        Engine::Log::Error("{}", script.Error());
        delete run;
        return 1;
    }
    run->scripted = !options.script.empty();
    const bool wantsPictures =
        !options.screenshot.empty() || script.UsesCommand("screenshot") || script.UsesCommand("measure");

    Engine::Scene& scene = run->scene;
    // Headless runs step a virtual clock, so the same script gives the same frames on any machine.
    if (options.headless)
        scene.Clock().SetVirtual(static_cast<float>(1.0 / options.fps));
    else
        scene.Clock().SetReal();
    scene.Clock().SetTargetFrameRate(static_cast<int>(options.fps + 0.5));
    if (options.now) {
        Engine::Scene* clockScene = &scene;
        Engine::DateTime::SetNowProvider(Engine::DateTime::StartingAt(
            *options.now, [clockScene] { return clockScene->Clock().UnscaledTime(); }));
    }

    // Headless with pictures asked for draws into a hidden GL context: still no window and no sound.
    const Engine::GraphicsMode mode = !options.headless ? Engine::GraphicsMode::Windowed
                                      : wantsPictures   ? Engine::GraphicsMode::Offscreen
                                                        : Engine::GraphicsMode::Headless;
    Engine::WindowOptions windowOptions;
    if (mode == Engine::GraphicsMode::Windowed) {
        windowOptions.appId = Platform::AppInfo::PackageId();
        windowOptions.Apply(Engine::WindowPlacement::Load(Engine::Preferences::Default(), {}));
    }
    Engine::GraphicsSession& session = run->session.emplace(mode, windowOptions);
    Engine::GraphicsHost& host = run->host.emplace(scene, session);
    // A window opens where the player left it last time.
    if (mode == Engine::GraphicsMode::Windowed) host.RememberPlacementIn(&Engine::Preferences::Default());
    run->scriptHost.emplace(scene, session, host);
    // Adverts and toasts draw above every form and take the taps meant for them.
    Platform::PlatformSetup::AttachScene(scene);

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    GameEntry::StartFirstScene(scene, options);

    // One frame; false once the run is over.
    const auto frame = [run]() -> bool {
        const AppOptions& options = run->options;
        Engine::GraphicsHost& host = *run->host;
        if (g_stopRequested) return false;
        if (host.Asleep()) {
            // Hidden or minimised: like a phone app in the background, nothing moves (the daily
            // challenge's countdown included) and nothing is drawn until the window shows again. A
            // page gets no frames while hidden, so it never waits here.
            if (Platform::FrameLoop::MayWait()) host.Sleep();
            if (host.QuitRequested()) {
                run->focusLost = true;
                return false;
            }
            if (!host.Asleep()) run->scene.Clock().SetReal();  // the time away is not a frame
            return true;
        }
        if (run->scripted) {
            run->script.Tick(*run->scriptHost);
            if (run->script.Finished()) return false;
        }
        run->scene.Step();
        ++run->frames;
        if (!run->interactive && GameEntry::Interactive()) {
            run->interactive = true;
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - g_processStart;
            Engine::Log::Info("[launch] playable after {:.0f} ms, frame {}", took.count(), run->frames);
            GameEntry::OnPlayable(options);
        }
        if (Tarnwick::Manager::Launcher::Failed()) {
            run->stoppedForFailure = true;
            return false;
        }
        if (host.QuitRequested()) {
            run->focusLost = true;  // the window delivered the focus loss before its quit
            return false;
        }
        // Without a window nobody delivers the quit event: the game's own quit ends the run here.
        if (options.headless && Platform::AppInfo::QuitRequested()) return false;
        if (options.frames && run->frames >= *options.frames) return false;
        // A window stays open after the autoplay for the player to go on; a headless run ends there.
        if (options.headless && options.autoplay && AutoPlayer::Finished() && !run->scripted) return false;
        return true;
    };

    const auto finish = [run] {
        const AppOptions& options = run->options;
        run->exitCode = run->stoppedForFailure ? 1 : run->script.ExitCode();
        if (run->script.Failed()) Engine::Log::Error("{}", run->script.Error());
        if (!options.screenshot.empty()) {
            if (!run->session->Draws()) {
                Engine::Log::Error(
                    "drovak: --screenshot: this run draws nothing (no GL ES context could be made)");
                run->exitCode = 1;
            } else if (!run->host->WriteScreenshot(options.screenshot)) {
                Engine::Log::Error("drovak: --screenshot: cannot write {}", options.screenshot);
                run->exitCode = 1;
            }
        }
        // Every run ends as a phone app does, with a focus loss, so the game writes its records.
        if (!run->focusLost && run->scene.HasFocus()) run->scene.SetFocus(false);
        run->host->SavePlacement();
        std::cout.flush();
        Engine::DateTime::SetNowProvider({});
    };
    // A window's frames keep to the target rate; headless frames follow each other at once.
    Platform::FrameLoop::Run(frame, options.headless ? 0.0 : options.fps, finish);
    const int exitCode = run->exitCode;
    delete run;
    return exitCode;
}

}  // namespace Drovak
