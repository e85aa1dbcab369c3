#pragma once
// CanvasGroup: fades and gates a subtree. Its alpha multiplies with the groups above it; while it does
// not block taps nothing below it is a tap target (taps go through to what lies beneath); while it is
// not interactable the controls below ignore taps (the area still swallows them). ignoreParentGroups
// starts a fresh chain here.
#include <cstdint>

#include "engine/core/Component.h"

namespace Engine {

class CanvasGroup : public Component {
    ENGINE_COMPONENT(CanvasGroup)
  public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to 0..1
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on);
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on);
    // Raised whenever any group's flags change or a group comes or goes, so controls can cache what
    // Resolve tells them.
    static std::uint64_t FlagsVersion() { return flagsVersion_; }

    std::uint32_t KindBits() const override;
    // The combined state of every enabled group at or above an object.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Resolve(const Object& object);

  protected:
    void OnEnable() override { ++flagsVersion_; }
    void OnDisable() override { ++flagsVersion_; }

  private:
    static inline std::uint64_t flagsVersion_ = 1;
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine
