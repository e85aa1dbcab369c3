#pragma once
// Kvp: a key and a value, as data assets list their entries.
#include <utility>

namespace Quillon::Common {

template <class K, class V>
struct Kvp {
    K key{};
    V value{};

    Kvp() = default;
    Kvp(K k, V v) : key(std::move(k)), value(std::move(v)) {}
};

}  // namespace Quillon::Common
