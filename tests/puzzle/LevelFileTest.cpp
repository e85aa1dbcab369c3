/*
 * Checks how a level gets from file text to bottles and back: Base64 and AES in SafetyUtils, JSON
 * in LevelFile, and the colour runs that LevelData builds from its ids. The tests seal texts with
 * a key of their own and hand it to the calls that need one. Damaged input must end in a
 * LevelFileError, or for TryRead in false with a message.
 */
#include <gtest/gtest.h>

#include "puzzle/level/LevelData.h"
#include "puzzle/level/LevelFile.h"
#include "puzzle/level/SafetyUtils.h"

using Tarnwick::Utility::LevelFile;
using Tarnwick::Utility::LevelFileError;
using Tarnwick::Utility::SafetyUtils;

namespace {
// Eight characters, because UTF-16LE turns them into the 16 bytes that AES-128 takes as its key.
const std::string kKey = "Testkeys";
}

TEST(LevelData, InitBuildsRunsTopFirst) {
    LevelData level;
    level.ids = {0, 0, 2, 1, 0, 0, 0, 0, 3, 3, 3, 3, 7, 7};
    level.Init();
    ASSERT_EQ(level.pipeDatas.size(), 3u);  // the trailing 7,7 fills no bottle
    // WaterData is count first, then colour: {4, 3} below is four units of colour 3.
    EXPECT_EQ(level.pipeDatas[0].waterDatas, (std::vector<WaterData>{{1, 2}, {1, 1}}));
    EXPECT_TRUE(level.pipeDatas[1].waterDatas.empty());
    EXPECT_EQ(level.pipeDatas[2].waterDatas, (std::vector<WaterData>{{4, 3}}));
    EXPECT_EQ(level.ToString(), "[2,1,;0;3,3,3,3,;]");
    // A second Init must rebuild the bottles; appending would give six.
    level.Init();
    EXPECT_EQ(level.pipeDatas.size(), 3u);
    level.ids = {0, 0, -1, -1};  // a saved board is not checked like a file; Init must still hold
    level.Init();
    EXPECT_EQ(level.pipeDatas[0].waterDatas, (std::vector<WaterData>{{2, -1}}));

    level.hintPath = {1, 3, 2, 1};
    EXPECT_EQ(level.HintString(), "1->3 || 2->1 || ");
}

TEST(LevelFile, FileNumbers) {
    struct Case {
        int level, file;
    };
    // Up to 1000 the file has the level's own number; after that files 500 to 999 come round
    // again. The cases fit n % 500 + 500: 1499 gives 999 and 1500 gives 500.
    for (const Case c : {Case{1, 1}, Case{1000, 1000}, Case{1001, 501}, Case{1499, 999}, Case{1500, 500},
                         Case{1501, 501}, Case{2000, 500}}) {
        EXPECT_EQ(LevelFile::NumberedFileNumber(c.level), c.file) << c.level;
    }
    EXPECT_EQ(LevelFile::NumberedLocation(1001), "Levels_Level_501");
    EXPECT_EQ(LevelFile::DailyLocation(366), "Levels_C_Level_366");
    EXPECT_EQ(LevelFile::NumberedFileName(12), "Level_12.txt");
    EXPECT_EQ(LevelFile::DailyFileName(7), "C_Level_7.txt");
}

TEST(SafetyUtils, RoundTripsAndHidesText) {
    // Lengths 15 and 16 lie on both sides of the point where the AES padding needs a further
    // block; the last text has characters of two and three UTF-8 bytes.
    for (const std::string& text :
         {std::string(), std::string("a"), std::string(15, 'x'), std::string(16, 'y'),
          std::string("{\"ids\":[0,0,1,2]} \xC3\xA9\xE2\x82\xAC")}) {
        const std::string sealed = SafetyUtils::Encrypt(text, kKey);
        ASSERT_FALSE(sealed.empty());
        EXPECT_EQ(sealed.size() % 4, 0u);
        // An empty text is found in every string, so the check would fail for it.
        if (!text.empty()) {
            EXPECT_EQ(sealed.find(text), std::string::npos);
        }
        EXPECT_EQ(SafetyUtils::Decrypt(sealed, kKey), text);
    }
}

