/*
 * Compose checks the address, builds a mailto: address around it and gives that to the desktop's
 * opener as a single argument. Subject and body are percent-encoded, while the mail address goes
 * in as it is, which is why the check has to come first.
 */
#include "platform/device/MailComposer.h"

#include <cctype>

#include "platform/device/Log.h"
#include "platform/device/OutsideApps.h"
#include "platform/device/ProcessLauncher.h"

namespace Platform {

std::string MailComposer::PercentEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Works byte by byte, unsigned so the shift gives an index from 0 to 15: a space (0x20)
    // becomes %20, and a UTF-8 "é" becomes %C3%A9.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool MailComposer::ValidAddress(const std::string& address) {
    // One "@" with something on both sides, and none of the characters that would start a new part of
    // the mailto: address (?, &, #, %) or break the line.
    const auto at = address.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= address.size() ||
        address.find('@', at + 1) != std::string::npos)
        return false;
    for (unsigned char c : address) {
        if (c <= ' ' || c == 0x7F || c == '?' || c == '&' || c == '#' || c == '%' || c == '/' || c == '\\' ||
            c == '<' || c == '>' || c == '"')
            return false;
    }
    return true;
}

// Expects an address that passed ValidAddress. Empty fields are left out: subject "Hi there" with
// body "a&b" gives "?subject=Hi%20there&body=a%26b", and two empty fields give no "?" at all.
std::string MailComposer::MailtoUri(const std::string& address, const std::string& subject,
                                    const std::string& body) {
    std::string uri = "mailto:" + address;
    std::string query;
    if (!subject.empty()) query += "subject=" + PercentEncode(subject);
    if (!body.empty()) query += (query.empty() ? "" : "&") + std::string("body=") + PercentEncode(body);
    if (!query.empty()) uri += "?" + query;
    return uri;
}

bool MailComposer::Compose(const std::string& address, const std::string& subject, const std::string& body) {
    if (!ValidAddress(address)) {
        Log::Warning("mail: not a mail address, nothing opened");
        return false;
    }
    const std::string uri = MailtoUri(address, subject, body);
    Log::Info("mail: composing to " + address);
    // The failure step runs after Compose has returned, so it keeps its own copy of the address;
    // that bare address, not the whole uri, is offered to the clipboard.
    return ProcessLauncher::Launch(OutsideApps::Opener(), {uri},
                                   [address] { OutsideApps::Missing(OutsideApps::Action::Mail, address); });
}

}  // namespace Platform
