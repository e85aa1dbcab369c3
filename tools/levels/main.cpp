// drovak-levels: the offline level producer. Makes the daily and numbered level files, solves boards,
// enciphers and deciphers level files, exports them as plain JSON and checks a folder of them.
#include <CLI/CLI.hpp>
#include <algorithm>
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
#include "puzzle/level/ParTable.h"
#include "puzzle/level/SafetyUtils.h"
#include "puzzle/proof/PourSearch.h"
#include "puzzle/solver/DrovakLevelGenerator.h"
#include "puzzle/solver/LevelRandom.h"
#include "puzzle/solver/NumberedLevelPlan.h"
#include "puzzle/solver/ParallelJobs.h"

namespace fs = std::filesystem;
using Tarnwick::AStar::DrovakLevelGenerator;
using Tarnwick::AStar::LevelRandom;
using Tarnwick::AStar::NumberedLevelPlan;
using Tarnwick::AStar::ParallelJobs;
using Tarnwick::Proof::PourSearch;
using Tarnwick::Proof::SearchOutcome;
using Tarnwick::Utility::LevelChecker;
using Tarnwick::Utility::LevelFile;
using Tarnwick::Utility::LevelFileError;
using Tarnwick::Utility::ParEntry;
using Tarnwick::Utility::ParTable;
using Tarnwick::Utility::SafetyUtils;

