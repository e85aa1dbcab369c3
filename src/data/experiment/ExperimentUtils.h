#pragma once
// ExperimentUtils: this install's experiment assignment and the three switches read from it. Init()
// runs once at start-up, right after the data manager: a player of the earlier experiment (Exp10100)
// keeps it; a new install is given a content by the phone's country (Indonesia: hidden colours,
// Brazil: the new look, India: hint help, elsewhere none) and, for a real content, a group S or A
// drawn from the shared random generator, stored at once; a returning player reads the stored one.
// The switches are on only for group A. Analytics go out through the game's context while a
// real, unclosed experiment runs.
#include <memory>
#include <string>

#include "data/experiment/Exp10100.h"
#include "data/experiment/Exp10200.h"

namespace Tarnwick::Experiment {

class ExperimentUtils {
  public:
    // Null when this install has no such record.
    static std::shared_ptr<Exps::Exp10100> Exp10100;
    static std::shared_ptr<Exps::Exp10200> Exp10200;
    // The one that reports to analytics; null before Init().
    static std::shared_ptr<Exps::AbstractExp> CurrentExp;

    // The assignment at start-up; needs DataManager::I() (its FirstLaunch, and it shares Exp10200).
    static void Init();

    // Content for a country code (any case; two or three letters), 0 for any other country.
    static int ContentForCountry(const std::string& country);

    // Hidden colours: Exp10100 content 1 group A when that record exists, else the same on Exp10200.
    static bool Exp10100HideWaterMode();
    // The new look: as above with content 2.
    static bool Exp10100NewUI();
    // Hint help: Exp10200 content 3 group A.
    static bool Exp10200HintNew();
    // A normal level played with hidden colours: every fifth one, in the hidden-colour group.
    static bool HidesColours(int level);
    // location with "_test" appended for the default item (id 0) in the new look; a location built
    // from a "{0}" pattern and id ("Textures_bg_{0}"), e.g. "Textures_bg_0_test".
    static std::string ItemLocation(const std::string& pattern, int id);
    // The game screen's leaves wave only in the new look, over the default background.
    static bool ShowsLeaves(int backgroundId);
    // The reward type the bronze trophy's information names on the daily progress bar.
    static int BronzeRewardType();

    static bool SkipAnalytics();
    static void OnLevelEnd(bool win);
    static void OnInterShow(const std::string& where);
    static void OnRewardShow(const std::string& where);
};

}  // namespace Tarnwick::Experiment
