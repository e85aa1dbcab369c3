/*
 * Tells the template loader how to fill the pointer fields of the game screen and its prop
 * buttons. Each reader names a key in the template and gives a callback that stores the component
 * or object found under it. Register ties one reader to each type and has to run before templates
 * with these types are read. In this code a key is spelled like the field it fills, so renaming
 * one means looking at the other and at the templates.
 */
#include "board/screen/GameScreenComponentReaders.h"

#include "board/props/AddPipeBtn.h"
#include "board/props/HintBtn.h"
#include "board/props/ShowAnswerBtn.h"
#include "board/props/TapBtn.h"
#include "board/props/UndoBtn.h"
#include "board/screen/GameUIForm.h"
#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/forms/FormComponentReaders.h"
#include "ui/forms/FormHooks.h"

namespace Tarnwick {

namespace {

using namespace UI::UIComponents::PropBtn;
using UI::UIForms::GameUIForm;

// Works for any type with cgBox and txt, which the props inherit from PropBtn. The callbacks hold
// the component's address, so they stay valid after this function returns as long as the component
// itself stays in place.
template <class T>
void ReadBadge(T& prop, Engine::TemplateProps& p) {
    p.ComponentRef<Engine::CanvasGroup>("cgBox", [b = &prop](Engine::CanvasGroup* c) { b->cgBox = c; });
    p.ComponentRef<Engine::Text>("txt", [b = &prop](Engine::Text* t) { b->txt = t; });
}

// For props that have nothing but the badge to read. A prop with references of its own needs its
// own reader, which should still call ReadBadge, or its count would have nowhere to show.
template <class T>
void RegisterProp() {
    Engine::ComponentRegistry::Register<T>([](T& prop, Engine::TemplateProps& p) { ReadBadge(prop, p); });
}

void ReadGameUIForm(GameUIForm& f, Engine::TemplateProps& p) {
    p.ComponentRef<AddPipeBtn>("btnAddPipe", [&f](AddPipeBtn* b) { f.btnAddPipe = b; });
    p.ComponentRef<UndoBtn>("btnUndo", [&f](UndoBtn* b) { f.btnUndo = b; });
    p.ComponentRef<ShowAnswerBtn>("btnShowAnswer", [&f](ShowAnswerBtn* b) { f.btnShowAnswer = b; });
    p.ComponentRef<TapBtn>("btnTap", [&f](TapBtn* b) { f.btnTap = b; });
    p.ComponentRef<HintBtn>("btnHint", [&f](HintBtn* b) { f.btnHint = b; });
    // Pairs each key with a pointer to a member, so one loop serves all the plain buttons and a
    // new one needs only a row here. Texts and groups follow the same pattern below, in tables of
    // their own because the member types differ.
    const std::pair<const char*, Engine::Button * GameUIForm::*> buttons[] = {
        {"btnRestart", &GameUIForm::btnRestart},
        {"btnSetting", &GameUIForm::btnSetting},
        {"btnBack", &GameUIForm::btnBack},
        {"btnDailyChallenge", &GameUIForm::btnDailyChallenge},
        {"btnHideAnswer", &GameUIForm::btnHideAnswer},
        {"btnRank", &GameUIForm::btnRank},
        {"btnShop", &GameUIForm::btnShop},
    };
    // The member pointer is copied into the callback under its own name: the table is local and
    // gone once the function returns, while f refers to the screen itself.
    for (const auto& [key, field] : buttons)
        p.ComponentRef<Engine::Button>(key, [&f, field = field](Engine::Button* b) { f.*field = b; });
    const std::pair<const char*, Engine::Text * GameUIForm::*> texts[] = {
        {"txtLevel", &GameUIForm::txtLevel},       {"txtGuide", &GameUIForm::txtGuide},
        {"txtDate", &GameUIForm::txtDate},         {"txtMove", &GameUIForm::txtMove},
        {"txtTime", &GameUIForm::txtTime},         {"txtDcTitle", &GameUIForm::txtDcTitle},
        {"txtSolution", &GameUIForm::txtSolution},
    };
    for (const auto& [key, field] : texts)
        p.ComponentRef<Engine::Text>(key, [&f, field = field](Engine::Text* t) { f.*field = t; });
    const std::pair<const char*, Engine::CanvasGroup * GameUIForm::*> groups[] = {
        {"cgHintPage", &GameUIForm::cgHintPage},
        {"cgBtnBottom", &GameUIForm::cgBtnBottom},
        {"cgDailyChallengeDot", &GameUIForm::cgDailyChallengeDot},
    };
    for (const auto& [key, field] : groups)
        p.ComponentRef<Engine::CanvasGroup>(key,
                                            [&f, field = field](Engine::CanvasGroup* g) { f.*field = g; });
    // These fields want the object itself and not a component on it, hence ObjectRef.
    p.ObjectRef("clickAnim", [&f](Engine::Object* o) { f.clickAnim = o; });
    p.ObjectRef("wavingLeafL", [&f](Engine::Object* o) { f.wavingLeafL = o; });
    p.ObjectRef("wavingLeafR", [&f](Engine::Object* o) { f.wavingLeafR = o; });
}

}  // namespace

void GameScreenComponentReaders::Register() {
    UI::FormComponentReaders::RegisterForm<GameUIForm>(ReadGameUIForm);
    RegisterProp<UndoBtn>();
    RegisterProp<AddPipeBtn>();
    RegisterProp<ShowAnswerBtn>();
    // Registered by hand because the tap also has a cancel button and a line of help. TapBtn tests
    // both for null before use, so a template without them still gives a working tap.
    Engine::ComponentRegistry::Register<TapBtn>([](TapBtn& prop, Engine::TemplateProps& p) {
        ReadBadge(prop, p);
        p.ComponentRef<Engine::Button>("btnCancel", [b = &prop](Engine::Button* c) { b->btnCancel = c; });
        p.ObjectRef("hintLine", [b = &prop](Engine::Object* o) { b->hintLine = o; });
    });
    Engine::ComponentRegistry::Register<HintBtn>([](HintBtn& prop, Engine::TemplateProps& p) {
        ReadBadge(prop, p);
        p.ComponentRef<Engine::Button>("btnInduce", [b = &prop](Engine::Button* c) { b->btnInduce = c; });
    });
    // The form manager's hooks into the game screen are filled by the screen itself as it is made.
}

}  // namespace Tarnwick
