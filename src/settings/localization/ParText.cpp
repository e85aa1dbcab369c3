/*
 * Picks the text key from pours alone (1 takes the singular form, 0 and 23 the other), then fills
 * {0} with pours and {1} with par.
 */
#include "settings/localization/ParText.h"

#include "settings/localization/LocalizationManager.h"

namespace Tarnwick::Utility {

std::string PoursParText(int pours, int par) {
    Manager::LocalizationManager& texts = Manager::LocalizationManager::I();
    return Manager::LocalizationManager::FormatText(texts.GetText(pours == 1 ? "pours_par_one" : "pours_par"),
                                                    {std::to_string(pours), std::to_string(par)});
}

}  // namespace Tarnwick::Utility
