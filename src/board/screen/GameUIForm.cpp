#include "board/screen/GameUIForm.h"

#include <fribidi.h>

#include <algorithm>
#include <any>
#include <initializer_list>
#include <vector>

#include "board/props/AddPipeBtn.h"
#include "board/props/HintBtn.h"
#include "board/props/ShowAnswerBtn.h"
#include "board/props/TapBtn.h"
#include "board/props/UndoBtn.h"
#include "board/screen/ScreenBoardPlay.h"
#include "context/GameContext.h"
#include "data/DataManager.h"
#include "data/experiment/ExperimentUtils.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Waits.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "services/ads/ADManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "settings/localization/ReadingOrder.h"
#include "ui/forms/FormHooks.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIForms {

namespace {

// The most recently woken screen. OnDestroy clears it only when it still names the dying form, so
// a newer screen stays registered.
Engine::Ref<GameUIForm> current;

void Show(Engine::Component* c, bool on) {
    if (c != nullptr) c->GetObject().SetActive(on);
}

void Show(Engine::Object* o, bool on) {
    if (o != nullptr) o->SetActive(on);
}

// The group's object stays active, and its three settings change together. Alpha alone would hide
// the page but leave its buttons able to take touches meant for what lies beneath.
void SetPageGroup(Engine::CanvasGroup* group, bool on) {
    if (group == nullptr) return;
    group->SetAlpha(on ? 1.0f : 0.0f);
    group->SetInteractable(on);
    group->SetBlocksRaycasts(on);
}

void Wire(Engine::Button* button, GameUIForm* form, void (GameUIForm::*handler)()) {
    if (button == nullptr) return;
    Engine::Ref<GameUIForm> self(form);
    button->onClick.AddListener([self, handler] {
        if (GameUIForm* f = self.Get()) (f->*handler)();
    });
}

}  // namespace

GameUIForm::GameUIForm() {
    fadeTime = 0.2f;
}

// Copies the base and the template's part pointers only; the recorded places, flags, tween and
// routine handle keep their defaults. The pointers still name the source's parts until
// RemapReferences has run. A new part belongs in this list, in RemapReferences and in
// ReportMissingParts.
GameUIForm::GameUIForm(const GameUIForm& other)
    : FadeUIForm(other),
      btnAddPipe(other.btnAddPipe),
      btnUndo(other.btnUndo),
      btnShowAnswer(other.btnShowAnswer),
      btnTap(other.btnTap),
      btnHint(other.btnHint),
      btnRestart(other.btnRestart),
      btnSetting(other.btnSetting),
      btnBack(other.btnBack),
      btnDailyChallenge(other.btnDailyChallenge),
      btnHideAnswer(other.btnHideAnswer),
      btnRank(other.btnRank),
      btnShop(other.btnShop),
      txtLevel(other.txtLevel),
      txtGuide(other.txtGuide),
      txtDate(other.txtDate),
      txtMove(other.txtMove),
      txtTime(other.txtTime),
      txtDcTitle(other.txtDcTitle),
      txtSolution(other.txtSolution),
      clickAnim(other.clickAnim),
      cgHintPage(other.cgHintPage),
      cgBtnBottom(other.cgBtnBottom),
      cgDailyChallengeDot(other.cgDailyChallengeDot),
      wavingLeafL(other.wavingLeafL),
      wavingLeafR(other.wavingLeafR) {}

GameUIForm* GameUIForm::Current() {
    return current.Get();
}

