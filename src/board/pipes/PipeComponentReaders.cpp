#include "board/pipes/PipeComponentReaders.h"

#include "engine/template/ComponentRegistry.h"

namespace Tarnwick {

void PipeComponentReaders::Register() {}

}  // namespace Tarnwick
