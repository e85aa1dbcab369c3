#pragma once
// AppOptions: the command line of the drovak program. Every behaviour a test or a shell needs is
// reachable from here: headless runs, a chosen clock, seed and locale, a fixed number of frames,
// screenshots and scenario scripts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace Drovak {

struct AppOptions {
    bool headless = false;
    std::string dataDir;                  // save folder; empty = the XDG default
    std::optional<Engine::DateTime> now;  // --now, the clock the game sees (local time)
    std::string nowText;                  // --now as given
    std::optional<std::uint64_t> seed;    // the shared random generator
    std::string lang;                     // phone locale language code ("en", "pt")
    std::string country;                  // phone locale country code ("br", "id")
    std::vector<std::string> adSdk;       // advertising SDK presets or key=value ("always-ready")
    std::optional<long> frames;           // stop after this many frames
    std::string screenshot;               // PNG of the last frame
    std::string script;                   // scenario to run
    std::string assets;                   // package folder or zip; empty = beside the program
    std::string config;                   // drovak.json to use
    double fps = 60.0;                    // frame rate (virtual frames per second in headless runs)
    std::optional<int> autoplay;          // levels the game plays by itself
    bool debugPanel = false;              // the developers' panel over the game screen
    bool verbose = false;                 // the whole developer log on the terminal, not only problems

    // Parses argv. Returns the exit code to leave with (0 for --help, 2 for a bad command line) or
    // nothing when the program should run; messages go to stdout / stderr.
    std::optional<int> Parse(int argc, char** argv);

    // "YYYY-MM-DDTHH:MM" (optionally ":SS") as local wall time; nothing when malformed.
    static std::optional<Engine::DateTime> ParseNow(const std::string& text);
};

}  // namespace Drovak
