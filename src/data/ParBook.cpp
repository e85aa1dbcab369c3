/*
 * Answers par lookups from a table that is parsed on first use and then held until Reset. Both
 * public lookups build the level's file name, drop its extension and search the table by that
 * stem; -1 stands for no par.
 */
#include "data/ParBook.h"

#include <optional>

#include "engine/assets/AssetUtils.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "puzzle/level/LevelFile.h"
#include "puzzle/level/ParTable.h"

namespace Tarnwick::Manager {
namespace {

using Utility::ParTable;

std::optional<ParTable>& Table() {
    static std::optional<ParTable> table;
    return table;
}

const ParTable& Loaded() {
    std::optional<ParTable>& table = Table();
    if (table) return *table;
    // Filling the optional before the load makes a failure stick: later calls return the table as
    // it is, without another load or log line, until Reset.
    table.emplace();
    const auto asset = Engine::AssetUtils::LoadAsset<Engine::TextAsset>(std::string(ParTable::Location));
    if (!asset) {
        Engine::Log::Warning("[par] no par table in the package; the end screens show no par");
        return *table;
    }
    std::string error;
    std::vector<std::string> skipped;
    if (!ParTable::Parse(asset->text, *table, error, &skipped))
        Engine::Log::Warning("[par] the par table is damaged ({}); the end screens show no par", error);
    else if (!skipped.empty())
        Engine::Log::Warning("[par] {} entries of the par table are damaged and left out", skipped.size());
    return *table;
}

int ParOf(const std::string& name) {
    const Utility::ParEntry* entry = Loaded().Find(name);
    return entry ? entry->par : -1;
}

std::string Stem(const std::string& fileName) {
    // A name without a dot stays whole, because substr accepts npos as its length.
    return fileName.substr(0, fileName.rfind('.'));
}

}  // namespace

int ParBook::Numbered(int level) {
    if (level < 1) return -1;
    return ParOf(Stem(Utility::LevelFile::NumberedFileName(Utility::LevelFile::NumberedFileNumber(level))));
}

int ParBook::Daily(int dayOfYear) {
    if (dayOfYear < 1) return -1;
    return ParOf(Stem(Utility::LevelFile::DailyFileName(dayOfYear)));
}

void ParBook::Reset() {
    // This destroys the table, so a reference from Loaded must not be held across it.
    Table().reset();
}

}  // namespace Tarnwick::Manager
