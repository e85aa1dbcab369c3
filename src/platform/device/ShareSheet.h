#pragma once
// ShareSheet: the desktop's stand-in for the phone's share chooser: the text goes to the clipboard
// and a toast says so (a desktop has no chooser of apps to hand it to).
#include <string>

namespace Platform {

class ShareSheet {
  public:
    // title is the chooser's title ("Share with"), shown in the log line only.
    static bool Share(const std::string& text, const std::string& title = "Share with");
    // The text the last Share copied (headless runs have no clipboard to read back).
    static std::string LastShared();
};

}  // namespace Platform
