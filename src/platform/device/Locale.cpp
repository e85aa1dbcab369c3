/*
 * Turns locale texts into language, script and country, and picks which source to believe.
 * Command-line choices are parsed once and kept behind a mutex; without a chosen language, the
 * environment variables are read again on each query and their tags listed by priority. ParseTag
 * reads both the chosen language and the variables, so both follow the same spelling rules.
 * Language and country are settled separately and can come from different sources.
 */
#include "platform/device/Locale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>

namespace Platform {
namespace {

std::mutex g_mutex;
Locale::Tag g_language;
std::string g_country;

bool Letters(const std::string& s, std::size_t min, std::size_t max) {
    return s.size() >= min && s.size() <= max &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c); });
}

// Three-digit regions, such as the 419 in "es-419".
bool Digits(const std::string& s) {
    return s.size() == 3 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::string Lower(std::string s) {
    for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
std::string Upper(std::string s) {
    for (auto& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
std::string Title(std::string s) {
    s = Lower(std::move(s));
    if (!s.empty()) s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// Keeps empty parts: "de::fr" gives "de", "" and "fr", and an empty text gives one empty part. The
// <= in the loop lets a trailing separator yield its last empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

// An unset variable counts as an empty text, and texts that name no language are dropped, so each
// returned tag has a language.
std::vector<Locale::Tag> FromEnvironment() {
    std::vector<Locale::Tag> tags;
    auto add = [&tags](const std::string& text) {
        Locale::Tag tag = Locale::ParseTag(text);
        if (!tag.language.empty()) tags.push_back(std::move(tag));
    };
    auto value = [](const char* name) {
        const char* v = std::getenv(name);
        return std::string(v ? v : "");
    };
    add(value("LC_ALL"));
    for (const std::string& entry : Split(value("LANGUAGE"), ':')) add(entry);
    add(value("LC_MESSAGES"));
    add(value("LANG"));
    return tags;
}

}  // namespace

Locale::Tag Locale::ParseTag(const std::string& text) {
    Tag tag;
    // Encoding and modifier are cut first; otherwise "pt_BR.UTF-8" would leave "BR.UTF" as a part,
    // which passes for no country.
    const std::string t = text.substr(0, text.find_first_of(".@"));
    if (t == "C" || t == "POSIX") return tag;
    std::string clean = t;
    std::replace(clean.begin(), clean.end(), '_', '-');
    const std::vector<std::string> parts = Split(clean, '-');
    if (parts.empty() || !Letters(parts[0], 2, 3)) return tag;
    tag.language = Lower(parts[0]);
    // A script counts only before a country, and each is taken once: "zh-Hant-HK" gives Hant, then
    // HK, while "de-AT-1996" stops at 1996 and keeps AT.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (tag.script.empty() && tag.country.empty() && Letters(part, 4, 4))
            tag.script = Title(part);
        else if (tag.country.empty() && (Letters(part, 2, 2) || Digits(part)))
            tag.country = Upper(part);
        else
            break;  // variants and extensions say nothing the game uses
    }
    return tag;
}

void Locale::Parse(const std::string& text, std::string& language, std::string& country) {
    const Tag tag = ParseTag(text);
    language = tag.language;
    country = tag.country;
}

// Each call replaces both choices; a country that is not two or three letters clears the earlier
// one.
void Locale::SetOverrides(const std::string& language, const std::string& country) {
    std::lock_guard lock(g_mutex);
    g_language = ParseTag(language);
    g_country = Letters(country, 2, 3) ? Upper(country) : std::string();
}

std::vector<Locale::Tag> Locale::Preferred() {
    {
        std::lock_guard lock(g_mutex);
        if (!g_language.language.empty()) return {g_language};
    }
    return FromEnvironment();
}

std::string Locale::Language() {
    const auto tags = Preferred();
    return tags.empty() ? "en" : tags.front().language;
}

// A chosen language without a country does not end the search: with "de" chosen and only
// LANG=de_AT.UTF-8 set, the answer is AT.
std::string Locale::Country() {
    {
        std::lock_guard lock(g_mutex);
        if (!g_country.empty()) return g_country;
        if (!g_language.country.empty()) return g_language.country;
    }
    // LANGUAGE often holds just "de": the country comes from the next variable that has one.
    for (const Tag& tag : FromEnvironment())
        if (!tag.country.empty()) return tag.country;
    return {};
}

}  // namespace Platform
