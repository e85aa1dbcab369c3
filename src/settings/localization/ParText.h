#pragma once
// ParText: the end screens' line of a win in the player's language, "23 pours · par 21" ("pours_par",
// or "pours_par_one" for a single pour).
#include <string>

namespace Tarnwick::Utility {

std::string PoursParText(int pours, int par);

}  // namespace Tarnwick::Utility
