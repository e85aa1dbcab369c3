/*
 * Follows pointer, key and pad input from the InputSystem to whoever should receive it. Most of
 * the tests place boxes in a UiWorld, feed in events and step the scene, after which click
 * counters, recorded calls or the static Input queries show the outcome. A tap is offered to
 * interceptors first, then to the topmost target under the point, and its events go up from there
 * to an object that handles them. Key, button and pad edges last a single frame, so each check has
 * to follow directly on the step that handled the event.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiWorld.h"

namespace {

using Engine::Object;

TEST(InputRoutingTest, TheTopmostTargetTakesTheTap) {
    // Two overlapping buttons, the first under the second in scene order, and a change that decides
    // who is on top. winner: 0 the first, 1 the second, -1 neither (the tap is swallowed).
    struct Case {
        const char* what;
        // Runs once both buttons exist and before the tap.
        std::function<void(UiWorld&, Object* first, Object* second)> change;
        int winner;
    };
    const Case cases[] = {
        {"later sibling on top", [](UiWorld&, Object*, Object*) {}, 1},
        {"moved to last sibling", [](UiWorld&, Object* a, Object*) { a->SetAsLastSibling(); }, 0},
        {"second moved first", [](UiWorld&, Object*, Object* b) { b->SetAsFirstSibling(); }, 0},
        {"top one inactive", [](UiWorld&, Object*, Object* b) { b->SetActive(false); }, 0},
        {"top one not a tap target",
         [](UiWorld&, Object*, Object* b) { b->GetComponent<Engine::Image>()->SetRaycastTarget(false); }, 0},
        {"top one's parent inactive",
         [](UiWorld& w, Object*, Object* b) {
             Object* holder = Object::Create("Holder", w.canvas);
             b->SetParent(holder);
             // The button's own active flag stays on, so the hit test has to respect inactive
             // parents as well.
             holder->SetActive(false);
         },
         0},
        {"group lets taps through",
         [](UiWorld&, Object*, Object* b) {
             // The group lets the ray through the button it sits on, so the tap lands on the one
             // underneath.
             b->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);
         },
         0},
        {"group that blocks taps is hit",
         [](UiWorld&, Object*, Object* b) {
             b->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(true);
         },
         1},
        {"non-interactable group swallows",
         [](UiWorld&, Object*, Object* b) { b->AddComponent<Engine::CanvasGroup>()->SetInteractable(false); },
         -1},
        {"non-interactable parent group swallows",
         [](UiWorld& w, Object*, Object*) {
             // The group on the canvas covers both buttons. The upper one still takes the hit but
             // does not click, and the tap must not fall through to the lower one.
             w.canvas->AddComponent<Engine::CanvasGroup>()->SetInteractable(false);
         },
         -1},
        {"button switched off swallows",
         [](UiWorld&, Object*, Object* b) { b->GetComponent<Engine::Button>()->SetInteractable(false); }, -1},
        {"full-screen blocker above both",
         [](UiWorld& w, Object*, Object*) { w.Box("Blocker", w.canvas, 540, 960, 1080, 1920); }, -1},
        {"first in a higher canvas",
         [](UiWorld& w, Object* a, Object*) { a->SetParent(w.MakeCanvas("Top", 5)); }, 0},
        {"second in a lower canvas",
         [](UiWorld& w, Object*, Object* b) { b->SetParent(w.MakeCanvas("Low", -1)); }, 0},
        {"equal orders: the later canvas on top",
         [](UiWorld& w, Object* a, Object*) { a->SetParent(w.MakeCanvas("Same", 0)); }, 0},
        {"nested canvas overriding its order",
         [](UiWorld&, Object* a, Object*) {
             auto* c = a->AddComponent<Engine::Canvas>();
             // Without the override the nested canvas's order has no effect: the last row sets the
             // same order 3 without it, and there the second button wins.
             c->SetOverrideSorting(true);
             c->SetSortingOrder(3);
         },
         0},
        {"nested canvas without override keeps scene order",
         [](UiWorld&, Object* a, Object*) { a->AddComponent<Engine::Canvas>()->SetSortingOrder(3); }, 1},
    };
    for (const Case& c : cases) {
        UiWorld w;
        int clicks[2] = {0, 0};
        // The first button spans x from 390 to 690 and the second from 450 to 750, so the tap at
        // 560 is inside both and only the stacking decides.
        Object* first = &w.CountingButton("First", w.canvas, 540, 960, 300, 300, clicks[0])->GetObject();
        Object* second = &w.CountingButton("Second", w.canvas, 600, 960, 300, 300, clicks[1])->GetObject();
        c.change(w, first, second);
        w.Tap(560, 950);
        // Both counters are checked on every row, which also catches a tap that reaches both
        // buttons. A winner of -1 expects 0 twice.
        EXPECT_EQ(clicks[0], c.winner == 0 ? 1 : 0) << c.what;
        EXPECT_EQ(clicks[1], c.winner == 1 ? 1 : 0) << c.what;
    }
}

// Records the pointer calls it gets.
class Recorder : public Engine::Component,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler {
    ENGINE_COMPONENT(Recorder)
  public:
    // One letter per call, in order: "DUC" is down, up, click.
    std::string calls;
    void OnPointerDown(Engine::PointerEventData&) override { calls += "D"; }
    void OnPointerUp(Engine::PointerEventData&) override { calls += "U"; }
    void OnPointerClick(Engine::PointerEventData&) override { calls += "C"; }
};

TEST(InputRoutingTest, PressesClickOnlyWhenTheyEndOnTheSameTargetWithoutDragging) {
    UiWorld w;
    Object* panel = w.Box("Panel", w.canvas, 540, 500, 400, 200);
    auto* recorder = panel->AddComponent<Recorder>();
    // A label inside takes the hit; the event goes up to the panel's handler.
    w.Box("Label", panel, 540, 500, 100, 50);
    w.Box("Other", w.canvas, 540, 1500, 400, 200);

    w.Tap(540, 500);
    EXPECT_EQ(recorder->calls, "DUC");
    recorder->calls.clear();
    // Press and release go into separate frames here, so that each one's own button flag can be
    // seen.
    w.Input().PointerDown({540, 500});
    w.scene.Step();
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
    w.Input().PointerUp({540, 1500});  // released over something else
    w.scene.Step();
    EXPECT_FALSE(Engine::Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Engine::Input::GetMouseButtonUp(0));
    // The release still goes to the object that was pressed, even though the pointer has left it,
    // but there is no click.
    EXPECT_EQ(recorder->calls, "DU");
    recorder->calls.clear();
    w.Input().PointerDown({500, 500});
    w.Input().PointerMove(
        {500 + Engine::InputSystem::kDragThreshold + 1, 500});  // no drag handler: still a press
    // The pointer is still on the label, which spans x from 490 to 590. All three events are
    // queued before a single step and must be handled in order.
    w.Input().PointerUp({560, 500});
    w.scene.Step();
    EXPECT_EQ(recorder->calls, "DUC");
}

TEST(InputRoutingTest, InterceptorsTakeTapsBeforeTheScene) {
    UiWorld w;
    int clicks = 0;
    w.CountingButton("Button", w.canvas, 540, 960, 300, 300, clicks);
    int seen = 0;
    // Returning true consumes the event. The id is kept so that this interceptor can be removed
    // later.
    const int id = w.Input().AddInterceptor([&](const Engine::PointerEvent&) {
        ++seen;
        return true;
    });
    int lowSeen = 0;
    // The comma expression counts the event and returns false, so this one watches without
    // consuming. Its priority of -1 puts it behind the first interceptor, which hides every event
    // from it until removed.
    w.Input().AddInterceptor([&](const Engine::PointerEvent&) { return ++lowSeen, false; }, -1);
    w.Tap(540, 960);
    EXPECT_EQ(seen, 2);  // down and up
    EXPECT_EQ(lowSeen, 0);
    EXPECT_EQ(clicks, 0);
    // A consumed press does not show up in the general button state either.
    EXPECT_FALSE(Engine::Input::GetMouseButtonDown(0));
    w.Input().RemoveInterceptor(id);
    w.Tap(540, 960);
    // The second tap's down and up both pass through the watcher and go on to the button.
    EXPECT_EQ(lowSeen, 2);
    EXPECT_EQ(clicks, 1);
}

TEST(InputRoutingTest, MasksClipTapsOnTheirChildren) {
    UiWorld w;
    Object* viewport = w.Box("Viewport", w.canvas, 540, 960, 400, 400);
    viewport->AddComponent<Engine::Mask>();
    int inside = 0, outside = 0;
    // The viewport reaches from y = 760 to 1160. This button lies within it, while the next one,
    // from 1250 to 1350, is wholly outside.
    w.CountingButton("Inside", viewport, 540, 960, 100, 100, inside);
    w.CountingButton("Clipped", viewport, 540, 1300, 100, 100, outside);  // below the viewport's edge
    w.Tap(540, 960);
    w.Tap(540, 1300);
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(outside, 0);
    // The clipped button is not a target at all, which is stronger than merely not clicking.
    EXPECT_EQ(w.Input().TargetAt({540, 1300}), nullptr);
}

TEST(InputRoutingTest, KeysGoDownForOneFrame) {
    UiWorld w;
    w.Input().KeyDown(Engine::Key::Escape);
    w.scene.Step();
    EXPECT_TRUE(Engine::Input::GetKeyDown(Engine::Key::Escape));
    EXPECT_TRUE(Engine::Input::GetKey(Engine::Key::Escape));
    // A step without new input ends the key-down edge, but the key stays held until its KeyUp.
    w.scene.Step();
    EXPECT_FALSE(Engine::Input::GetKeyDown(Engine::Key::Escape));
    EXPECT_TRUE(Engine::Input::GetKey(Engine::Key::Escape));
    w.Input().KeyUp(Engine::Key::Escape);
    w.scene.Step();
    EXPECT_TRUE(Engine::Input::GetKeyUp(Engine::Key::Escape));
    EXPECT_FALSE(Engine::Input::GetKey(Engine::Key::Escape));
}

TEST(InputRoutingTest, ChordsPadsAndTheDeviceThatLed) {
    UiWorld w;
    using Engine::Input;
    using Engine::Key;
    using Engine::PadButton;
    EXPECT_EQ(Input::LastDevice(), Engine::InputDevice::Pointer);
    // Ctrl down, Z down and up, Ctrl up, all in one frame: the chord still counts.
    w.Input().KeyDown(Key::Ctrl);
    w.Input().KeyDown(Key::Z);
    w.Input().KeyUp(Key::Z);
    w.Input().KeyUp(Key::Ctrl);
    w.Input().KeyDown(Key::H);
    w.scene.Step();
    // What counts is whether the modifier was held at the moment of the press, not at the end of
    // the frame. Ctrl is up again by then, yet Z was pressed under it; H came down after Ctrl was
    // released, so it is a plain key.
    EXPECT_TRUE(Input::GetKeyDownWith(Key::Z, Key::Ctrl));
    EXPECT_FALSE(Input::GetKeyDownWith(Key::Z, Key::Shift));
    EXPECT_TRUE(Input::GetKeyDown(Key::H));
    EXPECT_FALSE(Input::GetKeyDownWith(Key::H, Key::Ctrl));
    EXPECT_EQ(Input::LastDevice(), Engine::InputDevice::Keyboard);

    // A pad coming in leads at once; its buttons go down for one frame.
    w.Input().PadsConnected(1);
    w.scene.Step();
    EXPECT_EQ(Input::PadCount(), 1);
    // No pad button has been pressed yet; connecting is enough.
    EXPECT_EQ(Input::LastDevice(), Engine::InputDevice::Pad);
    w.Input().PadDown(PadButton::A);
    w.scene.Step();
    EXPECT_TRUE(Input::GetPadDown(PadButton::A));
    w.scene.Step();
    EXPECT_FALSE(Input::GetPadDown(PadButton::A));
    EXPECT_TRUE(Input::GetPad(PadButton::A));
    // Unplugged while held: the button is up and the pointer leads again.
    w.Input().PadsConnected(0);
    w.scene.Step();
    // No release was ever sent for A, so losing the pad has to clear it.
    EXPECT_FALSE(Input::GetPad(PadButton::A));
    EXPECT_EQ(Input::LastDevice(), Engine::InputDevice::Pointer);
    // The pointer already leads after the unplugging, so a key takes the lead first; otherwise the
    // check after the pointer press would prove nothing.
    w.Input().KeyDown(Key::Num1);
    w.scene.Step();
    w.Input().PointerDown({540, 960});
    w.scene.Step();
    EXPECT_EQ(Input::LastDevice(), Engine::InputDevice::Pointer);
}

}  // namespace
