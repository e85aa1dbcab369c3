#pragma once
// A scene with a screen canvas and helpers that place boxes by reference-screen position, so UI tests
// read like the layouts they check. One per test case: tables make a fresh world per row.
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

struct UiWorld {
    UiWorld() { canvas = MakeCanvas("Canvas", 0); }

    Engine::Object* MakeCanvas(const char* name, int order) {
        Engine::Object* object = Engine::Object::Create(name);
        object->AddComponent<Engine::Canvas>()->SetSortingOrder(order);
        return object;
    }
    // An image box centred at reference pixel (x, y) (top-left origin).
    Engine::Object* Box(const char* name, Engine::Object* parent, float x, float y, float w, float h) {
        Engine::Object* object = Engine::Object::Create(name, parent);
        object->AddComponent<Engine::Image>();
        const glm::vec3 centre =
            parent->Rect().InverseTransformPoint(Engine::Camera::ReferenceToWorld({x, y}));
        object->Rect().SetLocalPosition({centre.x, centre.y, 0});
        object->Rect().SetSizeDelta({w, h});
        return object;
    }
    // A button counting its clicks into clicks.
    Engine::Button* CountingButton(const char* name, Engine::Object* parent, float x, float y, float w,
                                   float h, int& clicks) {
        auto* button = Box(name, parent, x, y, w, h)->AddComponent<Engine::Button>();
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
    Engine::InputSystem& Input() { return Engine::InputSystem::Of(scene); }
    void Tap(float x, float y) {
        Input().Tap({x, y});
        scene.Step();
    }

    Engine::Scene scene;
    Engine::Object* canvas = nullptr;
};
