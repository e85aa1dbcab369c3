#pragma once
// ScriptRunner: plays a scenario script against the running game, one command a line, as a player
// would: taps, the back key, waits, dumps of the visible scene, screenshots. The program calls Tick
// once per frame before the frame runs. A bad line stops the run with its line number and a non-zero
// exit code, both at load time (unknown command, bad arguments) and while running (no such object).
#include <string>
#include <vector>

#include "engine/script/ScriptCommands.h"

namespace Engine {

class ScriptRunner {
  public:
    // Reads and checks a script file; false with Error() set when it cannot be read or a line is bad.
    bool Load(const std::string& path);
    // The same from text; sourceName appears in messages, folder resolves relative paths.
    bool LoadText(const std::string& text, const std::string& sourceName, const std::string& folder = ".");

    // Whether any line of the loaded script is this command (the program sets up drawing for screenshots).
    bool UsesCommand(const std::string& name) const;

    // Runs commands until one waits or the script ends.
    void Tick(ScriptHost& host);
    bool Finished() const { return finished_; }
    bool Failed() const { return failed_; }
    // "<script>:<line>: <message>", empty while all is well.
    const std::string& Error() const { return error_; }
    int ExitCode() const { return failed_ ? 1 : 0; }

    // Splits a line into words ("double quotes" keep spaces; # starts a comment outside quotes).
    static bool SplitLine(const std::string& text, int number, ScriptLine& line, std::string& error);

  private:
    void Apply(ScriptStep step, ScriptHost& host);
    void FailAt(int lineNumber, const std::string& message);

    std::string source_;
    std::string folder_;
    std::vector<ScriptLine> lines_;
    std::size_t next_ = 0;
    int runningLine_ = 0;
    bool finished_ = false;
    bool failed_ = false;
    std::string error_;
    // The current wait.
    ScriptStep::Kind waitKind_ = ScriptStep::Kind::Next;
    double waitUntil_ = 0;
    std::function<ScriptStep()> then_;
};

}  // namespace Engine
