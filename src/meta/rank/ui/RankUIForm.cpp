/*
 * Draws the weekly ladder from the data manager's record. OnAnimationIn has RankHelper update the
 * record before Refresh reads it; Refresh then picks opponents with RowsAround, fills rows and
 * podium and writes the time left. The opponents' list leaves the player out, so a list index and
 * a shown place differ by one or two, and NpcPlace and the podium loop convert between them.
 */
#include "meta/rank/ui/RankUIForm.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "meta/daily/DateDataHelper.h"
#include "meta/rank/RankHelper.h"
#include "meta/rank/ui/PlayerRankItem.h"
#include "meta/rank/ui/RankHelpUIForm.h"
#include "meta/rank/ui/RankScreenLinks.h"
#include "meta/rank/ui/Top3RankItem.h"
#include "settings/localization/LocalizationManager.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI::UIForms {

// The player takes the middle row unless there are too few opponents on one side. With n = 999, p
// = 0 gives opponents 0 to 3 and row 0, p = 500 gives 498 to 501 and row 2, and p = 998 gives 995
// to 998 and row 3; p = 999, the last place, keeps those four opponents and gives row 4.
RankUIForm::RowWindow RankUIForm::RowsAround(int p, int n) {
    RowWindow window;
    int first = 0;
    if (p <= 1) {
        first = 0;
        window.playerRow = p;
    } else if (p <= n - 2) {
        first = p - 2;
        window.playerRow = 2;
    } else {
        first = n - 4;
        window.playerRow = p - n + 4;
    }
    for (int i = 0; i < 4; ++i) window.npcIndices[static_cast<std::size_t>(i)] = first + i;
    // A damaged record with a short list still gets a row order that exists.
    window.playerRow = std::clamp(window.playerRow, 0, 4);
    return window;
}

std::string RankUIForm::FormatTimeLeft(Engine::TimeSpan left, const TimeUnits& units) {
    // A moment already past counts as no time left and is written as zero seconds.
    if (left.ticks < 0) left.ticks = 0;
    auto part = [](const std::string& unit, int value) {
        return Manager::LocalizationManager::FormatText(unit, {std::to_string(value)});
    };
    std::string text;
    if (left.Days() >= 1) text += part(units.days, left.Days()) + " ";
    if (left.Hours() >= 1) text += part(units.hours, left.Hours()) + " ";
    if (left.Minutes() >= 1)
        text += part(units.minutes, left.Minutes());
    else
        text += part(units.seconds, left.Seconds());
    return text;
}

RankUIForm::TimeUnits RankUIForm::LocalizedTimeUnits() {
    // An untouched TimeUnits supplies the fallbacks, so each unit missing from the language table
    // keeps its short English form.
    const TimeUnits english;
    TimeUnits units;
    units.days = RankScreenLinks::TextOr("rank_days", english.days);
    units.hours = RankScreenLinks::TextOr("rank_hours", english.hours);
    units.minutes = RankScreenLinks::TextOr("rank_minutes", english.minutes);
    units.seconds = RankScreenLinks::TextOr("rank_seconds", english.seconds);
    return units;
}

void RankUIForm::Awake() {
    FadeUIForm::Awake();
    Engine::Ref<RankUIForm> self(this);
    if (btnBack != nullptr)
        btnBack->onClick.AddListener([self] {
            if (RankUIForm* form = self.Get()) form->OnBackClick();
        });
    if (btnHelp != nullptr)
        btnHelp->onClick.AddListener([self] {
            if (RankUIForm* form = self.Get()) form->OnHelpClick();
        });
}

void RankUIForm::OnAnimationIn() {
    // Rows, podium (second place on the right) and the time pill all follow the reading direction.
    readingOrder.Follow(GetObject(), Manager::LocalizationManager::I().IsRightToLeft(),
                        {GetObject().Find("Panel/Podium/Steps")});
    FadeUIForm::OnAnimationIn();
    Rank::RankHelper::UpdateRankData();
    Refresh();
}

