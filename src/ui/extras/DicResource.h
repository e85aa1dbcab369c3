#pragma once
// DicResource: a keyed data asset. Content lists its pairs (dict); the first use builds the lookup map
// from them in list order and every operation then works on the map, leaving the list as authored. A
// key listed twice is a content error: the first use logs it and throws std::invalid_argument.
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "ui/common/Kvp.h"

namespace Quillon::DicResource {

// The pair type of keyed data assets (the same as Quillon::Common::Kvp).
template <class K, class V>
using Kvp = Quillon::Common::Kvp<K, V>;

template <class K, class V>
class DicResource {
  public:
    virtual ~DicResource() = default;

    // The value of a key; a missing key throws std::out_of_range, as a map indexer does.
    const V& operator[](const K& key) { return Map().at(key); }
    // Sets (adds or replaces) a key's value.
    void Set(const K& key, V value) { Map()[key] = std::move(value); }
    // The value, or nothing when the key is absent.
    std::optional<V> TryGet(const K& key) {
        auto& m = Map();
        auto it = m.find(key);
        return it == m.end() ? std::nullopt : std::optional<V>(it->second);
    }
    bool Contains(const K& key) { return Map().count(key) != 0; }
    bool Remove(const K& key) { return Map().erase(key) != 0; }
    void Clear() { Map().clear(); }
    // Adds a new key; one already present throws std::invalid_argument.
    void Add(const K& key, V value) {
        if (!Map().emplace(key, std::move(value)).second)
            throw std::invalid_argument("DicResource: key already present");
    }
    std::size_t Count() { return Map().size(); }

    std::vector<Kvp<K, V>> dict;

  protected:
    std::map<K, V>& Map() {
        if (!built) {
            std::map<K, V> made;
            for (const auto& pair : dict) {
                if (!made.emplace(pair.key, pair.value).second) {
                    Engine::Log::Error("DicResource: a key is listed twice");
                    throw std::invalid_argument("DicResource: repeated key");
                }
            }
            realDic = std::move(made);
            built = true;
        }
        return realDic;
    }

    std::map<K, V> realDic;
    bool built = false;
};

}  // namespace Quillon::DicResource
