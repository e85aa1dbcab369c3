// The game's window on a desktop: where it opens, full screen, what it prints, and a window nobody sees.
#include "DesktopRun.h"

namespace DesktopTests {
namespace {

TEST_F(DesktopRun, TheWindowReopensWhereItWasAndFullScreenFollowsItsKeysAtOnce) {
    const std::string window = Start();
    ASSERT_FALSE(window.empty()) << Err();
    // A player's terminal hears only about problems; the developer log has the rest.
    EXPECT_EQ(Err().find("[launch]"), std::string::npos) << Err();
    EXPECT_EQ(Err().find("ad sdk:"), std::string::npos) << Err();
    EXPECT_NE(Log().find("ad sdk:"), std::string::npos);

    Shell("xdotool windowmove --sync " + window + " 100 50");
    Shell("xdotool windowsize --sync " + window + " 400 700");
    const Geometry placed{100, 50, 400, 700};
    ASSERT_TRUE(WaitFor([&] { return WindowGeometry(window) == placed; })) << WindowGeometry(window);

    // No window manager here to ask: F11 covers the screen all the same, and the picture follows.
    Key(window, "F11");
    const Geometry screen{0, 0, kScreenWidth, kScreenHeight};
    ASSERT_TRUE(WaitFor([&] { return WindowGeometry(window) == screen; })) << WindowGeometry(window);
    // Below the old window's bottom edge, where the bare root window was black.
    EXPECT_TRUE(WaitFor([&] { return ScreenPixel(kScreenWidth / 2, 900) != "#000000"; }));
    Key(window, "alt+Return");
    EXPECT_TRUE(WaitFor([&] { return WindowGeometry(window) == placed; })) << WindowGeometry(window);
    Key(window, "alt+Return");
    ASSERT_TRUE(WaitFor([&] { return WindowGeometry(window) == screen; })) << WindowGeometry(window);

    // Hidden, it draws nothing; shown again, it draws at once.
    Shell("xdotool windowunmap --sync " + window);
    EXPECT_TRUE(WaitFor([&] { return Log().find("[window] hidden: drawing stops") != std::string::npos; }));
    Shell("xdotool windowmap --sync " + window);
    EXPECT_TRUE(WaitFor([&] { return Log().find("[window] shown: drawing again") != std::string::npos; }));

    EXPECT_EQ(Stop(), 0) << Err();
    const std::string again = Start();
    ASSERT_FALSE(again.empty()) << Err();
    EXPECT_TRUE(WaitFor([&] { return WindowGeometry(again) == screen; })) << "full screen again";
    Key(again, "F11");
    EXPECT_TRUE(WaitFor([&] { return WindowGeometry(again) == placed; })) << WindowGeometry(again);
    EXPECT_EQ(Stop(), 0);
    // The second run's log is new; the first one's is kept beside it.
    EXPECT_NE(Read(dir_ / "data" / "drovak.log.1").find("[window] hidden"), std::string::npos);
    EXPECT_EQ(Log().find("[window] hidden"), std::string::npos);
}

// A minimised phone app does not run: while the window is hidden the daily challenge's countdown
// stands still, as everything else in the game does.
TEST_F(DesktopRun, TheDailyCountdownStandsStillWhileTheWindowIsHidden) {
    auto seconds = [&](const char* dump) {
        const std::string text = Read(dir_ / dump);
        const auto at = text.find("Time: ");
        if (at == std::string::npos) return -1;
        const int minutes = std::atoi(text.c_str() + at + 6);
        return minutes * 60 + std::atoi(text.c_str() + text.find(':', at + 6) + 1);
    };
    // The dumps are ten seconds of play apart: time enough for the window to be hidden in between on
    // a loaded machine, which the log then confirms.
    std::ofstream(dir_ / "script.txt")
        << "daily 0\nwait 2s\n"
           "bottle 0\nbottle 10\nwaitpours\nwait 1s\n"  // the first pour starts it
           "dump "
        << (dir_ / "before.json").string() << "\nwait 10s\ndump " << (dir_ / "after.json").string()
        << "\nwait 60s\n";
    const std::string window = Start("--seed 7 --script '" + (dir_ / "script.txt").string() + "'");
    ASSERT_FALSE(window.empty()) << Err();
    ASSERT_FALSE(WaitForDump(dir_ / "before.json").empty()) << Err();
    Shell("xdotool windowunmap --sync " + window);
    ASSERT_TRUE(WaitFor([&] { return Log().find("[window] hidden: drawing stops") != std::string::npos; }));
    ASSERT_FALSE(fs::exists(dir_ / "after.json")) << "the window was hidden too late to tell";
    std::this_thread::sleep_for(std::chrono::seconds(4));
    EXPECT_FALSE(fs::exists(dir_ / "after.json")) << "the game ran on while hidden";
    Shell("xdotool windowmap --sync " + window);
    ASSERT_FALSE(WaitForDump(dir_ / "after.json").empty()) << Err();
    const int before = seconds("before.json"), after = seconds("after.json");
    ASSERT_GT(before, 0) << Read(dir_ / "before.json").substr(0, 500);
    // Ten seconds of play between the two, whatever the time spent hidden.
    EXPECT_GE(before - after, 9) << before << " -> " << after;
    EXPECT_LE(before - after, 11) << before << " -> " << after;
    Stop();
}

TEST_F(DesktopRun, APlaceOffEveryScreenOpensOnTheScreenAndVerboseTellsAll) {
    // As a run on a wider desk left it: far to the right, taller than this screen.
    std::ofstream(dir_ / "data" / "Preferences.json")
        << R"({"Preferences":{"FirstLaunch":1,"WindowX":3000,"WindowY":200,"WindowWidth":540,)"
        << R"("WindowHeight":1500,"WindowFullScreen":0,"WindowMaximized":0}})";
    const std::string window = Start("--verbose");
    ASSERT_FALSE(window.empty()) << Err();
    const Geometry expected{(kScreenWidth - 540) / 2, 0, 540, kScreenHeight};
    EXPECT_TRUE(WaitFor([&] { return WindowGeometry(window) == expected; })) << WindowGeometry(window) << "\n"
                                                                             << Log();
    // The terminal hears it just after the log file does.
    EXPECT_TRUE(WaitFor([&] { return Err().find("[launch] playable") != std::string::npos; })) << Err();
}

}  // namespace
}  // namespace DesktopTests
