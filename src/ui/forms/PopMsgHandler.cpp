/*
 * Shows messages by setting a text and running one fade sequence on its canvas group. ShowMsgKey
 * looks the text up and passes it to ShowMsgText; nothing is queued, as each message ends the
 * sequence before it.
 */
#include "ui/forms/PopMsgHandler.h"

#include "context/GameContext.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Tarnwick::UI {

void PopMsgHandler::Awake() {
    HideBox();
}

void PopMsgHandler::HideBox() {
    if (cg == nullptr) return;
    cg->SetAlpha(0.0f);
    cg->SetBlocksRaycasts(false);
    cg->SetInteractable(false);
}

void PopMsgHandler::Bind(Engine::Text* text, Engine::CanvasGroup* group) {
    // The running sequence fades the old group, so it ends before cg changes.
    sq.Kill();
    MsgText = text;
    cg = group;
    HideBox();
}

void PopMsgHandler::ShowMsgText(const std::string& text) {
    if (MsgText == nullptr || cg == nullptr) {
        Engine::Log::Warning("PopMsgHandler: no message box for \"{}\"", text);
        return;
    }
    MsgText->SetText(text);
    sq.Kill();
    sq = Engine::Sequence::Create();
    // The first fade has no set start value; a full run lasts 0.2 + 1.5 + 0.2 = 1.9 s.
    sq.Append(Engine::Tweens::Fade(*cg, 1.0f, kFadeTime))
        .AppendInterval(kHoldTime)
        .Append(Engine::Tweens::Fade(*cg, 0.0f, kFadeTime));
}

void PopMsgHandler::ShowMsgKey(const std::string& key) {
    ShowMsgText(GameContext::Texts().GetText(key));
}

void PopMsgHandler::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(MsgText);
    map.Remap(cg);
}

}  // namespace Tarnwick::UI
