/*
 * Implements the commands that look into the current scene or point at places on the screen.
 * Checks see only the line; objects, the screen size and the clock are looked at when a command
 * runs. Whatever takes several frames is a chain: a step asks for one frame and carries a function
 * that produces the next step, so the game runs in between. Those functions hold the host by
 * reference, so it must outlive the chain, and copy everything else.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/script/BuiltinScriptCommands.h"
#include "engine/script/SceneDump.h"
#include "engine/script/ScriptCommands.h"
#include "engine/script/ScriptHost.h"
#include "engine/ui/TextDisplay.h"

namespace Engine {

namespace {

// True only when the whole text is a number. On false, value may already have been written ("12px"
// stores 12), so it must not be used then. Run functions ignore the result because the check
// accepted the same text.
bool ParseCoordinate(const std::string& text, float& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// "tap X Y" in reference pixels, or "tap PATH" of an object.
bool ParseTapPosition(const ScriptLine& line, glm::vec2& position) {
    // The count is tested first, so the indexing stays in range. A single argument is never a
    // position; callers deal with the path form before asking here.
    return line.args.size() == 2 && ParseCoordinate(line.args[0], position.x) &&
           ParseCoordinate(line.args[1], position.y);
}

// Press at once, release a frame later, and let the frame after that see the click's effects.
ScriptStep TapAt(ScriptHost& host, glm::vec2 position) {
    host.PointerDown(position);
    // The position is copied because this function has returned by the time the release runs.
    return ScriptStep::Frames(1, [&host, position] {
        host.PointerUp(position);
        return ScriptStep::Frames(1);
    });
}

// The screen the window shows now (wider or taller than 1080 x 1920 on other shapes of window).
bool OnScreen(glm::vec2 position) {
    // The edges count as on the screen.
    const glm::vec2 screen = Camera::ScreenSize();
    return position.x >= 0 && position.y >= 0 && position.x <= screen.x && position.y <= screen.y;
}

// Where a player would put a finger on an object: the centre of its rectangle on the screen.
ScriptStep TapObject(ScriptHost& host, const std::string& path) {
    Scene* scene = Scene::Current();
    // Without a scene the object counts as not found, so the script fails with a message instead
    // of dereferencing null.
    Object* object = scene ? scene->Find(path) : nullptr;
    if (!object) return ScriptStep::Failure("tap: no object '" + path + "'");
    if (!object->ActiveInHierarchy()) return ScriptStep::Failure("tap: '" + path + "' is not active");
    const auto rect = SceneDump::ReferenceRect(*object);
    // For a rectangle at 100,200 of size 50 by 80 this is 125,240. The rectangle is the upright
    // box around the object, so for a rotated object this is the middle of that box.
    const glm::vec2 position(rect[0] + rect[2] * 0.5f, rect[1] + rect[3] * 0.5f);
    if (!OnScreen(position)) return ScriptStep::Failure("tap: '" + path + "' lies off the screen");
    // The tap goes where a finger would; say so when something else is on top there.
    if (InputSystem* input = InputSystem::Current()) {
        Object* hit = input->TargetAt(position);
        // A hit on a descendant or an ancestor is not reported as covered, for example a label
        // inside the tapped button or the button around a tapped label. Being covered is only
        // logged: the tap still goes ahead and reaches whatever is on top.
        if (hit && hit != object && !hit->IsChildOf(*object) && !object->IsChildOf(*hit))
            Log::Info("[script] tap: '{}' is covered by '{}' at {},{}", path, hit->Path(), position.x,
                      position.y);
    }
    return TapAt(host, position);
}

// "drag X1 Y1 X2 Y2 [SECONDS]": press, move in a straight line over the time (0.3 s by default, one
// move a frame), release; a scroll view sees the drag and its speed as from a finger.
struct Drag {
    glm::vec2 from{0.0f}, to{0.0f};
    // Must be positive, since DragStep divides by it; ParseDrag refuses anything else.
    double seconds = 0.3;
};

// Fills drag even when it returns false, so the result counts only on true. Used by the check for
// its verdict and by the run function for the values.
bool ParseDrag(const ScriptLine& line, Drag& drag) {
    if (line.args.size() != 4 && line.args.size() != 5) return false;
    // A float because ParseCoordinate writes floats. With four arguments the fifth is never read
    // and this default stands.
    float seconds = 0.3f;
    const bool ok = ParseCoordinate(line.args[0], drag.from.x) &&
                    ParseCoordinate(line.args[1], drag.from.y) && ParseCoordinate(line.args[2], drag.to.x) &&
                    ParseCoordinate(line.args[3], drag.to.y) &&
                    (line.args.size() == 4 || ParseCoordinate(line.args[4], seconds));
    drag.seconds = seconds;
    return ok && seconds > 0.0f;
}

// One frame of the drag. start is the host's time at the press and is handed on unchanged, so
// progress is measured from the press rather than summed: 0.15 s into a 0.3 s drag t is 0.5 and
// the pointer is halfway, and a slow frame simply makes a longer move.
ScriptStep DragStep(ScriptHost& host, Drag drag, double start) {
    // The same tolerance as waits: frames of 1/60 s must add up to the asked duration.
    double t = (host.Seconds() - start) / drag.seconds;
    // Eighteen frames of 1/60 s can add up to slightly less than 0.3, which without the tolerance
    // would cost one more frame. The clamp also keeps a late frame from moving the pointer past
    // the end.
    if (t > 1.0 - 1e-6) t = 1.0;
    const glm::vec2 at = drag.from + (drag.to - drag.from) * static_cast<float>(t);
    // The last move comes before the release, so the pointer has reached the end point when it is
    // let go.
    host.PointerMove(at);
    if (t >= 1.0) {
        host.PointerUp(drag.to);
        return ScriptStep::Frames(1);
    }
    // The function is called after the next frame, not from here, so a long drag does not nest
    // calls.
    return ScriptStep::Frames(1, [&host, drag, start] { return DragStep(host, drag, start); });
}

// The text form needs exactly three arguments, so an expected text with spaces must come as one
// argument. RunExpect relies on these counts when it indexes the arguments.
std::string CheckExpect(const ScriptLine& line) {
    if (line.args.size() == 2 &&
        (line.args[1] == "active" || line.args[1] == "inactive" || line.args[1] == "missing"))
        return {};
    if (line.args.size() == 3 && line.args[1] == "text") return {};
    return "a path and active, inactive, missing or text \"TEXT\" expected";
}

// Self-checking scripts: the run fails at this line when the scene is not as expected.
ScriptStep RunExpect(const ScriptLine& line) {
    const std::string& path = line.args[0];
    const std::string& what = line.args[1];
    Scene* scene = Scene::Current();
    Object* object = scene ? scene->Find(path) : nullptr;
    // Tested before the null check below, because here finding no object is the success.
    if (what == "missing")
        return object ? ScriptStep::Failure("expect: '" + path + "' exists") : ScriptStep::Next();
    if (!object) return ScriptStep::Failure("expect: no object '" + path + "'");
    if (what == "active" || what == "inactive") {
        const bool wanted = what == "active";
        // The parents count too: an object whose own flag is on but which sits under an inactive
        // parent is "inactive".
        if (object->ActiveInHierarchy() != wanted)
            return ScriptStep::Failure("expect: '" + path + "' is " + (wanted ? "not active" : "active"));
        return ScriptStep::Next();
    }
    // The first text component decides. The comparison is exact, including case and spaces, and
    // the failure message quotes both texts.
    for (const auto& component : object->Components()) {
        if (const auto* text = dynamic_cast<const TextDisplay*>(component.get())) {
            const std::string shown = text->DisplayedText();
            if (shown != line.args[2])
                return ScriptStep::Failure("expect: '" + path + "' shows \"" + shown + "\", not \"" +
                                           line.args[2] + "\"");
            return ScriptStep::Next();
        }
    }
    return ScriptStep::Failure("expect: '" + path + "' has no text");
}

// "waitfor PATH active|inactive|missing [SECONDS]": frames pass until the scene is so (an animation of
// unknown length has ended), or the run fails after the time-out (10 s by default).
bool SceneIs(const std::string& path, const std::string& state) {
    // Looked up afresh on each call, because the object or the whole scene may come or go between
    // frames.
    Scene* scene = Scene::Current();
    Object* object = scene ? scene->Find(path) : nullptr;
    // Also true when there is no scene at all.
    if (state == "missing") return object == nullptr;
    // A missing object is neither active nor inactive, so waiting for "inactive" goes on until the
    // object exists and is off.
    if (!object) return false;
    return object->ActiveInHierarchy() == (state == "active");
}

// The time-out is read only when there is a third argument, and it must be above zero.
std::string CheckWaitFor(const ScriptLine& line) {
    float seconds = 0;
    if ((line.args.size() == 2 || line.args.size() == 3) &&
        (line.args[1] == "active" || line.args[1] == "inactive" || line.args[1] == "missing") &&
        (line.args.size() == 2 || (ParseCoordinate(line.args[2], seconds) && seconds > 0)))
        return {};
    return "a path, active, inactive or missing, and an optional time-out in seconds expected";
}

// deadline is a point on the host's clock, not a duration: started at 12 s with the default 10 s,
// the wait fails on the first frame at or after 22 s. path and state are copied because the steps
// outlive the call that started them.
ScriptStep WaitForStep(ScriptHost& host, std::string path, std::string state, double deadline) {
    // Asked before the deadline, so a state reached on the very last frame still passes, and one
    // that already holds costs no frame.
    if (SceneIs(path, state)) return ScriptStep::Next();
    if (host.Seconds() >= deadline)
        return ScriptStep::Failure("waitfor: '" + path + "' did not become " + state);
    return ScriptStep::Frames(
        1, [&host, path, state, deadline] { return WaitForStep(host, path, state, deadline); });
}

}  // namespace

void RegisterSceneScriptCommands() {
    ScriptCommands::Register(
        "waitfor",
        {"waitfor PATH active|inactive|missing [SECONDS]", CheckWaitFor, [](ScriptContext& context) {
             const auto& args = context.line.args;
             float timeout = 10.0f;
             // The result can be ignored: the check has already parsed this argument.
             if (args.size() == 3) ParseCoordinate(args[2], timeout);
             return WaitForStep(context.host, args[0], args[1], context.host.Seconds() + timeout);
         }});
    ScriptCommands::Register("drag", {"drag X1 Y1 X2 Y2 [SECONDS]",
                                      [](const ScriptLine& line) -> std::string {
                                          Drag drag;
                                          if (!ParseDrag(line, drag))
                                              return "two positions and an optional duration expected";
                                          return {};
                                      },
                                      [](ScriptContext& context) {
                                          Drag drag;
                                          ParseDrag(context.line, drag);
                                          ScriptHost& host = context.host;
                                          // Press first and read the clock after it; the first
                                          // move follows a frame later. At 1/60 s a frame and the
                                          // default 0.3 s, that move covers about a eighteenth of
                                          // the way.
                                          host.PointerDown(drag.from);
                                          const double start = host.Seconds();
                                          return ScriptStep::Frames(1, [&host, drag, start] {
                                              return DragStep(host, drag, start);
                                          });
                                      }});
    ScriptCommands::Register(
        "wheel", {"wheel X Y STEPS (y > 0 scrolls up)",
                  [](const ScriptLine& line) -> std::string {
                      glm::vec2 position;
                      float steps = 0.0f;
                      // The count comes first, so the arguments are indexed only when all three
                      // exist.
                      if (line.args.size() != 3 || !ParseCoordinate(line.args[0], position.x) ||
                          !ParseCoordinate(line.args[1], position.y) || !ParseCoordinate(line.args[2], steps))
                          return "a position X Y and a number of steps expected";
                      return {};
                  },
                  [](ScriptContext& context) {
                      const auto& args = context.line.args;
                      glm::vec2 position;
                      float steps = 0.0f;
                      ParseCoordinate(args[0], position.x);
                      ParseCoordinate(args[1], position.y);
                      ParseCoordinate(args[2], steps);
                      // The pointer goes to the position first, so it is already there when the
                      // wheel turns.
                      context.host.PointerMove(position);
                      // Only the vertical part is set; the sideways part stays zero.
                      context.host.Wheel(position, {0.0f, steps});
                      return ScriptStep::Frames(1);
                  }});
    ScriptCommands::Register("expect",
                             {"expect PATH active|inactive|missing | expect PATH text \"TEXT\"", CheckExpect,
                              [](ScriptContext& context) { return RunExpect(context.line); }});
    ScriptCommands::Register(
        "tap", {"tap PATH | tap X Y (reference pixels)",
                [](const ScriptLine& line) -> std::string {
                    glm::vec2 position;
                    // A path cannot be judged without the scene, so it is accepted here and
                    // TapObject reports a wrong one when the line runs.
                    if (line.args.size() == 1) return {};
                    if (!ParseTapPosition(line, position)) return "a path or a position X Y expected";
                    // Checked before the window exists: against the largest screen any window shows.
                    const glm::vec2 largest{Camera::kMaxScreenWidth, Camera::kMaxScreenHeight};
                    if (position.x < 0 || position.y < 0 || position.x > largest.x || position.y > largest.y)
                        return fmt::format("the position lies outside every screen (at most {} x {})",
                                           largest.x, largest.y);
                    return {};
                },
                [](ScriptContext& context) {
                    glm::vec2 position;
                    // The path form has to leave first: ParseTapPosition would refuse it and
                    // position would hold nothing usable.
                    if (context.line.args.size() == 1) return TapObject(context.host, context.line.args[0]);
                    ParseTapPosition(context.line, position);
                    // The check allowed for the largest screen, so a position it accepted can
                    // still lie outside the one shown now.
                    if (!OnScreen(position)) {
                        const glm::vec2 screen = Camera::ScreenSize();
                        return ScriptStep::Failure(fmt::format("tap: {},{} lies outside the {} x {} screen",
                                                               position.x, position.y, screen.x, screen.y));
                    }
                    return TapAt(context.host, position);
                }});
    ScriptCommands::Register("dump", {"dump [FILE.json]",
                                      [](const ScriptLine& line) -> std::string {
                                          return line.args.size() <= 1 ? "" : "at most one file expected";
                                      },
                                      [](ScriptContext& context) {
                                          Scene* scene = Scene::Current();
                                          if (!scene) return ScriptStep::Failure("dump: there is no scene");
                                          const auto dump = SceneDump::Dump(*scene);
                                          if (context.line.args.empty()) {
                                              // Without indentation the dump is a single line, so
                                              // a reader of the output can take one line as one
                                              // dump. The file version below is indented by one
                                              // space a level.
                                              context.host.Out() << dump.dump() << "\n";
                                              context.host.Out().flush();
                                              return ScriptStep::Next();
                                          }
                                          const std::string file = context.ResolvePath(context.line.args[0]);
                                          std::ofstream out(file, std::ios::binary);
                                          out << dump.dump(1) << "\n";
                                          // Tested after writing, so this one test also catches a
                                          // file that could not be opened: the stream is then
                                          // already in a failed state and the write does nothing.
                                          if (!out) return ScriptStep::Failure("dump: cannot write " + file);
                                          return ScriptStep::Next();
                                      }});
}

}  // namespace Engine
