// Every translated text the game ships must be drawable: a character no font of the chain covers
// would show as an empty box. Reads the language tables from the source tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/text/NativeNames.h"
#include "engine/text/TextGenerator.h"

namespace Engine {
namespace {

TEST(LanguageTables, EveryTranslatedTextHasAGlyphForEveryCharacter) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(DROVAK_SOURCE_DIR) / "assets/languages";
    if (!fs::exists(folder)) GTEST_SKIP() << "no language tables yet";
    int tables = 0, texts = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        std::string code;
        for (const auto& native : DrovakTest::kNativeNames)
            if (native.language == name) code = std::string(native.code);
        std::ifstream in(entry.path());
        const auto table = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(table.is_object()) << name << " is not a JSON object";
        ++tables;
        TextGenerator generator;
        TextGenerationSettings settings;
        settings.language = code;
        settings.extents = {900.0f, 0.0f};
        for (const auto& [key, value] : table.items()) {
            if (!value.is_string()) continue;
            ++texts;
            const TextLayout& layout = generator.Populate(value.get<std::string>(), settings);
            EXPECT_EQ(layout.missingGlyphs, 0) << name << ": " << key << " = " << value.get<std::string>();
        }
    }
    EXPECT_GT(tables, 0);
    EXPECT_GT(texts, 0);
}

}  // namespace
}  // namespace Engine
