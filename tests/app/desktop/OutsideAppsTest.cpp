// A desktop with no mail program: the feedback button says so in a toast and puts the address on the
// clipboard, and the game goes on.
#include "DesktopRun.h"

namespace DesktopTests {
namespace {

TEST_F(DesktopRun, FeedbackWithoutAMailProgramToastsAndCopiesTheAddress) {
    if (Shell("command -v xclip").empty()) GTEST_SKIP() << "xclip is not installed";
    // xdg-open as it answers when nothing on the desktop handles mailto: addresses.
    fs::create_directories(dir_ / "bin");
    std::ofstream(dir_ / "bin" / "xdg-open") << "#!/bin/sh\nexit 3\n";
    fs::permissions(dir_ / "bin" / "xdg-open", fs::perms::owner_all);
    // The helper's answer comes back on the wall clock, so the script waits for the toast rather than
    // for a time; the second toast follows the first's two seconds, so it is the one showing 2.5 s on.
    std::ofstream(dir_ / "script.txt")
        << "wait 1s\n"
           "tap UIManager/SafeArea/GameUIForm/TopBar/BtnSetting\n"
           "wait 1s\n"
           "expect AdOverlay/Toast inactive\n"
           "tap UIManager/SafeArea/SettingsUIForm/Panel/MailCell/Mail\n"
           "waitfor AdOverlay/Toast active 60\n"
           "dump "
        << (dir_ / "first.json").string() << "\nscreenshot " << (dir_ / "toast.png").string()
        << "\nwait 2.5s\n"
           "dump "
        << (dir_ / "second.json").string() << "\nwait 60s\n";
    const std::string window = Start("--script '" + (dir_ / "script.txt").string() + "'",
                                     "PATH='" + (dir_ / "bin").string() + ":" + std::getenv("PATH") + "'");
    ASSERT_FALSE(window.empty()) << Err();
    const std::string second = WaitForDump(dir_ / "second.json");
    ASSERT_FALSE(second.empty()) << Err();
    EXPECT_NE(Read(dir_ / "first.json").find("No mail app found on this device"), std::string::npos);
    EXPECT_NE(second.find("Address copied to the clipboard: feedback@drovak.invalid"), std::string::npos)
        << second.substr(0, 2000);
    EXPECT_EQ(Shell("xclip -selection clipboard -o"), "feedback@drovak.invalid");
    // The settings screen is still there, taking taps: nothing waited for the mail program.
    EXPECT_NE(second.find("UIManager/SafeArea/SettingsUIForm/Panel/MailCell/Mail"), std::string::npos);
    Stop();
}

}  // namespace
}  // namespace DesktopTests
