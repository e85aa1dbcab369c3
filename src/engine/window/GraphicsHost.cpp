/*
 * Connects a window and the renderer to a scene through three frame systems: polling events,
 * drawing, and advancing the audio. Polled events come back through the On... methods, most of
 * which pass them to the scene's InputSystem. DrawFrame records the scene, compares it with the
 * last frame drawn, and redraws what changed in the window or in a kept canvas. Its choice rests
 * on state carried between frames: the previous boxes, the history of changed rectangles, the last
 * mode and forceDraw_.
 */
#include "engine/window/GraphicsHost.h"

#include <algorithm>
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

// Exact names come first, so "Keypad Enter" is matched before the keypad prefix is cut off. A name
// that matches nothing gives Unknown, which OnKey drops.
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
    // "F5" gives F1 + 4, which needs F1 to F12 to be consecutive in Key. A lone "F" was already
    // taken as a letter, and a name such as "Find" parses as 0 and stays Unknown.
    if (name.size() >= 2 && name[0] == 'F') {
        const int n = std::atoi(std::string(name.substr(1)).c_str());
        if (n >= 1 && n <= 12) return static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
    }
    return Key::Unknown;
}

// A switch in the environment: set, and neither empty nor "0".
bool Switch(const char* name) {
    const char* value = std::getenv(name);
    return value && *value && std::string_view(value) != "0";
}

}  // namespace

GraphicsHost::GraphicsHost(Scene& scene, GraphicsSession& session) : scene_(scene), session_(session) {
    // The environment is read once here, so later changes to it have no effect on this host.
    checkDirty_ = Switch("DROVAK_CHECK_DIRTY");
    if (const char* draw = std::getenv("DROVAK_DRAW")) {
        wholeFrames_ = std::string_view(draw) == "whole";
        canvasOnly_ = std::string_view(draw) == "canvas";
    }
    // Set at once so that Camera has a size before any resize event arrives.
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
            // SetTextInput is called on a change of selection state, not on each frame.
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
    // The input and draw systems hold this object's address, so they must be gone from the scene
    // before it is.
    scene_.RemoveSystem(inputSystem_);
    scene_.RemoveSystem(drawSystem_);
    scene_.RemoveSystem(endSystem_);
}

