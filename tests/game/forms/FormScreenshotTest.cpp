// A screenshot of a form with the message box over it, drawn offscreen by the real renderer from the
// baked package (skipped where there is no package or no GL ES context). The picture lands in the
// build folder as screenshots/forms_message.png.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/AssetUtils.h"
#include "engine/core/Scene.h"
#include "engine/template/EngineComponentReaders.h"
#include "engine/template/Template.h"
#include "engine/text/TextComponentReader.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/window/GraphicsHost.h"
#include "engine/window/GraphicsSession.h"
#include "ui/forms/FadeUIForm.h"
#include "ui/forms/FormComponentReaders.h"
#include "ui/forms/UIManager.h"

namespace {

// It adds nothing to FadeUIForm; it gives the template below a component name that can be
// registered and looked up.
class SampleUIForm : public Tarnwick::UI::FadeUIForm {
    ENGINE_COMPONENT(SampleUIForm)
};

// The `SampleUIForm` key under `components` has to match the class registered in the test, or
// GetComponent would find no form. The title hangs from the top edge, while the card and button
// are placed from the centre.
const char* kSampleForm = R"({
  "name": "SampleUIForm", "rect": {"anchors": "stretch"},
  "components": {"Canvas": {}, "CanvasGroup": {}, "SampleUIForm": {}},
  "children": [
    {"name": "Title", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "position": [0, -260], "size": [900, 160]},
     "components": {"Text": {"text": "Level 12", "fontSize": 110, "fontStyle": "Bold", "alignment": "MiddleCenter",
                             "color": "#FFFFFF", "raycastTarget": false}}},
    {"name": "Card", "rect": {"position": [0, 260], "size": [860, 620]},
     "components": {"Image": {"sprite": "UI_msg_box", "type": "sliced", "color": "#FFFFFF30"}}},
    {"name": "Play", "rect": {"position": [0, -560], "size": [560, 170]},
     "components": {"Image": {"sprite": "UI_msg_box", "type": "sliced", "color": "#F2C230"}, "Button": {}},
     "children": [{"name": "Label", "rect": {"anchors": "stretch"},
                   "components": {"Text": {"text": "Continue", "fontSize": 70, "fontStyle": "Bold",
                                           "alignment": "MiddleCenter", "color": "#1E2A5A", "raycastTarget": false}}}]}
  ]})";

TEST(FormScreenshot, AFormWithTheMessageBoxOverIt) {
    const char* bin = std::getenv("DROVAK_BIN_DIR");
    const std::filesystem::path package =
        std::filesystem::path(bin ? bin : DROVAK_BINARY_DIR "/bin") / "DefaultPackage";
    // The order matters: the folder must exist before it is opened, and the package must be open
    // before it can be asked for the form manager.
    if (!std::filesystem::exists(package) || !Engine::AssetUtils::OpenDefaultPackage(package.string()) ||
        !Engine::AssetUtils::Exists("UI_UIManager"))
        GTEST_SKIP() << "no baked package with the form manager here";
    // Readers are registered before any template is instantiated, because that is when component
    // names are turned into objects.
    Engine::RegisterEngineComponents();
    Engine::TextComponentReader::Register();
    Tarnwick::UI::FormComponentReaders::Register();
    Tarnwick::UI::FormComponentReaders::RegisterForm<SampleUIForm>();
    {
        // The inner block makes the host, session and scene go away, in that order, before the
        // tweens are killed and the package is closed.
        Engine::Scene scene;
        Engine::GraphicsSession session(Engine::GraphicsMode::Offscreen);
        if (!session.Draws()) GTEST_SKIP() << "no GL ES context here";
        Engine::GraphicsHost host(scene, session);
        auto& manager = Tarnwick::Manager::UIManager::I();
        // A white sprite takes on the colour it is tinted with, so the background becomes a known
        // plain blue for the pixel check below.
        manager.SetBackground(Engine::AssetUtils::LoadAsset<Engine::Sprite>("Textures_white"), 1.0f);
        manager.imgBg->SetColor(Engine::Color(0.16f, 0.27f, 0.52f, 1.0f));
        Engine::Template sample("UI_SampleUIForm", nlohmann::ordered_json::parse(kSampleForm));
        auto* form = sample.Instantiate(manager.Root(Tarnwick::UI::UIRootEnum::SafeArea))
                         ->GetComponent<SampleUIForm>();
        ASSERT_NE(form, nullptr);
        form->SetSortOrder(0);
        form->OnShow();
        // Time moves only through these steps. The form gets 0.3 seconds to appear before the
        // message opens over it, and the message then gets half a second, by which time its alpha
        // must be exactly 1.
        scene.StepSeconds(0.3f);
        manager.PopMsgHandler()->ShowMsgText("No video is ready. Please try again later.");
        scene.StepSeconds(0.5f);
        EXPECT_EQ(manager.PopMsgHandler()->cg->Alpha(), 1.0f);
        const auto folder = std::filesystem::path(DROVAK_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        const auto path = (folder / "forms_message.png").string();
        // ASSERT here, so that an older picture left in the folder is not read in place of one
        // that failed to be written.
        ASSERT_TRUE(host.WriteScreenshot(path));
        int w = 0, h = 0, n = 0;
        // The last argument asks for four channels whatever the file holds; `n` receives the
        // file's own count and is not used for the offsets.
        unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
        ASSERT_NE(pixels, nullptr);
        // Inside the box's left margin (reference (140, 1080)) the dark box covers the card and background.
        const int x = 140 * w / 1080, y = 1080 * h / 1920;
        const unsigned char* p = pixels + 4 * (y * w + x);
        // The three channels must average below 70. The bare background would come to about 41 +
        // 69 + 133 = 243, above the limit of 210, so the check fails if the box is not drawn over
        // it.
        EXPECT_LT(p[0] + p[1] + p[2], 3 * 70) << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
        stbi_image_free(pixels);
    }
    // The tween manager and the package outlive the scene, so both are cleared here to keep them
    // from reaching later tests in the same program.
    Engine::TweenManager::Instance().KillAll();
    Engine::AssetUtils::CloseDefaultPackage();
}

}  // namespace
