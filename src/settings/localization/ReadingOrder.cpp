/*
 * Turns a screen's layout between left-to-right and right-to-left by mirroring each object within
 * its parent. Follow compares the wanted direction with the one it remembers and, only when they
 * differ, walks the tree through MirrorTree and MirrorX and turns the listed pictures over. Each
 * step undoes itself when repeated, so the same code serves both directions, and the remembered
 * flag is what keeps a screen from being flipped twice.
 */
#include "settings/localization/ReadingOrder.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/text/Text.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"

namespace Tarnwick::Utility {
namespace {

Engine::TextAnchor Flipped(Engine::TextAnchor anchor) {
    // Columns are left, centre, right within each row of three.
    const int i = static_cast<int>(anchor);
    // With i = 3 (second row, left) this gives 3 - 0 + 2 = 5, the same row's right; the centre, 4,
    // gives 3 + 1 = 4 and stays.
    return static_cast<Engine::TextAnchor>(i - i % 3 + (2 - i % 3));
}

Engine::GridLayoutGroup::Corner Flipped(Engine::GridLayoutGroup::Corner corner) {
    using Corner = Engine::GridLayoutGroup::Corner;
    switch (corner) {
        case Corner::UpperLeft:
            return Corner::UpperRight;
        case Corner::UpperRight:
            return Corner::UpperLeft;
        case Corner::LowerLeft:
            return Corner::LowerRight;
        case Corner::LowerRight:
            return Corner::LowerLeft;
    }
    return corner;
}

}  // namespace

void ReadingOrder::MirrorX(Engine::Object& object) {
    Engine::RectTransform& rect = object.Rect();
    const glm::vec2 min = rect.AnchorMin(), max = rect.AnchorMax(), pivot = rect.Pivot();
    const glm::vec2 position = rect.AnchoredPosition();
    // The two edges trade places, which keeps min at or below max: anchors from 0.1 to 0.4 become
    // 0.6 to 0.9.
    rect.SetAnchors({1.0f - max.x, min.y}, {1.0f - min.x, max.y});
    rect.SetPivot({1.0f - pivot.x, pivot.y});
    rect.SetAnchoredPosition({-position.x, position.y});

    if (auto* text = object.GetComponent<Engine::Text>()) {
        text->SetAlignment(Flipped(text->Alignment()));
        // The turned alignment is the screen's own now: a right-to-left paragraph must not turn it back.
        text->SetAlignmentFollowsParagraph(!text->AlignmentFollowsParagraph());
    }
    if (auto* image = object.GetComponent<Engine::Image>();
        image != nullptr && image->GetFillMethod() == Engine::Image::FillMethod::Horizontal)
        image->SetFillOrigin(1 - image->FillOrigin());
    if (auto* group = object.GetComponent<Engine::LayoutGroup>()) {
        Engine::RectOffset padding = group->Padding();
        std::swap(padding.left, padding.right);
        group->SetPadding(padding);
        group->SetChildAlignment(Flipped(group->ChildAlignment()));
    }
    // Cells must start filling from the other side, or the first one would still stand at the
    // left.
    if (auto* grid = object.GetComponent<Engine::GridLayoutGroup>())
        grid->startCorner = Flipped(grid->startCorner);
}

void ReadingOrder::MirrorTree(Engine::Object& root) {
    for (Engine::Object* child : root.Children()) {
        if (child == nullptr) continue;
        // Each object is mirrored relative to its own parent, so nested objects need no correction
        // for what was done above them.
        MirrorX(*child);
        MirrorTree(*child);
    }
}

bool ReadingOrder::Follow(Engine::Object& root, bool rightToLeft,
                          std::initializer_list<Engine::Object*> pictures) {
    // mirrored_ starts as false, so root is expected to be built left to right before the first
    // call.
    if (rightToLeft == mirrored_) return false;
    mirrored_ = rightToLeft;
    MirrorTree(root);
    // The sign of the x scale is toggled, not set, so each call must list the same pictures: one
    // left out of a later call would keep its old direction.
    for (Engine::Object* picture : pictures) {
        if (picture == nullptr) continue;
        glm::vec3 scale = picture->Rect().LocalScale();
        scale.x = -scale.x;
        picture->Rect().SetLocalScale(scale);
    }
    return true;
}

}  // namespace Tarnwick::Utility
