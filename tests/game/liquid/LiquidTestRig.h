#pragma once
// Shared fixture of the liquid tests: a scene, a board manager with a known unit height, tween
// stepping, and a bottle-shaped tree (mask, its bottom-left marker, the liquid column and one run)
// under a root scaled like the game's canvas, so one world unit is 100 mask pixels.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "board/liquid/Water.h"
#include "board/pipes/PipeManager.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

namespace LiquidTests {

using Tarnwick::GamePlay::SurfaceScan;
using Tarnwick::GamePlay::Water;
using Tarnwick::Manager::PipeManager;

class LiquidTest : public ::testing::Test {
  public:
    static constexpr float kUnit = 80.0f;

    void SetUp() override {
        Engine::TweenManager::Instance().KillAll();
        PipeManager::I().UnitHeight = kUnit;
    }
    void TearDown() override {
        Engine::TweenManager::Instance().KillAll();
        PipeManager::PipePixels.clear();
        PipeManager::PipeTexWidth = 0;
        PipeManager::PipeTexHeight = 0;
    }
    static void Run(double seconds, float dt = 1.0f / 60.0f) {
        const int frames = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < frames; ++i) Engine::TweenManager::Instance().Advance(dt, dt);
    }

    // A run with its own picture, inside a 200-wide column.
    Water* MakeRun(Engine::Object* parent = nullptr) {
        if (!parent) {
            parent = Engine::Object::Create("Column");
            parent->Rect().SetSize({200.0f, 400.0f});
        }
        Engine::Object* obj = Engine::Object::Create("Water", parent);
        obj->Rect().SetPivot({0.5f, 1.0f});
        obj->Rect().SetSize({200.0f, 10.0f});
        obj->AddComponent<Engine::Image>();
        return obj->AddComponent<Water>();
    }

    // A mask of W x H reference pixels drawn from a texTW x texH texture; inside(x, y) in texture
    // pixels (row 0 at the bottom) says which pixels are opaque. Sets the board's cached pixels.
    struct Bottle {
        Engine::Object* root = nullptr;
        Engine::Object* bottle = nullptr;
        Engine::Image* mask = nullptr;
        Engine::Object* leftBottom = nullptr;
        Engine::Object* column = nullptr;
        Water* run = nullptr;
        Tarnwick::GamePlay::SurfaceFrame Frame() const {
            return {mask, &leftBottom->Rect(), &column->Rect()};
        }
        // Puts the run's top `height` mask pixels above the column's pivot.
        void SetLevel(float height) const { run->Rect().SetLocalPosition({0.0f, height, 0.0f}); }
        void Tilt(float degrees) const { bottle->Rect().SetLocalEulerAngles({0.0f, 0.0f, degrees}); }
    };

    Bottle MakeBottle(float W, float H, int texW, int texH, const std::function<bool(int, int)>& inside) {
        std::vector<Engine::Color> pixels(static_cast<std::size_t>(texW) * texH, Engine::Colors::Clear);
        for (int y = 0; y < texH; ++y)
            for (int x = 0; x < texW; ++x)
                if (inside(x, y)) pixels[static_cast<std::size_t>(y) * texW + x] = Engine::Colors::White;
        PipeManager::PipePixels = pixels;
        PipeManager::PipeTexWidth = texW;
        PipeManager::PipeTexHeight = texH;

        Bottle b;
        b.root = Engine::Object::Create("Board");
        b.root->Rect().SetLocalScale({0.01f, 0.01f, 1.0f});
        b.bottle = Engine::Object::Create("Pipe", b.root);
        b.bottle->Rect().SetLocalPosition({120.0f, -40.0f, 0.0f});
        Engine::Object* maskObj = Engine::Object::Create("Mask", b.bottle);
        maskObj->Rect().SetSize({W, H});
        b.mask = maskObj->AddComponent<Engine::Image>();
        auto texture = std::make_shared<Engine::Texture>();
        texture->width = texW;
        texture->height = texH;
        const float ppu = 100.0f * static_cast<float>(texW) / W;
        b.mask->SetSprite(std::make_shared<Engine::Sprite>(
            texture, Engine::Rect{0, 0, static_cast<float>(texW), static_cast<float>(texH)}, glm::vec2(0.5f),
            ppu));
        b.leftBottom = Engine::Object::Create("LeftBottom", maskObj);
        b.leftBottom->Rect().SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        b.leftBottom->Rect().SetAnchoredPosition({0.0f, 0.0f});
        // The column stands on the mask's floor at its left corner, as while pouring.
        b.column = Engine::Object::Create("Container", maskObj);
        b.column->Rect().SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        b.column->Rect().SetPivot({0.0f, 0.0f});
        b.column->Rect().SetSize({3.0f * W, 2.0f * H});
        b.column->Rect().SetAnchoredPosition({0.0f, 0.0f});
        b.run = MakeRun(b.column);
        return b;
    }

    Engine::Scene scene;
};

}  // namespace LiquidTests
