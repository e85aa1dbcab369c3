#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <ctime>

namespace Drovak {

std::optional<std::chrono::system_clock::time_point> AppOptions::ParseNow(const std::string& text) {
    std::tm tm{};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    const int got = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute,
                                &second, &tail);
    if (got != 5 && got != 6) return std::nullopt;
    if (text.size() != (got == 5 ? 16u : 19u)) return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59 || hour < 0 ||
        minute < 0 || second < 0)
        return std::nullopt;
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    const std::tm asked = tm;
    const std::time_t t = std::mktime(&tm);
    // mktime normalises 31 February into March; a date that moved was not a real date.
    if (t == -1 || tm.tm_mday != asked.tm_mday || tm.tm_mon != asked.tm_mon) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

std::optional<int> AppOptions::Parse(int argc, char** argv) {
    CLI::App app{"Drovak, a colour-sorting puzzle game"};
    app.set_version_flag("--version", "drovak 0.1.0");
    long frameCount = 0;
    std::uint64_t seedValue = 0;
    int autoplayCount = 0;
    app.add_flag("--headless", headless, "Run without a window or sound");
    app.add_option("--data-dir", dataDir, "Folder of the saved records (default $XDG_DATA_HOME/drovak)");
    app.add_option("--now", nowText, "The clock the game sees, YYYY-MM-DDTHH:MM (local time)");
    auto* seedOption = app.add_option("--seed", seedValue, "Seed of the shared random generator");
    app.add_option("--lang", lang, "The phone's language code (en, de, pt ...)");
    app.add_option("--country", country, "The phone's country code (us, br, id ...)");
    auto* framesOption =
        app.add_option("--frames", frameCount, "Stop after N frames")->check(CLI::PositiveNumber);
    app.add_option("--screenshot", screenshot, "Write a PNG of the last frame");
    app.add_option("--script", script, "Drive the game with a scenario file")->check(CLI::ExistingFile);
    app.add_option("--assets", assets, "Asset package folder or zip (default: beside the program)")
        ->check(CLI::ExistingPath);
    app.add_option("--config", config, "Configuration file to use instead of drovak.json")
        ->check(CLI::ExistingFile);
    app.add_option("--fps", fps, "Frames per second")->check(CLI::Range(1.0, 1000.0));
    auto* autoplayOption =
        app.add_option("--autoplay", autoplayCount, "Let the game play N levels itself")->check(CLI::PositiveNumber);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    if (!nowText.empty()) {
        now = ParseNow(nowText);
        if (!now) {
            std::fprintf(stderr, "--now: '%s' is not a date and time like 2026-03-14T09:30\n", nowText.c_str());
            return 2;
        }
    }
    if (*seedOption) seed = seedValue;
    if (*framesOption) frames = frameCount;
    if (*autoplayOption) autoplay = autoplayCount;
    return std::nullopt;
}

}  // namespace Drovak
