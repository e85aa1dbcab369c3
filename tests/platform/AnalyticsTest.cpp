// Analytics events, attribution, the developer echo, the collector upload and crash reports.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsEcho.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/AttributionService.h"
#include "platform/analytics/CrashService.h"
#include "platform/device/Log.h"
#include "platform/device/Toast.h"

using namespace Platform::Analytics;

namespace {

// Keys keep the order they have in the file, because ordered_json doesn't sort them as plain json
// would. A missing file gives an empty list, and a malformed line throws out of the test.
std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
    return out;
}

// A one-thread HTTP collector on a loopback port: answers each request with the next status of a
// script (the last repeats) and keeps the requests it got.
class FakeCollector {
  public:
    // The script needs at least one status, since Serve clamps its index to the last entry. With
    // {500, 200} the first request gets 500, the second and later ones 200.
    explicit FakeCollector(std::vector<int> statuses) : statuses_(std::move(statuses)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        // The port was left at zero, so the kernel picks a free one at bind; getsockname reads it
        // back for Url().
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(fd_, 8);
        // Started last, when the socket already listens, because Serve goes straight to accept.
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeCollector() {
        // The flag goes up before the shutdown, which wakes a blocked accept so that Serve can
        // return. The join comes before the members die, as the thread uses them until then.
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/events"; }
    // Returns a copy made under the lock, so a test can read it while the server thread goes on
    // adding requests.
    std::vector<std::string> Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

  private:
    void Serve() {
        while (!stop_) {
            const int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buf[4096];
            // npos means the headers haven't ended yet and the full length is unknown. TCP may cut
            // a request anywhere, so the loop gathers pieces until enough bytes are there.
            size_t want = std::string::npos;
            while (want == std::string::npos || request.size() < want) {
                const ssize_t n = ::recv(client, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, size_t(n));
                const auto end = request.find("\r\n\r\n");
                if (want == std::string::npos && end != std::string::npos) {
                    const auto cl = request.find("Content-Length: ");
                    // Headers, their four closing bytes and the body; 16 is the length of
                    // "Content-Length: ". If the headers end at byte 120 and the body has 45
                    // bytes, want is 169. Without that header the body counts as empty.
                    want = end + 4 + (cl == std::string::npos ? 0 : std::stoul(request.substr(cl + 16)));
                }
            }
            int status;
            {
                std::lock_guard lock(mutex_);
                // Stored before the reply goes out, so a client that has its answer can rely on
                // Requests() holding what it sent.
                requests_.push_back(request);
                status = statuses_[std::min(requests_.size() - 1, statuses_.size() - 1)];
            }
            const std::string reply =
                "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }
    std::vector<int> statuses_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace

TEST(Analytics, EventsAndAttributionLandInTheLogInOrder) {
    Platform::Log::SetConsoleEnabled(false);
    TempFolder dir("analytics");
    AnalyticsService service(dir.path);
    service.Start(true, LogLevel::Verbose, "KEY0000000000000000K");
    service.LogEvent("Level_End",
                     {{"level_idx", "15"}, {"bottle_id", "3"}, {"background_id", "0"}, {"duration", "42"}});
    service.LogEvent("Click_Setting");
    AttributionService(service).TrackEvent("k3v9qa");

    const auto lines = ReadLines(dir.path / "events.jsonl");
    // An assertion, not an expectation, because the checks below index into the list.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["name"], "Level_End");
    EXPECT_EQ(lines[0]["kind"], "event");
    EXPECT_EQ(lines[0]["session"], service.SessionId());
    EXPECT_FALSE(lines[0]["ts"].get<std::string>().empty());
    // The file has to keep the caller's order; sorted keys would begin with background_id and fail
    // the comparison.
    std::vector<std::string> keys;
    for (const auto& [k, v] : lines[0]["params"].items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"level_idx", "bottle_id", "background_id", "duration"}));
    EXPECT_TRUE(lines[1]["params"].empty());
    EXPECT_EQ(lines[2]["kind"], "attribution");
    EXPECT_EQ(lines[2]["params"]["token"], "k3v9qa");
    // Events and attributions share one sequence, so the third line is two numbers after the
    // first. Comparing the distance leaves the starting number open.
    EXPECT_EQ(lines[0]["seq"].get<int>() + 2, lines[2]["seq"].get<int>());
}

TEST(Analytics, MilestoneTokensComeFromTheConfiguration) {
    for (int level : {15, 30, 60, 150, 250, 500, 750})
        EXPECT_TRUE(AttributionService::MilestoneToken(level)) << level;
    // 16 and 751 sit right beside milestones and 100 lies between two, so a match by range or by
    // "at least" would fail here.
    for (int level : {1, 16, 100, 751}) EXPECT_FALSE(AttributionService::MilestoneToken(level)) << level;
}

TEST(Analytics, EchoLogsAndToastsOnlyWhileOn) {
    std::vector<std::string> lines;
    std::mutex mutex;
    Platform::Log::SetConsoleEnabled(false);
    // The sink holds references to two locals, so it must be taken out before the test returns.
    // The lock is for log lines that come from other threads.
    Platform::Log::SetSink([&](Platform::Log::Level, const std::string& l) {
        std::lock_guard lock(mutex);
        lines.push_back(l);
    });
    // The toast queue is one instance for the whole process; entries left by another test would
    // spoil the counts.
    Platform::Toast::Instance().Clear();
    AnalyticsEcho::SetEnabled(false);
    AnalyticsEcho::Echo("Hint_Click", {{"success", "True"}});
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Platform::Toast::Instance().Pending(), 0u);

    AnalyticsEcho::SetEnabled(true);
    AnalyticsEcho::Echo("Hint_Click", {{"success", "True"}, {"x", "1"}});
    AnalyticsEcho::Echo("Click_Shop");
    AnalyticsEcho::SetEnabled(false);
    Platform::Log::SetSink(nullptr);
    // With parameters the text is the name and a colon, then one "key: value" line each, all ended
    // by CRLF; without any it is the bare name. The call made while the echo was off left nothing.
    EXPECT_EQ(lines, (std::vector<std::string>{"Hint_Click:\r\nsuccess: True\r\nx: 1\r\n", "Click_Shop"}));
    ASSERT_EQ(Platform::Toast::Instance().Pending(), 2u);
    EXPECT_EQ(Platform::Toast::Instance().Current()->text, lines[0]);
    Platform::Toast::Instance().Clear();
}

TEST(Analytics, UploadKeepsFailedBatchesAndSendsThemLaterWithoutLoggingTheKey) {
    Platform::Log::SetConsoleEnabled(false);
    std::vector<std::string> logged;
    std::mutex mutex;
    Platform::Log::SetSink([&](Platform::Log::Level, const std::string& l) {
        std::lock_guard lock(mutex);
        logged.push_back(l);
    });
    TempFolder dir("upload");
    FakeCollector collector({500, 200});
    EventFile file(dir.path / "events.jsonl");
    for (int i = 0; i < 5; ++i) file.Append(R"({"name":"e)" + std::to_string(i) + R"("})");
    // The 3 is the batch size: five lines go out as e0 to e2, then e3 and e4.
    UploadSettings settings{collector.Url(), "SECRETKEY1234567890X", 3, 3600, 3600, 3600};
    {
        EventUploader uploader(file, settings);
        EXPECT_FALSE(uploader.UploadNow()) << "the collector refused the first batch";
        // A refused batch ends the attempt after one request and leaves the offset where it was,
        // so the next call starts again from e0.
        EXPECT_EQ(uploader.DeliveredOffset(), 0u);
        EXPECT_TRUE(uploader.UploadNow());
        // One successful call sends every waiting batch, not just the next one.
        EXPECT_EQ(uploader.DeliveredOffset(), file.Size());
    }
    {
        // A new run picks up where the last delivery ended.
        file.Append(R"({"name":"e5"})");
        // This uploader gets only the file and the settings, so the delivered position must have
        // been kept outside the first object. Starting from zero would send e0 again and make more
        // than one request.
        EventUploader again(file, settings);
        EXPECT_LT(again.DeliveredOffset(), file.Size());
        EXPECT_TRUE(again.UploadNow());
    }
    Platform::Log::SetSink(nullptr);
    const auto requests = collector.Requests();
    ASSERT_EQ(requests.size(), 4u);  // refused batch, then 3 + 2 lines, then the new one
    EXPECT_NE(requests[1].find("X-Api-Key: SECRETKEY1234567890X"), std::string::npos);
    // The body is a JSON array of the file's lines, unchanged and joined by commas. This request
    // repeats the batch that was refused.
    EXPECT_NE(requests[1].find(R"([{"name":"e0"},{"name":"e1"},{"name":"e2"}])"), std::string::npos);
    EXPECT_NE(requests[3].find(R"([{"name":"e5"}])"), std::string::npos);
    // Searching for the start of the key alone also catches a shortened key in a log line.
    for (const auto& l : logged) EXPECT_EQ(l.find("SECRETKEY"), std::string::npos) << l;
}

TEST(Analytics, OnlyWebCollectorAddressesAreUsed) {
    EXPECT_TRUE(EventUploader::ValidUrl("https://collector.example/v1"));
    for (const char* bad : {"", "file:///etc/passwd", "ftp://x", "collector.example"})
        EXPECT_FALSE(EventUploader::ValidUrl(bad)) << bad;
}

TEST(CrashServiceTest, DependencyCheckAnswersOnAWorkerAndInstallsTheHandler) {
    TempFolder dir("crash-check");
    // These live outside the inner block because the worker writes them through references until
    // it is joined. The status starts at a value other than the expected one, so Available can
    // only come from the callback.
    std::atomic<bool> done{false};
    std::thread::id answeredOn;
    DependencyStatus status = DependencyStatus::UnavailableOther;
    {
        CrashService service(dir.path / "crashes", "9.9.9");
        service.CheckAndFixDependenciesAsync([&](DependencyStatus s) {
            status = s;
            answeredOn = std::this_thread::get_id();
            done = true;
        });
    }  // the service joins its worker when it goes
    ASSERT_TRUE(done);
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_NE(answeredOn, std::this_thread::get_id());
}

TEST(CrashServiceTest, ACrashLeavesAReportThatTheNextStartReports) {
    // The child runs this test afresh in a new process: it finds the parent's folder in the environment
    // (and makes none of its own, which its crash would leave behind).
    const char* inherited = std::getenv("DROVAK_CRASH_TEST_DIR");
    std::optional<TempFolder> dir;
    if (!inherited) dir.emplace("crash");
    // Reports get a subfolder of their own, so the log file in its parent isn't among the files
    // listed at the end.
    const std::filesystem::path folder = inherited ? std::filesystem::path(inherited) : dir->path / "crashes";
    ::setenv("DROVAK_CRASH_TEST_DIR", folder.c_str(), 1);
    // The crash happens in a child process; the parent plays the next start. Other tests leave SDK
    // threads behind, so the child starts afresh rather than as a fork of a threaded process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child waits for the check to answer before it raises the signal, so the crash meets a
    // service that has finished starting. The logged line comes before the service exists and must
    // still appear in the report.
    EXPECT_EXIT(
        {
            Platform::Log::SetConsoleEnabled(false);
            Platform::Log::Info("last words before the crash");
            Engine::Log::OpenFile(folder.parent_path() / "drovak.log");
            CrashService service(folder, "1.2.3");
            std::atomic<bool> ready{false};
            service.CheckAndFixDependenciesAsync([&](DependencyStatus) { ready = true; });
            while (!ready) std::this_thread::yield();
            ::raise(SIGSEGV);
        },
        testing::KilledBySignal(SIGSEGV),
        "drovak crashed; report: crashes/crash-.*\\.txt, log: .*/drovak\\.log");

    ::unsetenv("DROVAK_CRASH_TEST_DIR");
    // The next start: once the service is available, the report goes to the analytics log.
    Platform::Log::SetConsoleEnabled(false);
    std::vector<std::string> recorded;
    {
        // The block has to close before recorded is read, as the destructor joins the worker that
        // fills it. An empty callback is enough for reports to be handed on.
        CrashService next(folder, "1.2.3",
                          [&](const std::string&, const std::string& signal) { recorded.push_back(signal); });
        next.CheckAndFixDependenciesAsync({});
    }
    EXPECT_EQ(recorded, (std::vector<std::string>{"11 (SIGSEGV)"}));
    CrashService later(folder, "1.2.3");
    std::vector<std::filesystem::path> reports;
    // A report that was handed on stays on disk with the extension .reported, and the later
    // service must not pick it up again.
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().extension() == ".reported") reports.push_back(e.path());
    ASSERT_EQ(reports.size(), 1u);
    std::ifstream in(reports[0]);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("build: 1.2.3"), std::string::npos);
    EXPECT_NE(text.find("backtrace:"), std::string::npos);
    EXPECT_NE(text.find("last words before the crash"), std::string::npos);
    EXPECT_NE(text.find("log file: " + (folder.parent_path() / "drovak.log").string()), std::string::npos)
        << text;
    EXPECT_TRUE(later.ReportPendingCrashes().empty()) << "each report is reported once";
}

