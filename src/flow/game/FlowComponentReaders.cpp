#include "flow/game/FlowComponentReaders.h"

#include "engine/template/ComponentRegistry.h"

namespace Tarnwick {

void FlowComponentReaders::Register() {}

}  // namespace Tarnwick
