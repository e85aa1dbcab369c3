#pragma once
// MailComposer: opens the desktop's mail program on a new message (a mailto: address with subject and
// body, percent-encoded) through xdg-open. The address, subject and body are data, never commands.
// A desktop without a mail program gets the address on its clipboard (OutsideApps) instead.
#include <string>

namespace Platform {

class MailComposer {
  public:
    // false when the address is not a plain mail address or the composer cannot be started; a
    // composer that finds no mail program is told later (OutsideApps::Missing).
    static bool Compose(const std::string& address, const std::string& subject, const std::string& body);
    // The mailto: address Compose opens.
    static std::string MailtoUri(const std::string& address, const std::string& subject,
                                 const std::string& body);
    // Percent-encodes everything but unreserved characters (RFC 3986).
    static std::string PercentEncode(const std::string& text);
    static bool ValidAddress(const std::string& address);
};

}  // namespace Platform
