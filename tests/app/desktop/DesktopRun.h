#pragma once
// DesktopRun: the fixture of the desktop tests. Each test gets its own bare X server (Xvfb, no window
// manager) and a fresh data folder, starts the real drovak program in a window there, and looks at the
// window from outside as a desktop would (xdotool, xwininfo, ImageMagick's import).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace DesktopTests {

namespace fs = std::filesystem;

struct Geometry {
    int x = -1, y = -1, width = -1, height = -1;
    bool operator==(const Geometry&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Geometry& g) {
    return out << g.width << "x" << g.height << "+" << g.x << "+" << g.y;
}

class DesktopRun : public ::testing::Test {
  public:
    static constexpr int kScreenWidth = 1280, kScreenHeight = 1024;

    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "xwininfo", "import"})
            if (Shell(std::string("command -v ") + tool).empty()) GTEST_SKIP() << tool << " is not installed";
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("drovak-desktop-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_ / "data");
        StartX();
        const std::string root = Shell("xwininfo -root");
        ASSERT_NE(root.find("Width: " + std::to_string(kScreenWidth)), std::string::npos) << root;
        ASSERT_TRUE(Shell("xdotool search --name '^Drovak$'").empty()) << "a game window is there already";
    }
    void TearDown() override {
        Stop();
        if (xPid_ > 0) {
            kill(xPid_, SIGTERM);
            waitpid(xPid_, nullptr, 0);
        }
        std::error_code ec;
        if (!dir_.empty() && !HasFailure()) fs::remove_all(dir_, ec);
        if (HasFailure()) std::cerr << "desktop test files kept in " << dir_ << "\n";
    }

    static fs::path Program() {
        const char* bin = std::getenv("DROVAK_BIN_DIR");
        return fs::path(bin ? bin : DROVAK_BINARY_DIR "/bin") / "drovak";
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Output of a shell command run against the test's X server.
    std::string Shell(const std::string& command) const {
        const std::string full =
            (display_.empty() ? "" : "DISPLAY=" + display_ + " ") + command + " 2>/dev/null";
        std::string out;
        if (FILE* pipe = popen(full.c_str(), "r")) {
            char buffer[4096];
            while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
            pclose(pipe);
        }
        while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
        return out;
    }

    // Starts the game in a window (env: extra "NAME=value" words before the program); waits for it
    // to be playable and returns its X window id, empty when it never showed.
    std::string Start(const std::string& arguments = "", const std::string& env = "") {
        Stop();
        gameStatus_ = -1;
        const std::string command =
            "exec env DISPLAY=" + display_ + " " + env + " '" + Program().string() + "' --data-dir '" +
            (dir_ / "data").string() + "' --now 2026-03-14T09:30 " + arguments + " >'" +
            (dir_ / "stdout.txt").string() + "' 2>'" + (dir_ / "stderr.txt").string() + "'";
        gamePid_ = fork();
        if (gamePid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that dies takes its game along
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // The same process all along (sh and env exec into it): its log names it.
        const std::string mine = "(pid " + std::to_string(gamePid_) + ")";
        if (!WaitFor([&] {
                const std::string log = Log();
                return (log.find(mine) != std::string::npos &&
                        log.find("[launch] playable") != std::string::npos) ||
                       Ended();
            }) ||
            Ended())
            return {};
        // The server may map the window a moment after the game's first frame.
        std::string ids;
        if (!WaitFor(
                [&] { return !(ids = Shell("xdotool search --onlyvisible --name '^Drovak$'")).empty(); }))
            std::cerr << "no window named Drovak; the server has:\n" << Shell("xwininfo -root -tree") << "\n";
        return ids.substr(0, ids.find('\n'));
    }
    // Ends the game as the desktop does at log-out (SIGTERM); returns its exit status.
    int Stop() {
        if (gamePid_ > 0) {
            kill(gamePid_, SIGTERM);
            waitpid(gamePid_, &gameStatus_, 0);
            gamePid_ = -1;
        }
        return WIFEXITED(gameStatus_) ? WEXITSTATUS(gameStatus_) : -1;
    }
    // Whether the game has ended on its own (a failed script, a crash).
    bool Ended() {
        if (gamePid_ > 0 && waitpid(gamePid_, &gameStatus_, WNOHANG) == gamePid_) gamePid_ = -1;
        return gamePid_ <= 0;
    }

    Geometry WindowGeometry(const std::string& window) const {
        Geometry g;
        std::istringstream lines(Shell("xwininfo -id " + window));
        for (std::string line; std::getline(lines, line);) {
            auto value = [&](const char* label, int& out) {
                const auto at = line.find(label);
                if (at != std::string::npos) out = std::atoi(line.c_str() + at + std::strlen(label));
            };
            value("Absolute upper-left X:", g.x);
            value("Absolute upper-left Y:", g.y);
            value("Width:", g.width);
            value("Height:", g.height);
        }
        return g;
    }
    // The colour of one pixel of the whole screen, as "#RRGGBB".
    std::string ScreenPixel(int x, int y) const {
        const std::string text =
            Shell("import -window root -crop 1x1+" + std::to_string(x) + "+" + std::to_string(y) + " txt:-");
        const auto hash = text.find('#');
        return hash == std::string::npos ? "" : text.substr(hash, 7);
    }
    // Keys as the player types them (xdotool's names: "F11", "alt+Return").
    void Key(const std::string& window, const std::string& keys) const {
        Shell("xdotool windowfocus --sync " + window + " key " + keys);
    }

    std::string Log() const { return Read(dir_ / "data" / "drovak.log"); }
    std::string Err() const { return Read(dir_ / "stderr.txt"); }

    // The scene dump the game writes to file, once it is all there (the file shows up before its
    // last byte does); empty when it never came.
    static std::string WaitForDump(const fs::path& file) {
        std::string text;
        WaitFor([&] { return nlohmann::json::accept(text = Read(file)); });
        return nlohmann::json::accept(text) ? text : std::string();
    }

    // Polls until done() holds. The limit only stops a test that is already failing: a loaded
    // machine may take many seconds for what an idle one does at once.
    static bool WaitFor(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }

  protected:
    fs::path dir_;

  private:
    // A display number of its own, picked at random far above the usual ones: a machine shared with
    // other sandboxes may hold servers this one cannot see, whose lock files look stale from here.
    // Xvfb itself refuses a number that is taken; then another is tried.
    void StartX() {
        std::mt19937 pick(std::random_device{}());
        for (int attempt = 0; attempt < 20 && display_.empty(); ++attempt) {
            const std::string number = std::to_string(std::uniform_int_distribution<int>(2000, 60000)(pick));
            if (fs::exists("/tmp/.X" + number + "-lock") || fs::exists("/tmp/.X11-unix/X" + number)) continue;
            int fds[2];
            ASSERT_EQ(pipe(fds), 0);
            xPid_ = fork();
            if (xPid_ == 0) {
                close(fds[0]);
                prctl(PR_SET_PDEATHSIG, SIGKILL);  // no server outlives a test that dies
                const std::string fd = std::to_string(fds[1]);
                const std::string screen =
                    std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
                execlp("Xvfb", "Xvfb", (":" + number).c_str(), "-displayfd", fd.c_str(), "-screen", "0",
                       screen.c_str(), "-nolisten", "tcp", static_cast<char*>(nullptr));
                _exit(127);
            }
            close(fds[1]);
            if (ReadyLine(fds[0]) == number) {
                display_ = ":" + number;
            } else {
                kill(xPid_, SIGKILL);
                waitpid(xPid_, nullptr, 0);
                xPid_ = -1;
            }
            close(fds[0]);
        }
        ASSERT_FALSE(display_.empty()) << "Xvfb did not start";
    }
    // What the server writes to its -displayfd once it takes clients: the number, then a newline in a
    // write of its own. The pipe stays open until the newline: a server whose second write finds the
    // pipe closed gives up ("Cannot write display number") just after it said it was ready.
    static std::string ReadyLine(int fd) {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (line.find('\n') == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{fd, POLLIN, 0};
            if (left.count() <= 0) return {};
            const int polled = poll(&ready, 1, static_cast<int>(left.count()));
            if (polled < 0 && errno == EINTR) continue;
            if (polled <= 0) return {};
            char buffer[16];
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n <= 0) return {};  // the server ended before it was ready
            line.append(buffer, static_cast<size_t>(n));
        }
        return line.substr(0, line.find('\n'));
    }

    std::string display_;
    pid_t xPid_ = -1;
    pid_t gamePid_ = -1;
    int gameStatus_ = -1;  // the wait status of the last game that ended
};

}  // namespace DesktopTests
