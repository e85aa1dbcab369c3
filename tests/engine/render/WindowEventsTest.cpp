/*
 * Pushes made-up SDL events through a real offscreen window and compares the calls it makes on its
 * listener, in order, with an expected log. One poll handles the whole queue.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/window/Window.h"

namespace Engine {
namespace {

// Writes each call as a short text, so one vector comparison checks both order and content.
struct Recorder : WindowEvents {
    std::vector<std::string> log;
    void OnPointerDown(const glm::vec2& p) override {
        log.push_back("down " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
    }
    void OnPointerUp(const glm::vec2&) override { log.push_back("up"); }
    void OnBack() override { log.push_back("back"); }
    void OnFocus(bool focused) override { log.push_back(focused ? "focus" : "blur"); }
    void OnQuit() override { log.push_back("quit"); }
};

void Push(SDL_Event e) {
    SDL_PushEvent(&e);
}

TEST(Window, ClosingDeliversFocusLossBeforeQuitAndPointerInReferencePixels) {
    Window window;
    WindowOptions options;
    options.offscreen = true;
    ASSERT_TRUE(window.Open(options));
    SDL_PumpEvents();
    // Opening the window can queue events of its own, which would otherwise end up in the log.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Recorder r;

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 270;  // the centre of a 540 x 960 window
    e.button.y = 480;
    Push(e);
    // Button and position carry over from the press, as only the type changes.
    e.type = SDL_MOUSEBUTTONUP;
    Push(e);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // Quit makes the poll return false. The 540-wide window shows a 1080-wide reference screen, so
    // 270,480 arrives doubled as 540,960.
    EXPECT_FALSE(window.PollEvents(r));
    const std::vector<std::string> expected{"down 540,960", "up", "back", "blur", "quit"};
    EXPECT_EQ(r.log, expected);
    // A second close asks nothing more of the game.
    Push(quit);
    window.PollEvents(r);
    EXPECT_EQ(r.log.size(), expected.size());
}

}  // namespace
}  // namespace Engine
