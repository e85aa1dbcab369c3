/*
 * Works out which opponents stand around the player's old and new places and animates the player's
 * row from one to the other. Init takes a copy of the ladder and builds the rows, the sibling
 * order and the starting scroll; Play then moves a floating copy while the column scrolls beneath
 * it. Both rely on the indices Init stored, so Init must run before Play. Tweens change only
 * heights and positions, and LateUpdate stacks the rows again from those heights. Clear ends a
 * showing, from Init as well as OnDisable.
 */
#include "meta/rank/ui/RankUpAnim.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/rank/RankHelper.h"
#include "meta/rank/ui/RankUpItem.h"
#include "meta/rank/ui/Top3RankItem.h"

namespace Tarnwick::UI::UIForms {

namespace {

// Shared by the copy's shrinking, the gap's opening and the old row's folding, which keeps these
// three in step.
constexpr float kGrowTime = 0.5f;
constexpr float kStartDelay = 0.2f;
constexpr float kCopyScale = 1.2f;

// A destroyed row stays among its parent's children for a while, so code that counts or stacks
// children has to ask this first.
bool Alive(const Engine::Object& object) {
    return !object.IsDestroying();
}

}  // namespace

// The gain is clamped to 0..20 places, then mapped linearly: 10 places give 1.75 s, and 40 give
// 2.5 s like 20.
float RankUpAnim::ClimbDuration(int placesGained) {
    const float t = std::clamp(static_cast<float>(placesGained) / 20.0f, 0.0f, 1.0f);
    return 1.0f + (2.5f - 1.0f) * t;
}

void RankUpAnim::Init(int rows, std::function<void()> complete) {
    Clear();
    onComplete = std::move(complete);
    if (view != nullptr) view->SetSize({view->Size().x, itemHeight * static_cast<float>(rows)});

    // Refreshed before it is copied: the indices and rows below, and Play later, all read this
    // copy.
    Rank::RankHelper::UpdateRankData();
    rankData = Manager::DataManager::I().RankData;
    const int s = rankData.player.score;
    const int n = static_cast<int>(rankData.npcs.size());
    // The old place is the one the player would hold with one point less. Equal indices mean that
    // the win passed nobody.
    rankFromIndex = Rank::RankHelper::Score2Index(rankData, s - 1);
    rankToIndex = Rank::RankHelper::Score2Index(rankData, s);

    // Four opponents beyond the old index and five before the new one, cut at the ends of the
    // list. Going from index 12 to 10 among 50 opponents gives 5 to 16, so 12 rows. With no
    // opponents the range is 0 to -1 and the count is 0.
    npcFromIndex = std::min(rankFromIndex + 4, n - 1);
    npcToIndex = std::max(rankToIndex - 5, 0);
    npcCount = std::max(npcFromIndex - npcToIndex + 1, 0);

    // Positions within the window, not ladder indices. The two counts differ by the opponents
    // whose score is exactly s, the ones the win passes. For s = 10 and rows 14, 12, 10, 10, 9,
    // fromIndex is 4 and toIndex is 2.
    fromIndex = 0;
    toIndex = 0;
    for (int j = 0; j < npcCount; ++j) {
        const int score = rankData.npcs[static_cast<std::size_t>(npcToIndex + j)].GetScore();
        if (score > s - 1) ++fromIndex;
        if (score > s) ++toIndex;
    }

    for (int j = 0; j < npcCount; ++j) {
        const int index = npcToIndex + j;
        RankUpItem* row = MakeRow(npcItemTemplate);
        // Stopping here, rather than skipping, keeps npcItems[j] matched to opponent npcToIndex +
        // j, which Play relies on.
        if (row == nullptr) break;
        const auto& npc = rankData.npcs[static_cast<std::size_t>(index)];
        // The opponents' list leaves the player out, so those from the old index on stand one
        // place lower. With rankFromIndex 12, opponent 11 shows place 12, the player 13 and
        // opponent 12 shows 14.
        row->SetData(index + 1 + (index >= rankFromIndex ? 1 : 0), npc.name, npc.GetScore(), npc.country);
        npcItems.push_back(row);
    }
    const auto& player = rankData.player;
    playerItem = MakeRow(playerItemTemplate);
    if (playerItem != nullptr)
        playerItem->SetData(rankFromIndex + 1, RankItem::PlayerName(player.name),
                            rankFromIndex == rankToIndex ? s : s - 1, player.country);

    // Column order: the rows above the new place, the gap, the rows the player passes, the player.
    if (placeHolder != nullptr) {
        placeHolder->SetSize({placeHolder->Size().x, 0.0f});
        // Moved out of the way first, so it does not shift the player's index. Set at toIndex
        // afterwards, it pushes the later rows down by one: with toIndex 2 and fromIndex 4 the
        // order is two rows, gap, two rows, player.
        placeHolder->GetObject().SetAsLastSibling();
        if (playerItem != nullptr) playerItem->GetObject().SetSiblingIndex(SiblingFor(fromIndex));
        placeHolder->GetObject().SetSiblingIndex(SiblingFor(toIndex));
    } else if (playerItem != nullptr) {
        playerItem->GetObject().SetSiblingIndex(SiblingFor(fromIndex));
    }
    RebuildColumn();

    // Leaves two rows above the player, or fewer near the top. With fromIndex 4 and rows of 122
    // the column is scrolled by 244, which makes the player's row the third in view.
    if (content != nullptr)
        content->SetAnchoredPosition(
            {content->AnchoredPosition().x, itemHeight * static_cast<float>(std::max(fromIndex, 2) - 2)});
    SetPodium(rankFromIndex, playerItem != nullptr ? playerItem->score : s - 1);
}

// Turns a position among the live rows into a sibling index: with 3 rows being destroyed, position
// 4 becomes sibling 7.
int RankUpAnim::SiblingFor(int rowPosition) const {
    // Rows of an earlier showing may still wait for their end-of-frame destroy at the front.
    int dying = 0;
    if (content != nullptr)
        for (const Engine::Object* child : content->GetObject().Children())
            if (!Alive(*child)) ++dying;
    return dying + rowPosition;
}

void RankUpAnim::Play() {
    if (rankFromIndex == rankToIndex || playerItem == nullptr) return;
    const float d = ClimbDuration(rankFromIndex - rankToIndex);
    const int s = rankData.player.score;

    Engine::RectTransform* layer = overlay != nullptr ? overlay : view;
    if (layer == nullptr || content == nullptr) return;
    // Cloned before the row's alpha drops to 0 below, so the copy does not take over the
    // transparency.
    Engine::Object* copyObject = Engine::Object::Instantiate(playerItem->GetObject(), &layer->GetObject());
    playerCopy = copyObject->GetComponent<RankUpItem>();
    // The copy stands in for the row from now on: the row keeps its room in the column but is not
    // drawn, so the column never shows the player twice while it scrolls.
    if (auto* group = playerItem->GetComponent<Engine::CanvasGroup>()) group->SetAlpha(0.0f);
    Engine::RectTransform& copyRect = copyObject->Rect();
    copyRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // The pivot is in the middle so that the copy grows evenly around its row; hence the extra
    // half row in startY and endY.
    copyRect.SetPivot({0.5f, 0.5f});
    copyRect.SetSize({layer->Size().x, itemHeight});
    // The row's middle as seen through the scrolled view: scroll 244, fromIndex 4 and height 122
    // give 244 - 488 - 61 = -305, the middle of the third visible row.
    const float startY =
        content->AnchoredPosition().y - itemHeight * static_cast<float>(fromIndex) - itemHeight / 2.0f;
    copyRect.SetAnchoredPosition({0.0f, startY});
    copyRect.SetLocalScale({1.0f, 1.0f, 1.0f});
    // The first two places cannot be scrolled down to the third visible row, so there the copy
    // lands on row 0 or 1. Otherwise both targets agree: toIndex 5 scrolls to 366, the gap lies at
    // 610, and 610 - 366 = 244 is the top of the third row.
    const int r = rankToIndex < 2 ? rankToIndex : 2;
    const float endY = -itemHeight * static_cast<float>(r) - itemHeight / 2.0f;
    const float scrollTo = std::max(itemHeight * static_cast<float>(toIndex - 2), 0.0f);

    seq.Kill();
    // The callbacks go through this reference because the component may be gone when they run.
    Engine::Ref<RankUpAnim> self(this);
    Engine::RectTransform& oldRow = playerItem->GetObject().Rect();
    seq = Engine::Sequence::Create();
    seq.Append(Engine::Tweens::Scale(copyRect, kCopyScale, kGrowTime))
        .Join(Engine::Tweens::AnchorPosY(*content, scrollTo, d).SetEase(Engine::Ease::InOutSine))
        .Join(Engine::Tweens::AnchorPosY(copyRect, endY, kGrowTime))
        .AppendCallback([self, s] {
            RankUpAnim* anim = self.Get();
            if (anim == nullptr) return;
            for (std::size_t j = 0; j < anim->npcItems.size(); ++j) {
                const int index = anim->npcToIndex + static_cast<int>(j);
                // The player now stands ahead of these opponents, so each shows index + 2. Those
                // beyond the old place showed that already; the passed ones drop by one.
                if (index >= anim->rankToIndex) anim->npcItems[j]->UpdateRank(index + 2);
            }
            anim->SetPodium(anim->rankToIndex, s);
            if (anim->playerCopy != nullptr) {
                anim->playerCopy->score = s;
                anim->playerCopy->UpdateRank(anim->rankToIndex + 1);
            }
        });
    // The gap grows by as much as the old row loses, so the passed rows slide down one place while
    // the rows below the old one end where they were.
    seq.Append(Engine::Tweens::Scale(copyRect, 1.0f, kGrowTime));
    if (placeHolder != nullptr) seq.Join(Engine::Tweens::Height(*placeHolder, itemHeight, kGrowTime));
    seq.Join(Engine::Tweens::Height(oldRow, 0.0f, kGrowTime));
    seq.AppendCallback([self] {
        RankUpAnim* anim = self.Get();
        if (anim != nullptr && anim->onComplete) anim->onComplete();
    });
    seq.SetDelay(kStartDelay);
}

void RankUpAnim::Clear() {
    // Killed before the rows go, because the tweens hold references to the rects of the player's
    // row and its copy.
    seq.Kill();
    if (placeHolder != nullptr) placeHolder->SetSize({placeHolder->Size().x, 0.0f});
    for (RankUpItem* row : npcItems) row->GetObject().Destroy();
    npcItems.clear();
    if (playerItem != nullptr) playerItem->GetObject().Destroy();
    playerItem = nullptr;
    if (playerCopy != nullptr) playerCopy->GetObject().Destroy();
    playerCopy = nullptr;
}

// Returns null, leaving no live object behind, when the template or column is unset or the
// template has no RankUpItem.
RankUpItem* RankUpAnim::MakeRow(Engine::Object* rowTemplate) {
    if (rowTemplate == nullptr || content == nullptr) return nullptr;
    Engine::Object* object = Engine::Object::Instantiate(*rowTemplate, &content->GetObject());
    object->SetActive(true);
    Engine::RectTransform& rect = object->Rect();
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // The pivot is on the top edge, as RebuildColumn places a row by the heights stacked above it.
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSize({content->Size().x, itemHeight});
    RankUpItem* row = object->GetComponent<RankUpItem>();
    if (row == nullptr) {
        object->Destroy();
        return nullptr;
    }
    // Play hides the player's row through this group, which keeps the row's room in the column.
    if (object->GetComponent<Engine::CanvasGroup>() == nullptr) object->AddComponent<Engine::CanvasGroup>();
    return row;
}

void RankUpAnim::SetPodium(int playerIndex, int playerScore) {
    const int n = static_cast<int>(rankData.npcs.size());
    for (int i = 0; i < 3; ++i) {
        Top3RankItem* step = top3[static_cast<std::size_t>(i)];
        if (step == nullptr) continue;
        if (i == playerIndex) {
            step->GetObject().SetActive(true);
            step->SetData(i + 1, RankItem::PlayerName(rankData.player.name), playerScore,
                          rankData.player.country);
            continue;
        }
        // Steps after the player's take the opponent one index earlier. With playerIndex 1, step 0
        // shows opponent 0, step 1 the player and step 2 opponent 1; from playerIndex 3 on, the
        // steps show opponents 0 to 2.
        const int k = i < playerIndex ? i : i - 1;
        step->GetObject().SetActive(k < n);
        if (k >= n) continue;
        const auto& npc = rankData.npcs[static_cast<std::size_t>(k)];
        step->SetData(i + 1, npc.name, npc.GetScore(), npc.country);
    }
}

// Stacks the active, live children from the top in sibling order and sizes the column to their
// sum. A gap of height 0 takes no room.
void RankUpAnim::RebuildColumn() {
    if (content == nullptr) return;
    float y = 0.0f;
    for (Engine::Object* child : content->GetObject().Children()) {
        if (!child->ActiveSelf() || !Alive(*child)) continue;
        Engine::RectTransform& rect = child->Rect();
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, -y});
        y += rect.Size().y;
    }
    content->SetSize({content->Size().x, y});
}

void RankUpAnim::LateUpdate() {
    // The gap and the folding row change height every frame of the climb; the rows follow.
    if (!npcItems.empty() || playerItem != nullptr) RebuildColumn();
}

void RankUpAnim::OnDisable() {
    Clear();
}

void RankUpAnim::RemapReferences(const Engine::CloneMap& map) {
    // Rect pointers follow their objects into the copy.
    const auto remapRect = [&map](Engine::RectTransform*& rect) {
        // An unset rect stays unset; the others are found again through the object that owns them.
        if (rect == nullptr) return;
        Engine::Object* object = &rect->GetObject();
        map.Remap(object);
        rect = &object->Rect();
    };
    remapRect(placeHolder);
    remapRect(content);
    remapRect(view);
    remapRect(overlay);
    map.Remap(npcItemTemplate);
    map.Remap(playerItemTemplate);
    for (auto*& step : top3) map.Remap(step);
}

}  // namespace Tarnwick::UI::UIForms
