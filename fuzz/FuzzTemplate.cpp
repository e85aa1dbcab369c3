// The template reader on any bytes: a screen's JSON, parsed as the package loader parses it, built into
// objects and components, then destroyed. A damaged template must give a plainer screen and log lines,
// never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/OutsideJson.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/template/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto root = Drovak::OutsideJson::Parse<nlohmann::ordered_json>(text);
    if (root.is_discarded()) return 0;
    Engine::Scene scene;
    Engine::Template form("UI_Fuzz", std::move(root));
    // The registry registers the engine's components at its first use.
    Engine::Object* made = form.Instantiate();
    scene.Step();
    made->DestroyImmediate();
    return 0;
}
