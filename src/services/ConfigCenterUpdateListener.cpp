/*
 * Logs the configuration notice, then runs the subscribers on the thread that called.
 */
#include "services/ConfigCenterUpdateListener.h"

#include "platform/device/Log.h"

namespace Nimbrel {

void ConfigCenterUpdateListener::onConfigCenterUpdated() {
    Platform::Log::Info("config center update successful");
    OnConfigCenterUpdated.Raise(this, {});
}

}  // namespace Nimbrel