namespace {

// A failure worth explaining to the user. The line loops of solve and par catch this type alone
// and turn it into an error object; from everywhere else it travels to main, which prints it and
// exits with 1.
struct ToolError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Binary mode hands over the bytes unchanged, including a byte-order mark, which callers have to
// skip themselves.
std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ToolError("cannot open \"" + path + "\"");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An empty path or "-" means standard output. No newline is added, so callers that want one put it
// into the text.
void WriteOutput(const std::string& path, const std::string& text) {
    if (path.empty() || path == "-") {
        std::cout << text;
        return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the test because buffered bytes may reach the disk only now: a full disk can
    // show up here and not at the write above.
    out.close();
    if (!out) throw ToolError("cannot write \"" + path + "\"");
}

void RequireFolder(const std::string& folder) {
    std::error_code error;
    // With the error_code form a path that cannot be looked up counts as no folder, so the user
    // gets this message instead of a filesystem exception.
    if (!fs::is_directory(folder, error))
        throw ToolError("output folder \"" + folder + "\" does not exist (create it first)");
}

// One board of the solve command: level-file order, comma separated.
std::vector<int> ParseBoard(const std::string& line) {
    std::vector<int> ids;
    std::stringstream stream(line);
    std::string item;
    // An empty item between two commas is refused below, but a single comma after the last id goes
    // unnoticed, since getline finds nothing more to read.
    while (std::getline(stream, item, ',')) {
        // The carriage return is stripped with the blanks, so boards from a file with Windows line
        // ends are read too.
        const auto first = item.find_first_not_of(" \t\r");
        if (first == std::string::npos) throw ToolError("empty entry");
        const auto last = item.find_last_not_of(" \t\r");
        const std::string number = item.substr(first, last - first + 1);
        std::size_t used = 0;
        int value = 0;
        try {
            // stoi throws both for text without a number and for a number too large for int; both
            // end in the same message.
            value = std::stoi(number, &used);
        } catch (const std::exception&) {
            throw ToolError("\"" + number + "\" is not a colour id");
        }
        // stoi stops at the first character it cannot use: for "12x" it returns 12 with used at 2,
        // and the length 3 gives the rest away.
        if (used != number.size() || value < 0) throw ToolError("\"" + number + "\" is not a colour id");
        ids.push_back(value);
    }
    if (ids.empty() || ids.size() % 4 != 0)
        throw ToolError("a board needs four ids per bottle, got " + std::to_string(ids.size()));
    // Ids run from the top of a bottle to its bottom, so a 0 right after a colour is a gap under
    // liquid. In 1,0,1,1 this is found at k = 1 and reported for bottle 1, as bottles are counted
    // from 1. Zeros at the top, as in 0,0,1,1, are fine.
    for (std::size_t b = 0; b < ids.size(); b += 4)
        for (std::size_t k = 1; k < 4; ++k)
            if (ids[b + k] == 0 && ids[b + k - 1] != 0)
                throw ToolError("bottle " + std::to_string(b / 4 + 1) + " has an empty unit under liquid");
    return ids;
}

// The game has at most this many bottles on a board; solve refuses more unless asked (research).
constexpr int kGameMaxBottles = LevelChecker::MaxBottles;
// Search passes before solve gives up: far beyond what any board the game can have needs (the shipped
// levels need a few thousand at most), and few enough that a hopeless board ends in seconds and well
// under a gigabyte (the search keeps every board it met).
constexpr int kDefaultBudget = 500'000;

// Gives the JSON answer for one board. Too many bottles is thrown as a ToolError, while a search
// that gives up returns an error object, so callers must look into the text to learn whether it
// failed.
std::string SolveLine(const std::vector<int>& ids, int maxBottles, int budget) {
    const int bottles = static_cast<int>(ids.size() / 4);
    if (bottles > maxBottles)
        throw ToolError(std::to_string(bottles) + " bottles; boards have at most " +
                        std::to_string(maxBottles) + " (--max-bottles lifts it)");
    DrovakLevelGenerator::Level level;
    level.ids = ids;
    const auto result = DrovakLevelGenerator::GetMinSteps(level, budget);
    // The ordered form keeps members as they are added; the plain json type would sort them by
    // name and put hintPath first.
    nlohmann::ordered_json line;
    // Two kinds of failure are told apart by the pass count. With a budget of 2000, a count above
    // 2000 means the search was cut off and nothing is known; a failure at 2000 or fewer means no
    // solution was found by a finished search, and it is printed below as a normal answer.
    if (!result.Success && result.UseLoop > budget) {
        line["error"] = "gave up after " + std::to_string(budget) + " search passes (raise --budget)";
        return line.dump();
    }
    line["minSteps"] = level.minSteps;
    line["hintPath"] = level.hintPath;
    line["useLoop"] = result.UseLoop;
    return line.dump();
}

// One output line for every input line, so answers stay beside their boards: a blank or broken line,
// a board too large or a search that gave up gets {"error": ...} (and a line on standard error).
int RunSolve(const std::string& file, int maxBottles, int budget) {
    // With a file there is a single board and no line to keep in place, so a file that cannot be
    // read is not turned into an error object: the exception goes on to main.
    if (!file.empty()) {
        const std::string out = SolveLine(LevelFile::Read(ReadWholeFile(file)).ids, maxBottles, budget);
        std::cout << out << "\n";
        // An answer has only fixed member names, so finding the quoted word error is enough to
        // know that the search gave up.
        return out.find("\"error\"") == std::string::npos ? 0 : 1;
    }
    int failures = 0;
    int lineNumber = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        ++lineNumber;
        std::string out;
        try {
            // A line of blanks would otherwise reach ParseBoard and be called an empty entry,
            // which says less.
            if (line.find_first_not_of(" \t\r") == std::string::npos) throw ToolError("empty line");
            out = SolveLine(ParseBoard(line), maxBottles, budget);
        } catch (const ToolError& error) {
            out = nlohmann::json{{"error", error.what()}}.dump();
        }
        // Both ways of failing, thrown and returned, have become JSON text by now, so one test
        // covers them. Parsing it back also removes the JSON escapes, and the message on standard
        // error reads "x" and not \"x\".
        if (const auto answer = nlohmann::json::parse(out); answer.contains("error")) {
            std::cerr << "drovak-levels: line " << lineNumber << ": " << answer["error"].get<std::string>()
                      << "\n";
            ++failures;
        }
        // endl flushes after every board, so a program that feeds boards through a pipe gets each
        // answer before it sends the next.
        std::cout << out << std::endl;
    }
    return failures == 0 ? 0 : 1;
}

// {"par":N,"path":[...]}, {"par":-1} when no pour sequence sorts the board, or an error object when the
// search gave up at its limit.
std::string ParLine(PourSearch& search, const std::vector<int>& ids) {
    // The search tells three ends apart: Unknown when it stopped at its limit, NoWay when no pours
    // can sort the board, and otherwise a proved count with its path. Only the first is an error;
    // a par of -1 is a result.
    const auto result = search.Fewest(ids);
    nlohmann::ordered_json line;
    if (result.outcome == SearchOutcome::Unknown) {
        line["error"] = "gave up after " + std::to_string(result.boards) + " boards (raise --limit)";
    } else if (result.outcome == SearchOutcome::NoWay) {
        line["par"] = -1;
    } else {
        line["par"] = result.pours;
        line["path"] = result.path;
    }
    return line.dump();
}

// One output line for every input line, so answers stay beside their boards; a line that is no board
// gets {"error": ...}.
int RunParBoards(std::size_t limit) {
    // One search object serves all lines in turn, with the same limit for each board.
    PourSearch search(limit);
    int failures = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::string out;
        try {
            if (line.find_first_not_of(" \t\r") == std::string::npos) throw ToolError("empty line");
            out = ParLine(search, ParseBoard(line));
        } catch (const ToolError& error) {
            out = nlohmann::json{{"error", error.what()}}.dump();
        }
        // Failures only set the exit code here; unlike solve, nothing goes to standard error, as
        // the error object already stands in the line's place.
        if (out.find("\"error\"") != std::string::npos) ++failures;
        std::cout << out << std::endl;
    }
    return failures == 0 ? 0 : 1;
}

