// One frame of the level end screen at its busiest: 25 flying coins on the coin handler's pool, the
// firework bursts, the halo, the counters and the gift bar, stepped headless on the virtual clock.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "board/end/EndScreenComponentReaders.h"
#include "board/end/EndScreenUIForm.h"
#include "data/DataManager.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveStore.h"
#include "engine/template/EngineComponentReaders.h"
#include "engine/text/TextComponentReader.h"
#include "engine/tween/TweenManager.h"
#include "meta/rank/RankComponentReaders.h"
#include "meta/shop/CoinHandler.h"
#include "meta/shop/ShopComponentReaders.h"
#include "settings/SettingsComponentReaders.h"
#include "ui/effects/EffectComponentReaders.h"
#include "ui/effects/FireworkHandler.h"
#include "ui/forms/FormComponentReaders.h"
#include "ui/forms/UIManager.h"

namespace {

namespace fs = std::filesystem;
using Tarnwick::Manager::UIManager;
using Tarnwick::UI::UIForms::EndScreenUIForm;

// Reads a template's JSON from the source tree whole. A file that cannot be opened gives an empty
// string, not an exception.
std::string Source(const std::string& name) {
    std::ifstream in(fs::path(DROVAK_SOURCE_DIR) / "assets" / "ui" / (name + ".json"));
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Holds everything one benchmark call needs: a temporary package and save folder, the log sink to
// put back, and the scene. The process id in the folder name keeps two bench processes from
// writing into each other's files.
struct Stage {
    fs::path dir = fs::temp_directory_path() / ("drovak-end-bench-" + std::to_string(::getpid()));
    std::unique_ptr<Engine::Scene> scene;
    Engine::Log::Sink previous;

    Stage() {
        fs::create_directories(dir / "package" / "UI");
        fs::create_directories(dir / "save");
        // The manifest is pasted together as text, with a comma before each entry but the first.
        // The first entry comes out as "UI_UIManager": {"type": "template", "file":
        // "UI/UIManager.json"}, and the two braces that close the objects are added when the file
        // is written.
        std::string manifest = R"({"assets": {)";
        bool first = true;
        for (const char* name : {"UIManager", "EndScreenUIForm"}) {
            std::ofstream(dir / "package" / "UI" / (std::string(name) + ".json")) << Source(name);
            manifest += std::string(first ? "" : ", ") + R"("UI_)" + name +
                        R"(": {"type": "template", "file": "UI/)" + name + R"(.json"})";
            first = false;
        }
        // The stream is a temporary, so the manifest is flushed and closed at the end of this
        // statement, before the package is opened from the same folder.
        std::ofstream(dir / "package" / "manifest.json") << manifest << "}}";
        Engine::AssetUtils::OpenDefaultPackage((dir / "package").string());
        // Saves and preferences both go into the temporary folder, so a run leaves the usual save
        // files alone and its own vanish with the folder.
        Engine::SaveStore::SetDefaultFolder((dir / "save").string());
        Engine::Preferences::SetDefaultFolder((dir / "save").string());
        // The package has no pictures: the templates' notes about them are not what is measured.
        previous = Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        Engine::RegisterEngineComponents();
        Engine::TextComponentReader::Register();
        Tarnwick::EffectComponentReaders::Register();
        Tarnwick::UI::FormComponentReaders::Register();
        Tarnwick::SettingsComponentReaders::Register();
        Tarnwick::ShopComponentReaders::Register();
        Tarnwick::RankComponentReaders::Register();
        Tarnwick::EndScreenComponentReaders::Register();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeCurrent();
        Tarnwick::Manager::DataManager::I();
    }
    // The scene goes first, while the package and the silent log sink are still in place. The
    // tween manager is shared by the whole process, so tweens left playing would otherwise carry
    // over into the next benchmark.
    ~Stage() {
        scene.reset();
        Engine::TweenManager::Instance().KillAll();
        Engine::Log::SetSink(previous);
        Engine::AssetUtils::CloseDefaultPackage();
        // With an error code, a failed removal is ignored; the throwing overload would end the
        // process if it threw from this destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void BM_EndScreenFrame(benchmark::State& state) {
    Stage stage;
    auto* form = UIManager::I().ShowUIForm<EndScreenUIForm>(Tarnwick::UI::UIFormTypeEnum::PopUp,
                                                            Tarnwick::UI::UIRootEnum::FullScreenArea);
    auto* coins = UIManager::I().GetHandler<Tarnwick::UI::CoinHandler>();
    if (form == nullptr || coins == nullptr) {
        state.SkipWithError("the end screen or the coin handler could not be made");
        return;
    }
    stage.scene->StepSeconds(1.05f);  // the screen's own coins are in the air, a burst has gone off
    // Incremented before the test in the loop, so the first extra flock comes on frame 90 and the
    // next on 180. Until then only the coins launched by the screen itself are flying.
    int frame = 0;
    for (auto _ : state) {
        // A fresh flock every 1.5 s keeps 25 coins flying through every measured frame.
        if (++frame % 90 == 0) {
            // Launching the flock is kept out of the timing, so the result is the cost of stepping
            // a frame and not of making coins.
            state.PauseTiming();
            coins->GenerateCoins(25, form->Rect().Position(), form->coinBarCoin);
            state.ResumeTiming();
        }
        stage.scene->Step();
    }
    state.counters["fireworks"] =
        static_cast<double>(UIManager::I().GetHandler<Tarnwick::UI::FireworkHandler>()->BurstCount());
}
BENCHMARK(BM_EndScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
