#include "settings/localization/LocalizedText.h"

#include "engine/core/Object.h"
#include "settings/localization/LocalizationManager.h"

namespace Tarnwick {

using Manager::LocalizationManager;

void LocalizedText::Awake() {
    FindText();
    UpdateText();
    languageListener_ = LocalizationManager::I().AddListener([this] { UpdateText(); });
}

void LocalizedText::OnDestroy() {
    if (languageListener_ != 0) LocalizationManager::I().RemoveListener(languageListener_);
    languageListener_ = 0;
}

void LocalizedText::FindText() {
    if (text) return;
    Engine::Text* found = GetComponent<Engine::Text>();
    // A label built as a child of its button counts as the button's text.
    if (found == nullptr) found = GetComponentInChildren<Engine::Text>(true);
    text = found;
}

void LocalizedText::SetKey(std::string newKey, std::vector<std::string> newArgs) {
    FindText();
    args = std::move(newArgs);
    key = std::move(newKey);
    UpdateText();
}

void LocalizedText::UpdateText() {
    // A component added by code waits for its SetKey rather than showing an empty key.
    if (key.empty() || !text) return;
    LocalizationManager& localization = LocalizationManager::I();
    text->SetText(LocalizationManager::FormatText(localization.GetText(key), args));
}

}  // namespace Tarnwick
