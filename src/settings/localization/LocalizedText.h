#pragma once
// LocalizedText: makes a text element show the current language's text for a key, filled with its
// arguments ("Level {0}" with "12"), and shows it again whenever the language changes. Screens set
// the key in their templates or call SetKey; nothing else writes the element's text.
#include <string>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"

namespace Tarnwick {

class LocalizedText : public Engine::Component {
    ENGINE_COMPONENT(LocalizedText)
  public:
    LocalizedText() = default;
    // A copy has the key, the arguments and the element (remapped into the copied tree); it subscribes
    // when it wakes.
    LocalizedText(const LocalizedText& other)
        : Engine::Component(other), key(other.key), args(other.args), text(other.text) {}

    std::string key;
    std::vector<std::string> args;   // placeholder values, {0} first
    Engine::Ref<Engine::Text> text;  // the element written to

    // Shows key's text with args, now and after every language change.
    void SetKey(std::string newKey, std::vector<std::string> newArgs = {});
    // Writes the current language's text to the element.
    void UpdateText();

    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(text); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void FindText();
    int languageListener_ = 0;
};

}  // namespace Tarnwick
