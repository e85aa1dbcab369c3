#pragma once
// DummyUniNativeAdListener: native advert events that never fire (running without the SDK).
#include "services/IUniNativeAdListener.h"

namespace Nimbrel {

class DummyUniNativeAdListener : public IUniNativeAdListener {};

}  // namespace Nimbrel