// A part pointer left out here would keep naming the source's part, and this copy would drive the
// wrong object.
void GameUIForm::RemapReferences(const Engine::CloneMap& map) {
    FadeUIForm::RemapReferences(map);
    map.Remap(btnAddPipe);
    map.Remap(btnUndo);
    map.Remap(btnShowAnswer);
    map.Remap(btnTap);
    map.Remap(btnHint);
    map.Remap(btnRestart);
    map.Remap(btnSetting);
    map.Remap(btnBack);
    map.Remap(btnDailyChallenge);
    map.Remap(btnHideAnswer);
    map.Remap(btnRank);
    map.Remap(btnShop);
    map.Remap(txtLevel);
    map.Remap(txtGuide);
    map.Remap(txtDate);
    map.Remap(txtMove);
    map.Remap(txtTime);
    map.Remap(txtDcTitle);
    map.Remap(txtSolution);
    map.Remap(clickAnim);
    map.Remap(cgHintPage);
    map.Remap(cgBtnBottom);
    map.Remap(cgDailyChallengeDot);
    map.Remap(wavingLeafL);
    map.Remap(wavingLeafR);
}

void GameUIForm::Awake() {
    FadeUIForm::Awake();
    current = Engine::Ref<GameUIForm>(this);
    ReportMissingParts();

    // The level controller fades the guide in and out, so it always needs a group of its own.
    if (txtMove != nullptr) moveX = txtMove->GetObject().Rect().AnchoredPosition().x;
    if (cgBtnBottom != nullptr) barPosition = cgBtnBottom->GetObject().Rect().AnchoredPosition();
    if (txtLevel != nullptr) {
        titlePosition = txtLevel->GetObject().Rect().AnchoredPosition();
        titleSize = txtLevel->GetObject().Rect().SizeDelta();
    }
    if (txtGuide != nullptr) {
        cgGuideText = txtGuide->GetComponent<Engine::CanvasGroup>();
        if (cgGuideText == nullptr) cgGuideText = txtGuide->GetObject().AddComponent<Engine::CanvasGroup>();
    }

    if (btnHideAnswer != nullptr) {
        Engine::Ref<GameUIForm> self(this);
        btnHideAnswer->onClick.AddListener([self] {
            GameUIForm* form = self.Get();
            if (form == nullptr) return;
            form->HideAnswerBox(GameUIMode::DailyChallenge);
            form->Play().EndDcAutoPlay();
        });
    }
    if (clickAnim != nullptr) {
        handCanvas = clickAnim->GetComponent<Engine::Canvas>();
        if (handCanvas == nullptr) handCanvas = clickAnim->AddComponent<Engine::Canvas>();
        handCanvas->SetOverrideSorting(true);
        // A gentle press about the fingertip, for as long as the screen lives.
        Engine::Object* hand = clickAnim->Find("Hand");
        Engine::RectTransform& rect = hand != nullptr ? hand->Rect() : clickAnim->Rect();
        handTween = Engine::Tweens::Scale(rect, 0.86f, 0.45f)
                        .SetEase(Engine::Ease::InOutSine)
                        .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    Wire(btnRestart, this, &GameUIForm::OnRestartClick);
    Wire(btnSetting, this, &GameUIForm::OnSettingClick);
    Wire(btnBack, this, &GameUIForm::OnBackClick);
    Wire(btnDailyChallenge, this, &GameUIForm::OnDailyChallengeClick);
    Wire(btnRank, this, &GameUIForm::OnRankClick);
    Wire(btnShop, this, &GameUIForm::OnShopClick);
}

bool GameUIForm::OnBackKey() {
    // In normal mode (the level controller's) the back-key handler asks to quit; the daily challenge
    // has its own way back.
    if (!Play().IsDailyChallenge()) return false;
    OnBackClick();
    return true;
}

void GameUIForm::OnBackgroundChanged(int id) {
    HandleWavingLeaves(id);
}

// Gathers the names into one line, so a template without btnTap and txtDate logs "btnTap, txtDate"
// once, and a complete one logs nothing.
void GameUIForm::ReportMissingParts() const {
    // A damaged template still gives a playable screen (every part is checked before use); say what is gone.
    const std::pair<const char*, const void*> parts[] = {
        {"btnAddPipe", btnAddPipe},
        {"btnUndo", btnUndo},
        {"btnShowAnswer", btnShowAnswer},
        {"btnTap", btnTap},
        {"btnHint", btnHint},
        {"btnRestart", btnRestart},
        {"btnSetting", btnSetting},
        {"btnBack", btnBack},
        {"btnDailyChallenge", btnDailyChallenge},
        {"btnHideAnswer", btnHideAnswer},
        {"btnRank", btnRank},
        {"btnShop", btnShop},
        {"txtLevel", txtLevel},
        {"txtGuide", txtGuide},
        {"txtDate", txtDate},
        {"txtMove", txtMove},
        {"txtTime", txtTime},
        {"txtDcTitle", txtDcTitle},
        {"txtSolution", txtSolution},
        {"clickAnim", clickAnim},
        {"cgHintPage", cgHintPage},
        {"cgBtnBottom", cgBtnBottom},
        {"cgDailyChallengeDot", cgDailyChallengeDot},
        {"wavingLeafL", wavingLeafL},
        {"wavingLeafR", wavingLeafR},
    };
    std::string missing;
    for (const auto& [name, part] : parts)
        if (part == nullptr) missing += (missing.empty() ? "" : ", ") + std::string(name);
    if (!missing.empty())
        Engine::Log::Warning("GameUIForm: the template lacks {}; those parts are left out", missing);
}

void GameUIForm::Start() {
    Manager::DataManager::I().DailyChallengeData.InitTodayData();
    ToolsHandler();
    const int id = Play().CurrentBackground();
    Manager::UIManager::I().SetBackground(Play().BackgroundSprite(id), id == 0 ? 1.0f : 0.8f);
    HandleWavingLeaves(id);
    Play().SetPipeStandard();
    Play().StartLevel(false, false);
}

void GameUIForm::OnAnimationIn() {
    // The owner hands its play over as the showing's argument; a later showing without one keeps it.
    if (const auto* handed = std::any_cast<IGameScreenPlay*>(&Data)) play = *handed;
    Refresh();
    KeepHandOnTop();
    wasOnTop = true;
    FadeUIForm::OnAnimationIn();
}

void GameUIForm::Update() {
    // A pop-up over the screen never hides it, so its closing shows nothing: watch for it here.
    const bool onTop = !Manager::UIManager::IsNull() &&
                       Manager::UIManager::I().CurrentUIForm() == static_cast<const UIForm*>(this);
    // Only the change from covered to uncovered refreshes. While a pop-up is open onTop is false;
    // the first frame after it closes gives true against a stored false, and later frames do
    // nothing.
    if (onTop && !wasOnTop) Refresh();
    wasOnTop = onTop;
}

void GameUIForm::Refresh() {
    HandleTextColor();
    // The language may have changed in the pop-up.
    HandleReadingOrder();
    // Runs may have been mid-animation: show them at their true heights.
    Play().UpdateAllWater();
}

void GameUIForm::KeepHandOnTop() {
    // With the screen's canvas at order 10 the bottles are at 11, so the hand goes to 12.
    if (handCanvas != nullptr && Canvas != nullptr) handCanvas->SetSortingOrder(Canvas->SortingOrder() + 2);
}

void GameUIForm::OnDestroy() {
    // The hand's press loops without end, so nothing else would stop it from working on a
    // rectangle that is going away.
    handTween.Kill();
    if (current.Get() == this) current = {};
    FadeUIForm::OnDestroy();
}

bool GameUIForm::ReadsRightToLeft(const std::string& text) {
    if (text.empty()) return false;
    // UTF-8 spends at least one byte on each character, so the byte count bounds the number of
    // code points: four Hebrew letters take eight bytes and fill four places.
    std::vector<FriBidiChar> chars(text.size() + 1);
    const FriBidiStrIndex length = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, text.data(), static_cast<FriBidiStrIndex>(text.size()), chars.data());
    for (FriBidiStrIndex i = 0; i < length; ++i) {
        const FriBidiCharType type = fribidi_get_bidi_type(chars[static_cast<std::size_t>(i)]);
        // Digits, spaces and punctuation are not letters and are passed over, so "3: " before a
        // Hebrew word still gives true. A text without a letter falls through to false.
        if (FRIBIDI_IS_LETTER(type)) return FRIBIDI_IS_RTL(type);
    }
    return false;
}

