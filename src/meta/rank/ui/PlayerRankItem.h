#pragma once
// PlayerRankItem: the player's own row, with a text field over the name so the player can rename
// themselves. Editing starts with the whole name selected, so typing replaces it; while typing, the
// label follows the typed text and the field sits just after it; when typing ends a new name goes
// into the ladder record, which is stored at once.
#include <string>

#include "meta/rank/ui/RankItem.h"

namespace Engine {
class InputField;
}

namespace Tarnwick::UI::UIForms {

class PlayerRankItem : public RankItem {
    ENGINE_COMPONENT(PlayerRankItem)

  public:
    PlayerRankItem() = default;
    // Listeners are wired again on the copy when it wakes.
    PlayerRankItem(const PlayerRankItem& other) : RankItem(other), inputField(other.inputField) {}

    Engine::InputField* inputField = nullptr;
    // Longest name kept (in characters); the field refuses more.
    static constexpr int kMaxNameLength = 16;

    void UpdateUI() override;
    // The typing handlers (the field calls them; tests drive them directly).
    void OnValueChanged(const std::string& text);
    void OnEndEdit(const std::string& text);
    // What a typed name becomes: blanks trimmed, line breaks dropped, cut to kMaxNameLength; empty
    // when nothing printable is left (the old name is then kept).
    static std::string CleanName(const std::string& typed);

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;

  private:
    void PlaceInputField();
    bool wired = false;
};

}  // namespace Tarnwick::UI::UIForms
