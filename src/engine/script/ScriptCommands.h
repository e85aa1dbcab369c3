#pragma once
// ScriptCommands: the registry of scenario commands ("tap", "wait", "dump" ...). Each command checks
// its arguments when the script is loaded, so a bad line fails before the game runs, and then runs as
// a step that may wait frames or seconds. Later parts of the game add their own commands here.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {

class ScriptHost;

// One line of a script after splitting: words, with "double quotes" keeping spaces together.
struct ScriptLine {
    int number = 0;
    std::string command;
    std::vector<std::string> args;
    std::string rest;  // everything after the command word, as written (for print)
};

// What a command asks the runner to do next.
struct ScriptStep {
    enum class Kind { Next, WaitFrames, WaitSeconds, Fail, Quit };
    Kind kind = Kind::Next;
    double amount = 0;                 // frames or seconds to wait
    std::string error;                 // for Fail
    std::function<ScriptStep()> then;  // runs when the wait is over (a tap's release)

    static ScriptStep Next() { return {}; }
    static ScriptStep Frames(long n, std::function<ScriptStep()> then = {}) {
        return {Kind::WaitFrames, static_cast<double>(n), {}, std::move(then)};
    }
    static ScriptStep Seconds(double s) { return {Kind::WaitSeconds, s, {}, {}}; }
    static ScriptStep Failure(std::string message) { return {Kind::Fail, 0, std::move(message), {}}; }
    static ScriptStep End() { return {Kind::Quit, 0, {}, {}}; }
};

struct ScriptContext {
    ScriptHost& host;
    std::string scriptFolder;  // relative paths in commands are taken from the script's folder
    const ScriptLine& line;
    // A path from a command argument, relative to the script's folder unless absolute.
    std::string ResolvePath(const std::string& path) const;
};

struct ScriptCommand {
    std::string usage;  // "tap PATH | tap X Y"
    // Empty when the arguments are acceptable, else what is wrong with them.
    std::function<std::string(const ScriptLine&)> check;
    std::function<ScriptStep(ScriptContext&)> run;
};

class ScriptCommands {
  public:
    // Adds or replaces a command.
    static void Register(const std::string& name, ScriptCommand command);
    static const ScriptCommand* Find(const std::string& name);
    static std::vector<std::string> Names();

  private:
    static std::map<std::string, ScriptCommand>& Table();
};

}  // namespace Engine
