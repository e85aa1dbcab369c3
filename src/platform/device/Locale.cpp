#include "platform/device/Locale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>

namespace Platform {
namespace {

std::mutex g_mutex;
std::string g_language, g_country;

bool Letters(const std::string& s) {
    return !s.empty() && s.size() <= 3 &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c); });
}

std::string Lower(std::string s) {
    for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
std::string Upper(std::string s) {
    for (auto& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The first environment variable that names a real locale, in the order the C library reads them.
void FromEnvironment(std::string& language, std::string& country) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string text = value;
        if (std::string(name) == "LANGUAGE") text = text.substr(0, text.find(':'));  // a priority list
        std::string l, c;
        Locale::Parse(text, l, c);
        if (l.empty()) continue;
        language = l;
        // LANGUAGE often holds just "de": take the country from the next variable that has one.
        if (country.empty()) country = c;
        if (!country.empty()) return;
    }
}

}  // namespace

void Locale::Parse(const std::string& text, std::string& language, std::string& country) {
    language.clear();
    country.clear();
    std::string t = text.substr(0, text.find_first_of(".@"));
    if (t == "C" || t == "POSIX") return;
    const auto sep = t.find_first_of("_-");
    const std::string l = t.substr(0, sep);
    const std::string c = sep == std::string::npos ? std::string() : t.substr(sep + 1);
    if (Letters(l)) language = Lower(l);
    if (Letters(c)) country = Upper(c);
}

void Locale::SetOverrides(const std::string& language, const std::string& country) {
    std::lock_guard lock(g_mutex);
    g_language = Letters(language) ? Lower(language) : std::string();
    g_country = Letters(country) ? Upper(country) : std::string();
}

std::string Locale::Language() {
    {
        std::lock_guard lock(g_mutex);
        if (!g_language.empty()) return g_language;
    }
    std::string l, c;
    FromEnvironment(l, c);
    return l.empty() ? "en" : l;
}

std::string Locale::Country() {
    {
        std::lock_guard lock(g_mutex);
        if (!g_country.empty()) return g_country;
    }
    std::string l, c;
    FromEnvironment(l, c);
    return c;
}

}  // namespace Platform
