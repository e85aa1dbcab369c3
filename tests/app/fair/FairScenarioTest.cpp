// The game open to every player, in the real program: colour symbols that change only the liquid, the
// dead-end banner on boards that cannot be won and never on ones that can, the par on the end screen,
// and a level played by keys alone and by a game pad.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

#include <array>
#include <string>
#include <vector>

#include "app/journey/JourneyRun.h"

namespace {

using JourneyTests::JourneyRun;
using JourneyTests::RunResult;
namespace fs = std::filesystem;

class FairScenario : public JourneyRun {
  protected:
    // Writes the script beside the data and runs it.
    RunResult Script(const std::string& text) const {
        const fs::path file = dir_ / ("fair-" + std::to_string(++runs_) + ".txt");
        std::ofstream(file) << text;
        return RunScript(file);
    }
    fs::path Dir() const { return dir_; }
    // The opacity of the banner's words in a dump (0 when it was never made or is hidden).
    static float BannerAlpha(const nlohmann::json& dump) {
        const auto* words = Find(dump, "UIManager/SafeArea/GameUIForm/DeadEndBanner/Text");
        return words && (*words)["active"].get<bool>() ? (*words)["alpha"].get<float>() : 0.0f;
    }
    static std::string TextOf(const nlohmann::json& dump, const std::string& path) {
        const auto* object = Find(dump, path);
        return object && object->contains("text") ? (*object)["text"].get<std::string>() : "";
    }
    mutable int runs_ = 0;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

Picture Load(const fs::path& file) {
    Picture picture;
    int channels = 0;
    unsigned char* data = stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 4);
    if (data == nullptr) return picture;
    picture.rgba.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 4);
    stbi_image_free(data);
    return picture;
}

// The hint path of a level as bottle taps, one pour at a time.
std::string Pours(const std::vector<int>& path) {
    std::string script;
    for (std::size_t k = 0; k + 1 < path.size(); k += 2)
        script += "bottle " + std::to_string(path[k] - 1) + "\nbottle " + std::to_string(path[k + 1] - 1) +
                  "\nwaitpours\n";
    return script;
}

}  // namespace

// The 14-bottle level with the symbols off and on: every pixel that differs lies inside a bottle.
TEST_F(FairScenario, ColourSymbolsChangeOnlyTheLiquid) {
    const RunResult run = Script(
        "level 1000\nwait 1s\nscreenshot off.png\ndump board.json\nsetting colorSymbols on\nwait 2 frames\n"
        "screenshot on.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Picture off = Load(Dir() / "off.png");
    const Picture on = Load(Dir() / "on.png");
    ASSERT_GT(off.width, 0);
    ASSERT_EQ(off.width, on.width);
    ASSERT_EQ(off.height, on.height);
    // The bottles' insides, in the screenshot's pixels.
    const nlohmann::json dump = Dump("board.json");
    const float scale = static_cast<float>(off.width) / 1080.0f;
    std::vector<std::array<float, 4>> insides;
    for (const auto& object : dump["objects"]) {
        const std::string path = object["path"];
        if (path.find("/PipeManager/Pipe") == std::string::npos || path.size() < 5 ||
            path.compare(path.size() - 5, 5, "/Mask") != 0)
            continue;
        const auto r = object["rect"];
        if (r[1].get<float>() < 0.0f) continue;  // the template bottle, parked off screen
        insides.push_back({r[0].get<float>() * scale, r[1].get<float>() * scale,
                           (r[0].get<float>() + r[2].get<float>()) * scale,
                           (r[1].get<float>() + r[3].get<float>()) * scale});
    }
    ASSERT_EQ(insides.size(), 14u);
    int changed = 0, outside = 0;
    for (int y = 0; y < off.height; ++y)
        for (int x = 0; x < off.width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * off.width + x) * 4;
            if (std::equal(&off.rgba[i], &off.rgba[i] + 4, &on.rgba[i])) continue;
            ++changed;
            bool inside = false;
            for (const auto& box : insides)
                inside = inside || (x >= box[0] - 1 && x <= box[2] + 1 && y >= box[1] - 1 && y <= box[3] + 1);
            outside += inside ? 0 : 1;
        }
    EXPECT_GT(changed, 2000) << "the symbols did not show";
    EXPECT_EQ(outside, 0);
}