void GameUIForm::HandleReadingOrder() {
    // The move count's own word tells the language's direction, whatever the language list holds.
    const bool rightToLeft = ReadsRightToLeft(GameContext::Texts().GetText("move"));
    if (rightToLeft == mirrored) return;
    mirrored = rightToLeft;
    // The top bar, the tool bar and the answer page read from the right: settings, ladder and shop on
    // the right, the props from Undo at the right, the moves before the time, the back arrow at the
    // right pointing right. The board keeps its bottles where they are: their order and the side
    // they tilt to belong to the level, not to the language.
    for (Engine::Component* part : std::initializer_list<Engine::Component*>{
             btnRestart, btnSetting, btnBack, btnDailyChallenge, btnRank, btnShop, txtLevel, txtDcTitle,
             txtMove, txtTime}) {
        if (part == nullptr) continue;
        Utility::ReadingOrder::MirrorX(part->GetObject());
        Utility::ReadingOrder::MirrorTree(part->GetObject());
    }
    for (Engine::CanvasGroup* part : {cgBtnBottom, cgHintPage})
        if (part != nullptr) Utility::ReadingOrder::MirrorTree(part->GetObject());
    if (btnBack != nullptr)
        if (Engine::Object* arrow = btnBack->GetObject().Find("Icon")) {
            glm::vec3 scale = arrow->Rect().LocalScale();
            scale.x = -scale.x;
            arrow->Rect().SetLocalScale(scale);
        }
    PlaceMoveText();
}

