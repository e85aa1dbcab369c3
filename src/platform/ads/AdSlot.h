#pragma once
// AdSlot: the SDK's record of one placement: whether an advert is loading, ready or on screen, which
// creative it holds, and where its events go. Owned by AdSdk and only touched under its lock; the
// placement objects the bridge holds (InterstitialAd, AdViewClient, ...) point at one.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/ads/AdKind.h"
#include "platform/ads/HouseCreative.h"

namespace Platform::Ads {

enum class SlotEvent { Success, Failure, Show, Click, Dismiss, Reward, MediaDownloaded };

// Receives a slot's events on the SDK's callback thread. source and id are set for Show; id carries
// the error message for Failure.
using SlotSink =
    std::function<void(SlotEvent, const AdRef&, const std::string& source, const std::string& id)>;

struct AdSlot {
    enum class Status { Empty, Loading, Ready, Showing, Destroyed };

    AdRef ref;
    Status status = Status::Empty;
    std::optional<HouseCreative> creative;
    SlotSink sink;
    bool wanted = false;  // a load was asked for: the SDK keeps one loaded from then on
    uint64_t serial = 0;  // bumps on every load, so timers of an earlier one do nothing
};

}  // namespace Platform::Ads
