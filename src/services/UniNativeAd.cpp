/*
 * Converts each panel part's transform to a screen rectangle and forwards them to the base class.
 * The camera argument is ignored.
 */
#include "services/UniNativeAd.h"

namespace Nimbrel {

bool UniNativeAd::RegisterViewsForInteraction(const Engine::RectTransform* root,
                                              const Engine::RectTransform* media,
                                              const Engine::RectTransform* cta,
                                              const Engine::RectTransform* icon,
                                              const Engine::RectTransform* headline, const Engine::Camera*) {
    // The base takes icon before cta, the reverse of this parameter list; a mix-up would still
    // compile. Null parts become default rectangles.
    return UniNativeAdBase::RegisterViewsForInteraction(ScreenRectOf(root), ScreenRectOf(media),
                                                        ScreenRectOf(icon), ScreenRectOf(cta),
                                                        ScreenRectOf(headline));
}

}  // namespace Nimbrel
