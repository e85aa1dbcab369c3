/*
 * Runs a small but working UI from a temporary package and lets tests act on it as a player would.
 * SetUp writes and opens the package, puts the outside world into recording mode, and only then
 * creates the scene, resets the data, starts localization and shows the game screen at the bottom
 * of the stack. Tests open forms with Show, act with Tap and Back, and step the scene to let fades
 * and delays pass. Much of the state is global and outlives a test, so TearDown drops the scene
 * first and then puts the global switches back.
 */
#pragma once
// SettingsUiTestRig: the settings, quit, language and rating screens built from their real templates
// in a small package (the form manager's template, the English and French tables) over stand-in game,
// shop and end screens; a save folder; the phone's mail, browser and quit recorded instead of run.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "data/DataManager.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/io/IoTestFolder.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveStore.h"
#include "engine/template/EngineComponentReaders.h"
#include "engine/text/Text.h"
#include "engine/text/TextComponentReader.h"
#include "engine/tween/TweenManager.h"
#include "game/common/SaveFolderRig.h"
#include "game/common/ScreenReaders.h"
#include "platform/device/AppInfo.h"
#include "platform/device/ProcessLauncher.h"
#include "platform/device/StoreReview.h"
#include "platform/device/WebPage.h"
#include "settings/SettingsComponentReaders.h"
#include "settings/localization/LocalizationManager.h"
#include "settings/ui/AppLinks.h"
#include "ui/effects/EffectComponentReaders.h"
#include "ui/forms/FadeUIForm.h"
#include "ui/forms/FormComponentReaders.h"
#include "ui/forms/FormHooks.h"
#include "ui/forms/UIManager.h"

namespace SettingsUiTests {

// Stand-ins for the screens around the settings: they only fade.
#define SETTINGS_TEST_FORM(Name)                   \
    class Name : public Tarnwick::UI::FadeUIForm { \
        ENGINE_COMPONENT(Name)                     \
    };
// The class names matter: WritePackage uses the same words for the asset, its file and the
// component in the template, and Stack reports them. A renamed form must be changed in all of
// these places.
SETTINGS_TEST_FORM(GameUIForm)
SETTINGS_TEST_FORM(ShopUIForm)
SETTINGS_TEST_FORM(EndScreenUIForm)
#undef SETTINGS_TEST_FORM

using Tarnwick::Manager::DataManager;
using Tarnwick::Manager::UIManager;
using Tarnwick::UI::UIForm;
using Tarnwick::UI::UIFormTypeEnum;
using Tarnwick::UI::UIRootEnum;

class SettingsUiTestRig : public GameTests::SaveFolderRig {
  public:
    // The order counts. Component readers are registered before any template is built, and the
    // package is open before localization and the first form need its assets.
    void SetUp() override {
        UseSaveFolderAndLog();
        GameTests::ScreenReaders::RegisterCommon();
        using R = Tarnwick::UI::FormComponentReaders;
        R::RegisterForm<GameUIForm>();
        R::RegisterForm<ShopUIForm>();
        R::RegisterForm<EndScreenUIForm>();
        WritePackage();
        OpenWrittenPackage();
        // A fatal check inside a helper only leaves that helper, so SetUp has to look for it and
        // stop before using a package that did not open.
        if (HasFatalFailure()) return;
        Platform::ProcessLauncher::SetRecordOnly(true);
        Platform::ProcessLauncher::ClearLaunched();
        Platform::WebPage::SetRecordOnly(true);
        Platform::StoreReview::SetAvailable(true);
        // The handler holds a pointer to this fixture, which lives for one test only, so TearDown
        // must take it away again.
        Platform::AppInfo::SetQuitHandler([this] { ++quits; });

        scene = std::make_unique<Engine::Scene>();
        // The data manager is shared by all tests in the process; without this reset a language or
        // switch set by one test would leak into the next.
        DataManager::I().SettingsData = {};
        DataManager::I().SettingsData.currentLanguage = 0;
        DataManager::I().UserData.reviewed = false;
        Tarnwick::Manager::LocalizationManager::I().StartUp();
        UIManager::I().ShowUIForm<GameUIForm>(UIFormTypeEnum::Default, UIRootEnum::SafeArea);
        Seconds(0.3f);
    }
    void TearDown() override {
        // The scene's objects go while the package, hooks and handlers they may use are still in
        // place; the package is closed last.
        scene.reset();
        Engine::TweenManager::Instance().KillAll();
        Tarnwick::UI::FormHooks::Reset();
        Platform::AppInfo::SetQuitHandler({});
        Platform::ProcessLauncher::SetRecordOnly(false);
        Platform::WebPage::SetRecordOnly(false);
        // Set to available again in case a test turned the review service off.
        Platform::StoreReview::SetAvailable(true);
        ClosePackageAndLog();
    }

