#pragma once
// AttributionService: milestone events by token, written into the analytics log marked as attribution.
// The tokens of the level milestones come from drovak.json ("analytics"/"attributionTokens").
#include <optional>
#include <string>

namespace Platform::Analytics {

class AnalyticsService;

class AttributionService {
  public:
    explicit AttributionService(AnalyticsService& log) : log_(log) {}
    static AttributionService& Instance();

    void TrackEvent(const std::string& token);
    // The token configured for a saved level number, nothing for levels without a milestone.
    static std::optional<std::string> MilestoneToken(int level);

  private:
    AnalyticsService& log_;
};

}  // namespace Platform::Analytics
