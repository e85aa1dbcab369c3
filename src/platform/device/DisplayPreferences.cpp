/*
 * Looks for "highcontrast" in GTK_THEME in any letter case, reading the environment afresh on each
 * call.
 */
#include "platform/device/DisplayPreferences.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace Platform {

bool DisplayPreferences::HighContrast() {
    const char* theme = std::getenv("GTK_THEME");
    if (theme == nullptr) return false;
    std::string name(theme);
    // The unsigned char parameter keeps bytes above 127 valid for tolower.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("highcontrast") != std::string::npos;
}

}  // namespace Platform
