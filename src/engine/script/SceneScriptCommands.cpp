#include "engine/script/BuiltinScriptCommands.h"

#include "engine/script/ScriptCommands.h"
#include "engine/script/ScriptHost.h"

#include <charconv>

namespace Engine {

namespace {

bool ParseCoordinate(const std::string& text, float& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// "tap X Y" in reference pixels; "tap PATH" once the scene can be searched.
bool ParseTapPosition(const ScriptLine& line, glm::vec2& position) {
    return line.args.size() == 2 && ParseCoordinate(line.args[0], position.x) &&
           ParseCoordinate(line.args[1], position.y);
}

// Press at once, release a frame later, and let the frame after that see the click's effects.
ScriptStep TapAt(ScriptHost& host, glm::vec2 position) {
    host.PointerDown(position);
    return ScriptStep::Frames(1, [&host, position] {
        host.PointerUp(position);
        return ScriptStep::Frames(1);
    });
}

}  // namespace

void RegisterSceneScriptCommands() {
    ScriptCommands::Register("tap", {"tap X Y (reference pixels)",
                                     [](const ScriptLine& line) -> std::string {
                                         glm::vec2 position;
                                         if (!ParseTapPosition(line, position)) return "a position X Y expected";
                                         if (position.x < 0 || position.y < 0 || position.x > 1080 || position.y > 1920)
                                             return "the position lies outside the 1080 x 1920 screen";
                                         return {};
                                     },
                                     [](ScriptContext& context) {
                                         glm::vec2 position;
                                         ParseTapPosition(context.line, position);
                                         return TapAt(context.host, position);
                                     }});
}

}  // namespace Engine