// A data folder with a path of well over a thousand characters (a deep home, a long user name) still
// gets its report.
TEST(CrashServiceTest, ALongDataPathStillGetsItsReport) {
    const char* inherited = std::getenv("DROVAK_CRASH_LONG_DIR");
    std::optional<TempFolder> dir;
    if (!inherited) dir.emplace("crash-long");
    std::filesystem::path folder = inherited ? std::filesystem::path(inherited) : dir->path;
    if (!inherited) {
        // Six names of 200 characters with their separators make 1206, and "/crashes" adds 8, so
        // the path passes 1100 wherever the temporary folder is. Each name stays below the usual
        // limit of 255.
        for (int i = 0; i < 6; ++i) folder /= std::string(200, static_cast<char>('a' + i));
        folder /= "crashes";
    }
    ASSERT_GT(folder.string().size(), 1100u);
    ::setenv("DROVAK_CRASH_LONG_DIR", folder.c_str(), 1);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The empty pattern accepts any output, so only the signal is checked here; whether a report
    // was written shows in the next start below.
    EXPECT_EXIT(
        {
            Platform::Log::SetConsoleEnabled(false);
            CrashService service(folder, "1.2.3");
            std::atomic<bool> ready{false};
            service.CheckAndFixDependenciesAsync([&](DependencyStatus) { ready = true; });
            while (!ready) std::this_thread::yield();
            ::raise(SIGABRT);
        },
        testing::KilledBySignal(SIGABRT), "");
    ::unsetenv("DROVAK_CRASH_LONG_DIR");
    Platform::Log::SetConsoleEnabled(false);
    std::vector<std::string> recorded;
    {
        CrashService next(folder, "1.2.3",
                          [&](const std::string&, const std::string& signal) { recorded.push_back(signal); });
        next.CheckAndFixDependenciesAsync({});
    }
    EXPECT_EQ(recorded, (std::vector<std::string>{"6 (SIGABRT)"}));
}