// A par table for every level file of folder.
int RunParLevels(const std::string& folder, const std::string& out, std::size_t limit, int jobs) {
    // Works in two stages: the searches run in parallel and leave their results in slots, then one
    // thread gathers the slots in file order. A level that fails is reported and left out, and the
    // table is still written with the others, with exit code 1.
    std::error_code error;
    if (!fs::is_directory(folder, error)) throw ToolError("\"" + folder + "\" is not a folder");
    std::vector<fs::path> files;
    // The extension test also keeps a ParTable.json in the same folder from being taken for a
    // level.
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    // A directory is listed in no fixed order; sorting keeps the messages below in the same order
    // on every run.
    std::sort(files.begin(), files.end());
    if (files.empty()) throw ToolError("no level files (*.txt) in " + folder);
    // One slot per file, sized before the threads start. Job k writes to entries[k] and
    // problems[k] alone, so no lock is needed and the table cannot depend on which job ends first.
    // Growing either vector inside a job would break this.
    std::vector<ParEntry> entries(files.size());
    // An empty string marks success, so every failing path in the job has to leave a reason here.
    std::vector<std::string> problems(files.size());
    ParallelJobs::Run(static_cast<int>(files.size()), jobs, [&](int k) {
        LevelData level;
        std::string reason;
        if (!LevelFile::TryRead(ReadWholeFile(files[k].string()), level, reason)) {
            problems[k] = reason;
            return;
        }
        // Each job has a search of its own, so threads share no search state; the limit therefore
        // holds per level, and memory use grows with the number of jobs.
        PourSearch search(limit);
        const auto result = search.Fewest(level.ids);
        if (result.outcome == SearchOutcome::Sorted)
            entries[k] = {result.pours, result.path};
        else if (result.outcome == SearchOutcome::NoWay)
            problems[k] = "no pour sequence sorts it";
        else
            problems[k] = "gave up after " + std::to_string(result.boards) + " boards (raise --limit)";
    });
    ParTable table;
    int failures = 0;
    for (std::size_t k = 0; k < files.size(); ++k) {
        if (!problems[k].empty()) {
            std::cerr << files[k].filename().string() << ": " << problems[k] << "\n";
            ++failures;
            continue;
        }
        // The key is the file name without its extension: "Level_30.txt" is entered as "Level_30".
        table.Set(files[k].stem().string(), entries[k]);
    }
    WriteOutput(out, table.ToJson());
    std::cout << "par of " << table.Size() << " levels written to " << out << "\n";
    return failures == 0 ? 0 : 1;
}

// The caller prints the seed it gets from here, so a run started without one can still be
// repeated.
std::uint64_t SeedOrFresh(const std::optional<std::uint64_t>& seed) {
    return seed ? *seed : LevelRandom::FreshSeed();
}

int RunDaily(int from, int to, const std::string& out, const std::optional<std::uint64_t>& seedOption,
             int jobs) {
    // A challenge is the day of the year's file: there is no day 367.
    if (from < 1 || to < from || to > 366) throw ToolError("need 1 <= FROM <= TO <= 366 (days of the year)");
    RequireFolder(out);
    const std::uint64_t seed = SeedOrFresh(seedOption);
    // The seed is settled once for the whole range, and the thread count is passed on separately
    // because it must not change the files.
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
    // Make returns the levels of the whole range before the first file is written, so an exception
    // while making them leaves the folder as it was.
    for (const auto& [number, level] : NumberedLevelPlan::Make(from, to, seed, jobs))
        DrovakLevelGenerator::WriteLevelFile((fs::path(out) / LevelFile::NumberedFileName(number)).string(),
                                             level);
    std::cout << "wrote Level_" << from << " to Level_" << to << " into " << out << " (seed " << seed
              << ")\n";
    return 0;
}

