/*
 * Keeps a row of key caps in step with the bottles, driven by repeated calls to Layout. The caps
 * and their root are made only when first needed and then reused, so a player who never shows them
 * costs nothing. One string of keys gives both directions of the mapping, and its order is the
 * bottle order. The fade level carries over between calls, so a change of direction midway
 * continues from where it stands.
 */
#include "board/screen/BoardKeyMarks.h"

#include <algorithm>

#include "board/pipes/Pipe.h"
#include "board/screen/GameUIForm.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Tarnwick::UI::UIForms {
namespace {

constexpr char kKeys[] = "1234567890QWERT";
// Leaves out the string's closing zero, which gives 15 keys; bottles past that get no cap.
constexpr int kKeyCount = static_cast<int>(sizeof(kKeys)) - 1;

}  // namespace

BoardKeyMarks& BoardKeyMarks::Of(GameUIForm& screen) {
    if (auto* own = screen.GetComponent<BoardKeyMarks>()) return *own;
    return *screen.GetObject().AddComponent<BoardKeyMarks>();
}

std::string BoardKeyMarks::KeyName(int index) {
    if (index < 0 || index >= kKeyCount) return {};
    return std::string(1, kKeys[index]);
}

int BoardKeyMarks::BottleOfKey(char key) {
    for (int i = 0; i < kKeyCount; ++i)
        if (kKeys[i] == key) return i;
    return -1;
}

Engine::Object* BoardKeyMarks::Root() {
    if (root != nullptr) return root;
    root = Engine::Object::Create("KeyMarks", &GetObject());
    root->Rect().StretchToParent();
    group = root->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    return root;
}

// Makes the caps up to index in order, so a cap's place in the list is also its key's place. The
// index must lie in 0 to 14, which Layout ensures, as KeyName is empty beyond that.
Engine::Object* BoardKeyMarks::Chip(int index) {
    while (static_cast<int>(chips.size()) <= index) {
        const int k = static_cast<int>(chips.size());
        Engine::Object* chip = Engine::Object::Create("Key" + KeyName(k), Root());
        chip->Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        chip->Rect().SetSize({ChipSize, ChipSize});
        auto* cap = chip->AddComponent<Engine::Image>();
        cap->SetSprite(Engine::AssetUtils::LoadAsset<Engine::Sprite>("Board_key_chip"));
        cap->SetColor(Engine::Colors::FromHex(0xf4f1ffe6));
        cap->SetRaycastTarget(false);
        Engine::Object* label = Engine::Object::Create("Label", chip);
        label->Rect().StretchToParent();
        label->Rect().SetOffsetMax({0.0f, -4.0f});
        auto* text = label->AddComponent<Engine::Text>();
        text->SetText(KeyName(k));
        text->SetFontSize(30.0f);
        text->SetFontStyle(Engine::FontStyle::Bold);
        text->SetColor(Engine::Colors::FromHex(0x2d2160ff));
        text->SetAlignment(Engine::TextAnchor::MiddleCenter);
        text->SetRaycastTarget(false);
        chips.push_back(chip);
    }
    return chips[static_cast<std::size_t>(index)];
}

void BoardKeyMarks::Layout(const std::vector<GamePlay::Pipe*>& pipes, bool shown, float deltaTime) {
    if (!shown && root == nullptr) return;
    Root();
    // A full fade takes FadeIn or FadeOut seconds whatever the frame rate: a frame of 0.03 s adds
    // 0.2 when showing and takes off about 0.067 when hiding.
    const float step = deltaTime / (shown ? FadeIn : FadeOut);
    alpha = std::clamp(alpha + (shown ? step : -step), 0.0f, 1.0f);
    group->SetAlpha(alpha);
    root->SetActive(alpha > 0.0f);
    if (alpha <= 0.0f) return;
    const int count = std::min(static_cast<int>(pipes.size()), kKeyCount);
    for (int i = 0; i < count; ++i) {
        GamePlay::Pipe* pipe = pipes[static_cast<std::size_t>(i)];
        Engine::Object* chip = Chip(i);
        const Engine::Object* parent = pipe != nullptr ? pipe->GetObject().Parent() : nullptr;
        chip->SetActive(parent != nullptr);
        if (parent == nullptr) continue;
        // Under the bottle's resting place: its pivot is its top edge.
        const float height = pipe->Rect().Size().y;
        // Measured from initPos, not the current position, so a moving bottle leaves its cap
        // behind. For a bottle 300 high the cap's centre lies 300 + 24 + 23 = 347 below the pivot.
        // The point goes through world space because the bottle and the cap have different
        // parents.
        const glm::vec3 world = parent->Rect().TransformPoint(
            pipe->initPos + glm::vec3(0.0f, -(height + Gap + ChipSize * 0.5f), 0.0f));
        const glm::vec3 local = root->Rect().InverseTransformPoint(world);
        chip->Rect().SetLocalPosition({local.x, local.y, 0.0f});
    }
    // Caps left from a board with more bottles are switched off but kept for reuse.
    for (int i = count; i < static_cast<int>(chips.size()); ++i)
        chips[static_cast<std::size_t>(i)]->SetActive(false);
}

}  // namespace Tarnwick::UI::UIForms
