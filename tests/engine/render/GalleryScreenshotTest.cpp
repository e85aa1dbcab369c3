// The gallery drawn offscreen by the real program must match the stored picture: a broken renderer
// (masks, layering, fills, text, blending) changes far more pixels than the tolerance allows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/PngWriter.h"

namespace Engine {
namespace {

std::string BinDir() {
    const char* bin = std::getenv("DROVAK_BIN_DIR");
    return bin ? bin : DROVAK_BINARY_DIR "/bin";
}

TEST(GalleryScreenshot, MatchesTheStoredPicture) {
    const auto out = std::filesystem::path(DROVAK_BINARY_DIR) / "gallery-actual.png";
    std::filesystem::remove(out);
    const std::string command = "'" + BinDir() +
                                "/drovak' --gallery --headless --frames 30 --seed 7 --screenshot '" +
                                out.string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    int w = 0, h = 0, ew = 0, eh = 0;
    const auto actual = PngWriter::Read(out.string(), w, h);
    const auto expected = PngWriter::Read(DROVAK_SOURCE_DIR "/tests/fixtures/gallery/gallery.png", ew, eh);
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(w, ew);
    ASSERT_EQ(h, eh);
    ASSERT_EQ(actual.size(), expected.size());

    // Small differences (another Mesa build, rounding) are fine; whole shapes that move or vanish are not.
    long long total = 0;
    long off = 0;
    std::vector<std::uint8_t> diff(actual.size(), 255);
    for (size_t i = 0; i < actual.size(); i += 4) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = std::abs(int(actual[i + c]) - int(expected[i + c]));
            total += d;
            worst = std::max(worst, d);
        }
        if (worst > 48) {
            ++off;
            diff[i] = 255, diff[i + 1] = 0, diff[i + 2] = 0;
        }
    }
    const double meanDiff = double(total) / double(actual.size() / 4 * 3);
    const double offShare = double(off) / double(actual.size() / 4);
    if (meanDiff >= 1.5 || offShare >= 0.004)
        PngWriter::Write((std::filesystem::path(DROVAK_BINARY_DIR) / "gallery-diff.png").string(), w, h,
                         diff);
    EXPECT_LT(meanDiff, 1.5) << "see " << out << " and gallery-diff.png";
    EXPECT_LT(offShare, 0.004) << off << " pixels differ clearly";
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// The gallery answers a scripted tap like a player's: the script's own checks fail the run otherwise.
TEST(GalleryScript, TapOnThePlayButtonIsAnsweredAndScreenshotted) {
    const auto dir = std::filesystem::path(DROVAK_BINARY_DIR) / "gallery-script";
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(DROVAK_SOURCE_DIR "/tests/fixtures/gallery/tap_play.script",
                               dir / "tap_play.script", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(dir / "gallery-after-tap.png");
    const std::string command = "'" + BinDir() + "/drovak' --gallery --headless --script '" +
                                (dir / "tap_play.script").string() + "' > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    int w = 0, h = 0;
    EXPECT_FALSE(PngWriter::Read((dir / "gallery-after-tap.png").string(), w, h).empty());
    EXPECT_EQ(w, 540);
}

}  // namespace
}  // namespace Engine
