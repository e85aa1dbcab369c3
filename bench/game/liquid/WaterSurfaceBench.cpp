// The liquid surface routine, which the board runs for every run of every bottle each frame: the
// pixel scan alone, one run in a bottle tree (upright and tilted), and a full board of 14 bottles
// with four runs each.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "board/liquid/Water.h"
#include "board/pipes/PipeManager.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

namespace {

using Tarnwick::GamePlay::SurfaceFrame;
using Tarnwick::GamePlay::SurfaceScan;
using Tarnwick::GamePlay::Water;
using Tarnwick::Manager::PipeManager;

// The classic bottle's size: a 110 x 380 mask with a neck in its top 15 %.
constexpr int kW = 110, kH = 380;

// Pixels are stored row by row, with (x, y) at y * kW + x. The neck takes the high rows, so row 0
// is the bottom of the bottle.
std::vector<Engine::Color> BottlePixels() {
    std::vector<Engine::Color> pixels(kW * kH, Engine::Colors::Clear);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The body spans x 4 to 105, 102 pixels wide, and the neck x 28 to 81, 54 pixels wide.
            // Everything else stays clear, including the 4 pixel margin at each side.
            const bool body = y < 320 && x >= 4 && x < kW - 4;
            const bool neck = y >= 320 && x >= 28 && x < 82;
            if (body || neck) pixels[y * kW + x] = Engine::Colors::White;
        }
    return pixels;
}

// Plain pointers into one bottle's object tree. Frame() hands out addresses of the live rects, so
// a SurfaceFrame is good only while those objects exist, and it sees later changes of the tilt.
struct BenchBottle {
    Engine::Object* bottle = nullptr;
    Engine::Image* mask = nullptr;
    Engine::Object* leftBottom = nullptr;
    Engine::Object* column = nullptr;
    std::vector<Water*> runs;
    SurfaceFrame Frame() const { return {mask, &leftBottom->Rect(), &column->Rect()}; }
};

// Builds the tree Pipe, then Mask, then LeftBottom and Container side by side, with four Water
// runs under Container. The tilt is set on the Pipe at the top, so everything below turns with it.
BenchBottle MakeBottle(Engine::Object* root, float tilt, float x) {
    BenchBottle b;
    b.bottle = Engine::Object::Create("Pipe", root);
    b.bottle->Rect().SetLocalPosition({x, 0.0f, 0.0f});
    b.bottle->Rect().SetLocalEulerAngles({0.0f, 0.0f, tilt});
    Engine::Object* maskObj = Engine::Object::Create("Mask", b.bottle);
    maskObj->Rect().SetSize({float(kW), float(kH)});
    b.mask = maskObj->AddComponent<Engine::Image>();
    // The texture is given a size but no pixels. The mask's pixels are supplied through
    // PipeManager's statics, which Board fills with the same dimensions.
    auto texture = std::make_shared<Engine::Texture>();
    texture->width = kW;
    texture->height = kH;
    b.mask->SetSprite(std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, float(kW), float(kH)}));
    b.leftBottom = Engine::Object::Create("LeftBottom", maskObj);
    b.leftBottom->Rect().SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    b.column = Engine::Object::Create("Container", maskObj);
    b.column->Rect().SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    b.column->Rect().SetPivot({0.0f, 0.0f});
    // This is 330 by 760, three times the mask's width and twice its height.
    b.column->Rect().SetSize({3.0f * kW, 2.0f * kH});
    for (int k = 0; k < 4; ++k) {
        Engine::Object* run = Engine::Object::Create("Water", b.column);
        run->Rect().SetPivot({0.5f, 1.0f});
        run->AddComponent<Engine::Image>();
        Water* water = run->AddComponent<Water>();
        // The pivot is at the top edge, so this y is the top of the run: 324, 243, 162 and 81 for
        // k = 0 to 3. Run 0 is therefore the highest, and the step matches the UnitHeight of 81
        // set in Board.
        run->Rect().SetLocalPosition({0.0f, 81.0f * float(4 - k), 0.0f});
        b.runs.push_back(water);
    }
    return b;
}

// The scene is the first member, so it exists before the constructor body creates objects and is
// destroyed after the other members. PipeManager's pixels, size and unit height are set before the
// bottles are made, and being shared they stay set after the Board is gone.
struct Board {
    Engine::Scene scene;
    Engine::Object* root = nullptr;
    std::vector<BenchBottle> bottles;
    explicit Board(int count, float tilt) {
        PipeManager::PipePixels = BottlePixels();
        PipeManager::PipeTexWidth = kW;
        PipeManager::PipeTexHeight = kH;
        PipeManager::I().UnitHeight = 81.0f;
        root = Engine::Object::Create("Board");
        root->Rect().SetLocalScale({0.01f, 0.01f, 1.0f});
        // Only the first bottle takes the tilt. The others stand upright, 150 units apart before
        // the root's 0.01 scale.
        for (int i = 0; i < count; ++i) bottles.push_back(MakeBottle(root, i == 0 ? tilt : 0.0f, 150.0f * i));
    }
};

void BM_PixelScan(benchmark::State& state) {
    const auto pixels = BottlePixels();
    const float theta = static_cast<float>(state.range(0)) * 0.017453292f;
    // The scan keeps a raw pointer to the pixels, so the vector above must live as long as the
    // scan does. The argument is in degrees and theta in radians: 70 becomes about 1.222.
    SurfaceScan scan{theta, float(kW), float(kH), 0.0f, 0.0f, 150.0f, pixels.data(), kW, kH};
    glm::ivec2 first, last;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Water::FindSurfacePixels(scan, first, last));
        benchmark::DoNotOptimize(first);
    }
}
BENCHMARK(BM_PixelScan)->Arg(0)->Arg(30)->Arg(70);

void BM_OneRun(benchmark::State& state) {
    Board board(1, static_cast<float>(state.range(0)));
    const BenchBottle& b = board.bottles[0];
    glm::vec2 center;
    float width = 0.0f;
    for (auto _ : state) {
        // Index 1 is the second run from the top, with its upper edge at y = 243 in the column.
        b.runs[1]->UpdateWaterSurface(b.Frame(), center, width);
        benchmark::DoNotOptimize(width);
    }
}
BENCHMARK(BM_OneRun)->Arg(0)->Arg(70);

// One frame of a 14-bottle board, one bottle tilted mid-pour: 56 runs. The pour moves the bottle
// every frame, so the tilted tree's cached matrices are invalidated each time, as in play.
void BM_BoardFrame(benchmark::State& state) {
    Board board(14, 70.0f);
    glm::vec2 center;
    float width = 0.0f;
    float tilt = 70.0f;
    for (auto _ : state) {
        // Sweeps in half degree steps from 70 up to 80.5, then drops to 60 and climbs again. The
        // test is made before the step, so 80 still goes on to 80.5.
        tilt = tilt > 80.0f ? 60.0f : tilt + 0.5f;
        board.bottles[0].bottle->Rect().SetLocalEulerAngles({0.0f, 0.0f, tilt});
        for (const BenchBottle& b : board.bottles)
            for (Water* run : b.runs) {
                run->UpdateWaterSurface(b.Frame(), center, width);
                benchmark::DoNotOptimize(width);
            }
    }
    // 14 bottles with 4 runs each make 56 updates per iteration, so the reported item rate counts
    // single runs, not boards.
    state.SetItemsProcessed(state.iterations() * 56);
}
BENCHMARK(BM_BoardFrame);

}  // namespace
