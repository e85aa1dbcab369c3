/*
 * Tells the component registry how to fill the two marks from template properties. The flag and
 * the numbers pass their present value as the fallback, so a property left out keeps the class
 * default.
 */
#include "flow/experiments/ExperimentComponentReaders.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateProps.h"
#include "flow/experiments/Exp10100NewUIImg.h"
#include "flow/experiments/Exp10100NewUILeaf.h"

namespace Tarnwick::Experiment {

void ExperimentComponentReaders::Register() {
    using Engine::TemplateProps;
    Engine::ComponentRegistry::Register<Exp10100NewUIImg>([](Exp10100NewUIImg& c, TemplateProps& p) {
        // With no picture named, spriteA stays as it was.
        if (auto sprite = p.SpriteRef("spriteA")) c.spriteA = std::move(sprite);
        c.setNativeSize = p.Bool("setNativeSize", c.setNativeSize);
    });
    Engine::ComponentRegistry::Register<Exp10100NewUILeaf>([](Exp10100NewUILeaf& c, TemplateProps& p) {
        c.swing = p.Float("swing", c.swing);
        c.halfPeriod = p.Float("halfPeriod", c.halfPeriod);
    });
}

}  // namespace Tarnwick::Experiment
