// The board's art as the game looks it up: every skin id and background id the shop can hand out
// must have its files, and every skin must keep the geometry the bottle relies on (front and back
// centred on the mask, pour numbers in range), or a bought skin would draw wrong or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path Assets() {
    return fs::path(DROVAK_SOURCE_DIR) / "assets";
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The width and height attributes of an SVG's root element; {0, 0} when missing.
std::pair<int, int> SvgSize(const fs::path& path) {
    static const std::regex size(R"re(<svg[^>]*\swidth="(\d+)"\s+height="(\d+)")re");
    const std::string text = ReadFile(path);
    std::smatch match;
    if (!std::regex_search(text, match, size)) return {0, 0};
    return {std::stoi(match[1]), std::stoi(match[2])};
}

// Skin ids 0-7 plus the new look's default skin.
const char* const kSkins[] = {"0", "1", "2", "3", "4", "5", "6", "7", "0_test"};

TEST(BoardArtTest, EverySkinNamesItsPicturesAndKeepsThePourGeometry) {
    for (const char* id : kSkins) {
        SCOPED_TRACE(std::string("skin ") + id);
        const std::string name = std::string("pipepackage_") + id;
        const fs::path file = Assets() / "pipepackages" / (name + ".json");
        const auto skin = nlohmann::json::parse(ReadFile(file), nullptr, false);
        ASSERT_TRUE(skin.is_object()) << file;
        for (const char* field : {"pipeFront", "pipeBack", "mask", "cover", "cap"}) {
            ASSERT_TRUE(skin.contains(field) && skin[field].is_string()) << field;
            const std::string location = skin[field];
            const std::string prefix = "PipePackages_" + name + "_";
            ASSERT_EQ(location.rfind(prefix, 0), 0u) << location;
            EXPECT_TRUE(
                fs::exists(Assets() / "pipepackages" / name / (location.substr(prefix.size()) + ".svg")))
                << location;
        }
        const float pivotX = skin.value("pivotX", -1.0f);
        const float containerPivotX = skin.value("containerPivotX", -1.0f);
        const float emptyAngle = skin.value("emptyAngle", 0.0f);
        EXPECT_TRUE(pivotX >= 0.0f && pivotX < 0.5f) << pivotX;  // the left corner of the mouth
        EXPECT_TRUE(containerPivotX >= 0.0f && containerPivotX <= 1.0f) << containerPivotX;
        EXPECT_TRUE(emptyAngle >= 60.0f && emptyAngle <= 150.0f) << emptyAngle;
        ASSERT_TRUE(skin["capPivot"].is_array() && skin["capPivot"].size() == 2);

        // The bottle lines its pictures up by their centres, so front and back must grow the mask
        // evenly on every side.
        const auto mask = SvgSize(Assets() / "pipepackages" / name / "mask.svg");
        ASSERT_GT(mask.first, 0);
        for (const char* picture : {"front", "back", "cover"}) {
            const auto size = SvgSize(Assets() / "pipepackages" / name / (std::string(picture) + ".svg"));
            EXPECT_EQ(size.first - mask.first, size.second - mask.second) << picture;
            EXPECT_GE(size.first, mask.first) << picture;
        }
    }
}

TEST(BoardArtTest, EveryBackgroundAndTheColourTableExist) {
    for (const char* id : {"0", "1", "2", "3", "4", "5", "6", "0_test"})
        EXPECT_TRUE(fs::exists(Assets() / "textures" / (std::string("bg_") + id + ".svg"))) << id;
    const auto table =
        nlohmann::json::parse(ReadFile(Assets() / "colors" / "ColorList.json"), nullptr, false);
    ASSERT_TRUE(table.is_object() && table["colors"].is_array());
    // Levels use colour ids up to 12.
    EXPECT_GE(table["colors"].size(), 12u);
}

}  // namespace
