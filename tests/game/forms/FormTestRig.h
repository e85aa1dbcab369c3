/*
 * Writes a small asset package to disk once per test suite, then gives each test an opened
 * package, a fresh fake context and a new scene. Show() sends a form through the manager and
 * connects its button to a click counter, after which Back(), TapMiddle() and Settle() drive keys,
 * taps and time. The forms count their own animations and clicks, so a test can compare what a
 * form went through with what the manager's stack says. The package has to be open before the
 * manager is first asked for, because both the manager and the forms are built from its templates.
 */
#pragma once
// Shared rig of the form manager tests: a package made in a temporary folder holding the game's real
// "UI_UIManager" template and small test forms (a dimmed cover and an "Ok" button over the middle of
// the screen), a scene on the virtual clock, and a capture of the log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/template/EngineComponentReaders.h"
#include "engine/text/TextComponentReader.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/common/FakeContext.h"
#include "game/common/FormStackRig.h"
#include "ui/forms/FadeUIForm.h"
#include "ui/forms/FormComponentReaders.h"
#include "ui/forms/FormHooks.h"
#include "ui/forms/UIAdaptScreenSafeArea.h"
#include "ui/forms/UIManager.h"

namespace FormTest {

// Counts its show and hide animations; fades as every screen does.
class TestForm : public Tarnwick::UI::FadeUIForm {
  public:
    int shows = 0;
    int hides = 0;
    int clicks = 0;
    // The form's own back-key action, when a test gives it one (answers whether it acted).
    std::function<bool()> backKey;
    std::vector<int> backgrounds;  // the background changes it was told of

    // The check is needed because calling an empty std::function throws. False leaves the press to
    // the manager's own rule.
    bool OnBackKey() override { return backKey ? backKey() : false; }
    void OnBackgroundChanged(int id) override { backgrounds.push_back(id); }

  protected:
    // Counts when the animation starts, not when it ends, so a test can read the number straight
    // after showing the form.
    void OnAnimationIn() override {
        ++shows;
        FadeUIForm::OnAnimationIn();
    }
    void OnAnimationOut(bool destroy) override {
        ++hides;
        FadeUIForm::OnAnimationOut(destroy);
    }
};

// Each form gets a class of its own because the manager finds forms by their exact class. The
// class name must also match the component name in the template.
#define FORM_TEST_FORM(Name)       \
    class Name : public TestForm { \
        ENGINE_COMPONENT(Name)     \
    };
FORM_TEST_FORM(GameUIForm)
FORM_TEST_FORM(ShopUIForm)
FORM_TEST_FORM(TipUIForm)
FORM_TEST_FORM(RankUIForm)
FORM_TEST_FORM(QuitConfirmUIForm)
FORM_TEST_FORM(EndScreenUIForm)
FORM_TEST_FORM(DailyChallengeEndScreenUIForm)
FORM_TEST_FORM(ClaimRewardUIForm)
FORM_TEST_FORM(LanguageUIForm)
FORM_TEST_FORM(NoFormHere)  // its template carries no such component
#undef FORM_TEST_FORM

using Tarnwick::Manager::UIManager;
using Tarnwick::UI::FormHooks;
using Tarnwick::UI::UIForm;
using Tarnwick::UI::UIFormTypeEnum;
using Tarnwick::UI::UIRootEnum;
constexpr UIFormTypeEnum Page = UIFormTypeEnum::Default;
constexpr UIFormTypeEnum PopUp = UIFormTypeEnum::PopUp;

// The middle of the reference screen, where every test form has its button.
inline const glm::vec2 kMiddle{540.0f, 960.0f};

class Rig : public GameTests::FormStackRig {
  protected:
    static inline std::filesystem::path dir;

