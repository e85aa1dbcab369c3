/*
 * Forwards SDK errors to the log as warnings with a common prefix.
 */
#include "platform/ads/SdkCrashReporter.h"

#include "platform/device/Log.h"

namespace Platform::Ads {

void SdkCrashReporter::Report(const std::string& what) const {
    Log::Warning("ad sdk: " + what);
}

}  // namespace Platform::Ads
