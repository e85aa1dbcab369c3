/*
 * Writes small asset packages to a temporary folder, opens them through the static AssetUtils
 * calls and checks what loading by name gives back. The manifest maps a name to a type and a file
 * or a list of items, and LoadAsset turns that entry into the requested C++ type, or gives an
 * empty pointer and a line on stderr. Tests that expect failures therefore capture stderr around
 * the loads. The open package is shared static state, so the files must be written before it is
 * opened and the fixture closes it after each test.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>

#include "IoTestFolder.h"
#include "engine/assets/AssetLists.h"
#include "engine/assets/AssetUtils.h"
#include "engine/assets/BinaryAsset.h"
#include "engine/assets/ColorList.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/ui/Sprite.h"

namespace {

using Engine::AssetUtils;
using EngineTests::IoTestFolder;

// Encodes a 2 x 2 RGBA picture in memory. From the top left, row by row, the pixels are red,
// green, blue and a white one with alpha 0, which the picture test relies on.
std::string TinyPng() {
    const unsigned char pixels[2 * 2 * 4] = {255, 0, 0,   255, 0,   255, 0,   255,
                                             0,   0, 255, 255, 255, 255, 255, 0};
    std::string out;
    // The encoder hands its output to the callback, which appends it to the string passed as
    // context, so output in several pieces would work too. The last argument is the row stride: 2
    // pixels * 4 bytes = 8.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                       static_cast<std::size_t>(size));
        },
        &out, 2, 2, 4, pixels, 8);
    return out;
}

// A small package: a level text with a byte-order mark, a JSON table, a damaged JSON file, a colour
// list, a name list, a picture, a damaged picture, an entry whose file is missing and one that tries
// to leave the package.
void WritePackage(const IoTestFolder& folder, const std::string& root = "") {
    // Names_Gone is listed as an item but has no entry of its own, and NoType lacks the type
    // field. The tests count on both, so an entry added for either would change their results.
    folder.Write(root + "manifest.json", R"({"version": 1, "assets": {
        "Levels_Level_12": {"type": "text", "file": "Levels/Level_12.txt", "name": "Level_12"},
        "Languages_English": {"type": "json", "file": "Languages/English.json", "name": "English"},
        "Languages_Broken": {"type": "json", "file": "Languages/Broken.json"},
        "Colors_ColorList": {"type": "colorlist", "file": "Colors/ColorList.json"},
        "Names_USA": {"type": "text", "file": "Names/USA.txt", "name": "USA"},
        "Names_FRA": {"type": "text", "file": "Names/FRA.txt", "name": "FRA"},
        "Names": {"type": "textlist", "items": ["Names_USA", "Names_FRA", "Names_Gone"]},
        "Textures_bg_0": {"type": "sprite", "file": "Textures/bg_0.png", "pivot": [0.5, 0.5]},
        "Textures_bg_9": {"type": "sprite", "file": "Textures/bg_9.png"},
        "CountryIcons": {"type": "spritelist", "items": ["Textures_bg_0", "Textures_bg_9"]},
        "AudioClips_sfx_pour_1": {"type": "audio", "file": "AudioClips/missing.wav"},
        "Escape": {"type": "text", "file": "../outside.txt"},
        "NoType": {"file": "x.txt"}
    }})");
    // The \xBF escape ends at Q because Q is not a hex digit. Text starting with a digit or a
    // letter from A to F would be read as part of the escape.
    folder.Write(root + "Levels/Level_12.txt", "\xEF\xBB\xBFQUJD");
    folder.Write(root + "Languages/English.json", R"({"hint_noad": "No video ready"})");
    folder.Write(root + "Languages/Broken.json", R"({"hint_noad": )");
    // One entry for each way to write a colour: hex, a number array without alpha, a string that
    // is no colour, and hex with alpha.
    folder.Write(root + "Colors/ColorList.json",
                 R"({"colors": ["#FF0000", [0, 0, 1], "blue?", "#00FF0080"]})");
    folder.Write(root + "Names/USA.txt", "Ann\nBob\n");
    folder.Write(root + "Names/FRA.txt", "Luc\n");
    folder.Write(root + "Textures/bg_0.png", TinyPng());
    // 40 bytes hold the PNG signature (8) and the whole header chunk (25), then 7 bytes of the
    // next chunk. The size can still be read, but the pixel data is cut off.
    folder.Write(root + "Textures/bg_9.png", TinyPng().substr(0, 40));
    // Written without the root prefix. With DefaultPackage/ as root, the file that Escape points
    // to really exists, one level above the package.
    folder.Write("outside.txt", "secret");
}

class AssetPackageTest : public ::testing::Test {
  protected:
    // Runs before the folder member is destroyed, so the package is closed while its files still
    // exist. It also runs after a test in which no package was opened.
    void TearDown() override { AssetUtils::CloseDefaultPackage(); }
    IoTestFolder folder;
};

TEST_F(AssetPackageTest, LoadsEveryKindFromAFolderAndCachesIt) {
    WritePackage(folder, "DefaultPackage/");
    ASSERT_TRUE(AssetUtils::OpenDefaultPackage((folder.Path() / "DefaultPackage").string()));

    auto level = AssetUtils::LoadAsset<Engine::TextAsset>("Levels_Level_12");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->name, "Level_12");
    EXPECT_EQ(level->text, "\xEF\xBB\xBFQUJD");  // bytes as stored: the level reader handles the mark
    // Comparing shared pointers compares addresses, so this passes only if the second load returns
    // the same object and not an equal copy.
    EXPECT_EQ(AssetUtils::LoadAsset<Engine::TextAsset>("Levels_Level_12"), level);

    auto table = AssetUtils::LoadAsset<Engine::JsonAsset>("Languages_English");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->value["hint_noad"], "No video ready");
    // A JSON asset is a text asset too: the game may read the bytes itself.
    EXPECT_TRUE(AssetUtils::LoadAsset<Engine::TextAsset>("Languages_English"));

    auto colors = AssetUtils::LoadAsset<Engine::ColorList>("Colors_ColorList");
    ASSERT_TRUE(colors);
    ASSERT_EQ(colors->colorList.size(), 4u);  // the bad entry keeps its slot so later ids stay put
    // An array without alpha becomes opaque, and the unreadable "blue?" becomes opaque magenta in
    // slot 2. The last colour ends in hex 80, which is 128, so its alpha is 128 / 255, about
    // 0.502.
    EXPECT_EQ(colors->colorList[0], glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(colors->colorList[1], glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(colors->colorList[2], glm::vec4(1, 0, 1, 1));
    EXPECT_NEAR(colors->colorList[3].a, 128.0f / 255.0f, 1e-6);

    auto names = AssetUtils::LoadAsset<Engine::TextList>("Names");
    ASSERT_TRUE(names);
    // The manifest lists three items. Names_Gone cannot be loaded and is left out, without failing
    // the list or leaving an empty pointer in it.
    ASSERT_EQ(names->list.size(), 2u);
    EXPECT_EQ(names->list[0]->name, "USA");
    EXPECT_EQ(names->list[1]->text, "Luc\n");
}

TEST_F(AssetPackageTest, MissingDamagedAndEscapingAssetsGiveNothing) {
    WritePackage(folder);
    ASSERT_TRUE(AssetUtils::OpenDefaultPackage(folder.Path().string()));
    // Capturing starts after the package is open, so the warning about NoType is not part of the
    // text checked below.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(AssetUtils::LoadAsset<Engine::TextAsset>("Levels_Level_99999"));
    EXPECT_FALSE(AssetUtils::LoadAsset<Engine::JsonAsset>("Languages_Broken"));
    EXPECT_FALSE(AssetUtils::LoadAsset<Engine::BinaryAsset>("AudioClips_sfx_pour_1"));
    EXPECT_FALSE(AssetUtils::LoadAsset<Engine::TextAsset>("Escape"));
    EXPECT_FALSE(AssetUtils::LoadAsset<Engine::TextAsset>("NoType"));
    // Asked again: still nothing, and no second log line.
    EXPECT_FALSE(AssetUtils::LoadAsset<Engine::TextAsset>("Levels_Level_99999"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Levels_Level_99999: no such asset in DefaultPackage"), std::string::npos) << log;
    // The first and the last occurrence are at the same position, so the name was logged exactly
    // once although it was asked for twice.
    EXPECT_EQ(log.find("Levels_Level_99999"), log.rfind("Levels_Level_99999")) << log;
    EXPECT_NE(log.find("Languages_Broken (Languages/Broken.json): not valid JSON"), std::string::npos) << log;
    EXPECT_NE(log.find("AudioClips_sfx_pour_1 (AudioClips/missing.wav): the file is missing"),
              std::string::npos);
    // Exists reports that the manifest has the entry, not that it can be loaded: the load of
    // Escape failed above.
    EXPECT_TRUE(AssetUtils::Exists("Escape"));
    EXPECT_FALSE(AssetUtils::Exists("NoType"));  // skipped by the manifest, with a warning at open
}

TEST_F(AssetPackageTest, OpensAZipWithOrWithoutAWrappingFolder) {
    for (const std::string root : {"", "DefaultPackage/"}) {
        // A new source folder for each round, removed when the round ends. The archive goes into
        // the fixture's folder and so outlives its source.
        IoTestFolder source;
        WritePackage(source, root);
        // The length of the root keeps the names apart: pkg0.zip for the bare package and
        // pkg15.zip for the wrapped one.
        const auto zip = folder.Path() / ("pkg" + std::to_string(root.size()) + ".zip");
        const std::string inner = root.empty() ? "." : "DefaultPackage";
        // Needs a POSIX shell and python3 on the path. The bare case names the manifest and
        // folders one by one, which puts manifest.json at the top of the archive; the wrapped case
        // adds the folder, so the entries start with DefaultPackage/.
        const std::string command = "cd '" + source.Path().string() + "' && python3 -m zipfile -c '" +
                                    zip.string() + "' " +
                                    (root.empty() ? "manifest.json Levels Languages Textures" : inner);
        ASSERT_EQ(std::system(command.c_str()), 0);
        ASSERT_TRUE(AssetUtils::OpenDefaultPackage(zip.string())) << root;
        auto table = AssetUtils::LoadAsset<Engine::JsonAsset>("Languages_English");
        ASSERT_TRUE(table) << root;
        EXPECT_EQ(table->value["hint_noad"], "No video ready");
        EXPECT_TRUE(AssetUtils::LoadAsset<Engine::TextAsset>("Levels_Level_12"));
        EXPECT_FALSE(AssetUtils::LoadAsset<Engine::TextAsset>("Escape"));
    }
}

TEST_F(AssetPackageTest, RefusesAFolderWithoutAManifest) {
    folder.Write("Levels/Level_1.txt", "x");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(AssetUtils::OpenDefaultPackage(folder.Path().string()));
    EXPECT_FALSE(AssetUtils::OpenDefaultPackage((folder.Path() / "nowhere").string()));
    testing::internal::GetCapturedStderr();
    // Neither failed open leaves a package behind, and loading without one gives an empty pointer.
    EXPECT_EQ(AssetUtils::DefaultPackage(), nullptr);
    EXPECT_FALSE(AssetUtils::LoadAsset<Engine::TextAsset>("Levels_Level_1"));
}

TEST_F(AssetPackageTest, PicturesDecodeHeadlessWithReadablePixels) {
    WritePackage(folder);
    ASSERT_TRUE(AssetUtils::OpenDefaultPackage(folder.Path().string()));
    auto sprite = AssetUtils::LoadAsset<Engine::Sprite>("Textures_bg_0");
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(sprite->texture);
    EXPECT_EQ(sprite->texture->width, 2);
    EXPECT_EQ(sprite->texture->height, 2);
    EXPECT_TRUE(sprite->texture->IsReadable());
    EXPECT_EQ(sprite->NaturalSize(), glm::vec2(2, 2));
    // Top row first in the texture: red, green; the last pixel is transparent.
    EXPECT_EQ(sprite->texture->rgba[0], 255);
    // Index 5 is the green byte of the second pixel: 1 * 4 + 1.
    EXPECT_EQ(sprite->texture->rgba[5], 255);
    // AlphaAt counts rows from the bottom, unlike the rgba bytes: (1, 0) is the fourth pixel, with
    // alpha 0, and (0, 0) is the opaque blue one.
    EXPECT_FLOAT_EQ(sprite->texture->AlphaAt(1, 0), 0.0f);
    EXPECT_FLOAT_EQ(sprite->texture->AlphaAt(0, 0), 1.0f);

    testing::internal::CaptureStderr();
    // A list keeps the pictures that load; the damaged one is left out (and logged).
    auto icons = AssetUtils::LoadAsset<Engine::SpriteList>("CountryIcons");
    ASSERT_TRUE(icons);
    ASSERT_EQ(icons->list.size(), 1u);
    // The list holds the very sprite loaded on its own before, so both ways of loading share one
    // cached object.
    EXPECT_EQ(icons->list[0], sprite);
    EXPECT_FALSE(AssetUtils::LoadAsset<Engine::Sprite>("Textures_bg_9"));      // truncated PNG
    EXPECT_FALSE(AssetUtils::LoadAsset<Engine::Sprite>("Languages_English"));  // not a picture
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Textures_bg_9 (Textures/bg_9.png): damaged picture"), std::string::npos) << log;
    EXPECT_NE(log.find("Languages_English (Languages/English.json): is a json, not a picture"),
              std::string::npos)
        << log;
}

struct SkinForTest {
    std::string front;
    float pivotX = 0;
};

TEST_F(AssetPackageTest, GameTypesRegisterTheirOwnLoaders) {
    folder.Write("manifest.json", R"({"assets": {
        "PipePackages_pipepackage_3": {"type": "pipepackage", "file": "p3.json"},
        "Levels_Level_1": {"type": "text", "file": "l.txt"}}})");
    folder.Write("p3.json", R"({"pipeFront": "PipePackages_front_3", "pivotX": 0.25})");
    folder.Write("l.txt", "x");
    // The loader is chosen by the C++ type asked for, so it also gets entries of other manifest
    // types and has to check the type itself. Fail supplies the reason that is logged, and the
    // empty pointer makes the load fail.
    AssetUtils::RegisterLoader<SkinForTest>(
        "bottle skin", [](const Engine::AssetRequest& request) -> std::shared_ptr<SkinForTest> {
            if (request.entry.type != "pipepackage") {
                request.Fail("not a bottle skin");
                return nullptr;
            }
            // Loads the same location again as JSON, so one location can be held as two asset
            // types. An empty result is passed on, since there is nothing to read the fields from.
            auto json = AssetUtils::LoadAsset<Engine::JsonAsset>(request.location);
            if (!json) return nullptr;
            return std::make_shared<SkinForTest>(SkinForTest{json->value.at("pipeFront").get<std::string>(),
                                                             json->value.at("pivotX").get<float>()});
        });
    ASSERT_TRUE(AssetUtils::OpenDefaultPackage(folder.Path().string()));
    auto skin = AssetUtils::LoadAsset<SkinForTest>("PipePackages_pipepackage_3");
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->front, "PipePackages_front_3");
    EXPECT_FLOAT_EQ(skin->pivotX, 0.25f);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(AssetUtils::LoadAsset<SkinForTest>("Levels_Level_1"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not a bottle skin"), std::string::npos);
}

}  // namespace
