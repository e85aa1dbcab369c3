#include "meta/shop/ShopComponentReaders.h"

#include "engine/template/ComponentRegistry.h"

namespace Tarnwick {

void ShopComponentReaders::Register() {}

}  // namespace Tarnwick
