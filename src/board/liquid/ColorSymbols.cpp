/*
 * Chooses a colour's symbol picture, keeps it once loaded, and works out the tone it is drawn in.
 * Location and Sprite both number shapes through ShapeOf, so ids twelve apart share one picture
 * and one cache slot.
 */
#include "board/liquid/ColorSymbols.h"

#include <array>
#include <cmath>

#include "data/DataManager.h"
#include "engine/assets/AssetUtils.h"
#include "engine/ui/Sprite.h"

namespace Tarnwick::GamePlay {
namespace {

// Undoes the sRGB curve, because the luminance weights in Tone hold only for linear light.
float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

int ShapeOf(int colorId) {
    // The remainder keeps the sign of its left side: id 13 gives 0, but id 0 gives -1, which wraps
    // to 11.
    const int k = (colorId - 1) % ColorSymbols::Count;
    return k < 0 ? k + ColorSymbols::Count : k;
}

}  // namespace

std::string ColorSymbols::Location(int colorId) {
    return "Board_symbol_" + std::to_string(ShapeOf(colorId));
}

std::shared_ptr<Engine::Sprite> ColorSymbols::Sprite(int colorId) {
    static std::array<std::shared_ptr<Engine::Sprite>, Count> loaded{};
    static std::array<bool, Count> tried{};
    const int k = ShapeOf(colorId);
    // Marked before loading, so a missing picture is asked for once and its null is kept.
    if (!tried[static_cast<std::size_t>(k)]) {
        tried[static_cast<std::size_t>(k)] = true;
        loaded[static_cast<std::size_t>(k)] =
            Engine::AssetUtils::LoadAsset<Engine::Sprite>(Location(colorId));
    }
    return loaded[static_cast<std::size_t>(k)];
}

Engine::Color ColorSymbols::Tone(const Engine::Color& liquid) {
    // 0.179 is where white and black contrast equally with a colour (WCAG relative luminance).
    const float luminance =
        0.2126f * Linear(liquid.r) + 0.7152f * Linear(liquid.g) + 0.0722f * Linear(liquid.b);
    // White has luminance 1 and gets 0.18 grey; black gets 0.85 grey below. The liquid's own alpha
    // is ignored.
    if (luminance > 0.179f) return {liquid.r * 0.18f, liquid.g * 0.18f, liquid.b * 0.18f, 1.0f};
    return {liquid.r + (1.0f - liquid.r) * 0.85f, liquid.g + (1.0f - liquid.g) * 0.85f,
            liquid.b + (1.0f - liquid.b) * 0.85f, 1.0f};
}

bool ColorSymbols::On() {
    return !Manager::DataManager::IsNull() && Manager::DataManager::I().SettingsData.colorSymbols;
}

}  // namespace Tarnwick::GamePlay
