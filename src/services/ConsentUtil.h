#pragma once
// ConsentUtil: the game's handle on the SDK's consent object (made on first use). onCreate shows the
// one-time consent notice when no answer is stored yet.
#include <string>

namespace Platform::Ads {
class ConsentManager;
}

namespace Nimbrel {

class ConsentUtil {
  public:
    static ConsentUtil& Instance();

    void onCreate();
    void setDebug(bool debug);
    void addTestDeviceId(const std::string& testDeviceId);
    void setDebugGeography(int geography);
    void reset();

  private:
    ConsentUtil() = default;
    // The SDK's consent object, looked up each time (the program may replace the SDK).
    static Platform::Ads::ConsentManager& consentUtil();
};

}  // namespace Nimbrel
