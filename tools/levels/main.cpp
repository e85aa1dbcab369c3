// drovak-levels: the offline level producer. Makes the daily and numbered level files, solves boards,
// enciphers and deciphers level files, exports them as plain JSON and checks a folder of them.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "config/BuildConfig.h"
#include "puzzle/level/LevelChecker.h"
#include "puzzle/level/LevelFile.h"
#include "puzzle/level/SafetyUtils.h"
#include "puzzle/solver/DrovakLevelGenerator.h"
#include "puzzle/solver/LevelRandom.h"
#include "puzzle/solver/NumberedLevelPlan.h"

namespace fs = std::filesystem;
using Tarnwick::AStar::DrovakLevelGenerator;
using Tarnwick::AStar::LevelRandom;
using Tarnwick::AStar::NumberedLevelPlan;
using Tarnwick::Utility::LevelChecker;
using Tarnwick::Utility::LevelFile;
using Tarnwick::Utility::LevelFileError;
using Tarnwick::Utility::SafetyUtils;

namespace {

struct ToolError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ToolError("cannot open \"" + path + "\"");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteOutput(const std::string& path, const std::string& text) {
    if (path.empty() || path == "-") {
        std::cout << text;
        return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw ToolError("cannot write \"" + path + "\"");
}

void RequireFolder(const std::string& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw ToolError("output folder \"" + folder + "\" does not exist (create it first)");
}

// One board of the solve command: level-file order, comma separated.
std::vector<int> ParseBoard(const std::string& line) {
    std::vector<int> ids;
    std::stringstream stream(line);
    std::string item;
    while (std::getline(stream, item, ',')) {
        const auto first = item.find_first_not_of(" \t\r");
        if (first == std::string::npos) throw ToolError("empty entry");
        const auto last = item.find_last_not_of(" \t\r");
        const std::string number = item.substr(first, last - first + 1);
        std::size_t used = 0;
        int value = 0;
        try {
            value = std::stoi(number, &used);
        } catch (const std::exception&) {
            throw ToolError("\"" + number + "\" is not a colour id");
        }
        if (used != number.size() || value < 0) throw ToolError("\"" + number + "\" is not a colour id");
        ids.push_back(value);
    }
    if (ids.empty() || ids.size() % 4 != 0)
        throw ToolError("a board needs four ids per bottle, got " + std::to_string(ids.size()));
    for (std::size_t b = 0; b < ids.size(); b += 4)
        for (std::size_t k = 1; k < 4; ++k)
            if (ids[b + k] == 0 && ids[b + k - 1] != 0)
                throw ToolError("bottle " + std::to_string(b / 4 + 1) + " has an empty unit under liquid");
    return ids;
}

std::string SolveLine(const std::vector<int>& ids) {
    DrovakLevelGenerator::Level level;
    level.ids = ids;
    const auto result = DrovakLevelGenerator::GetMinSteps(level);
    nlohmann::ordered_json line;
    line["minSteps"] = level.minSteps;
    line["hintPath"] = level.hintPath;
    line["useLoop"] = result.UseLoop;
    return line.dump();
}

int RunSolve(const std::string& file) {
    if (!file.empty()) {
        std::cout << SolveLine(LevelFile::Read(ReadWholeFile(file)).ids) << "\n";
        return 0;
    }
    int failures = 0;
    int lineNumber = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        try {
            std::cout << SolveLine(ParseBoard(line)) << std::endl;
        } catch (const ToolError& error) {
            std::cerr << "drovak-levels: line " << lineNumber << ": " << error.what() << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

std::uint64_t SeedOrFresh(const std::optional<std::uint64_t>& seed) {
    return seed ? *seed : LevelRandom::FreshSeed();
}

int RunDaily(int from, int to, const std::string& out, const std::optional<std::uint64_t>& seedOption,
             int jobs) {
    if (from < 1 || to < from) throw ToolError("need 1 <= FROM <= TO");
    RequireFolder(out);
    const std::uint64_t seed = SeedOrFresh(seedOption);
    DrovakLevelGenerator::GetRandomLevel(from, to, out, seed, jobs);
    std::cout << "wrote C_Level_" << from << " to C_Level_" << to << " into " << out << " (seed " << seed
              << ")\n";
    return 0;
}

int RunNumbered(int from, int to, const std::string& out, const std::optional<std::uint64_t>& seedOption,
                int jobs) {
    if (from < 1 || to < from || to > NumberedLevelPlan::LastLevel)
        throw ToolError("need 1 <= FROM <= TO <= " + std::to_string(NumberedLevelPlan::LastLevel));
    RequireFolder(out);
    const std::uint64_t seed = SeedOrFresh(seedOption);
    for (const auto& [number, level] : NumberedLevelPlan::Make(from, to, seed, jobs))
        DrovakLevelGenerator::WriteLevelFile((fs::path(out) / LevelFile::NumberedFileName(number)).string(),
                                             level);
    std::cout << "wrote Level_" << from << " to Level_" << to << " into " << out << " (seed " << seed
              << ")\n";
    return 0;
}

int RunDecrypt(const std::string& file, const std::string& out) {
    const std::string plain = SafetyUtils::Decrypt(
        std::string(LevelFile::SkipByteOrderMark(ReadWholeFile(file))), SafetyUtils::SecretKey());
    WriteOutput(out, plain + (out.empty() || out == "-" ? "\n" : ""));
    return 0;
}

int RunEncrypt(const std::string& file, const std::string& out) {
    // Parsed first, so only a real level is enciphered, in the canonical member order.
    const LevelData level = LevelFile::ParseJson(LevelFile::SkipByteOrderMark(ReadWholeFile(file)));
    WriteOutput(out, std::string(LevelFile::ByteOrderMark) + LevelFile::Write(level));
    return 0;
}

// Colour ids renumbered 1, 2, 3... by first appearance in file order.
void Renumber(LevelData& level) {
    std::map<int, int> numbers;
    for (int& id : level.ids) {
        if (id == 0) continue;
        auto [entry, added] = numbers.try_emplace(id, static_cast<int>(numbers.size()) + 1);
        id = entry->second;
    }
}

int RunExport(const std::string& folder, const std::string& out, int from, int to) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) throw ToolError("\"" + folder + "\" is not a folder");
    fs::create_directories(out, error);
    if (error) throw ToolError("cannot create \"" + out + "\": " + error.message());
    int written = 0;
    int failures = 0;
    for (int i = from; i <= to; ++i) {
        const std::string name = LevelFile::NumberedFileName(i);
        const fs::path source = fs::path(folder) / name;
        if (!fs::exists(source, error)) {
            std::cerr << name << ": missing\n";
            ++failures;
            continue;
        }
        LevelData level;
        std::string reason;
        if (!LevelFile::TryRead(ReadWholeFile(source.string()), level, reason)) {
            std::cerr << name << ": " << reason << "\n";
            ++failures;
            continue;
        }
        Renumber(level);
        WriteOutput((fs::path(out) / name).string(), LevelFile::ToJson(level));
        ++written;
    }
    std::cout << "exported " << written << " levels as plain JSON into " << out << "\n";
    return failures == 0 ? 0 : 1;
}

int RunCheck(const std::string& folder) {
    int checked = 0;
    const auto failures = LevelChecker::CheckFolder(folder, &checked);
    if (checked == 0) {
        // Most likely the wrong folder: nothing checked is not a pass.
        std::cout << "no level files (*.txt) in " << folder << "\n";
        return 1;
    }
    for (const auto& failure : failures) std::cout << failure.file << ": " << failure.reason << "\n";
    std::cout << checked - static_cast<int>(failures.size()) << " of " << checked << " level files sound\n";
    return failures.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"drovak-levels: makes, solves, enciphers and checks Drovak level files"};
    app.require_subcommand(1);
    std::string configPath;
    app.add_option("--config", configPath, "drovak.json to read the level key from")
        ->check(CLI::ExistingFile);

