/*
 * Builds object trees from JSON templates held in a small asset package that each test writes to
 * its own folder. Add and AddTemplate collect manifest entries and write the files, Open writes
 * the manifest and opens the package, and Make instantiates a template while catching the log.
 * Entries therefore have to be added before Open. Faults in a template show up as log lines, not
 * as a null result, so the tests check both the messages and the objects that still come out.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "IoTestFolder.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace {

using Engine::AssetUtils;
using Engine::Object;
using EngineTests::IoTestFolder;

// A game-side component: what it saw in Awake proves properties and references come first.
class Probe : public Engine::Component {
    ENGINE_COMPONENT(Probe)
  public:
    int value = 0;
    std::string label;
    Engine::Ref<Object> target;
    // Starts at -1, unlike value, so an Awake that did not run can be told from one that saw the
    // default 0.
    int valueAtAwake = -1;
    bool targetAtAwake = false;

  protected:
    void Awake() override {
        valueAtAwake = value;
        targetAtAwake = target.Get() != nullptr;
    }
};

std::string TinyPng() {
    const unsigned char pixels[4] = {255, 255, 255, 255};
    std::string out;
    // The writer takes a plain function pointer, so the lambda cannot capture; the output string
    // travels through the context pointer instead. The image is one white RGBA pixel with a row
    // length of 4 bytes.
    stbi_write_png_to_func(
        [](void* c, void* data, int size) {
            static_cast<std::string*>(c)->append(static_cast<char*>(data), size);
        },
        &out, 1, 1, 4, pixels, 4);
    return out;
}

class TemplateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::ComponentRegistry::Register<Probe>([](Probe& probe, Engine::TemplateProps& props) {
            // The current field value is passed as the fallback, so a template that leaves the
            // property out keeps the component's default.
            probe.value = props.Int("value", probe.value);
            probe.label = props.String("label", probe.label);
            Probe* p = &probe;
            // A reference is delivered through a callback, since the object it names may be a
            // child further down in the same template.
            props.ObjectRef("target", [p](Object* object) { p->target = object; });
        });
        manifest_ = nlohmann::json::object();
        Add("Icons_star", "sprite", "star.png", TinyPng());
    }
    // Runs before the fixture's members are destroyed, so the package is closed while folder_
    // still exists.
    void TearDown() override { AssetUtils::CloseDefaultPackage(); }

    void Add(const std::string& location, const std::string& type, const std::string& file,
             const std::string& content) {
        // Adding a location again replaces its entry, and the manifest on disk stays as it was
        // until the next Open.
        manifest_[location] = {{"type", type}, {"file", file}};
        folder_.Write(file, content);
    }
    void AddTemplate(const std::string& location, const std::string& json) {
        Add(location, "template", location + ".json", json);
    }
    void Open() {
        // The nested braces make an object with the single key "assets", which maps each location
        // to its type and file.
        folder_.Write("manifest.json", nlohmann::json({{"assets", manifest_}}).dump());
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(AssetUtils::OpenDefaultPackage(folder_.Path().string()));
    }
    // Instantiates and returns the log lines written meanwhile.
    Object* Make(const std::string& location, std::vector<std::string>& log, Object* parent = nullptr) {
        // The sink holds a reference to the caller's vector, so it must be replaced again before
        // that vector goes away. Each line is copied, as a string_view does not own its text.
        auto previous =
            Engine::Log::SetSink([&log](Engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        Object* made = Engine::Template::Instantiate(location, parent);
        Engine::Log::SetSink(previous);
        return made;
    }

    Engine::Scene scene_;
    IoTestFolder folder_;
    nlohmann::json manifest_;
};

TEST_F(TemplateTest, BuildsTreesWithNestedTemplatesOverridesAndReferences) {
    // The row is the nested template: the form below uses it twice, once nearly as it is and once
    // with overrides.
    AddTemplate("UI_Row", R"({
        "name": "Row", "rect": {"size": [900, 120]},
        "components": {"Image": {"sprite": "Icons_star", "color": "#808080"}, "Button": {"targetGraphic": ""}},
        "children": [{"name": "Label", "components": {"Probe": {"label": "row"}}}]
    })");
    // Object paths start at the template's root, not at the object that holds the component: the
    // ScrollRect on List still writes "List/Content". The Probe's target is an inactive object
    // deeper in the tree and must be found all the same.
    AddTemplate("UI_TestForm", R"({
        "name": "TestForm",
        "rect": {"anchors": "stretch"},
        "components": {
            "Canvas": {"sortingOrder": 5},
            "CanvasGroup": {"alpha": 0.5, "interactable": false},
            "Probe": {"value": 7, "target": "List/Content/Second"}
        },
        "children": [
            {"name": "List", "rect": {"anchorMin": [0, 0.1], "anchorMax": [1, 0.9], "pivot": [0.5, 1]},
             "components": {"ScrollRect": {"content": "List/Content", "vertical": true}},
             "children": [{"name": "Content", "children": [
                {"template": "UI_Row", "name": "First", "rect": {"position": [0, -60]}},
                {"template": "UI_Row", "name": "Second", "active": false,
                 "components": {"Image": {"color": [1, 0, 0]}}, "children": [{"name": "Badge"}]}
             ]}]},
            {"name": "Hidden", "active": false, "rect": {"rotation": 90, "scale": 2}}
        ]
    })");
    Open();
    std::vector<std::string> log;
    Object* form = Make("UI_TestForm", log);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(log.empty()) << log.front();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Path(), "TestForm");
    EXPECT_EQ(form->Parent(), nullptr);
    EXPECT_TRUE(form->ActiveInHierarchy());
    EXPECT_EQ(form->GetComponent<Engine::Canvas>()->SortingOrder(), 5);
    EXPECT_FLOAT_EQ(form->GetComponent<Engine::CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_FALSE(form->GetComponent<Engine::CanvasGroup>()->Interactable());

    Object* list = form->Find("List");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Rect().AnchorMin(), glm::vec2(0.0f, 0.1f));
    EXPECT_EQ(list->Rect().AnchorMax(), glm::vec2(1.0f, 0.9f));
    EXPECT_EQ(list->Rect().Pivot(), glm::vec2(0.5f, 1.0f));
    EXPECT_EQ(list->GetComponent<Engine::ScrollRect>()->content.Get(), form->Find("List/Content"));

    Object* first = form->Find("List/Content/First");
    Object* second = form->Find("List/Content/Second");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Rect().Size(), glm::vec2(900, 120));
    // The size comes from the row and the position from the override, so the two rect blocks are
    // merged key by key.
    EXPECT_EQ(first->Rect().AnchoredPosition(), glm::vec2(0, -60));
    auto* firstImage = first->GetComponent<Engine::Image>();
    ASSERT_TRUE(firstImage && firstImage->GetSprite());
    EXPECT_EQ(firstImage->GetSprite(), AssetUtils::LoadAsset<Engine::Sprite>("Icons_star"));
    // Hex 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(firstImage->GetColor().r, 128.0f / 255.0f, 1e-6);
    // The row's button must point at the image of its own instance, not at another one in the
    // form.
    EXPECT_EQ(first->GetComponent<Engine::Button>()->TargetGraphic(), firstImage);
    EXPECT_EQ(first->Find("Label")->GetComponent<Probe>()->label, "row");
    // The override changed the nested template's own Image rather than adding a second one.
    std::vector<Engine::Image*> images;
    second->GetComponents(images);
    ASSERT_EQ(images.size(), 1u);
    // The override gives three numbers, so alpha has to come out as 1.
    EXPECT_EQ(images[0]->GetColor(), glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(second->ChildCount(), 2);  // Label from the row template, Badge from the override
    EXPECT_NE(second->Find("Badge"), nullptr);

    Object* hidden = form->Find("Hidden");
    EXPECT_FALSE(hidden->ActiveSelf());
    // A single rotation number turns about z, and a single scale number applies to all three axes.
    EXPECT_FLOAT_EQ(hidden->Rect().LocalEulerAngles().z, 90.0f);
    EXPECT_EQ(hidden->Rect().LocalScale(), glm::vec3(2.0f));

    auto* probe = form->GetComponent<Probe>();
    // These were copied inside Awake, so they prove the order; checking value and target now would
    // only prove the end result.
    EXPECT_EQ(probe->valueAtAwake, 7);
    EXPECT_TRUE(probe->targetAtAwake);
    EXPECT_EQ(probe->target.Get(), second);

    // A second instance is a separate tree under the given parent.
    Object* holder = Object::Create("Holder");
    Object* again = Engine::Template::Instantiate("UI_TestForm", holder);
    EXPECT_EQ(again->Path(), "Holder/TestForm");
    EXPECT_NE(again->Find("List/Content/First"), first);
    // The two roots are the first form and Holder; the second form hangs below Holder and does not
    // count.
    EXPECT_EQ(scene_.Roots().size(), 2u);  // no staging object left behind
}

TEST_F(TemplateTest, ErrorsNameTheFileAndPathAndFallBackToDefaults) {
    // These two exist only to be included by cases below: one names itself as a child, the other
    // is JSON cut off in the middle.
    AddTemplate("UI_Loop", R"({"name": "Loop", "children": [{"template": "UI_Loop"}]})");
    AddTemplate("UI_Broken", R"({"name": "Broken", "children": [)");
    std::string deep = "{}";
    // Each round wraps the text in one more children list, giving 200 levels against the limit of
    // 64.
    for (int i = 0; i < 200; ++i) deep = "{\"children\": [" + deep + "]}";
    // A fault of the whole file names the location and the file; a fault inside it names the
    // location and the path to the key, with children counted from 0. In the self-including case
    // the message starts with the nested template's name, because the fault lies there.
    const struct {
        std::string json;
        std::string message;
    } cases[] = {
        {deep, "UI_Bad (bad0.json): nested deeper than 64 levels"},
        {R"({"children": [{}, {}, {}, {"components": {"Image": {"sprite": "Icons_undo"}}}]})",
         "UI_Bad: /children/3/components/Image/sprite: unknown sprite 'Icons_undo'"},
        {R"({"components": {"Wobble": {}}})", "UI_Bad: /components/Wobble: unknown component 'Wobble'"},
        {R"({"components": {"Probe": {"value": "seven"}}})",
         "UI_Bad: /components/Probe/value: an integer expected"},
        {R"({"components": {"Probe": {"valeu": 7}}})", "UI_Bad: /components/Probe/valeu: unknown property"},
        {R"({"components": {"Probe": {"target": "Nowhere"}}})",
         "UI_Bad: /components/Probe/target: no object 'Nowhere' in this template"},
        {R"({"rect": {"size": [1, 2, 3]}})", "UI_Bad: /rect/size: [x, y] expected"},
        {R"({"colour": "#fff"})", "UI_Bad: /colour: unknown key"},
        {R"({"children": [{"template": "UI_Missing"}]})",
         "UI_Bad: /children/0/template: unknown template 'UI_Missing'"},
        {R"({"children": [{"template": "UI_Broken"}]})",
         "UI_Bad: /children/0/template: unknown template 'UI_Broken'"},
        {R"({"children": [{"template": "UI_Loop"}]})",
         "UI_Loop: /children/0/template: template 'UI_Loop' includes itself"},
        // Found by fuzzing: the emitter reserved room for a third of a billion particles.
        {R"({"components": {"ParticleEmitter": {"maxParticles": 333333140}}})",
         "UI_Bad: /components/ParticleEmitter/maxParticles: expected 0 to 10000"},
        {R"({"components": {"Image": {"type": "tiled"}}})",
         "UI_Bad: /components/Image/type: expected one of simple, sliced, filled"},
    };
    // The first message contains bad0.json, so the numbering must start at 0 and the deep case
    // must stay first.
    int index = 0;
    for (const auto& c : cases) {
        const std::string location = "UI_Bad";
        // Every case points the same location at a new file, and the package is opened again so
        // that the changed manifest is read.
        manifest_[location] = {{"type", "template"}, {"file", "bad" + std::to_string(index) + ".json"}};
        folder_.Write("bad" + std::to_string(index++) + ".json", c.json);
        Open();
        std::vector<std::string> log;
        Object* made = Make(location, log);
        // Even a faulty template must give an object.
        ASSERT_NE(made, nullptr) << c.json;
        bool found = false;
        // One matching line anywhere in the log is enough; further messages do not matter.
        for (const auto& line : log) found = found || line.find(c.message) != std::string::npos;
        EXPECT_TRUE(found) << "expected: " << c.message
                           << "\nlogged: " << (log.empty() ? "(nothing)" : log[0]);
    }
    // A faulty child still exists with its defaults, so the screen's other parts keep working.
    Open();
    std::vector<std::string> log;
    // The manifest still points to the file of the last case, bad12.json, whose Image has an
    // unknown type. A case added after it would change what is checked here.
    Object* made = Make("UI_Bad", log);
    EXPECT_NE(made->GetComponent<Engine::Image>(), nullptr);
    EXPECT_EQ(made->GetComponent<Engine::Image>()->GetType(), Engine::Image::Type::Simple);
}

TEST_F(TemplateTest, AMissingTemplateGivesAnEmptyNamedObject) {
    Open();
    std::vector<std::string> log;
    Object* made = Make("UI_GameUIForm", log);
    ASSERT_NE(made, nullptr);
    // The fallback name is the location without its leading "UI_"; the later "UI" inside the name
    // stays.
    EXPECT_EQ(made->Name(), "GameUIForm");
    EXPECT_EQ(made->ChildCount(), 0);
    ASSERT_FALSE(log.empty());
    // The last line logged must name the location, so the missing template can be found from the
    // log.
    EXPECT_NE(log.back().find("UI_GameUIForm"), std::string::npos);
}

}  // namespace
