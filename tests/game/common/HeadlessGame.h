#pragma once
// HeadlessGame: runs the built game as a scenario test does (its arguments, a script, a data folder) and
// hands back its exit status and everything it printed, for the assertion's message.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace GameTests {

class HeadlessGame {
  public:
    struct Result {
        int status = -1;
        std::string log;
    };

    // The game this build made; tests skip when it is not there.
    static std::filesystem::path Binary() {
        return std::filesystem::path(DROVAK_BINARY_DIR) / "bin" / "drovak";
    }

    // The game with `arguments` after its name, printing into `logFile`.
    static Result Run(const std::string& arguments, const std::filesystem::path& logFile) {
        const std::string command = Binary().string() + " " + arguments + " > " + logFile.string() + " 2>&1";
        Result result;
        result.status = std::system(command.c_str());
        std::ifstream in(logFile);
        result.log.assign(std::istreambuf_iterator<char>(in), {});
        return result;
    }
};

}  // namespace GameTests
