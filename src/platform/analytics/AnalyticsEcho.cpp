/*
 * Mirrors analytics events to the log and a long toast while an atomic switch, off at start, is
 * on. Both overloads end in the same check and the same text.
 */
#include "platform/analytics/AnalyticsEcho.h"

#include "platform/device/Log.h"
#include "platform/device/Toast.h"

namespace Platform::Analytics {
namespace {
std::atomic<bool> g_enabled{false};
}

void AnalyticsEcho::SetEnabled(bool on) {
    g_enabled = on;
}
bool AnalyticsEcho::Enabled() {
    return g_enabled.load();
}

std::string AnalyticsEcho::Text(const std::string& name, const EventParams& params) {
    if (params.empty()) return name;
    std::string body;
    for (const auto& [key, value] : params) body += key + ": " + value + "\r\n";
    // The event "win" with the one pair level and 3 gives "win:\r\nlevel: 3\r\n".
    return name + ":\r\n" + body;
}

void AnalyticsEcho::Echo(const std::string& name, const EventParams& params) {
    if (!Enabled()) return;
    const std::string text = Text(name, params);
    Log::Info(text);
    Toast::Instance().Show(text, Toast::Long);
}

void AnalyticsEcho::Echo(const std::string& name) {
    Echo(name, {});
}

}  // namespace Platform::Analytics
