#pragma once
// HouseCreative: one of our own adverts: what the SDK shows when it fills a placement.
#include <cstdint>
#include <string>

namespace Platform::Ads {

struct HouseCreative {
    std::string id;  // reported as the advert's id in show events
    std::string advertiser;
    std::string title;
    std::string body;
    std::string callToAction;
    std::string picture;           // asset location of its picture; empty or missing draws the colour only
    uint32_t colour = 0x3A7BD5FF;  // RGBA, the creative's background
};

}  // namespace Platform::Ads