    // Each subcommand binds its own variables: CLI11 writes defaults when an option is declared.
    struct Options {
        int from = 0;
        int to = 0;
        int jobs = 1;
        std::optional<std::uint64_t> seed;
        std::string out;
        std::string file;
        std::string folder;
    };
    Options dailyOptions, numberedOptions, solveOptions, decryptOptions, encryptOptions, exportOptions,
        checkOptions;

    auto* daily = app.add_subcommand("daily", "Random daily challenge levels C_Level_FROM..C_Level_TO");
    daily->add_option("FROM", dailyOptions.from, "first day")->required();
    daily->add_option("TO", dailyOptions.to, "last day")->required();
    daily->add_option("--out", dailyOptions.out, "output folder (must exist)")
        ->default_val("Output/RandomLevels");
    daily->add_option("--seed", dailyOptions.seed, "seed for a reproducible run (default: unseeded)");
    daily->add_option("--jobs", dailyOptions.jobs, "threads; the result does not depend on it")
        ->default_val(1)
        ->check(CLI::Range(1, 256));

    auto* numbered =
        app.add_subcommand("numbered", "Numbered levels Level_FROM..Level_TO on the difficulty curve");
    numbered->add_option("FROM", numberedOptions.from, "first level")->required();
    numbered->add_option("TO", numberedOptions.to, "last level")->required();
    numbered->add_option("--out", numberedOptions.out, "output folder (must exist)")
        ->default_val("Output/Levels");
    numbered->add_option("--seed", numberedOptions.seed, "seed for a reproducible run (default: unseeded)");
    numbered->add_option("--jobs", numberedOptions.jobs, "threads; the result does not depend on it")
        ->default_val(1)
        ->check(CLI::Range(1, 256));

