/*
 * Checks the bounds of random ranges and the repeatability of seeded streams. The static functions
 * share one stream, set by InitState, while a Generator object carries its own seed. Fixed seeds
 * make each run draw the same numbers.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace {

TEST(RandomTest, IntegerRangesExcludeTheMaximumAndFloatRangesIncludeIt) {
    Engine::Random::InitState(42);
    struct Case {
        int min, max;
    };
    for (const Case c : {Case{0, 2}, Case{-3, 3}, Case{5, 6}, Case{0, 1000}}) {
        std::set<int> seen;
        for (int i = 0; i < 20000; ++i) {
            const int v = Engine::Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // The bounds were checked on each draw, so a full count means that every value came up.
        // With 1000 values, 20000 draws give about 20 of each.
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
    }
    // Empty and reversed ranges give the minimum.
    EXPECT_EQ(Engine::Random::Range(4, 4), 4);
    EXPECT_EQ(Engine::Random::Range(4, 1), 4);
    bool sawTop = false, sawBottom = false;
    Engine::Random::Generator g(1);
    // Exact 0 and 1 are rare, so the loop allows many draws but stops once both have appeared.
    for (int i = 0; i < 40'000'000 && !(sawTop && sawBottom); ++i) {
        const float v = g.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sawTop = sawTop || v == 1.0f;
        sawBottom = sawBottom || v == 0.0f;
    }
    EXPECT_TRUE(sawTop);
    EXPECT_TRUE(sawBottom);
}

TEST(RandomTest, TheSameSeedRepeatsTheSameStream) {
    auto draw = [](std::uint32_t seed) {
        Engine::Random::InitState(seed);
        std::vector<float> out;
        // Each entry mixes a float and an integer draw, so both kinds must repeat with the seed.
        for (int i = 0; i < 8; ++i)
            out.push_back(Engine::Random::Range(0.0f, 10.0f) + Engine::Random::Range(0, 100));
        return out;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

}  // namespace
