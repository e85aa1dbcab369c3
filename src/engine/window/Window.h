#pragma once
// Window: the game's SDL2 window with its OpenGL ES 3.0 context (loaded through libepoxy). Portrait
// 540 x 960 by default, resizable, high-DPI aware; F11 and Alt+Enter toggle full screen, with a window
// manager's help or, on a bare X server, by covering the screen itself. It opens where it was last
// (WindowPlacement) as long as that is on a screen, and tells whether it can be seen (hidden or
// minimised windows draw nothing). Without a screen it runs on SDL's "offscreen" driver (EGL, Mesa's
// software renderer), which is how screenshot tests run in CI. Events come out through WindowEvents in
// reference-screen coordinates: mouse and touch are one pointer; game pads come and go
// while it runs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/PadButton.h"
#include "engine/window/Gamepads.h"
#include "engine/window/ScreenFit.h"
#include "engine/window/WindowPlacement.h"

struct SDL_Window;

namespace Engine {

// What the window tells the engine; every method has an empty default.
class WindowEvents {
  public:
    virtual ~WindowEvents() = default;
    // Pointer in reference pixels (top-left origin, 1080 x 1920).
    virtual void OnPointerDown(const glm::vec2&) {}
    virtual void OnPointerMove(const glm::vec2&) {}
    virtual void OnPointerUp(const glm::vec2&) {}
    // Mouse wheel or touchpad scroll under the pointer, in wheel steps (y > 0 is away from the user).
    virtual void OnWheel(const glm::vec2&, const glm::vec2&) {}
    virtual void OnBack() {}                       // Escape, the phone's back key
    virtual void OnKey(std::string_view, bool) {}  // other keys by SDL name ("Return", "Backspace")
    virtual void OnTextInput(std::string_view) {}  // UTF-8 typed text for input fields
    virtual void OnPad(PadButton, bool) {}         // a pad button (or stick direction) down or up
    virtual void OnPads(int) {}                    // pads connected now, after one came or went
    virtual void OnFocus(bool) {}                  // gained (true) or lost (false)
    virtual void OnResize(int, int) {}             // new framebuffer size in pixels
    virtual void OnExposed() {}                    // the window's picture must be drawn again
    virtual void OnVisible(bool) {}                // shown again (true), hidden or minimised (false)
    virtual void OnQuit() {}                       // always after a focus loss, so the game saves
};

struct WindowOptions {
    std::string title = "Drovak";
    int width = 540;
    int height = 960;
    std::optional<glm::ivec2> position;  // top-left corner on the desktop; none = centred
    bool offscreen = false;              // SDL's offscreen driver: no screen needed
    bool fullscreen = false;
    bool maximized = false;
    bool vsync = true;
    // The desktop's name for the program (X11 window class, Wayland app id), matching its desktop
    // entry so the menu's icon and name go with the window. Empty: SDL's default.
    std::string appId;

    // The options that reopen a remembered placement.
    void Apply(const WindowPlacement& placement);
};

class Window {
  public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Create the window and make its context current. False, with a log line, when it cannot.
    bool Open(const WindowOptions& options);
    void Close();
    bool IsOpen() const { return window_ != nullptr; }
    // Deliver every pending event; returns false once the window has been asked to close.
    bool PollEvents(WindowEvents& events);
    // Ask to close as a user would: focus loss, then quit, at the next PollEvents.
    void RequestClose();
    void Present();
    // How many frames old the back buffer's pixels are when drawing begins: 1 when they are the last
    // frame's (an offscreen surface, whose swap changes nothing), n for the frame n ago, 0 when
    // nobody can tell (draw all of it then).
    int BackBufferAge() const;
    // Make this window's GL context the current one again (after another window took it).
    void MakeCurrent();
    void ToggleFullscreen();
    void SetFullscreen(bool on);
    bool IsFullscreen() const;
    // False while the window is hidden or minimised: nobody sees what would be drawn.
    bool Visible() const { return visible_; }
    // Where the window is now, to be opened there next time.
    WindowPlacement Placement() const;
    // The usable area of every screen, the primary first (empty without video).
    static std::vector<ScreenRect> Screens();
    // Waits up to ms for an event to arrive (the loop of a window nobody can see).
    void WaitEvent(int ms);
    // Start or stop SDL text input (an input field took or lost the keyboard).
    void SetTextInput(bool on);
    glm::ivec2 DrawableSize() const;
    ScreenFit& Fit() { return fit_; }
    const ScreenFit& Fit() const { return fit_; }

  private:
    void Refit();
    glm::vec2 PointerToReference(int x, int y) const;
    void RememberNormalPlace();
    bool WindowManagerDoesFullscreen() const;
    void SetVisible(bool visible, WindowEvents& events);
    void Resized(WindowEvents& events);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    ScreenFit fit_;
    bool focused_ = false;
    bool quit_ = false;
    bool closeRequested_ = false;
    bool pointerDown_ = false;
    bool offscreen_ = false;
    bool visible_ = true;
    // Full screen done by the window itself (no window manager to ask), and where it was before.
    bool ownFullscreen_ = false;
    ScreenRect normal_{};
    bool placed_ = false;  // normal_ holds a position the desktop gave or the player chose
    Gamepads pads_;
};

}  // namespace Engine