    auto* solve =
        app.add_subcommand("solve",
                           "Solve boards read from standard input, one per line: ids top unit first, "
                           "comma separated; prints {\"minSteps\", \"hintPath\", \"useLoop\"} per board");
    solve->add_option("--file", solveOptions.file, "solve the board of this level file instead")
        ->check(CLI::ExistingFile);

    auto* decrypt = app.add_subcommand("decrypt", "Level file to plain JSON");
    decrypt->add_option("FILE", decryptOptions.file, "level file")->required()->check(CLI::ExistingFile);
    decrypt->add_option("--out", decryptOptions.out, "write here instead of standard output");

    auto* encrypt =
        app.add_subcommand("encrypt", "Plain level JSON to a level file (UTF-8 with byte-order mark)");
    encrypt->add_option("FILE", encryptOptions.file, "JSON file with \"ids\", \"minSteps\", \"hintPath\"")
        ->required()
        ->check(CLI::ExistingFile);
    encrypt->add_option("--out", encryptOptions.out, "write here instead of standard output");

    auto* exportCommand = app.add_subcommand(
        "export",
        "Level_FROM..Level_TO of a folder as plain JSON with colours renumbered by first appearance");
    exportCommand->add_option("DIR", exportOptions.folder, "folder of level files")->required();
    exportCommand->add_option("--out", exportOptions.out, "output folder (created when missing)")
        ->default_val("Assets/Debug/Output");
    exportCommand->add_option("--from", exportOptions.from, "first level")->default_val(1);
    exportCommand->add_option("--to", exportOptions.to, "last level")->default_val(1000);

    auto* check =
        app.add_subcommand("check", "Check every level file (*.txt) of a folder; one line per failing file");
    check->add_option("DIR", checkOptions.folder, "folder of level files")->required();

    CLI11_PARSE(app, argc, argv);
    if (!configPath.empty()) Drovak::BuildConfig::SetPath(configPath);

    try {
        if (SafetyUtils::SecretKey().empty()) throw ToolError("no \"levelCipherKey\" in drovak.json");
        if (*daily) {
            const Options& o = dailyOptions;
            return RunDaily(o.from, o.to, o.out, o.seed, o.jobs);
        }
        if (*numbered) {
            const Options& o = numberedOptions;
            return RunNumbered(o.from, o.to, o.out, o.seed, o.jobs);
        }
        if (*solve) return RunSolve(solveOptions.file);
        if (*decrypt) return RunDecrypt(decryptOptions.file, decryptOptions.out);
        if (*encrypt) return RunEncrypt(encryptOptions.file, encryptOptions.out);
        if (*exportCommand) {
            const Options& o = exportOptions;
            return RunExport(o.folder, o.out, o.from, o.to);
        }
        if (*check) return RunCheck(checkOptions.folder);
    } catch (const std::exception& error) {
        std::cerr << "drovak-levels: error: " << error.what() << "\n";
        return 1;
    }
    return 1;
}
