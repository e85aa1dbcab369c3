#pragma once
// AnalyticsEcho: the developers' analytics echo. While on, each event is also written to the log and
// shown as a toast, so a developer sees events happen on the device.
#include <atomic>
#include <string>

#include "platform/analytics/EventParams.h"

namespace Platform::Analytics {

class AnalyticsEcho {
  public:
    static void SetEnabled(bool on);
    static bool Enabled();
    // The echo text: the name alone without parameters; else name, ":", a line break, then one
    // "key: value" line per parameter, each line ended by "\r\n".
    static std::string Text(const std::string& name, const EventParams& params);
    // Logs and toasts the event when the echo is on; nothing otherwise.
    static void Echo(const std::string& name, const EventParams& params);
    static void Echo(const std::string& name);
};

}  // namespace Platform::Analytics
