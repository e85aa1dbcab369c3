/*
 * Queues the parent's layout for a rebuild when this component turns on or off, provided the
 * parent listens.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

void LayoutElement::OnEnable() {
    if (Object* parent = GetObject().Parent(); parent && parent->IsLayoutListener())
        LayoutRebuilder::Of(GetScene()).MarkDirty(*parent);
}

void LayoutElement::OnDisable() {
    OnEnable();
}

}  // namespace Engine
