#include "app/GameApp.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <thread>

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

namespace Drovak {

namespace {

std::atomic<bool> g_stopRequested{false};
// Start-up is timed from here, which static initialisation reaches before main.
const auto g_processStart = std::chrono::steady_clock::now();

void OnStopSignal(int) {
    g_stopRequested = true;
}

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

    Engine::ScriptRunner script;
    if (!options_.script.empty() && !script.Load(options_.script)) {
        Engine::Log::Error("{}", script.Error());
        return 1;
    }
    const bool scripted = !options_.script.empty();
    const bool wantsPictures =
        !options_.screenshot.empty() || script.UsesCommand("screenshot") || script.UsesCommand("measure");

    Engine::Scene scene;
    // Headless runs step a virtual clock, so the same script gives the same frames on any machine.
    if (options_.headless)
        scene.Clock().SetVirtual(static_cast<float>(1.0 / options_.fps));
    else
        scene.Clock().SetReal();
    scene.Clock().SetTargetFrameRate(static_cast<int>(options_.fps + 0.5));
    if (options_.now) {
        Engine::Scene* clockScene = &scene;
        Engine::DateTime::SetNowProvider(Engine::DateTime::StartingAt(
            *options_.now, [clockScene] { return clockScene->Clock().UnscaledTime(); }));
    }

    // Headless with pictures asked for draws into a hidden GL context: still no window and no sound.
    const Engine::GraphicsMode mode = !options_.headless ? Engine::GraphicsMode::Windowed
                                      : wantsPictures    ? Engine::GraphicsMode::Offscreen
                                                         : Engine::GraphicsMode::Headless;
    Engine::WindowOptions windowOptions;
    if (mode == Engine::GraphicsMode::Windowed) {
        windowOptions.appId = Platform::AppInfo::PackageId();
        windowOptions.Apply(Engine::WindowPlacement::Load(Engine::Preferences::Default(), {}));
    }
    Engine::GraphicsSession session(mode, windowOptions);
    Engine::GraphicsHost host(scene, session);
    // A window opens where the player left it last time.
    if (mode == Engine::GraphicsMode::Windowed) host.RememberPlacementIn(&Engine::Preferences::Default());
    AppScriptHost scriptHost(scene, session, host);
    // Adverts and toasts draw above every form and take the taps meant for them.
    Platform::PlatformSetup::AttachScene(scene);

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    GameEntry::StartFirstScene(scene, options_);

    const auto frameBudget = std::chrono::duration<double>(1.0 / options_.fps);
    long frames = 0;
    bool focusLost = false;
    bool interactive = false;
    bool stoppedForFailure = false;
    while (!g_stopRequested) {
        if (host.Asleep()) {
            // Hidden or minimised: like a phone app in the background, nothing moves (the daily
            // challenge's countdown included) and nothing is drawn until the window shows again.
            host.Sleep();
            if (host.QuitRequested()) {
                focusLost = true;
                break;
            }
            if (!host.Asleep()) scene.Clock().SetReal();  // the time away is not a frame
            continue;
        }
        if (scripted) {
            script.Tick(scriptHost);
            if (script.Finished()) break;
        }
        const auto frameStart = std::chrono::steady_clock::now();
        scene.Step();
        ++frames;
        if (!interactive && GameEntry::Interactive()) {
            interactive = true;
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - g_processStart;
            Engine::Log::Info("[launch] playable after {:.0f} ms, frame {}", took.count(), frames);
            GameEntry::OnPlayable(options_);
        }
        if (Tarnwick::Manager::Launcher::Failed()) {
            stoppedForFailure = true;
            break;
        }
        if (host.QuitRequested()) {
            focusLost = true;  // the window delivered the focus loss before its quit
            break;
        }
        // Without a window nobody delivers the quit event: the game's own quit ends the run here.
        if (options_.headless && Platform::AppInfo::QuitRequested()) break;
        if (options_.frames && frames >= *options_.frames) break;
        // A window stays open after the autoplay for the player to go on; a headless run ends there.
        if (options_.headless && options_.autoplay && AutoPlayer::Finished() && !scripted) break;
        if (!options_.headless) std::this_thread::sleep_until(frameStart + frameBudget);
    }

    int exitCode = stoppedForFailure ? 1 : script.ExitCode();
    if (script.Failed()) Engine::Log::Error("{}", script.Error());
    if (!options_.screenshot.empty()) {
        if (!session.Draws()) {
            Engine::Log::Error(
                "drovak: --screenshot: this run draws nothing (no GL ES context could be made)");
            exitCode = 1;
        } else if (!host.WriteScreenshot(options_.screenshot)) {
            Engine::Log::Error("drovak: --screenshot: cannot write {}", options_.screenshot);
            exitCode = 1;
        }
    }
    // Every run ends as a phone app does, with a focus loss, so the game writes its records.
    if (!focusLost && scene.HasFocus()) scene.SetFocus(false);
    host.SavePlacement();
    std::cout.flush();
    Engine::DateTime::SetNowProvider({});
    return exitCode;
}

}  // namespace Drovak
