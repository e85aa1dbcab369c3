/*
 * Swaps a blurred picture of the scene into an image once, after a set number of updates.
 */
#include "app/gallery/GalleryBlurCard.h"

#include "engine/ui/Image.h"
#include "ui/BlurTools.h"

namespace Drovak {

void GalleryBlurCard::Update() {
    // Updates without a picture are not counted; with atFrame 2 the second counted update does the
    // work.
    if (done_ || !picture || ++frames_ < atFrame) return;
    // Set before the attempt, so a failed blur is not tried again.
    done_ = true;
    if (auto sprite = Quillon::Tools::BlurTool::BlurTools::I().BlurCameraSprite(&GetScene())) {
        picture->SetSprite(sprite);
        picture->SetColor(Engine::Colors::White);
    }
}

}  // namespace Drovak
