// Creating screens from templates: a 300-object form (30 rows of a nested row template, each with an
// image, a button and nine decorated children) must build in well under 2 ms.
#include <benchmark/benchmark.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetUtils.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/template/Template.h"

namespace {

namespace fs = std::filesystem;

// Writes a small asset package to the temp directory and returns its path: a one-pixel PNG, two
// template files and the manifest that names them. The directory name is fixed, so a later run
// overwrites the same files. BM_InstantiateForm300 opens the result and builds the form from it.
fs::path MakePackage() {
    const fs::path dir = fs::temp_directory_path() / "drovak-bench-templates";
    fs::create_directories(dir);
    const unsigned char pixel[4] = {255, 255, 255, 255};
    stbi_write_png((dir / "white.png").c_str(), 1, 1, 4, pixel, 4);

    nlohmann::ordered_json row = {{"name", "Row"},
                                  {"rect", {{"size", {900, 120}}}},
                                  {"components",
                                   {{"Image", {{"sprite", "Textures_white"}, {"color", "#336699"}}},
                                    {"Button", {{"targetGraphic", ""}}}}}};
    // Cell i takes one tenth of the row's width through its anchors: cell 3 runs from 0.3 to 0.4,
    // and the nine cells end at 0.9. The first push_back turns the missing "children" entry from
    // null into an array.
    for (int i = 0; i < 9; ++i)
        row["children"].push_back(
            {{"name", "Cell" + std::to_string(i)},
             {"rect",
              {{"anchorMin", {0.1 * i, 0}},
               {"anchorMax", {0.1 * i + 0.1, 1}},
               {"position", {0, 0}},
               {"sizeDelta", {0, 0}}}},
             {"components", {{"Image", {{"sprite", "Textures_white"}, {"type", "sliced"}}}}}});
    nlohmann::ordered_json form = {
        {"name", "Form"},
        {"rect", {{"anchors", "stretch"}}},
        {"components", {{"Canvas", {{"sortingOrder", 5}}}, {"CanvasGroup", {{"alpha", 1}}}}}};
    nlohmann::ordered_json list = {{"name", "List"},
                                   {"components", {{"VerticalLayoutGroup", {{"spacing", 10}}}}}};
    // Each entry refers to the row template by its manifest name instead of repeating it. A row
    // with its nine cells makes 10 objects, so 30 rows give 300, and Form and List bring the
    // description to 302.
    for (int i = 0; i < 30; ++i)
        list["children"].push_back({{"template", "UI_Row"}, {"name", "Row" + std::to_string(i)}});
    // push_back copies the list, so its rows must be in place before this point.
    form["children"].push_back(list);

    // Each stream is a temporary that is flushed and closed at the end of its statement, so the
    // files are complete on disk before the caller opens the package.
    std::ofstream(dir / "Row.json") << row.dump();
    std::ofstream(dir / "Form.json") << form.dump();
    // The keys must match the names used elsewhere: the sprite name in the cells and rows, UI_Row
    // in the list, and UI_Form in the benchmark.
    nlohmann::json manifest = {{"assets",
                                {{"Textures_white", {{"type", "sprite"}, {"file", "white.png"}}},
                                 {"UI_Row", {{"type", "template"}, {"file", "Row.json"}}},
                                 {"UI_Form", {{"type", "template"}, {"file", "Form.json"}}}}}};
    std::ofstream(dir / "manifest.json") << manifest.dump();
    return dir;
}

// Counts the object itself plus its whole subtree by recursion, so a leaf gives 1.
int CountTree(const Engine::Object& object) {
    int count = 1;
    for (const auto* child : object.Children()) count += CountTree(*child);
    return count;
}

void BM_InstantiateForm300(benchmark::State& state) {
    Engine::AssetUtils::OpenDefaultPackage(MakePackage().string());
    Engine::Scene scene;
    // Warm the caches (parsed templates, the sprite) as a running game has them.
    Engine::Template::Instantiate("UI_Form")->DestroyImmediate();
    int objects = 0;
    for (auto _ : state) {
        Engine::Object* form = Engine::Template::Instantiate("UI_Form");
        // The count walks the new tree inside the timed part, so its small cost is included in the
        // result.
        objects = CountTree(*form);
        // Teardown is kept out of the timing, yet it happens on every pass so that forms do not
        // pile up in the scene.
        state.PauseTiming();
        form->DestroyImmediate();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
    Engine::AssetUtils::CloseDefaultPackage();
}
BENCHMARK(BM_InstantiateForm300)->Unit(benchmark::kMicrosecond);

}  // namespace
