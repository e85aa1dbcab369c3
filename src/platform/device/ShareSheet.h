#pragma once
// ShareSheet: the desktop's stand-in for the phone's share chooser. A desktop has no chooser of apps
// to hand the text to, so it goes to the clipboard and the game is told (OutsideApps::Missing).
#include <string>

namespace Platform {

class ShareSheet {
  public:
    // title is the chooser's title ("Share with"), shown in the log line only. True when the text
    // reached the clipboard.
    static bool Share(const std::string& text, const std::string& title = "Share with");
    // The text the last Share copied (headless runs have no clipboard to read back).
    static std::string LastShared();
};

}  // namespace Platform
