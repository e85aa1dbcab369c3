#pragma once
// RankUIForm: the weekly ladder pop-up, opened from the game screen. Each showing brings the ladder
// up to date and draws the podium of the first three, five rows around the player (the player's own
// row lets them rename themselves) and the time left until the week ends.
#include <array>
#include <string>

#include "engine/core/TimeSpan.h"
#include "settings/localization/ReadingOrder.h"
#include "ui/forms/FadeUIForm.h"

namespace Engine {
class Object;
class Button;
class Text;
}  // namespace Engine

namespace Tarnwick::UI::UIForms {

class RankItem;
class PlayerRankItem;
class Top3RankItem;

class RankUIForm : public FadeUIForm {
    ENGINE_COMPONENT(RankUIForm)

  public:
    RankUIForm() = default;
    // Button listeners are wired again on the copy when it wakes.
    RankUIForm(const RankUIForm& other)
        : FadeUIForm(other),
          btnBack(other.btnBack),
          btnHelp(other.btnHelp),
          top3(other.top3),
          npcRankItems(other.npcRankItems),
          playerRankItem(other.playerRankItem),
          txtTime(other.txtTime) {}

    Engine::Button* btnBack = nullptr;
    Engine::Button* btnHelp = nullptr;
    // First place first.
    std::array<Top3RankItem*, 3> top3{};
    std::array<RankItem*, 4> npcRankItems{};
    PlayerRankItem* playerRankItem = nullptr;
    Engine::Text* txtTime = nullptr;

    // Which opponents fill the four rows around the player at 0-based place p among n opponents,
    // and at which of the five row positions the player's row stands.
    struct RowWindow {
        std::array<int, 4> npcIndices{};
        int playerRow = 0;
    };
    static RowWindow RowsAround(int p, int n);
    // The place an opponent at list index k shows while the player is at place p (the player takes one).
    static int NpcPlace(int k, int p) { return k < p ? k + 1 : k + 2; }
    // How a number of days, hours, minutes and seconds is written ({0} the number).
    struct TimeUnits {
        std::string days = "{0}d", hours = "{0}h", minutes = "{0}m", seconds = "{0}s";
    };
    // "3d 4h 12m", "5h 40s", "2d 0s": days, hours and minutes when not zero, seconds only without minutes.
    static std::string FormatTimeLeft(Engine::TimeSpan left, const TimeUnits& units);
    static std::string FormatTimeLeft(Engine::TimeSpan left) { return FormatTimeLeft(left, TimeUnits()); }
    // The units of the interface language ("rank_days" ...).
    static TimeUnits LocalizedTimeUnits();

    // Redraws rows, podium and time from the ladder record as it stands.
    void Refresh();
    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnAnimationIn() override;

  private:
    void OnBackClick();
    void OnHelpClick();

    // The template reads left to right; a right-to-left language mirrors the whole pop-up.
    Utility::ReadingOrder readingOrder;
};

}  // namespace Tarnwick::UI::UIForms
