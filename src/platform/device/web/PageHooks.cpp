#include "platform/device/PageHooks.h"

#include <emscripten.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/assets/AssetPackage.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "engine/script/SceneDump.h"
#include "platform/device/Log.h"

// The page's half: src/platform/web/js/page.js.
extern "C" {
// Makes the site file available in the file system (fetched now when the page has not already);
// returns the path, malloc'd, or null when it cannot be had (offline, not published).
char* drovak_page_fetch(const char* siteFile);
void drovak_page_attach();
}

namespace Platform::PageHooks {
namespace {

Engine::Scene* g_scene = nullptr;
// The site file holding a package file that the first package leaves out ("" for none).
std::string SiteFileFor(const std::string& file) {
    if (file.rfind("Fonts/NotoSansCJK", 0) == 0) return "fonts/CJK.zip";
    return {};
}

}  // namespace

void Setup() {
    Engine::AssetPackage::SetArchiveSource([](const std::string& file) -> std::string {
        const std::string siteFile = SiteFileFor(file);
        if (siteFile.empty()) return {};
        char* path = drovak_page_fetch(siteFile.c_str());
        if (!path) {
            Log::Warning("page: " + siteFile + " is not available (offline?)");
            return {};
        }
        std::string result = path;
        std::free(path);
        return result;
    });
}

void AttachScene(Engine::Scene& scene) {
    g_scene = &scene;
    drovak_page_attach();
}

}  // namespace Platform::PageHooks

// Called by the page.
extern "C" {

EMSCRIPTEN_KEEPALIVE void drovak_page_focus(int focused) {
    auto* scene = Platform::PageHooks::g_scene;
    if (!scene || scene->HasFocus() == (focused != 0)) return;
    scene->SetFocus(focused != 0);
}

// The visible scene as JSON (the scenario scripts' dump), malloc'd: for the browser tests and for a
// developer at the page's console (drovak.drovakScene()).
EMSCRIPTEN_KEEPALIVE char* drovak_page_scene() {
    auto* scene = Platform::PageHooks::g_scene;
    const std::string text = scene ? Engine::SceneDump::Dump(*scene).dump() : std::string("{}");
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    if (out) std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

// Bytes of the program's heap in use (what the memory benchmark follows over many levels).
EMSCRIPTEN_KEEPALIVE double drovak_page_heap_in_use() {
    return static_cast<double>(mallinfo().uordblks);
}

EMSCRIPTEN_KEEPALIVE void drovak_page_back() {
    if (auto* scene = Platform::PageHooks::g_scene)
        Engine::InputSystem::Of(*scene).KeyDown(Engine::Key::Escape);
}
}