// Saved boards of level 30 (its own liquid): proved dead ends show the banner and report it, boards that
// can still be won (one with a single legal pour and a long way out among them) never do.
TEST_F(FairScenario, TheDeadEndBannerShowsOnlyOnBoardsThatCannotBeWon) {
    const struct {
        const char* what;
        std::vector<int> ids;
        bool dead;
    } boards[] = {
        {"dead, three pours still open",
         {0, 1, 3, 2, 0, 0, 2, 4, 2, 5, 5, 1, 1, 1, 4, 3, 2, 5, 5, 3, 0, 0, 0, 3, 0, 0, 4, 4},
         true},
        {"dead, two pours still open",
         {0, 0, 2, 5, 0, 4, 4, 2, 4, 4, 3, 2, 0, 0, 5, 1, 3, 3, 5, 5, 0, 3, 1, 2, 0, 0, 1, 1},
         true},
        {"one legal pour, 16 to win",
         {4, 3, 2, 4, 0, 0, 0, 4, 0, 0, 2, 1, 3, 1, 2, 5, 5, 2, 3, 1, 5, 5, 3, 4, 0, 0, 0, 1},
         false},
        {"one legal pour, 16 to win",
         {4, 1, 2, 5, 2, 1, 3, 5, 0, 0, 0, 3, 0, 0, 4, 3, 0, 0, 5, 3, 2, 4, 4, 1, 0, 1, 5, 2},
         false},
    };
    for (const auto& board : boards) {
        SCOPED_TRACE(board.what);
        std::error_code ec;
        fs::remove_all(Dir() / "data", ec);
        fs::create_directories(Dir() / "data");
        Lay("UserData", {{"level", 30}});
        Lay("NormalSave", {{"addPipeOrNot", false},
                           {"ids", board.ids},
                           {"level", 30},
                           {"moves", {{{"from", 0}, {"to", 1}, {"count", 1}, {"tap", false}}}}});
        const RunResult run = Script("wait 60 frames\nwaitpours\ndeadend\nwait 1s\ndump banner.json\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const nlohmann::json dump = Dump("banner.json");
        // The board is the saved one, not the level's start.
        ASSERT_EQ(Lines(run.out, "board: ").size(), 0u);
        EXPECT_EQ(BannerAlpha(dump) > 0.9f, board.dead);
        EXPECT_EQ(Lines(run.out, "deadend: "),
                  std::vector<std::string>{board.dead ? "shown dead" : "quiet open"});
        EXPECT_EQ(Events("Dead_End").size(), board.dead ? 1u : 0u);
        if (board.dead) {
            EXPECT_EQ(TextOf(dump, "UIManager/SafeArea/GameUIForm/DeadEndBanner/Text"),
                      "No way to win from here");
        }
    }
    // The level's own start and its first pours never show it; the switch off keeps a dead end quiet.
    fs::remove_all(Dir() / "data");
    fs::create_directories(Dir() / "data");
    Lay("UserData", {{"level", 30}});
    Lay("SettingsData", {{"deadEndWarning", false}});
    Lay("NormalSave",
        {{"addPipeOrNot", false}, {"ids", boards[0].ids}, {"level", 30}, {"moves", nlohmann::json::array()}});
    ASSERT_EQ(Script("wait 60 frames\ndeadend\nwait 1s\ndump quiet.json\n").exitCode, 0);
    EXPECT_EQ(BannerAlpha(Dump("quiet.json")), 0.0f);
    fs::remove_all(Dir() / "data");
    ASSERT_EQ(Script("level 30\nwait 1s\ndeadend\ndump start.json\nbottle 2\nbottle "
                     "5\nwaitpours\ndeadend\nwait 1s\ndump first.json\n")
                  .exitCode,
              0);
    EXPECT_EQ(BannerAlpha(Dump("start.json")), 0.0f);
    EXPECT_EQ(BannerAlpha(Dump("first.json")), 0.0f);
    EXPECT_TRUE(Events("Dead_End").empty());
}

// Day 62: two pours that gain nothing leave 22 moves where 23 are needed; day 61's same pours leave
// exactly enough.
TEST_F(FairScenario, TheDailyBannerSaysWhenTheMovesLeftAreTooFew) {
    const std::string waste =
        "wait 1s\nbottle 0\nbottle 7\nwaitpours\nbottle 7\nbottle 8\nwaitpours\ndeadend\nwait 1s\n";
    const RunResult run =
        Script("daily 62\n" + waste +
               "dump short.json\nkey ctrl+z\nwaitpours\ndeadend\nwait 1s\ndump undone.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Lines(run.out, "deadend: "), (std::vector<std::string>{"shown toofew", "quiet open"}));
    const nlohmann::json shortOf = Dump("short.json");
    EXPECT_GT(BannerAlpha(shortOf), 0.9f);
    EXPECT_EQ(TextOf(shortOf, "UIManager/SafeArea/GameUIForm/DeadEndBanner/Text"),
              "Not enough moves left to win");
    ASSERT_EQ(Events("Daily_Dead_End").size(), 1u);
    EXPECT_EQ(Events("Daily_Dead_End")[0]["params"]["reason"], "too_few_moves");
    // One undo gives a move back: the board can be won again and the banner goes.
    EXPECT_EQ(BannerAlpha(Dump("undone.json")), 0.0f);

    fs::remove_all(Dir() / "data");
    ASSERT_EQ(Script("daily 61\n" + waste + "dump enough.json\n").exitCode, 0);
    EXPECT_EQ(BannerAlpha(Dump("enough.json")), 0.0f);
}

// Level 2 won in its fewest pours is crowned; level 26 played by its stored solution (13 pours where
// 12 do) shows the par without the crown.
TEST_F(FairScenario, TheEndScreenShowsThePoursBesideTheParAndCrownsAMatch) {
    const std::string end = "UIManager/FullScreenArea/EndScreenUIForm/Safe/ParLine";
    ASSERT_EQ(
        Script("level 2\nwait 0.5s\n" + Pours({1, 3, 2, 1, 2, 3}) + "wait 2.5s\ndump two.json\n").exitCode,
        0);
    const nlohmann::json two = Dump("two.json");
    EXPECT_EQ(TextOf(two, end), "3 pours · par 3");
    ASSERT_NE(Find(two, end + "/Crown"), nullptr);
    EXPECT_TRUE((*Find(two, end + "/Crown"))["active"].get<bool>());

    const std::vector<int> stored = {4, 6, 3, 4, 2, 3, 2, 6, 4, 2, 4, 6, 1,
                                     4, 3, 5, 3, 4, 3, 6, 1, 5, 1, 4, 1, 5};
    ASSERT_EQ(Script("level 26\nwait 0.5s\n" + Pours(stored) + "wait 2.5s\nstate\ndump late.json\n").exitCode,
              0);
    const nlohmann::json late = Dump("late.json");
    EXPECT_EQ(TextOf(late, end), "13 pours · par 12");
    const auto* crown = Find(late, end + "/Crown");
    EXPECT_TRUE(crown == nullptr || !(*crown)["active"].get<bool>());
}

// Level 2 by the keyboard alone: its keys pick the bottles, Enter takes the end screen's Next; then by a
// pad: plugged in, the ring is there at once, the D-pad walks it, A lifts, pours and presses Next.
TEST_F(FairScenario, ALevelPlayedByKeysAloneAndByAPad) {
    const RunResult keys = Script(
        "level 2\nwait 0.5s\nkey 1\nwait 2 frames\ndump caps.json\nkey 3\nwaitpours\nkey 2\nkey "
        "1\nwaitpours\n"
        "key 2\nkey 3\nwaitpours\nstate\nwait 3s\nkey enter\nwait 1s\nstate\n");
    ASSERT_EQ(keys.exitCode, 0) << keys.err;
    auto states = Lines(keys.out, "state: ");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0], "level=3 status=Won moves=3 form=EndScreenUIForm");
    EXPECT_EQ(states[1], "level=3 status=Won moves=3 form=RankUpAnimUIForm");
    const nlohmann::json caps = Dump("caps.json");
    EXPECT_EQ(TextOf(caps, "UIManager/SafeArea/GameUIForm/KeyMarks/Key3/Label"), "3");

    fs::remove_all(Dir() / "data");
    const RunResult pad = Script(
        "level 2\nwait 0.5s\npad connect\ndump ring.json\npad a\npad right\npad right\npad a\nwaitpours\n"
        "pad left\npad a\npad left\npad a\nwaitpours\npad right\npad a\npad right\npad a\nwaitpours\nstate\n"
        "wait 3s\npad a\nwait 1s\nstate\n");
    ASSERT_EQ(pad.exitCode, 0) << pad.err;
    states = Lines(pad.out, "state: ");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0], "level=3 status=Won moves=3 form=EndScreenUIForm");
    EXPECT_EQ(states[1], "level=3 status=Won moves=3 form=RankUpAnimUIForm");
    const nlohmann::json plugged = Dump("ring.json");
    const auto* ring = Find(plugged, "UIManager/TopLayer/FocusRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE((*ring)["active"].get<bool>());
}
