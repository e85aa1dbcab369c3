#pragma once
// AppScriptHost: the scenario runner's view of the running program: the scene's frame counter and
// real-time clock, input fed into the scene's input system, screenshots through the graphics host.
#include "engine/script/ScriptHost.h"

namespace Engine {
class Scene;
class GraphicsHost;
class GraphicsSession;
}  // namespace Engine

namespace Drovak {

class AppScriptHost : public Engine::ScriptHost {
  public:
    AppScriptHost(Engine::Scene& scene, Engine::GraphicsSession& session, Engine::GraphicsHost& host)
        : scene_(scene), session_(session), host_(host) {}

    long Frame() const override;
    double Seconds() const override;
    void PointerDown(const glm::vec2& reference) override;
    void PointerUp(const glm::vec2& reference) override;
    void PointerMove(const glm::vec2& reference) override;
    void Wheel(const glm::vec2& reference, const glm::vec2& steps) override;
    void Back() override;
    void PressKey(Engine::Key key) override;
    void PressChord(Engine::Key modifier, Engine::Key key) override;
    void PressPad(Engine::PadButton button) override;
    void SetPads(int count) override;
    void TypeText(const std::string& utf8) override;
    void SetFocus(bool focused) override;
    bool Screenshot(const std::string& path, std::string& error) override;
    std::ostream& Out() override;

  private:
    Engine::Scene& scene_;
    Engine::GraphicsSession& session_;
    Engine::GraphicsHost& host_;
};

}  // namespace Drovak
