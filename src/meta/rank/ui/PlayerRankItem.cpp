#include "meta/rank/ui/PlayerRankItem.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "engine/ui/InputField.h"
#include "meta/rank/RankHelper.h"

namespace Tarnwick::UI::UIForms {

namespace {

// Bytes of the UTF-8 sequence that starts with lead (1 for a stray continuation byte).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

void PlayerRankItem::Awake() {
    RankItem::Awake();
    if (inputField == nullptr || wired) return;
    wired = true;
    inputField->characterLimit = kMaxNameLength;
    Engine::Ref<PlayerRankItem> self(this);
    inputField->onValueChanged.AddListener([self](const std::string& text) {
        if (PlayerRankItem* item = self.Get()) item->OnValueChanged(text);
    });
    inputField->onEndEdit.AddListener([self](const std::string& text) {
        if (PlayerRankItem* item = self.Get()) item->OnEndEdit(text);
    });
}

void PlayerRankItem::UpdateUI() {
    RankItem::UpdateUI();
    if (inputField != nullptr && !inputField->IsFocused()) inputField->SetText(Name());
    PlaceInputField();
}

void PlayerRankItem::OnValueChanged(const std::string& text) {
    if (txtName != nullptr) txtName->SetText(text);
    PlaceInputField();
}

void PlayerRankItem::OnEndEdit(const std::string& text) {
    const std::string name = CleanName(text);
    // Nothing printable typed, or the name as it was shown (the default name in the interface
    // language): the stored name stays as it is.
    if (name.empty() || name == Name()) {
        if (inputField != nullptr) inputField->SetText(Name());
        if (txtName != nullptr) txtName->SetText(Name());
        PlaceInputField();
        return;
    }
    GetObject().SetName(name);
    if (txtName != nullptr) txtName->SetText(name);
    if (inputField != nullptr && inputField->Text() != name) inputField->SetText(name);
    PlaceInputField();
    auto& data = Manager::DataManager::I().RankData;
    if (data.player.name == name) return;
    data.player.name = name;
    Rank::RankHelper::SaveRankData();
}

std::string PlayerRankItem::CleanName(const std::string& typed) {
    std::string kept;
    int characters = 0;
    // Leading blanks would otherwise use up the length limit.
    std::size_t i = typed.find_first_not_of(" \t\r\n");
    if (i == std::string::npos) return {};
    while (i < typed.size() && characters < kMaxNameLength) {
        const auto lead = static_cast<unsigned char>(typed[i]);
        const std::size_t length = std::min(SequenceLength(lead), typed.size() - i);
        // Line breaks, tabs and other control characters would break the row's one line.
        if (length == 1 && (lead < 0x20 || lead == 0x7F)) {
            if (!kept.empty() && kept.back() != ' ') kept.push_back(' ');
        } else {
            kept.append(typed, i, length);
            ++characters;
        }
        i += length;
    }
    const auto first = kept.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = kept.find_last_not_of(' ');
    return kept.substr(first, last - first + 1);
}

void PlayerRankItem::PlaceInputField() {
    if (inputField == nullptr || txtName == nullptr) return;
    // The pencil sits just after the name, never past the label's own width. A mirrored row anchors
    // it on the label's right edge, where a right-to-left name starts, so it steps leftwards.
    const float width = std::min(txtName->PreferredWidth(), txtName->GetObject().Rect().Size().x);
    Engine::RectTransform& pencil = inputField->GetObject().Rect();
    const float after = pencil.AnchorMin().x > 0.5f ? -1.0f : 1.0f;
    pencil.SetAnchoredPosition({after * (width + 10.0f), 0.0f});
}

void PlayerRankItem::RemapReferences(const Engine::CloneMap& map) {
    RankItem::RemapReferences(map);
    map.Remap(inputField);
}

}  // namespace Tarnwick::UI::UIForms
