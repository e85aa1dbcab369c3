#pragma once
// AdViewClient: the banner view: a strip at the top or bottom of the screen that shows a loaded house
// advert while visible, refreshing its creative now and then.
#include <memory>
#include <string>

#include "platform/ads/AdSlot.h"
#include "platform/ads/AdViewListener.h"

namespace Platform::Ads {

class AdSdk;

class AdViewClient {
  public:
    // position: 1 top, 2 bottom.
    AdViewClient(AdSdk& sdk, const std::string& name, int position);
    ~AdViewClient();
    void setPosition(int position);
    void load(std::shared_ptr<AdViewListener> listener);
    void setVisibility(bool show);
    // autopause: refreshing pauses while hidden (ours never refresh while hidden anyway).
    void setVisibility(bool show, bool autopause);
    bool isLoaded() const;
    int getSuggestHeight() const;
    void destroy();

  private:
    AdSdk& sdk_;
    std::shared_ptr<AdSlot> slot_;
    bool destroyed_ = false;
};

}  // namespace Platform::Ads
