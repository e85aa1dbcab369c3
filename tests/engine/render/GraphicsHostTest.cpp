/*
 * Counts which frames of a stepped scene reach an offscreen GL context and which are skipped as
 * unchanged. The host is handed the scene and session once, and after that only scene steps drive
 * it, so its two counters tell whether a change or a screenshot request caused a redraw.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/window/GraphicsHost.h"
#include "engine/window/GraphicsSession.h"

namespace Engine {
namespace {

TEST(GraphicsHost, RedrawsOnlyFramesThatChange) {
    Scene scene;
    scene.MakeCurrent();
    GraphicsSession session(GraphicsMode::Offscreen);
    ASSERT_TRUE(session.Draws()) << "no offscreen GL ES context";
    GraphicsHost host(scene, session);
    Object* root = Object::Create("Root");
    root->AddComponent<Canvas>();
    Object* box = Object::Create("Box", root);
    auto* image = box->AddComponent<Image>();
    image->SetColor(Colors::Red);

    scene.StepFrames(10);
    EXPECT_EQ(host.FramesDrawn(), 1);
    EXPECT_EQ(host.FramesUnchanged(), 9);
    // One change costs one redraw however many steps follow: these three steps lift the count from
    // 1 to 2.
    image->SetColor(Colors::Green);
    scene.StepFrames(3);
    EXPECT_EQ(host.FramesDrawn(), 2);
    box->Rect().SetAnchoredPosition({10, 0});
    scene.Step();
    EXPECT_EQ(host.FramesDrawn(), 3);
    // A screenshot always gets a fresh frame.
    const std::string shot = ::testing::TempDir() + "/host-frame-" + std::to_string(::getpid()) + ".png";
    // Nothing in the scene changed since the last step, so a fourth drawn frame can come only from
    // this request.
    Renderer::I().RequestScreenshot(shot);
    scene.Step();
    EXPECT_EQ(host.FramesDrawn(), 4);
    EXPECT_FALSE(Renderer::I().ScreenshotPending());
    std::remove(shot.c_str());
}

}  // namespace
}  // namespace Engine