void GraphicsHost::DrawFrame() {
    // While the window is hidden the previous frame's state stays as it was, and OnVisible forces
    // a draw for the return.
    if (!session_.Draws() || Asleep()) return;
    Renderer& renderer = Renderer::I();
    // The scene is walked into a recording first and compared with the last frame drawn: only what
    // changed is drawn again (nothing at all on a screen waiting for a tap), which spares the software
    // rasteriser almost all its work.
    QuadBatcher& batch = renderer.Batch();
    batch.BeginRecording(frame_);
    SceneRenderer(batch).Draw(scene_);
    batch.EndRecording();
    if (framesDrawn_ == 0) StartupTrace::Mark("first frame recorded");
    const ScreenFit& fit = session_.Fit();
    const float now = static_cast<float>(Time::RealtimeSinceStartup());
    DirtyRegion::Describe(frame_, renderer.Device(), fit.WorldProjection(), fit.Viewport(), fit.Drawable(),
                          now, boxes_);
    // Comparing makes sense just when an earlier frame was drawn at this same size and nobody
    // asked for a full draw. A pending screenshot also rules it out, so that the frame is really
    // drawn.
    const bool comparable =
        havePrevious_ && !forceDraw_ && !renderer.ScreenshotPending() && fit.Drawable() == previousDrawable_;
    // rects_ is filled by this call alone. When partial is false it may still hold an older
    // frame's rectangles, so they must not be used.
    const bool partial = comparable && DirtyRegion::Between(previousBoxes_, boxes_, fit.Drawable(), rects_);
    Window* window = session_.GetWindow();
    // An age of 1 means the back buffer holds the last frame presented, and 2 the one before; 0
    // means its content is unknown. The two draw switches force 0, which rules out Window mode.
    const int age = window && !wholeFrames_ && !canvasOnly_ ? window->BackBufferAge() : 0;
    if (partial && rects_.empty()) {
        ++framesUnchanged_;
        // A still screen is the moment to get the canvas ready, before anything moves.
        if (age == 0 && !wholeFrames_ && !canvasReady_) canvasReady_ = renderer.PrepareCanvas(fit);
        // Nothing is presented and no history is added, so the history keeps counting presented
        // frames, as the buffer age does.
        return;
    }
    // Straight into the window when its back buffer holds a known frame, only what changed since that
    // frame; else into the canvas, which always holds the last frame; until the canvas is ready (and
    // with DROVAK_DRAW=whole), the whole frame straight onto the window.
    const FrameMode mode = wholeFrames_   ? FrameMode::Whole
                           : age >= 1     ? FrameMode::Window
                           : canvasReady_ ? FrameMode::Canvas
                                          : FrameMode::Whole;
    // A change of mode needs a full draw because the new target missed the frames that went to the
    // other one.
    bool full = !partial || mode == FrameMode::Whole || mode != previousMode_;
    // Index 0 is this frame and index k the one k frames earlier. An empty entry means that
    // everything changed, so no list of rectangles can stand for it.
    history_.push_front(full ? std::nullopt : std::optional(rects_));
    if (history_.size() > kHistory) history_.pop_back();
    // A back buffer some frames old missed the changes of the frames since.
    std::vector<DirtyRegion::Box> toDraw = rects_;
    if (!full && mode == FrameMode::Window) {
        // At age 3 the buffer lacks this frame's changes and those at indexes 1 and 2, so the
        // three lists are joined. If the history is too short, or one of those frames was a full
        // draw, the whole frame is drawn instead.
        if (age > static_cast<int>(history_.size())) full = true;
        for (int k = 1; k < age && !full; ++k) {
            if (!history_[k])
                full = true;
            else
                toDraw.insert(toDraw.end(), history_[k]->begin(), history_[k]->end());
        }
    }
    // Cleared here and not earlier, so a request made while drawing was stopped survives until a
    // frame is drawn.
    forceDraw_ = false;
    const auto target =
        mode == FrameMode::Canvas ? Renderer::FrameTarget::Canvas : Renderer::FrameTarget::Window;
    if (mode == FrameMode::Whole ||
        !renderer.DrawRecorded(frame_, boxes_, full ? nullptr : &toDraw, target, fit, clear_, now)) {
        // Also the way out when DrawRecorded fails: the recording is replayed as a whole frame,
        // without walking the scene again.
        renderer.BeginFrame(fit, clear_, now);
        batch.Replay(frame_);
        renderer.EndFrame();
        // Later frames then avoid Canvas mode until PrepareCanvas succeeds on a still screen.
        if (mode == FrameMode::Canvas) canvasReady_ = false;  // it could not be made
    }
    previousMode_ = mode;
    // Has to come before Present, after which the back buffer can no longer be relied on to hold
    // this frame.
    if (!full && checkDirty_) CheckDirty(target);
    if (window) window->Present();
    if (FrameMeter::Spanning()) {
        // Waits for the device to finish, so that the measured span includes the drawing and not
        // just the sending of commands.
        renderer.Device().Finish();
        const FrameStats& drawn = renderer.LastFrame();
        FrameMeter::CountDrawn(drawn.drawCalls, drawn.quads, drawn.pixels);
    }
    // This frame becomes the one to compare with. Swapping lets the next frame reuse the old
    // list's memory.
    std::swap(previousBoxes_, boxes_);
    havePrevious_ = true;
    previousDrawable_ = fit.Drawable();
    if (framesDrawn_ == 0) StartupTrace::Mark("first frame drawn");
    ++framesDrawn_;
}

