#pragma once
// JourneyRun: the fixture of the player's-journey scenarios. Each test gets a fresh data folder, may
// lay saved records in it before a run (as an earlier version or an earlier day left them), runs the
// real drovak binary headless on a script from tests/fixtures/journey (copied next to the data, so its
// dumps land there and not in the source tree) and reads back what the game saved, dumped and logged.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace JourneyTests {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class JourneyRun : public ::testing::Test {
  public:
    // Every run sees this Saturday morning unless a test names another clock.
    static constexpr const char* kNow = "2026-03-14T09:30";

    void SetUp() override {
        if (!fs::exists(Program()) || !fs::exists(Program().parent_path() / "DefaultPackage"))
            GTEST_SKIP() << "no built game at " << Program();
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("drovak-journey-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override {
        std::error_code ec;
        if (!dir_.empty() && !HasFailure()) fs::remove_all(dir_, ec);
        if (HasFailure()) std::cerr << "journey files kept in " << dir_ << "\n";
    }

    static fs::path Program() {
        const char* bin = std::getenv("DROVAK_BIN_DIR");
        return fs::path(bin ? bin : DROVAK_BINARY_DIR "/bin") / "drovak";
    }
    static fs::path Fixture(const std::string& name) {
        return fs::path(DROVAK_SOURCE_DIR) / "tests/fixtures/journey" / name;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // A record laid in the data folder before the game starts; fields left out take their defaults.
    void Lay(const std::string& record, const nlohmann::json& fields) const {
        std::ofstream(dir_ / "data" / (record + ".json")) << nlohmann::json{{record, fields}}.dump();
    }
    nlohmann::json Saved(const std::string& record) const {
        const std::string text = Read(dir_ / "data" / (record + ".json"));
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text)[record];
    }
    // A scene dump the script wrote with "dump NAME".
    nlohmann::json Dump(const std::string& name) const {
        const std::string text = Read(dir_ / name);
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
    }
    static const nlohmann::json* Find(const nlohmann::json& dump, const std::string& path) {
        if (!dump.contains("objects")) return nullptr;
        for (const auto& object : dump["objects"])
            if (object["path"] == path) return &object;
        return nullptr;
    }
    // The analytics events of every run so far, in order, with the given name.
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> found;
        std::istringstream lines(Read(dir_ / "data" / "analytics" / "events.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            if (line.empty()) continue;
            auto event = nlohmann::json::parse(line, nullptr, false);
            if (!event.is_discarded() && event.value("name", "") == name) found.push_back(event);
        }
        return found;
    }
    // The lines of out that start with prefix, the prefix taken off.
    static std::vector<std::string> Lines(const std::string& out, const std::string& prefix) {
        std::vector<std::string> found;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
        return found;
    }

    // Runs the fixture script on the test's data folder; arguments go through a shell, keep them plain.
    RunResult Play(const std::string& script, const std::string& arguments = "",
                   const std::string& now = kNow, int seed = 7) const {
        const fs::path copy = dir_ / script;
        fs::copy_file(Fixture(script), copy, fs::copy_options::overwrite_existing);
        return RunScript(copy, arguments, now, seed);
    }
    // Runs a script file already in place.
    RunResult RunScript(const fs::path& script, const std::string& arguments = "",
                        const std::string& now = kNow, int seed = 7) const {
        const std::string command =
            "exec '" + Program().string() + "' --headless --seed " + std::to_string(seed) + " --now " + now +
            " --data-dir '" + (dir_ / "data").string() + "' --script '" + script.string() + "' " + arguments +
            " >'" + (dir_ / "stdout.txt").string() + "' 2>'" + (dir_ / "stderr.txt").string() + "'";
        const int status = std::system(command.c_str());
        RunResult result;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = Read(dir_ / "stdout.txt");
        result.err = Read(dir_ / "stderr.txt");
        return result;
    }

  protected:
    fs::path dir_;
};

}  // namespace JourneyTests
