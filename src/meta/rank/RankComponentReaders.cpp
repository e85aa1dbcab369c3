#include "meta/rank/RankComponentReaders.h"

#include "engine/template/ComponentRegistry.h"

namespace Tarnwick {

void RankComponentReaders::Register() {}

}  // namespace Tarnwick
