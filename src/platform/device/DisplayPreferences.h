#pragma once
// DisplayPreferences: what the desktop says of how the player wants colours shown. On Linux a
// high-contrast theme is chosen through GTK_THEME ("HighContrast", "HighContrastInverse"); where
// nothing says so, the answer is no.
namespace Platform {

class DisplayPreferences {
  public:
    static bool HighContrast();
};

}  // namespace Platform
