// What sending one analytics event costs the main thread: one JSON line appended to the log.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/analytics/AnalyticsService.h"
#include "platform/device/Log.h"

namespace {

void BM_LogEvent(benchmark::State& state) {
    Platform::Log::SetConsoleEnabled(false);
    const auto dir =
        std::filesystem::temp_directory_path() / ("drovak-bench-analytics-" + std::to_string(::getpid()));
    {
        Platform::Analytics::AnalyticsService service(dir);
        service.Start(true, Platform::Analytics::LogLevel::Info, "");
        for (auto _ : state) {
            service.LogEvent(
                "Level_End",
                {{"level_idx", "15"}, {"bottle_id", "3"}, {"background_id", "0"}, {"duration", "42"}});
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LogEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
