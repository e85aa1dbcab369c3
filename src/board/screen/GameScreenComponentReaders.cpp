#include "board/screen/GameScreenComponentReaders.h"

#include "engine/template/ComponentRegistry.h"

namespace Tarnwick {

void GameScreenComponentReaders::Register() {}

}  // namespace Tarnwick