// Deciphers the text without reading it as a level, so the plain text comes out exactly as it was
// stored, members in their old order.
int RunDecrypt(const std::string& file, const std::string& out) {
    // The mark stands in front of the cipher text and is not part of it, so it has to go before
    // deciphering.
    const std::string plain = SafetyUtils::Decrypt(
        std::string(LevelFile::SkipByteOrderMark(ReadWholeFile(file))), SafetyUtils::SecretKey());
    // The newline is for the terminal only; a file given with --out gets the plain text and
    // nothing else.
    WriteOutput(out, plain + (out.empty() || out == "-" ? "\n" : ""));
    return 0;
}

int RunEncrypt(const std::string& file, const std::string& out) {
    // Parsed first, so only a real level is enciphered, in the canonical member order.
    const LevelData level = LevelFile::ParseJson(LevelFile::SkipByteOrderMark(ReadWholeFile(file)));
    // Reading and parsing are done by now, so bad input throws before the output file is opened
    // and an existing file is not emptied.
    WriteOutput(out, std::string(LevelFile::ByteOrderMark) + LevelFile::Write(level));
    return 0;
}

// Colour ids renumbered 1, 2, 3... by first appearance in file order.
void Renumber(LevelData& level) {
    // Maps each old id to its new number for this level only; two levels may give the same old id
    // different numbers. The hint path needs no change, as it names bottles and not colours.
    std::map<int, int> numbers;
    for (int& id : level.ids) {
        // 0 is the empty unit, not a colour. Numbering it would turn free space into liquid.
        if (id == 0) continue;
        // The next number is worked out before the insertion, and an id already known keeps its
        // entry. For 7,3,3,9 the map grows to 7=1, 3=2, then finds 3 again, then adds 9=3.
        auto [entry, added] = numbers.try_emplace(id, static_cast<int>(numbers.size()) + 1);
        id = entry->second;
    }
}

