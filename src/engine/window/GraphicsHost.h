#pragma once
// GraphicsHost: joins a scene to a graphics session. In the frame's input phase it polls the window
// and feeds the scene's input (pointer, back key, keys, typed text, game pads), focus changes and quit;
// in the draw phase it draws the scene's UI and presents the frame; at the frame's end it moves the
// silent audio clock on. A headless session draws nothing but keeps the same phases. A window nobody
// can see (hidden, minimised) draws nothing, and the program's loop rests (Asleep, Sleep) as a phone
// app in the background does. Given preferences, it keeps the window's placement there whenever the
// game loses the focus and when it quits.
#include <deque>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/DirtyRegion.h"
#include "engine/render/QuadBatcher.h"
#include "engine/render/Renderer.h"
#include "engine/window/GraphicsSession.h"

namespace Engine {

class Preferences;
class Scene;

class GraphicsHost : private WindowEvents {
  public:
    GraphicsHost(Scene& scene, GraphicsSession& session);
    ~GraphicsHost() override;
    GraphicsHost(const GraphicsHost&) = delete;
    GraphicsHost& operator=(const GraphicsHost&) = delete;

    // The window was closed (focus loss has already been delivered to the scene).
    bool QuitRequested() const { return quit_; }
    // Colour of the bars around the reference screen and of anything left undrawn.
    void SetClearColor(const Color& color) { clear_ = color; }
    // Draw the current state once more and write it as a PNG (the end-of-run screenshot). False when
    // nothing is drawn (headless) or the file cannot be written.
    bool WriteScreenshot(const std::string& path);
    // Frames drawn so far, and frames left as they were because nothing on screen changed.
    long FramesDrawn() const { return framesDrawn_; }
    long FramesUnchanged() const { return framesUnchanged_; }
    // The window is hidden or minimised: the scene should not be stepped until it shows again.
    bool Asleep() const;
    // Waits a little for the window's events and delivers them (focus, showing again, quit).
    void Sleep();
    // Where the window's placement is kept (null: nowhere); SavePlacement writes it now.
    void RememberPlacementIn(Preferences* preferences) { placementStore_ = preferences; }
    void SavePlacement();

  private:
    void DrawFrame();
    // DROVAK_CHECK_DIRTY: after each frame drawn in part, the whole frame is drawn again and compared,
    // and a line says how they differ (for tests of the dirty rectangles).
    void CheckDirty(Renderer::FrameTarget target);
    void OnPointerDown(const glm::vec2& p) override;
    void OnPointerMove(const glm::vec2& p) override;
    void OnPointerUp(const glm::vec2& p) override;
    void OnWheel(const glm::vec2& p, const glm::vec2& steps) override;
    void OnBack() override;
    void OnKey(std::string_view name, bool down) override;
    void OnTextInput(std::string_view text) override;
    void OnPad(PadButton button, bool down) override;
    void OnPads(int count) override;
    void OnFocus(bool focused) override;
    void OnResize(int width, int height) override;
    void OnExposed() override { forceDraw_ = true; }
    void OnVisible(bool visible) override;
    void OnQuit() override;

    Scene& scene_;
    GraphicsSession& session_;
    int inputSystem_ = -1, drawSystem_ = -1, endSystem_ = -1;
    bool quit_ = false;
    bool typing_ = false;
    long framesDrawn_ = 0;
    long framesUnchanged_ = 0;
    bool forceDraw_ = true;
    bool checkDirty_ = false;
    // DROVAK_DRAW=whole: every changed frame drawn whole, straight onto the window, as before there
    // were dirty rectangles (to compare); DROVAK_DRAW=canvas: through the canvas even when the window
    // keeps its frames (to test it).
    bool wholeFrames_ = false;
    bool canvasOnly_ = false;
    Preferences* placementStore_ = nullptr;
    QuadBatcher::Recording frame_;
    DirtyRegion::Frame boxes_, previousBoxes_;
    std::vector<DirtyRegion::Box> rects_;
    glm::ivec2 previousDrawable_{0};
    // How a frame reached the window.
    enum class FrameMode { Whole, Window, Canvas };
    FrameMode previousMode_ = FrameMode::Whole;
    bool canvasReady_ = false;
    bool havePrevious_ = false;
    // The rectangles of the last frames drawn, newest first (none: drawn whole), for back buffers
    // that are older than the last frame.
    static constexpr std::size_t kHistory = 4;
    std::deque<std::optional<std::vector<DirtyRegion::Box>>> history_;
    Color clear_ = Colors::FromHex(0x141833ff);
};

}  // namespace Engine
