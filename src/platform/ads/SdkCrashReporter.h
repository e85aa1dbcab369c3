#pragma once
// SdkCrashReporter: the SDK's link to the crash and analytics service: once handed to the AdManager,
// SDK errors (failed loads, refused shows) are written to the log for crash reports to quote.
#include <string>

namespace Platform::Ads {

class SdkCrashReporter {
  public:
    void Report(const std::string& what) const;
};

}  // namespace Platform::Ads
