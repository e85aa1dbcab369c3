/*
 * Makes an SDL window with an OpenGL ES 3.0 context and turns SDL's event queue into WindowEvents
 * calls, with pointer positions already in reference pixels. Focus, visibility and quit are held
 * as flags, so a change that SDL reports in several ways reaches the listener once. Size changes
 * refit the screen before the listener hears of them. The last normal place is tracked apart from
 * the full-screen and maximized states, so that leaving full screen and saving the placement can
 * both use it. Open must succeed before the other calls have a window to act on.
 */
#include "engine/window/Window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>

#ifdef DROVAK_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <epoxy/glx.h>
#endif

#include "engine/core/Log.h"
#include "engine/core/StartupTrace.h"

namespace Engine {

// The reverse of Window::Placement. A placement without a position also clears one set earlier, so
// that Open centres the window.
void WindowOptions::Apply(const WindowPlacement& placement) {
    width = placement.normal.width;
    height = placement.normal.height;
    if (placement.hasPosition)
        position = glm::ivec2(placement.normal.x, placement.normal.y);
    else
        position.reset();
    fullscreen = placement.fullscreen;
    maximized = placement.maximized;
}

Window::~Window() {
    Close();
}

// A second call while the window is open returns true and ignores the new options. Each failure
// undoes what was already started and leaves window_ null, so Open can be called again.
bool Window::Open(const WindowOptions& options) {
    if (window_) return true;
    offscreen_ = options.offscreen;
    // Offscreen is a promise to the caller (screenshot tests), so it wins over SDL_VIDEODRIVER.
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // Without a GPU, Mesa's software rasteriser starts a thread per core; a portrait phone screen
    // needs few, and starting fewer makes the first frame come sooner. A value the user set wins.
    setenv("LP_NUM_THREADS", "2", 0);
    // Touches arrive as mouse events, so a finger and the mouse are one pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The opposite conversion is off, so a mouse click does not arrive a second time as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (!options.appId.empty()) {
        // Read by SDL's X11 and Wayland drivers when the window is made; a value the user set wins.
        setenv("SDL_VIDEO_X11_WMCLASS", options.appId.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.appId.c_str(), 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("Window: cannot start video ({})", SDL_GetError());
        return false;
    }
    StartupTrace::Mark("video started");
    // SDL reads these attributes when it makes the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Made hidden, so that full screen is settled before anything shows.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (options.maximized && !options.offscreen) flags |= SDL_WINDOW_MAXIMIZED;
    // The zeros standing in for a missing position are not used as a place: hasPosition stays
    // false and the window is centred.
    WindowPlacement wanted;
    wanted.normal = {options.position ? options.position->x : 0, options.position ? options.position->y : 0,
                     options.width, options.height};
    wanted.hasPosition = options.position.has_value();
    // A remembered place on a monitor that is gone, or a size beyond this screen, is brought back.
    if (!options.offscreen) {
        const std::vector<ScreenRect> screens = Screens();
        wanted = wanted.OnScreens(screens);
        Log::Info("[window] video {}, {} screen(s), the first {}x{}", SDL_GetCurrentVideoDriver(),
                  screens.size(), screens.empty() ? 0 : screens[0].width,
                  screens.empty() ? 0 : screens[0].height);
    }
    const int x = wanted.hasPosition ? wanted.normal.x : int(SDL_WINDOWPOS_CENTERED);
    const int y = wanted.hasPosition ? wanted.normal.y : int(SDL_WINDOWPOS_CENTERED);
    window_ = SDL_CreateWindow(options.title.c_str(), x, y, wanted.normal.width, wanted.normal.height, flags);
    if (!window_) {
        Log::Error("Window: cannot create window ({})", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    StartupTrace::Mark("window made");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        Log::Error("Window: cannot create an OpenGL ES 3.0 context ({})", SDL_GetError());
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // The swap interval belongs to the current context, so this has to follow MakeCurrent.
    // Offscreen runs do not wait for a display's refresh.
    SDL_GL_SetSwapInterval(options.vsync && !options.offscreen ? 1 : 0);
    SDL_SetWindowMinimumSize(window_, WindowPlacement::kMinWidth, WindowPlacement::kMinHeight);
    // SDL can begin with text input switched on; typed text should come only after
    // SetTextInput(true).
    SDL_StopTextInput();
    // The offscreen driver has no pads to offer, and a screenshot run wants none.
    if (!offscreen_) pads_.Start();
    // The window counts as focused from the start, so SDL's first focus gain makes no OnFocus
    // call, while an early loss is still reported.
    focused_ = true;
    visible_ = true;
    quit_ = closeRequested_ = false;
    ownFullscreen_ = false;
    placed_ = wanted.hasPosition;
    // Seeded from the request because RememberNormalPlace skips a maximized window; without this,
    // a window opened maximized would have no normal size to save.
    normal_ = wanted.normal;
    if (options.fullscreen) SetFullscreen(true);
    SDL_ShowWindow(window_);
    RememberNormalPlace();
    // SetFullscreen refits only when it changes something, so a plain window still needs its first
    // fit here.
    Refit();
    return true;
}

// The context goes before its window, and the video subsystem last. GL objects must be released
// before this call, as GraphicsSession does with its device. A repeated call returns at once, so
// the destructor may follow an explicit Close.
void Window::Close() {
    if (!window_) return;
    pads_.Stop();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::Refit() {
    const glm::ivec2 size = DrawableSize();
    fit_.Fit(size.x, size.y);
}

glm::ivec2 Window::DrawableSize() const {
    if (!window_) return {0, 0};
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

namespace {
bool IsFullscreenKey(const SDL_Keysym& key) {
    return key.sym == SDLK_F11 ||
           ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT) != 0);
}
}  // namespace

// With a window 540 points wide and a framebuffer 1080 pixels wide, x = 100 becomes pixel 200
// before the fit turns it into a reference position. The divisor is at least 1, so a zero window
// size cannot divide by zero.
glm::vec2 Window::PointerToReference(int x, int y) const {
    // Mouse positions are in window points; the framebuffer may have more pixels (high DPI).
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const glm::ivec2 d = DrawableSize();
    const glm::vec2 pixel(x * static_cast<float>(d.x) / std::max(ww, 1),
                          y * static_cast<float>(d.y) / std::max(wh, 1));
    return fit_.ToReference(pixel);
}

// Only sets a flag; the next PollEvents delivers the focus loss and the quit, so the listener is
// not called from inside the caller's own code.
void Window::RequestClose() {
    closeRequested_ = true;
}

// Empties the whole queue in one call, and events queued behind a quit are still delivered.
// Returns false once quit has been reported, or when there is no window.
bool Window::PollEvents(WindowEvents& events) {
    if (!window_) return false;
    // The focus loss goes first so that the listener can save before it hears of the quit. SDL
    // follows the closing of the last window with SDL_QUIT, and the quit_ test turns the two into
    // one OnQuit.
    auto quit = [&] {
        if (quit_) return;
        if (focused_) {
            focused_ = false;
            events.OnFocus(false);
        }
        quit_ = true;
        events.OnQuit();
    };
    if (closeRequested_) quit();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Game pads see each event first; one they claim does not reach the switch below.
        if (pads_.Handle(e, events)) continue;
        switch (e.type) {
            case SDL_QUIT:
                quit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        if (!focused_) {
                            focused_ = true;
                            events.OnFocus(true);
                        }
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // Hiding the window or quitting may have reported the loss already, so
                        // SDL's own event counts only while the flag is still set.
                        if (focused_) {
                            focused_ = false;
                            events.OnFocus(false);
                        }
                        break;
                    // SDL can send both events for one resize, so OnResize may arrive twice with
                    // the same size.
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        RememberNormalPlace();
                        Resized(events);
                        break;
                    case SDL_WINDOWEVENT_MOVED:
                        RememberNormalPlace();
                        break;
                    case SDL_WINDOWEVENT_HIDDEN:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        SetVisible(false, events);
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        // Does nothing when the window already counts as visible, but OnExposed
                        // still follows, since the window's contents may need drawing again even
                        // when its visibility did not change.
                        SetVisible(true, events);
                        events.OnExposed();
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        quit();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    pointerDown_ = true;
                    events.OnPointerDown(PointerToReference(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // A release counts only after a press seen here, so a button pressed elsewhere and
                // let go over the window makes no OnPointerUp.
                if (e.button.button == SDL_BUTTON_LEFT && pointerDown_) {
                    pointerDown_ = false;
                    events.OnPointerUp(PointerToReference(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                events.OnPointerMove(PointerToReference(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                // Touchpads send fractions of a step; "natural" scrolling arrives flipped.
                glm::vec2 steps(e.wheel.preciseX, e.wheel.preciseY);
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
                int x = 0, y = 0;
                // The position is asked for separately because the wheel fields used here carry
                // only the steps.
                SDL_GetMouseState(&x, &y);
                if (steps != glm::vec2(0.0f)) events.OnWheel(PointerToReference(x, y), steps);
                break;
            }
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                    // Holding the key down repeats the event; only the first press goes back, so
                    // one long press cannot leave several screens.
                    if (!e.key.repeat) events.OnBack();
                } else if (IsFullscreenKey(e.key.keysym)) {
                    if (!e.key.repeat) {
                        ToggleFullscreen();
                        // A window manager answers with a new size later; our own full screen has it now.
                        Resized(events);
                    }
                } else {
                    // Repeats are passed on here, so a held key gives several downs before its up.
                    events.OnKey(SDL_GetKeyName(e.key.keysym.sym), true);
                }
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym != SDLK_ESCAPE && !IsFullscreenKey(e.key.keysym))
                    events.OnKey(SDL_GetKeyName(e.key.keysym.sym), false);
                break;
            case SDL_TEXTINPUT:
                events.OnTextInput(e.text.text);
                break;
            default:
                break;
        }
    }
    return !quit_;
}

void Window::MakeCurrent() {
    if (window_) SDL_GL_MakeCurrent(window_, context_);
}

void Window::Present() {
    if (!window_) return;
    SDL_GL_SwapWindow(window_);
    // The offscreen driver's swap hands nothing to the software rasteriser, which then keeps every
    // orphaned vertex buffer of every frame queued: flush so each frame's work is done and freed.
    if (offscreen_) glFlush();
}

// Tells how many frames old the back buffer's contents are: 1 is the last frame, 2 the one before
// it, and 0 means unknown, so nothing in the buffer can be reused.
int Window::BackBufferAge() const {
    if (!window_) return 0;
    // SDL draws offscreen into an EGL pixel buffer, which has no second buffer to swap with.
    if (offscreen_) return 1;
    // A current EGL context shows that SDL chose EGL rather than GLX. The extension is checked
    // before the query because the age attribute is valid only with it.
    if (epoxy_has_egl() && eglGetCurrentContext() != EGL_NO_CONTEXT) {
        const EGLDisplay display = eglGetCurrentDisplay();
        if (!epoxy_has_egl_extension(display, "EGL_EXT_buffer_age")) return 0;
        EGLint age = 0;
        if (!eglQuerySurface(display, eglGetCurrentSurface(EGL_DRAW), EGL_BUFFER_AGE_EXT, &age)) return 0;
        return std::max(age, 0);
    }
#ifdef DROVAK_HAVE_X11
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (!display || !drawable ||
        !epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_EXT_buffer_age"))
        return 0;
    unsigned int age = 0;
    glXQueryDrawable(display, drawable, GLX_BACK_BUFFER_AGE_EXT, &age);
    // Capped while still unsigned, so a huge value cannot turn negative in the conversion to int.
    return static_cast<int>(std::min(age, 16u));
#else
    return 0;
#endif
}

void Window::ToggleFullscreen() {
    SetFullscreen(!IsFullscreen());
}

// SDL knows nothing of a window that covers the screen by its own size, so that case has its own
// flag. The desktop full-screen flag contains the SDL_WINDOW_FULLSCREEN bit, so the mask finds
// both kinds.
bool Window::IsFullscreen() const {
    return window_ && (ownFullscreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0);
}

// Either the window manager is asked, or the window drops its border and takes the display's
// bounds. Testing ownFullscreen_ first makes a window that went full screen by itself leave the
// same way.
void Window::SetFullscreen(bool on) {
    if (!window_ || offscreen_ || on == IsFullscreen()) return;
    // The place must be noted before anything changes, since RememberNormalPlace refuses to work
    // once the window is full screen.
    if (on) RememberNormalPlace();
    if (!ownFullscreen_ && WindowManagerDoesFullscreen()) {
        SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    } else if (on) {
        // Nobody to ask (a bare X server, a kiosk): the window covers its screen itself.
        const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(display, &bounds) != 0) return;
        // Set before the window moves, so that the move and resize events that follow do not
        // overwrite the normal place with the display's bounds.
        ownFullscreen_ = true;
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
    } else {
        ownFullscreen_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, normal_.width, normal_.height);
        if (placed_)
            SDL_SetWindowPosition(window_, normal_.x, normal_.y);
        else
            SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    // The fit uses the size SDL reports now; if a window manager changes it later, the size event
    // fits again.
    Refit();
}

// Answers true wherever X11 is not in use or SDL cannot tell, leaving the work to SDL. A build
// without the X11 headers cannot ask the root window, so there X11 counts as unable.
bool Window::WindowManagerDoesFullscreen() const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info)) return true;
#ifdef DROVAK_HAVE_X11
    if (info.subsystem != SDL_SYSWM_X11) return true;
    // A window manager that can make windows full screen says so on the root window (EWMH).
    Display* display = info.info.x11.display;
    // With True, XInternAtom only looks names up. An atom that nobody has created cannot have been
    // announced, so None means no support.
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    if (supported == None || fullscreen == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 1024, False, XA_ATOM, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 32) {
        // Xlib returns format 32 data as an array of longs, even where a long has 64 bits, so it
        // can be read as Atom values.
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == fullscreen;
    }
    if (data) XFree(data);
    return found;
#else
    return info.subsystem != SDL_SYSWM_X11;
#endif
}

// Full-screen and maximized sizes are skipped, so normal_ keeps what the window should return to.
// An empty size is skipped too.
void Window::RememberNormalPlace() {
    if (!window_ || IsFullscreen() || (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED)) return;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return;
    // A window manager places the frame where we ask, so the frame's corner is what comes back.
    int top = 0, left = 0;
    // With borders of 4 on the left and 30 on top, contents at 104,130 are kept as 100,100.
    // Without this the window would creep by the border's size each time it is reopened. If SDL
    // cannot tell the borders, the position stays as reported.
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
        x -= left;
        y -= top;
    }
    normal_ = {x, y, w, h};
    placed_ = true;
}

// The normal place is given even while the window is full screen or maximized, with those states
// as separate flags, so a later run can restore both.
WindowPlacement Window::Placement() const {
    WindowPlacement p;
    p.normal = normal_;
    p.hasPosition = placed_;
    p.fullscreen = IsFullscreen();
    p.maximized = window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
    return p;
}

// Open calls this after video has started; before that the list is empty.
std::vector<ScreenRect> Window::Screens() {
    std::vector<ScreenRect> screens;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return screens;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r{};
        // Usable bounds leave out task bars and the like; the full bounds serve when those cannot
        // be had. A display that gives neither is left out, so a place in the list need not equal
        // SDL's display index.
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 || SDL_GetDisplayBounds(i, &r) == 0)
            screens.push_back({r.x, r.y, r.w, r.h});
    }
    return screens;
}

// Focus changes are delivered before OnVisible in both directions. The first test makes a hide
// followed by a minimise count once.
void Window::SetVisible(bool visible, WindowEvents& events) {
    if (visible == visible_) return;
    visible_ = visible;
    // A phone app sent to the background loses the focus first, so the game saves.
    if (!visible && focused_) {
        focused_ = false;
        events.OnFocus(false);
    }
    // Showing the window does not by itself bring the focus, so SDL is asked; if it says yes, a
    // later focus event finds the flag set and is not reported twice.
    if (visible && !focused_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS)) {
        focused_ = true;
        events.OnFocus(true);
    }
    events.OnVisible(visible);
}

void Window::Resized(WindowEvents& events) {
    // Refitted before the call, so a listener that reads the fit inside OnResize sees the new
    // size.
    Refit();
    const glm::ivec2 d = DrawableSize();
    events.OnResize(d.x, d.y);
}

void Window::WaitEvent(int ms) {
    // The null pointer leaves the event in the queue, so the next PollEvents still handles it.
    if (window_) SDL_WaitEventTimeout(nullptr, ms);
}

// SDL sends the text events behind OnTextInput only while this is on; key events come either way.
void Window::SetTextInput(bool on) {
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace Engine
