/*
 * Registers the general scenario commands, each as a name with usage text, an optional check of
 * the parsed line and a function that runs it. A check returns an empty string for a good line and
 * a message otherwise. The run functions index arguments and dereference parse results without
 * testing again, so a line must have passed its check before it runs. They act through
 * context.host, and the ScriptStep they return says what follows: the next line, a pause in frames
 * or seconds, a failure or the end. The last call adds the scene commands, so one call installs
 * both groups.
 */
#include "engine/script/BuiltinScriptCommands.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/FrameMeter.h"
#include "engine/script/ScriptCommands.h"
#include "engine/script/ScriptHost.h"

namespace Engine {

namespace {

// The whole text must be consumed, so "1.5x" and an empty text give nothing. std::from_chars
// ignores the locale, takes no leading blank or plus sign, and reads words such as "inf" and
// "nan", which is why the result must also be finite.
std::optional<double> ParseNumber(const std::string& text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// "wait 1.5", "wait 1.5s", "wait 1.5 s", "wait 200ms", "wait 30f", "wait 30 frames".
struct WaitAmount {
    // Says how to read amount: a whole count of frames when true, seconds when false.
    bool frames = false;
    double amount = 0;
};

// Called twice for a line: the check wants only the error, the run function only the value. error
// is set on each path that returns nothing and left alone on success, so the check can return it
// as it is.
std::optional<WaitAmount> ParseWait(const ScriptLine& line, std::string& error) {
    if (line.args.empty() || line.args.size() > 2) {
        error = "one amount expected";
        return std::nullopt;
    }
    std::string number = line.args[0];
    std::string unit = line.args.size() == 2 ? line.args[1] : "";
    if (unit.empty()) {
        // With a single argument the unit is whatever letters end it: for "200ms" cut goes from 5
        // to 3, giving "200" and "ms". A word without digits leaves number empty, which
        // ParseNumber refuses. The cast matters because isalpha is undefined for negative char
        // values.
        std::size_t cut = number.size();
        while (cut > 0 && std::isalpha(static_cast<unsigned char>(number[cut - 1]))) --cut;
        unit = number.substr(cut);
        number = number.substr(0, cut);
    }
    const auto value = ParseNumber(number);
    // Zero is accepted and only negative amounts are refused.
    if (!value || *value < 0) {
        error = "'" + line.rest + "' is not a duration";
        return std::nullopt;
    }
    WaitAmount wait;
    if (unit.empty() || unit == "s" || unit == "sec" || unit == "second" || unit == "seconds") {
        wait.amount = *value;
    } else if (unit == "ms") {
        wait.amount = *value / 1000.0;
    } else if (unit == "f" || unit == "frame" || unit == "frames") {
        // The run function casts this amount to long, so a fraction such as 1.5 frames would be
        // cut to 1 without a word if it got through here.
        if (*value != std::floor(*value)) {
            error = "a whole number of frames expected";
            return std::nullopt;
        }
        wait.frames = true;
        wait.amount = *value;
    } else {
        error = "unknown unit '" + unit + "'";
        return std::nullopt;
    }
    return wait;
}

// Both bounds are inclusive. The empty string means the count is right, the same convention as the
// checks, so a command can return this result directly.
std::string ExpectArgs(const ScriptLine& line, std::size_t min, std::size_t max) {
    if (line.args.size() < min || line.args.size() > max)
        return min == max ? std::to_string(min) + " argument(s) expected"
                          : std::to_string(min) + " to " + std::to_string(max) + " arguments expected";
    return {};
}

// print's placeholders: the frame, the run's seconds and the clock the game sees (--now).
std::string FillIn(std::string text, ScriptHost& host) {
    // The values are functions, so the clock or frame is asked only when its placeholder occurs in
    // the text. The captured references are used only within this call.
    const std::pair<const char*, std::function<std::string()>> fields[] = {
        {"{frame}", [&host] { return std::to_string(host.Frame()); }},
        {"{seconds}",
         [&host] {
             char buffer[32];
             std::snprintf(buffer, sizeof buffer, "%.3f", host.Seconds());
             return std::string(buffer);
         }},
        {"{now}", [] { return DateTime::Now().ToIsoString(); }},
    };
    for (const auto& [name, value] : fields) {
        // Each placeholder is replaced wherever it occurs, and value() is called anew for each
        // occurrence.
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
            const std::string filled = value();
            text.replace(at, std::strlen(name), filled);
            // Continue behind the inserted text so that it is not searched again. At frame 120 the
            // seven characters of "{frame}" become three and the search moves on by three.
            at += filled.size();
        }
    }
    return text;
}

// Matching is exact and lower case: "a" is a key, "A" is not. The table of names is tried first,
// then single digits and letters, and anything else gives nothing, which the check reports as an
// unknown key.
std::optional<Key> KeyByName(const std::string& name) {
    static const std::pair<const char*, Key> keys[] = {
        {"escape", Key::Escape}, {"back", Key::Escape}, {"enter", Key::Enter}, {"backspace", Key::Backspace},
        {"delete", Key::Delete}, {"left", Key::Left},   {"right", Key::Right}, {"home", Key::Home},
        {"end", Key::End},       {"tab", Key::Tab},     {"space", Key::Space}, {"up", Key::Up},
        {"down", Key::Down}};
    for (const auto& [keyName, key] : keys)
        if (name == keyName) return key;
    // DigitKey gets the digit's number, so '7' passes 7.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return DigitKey(name[0] - '0');
    // LetterKey gets the upper-case letter: 'c' - 'a' + 'A' is 'C'.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return LetterKey(static_cast<char>(name[0] - 'a' + 'A'));
    return std::nullopt;
}

// "ctrl+z", "shift+r" or a plain key name.
struct KeyChord {
    // Empty for a plain key; the run function uses this to choose between a chord and a single
    // press.
    std::optional<Key> modifier;
    // Empty when the name is unknown, even if a modifier was recognised before it, so whether the
    // chord is valid depends on this field alone.
    std::optional<Key> key;
};
KeyChord ChordByName(const std::string& name) {
    for (const auto& [prefix, modifier] : {std::pair{"ctrl+", Key::Ctrl}, std::pair{"shift+", Key::Shift}}) {
        const std::string start = prefix;
        // rfind from position 0 can match only at the start, so this is a prefix test. Just one
        // prefix is removed: "ctrl+z" gives Ctrl and "z", while "ctrl+shift+z" asks KeyByName for
        // "shift+z" and gets no key.
        if (name.rfind(start, 0) == 0) return {modifier, KeyByName(name.substr(start.size()))};
    }
    return {std::nullopt, KeyByName(name)};
}

// Exact lower-case names, as for keys. "select" is the script's word for PadButton::Back;
// "connect" and "disconnect" are not buttons and are handled by the command before it asks here.
std::optional<PadButton> PadByName(const std::string& name) {
    static const std::pair<const char*, PadButton> buttons[] = {
        {"a", PadButton::A},        {"b", PadButton::B},         {"x", PadButton::X},
        {"y", PadButton::Y},        {"up", PadButton::Up},       {"down", PadButton::Down},
        {"left", PadButton::Left},  {"right", PadButton::Right}, {"start", PadButton::Start},
        {"select", PadButton::Back}};
    for (const auto& [buttonName, button] : buttons)
        if (name == buttonName) return button;
    return std::nullopt;
}

}  // namespace

// The check functions are given only the line, never the host, so they can judge a script without
// a running game.
void RegisterBuiltinScriptCommands() {
    ScriptCommands::Register("wait", {"wait SECONDS | wait Ns | wait Nms | wait N frames",
                                      [](const ScriptLine& line) {
                                          std::string error;
                                          ParseWait(line, error);
                                          return error;
                                      },
                                      [](ScriptContext& context) {
                                          std::string error;
                                          // Dereferenced untested, because the check ran the same
                                          // parser on the same line.
                                          const auto wait = *ParseWait(context.line, error);
                                          // "wait 30f" becomes Frames(30) and "wait 200ms" becomes
                                          // Seconds(0.2).
                                          return wait.frames
                                                     ? ScriptStep::Frames(static_cast<long>(wait.amount))
                                                     : ScriptStep::Seconds(wait.amount);
                                      }});
    // There is no check because any text can be printed. The line's rest is used rather than its
    // arguments, so the text is taken as one piece.
    ScriptCommands::Register("print", {"print TEXT ({frame}, {seconds} and {now} are filled in)", nullptr,
                                       [](ScriptContext& context) {
                                           context.host.Out()
                                               << FillIn(context.line.rest, context.host) << "\n";
                                           // Flushed so that a program reading the output sees the
                                           // line now, not when a buffer fills.
                                           context.host.Out().flush();
                                           return ScriptStep::Next();
                                       }});
    // begin and end are separate script lines with other commands between them; the measurement
    // itself is kept in FrameMeter meanwhile, not here.
    ScriptCommands::Register(
        "measure", {"measure begin|end (frames between: wall and CPU time, draw calls, quads, pixels filled)",
                    [](const ScriptLine& line) -> std::string {
                        if (line.args.size() != 1 || (line.args[0] != "begin" && line.args[0] != "end"))
                            return "measure begin or measure end expected";
                        return {};
                    },
                    [](ScriptContext& context) {
                        if (context.line.args[0] == "begin") {
                            FrameMeter::BeginSpan();
                            return ScriptStep::Next();
                        }
                        // Not const, because median reorders the span's vectors in place.
                        FrameMeter::Span span = FrameMeter::EndSpan();
                        // nth_element puts in place only the element that sorting would leave at
                        // index size / 2, which is cheaper than a full sort. With an even count
                        // that is the upper of the two middle values: 4, 1, 3, 2 gives 3. The
                        // empty test comes first because there would be no element to read.
                        const auto median = [](std::vector<double>& v) {
                            if (v.empty()) return 0.0;
                            std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
                            return v[v.size() / 2];
                        };
                        // At least 1, so a span without frames prints zeros instead of dividing by
                        // zero. Times are averaged over all frames, drawing figures only over the
                        // drawn ones, so the two divisors must stay apart.
                        const double frames = std::max(span.frames, 1);
                        const double drawn = std::max(span.drawnFrames, 1);
                        char line[320];
                        // Arguments must follow the order and types of the format. The last figure
                        // is in millions: 2,073,600 pixels a drawn frame print as 2.07 MP.
                        // snprintf cuts a line that would not fit the buffer.
                        std::snprintf(line, sizeof line,
                                      "measure: %d frames (%d drawn): %.2f ms wall, %.2f ms CPU a frame "
                                      "(median %.2f, %.2f), slowest %.2f ms; a drawn frame %.1f draw calls, "
                                      "%.0f quads, %.2f MP filled",
                                      span.frames, span.drawnFrames, span.wallMs / frames,
                                      span.cpuMs / frames, median(span.walls), median(span.cpus),
                                      span.slowestMs, span.drawCalls / drawn, span.quads / drawn,
                                      span.pixels / drawn / 1e6);
                        context.host.Out() << line << "\n";
                        context.host.Out().flush();
                        return ScriptStep::Next();
                    }});
    ScriptCommands::Register(
        "key", {"key escape|back|enter|backspace|delete|left|right|up|down|home|end|tab|space|0-9|a-z, "
                "or ctrl+KEY / shift+KEY",
                [](const ScriptLine& line) -> std::string {
                    if (line.args.size() != 1) return "one key expected";
                    if (!ChordByName(line.args[0]).key) return "unknown key '" + line.args[0] + "'";
                    return {};
                },
                [](ScriptContext& context) {
                    const KeyChord chord = ChordByName(context.line.args[0]);
                    // A bare Escape, also written "back", goes through the host's Back instead of
                    // PressKey. With a modifier it is pressed as a chord like other keys.
                    if (chord.modifier)
                        context.host.PressChord(*chord.modifier, *chord.key);
                    else if (*chord.key == Key::Escape)
                        context.host.Back();
                    else
                        context.host.PressKey(*chord.key);
                    // One frame passes before the next line, giving the game a chance to react to
                    // the key.
                    return ScriptStep::Frames(1);
                }});
    ScriptCommands::Register("pad", {"pad a|b|x|y|up|down|left|right|start|select, or pad connect|disconnect",
                                     [](const ScriptLine& line) -> std::string {
                                         if (line.args.size() != 1) return "one pad button expected";
                                         const std::string& name = line.args[0];
                                         if (name == "connect" || name == "disconnect" || PadByName(name))
                                             return {};
                                         return "unknown pad button '" + name + "'";
                                     },
                                     [](ScriptContext& context) {
                                         const std::string& name = context.line.args[0];
                                         // SetPads gets 1 for connect and 0 for disconnect. Any
                                         // other name was accepted by the check as a button, so
                                         // the dereference below holds.
                                         if (name == "connect" || name == "disconnect")
                                             context.host.SetPads(name == "connect" ? 1 : 0);
                                         else
                                             context.host.PressPad(*PadByName(name));
                                         return ScriptStep::Frames(1);
                                     }});
    // Exactly one argument is accepted, so text containing spaces has to arrive as a single
    // argument.
    ScriptCommands::Register("type",
                             {"type TEXT", [](const ScriptLine& line) { return ExpectArgs(line, 1, 1); },
                              [](ScriptContext& context) {
                                  context.host.TypeText(context.line.args[0]);
                                  return ScriptStep::Frames(1);
                              }});
    ScriptCommands::Register(
        "focus", {"focus lost|gained",
                  [](const ScriptLine& line) -> std::string {
                      if (line.args.size() == 1 && (line.args[0] == "lost" || line.args[0] == "gained"))
                          return {};
                      return "lost or gained expected";
                  },
                  [](ScriptContext& context) {
                      // The check admits only the two words, so whatever is not "gained" is
                      // "lost".
                      context.host.SetFocus(context.line.args[0] == "gained");
                      return ScriptStep::Frames(1);
                  }});
    ScriptCommands::Register(
        "screenshot", {"screenshot FILE.png", [](const ScriptLine& line) { return ExpectArgs(line, 1, 1); },
                       [](ScriptContext& context) {
                           std::string error;
                           if (!context.host.Screenshot(context.ResolvePath(context.line.args[0]), error))
                               return ScriptStep::Failure("screenshot: " + error);
                           // The picture is taken at the end of the next frame.
                           return ScriptStep::Frames(1);
                       }});
    ScriptCommands::Register("quit", {"quit", [](const ScriptLine& line) { return ExpectArgs(line, 0, 0); },
                                      [](ScriptContext&) { return ScriptStep::End(); }});
    RegisterSceneScriptCommands();
}

}  // namespace Engine
