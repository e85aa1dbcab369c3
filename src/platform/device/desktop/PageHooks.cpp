/*
 * Both hooks do nothing on a desktop.
 */
#include "platform/device/PageHooks.h"

namespace Platform::PageHooks {

void Setup() {}
void AttachScene(Engine::Scene&) {}

}  // namespace Platform::PageHooks
