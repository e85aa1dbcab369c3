#pragma once
// WebPage: opens an address in the desktop's browser (SDL_OpenURL). Only http and https addresses are
// opened; anything else is refused with a log line.
#include <string>

namespace Platform {

class WebPage {
  public:
    static bool Open(const std::string& url);
    static bool Openable(const std::string& url);
    // Headless runs and tests: record instead of opening.
    static void SetRecordOnly(bool recordOnly);
    static std::string LastOpened();
};

}  // namespace Platform
