/*
 * Writes milestone tokens to the analytics log and finds the token configured for a level. The two
 * steps are separate: MilestoneToken only reads the configuration, TrackEvent only records.
 */
#include "platform/analytics/AttributionService.h"

#include "config/BuildConfig.h"
#include "platform/analytics/AnalyticsService.h"

namespace Platform::Analytics {

AttributionService& AttributionService::Instance() {
    static AttributionService service(AnalyticsService::Instance());
    return service;
}

void AttributionService::TrackEvent(const std::string& token) {
    log_.Record("attribution", "milestone", {{"token", token}});
}

std::optional<std::string> AttributionService::MilestoneToken(int level) {
    const auto& config = Drovak::BuildConfig::Get();
    auto a = config.find("analytics");
    if (a == config.end() || !a->is_object()) return std::nullopt;
    auto tokens = a->find("attributionTokens");
    if (tokens == a->end() || !tokens->is_object()) return std::nullopt;
    // JSON object keys are text, so level 5 is looked up as "5". A value that is not a string
    // counts as no milestone.
    auto t = tokens->find(std::to_string(level));
    if (t == tokens->end() || !t->is_string()) return std::nullopt;
    return t->get<std::string>();
}

}  // namespace Platform::Analytics
