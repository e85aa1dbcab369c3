/*
 * Turns what happens in the game into named analytics events with text parameters, and reports
 * level milestones to a separate attribution service. The event methods build their parameters and
 * go through one of the two Send overloads, which pass the event to the analytics service and then
 * echo it. Some methods also call an optional hook after sending. TrackLevelMilestone does not use
 * Send: it needs a configured token and tells its caller whether the report went through.
 * Construction starts the analytics service, so it is running before the first event.
 */
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "config/BuildConfig.h"
#include "platform/analytics/AnalyticsEcho.h"
#include "platform/device/Log.h"

namespace Tarnwick::Manager {

using Platform::Analytics::AnalyticsEcho;
using Platform::Analytics::AnalyticsService;
using Platform::Analytics::AttributionService;
using Platform::Analytics::LogLevel;

// Delegates to the constructor below with the process-wide services and the configured key; that
// one accepts other services and another key.
AnalyticsManager::AnalyticsManager()
    : AnalyticsManager(AnalyticsService::Instance(), AttributionService::Instance(), ConfiguredApiKey()) {}

AnalyticsManager::AnalyticsManager(AnalyticsService& events, AttributionService& attribution,
                                   const std::string& apiKey)
    : events_(events), attribution_(attribution) {
    events_.Start(true, LogLevel::Verbose, apiKey);
}

// Reads "apiKey" from the "analytics" object of the build configuration. A missing section or
// entry leaves the key empty, which fails the length test and logs the warning.
std::string AnalyticsManager::ConfiguredApiKey() {
    std::string key;
    const auto& config = Drovak::BuildConfig::Get();
    if (auto a = config.find("analytics"); a != config.end() && a->is_object())
        key = a->value("apiKey", std::string());
    // The lambda takes unsigned char because isupper and isdigit are undefined for negative
    // values, which a plain char can hold for non-ASCII bytes.
    const bool wellFormed = key.size() == 20 && std::all_of(key.begin(), key.end(), [](unsigned char c) {
                                return std::isupper(c) || std::isdigit(c);
                            });
    // The key is never logged: only that it is unusable.
    if (!wellFormed)
        Platform::Log::Warning("analytics: the configured API key is missing or not 20 capitals and digits");
    // A malformed key is still returned, so the check only warns and the service is started with
    // whatever was configured.
    return key;
}

// A standard exception from the service costs only this event: it becomes a warning and the
// caller, often in the middle of play, carries on. The echo comes after the try block, so it also
// reports events the service lost.
void AnalyticsManager::Send(const std::string& name, const EventParams& params) {
    try {
        events_.LogEvent(name, params);
    } catch (const std::exception& e) {
        Platform::Log::Warning("analytics: event " + name + " lost: " + e.what());
    }
    AnalyticsEcho::Echo(name, params);
}

// Same handling for events without parameters, using the service's own overload rather than an
// empty list.
void AnalyticsManager::Send(const std::string& name) {
    try {
        events_.LogEvent(name);
    } catch (const std::exception& e) {
        Platform::Log::Warning("analytics: event " + name + " lost: " + e.what());
    }
    AnalyticsEcho::Echo(name);
}

namespace {
// Parameters travel as text, so level 12 is sent as "12".
std::string Num(int value) {
    return std::to_string(value);
}
}  // namespace

void AnalyticsManager::OnLevelStart(int level) {
    Send("Level_Start", {{"level_idx", Num(level)}});
}

void AnalyticsManager::OnLevelEnd(int level, int bottleId, int backgroundId, int duration) {
    Send("Level_End", {{"level_idx", Num(level)},
                       {"bottle_id", Num(bottleId)},
                       {"background_id", Num(backgroundId)},
                       {"duration", Num(duration)}});
    // The hook gets true here and false from OnDailyRestart, its other caller. It runs outside
    // Send's try block, so an exception it throws reaches the game code.
    if (hooks_.onLevelEnd) hooks_.onLevelEnd(true);
}

void AnalyticsManager::OnLevelRestart(int levelId, int duration) {
    Send("Level_Restart", {{"level_idx", Num(levelId)}, {"duration", Num(duration)}});
}

void AnalyticsManager::OnFreeGift(const std::string& result, int levelId) {
    Send("Free_Gift", {{"result", result}, {"level_idx", Num(levelId)}});
}

void AnalyticsManager::OnRewardShow(const std::string& where) {
    Send("Reward_Show", {{"where", where}});
    if (hooks_.onRewardShow) hooks_.onRewardShow(where);
}

void AnalyticsManager::OnInterShow(const std::string& where, int levelId) {
    Send("Inter_Show", {{"where", where}, {"level_idx", Num(levelId)}});
    // The hook receives only the place; the level goes to the event alone.
    if (hooks_.onInterShow) hooks_.onInterShow(where);
}

void AnalyticsManager::OnOpenAdShow() {
    Send("OpenAd_Show");
}

void AnalyticsManager::OnPropsUse(const std::string& which, int levelId) {
    Send("Props_Use", {{"which", which}, {"level_idx", Num(levelId)}});
}

void AnalyticsManager::OnDailyPropsUse(const std::string& which, const std::string& date) {
    Send("Daily_Props_Use", {{"which", which}, {"date", date}});
}

void AnalyticsManager::OnDeadEnd(const std::string& reason, int levelId) {
    Send("Dead_End", {{"reason", reason}, {"level_idx", Num(levelId)}});
}

void AnalyticsManager::OnDailyDeadEnd(const std::string& reason, const std::string& date) {
    Send("Daily_Dead_End", {{"reason", reason}, {"date", date}});
}

void AnalyticsManager::OnHintClick(bool success) {
    Send("Hint_Click", {{"success", BoolText(success)}});
}

void AnalyticsManager::OnClickSetting() {
    Send("Click_Setting");
}

void AnalyticsManager::OnClickShop() {
    Send("Click_Shop");
}

void AnalyticsManager::OnChangeBottle(int bottleId) {
    Send("Change_Bottle", {{"bottle_id", Num(bottleId)}});
}

void AnalyticsManager::OnBuyBottle(int bottleSum) {
    Send("Buy_Bottle", {{"bottle_sum", Num(bottleSum)}});
}

void AnalyticsManager::OnChangeBackground(int backgroundId) {
    Send("Change_Background", {{"background_id", Num(backgroundId)}});
}

void AnalyticsManager::OnBuyBackground(int backgroundSum) {
    Send("Buy_Background", {{"background_sum", Num(backgroundSum)}});
}

void AnalyticsManager::OnClickDailyChallenge(int level) {
    Send("Click_DailyChallenge", {{"level_idx", Num(level)}});
}

void AnalyticsManager::OnDailyStart(const std::string& date) {
    Send("Daily_Start", {{"date", date}});
}

void AnalyticsManager::OnDailyRestart(const std::string& date) {
    Send("Daily_Restart", {{"date", date}});
    // A daily restart counts as a level end without a win for the hook, although the event sent is
    // Daily_Restart and not Level_End.
    if (hooks_.onLevelEnd) hooks_.onLevelEnd(false);
}

void AnalyticsManager::OnDailyEnd(const std::string& date, const std::string& result,
                                  const std::string& failure_reason, int wins) {
    Send("Daily_End",
         {{"date", date}, {"result", result}, {"failure_reason", failure_reason}, {"wins", Num(wins)}});
}

void AnalyticsManager::OnDailyRevive(const std::string& which, const std::string& date) {
    Send("Daily_Revive", {{"which", which}, {"date", date}});
}

void AnalyticsManager::OnGetDailyTrophy(const std::string& which) {
    Send("Daily_Trophies", {{"which", which}});
}

void AnalyticsManager::OnClickTrophies() {
    Send("Click_Trophies");
}

void AnalyticsManager::OnExpStart(const std::string& content, const std::string& group) {
    // The experiment's name is the parameter's key, not its value: content "layout" with group "b"
    // sends layout=b. The three experiment methods below build their first parameter the same way.
    Send("experiment-1", {{content, group}});
}

void AnalyticsManager::OnExperimentHideWaterModeLevelEnd(const std::string& content, const std::string& group,
                                                         bool win) {
    Send("level-end-experiment", {{content, group}, {"win", BoolText(win)}});
}

void AnalyticsManager::OnInterShowExperiment(const std::string& content, const std::string& group,
                                             const std::string& where) {
    Send("inter-play-experiment", {{content, group}, {"where", where}});
}

void AnalyticsManager::OnExperimentRewardShow(const std::string& content, const std::string& group,
                                              const std::string& where) {
    Send("reward-show-experiment", {{content, group}, {"where", where}});
}

// Returns true only when the attribution service took the event without throwing. False covers an
// ordinary level, a missing token and a failed call; the last two also log a warning, while an
// ordinary level stays silent because that is the normal case. Nothing here remembers earlier
// reports, so calling twice for one level tracks it twice.
bool AnalyticsManager::TrackLevelMilestone(int level) {
    if (std::find(std::begin(MilestoneLevels), std::end(MilestoneLevels), level) == std::end(MilestoneLevels))
        return false;
    const auto token = AttributionService::MilestoneToken(level);
    // The token is optional and may also be present but empty; both count as not configured, and
    // the test for presence must come first because the second half dereferences it.
    if (!token || token->empty()) {
        Platform::Log::Warning("analytics: no attribution token configured for level " + Num(level));
        return false;
    }
    try {
        attribution_.TrackEvent(*token);
    } catch (const std::exception& e) {
        Platform::Log::Warning("analytics: milestone of level " + Num(level) + " lost: " + e.what());
        return false;
    }
    return true;
}

}  // namespace Tarnwick::Manager
