#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace Drovak {

std::optional<Engine::DateTime> AppOptions::ParseNow(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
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
    long frameCount = 0;
    std::uint64_t seedValue = 0;
    int autoplayCount = 0;
    app.add_flag("--headless", headless, "Run without a window or sound");
    bool gallery = false;  // main hands --gallery runs to GalleryApp; listed here for --help
    app.add_flag("--gallery", gallery, "Show the engine's gallery screen instead of the game");
    app.add_option("--data-dir", dataDir, "Folder of the saved records (default $XDG_DATA_HOME/drovak)");
    app.add_option("--now", nowText, "The clock the game sees, YYYY-MM-DDTHH:MM (local time)");
    auto* seedOption = app.add_option("--seed", seedValue, "Seed of the shared random generator");
    app.add_option("--lang", lang, "The phone's language (en, de, pt-BR, zh-TW, zh-Hant ...)");
    app.add_option("--country", country, "The phone's country code (us, br, id ...)");
    app.add_option("--ad-sdk", adSdk,
                   "Advertising SDK behaviour: presets or key=value (always-ready, never-ready, slow, "
                   "rewardedLength=3)")
        ->delimiter(',');
    auto* framesOption =
        app.add_option("--frames", frameCount, "Stop after N frames")->check(CLI::PositiveNumber);
    app.add_option("--screenshot", screenshot, "Write a PNG of the last frame");
    app.add_option("--script", script, "Drive the game with a scenario file")->check(CLI::ExistingFile);
    app.add_option("--assets", assets, "Asset package folder or zip (default: beside the program)")
        ->check(CLI::ExistingPath);
    app.add_option("--config", config, "Configuration file to use instead of drovak.json")
        ->check(CLI::ExistingFile);
    app.add_option("--fps", fps, "Frames per second")->check(CLI::Range(1.0, 1000.0));
    auto* autoplayOption = app.add_option("--autoplay", autoplayCount, "Let the game play N levels itself")
                               ->check(CLI::PositiveNumber);
    app.add_flag("--debug-panel", debugPanel, "Show the developers' panel (next level, win, clear data ...)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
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
    if (*seedOption) seed = seedValue;
    if (*framesOption) frames = frameCount;
    if (*autoplayOption) autoplay = autoplayCount;
    return std::nullopt;
}

}  // namespace Drovak
