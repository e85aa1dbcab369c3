#pragma once
// ParBook: the proved fewest pours of every shipped level, from the par table beside the level files
// ("Levels_ParTable"), read once. A missing or damaged table gets a log line and no level has a par.
#include <string>

namespace Tarnwick::Manager {

class ParBook {
  public:
    // -1 when the table has no entry for the level.
    static int Numbered(int level);
    static int Daily(int dayOfYear);
    // Forgets the table read (tests change the package).
    static void Reset();
};

}  // namespace Tarnwick::Manager
