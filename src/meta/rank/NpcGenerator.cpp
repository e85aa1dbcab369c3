/*
 * Makes up opponents for a ranking from a shared set of name lists and country pictures, and maps
 * a language number to a country. Reads of the tables go through Ready, which loads a list on
 * first need and then rebuilds the country list. GenerateNpc picks a country first, then a name
 * from that country's list. SetTables, Reset and ReloadEmptyTables change the same static tables,
 * so their effect reaches later calls.
 */
#include "meta/rank/NpcGenerator.h"

#include <array>
#include <string_view>

#include "engine/assets/AssetLists.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Sprite.h"

namespace Tarnwick::Rank {

namespace {

struct Tables {
    NpcGenerator::NameTable names;
    NpcGenerator::IconTable icons;
    std::vector<std::string> countries;
    // A list missing from the package is asked for once per ladder, not once per opponent.
    bool triedNames = false;
    bool triedIcons = false;
    // True while names holds the built-in list, which ReloadEmptyTables then throws away to try
    // the package again.
    bool namesBuiltIn = false;
    bool loggedNames = false;
    bool loggedIcons = false;
};

Tables& Shared() {
    static Tables tables;
    return tables;
}

// Stands in until the package carries the real lists, so a first ladder still has names.
NpcGenerator::NameTable BuiltInNames() {
    return {{NpcGenerator::kFallbackCountry,
             {"Alex", "Jordan", "Taylor", "Morgan", "Casey", "Riley", "Jamie", "Avery", "Quinn", "Parker",
              "Rowan", "Skyler", "Emerson", "Hayden", "Reese", "Dakota"}}};
}

// Pictures win over names: with at least one picture loaded, only countries that have one are
// drawn. A country listed here may thus have no names of its own.
void RebuildCountries(Tables& t) {
    t.countries.clear();
    const auto add = [&t](const auto& table) {
        for (const auto& entry : table) t.countries.push_back(entry.first);
    };
    if (!t.icons.empty())
        add(t.icons);
    else
        add(t.names);
}

// Returns true when it made an attempt, even a failed one, so Ready knows the countries need
// rebuilding.
bool EnsureNames(Tables& t) {
    if (!t.names.empty() || t.triedNames) return false;
    t.triedNames = true;
    if (auto list = Engine::AssetUtils::LoadAsset<Engine::TextList>("Names")) {
        for (const auto& text : list->list) {
            if (!text) continue;
            auto names = NpcGenerator::SplitNames(text->text);
            if (!names.empty()) t.names[text->name] = std::move(names);
        }
    }
    if (t.names.empty()) {
        if (!t.loggedNames)
            Engine::Log::Warning("[rank] no opponent names in \"Names\": using built-in names");
        t.loggedNames = true;
        t.names = BuiltInNames();
        t.namesBuiltIn = true;
    } else {
        t.namesBuiltIn = false;
    }
    // GenerateNpc turns to this country when the drawn one has no names, so it is added if the
    // package left it out.
    if (!t.names.count(NpcGenerator::kFallbackCountry))
        t.names[NpcGenerator::kFallbackCountry] = BuiltInNames().begin()->second;
    return true;
}

bool EnsureIcons(Tables& t) {
    if (!t.icons.empty() || t.triedIcons) return false;
    t.triedIcons = true;
    if (auto list = Engine::AssetUtils::LoadAsset<Engine::SpriteList>("CountryIcons")) {
        for (const auto& sprite : list->list)
            if (sprite && !sprite->name.empty()) t.icons[sprite->name] = sprite;
    }
    if (t.icons.empty() && !t.loggedIcons) {
        Engine::Log::Warning("[rank] no pictures in \"CountryIcons\": opponents come from the name lists");
        t.loggedIcons = true;
    }
    return true;
}

Tables& Ready() {
    Tables& t = Shared();
    // Both results are stored first; joined directly with ||, the second load would be skipped
    // whenever the first returned true.
    const bool loadedNames = EnsureNames(t);
    const bool loadedIcons = EnsureIcons(t);
    if (loadedNames || loadedIcons || t.countries.empty()) RebuildCountries(t);
    return t;
}

// items must not be empty. The bound passed is the size itself, so this relies on Range leaving
// its upper end out.
template <class T>
const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(items.size())))];
}