void GameUIForm::PlaceMoveText() {
    if (txtMove == nullptr) return;
    Engine::RectTransform& rect = txtMove->GetObject().Rect();
    // With a recorded x of 120 the count sits at 120 reading left to right, at -120 when mirrored,
    // and at 0 while centred in either direction.
    const float x = moveCentred ? 0.0f : (mirrored ? -moveX : moveX);
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void GameUIForm::HandleShortScreen() {
    // Below this height the board's band (fixed on the screen) reaches the title's template place.
    constexpr float kShortSafeArea = 1860.0f;
    // The button row's centre, and the gap between the rank and calendar buttons less a margin.
    constexpr glm::vec2 kRowPosition{0.0f, -110.0f};
    constexpr glm::vec2 kRowSize{340.0f, 100.0f};
    // How far the tool bar may sink into the room it keeps for the banner below it.
    constexpr float kMaxBarDrop = 70.0f;
    const bool shortScreen = GetObject().Rect().Size().y < kShortSafeArea;
    // The work is done only when the state flips. compactTitle starts false, so a tall screen
    // keeps the template's places untouched, and a height of exactly 1860 counts as tall.
    if (shortScreen == compactTitle) return;
    compactTitle = shortScreen;
    if (txtLevel != nullptr) {
        Engine::RectTransform& rect = txtLevel->GetObject().Rect();
        rect.SetAnchoredPosition(shortScreen ? kRowPosition : titlePosition);
        rect.SetSizeDelta(shortScreen ? kRowSize : titleSize);
        // The text fits itself to its box when it is laid out: a new box needs a new layout.
        txtLevel->SetVerticesDirty();
    }
    if (cgBtnBottom != nullptr) {
        // The banner sits on the screen's own bottom, so a home bar's inset already lies inside the
        // bar's banner room: the bar can come down by it and leave the lower bottles their space.
        float inset = 0.0f;
        const Engine::Object* area = GetObject().Parent();
        // The safe area's lower anchor is a fraction of its parent's height, so 0.02 of 2000 gives
        // an inset of 40. Without both ancestors the inset stays 0.
        if (area != nullptr && area->Parent() != nullptr)
            inset = area->Rect().AnchorMin().y * area->Parent()->Rect().Size().y;
        // An inset of 40 lowers the bar by 40, one of 90 only by 70. Measuring from barPosition
        // keeps repeated switches from adding up.
        const float drop = shortScreen ? std::clamp(inset, 0.0f, kMaxBarDrop) : 0.0f;
        cgBtnBottom->GetObject().Rect().SetAnchoredPosition({barPosition.x, barPosition.y - drop});
    }
}

// May be called again for either mode, since parts are switched on or off outright and the two
// layout helpers return early when nothing changed. The restart button and the answer page are not
// touched here.
void GameUIForm::SetUI(GameUIMode gameMode) {
    mode = gameMode;
    HandleReadingOrder();
    HandleShortScreen();
    const bool normal = gameMode == GameUIMode::Normal;
    Show(txtLevel, normal);
    Show(btnSetting, normal);
    Show(btnDailyChallenge, normal);
    Show(btnRank, normal);
    Show(btnShop, normal);
    Show(txtDcTitle, !normal);
    Show(txtMove, !normal);
    Show(txtTime, !normal);
    Show(btnBack, !normal);
    if (cgDailyChallengeDot != nullptr)
        cgDailyChallengeDot->SetAlpha(Manager::DataManager::I().DotCanShow() ? 1.0f : 0.0f);
    if (btnShowAnswer != nullptr) btnShowAnswer->SetActive(!normal);
    if (btnHint != nullptr) btnHint->SetActive(normal);
}

// Undoes ShowAnswerPage. The mode is stored first because ShowTopBtns picks the back or the
// settings button from it. In normal mode the time text is left as it was.
void GameUIForm::HideAnswerBox(GameUIMode gameMode) {
    mode = gameMode;
    SetPageGroup(cgHintPage, false);
    SetPageGroup(cgBtnBottom, true);
    Show(txtSolution, false);
    if (gameMode == GameUIMode::DailyChallenge) Show(txtTime, true);
    moveCentred = false;
    PlaceMoveText();
    ShowTopBtns();
    StopRoutine(solutionTextCo);
}

void GameUIForm::ShowAnswerPage() {
    Play().GameRestart(true);
    SetPageGroup(cgHintPage, true);
    SetPageGroup(cgBtnBottom, false);
    Show(txtSolution, true);
    Show(txtTime, false);
    // Alone on its row while the time is hidden, the move count reads better in the middle.
    moveCentred = true;
    PlaceMoveText();
    HideTopBtns();
    Play().StartDcAutoPlay();
    // A second opening must not leave the first line's routine running beside the new one.
    StopRoutine(solutionTextCo);
    solutionTextCo = StartRoutine(SolutionTextCo());
}

// A negative count gives the bare text; cast as it is, it would become a huge length.
std::string GameUIForm::SolutionLine(const std::string& text, int dots) {
    return text + std::string(static_cast<std::size_t>(dots < 0 ? 0 : dots), '.');
}

Engine::Routine GameUIForm::SolutionTextCo() {
    const std::string text = GameContext::Texts().GetText("presenting_solution");
    int counter = 0;
    if (txtSolution != nullptr) txtSolution->SetText(SolutionLine(text, counter));
    for (;;) {
        co_await Engine::WaitSeconds(1.0f);
        ++counter;
        if (txtSolution != nullptr) txtSolution->SetText(SolutionLine(text, counter));
        if (counter > 2) counter = 0;
    }
}

void GameUIForm::ToolsHandler() {
    if (btnUndo != nullptr) btnUndo->UpdateBtn();
    if (btnAddPipe != nullptr) btnAddPipe->UpdateBtn();
    if (btnTap != nullptr) btnTap->UpdateBtn();
    if (btnHint != nullptr) btnHint->UpdateBtn();
}

void GameUIForm::HandleWavingLeaves(int id) {
    const bool show = id == 0 && Experiment::ExperimentUtils::Exp10100NewUI();
    Show(wavingLeafL, show);
    Show(wavingLeafR, show);
}

// Hides the dot until the next SetUI, which asks DotCanShow again and may bring it back.
void GameUIForm::ClearDot() {
    if (cgDailyChallengeDot != nullptr) cgDailyChallengeDot->SetAlpha(0.0f);
}

// Only turns buttons on, so the one that does not fit the mode must already have been hidden by
// SetUI or HideTopBtns.
void GameUIForm::ShowTopBtns() {
    if (IsDaily())
        Show(btnBack, true);
    else
        Show(btnSetting, true);
    Show(btnRestart, true);
}

void GameUIForm::HideTopBtns() {
    Show(btnSetting, false);
    Show(btnBack, false);
    Show(btnRestart, false);
}

void GameUIForm::HandleTextColor() {
    // Background 6 is the one light picture: white titles would vanish on it.
    const Engine::Color color = Manager::DataManager::I().ShopData.currentBackground == 6
                                    ? Engine::Colors::Black
                                    : Engine::Colors::White;
    for (Engine::Text* text : {txtLevel, txtDate, txtDcTitle})
        if (text != nullptr) text->SetColor(color);
}

IGameScreenPlay& GameUIForm::Play() const {
    static ScreenBoardPlay boardAlone;
    return play != nullptr ? *play : boardAlone;
}

IGameScreenPlay& GameUIForm::CurrentPlay() {
    static ScreenBoardPlay boardAlone;
    GameUIForm* screen = Current();
    return screen != nullptr ? screen->Play() : boardAlone;
}

bool GameUIForm::PourInFlight() {
    return CurrentPlay().PouringPipeCount() > 0;
}

bool GameUIForm::IsDaily() const {
    return mode == GameUIMode::DailyChallenge;
}

void GameUIForm::OnRestartClick() {
    if (PourInFlight()) return;
    Play().GameRestart(false);
}

void GameUIForm::OnSettingClick() {
    if (PourInFlight()) return;
    Manager::DataManager::I().SaveHandler.Save();
    Manager::UIManager::I().ShowUIForm("SettingsUIForm", UIFormTypeEnum::PopUp, UIRootEnum::SafeArea);
    Manager::AnalyticsManager::I().OnClickSetting();
}

void GameUIForm::OnBackClick() {
    if (PourInFlight() || !IsDaily()) return;
    Manager::DataManager::I().SaveHandler.Save();
    Play().StopCountDown();
    Manager::ADManager::I().ShowInterstitialAd(Manager::InterAdWhere::daily_back);
    Manager::UIManager::I().ShowUIForm("DailyChallengeCalendarUIForm", UIFormTypeEnum::Default,
                                       UIRootEnum::SafeArea, std::any(Play().DailyPlay()));
}

void GameUIForm::OnDailyChallengeClick() {
    if (PourInFlight()) return;
    const int level = Manager::DataManager::I().UserData.level;
    if (!Data::DailyChallengeData::IsDailyOpen(level)) {
        if (auto* msg = Manager::UIManager::I().PopMsgHandler()) msg->ShowMsgKey("dc_locked");
        return;
    }
    Manager::DataManager::I().SaveHandler.Save();
    Manager::AnalyticsManager::I().OnClickDailyChallenge(level);
    Manager::UIManager::I().ShowUIForm("DailyChallengeCalendarUIForm", UIFormTypeEnum::Default,
                                       UIRootEnum::SafeArea, std::any(Play().DailyPlay()));
}

void GameUIForm::OnRankClick() {
    if (PourInFlight()) return;
    Manager::UIManager::I().ShowUIForm("RankUIForm", UIFormTypeEnum::PopUp, UIRootEnum::SafeArea);
}

void GameUIForm::OnShopClick() {
    if (PourInFlight()) return;
    // The shop is a page: the board underneath is hidden, so keep it as the settings button does.
    Manager::DataManager::I().SaveHandler.Save();
    Manager::AnalyticsManager::I().OnClickShop();
    Manager::UIManager::I().ShowUIForm("ShopUIForm", UIFormTypeEnum::Default, UIRootEnum::SafeArea);
}

}  // namespace Tarnwick::UI::UIForms