void RankUIForm::Refresh() {
    const Data::RankData& data = Manager::DataManager::I().RankData;
    const int n = static_cast<int>(data.npcs.size());
    // The value n is a valid place: with n opponents the player can stand behind all of them.
    const int p = std::clamp(data.player.rank, 0, n);
    if (n < 4) Engine::Log::Warning("[rank] damaged ladder of {} opponents: the missing rows are hidden", n);

    const RowWindow window = RowsAround(p, n);
    std::vector<Engine::Object*> order;
    // Counts opponent rows only, so it lags one behind row once the player's row is passed. As
    // playerRow is kept within 0 to 4, one of the five rows is always the player's and this index
    // stays within 0 to 3.
    std::size_t npcRow = 0;
    for (int row = 0; row < 5; ++row) {
        if (row == window.playerRow) {
            if (playerRankItem != nullptr) order.push_back(&playerRankItem->GetObject());
            continue;
        }
        RankItem* item = npcRow < npcRankItems.size() ? npcRankItems[npcRow] : nullptr;
        // The index advances even when the row item is unset, so the rows after it still get their
        // own opponents.
        const int k = window.npcIndices[npcRow++];
        if (item == nullptr) continue;
        // A short list can give indices outside it: n = 3 and p = 2 ask for opponents -1 to 2, of
        // which only 0 to 2 exist.
        const bool exists = k >= 0 && k < n;
        item->GetObject().SetActive(exists);
        if (exists) {
            const auto& npc = data.npcs[static_cast<std::size_t>(k)];
            item->SetData(NpcPlace(k, p), npc.name, npc.GetScore(), npc.country);
        }
        order.push_back(&item->GetObject());
    }
    if (playerRankItem != nullptr)
        playerRankItem->SetData(p + 1, RankItem::PlayerName(data.player.name), data.player.score,
                                data.player.country);
    // The rows share one column: their sibling order is their order on screen.
    for (Engine::Object* row : order) row->SetAsLastSibling();

    for (int i = 0; i < 3; ++i) {
        Top3RankItem* step = top3[static_cast<std::size_t>(i)];
        if (step == nullptr) continue;
        if (i == p) {
            // An earlier Refresh of a short ladder may have hidden this step.
            step->GetObject().SetActive(true);
            step->SetData(i + 1, RankItem::PlayerName(data.player.name), data.player.score,
                          data.player.country);
            continue;
        }
        // Steps above the player match the list index; those below are shifted by the place the
        // player takes. With p = 1, step 0 shows opponent 0, step 1 the player and step 2 opponent
        // 1.
        const int k = i < p ? i : i - 1;
        const bool exists = k < n;
        step->GetObject().SetActive(exists);
        if (!exists) continue;
        const auto& npc = data.npcs[static_cast<std::size_t>(k)];
        step->SetData(i + 1, npc.name, npc.GetScore(), npc.country);
    }

    // The time is worked out once per Refresh, so the label does not count down by itself.
    if (txtTime != nullptr) {
        txtTime->SetText(FormatTimeLeft(
            Daily::DateDataHelper::GetTimeUntilNextMonday(Engine::DateTime::Now()), LocalizedTimeUnits()));
    }
}

void RankUIForm::OnBackClick() {
    Manager::UIManager::I().CloseCurrentForm();
}

void RankUIForm::OnHelpClick() {
    Manager::UIManager::I().ShowUIForm<RankHelpUIForm>(UIFormTypeEnum::PopUp, UIRootEnum::SafeArea);
}

// The copy constructor copies plain pointers, so a new reference to a part of the pop-up must be
// added both there and here, or a copy would keep pointing at the original's part.
void RankUIForm::RemapReferences(const Engine::CloneMap& map) {
    FadeUIForm::RemapReferences(map);
    map.Remap(btnBack);
    map.Remap(btnHelp);
    for (auto*& step : top3) map.Remap(step);
    for (auto*& row : npcRankItems) map.Remap(row);
    map.Remap(playerRankItem);
    map.Remap(txtTime);
}

}  // namespace Tarnwick::UI::UIForms
