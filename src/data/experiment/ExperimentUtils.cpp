/*
 * Chooses this install's experiment in Init and answers later questions from the three shared
 * pointers filled there. A stored Exp10100 wins over Exp10200, and CurrentExp points at the
 * winner. The switches read the typed pointers, while the reporting calls go through CurrentExp.
 * Until Init has run the pointers are null, so the switches are off and the reports are dropped.
 */
#include "data/experiment/ExperimentUtils.h"

#include <algorithm>
#include <cctype>

#include "context/GameContext.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "platform/device/Locale.h"

namespace Tarnwick::Experiment {

using Manager::DataManager;

std::shared_ptr<Exps::Exp10100> ExperimentUtils::Exp10100;
std::shared_ptr<Exps::Exp10200> ExperimentUtils::Exp10200;
std::shared_ptr<Exps::AbstractExp> ExperimentUtils::CurrentExp;

namespace {

bool Switch(const Exps::AbstractExp* exp, int content) {
    // Group 0 is the comparison group: its events are reported under the same content, but the
    // feature stays off. Closed is not consulted, so closing the reporting leaves a feature on.
    return exp != nullptr && exp->content == content && exp->group == 1;
}

// An earlier experiment's record, when there is one, decides alone.
bool OldOrCurrent(int content) {
    if (ExperimentUtils::Exp10100) return Switch(ExperimentUtils::Exp10100.get(), content);
    return Switch(ExperimentUtils::Exp10200.get(), content);
}

const char* LogPrefix(int content) {
    switch (content) {
        case 1:
            return "ExpHideWaterMode: ";
        case 2:
            return "ExpNewUI: ";
        default:
            return "ExpHintHelp: ";
    }
}

// A stored index outside the experiment's lists (a damaged or edited file) would report nameless
// events and match no switch: treat it as no experiment, leaving the file as it was.
template <class T>
std::shared_ptr<T> Checked(T exp) {
    const auto inside = [](int index, std::size_t size) {
        return index >= 0 && static_cast<std::size_t>(index) < size;
    };
    // One bad index clears both fields. Content 3 with group 5, for example, becomes content 0 and
    // group 0, which SkipAnalytics then treats as nothing to report.
    if (!inside(exp.content, exp.Contents().size()) || !inside(exp.group, exp.Groups().size())) {
        Engine::Log::Warning("[experiment] {}: content {} group {} is not one of ours, no experiment",
                             T::kRecordName, exp.content, exp.group);
        exp.content = 0;
        exp.group = 0;
    }
    return std::make_shared<T>(std::move(exp));
}

}  // namespace

int ExperimentUtils::ContentForCountry(const std::string& country) {
    std::string code = country;
    // The unsigned char parameter matters, since tolower is undefined for negative values other
    // than EOF.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (code == "id" || code == "idn") return 1;
    if (code == "br" || code == "bra") return 2;
    if (code == "in" || code == "ind") return 3;
    return 0;
}

void ExperimentUtils::Init() {
    DataManager& data = DataManager::I();
    // Clearing all four pointers first means the early return for Exp10100 leaves no Exp10200
    // behind from a previous call.
    Exp10100.reset();
    Exp10200.reset();
    CurrentExp.reset();
    data.Exp10200.reset();

    if (DataManager::CheckData<Exps::Exp10100>()) {
        Engine::Log::Info("10100的老玩家");
        Exp10100 = Checked(DataManager::ReadData<Exps::Exp10100>());
        CurrentExp = Exp10100;
        return;
    }

    // A first launch draws again even when an Exp10200 file exists, and the save below replaces
    // that file.
    if (!DataManager::CheckData<Exps::Exp10200>() || data.FirstLaunch) {
        Engine::Log::Info("10200的新玩家");
        auto exp = std::make_shared<Exps::Exp10200>();
        // All the pointers share one object, so the content and group set below show through each
        // of them.
        data.Exp10200 = exp;
        Exp10200 = exp;
        CurrentExp = exp;
        exp->content = ContentForCountry(Platform::Locale::Country());
        // Content 0 keeps group 0 and sends no start event.
        if (exp->content != 0) {
            exp->group = Engine::Random::Range(0, 2);
            Engine::Log::Info("{}{}", LogPrefix(exp->content), exp->GroupName());
            GameContext::Analytics().OnExpStart(exp->ContentName(), exp->GroupName());
        }
        // Content 0 is stored too, so a later start finds the record and does not choose again by
        // a country that may have changed.
        DataManager::SaveData(*exp);
        return;
    }

    Engine::Log::Info("10200的老玩家");
    auto exp = Checked(DataManager::ReadData<Exps::Exp10200>());
    data.Exp10200 = exp;
    Exp10200 = exp;
    CurrentExp = exp;
}

bool ExperimentUtils::Exp10100HideWaterMode() {
    return OldOrCurrent(1);
}

bool ExperimentUtils::Exp10100NewUI() {
    return OldOrCurrent(2);
}

bool ExperimentUtils::Exp10200HintNew() {
    return Switch(Exp10200.get(), 3);
}

bool ExperimentUtils::HidesColours(int level) {
    // This picks levels 5, 10, 15 and so on; the first test keeps out 0, which also divides by
    // five.
    return level > 0 && level % 5 == 0 && Exp10100HideWaterMode();
}

std::string ExperimentUtils::ItemLocation(const std::string& pattern, int id) {
    std::string location = pattern;
    // Only the first placeholder is replaced, and a pattern without one is kept as it is.
    // "Textures_bg_{0}" with id 2 gives "Textures_bg_2", and no suffix follows because the id is
    // not 0.
    if (auto at = location.find("{0}"); at != std::string::npos) location.replace(at, 3, std::to_string(id));
    if (id == 0 && Exp10100NewUI()) location += "_test";
    return location;
}

bool ExperimentUtils::ShowsLeaves(int backgroundId) {
    return backgroundId == 0 && Exp10100NewUI();
}

int ExperimentUtils::BronzeRewardType() {
    return Exp10100NewUI() ? 1 : 2;
}

bool ExperimentUtils::SkipAnalytics() {
    return CurrentExp == nullptr || CurrentExp->content == 0 || CurrentExp->Closed;
}

void ExperimentUtils::OnLevelEnd(bool win) {
    if (SkipAnalytics()) return;
    // Whatever its name suggests, this event is sent for any current content, not just content 1.
    GameContext::Analytics().OnExperimentHideWaterModeLevelEnd(CurrentExp->ContentName(),
                                                               CurrentExp->GroupName(), win);
}

void ExperimentUtils::OnInterShow(const std::string& where) {
    if (SkipAnalytics()) return;
    GameContext::Analytics().OnInterShowExperiment(CurrentExp->ContentName(), CurrentExp->GroupName(), where);
}

void ExperimentUtils::OnRewardShow(const std::string& where) {
    if (SkipAnalytics()) return;
    GameContext::Analytics().OnExperimentRewardShow(CurrentExp->ContentName(), CurrentExp->GroupName(),
                                                    where);
}

}  // namespace Tarnwick::Experiment
