#pragma once
// ColorList: a table of colours (the liquid colours of the board: colour id k is entry k - 1). Authored
// as JSON, a list of "#RRGGBB" / "#RRGGBBAA" strings or [r, g, b, a] floats, bare or under "colors".
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct ColorList {
    std::string name;
    std::vector<glm::vec4> colorList;  // straight RGBA, 0..1

    // Reads one colour ("#RRGGBB", "#RRGGBBAA", [r,g,b] or [r,g,b,a] in 0..1); nothing when malformed.
    static std::optional<glm::vec4> ParseColor(const nlohmann::ordered_json& value);
};

}  // namespace Engine
