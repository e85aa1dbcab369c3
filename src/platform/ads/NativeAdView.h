#pragma once
// NativeAdView: a populated native advert view laid over the game; it stays until removed.
#include <cstdint>

namespace Platform::Ads {

class AdSdk;

class NativeAdView {
  public:
    static constexpr int VISIBLE = 0;
    static constexpr int INVISIBLE = 4;

    NativeAdView(AdSdk& sdk, uint64_t id) : sdk_(sdk), id_(id) {}
    ~NativeAdView() { removeFromParent(); }
    void setVisibility(int visibility);
    void removeFromParent();
    bool Attached() const { return attached_; }
    uint64_t Id() const { return id_; }

  private:
    AdSdk& sdk_;
    uint64_t id_;
    bool attached_ = true;
};

}  // namespace Platform::Ads