void GraphicsHost::CheckDirty(Renderer::FrameTarget target) {
    // What the rectangles left on the canvas must be what drawing all of it gives.
    Renderer& renderer = Renderer::I();
    RenderDevice& device = renderer.Device();
    const glm::ivec2 size = session_.Fit().Drawable();
    const std::vector<std::uint8_t> part = device.ReadPixels(0, 0, size.x, size.y);
    const float now = static_cast<float>(Time::RealtimeSinceStartup());
    // The null list asks for a full draw into the same target, over the partial result that was
    // read just before. That full draw is what stays there for Present.
    renderer.DrawRecorded(frame_, boxes_, nullptr, target, session_.Fit(), clear_, now);
    const std::vector<std::uint8_t> whole = device.ReadPixels(0, 0, size.x, size.y);
    long differ = 0;
    int worst = 0;
    for (std::size_t i = 0; i < part.size() && i < whole.size(); ++i) {
        // Compared byte by byte, so one pixel can count up to four times. Values 100 and 103 add
        // one to differ and raise worst to at least 3.
        const int delta = std::abs(static_cast<int>(part[i]) - static_cast<int>(whole[i]));
        if (delta == 0) continue;
        ++differ;
        worst = std::max(worst, delta);
    }
    long long area = 0;
    std::string where;
    for (const DirtyRegion::Box& r : rects_) {
        area += r.Area();
        where += " [" + std::to_string(r.x0) + "," + std::to_string(r.y0) + " " +
                 std::to_string(r.x1 - r.x0) + "x" + std::to_string(r.y1 - r.y0) + "]";
    }
    Log::Info(
        "[dirty] frame {}: {} rectangles{}, {:.1f}% of the window; {} channel values differ from a whole "
        "redraw (by up to {})",
        framesDrawn_, rects_.size(), where, 100.0 * static_cast<double>(area) / (size.x * size.y), differ,
        worst);
}

// Draws the scene afresh instead of using the last recording, so it also works before the first
// DrawFrame. Returns false when the session does not draw.
bool GraphicsHost::WriteScreenshot(const std::string& path) {
    if (!session_.Draws()) return false;
    Renderer& renderer = Renderer::I();
    renderer.BeginFrame(session_.Fit(), clear_, static_cast<float>(Time::RealtimeSinceStartup()));
    SceneRenderer(renderer.Batch()).Draw(scene_);
    // Quads still waiting in the batch must reach the device before the picture is written.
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

// A back action has no separate release, so both halves of an Escape press are sent; otherwise the
// key would stay held.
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

// Just sets a flag and saves the placement; the frame in progress runs on.
void GraphicsHost::OnQuit() {
    quit_ = true;
    SavePlacement();
}

void GraphicsHost::OnVisible(bool visible) {
    // Set on hiding too, where it waits until the window is visible and a frame is drawn.
    forceDraw_ = true;
    Log::Info("[window] {}", visible ? "shown: drawing again" : "hidden: drawing stops");
}

// Having no window does not count as asleep, so a session without one can still draw.
bool GraphicsHost::Asleep() const {
    const Window* w = session_.GetWindow();
    return w && !w->Visible();
}

// Blocks in WaitEvent instead of spinning, then polls, so that the event that shows the window
// again is handled here.
void GraphicsHost::Sleep() {
    Window* w = session_.GetWindow();
    if (!w) return;
    w->WaitEvent(100);
    w->PollEvents(*this);
}

void GraphicsHost::SavePlacement() {
    const Window* w = session_.GetWindow();
    // Without a store or an open window there is nothing to save, and the stored placement stays
    // as it was.
    if (!placementStore_ || !w || !w->IsOpen()) return;
    w->Placement().Save(*placementStore_);
    placementStore_->Flush();
}

void GraphicsHost::OnResize(int width, int height) {
    // The old picture does not fit the new size, so the next frame is drawn whole even if the
    // scene stands still.
    forceDraw_ = true;
    Camera::SetWindowSize({static_cast<float>(width), static_cast<float>(height)});
}

}  // namespace Engine
