#pragma once
// NpcGenerator: makes the ladder's opponents. It keeps two shared tables, the names of each country
// (from the text list "Names": one text per country, one name per line) and the country pictures
// (from the sprite list "CountryIcons"), loaded on first use and reloaded whenever found empty. The
// pictures decide which countries exist; "USA" is the fallback for names and pictures. While the
// package has no such lists, a small built-in table stands in (logged once), so a ladder can always
// be made.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/RankData.h"

namespace Engine {
class Sprite;
}

namespace Tarnwick::Rank {

class NpcGenerator {
  public:
    using NameTable = std::map<std::string, std::vector<std::string>>;
    using IconTable = std::map<std::string, std::shared_ptr<Engine::Sprite>>;

    static constexpr const char* kFallbackCountry = "USA";

    // An opponent of a random country with a random name of it, score 0.
    static Data::RankData::Npc GenerateNpc();
    // The country's picture, else the "USA" one; null only when no picture is known at all.
    static std::shared_ptr<Engine::Sprite> GetCountryIcon(const std::string& country);
    // The country key of an interface language (a LanguageEnum value); "USA" for any other value.
    static std::string ParseLanguageEnum(int language);

    // Replaces both tables (tests, a later package); an empty table is loaded again on next use.
    // Countries are the icon table's keys, or the name table's keys when it has no icons.
    static void SetTables(NameTable names, IconTable icons);
    // Lets an empty table be asked for again on next use (each new ladder calls it).
    static void ReloadEmptyTables();
    // Forgets both tables (and the log lines given) so the next use loads them from the package again.
    static void Reset();
    // The countries opponents are drawn from.
    static const std::vector<std::string>& Countries();

    // One text's names: split at line feeds, carriage returns and surrounding blanks trimmed, empty
    // lines dropped.
    static std::vector<std::string> SplitNames(const std::string& text);
};

}  // namespace Tarnwick::Rank