// Goes on past missing and damaged levels, so one bad file does not hold up the rest; any such
// file makes the exit code 1.
int RunExport(const std::string& folder, const std::string& out, int from, int to) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) throw ToolError("\"" + folder + "\" is not a folder");
    // A folder that already exists is no error here, and files of the same name in it are
    // overwritten.
    fs::create_directories(out, error);
    if (error) throw ToolError("cannot create \"" + out + "\": " + error.message());
    int written = 0;
    int failures = 0;
    // Both ends are included. A from above to runs no pass and ends as a success with 0 levels
    // exported.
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
    // CheckFolder reports the number of level files through the pointer and returns the
    // complaints, which may also concern the par table.
    const auto failures = LevelChecker::CheckFolder(folder, &checked);
    if (checked == 0) {
        // Most likely the wrong folder: nothing checked is not a pass.
        std::cout << "no level files (*.txt) in " << folder << "\n";
        return 1;
    }
    int levelFailures = 0;
    for (const auto& failure : failures) {
        std::cout << failure.file << ": " << failure.reason << "\n";
        // Complaints about the table are printed but not taken off the level count: with 3 files
        // checked and 4 complaints, one of them about the table, the line below reads 0 of 3. The
        // subtraction counts on at most one complaint per level file.
        if (failure.file != ParTable::FileName) ++levelFailures;
    }
    std::cout << checked - levelFailures << " of " << checked << " level files sound\n";
    // Tests the full list and not levelFailures, so a bad table alone still fails the check.
    return failures.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"drovak-levels: makes, solves, enciphers and checks Drovak level files"};
    // Exactly one subcommand must be given; the dispatch below relies on it.
    app.require_subcommand(1);
    std::string configPath;
    app.add_option("--config", configPath, "drovak.json to read the level key from")
        ->check(CLI::ExistingFile);

    // Each subcommand binds its own variables: CLI11 writes defaults when an option is declared.
    struct Options {
        int from = 0;
        int to = 0;
        int jobs = 1;
        // Stays empty unless --seed is given, so every number, 0 included, can be used as a seed.
        std::optional<std::uint64_t> seed;
        std::string out;
        std::string file;
        std::string folder;
        std::size_t limit = PourSearch::DefaultLimit;
        int maxBottles = kGameMaxBottles;
        int budget = kDefaultBudget;
    };
    // These must outlive the parse, because CLI11 keeps references to the bound members and fills
    // them in when CLI11_PARSE runs.
    Options dailyOptions, numberedOptions, solveOptions, parOptions, decryptOptions, encryptOptions,
        exportOptions, checkOptions;

    auto* daily = app.add_subcommand("daily", "Random daily challenge levels C_Level_FROM..C_Level_TO");
    daily->add_option("FROM", dailyOptions.from, "first day")->required();
    daily->add_option("TO", dailyOptions.to, "last day")->required();
    // A relative default is taken from the working folder, and the folder is not created: a run
    // from the wrong place stops with a message instead of scattering files.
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
                           "comma separated; prints {\"minSteps\", \"hintPath\", \"useLoop\"} per line, or "
                           "{\"error\": ...} for a line that is no board, too large a board or a search that "
                           "gave up");
    solve->add_option("--file", solveOptions.file, "solve the board of this level file instead")
        ->check(CLI::ExistingFile);
    solve
        ->add_option("--max-bottles", solveOptions.maxBottles,
                     "largest board to search (the game has at most 14; more is for research)")
        ->check(CLI::Range(1, 64));
    // The lower bound of 1 keeps a zero or negative budget from reaching the search.
    solve->add_option("--budget", solveOptions.budget, "search passes before a board is given up")
        ->check(CLI::Range(1, 1'000'000'000));

    auto* par = app.add_subcommand(
        "par",
        "The fewest pours, proved, for boards read from standard input (one per line, as solve reads "
        "them): {\"par\":N,\"path\":[...]} per line, {\"par\":-1} when none sorts it, {\"error\":...} "
        "for a line that is no board; or, with --levels, a par table of every level file of a folder");
    par->add_option("--levels", parOptions.folder, "folder of level files to make a par table of");
    par->add_option("--out", parOptions.out, "the par table to write (with --levels)");
    // The default given here replaces the one in Options as soon as the option is declared.
    par->add_option("--limit", parOptions.limit, "boards one search may hold before it gives up")
        ->default_val(8'000'000)
        ->check(CLI::Range(std::size_t{1}, std::size_t{1} << 30));
    par->add_option("--jobs", parOptions.jobs, "threads for --levels; the table does not depend on it")
        ->default_val(1)
        ->check(CLI::Range(1, 256));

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
    // Unlike daily and numbered, export makes its output folder itself.
    exportCommand->add_option("--out", exportOptions.out, "output folder (created when missing)")
        ->default_val("Assets/Debug/Output");
    exportCommand->add_option("--from", exportOptions.from, "first level")->default_val(1);
    exportCommand->add_option("--to", exportOptions.to, "last level")->default_val(1000);

    auto* check =
        app.add_subcommand("check", "Check every level file (*.txt) of a folder; one line per failing file");
    check->add_option("DIR", checkOptions.folder, "folder of level files")->required();

    // On --help or bad arguments this macro returns from main with CLI11's own exit code. That
    // happens before the key is looked at, so help works without a configuration.
    CLI11_PARSE(app, argc, argv);
    // Has to come before the first use of SecretKey below, or the key would be looked up without
    // the file named by --config.
    if (!configPath.empty()) Drovak::BuildConfig::SetPath(configPath);

    try {
        // Tested once for all subcommands, so even solve and par on standard input, which decipher
        // nothing, need a configured key.
        if (SafetyUtils::SecretKey().empty()) throw ToolError("no \"levelCipherKey\" in drovak.json");
        // A subcommand converts to true when it was given on the command line. As only one can be,
        // the order of these tests does not matter.
        if (*daily) {
            const Options& o = dailyOptions;
            return RunDaily(o.from, o.to, o.out, o.seed, o.jobs);
        }
        if (*numbered) {
            const Options& o = numberedOptions;
            return RunNumbered(o.from, o.to, o.out, o.seed, o.jobs);
        }
        if (*solve) return RunSolve(solveOptions.file, solveOptions.maxBottles, solveOptions.budget);
        if (*par) {
            const Options& o = parOptions;
            // The folder decides between the two forms of par: without --levels boards come from
            // standard input, and --out and --jobs have no effect.
            if (o.folder.empty()) return RunParBoards(o.limit);
            // CLI11 does not tie the two options together, so this is checked by hand before any
            // search starts.
            if (o.out.empty()) throw ToolError("--levels needs --out FILE");
            return RunParLevels(o.folder, o.out, o.limit, o.jobs);
        }
        if (*decrypt) return RunDecrypt(decryptOptions.file, decryptOptions.out);
        if (*encrypt) return RunEncrypt(encryptOptions.file, encryptOptions.out);
        if (*exportCommand) {
            const Options& o = exportOptions;
            return RunExport(o.folder, o.out, o.from, o.to);
        }
        if (*check) return RunCheck(checkOptions.folder);
    } catch (const std::exception& error) {
        // Every failure that was not turned into an answer line ends here with exit code 1, the
        // same code a command returns for failed lines or files.
        std::cerr << "drovak-levels: error: " << error.what() << "\n";
        return 1;
    }
    // Reached only if no subcommand matched, which the parser already rules out.
    return 1;
}
