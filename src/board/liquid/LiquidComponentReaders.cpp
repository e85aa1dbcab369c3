/*
 * Tells the component registry how to fill the image pointer of each liquid component from a
 * template, then makes the bottle skin loader known. Each reader names one template property and
 * stores the image it refers to on the component.
 */
#include "board/liquid/LiquidComponentReaders.h"

#include "board/liquid/Cap.h"
#include "board/liquid/PipePackage.h"
#include "board/liquid/Water.h"
#include "board/liquid/WaterLine.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateProps.h"
#include "engine/ui/Image.h"

namespace Tarnwick {

void LiquidComponentReaders::Register() {
    using Engine::ComponentRegistry;
    using Engine::Image;
    using Engine::TemplateProps;
    ComponentRegistry::Register<GamePlay::Water>([](GamePlay::Water& water, TemplateProps& props) {
        // The callback holds the component's address, so the component must neither move nor be
        // destroyed before it runs.
        props.ComponentRef<Image>("imgWater", [w = &water](Image* image) { w->imgWater = image; });
    });
    ComponentRegistry::Register<GamePlay::Cap>([](GamePlay::Cap& cap, TemplateProps& props) {
        props.ComponentRef<Image>("img", [c = &cap](Image* image) { c->img = image; });
    });
    ComponentRegistry::Register<GamePlay::WaterLine>([](GamePlay::WaterLine& line, TemplateProps& props) {
        props.ComponentRef<Image>("img", [l = &line](Image* image) { l->img = image; });
    });
    GamePlay::PipePackage::RegisterLoader();
}

}  // namespace Tarnwick
