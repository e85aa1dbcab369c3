/*
 * Turns the configuration text into a map from placement kind to its ordered list of sources,
 * which Find and FirstUnitId then read. Parsing is all or nothing: one malformed placement or
 * source rejects the whole text, so a caller never gets a partly filled configuration.
 */
#include "platform/ads/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include "config/OutsideJson.h"

namespace Platform::Ads {

std::optional<RemoteConfig> RemoteConfig::Parse(const std::string& text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<RemoteConfig> {
        // The error text is written only on failure; on success the caller's string is left
        // untouched.
        if (error) *error = why;
        return std::nullopt;
    };
    const auto j = Drovak::OutsideJson::Parse(text);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    auto ad = j.find("ad");
    if (ad == j.end() || !ad->is_object()) return fail("no \"ad\" object");
    RemoteConfig config;
    for (const auto& [kind, value] : ad->items()) {
        if (!value.is_object()) return fail("\"" + kind + "\" is not an object");
        PlacementConfig placement;
        placement.type = value.value("type", std::string());
        auto list = value.find("ad");
        if (list == value.end() || !list->is_array()) return fail("\"" + kind + "\" has no \"ad\" list");
        for (const auto& s : *list) {
            // The id is the one mandatory field of a source, as FirstUnitId hands it out.
            if (!s.is_object() || !s.contains("id") || !s["id"].is_string())
                return fail("a source of \"" + kind + "\" has no id");
            AdSource source;
            source.type = s.value("type", std::string());
            source.id = s["id"].get<std::string>();
            // Validity and bid are optional: a missing or non-numeric value keeps the default of
            // 0. A fractional validity is cut to whole seconds, so 2.9 becomes 2.
            if (auto v = s.find("valid"); v != s.end() && v->is_number()) source.valid = v->get<int>();
            if (auto b = s.find("bid"); b != s.end() && b->is_number()) source.bid = b->get<double>();
            placement.sources.push_back(std::move(source));
        }
        config.placements_[kind] = std::move(placement);
    }
    return config;
}

const PlacementConfig* RemoteConfig::Find(const std::string& kind) const {
    auto it = placements_.find(kind);
    return it == placements_.end() ? nullptr : &it->second;
}

std::string RemoteConfig::FirstUnitId(const std::string& kind) const {
    const auto* p = Find(kind);
    // First means first in the text's order; bid and validity play no part.
    return p && !p->sources.empty() ? p->sources.front().id : std::string();
}

}  // namespace Platform::Ads
