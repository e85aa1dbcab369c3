#pragma once
// RecordJson: how saved records meet JSON. A field missing from an older file keeps its default, an
// unknown one is ignored, and a field of the wrong kind (or a number that does not fit) throws, so the
// save store treats the whole file as damaged instead of handing the game a half-read record.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"

namespace Tarnwick::Data {

class RecordJson {
  public:
    // A record stored as anything but an object is of the wrong shape.
    static void RequireObject(const nlohmann::json& value, std::string_view record) {
        if (!value.is_object()) throw std::runtime_error(std::string(record) + " is not an object");
    }

    // Fills field from value[key] when present.
    template <class T>
    static void Read(const nlohmann::json& value, std::string_view key, T& field) {
        const auto it = value.find(key);
        if (it == value.end()) return;
        field = As<T>(*it, key);
    }

    // Keeps a value that read well but lies outside what the game can use inside [low, high], with a
    // log line: an edited or damaged record must not overflow a counter or take a negative balance.
    template <class T>
    static void Clamp(T& field, T low, T high, std::string_view record, std::string_view key) {
        if (field >= low && field <= high) return;
        const T was = field;
        field = std::clamp(field, low, high);
        Engine::Log::Warning("[save] {} \"{}\" {} is out of range; {} is used", record, key, was, field);
    }

    template <class T>
    static T As(const nlohmann::json& value, std::string_view key) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) throw Wrong(key, "a true/false value");
            return value.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            return Integer<T>(value, key);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!value.is_number()) throw Wrong(key, "a number");
            const double v = value.get<double>();
            if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
                throw Wrong(key, "a finite number in range");
            return static_cast<T>(v);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!value.is_string()) throw Wrong(key, "a text");
            return value.get<std::string>();
        } else if constexpr (IsVector<T>::value) {
            if (!value.is_array()) throw Wrong(key, "a list");
            T out;
            out.reserve(value.size());
            for (const auto& item : value) out.push_back(As<typename T::value_type>(item, key));
            return out;
        } else if constexpr (IsStringMap<T>::value) {
            if (!value.is_object()) throw Wrong(key, "a map");
            T out;
            for (const auto& [name, item] : value.items())
                out.emplace(name, As<typename T::mapped_type>(item, key));
            return out;
        } else {
            return value.get<T>();  // a nested record: its own from_json
        }
    }

  private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class E, class A>
    struct IsVector<std::vector<E, A>> : std::true_type {};
    template <class T>
    struct IsStringMap : std::false_type {};
    template <class V, class C, class A>
    struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};

    static std::runtime_error Wrong(std::string_view key, std::string_view expected) {
        return std::runtime_error("\"" + std::string(key) + "\" is not " + std::string(expected));
    }

    // Whole numbers only, in range: a wild value would otherwise wrap into a plausible-looking count.
    template <class T>
    static T Integer(const nlohmann::json& value, std::string_view key) {
        if (value.is_number_integer()) {
            if (value.is_number_unsigned()) {
                const auto v = value.get<std::uint64_t>();
                if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                    throw Wrong(key, "in range");
                return static_cast<T>(v);
            }
            const auto v = value.get<std::int64_t>();
            if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                throw Wrong(key, "in range");
            return static_cast<T>(v);
        }
        if (value.is_number_float()) {
            const double v = value.get<double>();
            // 2^digits is exact in a double, unlike the type's maximum for 64-bit types.
            const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
            const double low = std::is_signed_v<T> ? -limit : 0.0;
            if (!std::isfinite(v) || v != std::trunc(v) || v < low || v >= limit)
                throw Wrong(key, "a whole number in range");
            return static_cast<T>(v);
        }
        throw Wrong(key, "a whole number");
    }
};

}  // namespace Tarnwick::Data
