/*
 * Logs that mediation is ready, then runs the subscribers on the calling thread.
 */
#include "services/MediationInitializeListener.h"

#include "platform/device/Log.h"

namespace Nimbrel {

void MediationInitializeListener::onMediationInitialized() {
    Platform::Log::Info("Mediation Initialized");
    OnMediationInitialized.Raise(this, {});
}

}  // namespace Nimbrel
