#include "engine/window/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/StartupTrace.h"

namespace Engine {

Window::~Window() {
    Close();
}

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
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "Window: cannot start video (%s)\n", SDL_GetError());
        return false;
    }
    StartupTrace::Mark("video started");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_) {
        std::fprintf(stderr, "Window: cannot create window (%s)\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    StartupTrace::Mark("window made");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        std::fprintf(stderr, "Window: cannot create an OpenGL ES 3.0 context (%s)\n", SDL_GetError());
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(options.vsync && !options.offscreen ? 1 : 0);
    SDL_SetWindowMinimumSize(window_, 180, 320);
    SDL_StopTextInput();
    focused_ = true;
    quit_ = closeRequested_ = false;
    Refit();
    return true;
}

void Window::Close() {
    if (!window_) return;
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

glm::vec2 Window::PointerToReference(int x, int y) const {
    // Mouse positions are in window points; the framebuffer may have more pixels (high DPI).
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const glm::ivec2 d = DrawableSize();
    const glm::vec2 pixel(x * static_cast<float>(d.x) / std::max(ww, 1),
                          y * static_cast<float>(d.y) / std::max(wh, 1));
    return fit_.ToReference(pixel);
}

void Window::RequestClose() {
    closeRequested_ = true;
}

bool Window::PollEvents(WindowEvents& events) {
    if (!window_) return false;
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
                        if (focused_) {
                            focused_ = false;
                            events.OnFocus(false);
                        }
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED: {
                        Refit();
                        const glm::ivec2 d = DrawableSize();
                        events.OnResize(d.x, d.y);
                        break;
                    }
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_RESTORED:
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
                SDL_GetMouseState(&x, &y);
                if (steps != glm::vec2(0.0f)) events.OnWheel(PointerToReference(x, y), steps);
                break;
            }
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                    if (!e.key.repeat) events.OnBack();
                } else if (e.key.keysym.sym == SDLK_F11) {
                    if (!e.key.repeat) ToggleFullscreen();
                } else {
                    events.OnKey(SDL_GetKeyName(e.key.keysym.sym), true);
                }
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym != SDLK_ESCAPE && e.key.keysym.sym != SDLK_F11)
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

void Window::ToggleFullscreen() {
    if (!window_) return;
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    Refit();
}

void Window::SetTextInput(bool on) {
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace Engine
