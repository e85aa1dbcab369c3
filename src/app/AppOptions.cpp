/*
 * Turns the command line into the fields of AppOptions in two passes. CLI11 first splits argv,
 * fills the flags and strings and checks that the named files exist. The clock and the numbers
 * arrive as plain text and are converted afterwards, so that a refusal can quote the option and
 * the value as typed. Parse leaves at the first value it refuses and does not undo fields already
 * filled, so the struct is fit for use when Parse returns nothing.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>

namespace Drovak {

namespace {

// The whole text as one number of type T, nothing when it is not one or does not fit: "-1" is no
// unsigned seed and 2^63 no frame count, where a wrapped value would run something else silently.
template <class T>
std::optional<T> NumberOf(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character outside the number: "12x" gives 12 with at on the x,
    // so at != end refuses it. It skips no blanks and takes no plus sign, so " 5" and "+5" fail as
    // well.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    // from_chars reads "inf" and "nan" as doubles. A NaN would also pass the range test on --fps,
    // where both comparisons are false for it.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// Refuses a bad value with the option's name; 2 is the exit status of a bad command line.
int Refuse(const char* option, const std::string& value, const char* wanted) {
    std::fprintf(stderr, "%s: '%s' is not %s\nRun with --help for more information.\n", option, value.c_str(),
                 wanted);
    return 2;
}

}  // namespace

std::optional<Engine::DateTime> AppOptions::ParseNow(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // %n stores the characters read so far and does not count in got. "2026-03-14T09:30" gives got
    // 5 and used 16; with ":15" added, used becomes 19. After "09:30:" the seconds fail, used
    // stays 16 against a length of 17, and the text is refused.
    const int got = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%n:%2d%n", &year, &month, &day, &hour,
                                &minute, &used, &second, &used);
    if (got < 5 || static_cast<std::size_t>(used) != text.size()) return std::nullopt;
    // Checked here rather than clamped: 2026-02-31 is a typing mistake, not 28 February.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > Engine::DateTime::DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return Engine::DateTime(year, month, day, hour, minute, second);
}

std::optional<int> AppOptions::Parse(int argc, char** argv) {
    CLI::App app{"Drovak, a colour-sorting puzzle game"};
    app.set_version_flag("--version", "drovak 0.1.0");
    std::string framesText, seedText, autoplayText, fpsText;
    app.add_flag("--headless", headless, "Run without a window or sound");
    bool gallery = false;  // main hands --gallery runs to GalleryApp; listed here for --help
    app.add_flag("--gallery", gallery, "Show the engine's gallery screen instead of the game");
    // The option's handle is kept to tell "not given" from "given but empty", which look the same
    // in the string.
    auto* dataDirOption =
        app.add_option("--data-dir", dataDir, "Folder of the saved records (default $XDG_DATA_HOME/drovak)");
    app.add_option("--now", nowText, "The clock the game sees, YYYY-MM-DDTHH:MM (local time)");
    auto* seedOption =
        app.add_option("--seed", seedText, "Seed of the shared random generator (0 to 2^64-1)");
    app.add_option("--lang", lang, "The phone's language (en, de, pt-BR, zh-TW, zh-Hant ...)");
    app.add_option("--country", country, "The phone's country code (us, br, id ...)");
    // The comma splits one argument into several entries: "slow,rewardedLength=3" puts two strings
    // into adSdk.
    app.add_option("--ad-sdk", adSdk,
                   "Advertising SDK behaviour: presets or key=value (always-ready, never-ready, slow, "
                   "rewardedLength=3)")
        ->delimiter(',');
    auto* framesOption = app.add_option("--frames", framesText, "Stop after N frames");
    app.add_option("--screenshot", screenshot, "Write a PNG of the last frame");
    app.add_option("--script", script, "Drive the game with a scenario file")->check(CLI::ExistingFile);
    app.add_option("--assets", assets, "Asset package folder or zip (default: beside the program)")
        ->check(CLI::ExistingPath);
    app.add_option("--config", config, "Configuration file to use instead of drovak.json")
        ->check(CLI::ExistingFile);
    auto* fpsOption = app.add_option("--fps", fpsText, "Frames per second (1 to 1000)");
    auto* autoplayOption = app.add_option("--autoplay", autoplayText, "Let the game play N levels itself");
    app.add_flag("--debug-panel", debugPanel, "Show the developers' panel (next level, win, clear data ...)");
    app.add_flag("--verbose", verbose,
                 "Print the whole developer log on the terminal (it always goes to drovak.log in the data "
                 "folder; without this a window prints only warnings and errors)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version also arrive here as exceptions, with code 0. exit prints the
        // matching text; CLI11's various error codes all become 2, the status Refuse returns.
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    if (!nowText.empty()) {
        now = ParseNow(nowText);
        if (!now) {
            std::fprintf(stderr, "--now: '%s' is not a date and time like 2026-03-14T09:30\n",
                         nowText.c_str());
            return 2;
        }
    }
    // An empty dataDir means the default folder, so an explicit empty name has to be refused or
    // the run would use the default records.
    if (*dataDirOption && dataDir.empty()) return Refuse("--data-dir", dataDir, "a folder name");
    if (*seedOption) {
        seed = NumberOf<std::uint64_t>(seedText);
        if (!seed) return Refuse("--seed", seedText, "a whole number from 0 to 18446744073709551615");
    }
    if (*framesOption) {
        frames = NumberOf<long>(framesText);
        // The signed type lets 0 and negative numbers through, hence the test for at least 1.
        if (!frames || *frames < 1) return Refuse("--frames", framesText, "a whole number of frames above 0");
    }
    if (*autoplayOption) {
        autoplay = NumberOf<int>(autoplayText);
        if (!autoplay || *autoplay < 1)
            return Refuse("--autoplay", autoplayText, "a number of levels above 0");
    }
    if (*fpsOption) {
        // Held in a local first, so fps keeps its default of 60 unless the value passes the range
        // test.
        const auto value = NumberOf<double>(fpsText);
        if (!value || *value < 1.0 || *value > 1000.0)
            return Refuse("--fps", fpsText, "a number of frames per second from 1 to 1000");
        fps = *value;
    }
    return std::nullopt;
}

}  // namespace Drovak
