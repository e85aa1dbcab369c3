// The report of a manager made by its first use outside start-up, as a debug build gives it.
#define DROVAK_REPORT_MANAGER_CREATION 1
#include "engine/core/MonoSingleton.h"
// (first: the define must come before any other include of it)

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

class DeepManager : public Quillon::Common::MonoSingleton<DeepManager> {
    ENGINE_COMPONENT(DeepManager)
  protected:
    void GetAwake() override {}
};

class StartUpManager : public Quillon::Common::MonoSingleton<StartUpManager> {
    ENGINE_COMPONENT(StartUpManager)
  protected:
    void GetAwake() override {}
};

TEST(ManagerCreationReport, OnlyAManagerMadeOutsideStartUpIsReportedAndOnlyOnce) {
    Engine::Scene scene;
    std::vector<std::string> lines;
    auto previous =
        Engine::Log::SetSink([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    {
        Quillon::Common::ManagerCreation::Scope startUp;
        StartUpManager::I();
    }
    DeepManager::I();
    DeepManager::I();  // already made: nothing more to say
    StartUpManager::I();
    Engine::Log::SetSink(previous);

    int reports = 0;
    for (const std::string& line : lines) {
        if (line.find("[singleton]") == std::string::npos) continue;
        ++reports;
        EXPECT_NE(line.find("DeepManager made by its first use, not by start-up"), std::string::npos) << line;
    }
    EXPECT_EQ(reports, 1);
}

}  // namespace
