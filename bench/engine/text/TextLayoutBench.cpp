// Text layout speed: a 200-character paragraph once its glyphs are in the atlas (target: under
// 0.2 ms), shaped anew or only re-wrapped, and the cost of opening the fonts.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextGenerator.h"

namespace {

using namespace Engine;

// 200 characters of interface prose; the two differ so the shaping cache cannot answer.
const std::string kParagraphA =
    "Pour the liquid from one bottle into another until every bottle holds a single colour. "
    "Tap to lift. You can only pour onto the same colour or into an empty bottle, so plan each of your moves "
    "very well";
const std::string kParagraphB =
    "Pour the liquid from one bottle into another until every bottle holds a single colour. "
    "Tap to lift. You can only pour onto the same colour or into an empty bottle, so plan each of your moves "
    "very well.";

// Settings shared by the layout benchmarks: size 40 text centred in a 900 x 600 box. Callers that
// need another box or best fit change their own copy.
TextGenerationSettings Settings() {
    TextGenerationSettings s;
    s.fontSize = 40.0f;
    s.extents = {900.0f, 600.0f};
    s.alignment = TextAnchor::MiddleCenter;
    return s;
}

// Measures a layout whose text changes on every call. Both paragraphs are populated once before
// the loop, so their glyphs are already there when timing starts.
void BM_LayoutParagraphShaped(benchmark::State& state) {
    TextGenerator generator;
    const auto settings = Settings();
    generator.Populate(kParagraphA, settings);
    generator.Populate(kParagraphB, settings);
    bool flip = false;
    for (auto _ : state) {
        // The warm-up ended with B and the first timed call uses A, so no call repeats the text of
        // the one before it.
        flip = !flip;
        benchmark::DoNotOptimize(generator.Populate(flip ? kParagraphA : kParagraphB, settings).quads.data());
    }
    // The paragraph is plain ASCII, so its size in bytes is also its number of characters.
    state.SetLabel(std::to_string(kParagraphA.size()) + " chars");
}
BENCHMARK(BM_LayoutParagraphShaped)->Unit(benchmark::kMicrosecond);

// Keeps the text and changes only the box width, so the time shows wrapping the same paragraph
// again, in contrast to BM_LayoutParagraphShaped.
void BM_RelayoutParagraphNewWidth(benchmark::State& state) {
    TextGenerator generator;
    auto settings = Settings();
    generator.Populate(kParagraphA, settings);
    float width = 900.0f;
    for (auto _ : state) {
        // Alternates between 700 and 900. The warm-up used 900, so the first timed call already
        // sees a new width. The exact float comparison holds because width is only ever set to
        // these two literals.
        width = width == 900.0f ? 700.0f : 900.0f;
        settings.extents.x = width;
        benchmark::DoNotOptimize(generator.Populate(kParagraphA, settings).quads.data());
    }
}
BENCHMARK(BM_RelayoutParagraphNewWidth)->Unit(benchmark::kMicrosecond);

void BM_BestFitParagraph(benchmark::State& state) {
    TextGenerator generator;
    auto settings = Settings();
    // The box is much smaller than in Settings, 600 x 200 instead of 900 x 600, so size 40 text
    // has far less room and the fitting has work to do.
    settings.extents = {600.0f, 200.0f};
    settings.resizeTextForBestFit = true;
    // Sets the lower limit for the fitted size; the upper limit keeps the default of the settings
    // type.
    settings.resizeTextMinSize = 10.0f;
    generator.Populate(kParagraphA, settings);
    generator.Populate(kParagraphB, settings);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        benchmark::DoNotOptimize(generator.Populate(flip ? kParagraphA : kParagraphB, settings).quads.data());
    }
}
BENCHMARK(BM_BestFitParagraph)->Unit(benchmark::kMicrosecond);

void BM_MixedScriptLine(benchmark::State& state) {
    TextGenerator generator;
    const auto settings = Settings();
    const std::string a = "English Français العربية हिंदी ไทย 中文简体 日本語 한국의 tiếng việt";
    // One extra character makes b a different string, so alternating a and b changes the text on
    // each call, as with the two paragraphs.
    const std::string b = a + "!";
    generator.Populate(a, settings);
    generator.Populate(b, settings);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        benchmark::DoNotOptimize(generator.Populate(flip ? a : b, settings).quads.data());
    }
}
BENCHMARK(BM_MixedScriptLine)->Unit(benchmark::kMicrosecond);

// Opening the Latin face, as the first text of a start-up does.
void BM_OpenLatinFace(benchmark::State& state) {
    for (auto _ : state) {
        // Resetting on each pass makes Face open the font again instead of returning one that is
        // already loaded. The reset itself is part of the measured time.
        FontLibrary::I().Reset();
        benchmark::DoNotOptimize(FontLibrary::I().Face(FontRole::Latin, FontStyle::Regular));
    }
}
// A fixed count replaces the library's own search for an iteration count, which keeps this slow
// step to 20 openings.
BENCHMARK(BM_OpenLatinFace)->Unit(benchmark::kMillisecond)->Iterations(20);

// Opening the CJK collection, which happens at the first CJK character only.
void BM_OpenCjkFace(benchmark::State& state) {
    for (auto _ : state) {
        // Needed for the same reason as in BM_OpenLatinFace: without it, only the first pass would
        // open the collection.
        FontLibrary::I().Reset();
        benchmark::DoNotOptimize(FontLibrary::I().Face(FontRole::Cjk, FontStyle::Regular));
    }
}
// Only five passes, fewer than for the Latin face, which limits how long this benchmark runs.
BENCHMARK(BM_OpenCjkFace)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
