#pragma once
// UnderLine: keeps a line under a text as wide as the text, but never wider than the text's own
// rectangle; the line keeps its height. It follows every language change, since translations differ
// in length.
#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"

namespace Tarnwick::TextEffect {

class UnderLine : public Engine::Component {
    ENGINE_COMPONENT(UnderLine)
  public:
    UnderLine() = default;
    UnderLine(const UnderLine& other) : Engine::Component(other), rectLine(other.rectLine) {}

    Engine::Ref<Engine::Object> rectLine;  // the object whose rectangle is the line
    Engine::Ref<Engine::Text> txt;         // the text on the same object

    void UpdateUnderLine();
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(rectLine); }

  protected:
    void Awake() override;
    // Templates set the line after the component wakes: measure again before the first frame.
    void Start() override { UpdateUnderLine(); }
    void OnDestroy() override;

  private:
    int languageListener_ = -1;
};

}  // namespace Tarnwick::TextEffect