// The position is the language number, so the order matters: 0 gives USA and 38 gives Vietnam.
constexpr std::array<std::string_view, 39> kLanguageCountries = {
    "USA",      "France",  "Germany",  "Brazil",   "Spain",    "Italy",    "Hungary",   "Netherlands",
    "Poland",   "Czech",   "Sweden",   "Romania",  "Denmark",  "Finland",  "Indonesia", "Norway",
    "Bulgaria", "Croatia", "Estonia",  "Greece",   "Iceland",  "Latvia",   "Lithuania", "Luxembourg",
    "Russia",   "Serbia",  "Slovakia", "Slovenia", "Turkey",   "Ukraine",  "Arab",      "China",
    "Taiwan",   "India",   "Japan",    "Korea",    "Malaysia", "Thailand", "Vietnam"};

}  // namespace

Data::RankData::Npc NpcGenerator::GenerateNpc() {
    Tables& t = Ready();
    Data::RankData::Npc npc;
    npc.country = t.countries.empty() ? std::string(kFallbackCountry) : Pick(t.countries);
    auto names = t.names.find(npc.country);
    if (names == t.names.end() || names->second.empty()) names = t.names.find(kFallbackCountry);
    npc.name = Pick(names->second);
    return npc;
}

// Falls back to kFallbackCountry's picture, and to null when that is not loaded either, so callers
// have to check.
std::shared_ptr<Engine::Sprite> NpcGenerator::GetCountryIcon(const std::string& country) {
    Tables& t = Ready();
    auto icon = t.icons.find(country);
    if (icon == t.icons.end()) icon = t.icons.find(kFallbackCountry);
    return icon == t.icons.end() ? nullptr : icon->second;
}

std::string NpcGenerator::ParseLanguageEnum(int language) {
    if (language < 0 || language >= static_cast<int>(kLanguageCountries.size())) return kFallbackCountry;
    return std::string(kLanguageCountries[static_cast<std::size_t>(language)]);
}

void NpcGenerator::SetTables(NameTable names, IconTable icons) {
    Tables& t = Shared();
    t.names = std::move(names);
    t.icons = std::move(icons);
    // Emptied so that Ready rebuilds it even when both tables were given and nothing is loaded. A
    // table passed empty is looked for in the package instead.
    t.countries.clear();
    t.triedNames = t.triedIcons = false;
    Ready();
}

void NpcGenerator::Reset() {
    Tables& t = Shared();
    t.names.clear();
    t.icons.clear();
    t.countries.clear();
    t.triedNames = t.triedIcons = false;
    t.namesBuiltIn = t.loggedNames = t.loggedIcons = false;
}

// Loads nothing itself: it reopens the attempt for tables that are empty or built in, and the next
// Ready does the work. The logged flags stay set, so a retry that fails again does not repeat the
// warning.
void NpcGenerator::ReloadEmptyTables() {
    Tables& t = Shared();
    if (t.namesBuiltIn) t.names.clear();
    t.triedNames = t.names.empty() ? false : t.triedNames;
    t.triedIcons = t.icons.empty() ? false : t.triedIcons;
}

const std::vector<std::string>& NpcGenerator::Countries() {
    return Ready().countries;
}

// Cuts at line breaks, trims spaces, tabs and carriage returns, and drops blank lines: "Ann\r\n\n
// Bob" gives Ann and Bob.
std::vector<std::string> NpcGenerator::SplitNames(const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // After a final line break start equals the size; that last pass sees an empty line, and start
    // then moves past the end.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        const auto first = line.find_first_not_of(" \t\r");
        if (first != std::string_view::npos) {
            const auto last = line.find_last_not_of(" \t\r");
            names.emplace_back(line.substr(first, last - first + 1));
        }
        start = end + 1;
    }
    return names;
}

}  // namespace Tarnwick::Rank