TEST(Analytics, TheServiceUploadsInTheBackgroundAfterEvents) {
    Platform::Log::SetConsoleEnabled(false);
    TempFolder dir("bg-upload");
    // Declared before the service and so destroyed after it, which keeps the address answering
    // while the uploader is still running.
    FakeCollector collector({200});
    UploadSettings settings{collector.Url(), "", 50, 3600, 3600, 3600};
    AnalyticsService service(dir.path, settings);
    service.Start(true, LogLevel::Info, "BGKEY000000000000000");
    service.LogEvent("Level_Start", {{"level_idx", "1"}});
    service.LogEvent("Level_End", {{"level_idx", "1"}});
    ASSERT_NE(service.Uploader(), nullptr);
    // Delivery happens on the uploader's own thread; give it a generous while.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // A timeout ends the loop as well, and the comparison after it then fails instead of the test
    // hanging.
    while (service.Uploader()->DeliveredOffset() < service.File().Size() &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(service.Uploader()->DeliveredOffset(), service.File().Size());
    const auto requests = collector.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_NE(requests.back().find("X-Api-Key: BGKEY000000000000000"), std::string::npos);
    // The two events may travel in one request or in two, depending on when the uploader wakes, so
    // the search covers all of them.
    std::string all;
    for (const auto& r : requests) all += r;
    EXPECT_NE(all.find("Level_End"), std::string::npos);
}
