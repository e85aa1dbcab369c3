/*
 * Adds the game's own commands to the scenario script language. Each command is registered as a
 * usage text, a check that looks at the line alone and returns an error or an empty string, and an
 * action that runs when the script reaches the line. The actions rely on the check having passed,
 * so they parse the same arguments again without testing the result. An action answers with a
 * step: go on, fail, or let frames pass, if need be with a function to call afterwards. Waiting
 * commands use that function to ask again frame by frame until a deadline on the host's clock.
 */
#include "app/GameScriptCommands.h"

#include <any>
#include <charconv>
#include <ostream>
#include <string>

#include "app/BoardProbe.h"
#include "board/pipes/Pipe.h"
#include "board/pipes/PipeManager.h"
#include "data/DataManager.h"
#include "engine/core/DateTime.h"
#include "engine/script/ScriptCommands.h"
#include "engine/script/ScriptHost.h"
#include "flow/game/DeadEndWatch.h"
#include "flow/game/GameManager.h"
#include "ui/forms/UIManager.h"

namespace Drovak {

namespace {

using Engine::ScriptContext;
using Engine::ScriptLine;
using Engine::ScriptStep;
using Tarnwick::UI::UIFormTypeEnum;
using Tarnwick::UI::UIRootEnum;

// "form NAME [popup|default] [safe|full|background]", the words in either order.
bool ParseFormArgs(const ScriptLine& line, UIFormTypeEnum& type, UIRootEnum& root, std::string& error) {
    // The defaults are set before anything can fail, so both outputs hold a value even when false
    // is returned.
    type = UIFormTypeEnum::Default;
    root = UIRootEnum::SafeArea;
    // At most three words: the form name and one word for each of the two choices.
    if (line.args.empty() || line.args.size() > 3) {
        error = "a form name and optional popup|default and safe|full expected";
        return false;
    }
    // Starts at 1 because word 0 is the form name. Each word sets the one choice it belongs to,
    // which is why the order is free: "form Shop full popup" gives FullScreenArea and PopUp. Two
    // words for the same choice are accepted, and the later one wins.
    for (std::size_t i = 1; i < line.args.size(); ++i) {
        const std::string& word = line.args[i];
        if (word == "popup")
            type = UIFormTypeEnum::PopUp;
        else if (word == "default" || word == "page")
            type = UIFormTypeEnum::Default;
        else if (word == "safe")
            root = UIRootEnum::SafeArea;
        else if (word == "full")
            root = UIRootEnum::FullScreenArea;
        else if (word == "background")
            root = UIRootEnum::Background;
        else {
            error = "'" + word + "' is not popup, default, safe or full";
            return false;
        }
    }
    return true;
}

void RegisterForm() {
    Engine::ScriptCommands::Register(
        "form", {"form NAME [popup|default] [safe|full]",
                 [](const ScriptLine& line) {
                     UIFormTypeEnum type;
                     UIRootEnum root;
                     std::string error;
                     // Only the error matters at this point; type and root are thrown away and
                     // worked out again when the command runs.
                     return ParseFormArgs(line, type, root, error) ? std::string() : error;
                 },
                 [](ScriptContext& context) {
                     UIFormTypeEnum type;
                     UIRootEnum root;
                     std::string error;
                     // The result can be ignored because the same line passed the check above.
                     ParseFormArgs(context.line, type, root, error);
                     const std::string& name = context.line.args[0];
                     // A daily screen asks the level controller, as when the game itself opens it.
                     std::any data;
                     // Matches by prefix, so each form whose name begins this way gets the
                     // controller. Without a game manager the form is opened with empty data.
                     if (name.starts_with("DailyChallenge") && !Tarnwick::Manager::GameManager::IsNull())
                         data = Tarnwick::Manager::GameManager::I().dailyPlay.AsShowing();
                     if (!Tarnwick::Manager::UIManager::I().ShowUIForm(name, type, root, std::move(data)))
                         return ScriptStep::Failure("form: '" + name + "' cannot be shown (no template UI_" +
                                                    name + " with that component)");
                     // The form wakes and lays out in the next frame; let the script see it then.
                     return ScriptStep::Frames(1);
                 }});
}

// Accepts the text only when the number uses all of it: "12" passes, while "12x" stops at the x
// and fails. An empty text, a leading plus sign and a number too large for int fail as well.
bool ParseInt(const std::string& text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Returns an empty string when the line is good, otherwise the message. The count is tested first,
// so args[0] is not touched on a line without arguments. With lowest 0, "-1" parses as a number
// and is then turned down by the range test.
std::string CheckOneIndex(const ScriptLine& line, int lowest) {
    int value = 0;
    if (line.args.size() != 1 || !ParseInt(line.args[0], value) || value < lowest)
        return "one whole number of at least " + std::to_string(lowest) + " expected";
    return {};
}

// "bottle I": the tap a player's finger gives bottle I (0-based, board order).
void RegisterBottle() {
    Engine::ScriptCommands::Register(
        "bottle", {"bottle INDEX", [](const ScriptLine& line) { return CheckOneIndex(line, 0); },
                   [](ScriptContext& context) {
                       int index = 0;
                       ParseInt(context.line.args[0], index);
                       // The upper bound can only be tested now, since the number of bottles
                       // depends on the board in play when the line runs.
                       Tarnwick::GamePlay::Pipe* pipe = BoardProbe::PipeAt(index);
                       if (!pipe)
                           return ScriptStep::Failure("bottle: no bottle " + context.line.args[0] +
                                                      " on the board (" +
                                                      std::to_string(BoardProbe::PipeCount()) + " bottles)");
                       pipe->OnPointerDown();
                       // Gives the tap one frame to take effect before the next line runs.
                       return ScriptStep::Frames(1);
                   }});
}

// "board": the bottles' colour ids, four per bottle, top unit first, bottles apart by spaces.
void RegisterBoard() {
    Engine::ScriptCommands::Register(
        "board",
        {"board",
         [](const ScriptLine& line) { return line.args.empty() ? std::string() : "no arguments expected"; },
         [](ScriptContext& context) {
             context.host.Out() << "board: " << BoardProbe::BoardText() << "\n";
             return ScriptStep::Next();
         }});
}

// "waitpours [SECONDS]": frames pass until no pour is in flight and every bottle is at rest.
ScriptStep WaitPoursStep(Engine::ScriptHost& host, double deadline) {
    // Rest is tested before the time, so a board that settles in the very frame the deadline
    // passes still counts as a success.
    if (BoardProbe::Settled()) return ScriptStep::Next();
    if (host.Seconds() >= deadline) return ScriptStep::Failure("waitpours: the bottles are still moving");
    // Calls itself again after each frame with the same absolute deadline, so waiting does not
    // extend the time allowed. The host is held by reference and must outlive the wait.
    return ScriptStep::Frames(1, [&host, deadline] { return WaitPoursStep(host, deadline); });
}

void RegisterWaitPours() {
    Engine::ScriptCommands::Register(
        "waitpours",
        {"waitpours [SECONDS]",
         [](const ScriptLine& line) {
             float seconds = 0;
             if (line.args.empty()) return std::string();
             const auto& a = line.args[0];
             const auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), seconds);
             // The whole word has to be a number above zero: "2.5" passes, while "0", "-1" and
             // "2s" are turned down. This also guarantees that the conversion in the action below
             // finds a number.
             if (line.args.size() == 1 && ec == std::errc() && end == a.data() + a.size() && seconds > 0)
                 return std::string();
             return std::string("an optional time-out in seconds expected");
         },
         [](ScriptContext& context) {
             double seconds = 10.0;
             if (!context.line.args.empty()) seconds = std::stod(context.line.args[0]);
             Engine::ScriptHost& host = context.host;
             // The time-out becomes a point in time once, before the first frame passes. With
             // "waitpours 2.5" at second 4.0 the deadline is 6.5, however many frames lie between.
             const double deadline = host.Seconds() + seconds;
             // A tap's pour starts in the frame after it; never answer before that frame.
             return ScriptStep::Frames(1, [&host, deadline] { return WaitPoursStep(host, deadline); });
         }});
}

// "level N": plays numbered level N from its start (the saved level number becomes N). Early in a
// run it waits for start-up to finish first.
ScriptStep StartLevelStep(Engine::ScriptHost& host, int level, double deadline) {
    using Tarnwick::Manager::GameManager;
    // Both are needed: the manager can exist while the board is still empty, and starting a level
    // then would cut into start-up.
    if (GameManager::IsNull() || BoardProbe::PipeCount() == 0) {
        if (host.Seconds() >= deadline) return ScriptStep::Failure("level: the game did not start");
        return ScriptStep::Frames(1,
                                  [&host, level, deadline] { return StartLevelStep(host, level, deadline); });
    }
    // The forms above the game are left first, and the level number is stored before StartLevel,
    // which is told only the mode and not the number.
    Tarnwick::Manager::UIManager::I().BackToGame();
    Tarnwick::Manager::DataManager::I().UserData.level = level;
    GameManager::I().StartLevel(Tarnwick::GameMode::Normal);
    return ScriptStep::Frames(1);
}

void RegisterLevel() {
    Engine::ScriptCommands::Register(
        "level", {"level N", [](const ScriptLine& line) { return CheckOneIndex(line, 1); },
                  [](ScriptContext& context) {
                      int level = 1;
                      ParseInt(context.line.args[0], level);
                      Engine::ScriptHost& host = context.host;
                      // Ten seconds on the host's clock for start-up; when the game is already up,
                      // the level starts in this same call without waiting.
                      return StartLevelStep(host, level, host.Seconds() + 10.0);
                  }});
}

// "daily DAY": plays the daily challenge of day DAY (1-366) of the current year, as if it had been
// picked in the calendar; today's challenge when DAY is 0.
ScriptStep StartDailyStep(Engine::ScriptHost& host, int day, double deadline) {
    using Tarnwick::Manager::GameManager;
    // The same wait for start-up as for "level", and it also comes before the date is worked out,
    // so "today" is read when the challenge really starts.
    if (GameManager::IsNull() || BoardProbe::PipeCount() == 0) {
        if (host.Seconds() >= deadline) return ScriptStep::Failure("daily: the game did not start");
        return ScriptStep::Frames(1, [&host, day, deadline] { return StartDailyStep(host, day, deadline); });
    }
    const Engine::DateTime today = Engine::DateTime::Today();
    // Moves from today by the difference in day numbers. If today is day 40, DAY 45 adds 5 days
    // and DAY 1 goes back 39.
    const Engine::DateTime date = day == 0 ? today : today.AddDays(day - today.DayOfYear());
    // Catches days the year does not have: DAY 366 in a year of 365 days lands on 1 January of the
    // next year. It is tested before anything is changed, so a failed line leaves the open forms
    // and the chosen date alone.
    if (date.Year() != today.Year()) return ScriptStep::Failure("daily: no such day in this year");
    Tarnwick::Manager::UIManager::I().BackToGame();
    // The date has to be selected before the level starts, because StartLevel receives only the
    // mode.
    Tarnwick::Manager::DataManager::I().DailyChallengeData.SelectDate(date);
    GameManager::I().StartLevel(Tarnwick::GameMode::DailyChallenge);
    return ScriptStep::Frames(1);
}

void RegisterDaily() {
    Engine::ScriptCommands::Register(
        "daily", {"daily DAY", [](const ScriptLine& line) { return CheckOneIndex(line, 0); },
                  [](ScriptContext& context) {
                      int day = 0;
                      ParseInt(context.line.args[0], day);
                      Engine::ScriptHost& host = context.host;
                      return StartDailyStep(host, day, host.Seconds() + 10.0);
                  }});
}

// "setting NAME on|off": a settings switch as the settings screen sets it.
void RegisterSetting() {
    // Pairs each script word with the settings field it switches. The table is static because the
    // functions registered below use it long after this call has returned.
    static const std::pair<const char*, bool Tarnwick::Data::SettingsData::*> switches[] = {
        {"sound", &Tarnwick::Data::SettingsData::sound},
        {"vibration", &Tarnwick::Data::SettingsData::vibration},
        {"colorSymbols", &Tarnwick::Data::SettingsData::colorSymbols},
        {"deadEndWarning", &Tarnwick::Data::SettingsData::deadEndWarning}};
    // Gives the field as a pointer to member, or null for an unknown name. It captures nothing, so
    // the check and the action can each keep their own copy. Names must match exactly, capitals
    // included.
    const auto find = [](const std::string& name) -> bool Tarnwick::Data::SettingsData::* {
        for (const auto& [key, field] : switches)
            if (name == key) return field;
        return nullptr;
    };
    Engine::ScriptCommands::Register(
        "setting",
        {"setting sound|vibration|colorSymbols|deadEndWarning on|off",
         [find](const ScriptLine& line) -> std::string {
             // An unknown name must be stopped here, since the action uses the pointer from find
             // without testing it for null.
             if (line.args.size() != 2 || !find(line.args[0]) ||
                 (line.args[1] != "on" && line.args[1] != "off"))
                 return "a switch (sound, vibration, colorSymbols, deadEndWarning) and on or off expected";
             return {};
         },
         [find](ScriptContext& context) {
             // Writes straight into the live settings; whatever is not "on" can only be "off"
             // after the check.
             Tarnwick::Manager::DataManager::I().SettingsData.*find(context.line.args[0]) =
                 context.line.args[1] == "on";
             return ScriptStep::Frames(1);
         }});
}

// "deadend": waits until the dead-end check of the board at rest has answered (it runs on a worker,
// which a script's virtual clock does not wait for) and prints "deadend: " and its verdict.
ScriptStep DeadEndStep(Engine::ScriptHost& host, double deadline) {
    using Tarnwick::Flow::DeadEndWatch;
    // An answer that is already there is taken even past the deadline; time only counts while the
    // check is still running.
    if (!DeadEndWatch::I().Answered()) {
        if (host.Seconds() >= deadline) return ScriptStep::Failure("deadend: the check did not answer");
        return ScriptStep::Frames(1, [&host, deadline] { return DeadEndStep(host, deadline); });
    }
    // Indexed by the verdict's numeric value, so the order must follow that enum and a new verdict
    // needs its word here.
    static const char* const names[] = {"open", "dead", "toofew", "unknown"};
    // The first word tells whether the warning is up, the second what the check found. The two are
    // read separately: value 1 with the warning up prints "deadend: shown dead".
    host.Out() << "deadend: " << (DeadEndWatch::I().Warning() ? "shown " : "quiet ")
               << names[static_cast<int>(DeadEndWatch::I().Verdict())] << "\n";
    return ScriptStep::Frames(1);
}

void RegisterDeadEnd() {
    Engine::ScriptCommands::Register(
        "deadend",
        {"deadend",
         [](const ScriptLine& line) { return line.args.empty() ? std::string() : "no arguments expected"; },
         [](ScriptContext& context) {
             // The host is taken out of the context so that the later steps hold on to the host
             // and not to the context of this one call.
             Engine::ScriptHost& host = context.host;
             // The check starts in the frame after the board comes to rest.
             return ScriptStep::Frames(
                 2, [&host, deadline = host.Seconds() + 10.0] { return DeadEndStep(host, deadline); });
         }});
}

// "state": one line a script's reader can check: level, status, moves, the form on top.
void RegisterState() {
    Engine::ScriptCommands::Register(
        "state",
        {"state",
         [](const ScriptLine& line) { return line.args.empty() ? std::string() : "no arguments expected"; },
         [](ScriptContext& context) {
             context.host.Out() << "state: " << BoardProbe::StateText() << "\n";
             return ScriptStep::Next();
         }});
}

}  // namespace

void GameScriptCommands::Register() {
    RegisterForm();
    RegisterBottle();
    RegisterBoard();
    RegisterWaitPours();
    RegisterLevel();
    RegisterDaily();
    RegisterState();
    RegisterSetting();
    RegisterDeadEnd();
}

}  // namespace Drovak
