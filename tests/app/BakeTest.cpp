// The asset baker on a small assets folder: locations, SVG sizes from sidecars, copies, lists, and
// that a second bake redoes only what changed and drops what went away.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary root holding the sources, the baked package and the baker's
// state. The baker runs as a separate process, and since package and state last between Bake calls
// within one test, a later call is an incremental bake.
class BakeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("drovak-bake-" + std::to_string(rd()) + std::to_string(rd()));
        // Files are located by prefix and path: icons/skins/cap.svg becomes Icons_skins_cap. The
        // uipanels group joins with "/" instead, giving UIPanels/SettingPanel, and the names group
        // also yields one list entry of its members.
        Write("assets/bake.json", R"({"scale": 0.5, "groups": [
            {"dir": "levels", "prefix": "Levels", "type": "text"},
            {"dir": "ui", "prefix": "UI", "type": "template"},
            {"dir": "icons", "prefix": "Icons", "sprite": {"pivot": [0.5, 0]}},
            {"dir": "uipanels", "prefix": "UIPanels", "type": "template", "separator": "/"},
            {"dir": "names", "prefix": "Names", "type": "text", "list": {"location": "Names", "type": "textlist"}}]})");
        Write("assets/levels/Level_12.txt", "QUJD");
        Write("assets/levels/C_Level_3.txt", "REVG");
        Write("assets/ui/GameUIForm.json", R"({"name": "GameUIForm"})");
        Write("assets/uipanels/SettingPanel.json", R"({"name": "SettingPanel"})");
        Write(
            "assets/icons/undo.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)");
        // The sidecar's 120x80 differs on purpose from the drawing's own 10x10, so the baked size
        // shows which of the two was used. cap.svg has no sidecar and covers the other case.
        Write("assets/icons/undo.svg.meta", R"({"width": 120, "height": 80, "border": [4, 4, 4, 4]})");
        Write(
            "assets/icons/skins/cap.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20"/></svg>)");
        Write("assets/names/USA.txt", "Ann\n");
        Write("assets/names/README.md", "not an asset");
    }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Creates the parent folders first, since ofstream does not, and replaces a file that already
    // exists; the second bake relies on that to change a sidecar.
    void Write(const std::string& relative, const std::string& text) const {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << text;
    }
    // Runs the baker; returns its exit code and puts its output in log.
    int Bake(std::string& log) const {
        // The log sits beside assets, not inside it, so it is never a source, and each run
        // overwrites it.
        const fs::path out = root_ / "log.txt";
        const std::string command = "python3 '" DROVAK_SOURCE_DIR "/tools/bake/bake.py' --source '" +
                                    (root_ / "assets").string() + "' --out '" + (root_ / "pkg").string() +
                                    "' --state '" + (root_ / "state/state.json").string() + "' >'" +
                                    out.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(out);
        std::stringstream s;
        s << in.rdbuf();
        log = s.str();
        // system returns a wait status, not an exit code. A baker ended by a signal gives -1,
        // which matches neither the 0 nor the 1 the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    nlohmann::json Manifest() const {
        std::ifstream in(root_ / "pkg/manifest.json");
        return nlohmann::json::parse(in);
    }
    // Reads the size straight from the PNG header: an 8-byte signature, then the IHDR chunk's
    // length and type, put the width at byte 16 and the height at byte 20, both big-endian. A file
    // that cannot be opened leaves the zeroed buffer and gives 0x0.
    static std::pair<int, int> PngSize(const fs::path& png) {
        std::ifstream in(png, std::ios::binary);
        unsigned char header[24] = {};
        in.read(reinterpret_cast<char*>(header), sizeof header);
        auto be = [&](int at) {
            return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
        };
        return {be(16), be(20)};
    }

    fs::path root_;
};

