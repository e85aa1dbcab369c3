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
    std::ofstream(dir_ / "script.txt")
        << "wait 1s\n"
           "tap UIManager/SafeArea/GameUIForm/TopBar/BtnSetting\n"
           "wait 1s\n"
           "tap UIManager/SafeArea/SettingsUIForm/Panel/MailCell/Mail\n"
           "wait 1s\n"
           "dump "
        << (dir_ / "first.json").string() << "\nscreenshot " << (dir_ / "toast.png").string()
        << "\nwait 2s\n"
           "dump "
        << (dir_ / "second.json").string() << "\nwait 30s\n";
    const std::string window = Start("--script '" + (dir_ / "script.txt").string() + "'",
                                     "PATH='" + (dir_ / "bin").string() + ":" + std::getenv("PATH") + "'");
    ASSERT_FALSE(window.empty()) << Err();
    EXPECT_TRUE(WaitFor([&] { return fs::exists(dir_ / "second.json"); })) << Err();
    EXPECT_NE(Read(dir_ / "first.json").find("No mail app found on this device"), std::string::npos);
    EXPECT_NE(Read(dir_ / "second.json").find("Address copied to the clipboard: feedback@drovak.invalid"),
              std::string::npos)
        << Read(dir_ / "second.json").substr(0, 2000);
    EXPECT_EQ(Shell("xclip -selection clipboard -o"), "feedback@drovak.invalid");
    // The settings screen is still there, taking taps: nothing waited for the mail program.
    EXPECT_NE(Read(dir_ / "second.json").find("UIManager/SafeArea/SettingsUIForm/Panel/MailCell/Mail"),
              std::string::npos);
    Stop();
}

}  // namespace
}  // namespace DesktopTests
