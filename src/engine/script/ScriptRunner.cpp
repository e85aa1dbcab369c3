/*
 * Turns script text into checked lines and plays them as a small state machine driven by the frame
 * loop. LoadText splits the text, looks up each command and runs its argument check, keeping good
 * lines in lines_; Tick then takes them in order and hands each command's ScriptStep to Apply.
 * Apply turns the step into a wait, a failure or an end and stores its continuation in then_,
 * which Tick runs before the next line. A load has to come first, as it resets this state; a
 * failed one leaves finished_ set, so Tick does nothing.
 */
#include "engine/script/ScriptRunner.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/script/ScriptHost.h"

namespace Engine {

// Goes through the text once; a quote switches a mode and does not end the word, so a"b c"d is the
// single word ab cd. A blank or comment line returns true with an empty command, which LoadText
// skips.
bool ScriptRunner::SplitLine(const std::string& text, int number, ScriptLine& line, std::string& error) {
    line = ScriptLine{};
    line.number = number;
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    std::size_t restStart = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"')
                quoted = false;
            else
                word += c;
            continue;
        }
        if (c == '#' && !inWord) break;
        if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) {
                words.push_back(word);
                word.clear();
                inWord = false;
            }
            continue;
        }
        // The second word starts here, before its quote is stripped: print "a b" has the argument
        // a b, but a rest that still carries the quotes.
        if (!inWord && words.size() == 1 && restStart == std::string::npos) restStart = i;
        // Set before the quote test, so that "" counts as a word and becomes an empty argument.
        inWord = true;
        if (c == '"')
            quoted = true;
        else
            word += c;
    }
    if (quoted) {
        error = "unclosed quote";
        return false;
    }
    if (inWord) words.push_back(word);
    if (words.empty()) return true;
    line.command = words.front();
    line.args.assign(words.begin() + 1, words.end());
    if (restStart != std::string::npos) {
        line.rest = text.substr(restStart);
        while (!line.rest.empty() &&
               (line.rest.back() == ' ' || line.rest.back() == '\r' || line.rest.back() == '\t'))
            line.rest.pop_back();
    }
    return true;
}

bool ScriptRunner::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // LoadText, which otherwise sets the name, is not reached on this path, and FailAt puts it
        // in the message.
        source_ = path;
        FailAt(0, "cannot read the script");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return LoadText(text.str(), path, folder.empty() ? "." : folder);
}

bool ScriptRunner::LoadText(const std::string& text, const std::string& sourceName,
                            const std::string& folder) {
    source_ = sourceName;
    folder_ = folder;
    lines_.clear();
    next_ = 0;
    finished_ = failed_ = false;
    error_.clear();
    waitKind_ = ScriptStep::Kind::Next;
    then_ = nullptr;
    // Editors on some systems start UTF-8 files with a byte-order mark; it is not part of the first command.
    std::istringstream in(text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        ScriptLine line;
        std::string error;
        if (!SplitLine(raw, number, line, error)) {
            FailAt(number, error);
            return false;
        }
        if (line.command.empty()) continue;
        const ScriptCommand* command = ScriptCommands::Find(line.command);
        if (!command) {
            FailAt(number, "unknown command '" + line.command + "'");
            return false;
        }
        if (command->check) {
            if (std::string problem = command->check(line); !problem.empty()) {
                FailAt(number, line.command + ": " + problem + " (usage: " + command->usage + ")");
                return false;
            }
        }
        lines_.push_back(std::move(line));
    }
    return true;
}

bool ScriptRunner::UsesCommand(const std::string& name) const {
    for (const auto& line : lines_)
        if (line.command == name) return true;
    return false;
}

void ScriptRunner::FailAt(int lineNumber, const std::string& message) {
    failed_ = true;
    finished_ = true;
    error_ = lineNumber > 0 ? source_ + ":" + std::to_string(lineNumber) + ": " + message
                            : source_ + ": " + message;
}

void ScriptRunner::Apply(ScriptStep step, ScriptHost& host) {
    switch (step.kind) {
        case ScriptStep::Kind::Next:
            waitKind_ = ScriptStep::Kind::Next;
            break;
        case ScriptStep::Kind::WaitFrames:
            waitKind_ = step.kind;
            // The target is absolute: a wait of 2 asked for at frame 10 ends in the first Tick
            // that sees frame 12. A wait of 0 is over within the same Tick.
            waitUntil_ = static_cast<double>(host.Frame()) + step.amount;
            break;
        case ScriptStep::Kind::WaitSeconds:
            waitKind_ = step.kind;
            waitUntil_ = host.Seconds() + step.amount;
            break;
        case ScriptStep::Kind::Fail:
            FailAt(runningLine_, step.error);
            break;
        case ScriptStep::Kind::Quit:
            finished_ = true;
            break;
    }
    then_ = std::move(step.then);
}

void ScriptRunner::Tick(ScriptHost& host) {
    while (!finished_) {
        if (waitKind_ == ScriptStep::Kind::WaitFrames && static_cast<double>(host.Frame()) < waitUntil_)
            return;
        // A small tolerance: a frame of 1/60 s summed 60 times must count as a second.
        if (waitKind_ == ScriptStep::Kind::WaitSeconds && host.Seconds() < waitUntil_ - 1e-9) return;
        waitKind_ = ScriptStep::Kind::Next;
        if (then_) {
            // Moved out and cleared before the call, because Apply stores the returned step's own
            // continuation in then_; steps can be chained this way.
            auto then = std::move(then_);
            then_ = nullptr;
            Apply(then(), host);
            continue;
        }
        if (next_ >= lines_.size()) {
            finished_ = true;
            return;
        }
        const ScriptLine& line = lines_[next_++];
        runningLine_ = line.number;
        ScriptContext context{host, folder_, line};
        // LoadText kept only lines whose command Find knew, and the registry has no removal, so
        // the result is not null.
        Apply(ScriptCommands::Find(line.command)->run(context), host);
    }
}

}  // namespace Engine
