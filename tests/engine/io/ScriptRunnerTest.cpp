/*
 * Plays short scripts through ScriptRunner against a host that records the calls it receives.
 * LoadText checks the whole script first; RunToEnd then ticks the runner once per frame, so events
 * and printed text can be compared exactly. Both clocks of the host come from one frame counter,
 * which makes waits in seconds repeatable. Bad lines are refused while loading, before a host is
 * involved, whereas a refusal by the host stops the script during the run.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "engine/script/ScriptHost.h"
#include "engine/script/ScriptRunner.h"

namespace {

using Engine::ScriptRunner;

// Records what the script does to the program; one Frame() tick is 1/60 s.
class FakeHost : public Engine::ScriptHost {
  public:
    long Frame() const override { return frame; }
    double Seconds() const override { return static_cast<double>(frame) / 60.0; }
    void PointerDown(const glm::vec2& p) override { events.push_back(Describe("down", p)); }
    void PointerUp(const glm::vec2& p) override { events.push_back(Describe("up", p)); }
    void PointerMove(const glm::vec2& p) override { events.push_back(Describe("move", p)); }
    // Carries the frame number like the pointer events, so tests can check its timing; keys,
    // chords and pads carry none and show order only.
    void Back() override { events.push_back("back@" + std::to_string(frame)); }
    void PressKey(Engine::Key key) override {
        events.push_back("key" + std::to_string(static_cast<int>(key)));
    }
    void PressChord(Engine::Key modifier, Engine::Key key) override {
        events.push_back("chord" + std::to_string(static_cast<int>(modifier)) + "+" +
                         std::to_string(static_cast<int>(key)));
    }
    void PressPad(Engine::PadButton button) override {
        events.push_back("pad" + std::to_string(static_cast<int>(button)));
    }
    void SetPads(int count) override { events.push_back("pads " + std::to_string(count)); }
    void TypeText(const std::string& text) override { events.push_back("type " + text); }
    void SetFocus(bool focused) override { events.push_back(focused ? "focus on" : "focus off"); }
    bool Screenshot(const std::string& path, std::string& error) override {
        // Returning before the event is recorded means a refused shot leaves no entry in events,
        // only the reason in error.
        if (!draws) {
            error = "this run draws nothing";
            return false;
        }
        events.push_back("shot " + path);
        return true;
    }
    std::ostream& Out() override { return out; }

    // Runs the script to its end, one tick per frame, for at most limit frames.
    void RunToEnd(ScriptRunner& runner, long limit = 10000) {
        // The counter moves after the tick, so on return it is one past the last frame that ran.
        // The limit ends the loop for a script that would not finish; the runner is then still
        // unfinished.
        for (; frame < limit && !runner.Finished(); ++frame) runner.Tick(*this);
    }

    std::string Describe(const char* what, const glm::vec2& p) const {
        // Coordinates are cut towards zero to whole numbers, so 799.9 would be recorded as 799.
        return std::string(what) + "@" + std::to_string(frame) + " " + std::to_string(static_cast<int>(p.x)) +
               "," + std::to_string(static_cast<int>(p.y));
    }

    long frame = 0;
    bool draws = true;
    std::vector<std::string> events;
    std::ostringstream out;
};

TEST(ScriptRunnerTest, WaitsInFramesAndSecondsAndPrints) {
    ScriptRunner runner;
    // The first line mixes a byte-order mark, a comment and a CRLF ending, none of which may
    // disturb the command after it. Print passes on the rest of its line as written, so the double
    // space and the quotes must come out unchanged.
    ASSERT_TRUE(
        runner.LoadText("\xEF\xBB\xBF# a comment, after a byte-order mark\r\n"
                        "print start  of run\n"
                        "wait 10 frames\n"
                        "key escape\n"
                        "wait 0.5s   # half a second\n"
                        "key back\n"
                        "wait 250ms\n"
                        "wait 1\n"
                        "print \"done\"\n",
                        "s.txt"))
        << runner.Error();
    FakeHost host;
    host.RunToEnd(runner);
    EXPECT_FALSE(runner.Failed()) << runner.Error();
    EXPECT_EQ(runner.ExitCode(), 0);
    EXPECT_EQ(host.out.str(), "start  of run\n\"done\"\n");
    // Escape after 10 frames; the next command a frame later, then 30 frames of half a second.
    EXPECT_EQ(host.events, (std::vector<std::string>{"back@10", "back@41"}));
    // The second key uses up frame 41, so 250 ms runs from frame 42 for 15 frames to 57, and the
    // bare 1 counts as a second, 60 frames more, to 117. The loop then adds one.
    EXPECT_EQ(host.frame, 118);  // the last print ran in frame 117
}

TEST(ScriptRunnerTest, DragsTypeAndFocusChanges) {
    ScriptRunner runner;
    // The drag covers 600 units upwards in three steps of 200. Unlike print, type drops the quotes
    // around its text and keeps the space inside them.
    ASSERT_TRUE(
        runner.LoadText("drag 100 1000 100 400 0.05\n"
                        "type \"Ann Lee\"\nkey backspace\nfocus lost\nfocus gained\n",
                        "s.txt"))
        << runner.Error();
    FakeHost host;
    host.RunToEnd(runner);
    EXPECT_FALSE(runner.Failed()) << runner.Error();
    // Three frames of 1/60 s cover 0.05 s: the finger moves a third of the way each frame.
    EXPECT_EQ(host.events,
              (std::vector<std::string>{"down@0 100,1000", "move@1 100,800", "move@2 100,600",
                                        "move@3 100,400", "up@3 100,400", "type Ann Lee",
                                        "key" + std::to_string(static_cast<int>(Engine::Key::Backspace)),
                                        "focus off", "focus on"}));
}

TEST(ScriptRunnerTest, KeysChordsAndPadButtons) {
    ScriptRunner runner;
    // Names are mapped before they reach the host: a digit becomes a Num key, select becomes
    // PadButton::Back, and connect and disconnect become pad counts of 1 and 0. A key with a
    // modifier must arrive as one chord, modifier first.
    ASSERT_TRUE(
        runner.LoadText("key 7\nkey q\nkey up\nkey ctrl+z\nkey shift+r\n"
                        "pad connect\npad a\npad select\npad disconnect\n",
                        "s.txt"))
        << runner.Error();
    FakeHost host;
    host.RunToEnd(runner);
    EXPECT_FALSE(runner.Failed()) << runner.Error();
    // A generic lambda, because it has to turn both Key and PadButton values into the numbers the
    // host records.
    const auto n = [](auto value) { return std::to_string(static_cast<int>(value)); };
    using Engine::Key;
    using Engine::PadButton;
    EXPECT_EQ(host.events,
              (std::vector<std::string>{"key" + n(Key::Num7), "key" + n(Key::Q), "key" + n(Key::Up),
                                        "chord" + n(Key::Ctrl) + "+" + n(Key::Z),
                                        "chord" + n(Key::Shift) + "+" + n(Key::R), "pads 1",
                                        "pad" + n(PadButton::A), "pad" + n(PadButton::Back), "pads 0"}));
}

TEST(ScriptRunnerTest, BadLinesAreRefusedWithTheirLineNumber) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait 1\ntapp Canvas/Play\n", "s.txt:2: unknown command 'tapp'"},
        {"\n\nwait soon\n", "s.txt:3: wait: 'soon' is not a duration"},
        {"wait 1.5 frames\n", "s.txt:1: wait: a whole number of frames expected"},
        {"wait 2 hours\n", "s.txt:1: wait: unknown unit 'hours'"},
        {"key shift\n", "s.txt:1: key: unknown key 'shift'"},
        {"key ctrl+\n", "s.txt:1: key: unknown key 'ctrl+'"},
        {"pad z\n", "s.txt:1: pad: unknown pad button 'z'"},
        {"drag 1 2 3\n", "s.txt:1: drag: two positions and an optional duration expected"},
        {"focus maybe\n", "s.txt:1: focus: lost or gained expected"},
        {"print \"unfinished\n", "s.txt:1: unclosed quote"},
        {"screenshot\n", "s.txt:1: screenshot: 1 argument(s) expected"},
        {"quit now\n", "s.txt:1: quit: 0 argument(s) expected"},
    };
    for (const auto& c : cases) {
        ScriptRunner runner;
        EXPECT_FALSE(runner.LoadText(c.script, "s.txt")) << c.script;
        // rfind from position 0 matches at the start only, so the message must begin with the
        // expected text but may go on after it.
        EXPECT_EQ(runner.Error().rfind(c.error, 0), 0u) << runner.Error();
        EXPECT_EQ(runner.ExitCode(), 1);
        // A refused script counts as finished without a single tick, so a loop like RunToEnd would
        // stop at once.
        EXPECT_TRUE(runner.Finished());
    }
}

TEST(ScriptRunnerTest, ARunTimeFailureStopsTheScriptAtItsLine) {
    ScriptRunner runner;
    ASSERT_TRUE(runner.LoadText("print one\nscreenshot shot.png\nprint never\n", "s.txt", "/scripts"));
    FakeHost host;
    host.draws = false;
    host.RunToEnd(runner);
    EXPECT_TRUE(runner.Failed());
    // The runner puts file, line and command in front of the host's own reason.
    EXPECT_EQ(runner.Error(), "s.txt:2: screenshot: this run draws nothing");
    EXPECT_EQ(host.out.str(), "one\n");

    ScriptRunner drawing;
    // The relative path is joined to the script folder while the absolute one stays as it is. Quit
    // ends the run without failure, so the last print leaves no output.
    ASSERT_TRUE(drawing.LoadText("screenshot shot.png\nscreenshot /tmp/abs.png\nquit\nprint never\n", "s.txt",
                                 "/scripts"));
    FakeHost host2;
    host2.RunToEnd(drawing);
    EXPECT_FALSE(drawing.Failed());
    EXPECT_EQ(host2.events, (std::vector<std::string>{"shot /scripts/shot.png", "shot /tmp/abs.png"}));
    EXPECT_EQ(host2.out.str(), "");
}

TEST(ScriptRunnerTest, MissingScriptFileIsAnError) {
    ScriptRunner runner;
    EXPECT_FALSE(runner.Load("/nonexistent/drovak/script.txt"));
    // There is no line to blame here, so the message has the path alone in front.
    EXPECT_EQ(runner.Error(), "/nonexistent/drovak/script.txt: cannot read the script");
}

}  // namespace