    // Shows the form and waits out its fade, so that a Tap can follow at once. The result can be
    // null, which callers check before using it.
    template <class T>
    T* Show(UIFormTypeEnum type = UIFormTypeEnum::PopUp, UIRootEnum root = UIRootEnum::SafeArea) {
        T* form = UIManager::I().ShowUIForm<T>(type, root);
        Seconds(0.3f);
        return form;
    }
    void Seconds(float s) { scene->StepSeconds(s); }
    // Steps frames until an operation on the review service's worker thread has been seen (a minute
    // at most: a loaded machine may be slow to run the thread).
    template <class Condition>
    bool StepUntil(Condition done) {
        // The limit is measured in real time because the worker thread does not follow the scene's
        // clock. Stepping frames alone could run through many game seconds before the thread gets
        // its turn.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            scene->StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more after the loop, so a condition met during the last step still counts
        // when the deadline has passed.
        return done();
    }
    // A player's tap in the middle of object (path under the current form), through input and blockers.
    void Tap(const std::string& path) {
        // The path is looked up under whichever form is on top now, so a tap sent before a new
        // form is current goes to the old one. A failed ASSERT here ends only Tap; the calling
        // test carries on.
        UIForm* form = UIManager::I().CurrentUIForm();
        ASSERT_NE(form, nullptr);
        Engine::Object* object = form->GetObject().Find(path);
        ASSERT_NE(object, nullptr) << path;
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the middle of the object
        // whatever its pivot. With corners at (100, 200) and (300, 260) the tap lands on (200,
        // 230).
        const auto corners = object->Rect().WorldCorners();
        const glm::vec2 a = Engine::Camera::WorldToReference(corners[0]);
        const glm::vec2 b = Engine::Camera::WorldToReference(corners[2]);
        Engine::InputSystem::Of(*scene).Tap((a + b) * 0.5f);
        // One frame lets the input system deliver the tap. Anything that fades or is delayed needs
        // a call to Seconds afterwards.
        scene->StepFrames(1);
    }
    void Back() {
        // Key down and key up are both sent before the one frame, so the press is complete when it
        // is handled and the key is not left held for the next test step.
        Engine::InputSystem::Of(*scene).KeyDown(Engine::Key::Escape);
        Engine::InputSystem::Of(*scene).KeyUp(Engine::Key::Escape);
        scene->StepFrames(1);
    }
    // The stack bottom first, by class name.
    static std::vector<std::string> Stack() {
        std::vector<std::string> out;
        for (UIForm* form : UIManager::I().ShowFormStack()) out.emplace_back(form->TypeName());
        return out;
    }
    static std::string TextAt(UIForm& form, const std::string& path) {
        Engine::Object* object = form.GetObject().Find(path);
        auto* text = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
        // A missing object or text gives a marker instead of an empty string, so a wrong path
        // cannot be taken for a text that is blank.
        return text != nullptr ? text->GetText() : "<none>";
    }
    // Looks at the whole chain of parents, not only the object's own flag. A path that finds
    // nothing also gives false, so a false check means more when the same path is seen true
    // elsewhere in the test.
    static bool Active(UIForm& form, const std::string& path) {
        Engine::Object* object = form.GetObject().Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }

    // Raised by the quit handler in place of ending the process. It starts at 0 for each test,
    // since every test gets its own fixture object.
    int quits = 0;

  private:
    void WritePackage() {
        nlohmann::json assets;
        // Templates and tables come from the source tree, so a change to the real screens or texts
        // shows up in these tests.
        const std::filesystem::path source = DROVAK_SOURCE_DIR "/assets";
        std::filesystem::create_directories(package.Path() / "DefaultPackage/UI");
        for (const char* form :
             {"UIManager", "SettingsUIForm", "QuitConfirmUIForm", "LanguageUIForm", "ReviewUIForm"}) {
            const std::string file = std::string("UI/") + form + ".json";
            std::filesystem::copy_file(source / "ui" / (std::string(form) + ".json"),
                                       package.Path() / "DefaultPackage" / file,
                                       std::filesystem::copy_options::overwrite_existing);
            // The key is the folder and the name joined by an underscore, as in UI_SettingsUIForm,
            // while the path keeps its slash. A form without an entry here is not in the manifest.
            assets[std::string("UI_") + form] = {{"type", "template"}, {"file", file}, {"name", form}};
        }
        // The game screen carries one translated text, to see a language change reach it.
        for (const char* form : {"GameUIForm", "ShopUIForm", "EndScreenUIForm"}) {
            const std::string file = std::string("UI/") + form + ".json";
            // The title's own text is left empty, so whatever a test reads there was put in by
            // LocalizedText through the key "settings".
            const nlohmann::json tree = {
                {"name", form},
                {"rect", {{"anchors", "stretch"}}},
                {"components",
                 {{"Canvas", nlohmann::json::object()},
                  {"CanvasGroup", nlohmann::json::object()},
                  {form, {{"fadeTime", 0.2}}}}},
                {"children",
                 {{{"name", "Title"},
                   {"rect", {{"size", {600, 100}}}},
                   {"components", {{"Text", {{"text", ""}}}, {"LocalizedText", {{"key", "settings"}}}}}}}}};
            package.Write("DefaultPackage/" + file, tree.dump());
            assets[std::string("UI_") + form] = {{"type", "template"}, {"file", file}, {"name", form}};
        }
        // Only languages 0 and 1 have a table in this package, so tests that compare translated
        // texts should stay with these two.
        for (const char* language : {"English", "French"}) {
            const std::string file = std::string("Languages/") + language + ".json";
            std::filesystem::create_directories(package.Path() / "DefaultPackage/Languages");
            std::filesystem::copy_file(source / "languages" / (std::string(language) + ".json"),
                                       package.Path() / "DefaultPackage" / file,
                                       std::filesystem::copy_options::overwrite_existing);
            assets[std::string("Languages_") + language] = {
                {"type", "json"}, {"file", file}, {"name", language}};
        }
        package.Write("DefaultPackage/manifest.json",
                      nlohmann::json{{"version", 1}, {"assets", assets}}.dump());
    }
};

}  // namespace SettingsUiTests
