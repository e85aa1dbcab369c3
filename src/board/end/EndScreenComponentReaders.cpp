#include "board/end/EndScreenComponentReaders.h"

#include "engine/template/ComponentRegistry.h"

namespace Tarnwick {

void EndScreenComponentReaders::Register() {}

}  // namespace Tarnwick
