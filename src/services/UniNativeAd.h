#pragma once
// UniNativeAd: the native advert wrapper a panel uses: registers its parts by their rectangle
// transforms, turned into screen rectangles.
#include "services/UniNativeAdBase.h"

namespace Engine {
class Camera;
}

namespace Nimbrel {

class UniNativeAd : public UniNativeAdBase {
  public:
    using UniNativeAdBase::RegisterViewsForInteraction;
    // Our engine has one camera; the parameter stays for callers that pass theirs.
    bool RegisterViewsForInteraction(const Engine::RectTransform* rootTransform,
                                     const Engine::RectTransform* mediaViewRectTransform,
                                     const Engine::RectTransform* ctaRectTransform,
                                     const Engine::RectTransform* iconViewRectTransform = nullptr,
                                     const Engine::RectTransform* headlineViewRectTransform = nullptr,
                                     const Engine::Camera* camera = nullptr);
};

}  // namespace Nimbrel