TEST_F(BakeTest, MakesThePackageAndRedoesOnlyWhatChanged) {
    std::string log;
    // Asserted rather than expected, because parsing the manifest of a failed bake would throw and
    // hide the log.
    ASSERT_EQ(Bake(log), 0) << log;
    const auto assets = Manifest()["assets"];
    EXPECT_EQ(assets["Levels_Level_12"],
              nlohmann::json({{"type", "text"}, {"name", "Level_12"}, {"file", "Levels/Level_12.txt"}}));
    EXPECT_EQ(assets["Levels_C_Level_3"]["file"], "Levels/C_Level_3.txt");
    EXPECT_EQ(assets["UI_GameUIForm"]["type"], "template");
    EXPECT_EQ(assets["UIPanels/SettingPanel"]["file"], "UIPanels/SettingPanel.json");
    EXPECT_EQ(assets["Names"], nlohmann::json({{"type", "textlist"}, {"items", {"Names_USA"}}}));
    // README.md lies in the names folder but must become neither an asset nor an item of the list
    // above.
    EXPECT_FALSE(assets.contains("Names_README"));
    // Sprites: reference-pixel sizes at the package's scale, pivot from the group, border from the sidecar.
    const auto undo = assets["Icons_undo"];
    EXPECT_EQ(undo["file"], "Icons/undo.png");
    EXPECT_EQ(undo["pivot"], nlohmann::json({0.5, 0}));
    EXPECT_EQ(undo["pixelsPerUnit"], 50.0);
    // The border keeps the sidecar's numbers; unlike the image size, it is not halved by the
    // scale.
    EXPECT_EQ(undo["border"], nlohmann::json({4, 4, 4, 4}));
    // 120x80 from the sidecar times 0.5 is 60x40; the drawing's own size would have given 5x5.
    EXPECT_EQ(PngSize(root_ / "pkg/Icons/undo.png"), std::make_pair(60, 40));
    EXPECT_EQ(assets["Icons_skins_cap"]["file"], "Icons/skins/cap.png");
    EXPECT_EQ(PngSize(root_ / "pkg/Icons/skins/cap.png"), std::make_pair(20, 10));

    ASSERT_EQ(Bake(log), 0) << log;
    EXPECT_NE(log.find("0 files updated"), std::string::npos) << log;

    // One sidecar changed, one file gone: one render, one removal, one new manifest.
    Write("assets/icons/undo.svg.meta", R"({"width": 200})");
    // Only the source is deleted here; the baker itself has to drop the baked copy and its
    // manifest entry, as checked below.
    fs::remove(root_ / "assets/levels/C_Level_3.txt");
    ASSERT_EQ(Bake(log), 0) << log;
    EXPECT_NE(log.find("3 files updated"), std::string::npos) << log;
    // The new sidecar gives only a width: 200 times 0.5 is 100, and the height matches it, in
    // keeping with the square drawing.
    EXPECT_EQ(PngSize(root_ / "pkg/Icons/undo.png"), std::make_pair(100, 100));
    EXPECT_FALSE(fs::exists(root_ / "pkg/Levels/C_Level_3.txt"));
    EXPECT_FALSE(Manifest()["assets"].contains("Levels_C_Level_3"));
}

TEST_F(BakeTest, ClashesAndBrokenArtStopTheBakeWithTheFileNamed) {
    // Differs from undo.svg only in its extension, so both claim the location Icons_undo.
    Write("assets/icons/undo.png", "a second Icons_undo");
    std::string log;
    EXPECT_EQ(Bake(log), 1);
    EXPECT_NE(log.find("'Icons_undo' is made twice"), std::string::npos) << log;

    // The clash has to go first, so that the next failure can come only from the broken drawing.
    fs::remove(root_ / "assets/icons/undo.png");
    Write("assets/icons/broken.svg", "<svg");
    EXPECT_EQ(Bake(log), 1);
    EXPECT_NE(log.find("broken.svg: rsvg-convert failed"), std::string::npos) << log;
}

}  // namespace
