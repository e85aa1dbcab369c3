#pragma once
// WebPage: opens an address in the desktop's browser (xdg-open, as one argument). Only http and https
// addresses are opened; anything else is refused with a log line. A desktop without a browser is told
// later (OutsideApps::Missing, as a web page or as the store's page).
#include <string>

#include "platform/device/OutsideApps.h"

namespace Platform {

class WebPage {
  public:
    static bool Open(const std::string& url, OutsideApps::Action kind = OutsideApps::Action::WebPage);
    static bool Openable(const std::string& url);
    // Headless runs and tests: record instead of opening.
    static void SetRecordOnly(bool recordOnly);
    static std::string LastOpened();
};

}  // namespace Platform
