// The settings pop-up, its switches, the quit confirmation and the language list, driven by taps.
#include <gtest/gtest.h>

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/settings/ui/SettingsUiTestRig.h"
#include "platform/device/OutsideApps.h"
#include "platform/device/ProcessLauncher.h"
#include "platform/device/ShareSheet.h"
#include "platform/device/Toast.h"
#include "platform/device/WebPage.h"
#include "settings/localization/AndroidUtils.h"
#include "settings/ui/AppLinks.h"
#include "settings/ui/LanguageItem.h"
#include "settings/ui/LanguageSvCtrl.h"
#include "settings/ui/LanguageUIForm.h"
#include "settings/ui/QuitConfirmUIForm.h"
#include "settings/ui/SettingsUIForm.h"
#include "settings/ui/SoundSliderCtrl.h"
#include "ui/effects/EmotionAnime.h"

namespace SettingsUiTests {
namespace {

using Tarnwick::UI::UIForms::LanguageSvCtrl;
using Tarnwick::UI::UIForms::LanguageUIForm;
using Tarnwick::UI::UIForms::QuitConfirmUIForm;
using Tarnwick::UI::UIForms::SettingsUIForm;

// Adds nothing to the rig; it gives these tests a suite name of their own.
class SettingsUIFormTest : public SettingsUiTestRig {};

TEST_F(SettingsUIFormTest, SoundAndVibrationFlipAndTheOffMarkFollows) {
    struct Case {
        const char* path;
        // A pointer to member lets one loop body drive both switches, each with its own field of
        // the settings.
        bool Tarnwick::Data::SettingsData::*setting;
    };
    for (const Case& c : {Case{"Panel/Sound/Switch", &Tarnwick::Data::SettingsData::sound},
                          Case{"Panel/Vibration/Switch", &Tarnwick::Data::SettingsData::vibration}}) {
        SCOPED_TRACE(c.path);
        SettingsUIForm* form = Show<SettingsUIForm>();
        ASSERT_NE(form, nullptr);
        // A reference into the live settings, so every later check reads what the tap has just
        // written, and assigning to it changes the setting behind the form's back.
        bool& setting = DataManager::I().SettingsData.*c.setting;
        ASSERT_TRUE(setting);
        const std::string mark = std::string(c.path) + "/Off";
        EXPECT_FALSE(Active(*form, mark));
        Tap(c.path);
        EXPECT_FALSE(setting);
        EXPECT_TRUE(Active(*form, mark));
        Tap(c.path);
        EXPECT_TRUE(setting);
        EXPECT_FALSE(Active(*form, mark));
        // A setting changed elsewhere shows when the screen comes back.
        setting = false;
        // The form has to be closed and shown again because the mark is expected to catch up on
        // showing. The first form pointer is read again after that, so the manager must bring back
        // the same object.
        UIManager::I().CloseCurrentForm();
        Seconds(0.3f);
        Show<SettingsUIForm>();
        EXPECT_TRUE(Active(*form, mark));
        // Put back by hand, so the second case starts with both settings on.
        setting = true;
        UIManager::I().CloseCurrentForm();
        Seconds(0.3f);
    }
}

TEST_F(SettingsUIFormTest, ShowsTheVersion) {
    SettingsUIForm* form = Show<SettingsUIForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(TextAt(*form, "Panel/Version"), "v" + Platform::AppInfo::Version());
}

// Each action is delayed: the tap only raises the block, and the mail, page or share goes out a
// little later. The rig records launches and pages, so the test can read them back.
TEST_F(SettingsUIFormTest, OutsideActionsWaitWithTapsBlocked) {
    SettingsUIForm* form = Show<SettingsUIForm>();
    ASSERT_NE(form, nullptr);

    Tap("Panel/MailCell/Mail");
    EXPECT_TRUE(UIManager::I().Blocking());
    // A second tap while blocked must not compose a second mail.
    Tap("Panel/MailCell/Mail");
    // The two waits bracket the delay. After the first 0.1 s nothing has been launched; after the
    // second the mail is out and the block is gone.
    Seconds(0.1f);
    EXPECT_TRUE(Platform::ProcessLauncher::Launched().empty());
    Seconds(0.1f);
    EXPECT_FALSE(UIManager::I().Blocking());
    // Exactly one launch shows that the second tap was swallowed and not queued for later.
    ASSERT_EQ(Platform::ProcessLauncher::Launched().size(), 1u);
    // Only the last argument of the recorded command is compared, since that is where the address
    // goes. The subject is percent-encoded: %20 stands for a space.
    EXPECT_EQ(Platform::ProcessLauncher::Launched()[0].back(),
              "mailto:" + Tarnwick::Utility::AppLinks::FeedbackMail() + "?subject=Feedback%20-%20Drovak");

    Tap("Panel/Privacy");
    EXPECT_TRUE(UIManager::I().Blocking());
    Seconds(0.2f);
    EXPECT_EQ(Platform::WebPage::LastOpened(), Tarnwick::Utility::AppLinks::PrivacyPolicyUrl());

    Tap("Panel/ShareCell/Share");
    EXPECT_TRUE(UIManager::I().Blocking());
    Seconds(0.2f);
    EXPECT_EQ(Platform::ShareSheet::LastShared(),
              "Come and sort colours with me in Drovak, a relaxing puzzle game! " +
                  Tarnwick::Utility::AppLinks::StorePage());
    // The shared link has to lead to this very app, so it must contain the package id.
    EXPECT_NE(Tarnwick::Utility::AppLinks::StorePage().find(Platform::AppInfo::PackageId()),
              std::string::npos);
    // None of the three actions may open or close a form.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameUIForm", "SettingsUIForm"}));
}

// A desktop without a mail program or a browser (and never a share chooser): a short toast in the
// player's language says so, a moment after the tap, and nothing waits for it.
TEST_F(SettingsUIFormTest, AnOutsideActionWithNoProgramSaysSoInAToast) {
    // The rig's SetUp turned recording on; here the helper programs must really run, because their
    // failure is what is being tested.
    Platform::ProcessLauncher::SetRecordOnly(false);
    Platform::WebPage::SetRecordOnly(false);
    Platform::OutsideApps::SetOpener("false");     // an opener that finds nothing, as xdg-open does then
    Platform::ProcessLauncher::DeliverOutcomes();  // what earlier tests' helpers left, unheard
    Tarnwick::Utility::AndroidUtils::ExplainMissingApps();
    SettingsUIForm* form = Show<SettingsUIForm>();
    ASSERT_NE(form, nullptr);
    struct Case {
        const char* button;
        const char* toast;
    };
    for (const Case& c : {Case{"Panel/MailCell/Mail", "No mail app found on this device"},
                          Case{"Panel/Privacy", "No web browser found to open the page"},
                          Case{"Panel/ShareCell/Share", "No app to share with on this device"}}) {
        // Without clearing, the toast of the case before would end the wait at once and be
        // compared with the wrong text.
        Platform::Toast::Instance().Clear();
        Tap(c.button);
        // The opener reports from its own thread; a busy machine may take a while to run it (a minute
        // at most, which only a failing run reaches).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Two clocks run here. Seconds moves the game on by one frame, DeliverOutcomes hands over
        // what the opener's thread has reported, and the sleep gives that thread real time to
        // work.
        while (!Platform::Toast::Instance().Current() && std::chrono::steady_clock::now() < deadline) {
            Seconds(1.0f / 60);
            Platform::ProcessLauncher::DeliverOutcomes();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        const auto shown = Platform::Toast::Instance().Current();
        // If the deadline passed there is no toast, and the comparison fails against an empty text
        // instead of reading a missing value.
        EXPECT_EQ(shown ? shown->text : "", c.toast) << c.button;
        EXPECT_EQ(Stack(), (std::vector<std::string>{"GameUIForm", "SettingsUIForm"}));
    }
    // The opener and the notice are global and the rig's TearDown does not reset them, so they are
    // put back here for the tests that follow.
    Platform::OutsideApps::SetOpener("xdg-open");
    Platform::OutsideApps::SetNotice({});
    Platform::Toast::Instance().Clear();
}

// Both forms have a button at Panel/Quit. Tap looks under the current form, so the same path first
// opens the confirmation and then, once that is on top, confirms it.
TEST_F(SettingsUIFormTest, QuitThenCancelKeepsSettingsOpenAndQuitEndsTheApp) {
    Show<SettingsUIForm>();
    Tap("Panel/Quit");
    Seconds(0.3f);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameUIForm", "SettingsUIForm", "QuitConfirmUIForm"}));
    Tap("Panel/Cancel");
    Seconds(0.3f);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameUIForm", "SettingsUIForm"}));
    EXPECT_EQ(quits, 0);

    Tap("Panel/Quit");
    Seconds(0.3f);
    Tap("Panel/Quit");
    // Read without a further wait: the quit handler has to run within the single frame that Tap
    // steps.
    EXPECT_EQ(quits, 1);
}

// The face's sequence must stop when the form closes, or it would keep running behind the other
// screens. The form is read after closing, so it has to outlive being hidden.
TEST_F(SettingsUIFormTest, QuitFaceMovesOnlyWhileShown) {
    QuitConfirmUIForm* quit = Show<QuitConfirmUIForm>();
    ASSERT_NE(quit, nullptr);
    ASSERT_NE(quit->emotionAnime, nullptr);
    EXPECT_TRUE(quit->emotionAnime->emotionSeq.IsActive());
    UIManager::I().CloseCurrentForm();
    Seconds(0.3f);
    EXPECT_FALSE(quit->emotionAnime->emotionSeq.IsActive());
}

TEST_F(SettingsUIFormTest, LanguageListShowsEveryLanguageInItsOwnName) {
    Show<SettingsUIForm>();
    Tap("Panel/Language");
    Seconds(0.3f);
    auto* language = dynamic_cast<LanguageUIForm*>(UIManager::I().CurrentUIForm());
    ASSERT_NE(language, nullptr);
    LanguageSvCtrl* list = language->svCtrl;
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->items.size(), 39u);
    // The index into items is a row's place in the list, whereas ItemOf takes the language's
    // number.
    EXPECT_EQ(list->items[30]->GetObject().Name(), "Arabic");
    auto* japanese = list->ItemOf(34);
    ASSERT_NE(japanese, nullptr);
    EXPECT_EQ(japanese->txt->GetText(), "日本語");
    ASSERT_NE(japanese->img, nullptr);
    // The rig stores language 0 before the start, so that row must hold both the highlight and the
    // check mark, and another row neither.
    EXPECT_EQ(list->SelectedItem, list->ItemOf(0));
    EXPECT_TRUE(list->ItemOf(0)->selected->ActiveSelf());
    EXPECT_FALSE(japanese->selected->ActiveSelf());
    EXPECT_TRUE(list->ItemOf(0)->check->ActiveSelf());
    EXPECT_FALSE(japanese->check->ActiveSelf());
    // Every native name at one size, and each fits its row on one line (none shrinks on its own).
    const float size = japanese->txt->FontSize();
    for (auto* item : list->items) {
        // The list holds its rows under a base type; the cast relies on each of them being a
        // LanguageItem.
        auto* row = static_cast<Tarnwick::UI::UIForms::LanguageItem*>(item);
        SCOPED_TRACE(row->GetObject().Name());
        EXPECT_EQ(row->txt->FontSize(), size);
        EXPECT_FALSE(row->txt->ResizeTextForBestFit());
        // Half a unit of slack absorbs rounding in the text measurement.
        EXPECT_LE(row->txt->PreferredWidth(), row->txt->Rect().Size().x + 0.5f);
    }

    // Back only closes the list.
    Back();
    Seconds(0.3f);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameUIForm", "SettingsUIForm"}));
}

TEST_F(SettingsUIFormTest, ChoosingALanguageChangesEveryTextAtOnceStoresItAndReturnsToTheGame) {
    // Taken before the pop-ups open, while the game screen is still the current form, so its title
    // can be read later from underneath.
    UIForm* game = UIManager::I().CurrentUIForm();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(TextAt(*game, "Title"), "Settings");
    Show<SettingsUIForm>();
    Tap("Panel/Language");
    Seconds(0.3f);
    auto* language = dynamic_cast<LanguageUIForm*>(UIManager::I().CurrentUIForm());
    ASSERT_NE(language, nullptr);
    auto* french = language->svCtrl->ItemOf(1);
    ASSERT_NE(french, nullptr);
    // Pressed directly instead of tapped, so the test does not depend on where the row lies in the
    // scrolling list. No frame is stepped before the checks below: storing, translating and
    // closing both pop-ups must all happen inside this call.
    french->btn->Press();

    EXPECT_EQ(DataManager::I().SettingsData.currentLanguage, 1);
    EXPECT_EQ(TextAt(*game, "Title"), "Paramètres");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameUIForm"}));
    EXPECT_EQ(language->svCtrl->SelectedItem, french);
    EXPECT_FALSE(language->svCtrl->ItemOf(0)->selected->ActiveSelf());

    // Opened again, the list marks French.
    Seconds(0.3f);
    Show<SettingsUIForm>();
    Tap("Panel/Language");
    Seconds(0.3f);
    // The row pointer comes from the first opening, so this also relies on the list keeping its
    // rows between showings.
    EXPECT_TRUE(french->selected->ActiveSelf());
    EXPECT_FALSE(language->svCtrl->ItemOf(0)->selected->ActiveSelf());
}

TEST_F(SettingsUIFormTest, SoundSwitchStartsFromTheSettingAndSlidesItsKnob) {
    // Set before the component exists, because the switch takes its starting state from the
    // setting.
    DataManager::I().SettingsData.sound = false;
    Engine::Object* object = Engine::Object::Create("Switch");
    Engine::Object* knob = Engine::Object::Create("Knob", object);
    object->AddComponent<Engine::Button>();
    auto* slider = object->AddComponent<Tarnwick::SliderCtrl::SoundSliderCtrl>();
    // The knob is handed over before the first frame is stepped, so it is there when the switch
    // begins to run.
    slider->Switch = knob;
    Seconds(0.2f);
    EXPECT_FALSE(slider->IsOn);

    object->GetComponent<Engine::Button>()->Press();
    EXPECT_TRUE(DataManager::I().SettingsData.sound);
    // The knob travels 126 units, from -63 to 63. After 0.05 s it must be strictly between the
    // ends, and after 0.15 s in all it must rest exactly on the end.
    Seconds(0.05f);
    EXPECT_GT(knob->Rect().LocalPosition().x, -63.0f);
    EXPECT_LT(knob->Rect().LocalPosition().x, 63.0f);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(knob->Rect().LocalPosition().x, 63.0f);
    object->GetComponent<Engine::Button>()->Press();
    // The setting and the flag flip with the press itself; only the knob needs time to follow.
    EXPECT_FALSE(DataManager::I().SettingsData.sound);
    EXPECT_FALSE(slider->IsOn);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(knob->Rect().LocalPosition().x, -63.0f);
}

}  // namespace
}  // namespace SettingsUiTests
