/*
 * Shows, hides and colours the falling stream by switching its own object on or off and passing
 * the colour to its image, if it has one.
 */
#include "board/liquid/WaterLine.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace Tarnwick::GamePlay {

void WaterLine::Awake() {
    if (!img) img = GetComponent<Engine::Image>();
}

void WaterLine::Show() {
    GetObject().SetActive(true);
}

void WaterLine::Hide() {
    GetObject().SetActive(false);
}

void WaterLine::SetColor(const Engine::Color& color) {
    if (img) img->SetColor(color);
}

void WaterLine::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(img);
}

}  // namespace Tarnwick::GamePlay
