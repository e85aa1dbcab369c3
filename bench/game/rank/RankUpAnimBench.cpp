// The climb after a win, headless: preparing it (the ladder update and the window of rows) and one
// frame while it plays, with the real templates in a throw-away package.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "data/DataManager.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveStore.h"
#include "engine/template/EngineComponentReaders.h"
#include "engine/text/TextComponentReader.h"
#include "meta/rank/NpcGenerator.h"
#include "meta/rank/RankComponentReaders.h"
#include "meta/rank/RankHelper.h"
#include "meta/rank/ui/RankUpAnim.h"
#include "meta/rank/ui/RankUpAnimUIForm.h"
#include "settings/SettingsComponentReaders.h"
#include "ui/effects/EffectComponentReaders.h"
#include "ui/forms/FormComponentReaders.h"
#include "ui/forms/UIManager.h"

namespace {

using Tarnwick::Manager::DataManager;
using Tarnwick::Manager::UIManager;
using Tarnwick::UI::UIForms::RankUpAnimUIForm;

// A small game world for one benchmark call, with its own package, save folder, frozen clock and
// freshly generated ladder. The clock callback keeps a pointer to this object, so it must stay
// where it was built.
struct ClimbWorld {
    std::filesystem::path dir;
    std::unique_ptr<Engine::Scene> scene;
    RankUpAnimUIForm* form = nullptr;
    // The clock provider returns this field and nothing here advances it, so game time stands
    // still however long a run takes, and the ladder is generated for the same moment.
    Engine::DateTime now{2026, 12, 23, 15, 20};

    ClimbWorld() {
        dir = std::filesystem::temp_directory_path() / ("drovak-rankbench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "pkg/UI");
        nlohmann::json assets;
        for (const char* name : {"UIManager", "RankUpAnimUIForm"}) {
            // Overwriting lets a folder left behind under the same process id be used again;
            // without the option, copying onto an existing file throws.
            std::filesystem::copy_file(std::string(DROVAK_SOURCE_DIR "/assets/ui/") + name + ".json",
                                       dir / "pkg/UI" / (std::string(name) + ".json"),
                                       std::filesystem::copy_options::overwrite_existing);
            // The nested pairs become a JSON object, so UIManager is filed under "UI_UIManager"
            // with type "template" and file "UI/UIManager.json".
            assets[std::string("UI_") + name] = {{"type", "template"},
                                                 {"file", std::string("UI/") + name + ".json"}};
        }
        std::ofstream(dir / "pkg/manifest.json") << nlohmann::json{{"version", 1}, {"assets", assets}}.dump();
        Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        Engine::SaveStore::SetDefaultFolder((dir / "saves").string());
        Engine::Preferences::SetDefaultFolder((dir / "saves").string());
        Engine::RegisterEngineComponents();
        Engine::TextComponentReader::Register();
        Tarnwick::EffectComponentReaders::Register();
        Tarnwick::UI::FormComponentReaders::Register();
        Tarnwick::SettingsComponentReaders::Register();
        Tarnwick::RankComponentReaders::Register();
        Engine::AssetUtils::OpenDefaultPackage((dir / "pkg").string());
        Engine::DateTime::SetNowProvider([this] { return now; });
        // Seeded before the ladder is generated, so whatever that step draws from this generator
        // repeats in each world and the timings compare like with like.
        Engine::Random::InitState(3u);
        scene = std::make_unique<Engine::Scene>();
        Tarnwick::Rank::RankHelper::GenerateNewRankData(DataManager::I().RankData, now, 0);
    }
    // The scene is destroyed while the clock and package still work. The provider is then cleared
    // because its lambda points into this object, and the package is closed before its folder is
    // deleted.
    ~ClimbWorld() {
        scene.reset();
        Engine::DateTime::SetNowProvider({});
        Engine::AssetUtils::CloseDefaultPackage();
        std::filesystem::remove_all(dir);
    }
    // A win worth the longest climb: the player jumps the widest window of rows the screen makes.
    void NextWin() {
        auto& data = DataManager::I().RankData;
        // Puts the player one point above the entry at index 120: if that one has 340, the player
        // gets 341. The score is read afresh on each call, and the ladder must hold at least 121
        // entries because the index is not checked.
        data.player.score = data.npcs[120].GetScore() + 1;
    }
};

void BM_ClimbPrepare(benchmark::State& state) {
    ClimbWorld world;
    world.form = UIManager::I().ShowUIForm<RankUpAnimUIForm>(Tarnwick::UI::UIFormTypeEnum::PopUp,
                                                             Tarnwick::UI::UIRootEnum::FullScreenArea);
    for (auto _ : state) {
        world.NextWin();
        world.form->rankUpAnim->Init(5, [] {});
        // Only the score change and Init are timed; Play is not called here. Without the untimed
        // frame, rows from earlier rounds would pile up and weigh on later ones.
        state.PauseTiming();
        world.scene->StepFrames(1);  // lets the old rows go
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClimbPrepare)->Unit(benchmark::kMicrosecond);

void BM_ClimbFrame(benchmark::State& state) {
    ClimbWorld world;
    world.form = UIManager::I().ShowUIForm<RankUpAnimUIForm>(Tarnwick::UI::UIFormTypeEnum::PopUp,
                                                             Tarnwick::UI::UIRootEnum::FullScreenArea);
    auto& anim = *world.form->rankUpAnim;
    // The order matters: the score is raised first so that Init prepares a climb from the new
    // standing, then Play starts it. The closing frame takes the start-up work out of the frames
    // measured later.
    const auto restart = [&] {
        world.NextWin();
        anim.Init(5, [] {});
        anim.Play();
        world.scene->StepFrames(1);
    };
    restart();
    for (auto _ : state) {
        // A climb ends after some frames while the benchmark may ask for many more, so a finished
        // one is replaced with the timer paused. Otherwise idle frames would pull the average
        // down.
        if (!anim.seq.IsActive()) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        world.scene->StepFrames(1);
    }
}
BENCHMARK(BM_ClimbFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
