#pragma once
// AppLinks: the outside addresses behind the settings and rating buttons: where feedback mail goes,
// the privacy policy and this app's page in the store. They are build configuration, not code.
#include <string>

namespace Tarnwick::Utility {

class AppLinks {
  public:
    static std::string FeedbackMail();
    static std::string PrivacyPolicyUrl();
    // The store's app-details address followed by the running app's package identifier.
    static std::string StorePage();
};

}  // namespace Tarnwick::Utility
