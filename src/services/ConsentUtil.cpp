/*
 * Forwards each consent call unchanged to the consent object of the current SDK instance, keeping
 * no state of its own.
 */
#include "services/ConsentUtil.h"

#include "platform/ads/AdSdk.h"
#include "platform/ads/ConsentManager.h"

namespace Nimbrel {

ConsentUtil& ConsentUtil::Instance() {
    // Built once on the first call, even when two threads arrive together.
    static ConsentUtil instance;
    return instance;
}

Platform::Ads::ConsentManager& ConsentUtil::consentUtil() {
    return Platform::Ads::AdSdk::getInstance().Consent();
}

void ConsentUtil::onCreate() {
    consentUtil().onCreate();
}
void ConsentUtil::setDebug(bool debug) {
    consentUtil().setDebug(debug);
}
void ConsentUtil::addTestDeviceId(const std::string& testDeviceId) {
    consentUtil().addTestDeviceId(testDeviceId);
}
void ConsentUtil::setDebugGeography(int geography) {
    consentUtil().setDebugGeography(geography);
}
void ConsentUtil::reset() {
    consentUtil().reset();
}

}  // namespace Nimbrel