    // googletest runs this once for each suite name that stands for Rig, so one process may go
    // through it, and through the registrations below, more than once.
    static void SetUpTestSuite() {
        // The process id keeps test programs that run at the same time out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("drovak-forms-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "UI");
        std::filesystem::copy_file(DROVAK_SOURCE_DIR "/assets/ui/UIManager.json",
                                   dir / "UI" / "UIManager.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // Left open on purpose: each form below adds its entry with a leading comma, and the "}}"
        // written at the end closes "assets" and the whole object.
        std::string manifest =
            R"({"assets": {"UI_UIManager": {"type": "template", "file": "UI/UIManager.json"})";
        for (const char* name :
             {"GameUIForm", "ShopUIForm", "TipUIForm", "RankUIForm", "QuitConfirmUIForm", "EndScreenUIForm",
              "DailyChallengeEndScreenUIForm", "ClaimRewardUIForm", "LanguageUIForm", "NoFormHere"}) {
            // The NoFormHere template loads but carries a TipUIForm, which lets a test tell a
            // missing component from a missing template.
            const std::string component = std::string(name) == "NoFormHere" ? "TipUIForm" : name;
            // The button reaches 300 units each way from the middle, well around the point
            // TapMiddle() hits. The stream is a temporary, so the file is closed and complete when
            // the statement ends.
            std::ofstream(dir / "UI" / (std::string(name) + ".json")) << R"({"name": ")" << name << R"(",
              "rect": {"anchors": "stretch"},
              "components": {"Canvas": {}, "CanvasGroup": {}, ")" << component
                                                                      << R"(": {"fadeTime": 0.2}},
              "children": [
                {"name": "Cover", "rect": {"anchors": "stretch"}, "components": {"Image": {"color": "#00000060"}}},
                {"name": "Ok", "rect": {"size": [600, 600]}, "components": {"Image": {}, "Button": {}}}]})";
            // The manager asks for a form under "UI_" plus its name, so the key must have that
            // prefix although the file name has not.
            manifest += std::string(R"(, "UI_)") + name + R"(": {"type": "template", "file": "UI/)" + name +
                        R"(.json"})";
        }
        std::ofstream(dir / "manifest.json") << manifest << "}}";
        Engine::RegisterEngineComponents();
        Engine::TextComponentReader::Register();
        Tarnwick::UI::FormComponentReaders::Register();
        using R = Tarnwick::UI::FormComponentReaders;
        R::RegisterForm<GameUIForm>();
        R::RegisterForm<ShopUIForm>();
        R::RegisterForm<TipUIForm>();
        R::RegisterForm<RankUIForm>();
        R::RegisterForm<QuitConfirmUIForm>();
        R::RegisterForm<EndScreenUIForm>();
        R::RegisterForm<DailyChallengeEndScreenUIForm>();
        R::RegisterForm<ClaimRewardUIForm>();
        R::RegisterForm<LanguageUIForm>();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir); }

    void SetUp() override {
        ASSERT_TRUE(Engine::AssetUtils::OpenDefaultPackage(dir.string()));
        CaptureLog();
        FormHooks::Reset();
        context = std::make_unique<GameTests::FakeContext>();
        scene = std::make_unique<Engine::Scene>();
    }
    // The scene goes first so that the forms are destroyed while the context they reach still
    // exists. KillAll() then clears the shared tween manager, which would otherwise carry tweens
    // into the next test.
    void TearDown() override {
        scene.reset();
        context.reset();
        Engine::TweenManager::Instance().KillAll();
        FormHooks::Reset();
        ReleaseLog();
        Engine::AssetUtils::CloseDefaultPackage();
    }

    // A form shown again is the same object, so the listener is added only on first sight; a
    // second one would count each tap twice. A null from the manager is handed on for the test to
    // check.
    template <class T>
    T* Show(UIFormTypeEnum type, UIRootEnum root = UIRootEnum::SafeArea) {
        T* form = M().ShowUIForm<T>(type, root);
        if (form != nullptr && !wired(form)) {
            form->GetObject().Find("Ok")->template GetComponent<Engine::Button>()->onClick.AddListener(
                [form] { ++form->clicks; });
            wiredForms.push_back(form);
        }
        return form;
    }
    bool wired(UIForm* form) const {
        for (UIForm* f : wiredForms)
            if (f == form) return true;
        return false;
    }
    // 0.3 s outlasts the 0.2 s fadeTime of the templates, so a fade started just before has ended.
    void Settle() { Seconds(0.3f); }
    // Sends a full press and release, then runs the one frame in which the manager can react.
    // Fades begin here but do not finish; call Settle() for that.
    void Back() {
        Engine::InputSystem::Of(*scene).KeyDown(Engine::Key::Escape);
        Engine::InputSystem::Of(*scene).KeyUp(Engine::Key::Escape);
        scene->StepFrames(1);
    }
    void TapMiddle() {
        Engine::InputSystem::Of(*scene).Tap(kMiddle);
        scene->StepFrames(1);
    }
    std::vector<UIForm*> wiredForms;
    // The services the forms reach: texts are their keys, analytics are recorded.
    std::unique_ptr<GameTests::FakeContext> context;
};

}  // namespace FormTest
