/*
 * Fills the scene references and tunable values of bottles and of their manager from template
 * properties. Register ties one reader function to each component type, and each reader gets the
 * component together with the properties to read. References to objects and components are handed
 * over through small setter callbacks, while numbers, templates and the colour table are assigned
 * directly. The readers keep no state of their own.
 */
#include "board/pipes/PipeComponentReaders.h"

#include "board/liquid/Cap.h"
#include "board/liquid/LiquidComponentReaders.h"
#include "board/liquid/WaterLine.h"
#include "board/pipes/Pipe.h"
#include "board/pipes/PipeManager.h"
#include "engine/assets/AssetUtils.h"
#include "engine/assets/ColorList.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"

namespace Tarnwick {

namespace {

using GamePlay::Pipe;

// The quoted names are the keys of the template data, spellings such as recievePos and sufaceFront
// included, so changing one here needs the same change in the data. The setters capture a plain
// pointer by value, which stays usable for as long as the bottle itself exists.
void ReadPipe(Pipe& pipe, Engine::TemplateProps& props) {
    Pipe* p = &pipe;
    props.ObjectRef("containerRect", [p](Engine::Object* o) { p->containerRect = o; });
    props.ObjectRef("tap", [p](Engine::Object* o) { p->tap = o; });
    props.ObjectRef("check", [p](Engine::Object* o) { p->check = o; });
    props.ObjectRef("cross", [p](Engine::Object* o) { p->cross = o; });
    props.ObjectRef("tapPos", [p](Engine::Object* o) { p->tapPos = o; });
    props.ObjectRef("tapSpout", [p](Engine::Object* o) { p->tapSpout = o; });
    props.ObjectRef("recievePos", [p](Engine::Object* o) { p->recievePos = o; });
    props.ObjectRef("leftBottom", [p](Engine::Object* o) { p->leftBottom = o; });
    props.ObjectRef("containerPos", [p](Engine::Object* o) { p->containerPos = o; });
    props.ComponentRef<GamePlay::Cap>("cap", [p](GamePlay::Cap* c) { p->cap = c; });
    props.ComponentRef<GamePlay::WaterLine>("waterLine", [p](GamePlay::WaterLine* w) { p->waterLine = w; });
    props.ComponentRef<Engine::Image>("pipeImage", [p](Engine::Image* i) { p->pipeImage = i; });
    props.ComponentRef<Engine::Image>("pipeBackImage", [p](Engine::Image* i) { p->pipeBackImage = i; });
    props.ComponentRef<Engine::Image>("maskImage", [p](Engine::Image* i) { p->maskImage = i; });
    props.ComponentRef<Engine::Image>("surfaceBack", [p](Engine::Image* i) { p->surfaceBack = i; });
    props.ComponentRef<Engine::Image>("sufaceFront", [p](Engine::Image* i) { p->sufaceFront = i; });
    props.ComponentRef<Engine::ParticleEmitter>("particle",
                                                [p](Engine::ParticleEmitter* e) { p->particle = e; });
    // List order decides the slot, and the second bound keeps a long list inside the array: with
    // five entries the fifth is ignored, with two only slots 0 and 1 are written. A null entry
    // clears its slot.
    props.ObjectRefList("bottomImages", [p](std::vector<Engine::Object*> list) {
        for (std::size_t i = 0; i < list.size() && i < p->bottomImages.size(); ++i)
            p->bottomImages[i] = list[i] != nullptr ? list[i]->GetComponent<Engine::Image>() : nullptr;
    });
    props.ObjectRefList("marks", [p](std::vector<Engine::Object*> list) {
        for (std::size_t i = 0; i < list.size() && i < p->marks.size(); ++i)
            p->marks[i] = list[i] != nullptr ? list[i]->GetComponent<Engine::CanvasGroup>() : nullptr;
    });
    if (props.Has("waterPrefab")) pipe.waterPrefab = props.TemplateRef("waterPrefab");
    // The current value goes in as the fallback, which keeps the defaults in Pipe.h alone, such as
    // 0.6 for pourTime.
    pipe.pivotY = props.Float("pivotY", pipe.pivotY);
    pipe.pourTime = props.Float("pourTime", pipe.pourTime);
    pipe.selectDis = props.Float("selectDis", pipe.selectDis);
    pipe.toTime = props.Float("toTime", pipe.toTime);
    pipe.backTime = props.Float("backTime", pipe.backTime);
}

void ReadPipeManager(Manager::PipeManager& manager, Engine::TemplateProps& props) {
    if (props.Has("pipePrefab")) manager.pipePrefab = props.TemplateRef("pipePrefab");
    if (props.Has("colorHandler")) {
        const std::string location = props.String("colorHandler");
        // The result is stored before it is tested, so a failed load replaces an earlier table
        // with null as well as reporting the location.
        manager.colorHandler = Engine::AssetUtils::LoadAsset<Engine::ColorList>(location);
        if (!manager.colorHandler) props.Error("colorHandler", "unknown colour table '" + location + "'");
    }
    manager.boardOffsetY = props.Float("boardOffsetY", manager.boardOffsetY);
    manager.singleRowOffsetY = props.Float("singleRowOffsetY", manager.singleRowOffsetY);
}

}  // namespace

// Also registers the liquid readers, so one call covers both groups.
void PipeComponentReaders::Register() {
    LiquidComponentReaders::Register();
    Engine::ComponentRegistry::Register<Pipe>(ReadPipe);
    Engine::ComponentRegistry::Register<Manager::PipeManager>(ReadPipeManager);
}

}  // namespace Tarnwick
