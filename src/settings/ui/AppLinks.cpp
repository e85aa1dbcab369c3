/*
 * Reads each address from the build configuration at every call; the store page is the configured
 * prefix with the package identifier joined straight on.
 */
#include "settings/ui/AppLinks.h"

#include "config/BuildConfig.h"
#include "platform/device/AppInfo.h"

namespace Tarnwick::Utility {

std::string AppLinks::FeedbackMail() {
    return Drovak::BuildConfig::GetString("feedbackMail");
}

std::string AppLinks::PrivacyPolicyUrl() {
    return Drovak::BuildConfig::GetString("privacyPolicyUrl");
}

std::string AppLinks::StorePage() {
    return Drovak::BuildConfig::GetString("storeAppDetailsUrl") + Platform::AppInfo::PackageId();
}

}  // namespace Tarnwick::Utility
