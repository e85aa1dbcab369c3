#pragma once
// Base of the form manager and screen test rigs: the scene on the virtual clock, the form stack as
// class names, and a capture of the log. The rig that builds on it opens its package and scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "ui/forms/UIManager.h"

namespace GameTests {

class FormStackRig : public ::testing::Test {
  protected:
    // Log lines go to `log` until ReleaseLog gives them back to the sink before.
    void CaptureLog() {
        previousSink =
            Engine::Log::SetSink([this](Engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    void ReleaseLog() { Engine::Log::SetSink(previousSink); }

    static Tarnwick::Manager::UIManager& M() { return Tarnwick::Manager::UIManager::I(); }
    void Seconds(float s) { scene->StepSeconds(s); }
    bool Logged(const std::string& part) const {
        for (const auto& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // The stack bottom first, by class name.
    std::vector<std::string> Stack() const {
        std::vector<std::string> out;
        for (auto* form : M().ShowFormStack()) out.emplace_back(form->TypeName());
        return out;
    }

    std::unique_ptr<Engine::Scene> scene;
    std::vector<std::string> log;
    Engine::Log::Sink previousSink;
};

}  // namespace GameTests