// A round trip would not notice a change made alike in both directions; a fixed text from another
// tool does.
TEST(SafetyUtils, MatchesTheFileFormat) {
    // Made with the openssl command line: AES-128-CBC of "{}" with key = IV = UTF-16LE("Testkeys"),
    // bytes 0 and 14 exchanged, then Base64.
    EXPECT_EQ(SafetyUtils::Encrypt("{}", kKey), "1MyheCLTpasNWH9nC59kMw==");
    EXPECT_EQ(SafetyUtils::Decrypt("1MyheCLTpasNWH9nC59kMw==", kKey), "{}");
    EXPECT_EQ(SafetyUtils::ToBase64({'a', 'b'}), "YWI=");
    EXPECT_EQ(SafetyUtils::FromBase64("YW\nI=\r\n"), (SafetyUtils::Bytes{'a', 'b'}));
}

TEST(SafetyUtils, DamagedInputIsAnError) {
    const std::string sealed = SafetyUtils::Encrypt("{\"ids\":[1,1,1,1]}", kKey);
    std::string flipped = sealed;
    // The changed character lies in the last cipher block, in front of the closing '=', so the
    // text stays valid Base64 and the failure has to come from decryption.
    flipped[flipped.size() - 3] = flipped[flipped.size() - 3] == 'A' ? 'B' : 'A';
    for (const std::string& bad : {std::string("not base64!"), std::string("YWI"), std::string("YWI="),
                                   sealed.substr(0, sealed.size() - 4), flipped}) {
        EXPECT_THROW(SafetyUtils::Decrypt(bad, kKey), LevelFileError) << bad;
    }
    EXPECT_THROW(SafetyUtils::Decrypt(sealed, "Otherkey"), LevelFileError);
    EXPECT_THROW(SafetyUtils::Decrypt(sealed, "short"), LevelFileError);
    // Encrypt answers a bad key with an empty text, where Decrypt throws.
    EXPECT_EQ(SafetyUtils::Encrypt("x", "short"), "");
}

TEST(LevelFile, ReadsWhatItWrites) {
    LevelData level;
    level.ids = {0, 0, 1, 1, 0, 0, 1, 1};
    level.minSteps = 1;
    level.hintPath = {1, 2};
    EXPECT_EQ(LevelFile::ToJson(level), "{\"hintPath\":[1,2],\"ids\":[0,0,1,1,0,0,1,1],\"minSteps\":1}");
    const std::string text = LevelFile::Write(level, kKey);
    for (const std::string& file : {text, std::string(LevelFile::ByteOrderMark) + text}) {
        const LevelData read = LevelFile::Read(file, kKey);
        EXPECT_EQ(read.ids, level.ids);
        EXPECT_EQ(read.minSteps, 1);
        EXPECT_EQ(read.hintPath, level.hintPath);
        EXPECT_EQ(read.pipeDatas.size(), 2u);
    }
}

TEST(LevelFile, MissingAndExtraMembers) {
    const LevelData bare = LevelFile::ParseJson(R"({"ids":[0,0,0,1],"extra":{"x":1}})");
    EXPECT_EQ(bare.minSteps, 0);
    EXPECT_TRUE(bare.hintPath.empty());
    EXPECT_EQ(bare.pipeDatas.size(), 1u);
    // A null counts as a missing member and leaves the default.
    const LevelData nulls = LevelFile::ParseJson(R"({"ids":[1,1,1,1],"minSteps":null,"hintPath":null})");
    EXPECT_EQ(nulls.minSteps, 0);
}

TEST(LevelFile, DamagedFilesAreClearErrors) {
    // 99999999999 does not fit a 32-bit int, and the negative ids that Init accepts are refused in
    // a file.
    for (const char* json :
         {"", "[1,2]", "{\"ids\":[1,1,1,1]", "{}", "{\"ids\":\"1,1\"}", "{\"ids\":[1.5]}",
          "{\"ids\":[1,1,1,1],\"minSteps\":\"3\"}", "{\"ids\":[1,1,1,1],\"hintPath\":[true]}",
          "{\"ids\":[99999999999]}", "{\"ids\":[0,0,-1,-1]}"}) {
        EXPECT_THROW(LevelFile::ParseJson(json), LevelFileError) << json;
        LevelData out;
        std::string error;
        // The same text is sealed first, so a parse error must also come out through TryRead.
        EXPECT_FALSE(LevelFile::TryRead(SafetyUtils::Encrypt(json, kKey), out, error, kKey)) << json;
        EXPECT_FALSE(error.empty());
    }
    LevelData out;
    std::string error;
    EXPECT_FALSE(LevelFile::TryRead("\xEF\xBB\xBF@@@@", out, error, kKey));
    EXPECT_FALSE(LevelFile::TryRead("", out, error, kKey));
}
