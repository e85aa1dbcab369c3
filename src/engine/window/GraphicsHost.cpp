#include "engine/window/GraphicsHost.h"

#include <cstdlib>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Camera.h"
#include "engine/core/FrameMeter.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StartupTrace.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/save/Preferences.h"

namespace Engine {
namespace {

Key KeyByName(std::string_view name) {
    if (name == "Return" || name == "Keypad Enter") return Key::Enter;
    if (name == "Backspace") return Key::Backspace;
    if (name == "Delete") return Key::Delete;
    if (name == "Left") return Key::Left;
    if (name == "Right") return Key::Right;
    if (name == "Home") return Key::Home;
    if (name == "End") return Key::End;
    if (name == "Tab") return Key::Tab;
    if (name == "Space") return Key::Space;
    if (name == "Up") return Key::Up;
    if (name == "Down") return Key::Down;
    if (name == "Left Ctrl" || name == "Right Ctrl") return Key::Ctrl;
    if (name == "Left Shift" || name == "Right Shift") return Key::Shift;
    // SDL names letter keys by their upper-case letter and digit keys by the digit (keypad digits too).
    if (name.rfind("Keypad ", 0) == 0) name.remove_prefix(7);
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return DigitKey(name[0] - '0');
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return LetterKey(name[0]);
    if (name.size() >= 2 && name[0] == 'F') {
        const int n = std::atoi(std::string(name.substr(1)).c_str());
        if (n >= 1 && n <= 12) return static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
    }
    return Key::Unknown;
}

}  // namespace

GraphicsHost::GraphicsHost(Scene& scene, GraphicsSession& session) : scene_(scene), session_(session) {
    const glm::ivec2 d = session_.Fit().Drawable();
    Camera::SetWindowSize({static_cast<float>(d.x), static_cast<float>(d.y)});
    // Events are polled before the input system routes them (it runs at order 1000).
    inputSystem_ = scene_.AddSystem(
        FramePhase::Input, "window events",
        [this] {
            Window* w = session_.GetWindow();
            if (!w) return;
            w->PollEvents(*this);
            // The on-screen keyboard / IME follows the selected text field.
            const bool typing = InputSystem::Of(scene_).Selected() != nullptr;
            if (typing != typing_) {
                typing_ = typing;
                w->SetTextInput(typing);
            }
        },
        -100);
    drawSystem_ = scene_.AddSystem(FramePhase::Draw, "renderer", [this] { DrawFrame(); });
    endSystem_ = scene_.AddSystem(FramePhase::EndOfFrame, "audio clock",
                                  [] { AudioDevice::I().Advance(Time::UnscaledDeltaTime()); });
}

GraphicsHost::~GraphicsHost() {
    scene_.RemoveSystem(inputSystem_);
    scene_.RemoveSystem(drawSystem_);
    scene_.RemoveSystem(endSystem_);
}

void GraphicsHost::DrawFrame() {
    if (!session_.Draws() || Asleep()) return;
    Renderer& renderer = Renderer::I();
    // The scene is walked into a recording first: a frame identical to the last one (a screen waiting
    // for a tap) is not drawn again, which spares the software rasteriser almost all its work.
    QuadBatcher& batch = renderer.Batch();
    batch.BeginRecording(frame_);
    SceneRenderer(batch).Draw(scene_);
    batch.EndRecording();
    if (framesDrawn_ == 0) StartupTrace::Mark("first frame recorded");
    bool animated = false;  // shaders that move with time alone
    for (const auto& b : frame_)
        animated = animated || (b.state.shader == ShaderKind::LiquidSurface && b.state.params[0].x > 0.0f);
    if (!forceDraw_ && !animated && !renderer.ScreenshotPending() && frame_ == previous_) {
        ++framesUnchanged_;
        return;
    }
    forceDraw_ = false;
    renderer.BeginFrame(session_.Fit(), clear_, static_cast<float>(Time::RealtimeSinceStartup()));
    batch.Replay(frame_);
    renderer.EndFrame();
    if (Window* w = session_.GetWindow()) w->Present();
    if (FrameMeter::Spanning()) {
        renderer.Device().Finish();
        const FrameStats& drawn = renderer.LastFrame();
        FrameMeter::CountDrawn(drawn.drawCalls, drawn.quads, drawn.pixels);
    }
    previous_.swap(frame_);
    if (framesDrawn_ == 0) StartupTrace::Mark("first frame drawn");
    ++framesDrawn_;
}

bool GraphicsHost::WriteScreenshot(const std::string& path) {
    if (!session_.Draws()) return false;
    Renderer& renderer = Renderer::I();
    renderer.BeginFrame(session_.Fit(), clear_, static_cast<float>(Time::RealtimeSinceStartup()));
    SceneRenderer(renderer.Batch()).Draw(scene_);
    renderer.Batch().Flush();
    return renderer.WriteScreenshot(path);
}

void GraphicsHost::OnPointerDown(const glm::vec2& p) {
    InputSystem::Of(scene_).PointerDown(p);
}
void GraphicsHost::OnPointerMove(const glm::vec2& p) {
    InputSystem::Of(scene_).PointerMove(p);
}
void GraphicsHost::OnPointerUp(const glm::vec2& p) {
    InputSystem::Of(scene_).PointerUp(p);
}
void GraphicsHost::OnWheel(const glm::vec2& p, const glm::vec2& steps) {
    InputSystem::Of(scene_).Wheel(p, steps);
}

void GraphicsHost::OnBack() {
    InputSystem::Of(scene_).KeyDown(Key::Escape);
    InputSystem::Of(scene_).KeyUp(Key::Escape);
}

void GraphicsHost::OnKey(std::string_view name, bool down) {
    const Key key = KeyByName(name);
    if (key == Key::Unknown) return;
    if (down)
        InputSystem::Of(scene_).KeyDown(key);
    else
        InputSystem::Of(scene_).KeyUp(key);
}

void GraphicsHost::OnPad(PadButton button, bool down) {
    if (down)
        InputSystem::Of(scene_).PadDown(button);
    else
        InputSystem::Of(scene_).PadUp(button);
}

void GraphicsHost::OnPads(int count) {
    InputSystem::Of(scene_).PadsConnected(count);
}

void GraphicsHost::OnTextInput(std::string_view text) {
    InputSystem::Of(scene_).TextInput(std::string(text));
}

void GraphicsHost::OnFocus(bool focused) {
    scene_.SetFocus(focused);
    // Saved with the game's records: a run that is killed later still reopens where it was.
    if (!focused) SavePlacement();
}

void GraphicsHost::OnQuit() {
    quit_ = true;
    SavePlacement();
}

void GraphicsHost::OnVisible(bool visible) {
    forceDraw_ = true;
    Log::Info("[window] {}", visible ? "shown: drawing again" : "hidden: drawing stops");
}

bool GraphicsHost::Asleep() const {
    const Window* w = session_.GetWindow();
    return w && !w->Visible();
}

void GraphicsHost::Sleep() {
    Window* w = session_.GetWindow();
    if (!w) return;
    w->WaitEvent(100);
    w->PollEvents(*this);
}

void GraphicsHost::SavePlacement() {
    const Window* w = session_.GetWindow();
    if (!placementStore_ || !w || !w->IsOpen()) return;
    w->Placement().Save(*placementStore_);
    placementStore_->Flush();
}

void GraphicsHost::OnResize(int width, int height) {
    forceDraw_ = true;
    Camera::SetWindowSize({static_cast<float>(width), static_cast<float>(height)});
}

}  // namespace Engine
