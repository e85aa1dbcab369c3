/*
 * Hides the panel on waking, then loads its icon by one of two routes and reveals it. A web
 * address is downloaded on a separate thread while the routine waits, and decoded back in the
 * routine; other non-empty text is loaded as a sprite asset. Both routes end in one texture, and
 * without one the panel stays hidden.
 */
#include "services/AdChoices.h"

#include <atomic>
#include <thread>

#include "engine/assets/AssetUtils.h"
#include "engine/assets/ImageDecoder.h"
#include "engine/core/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "platform/device/Http.h"
#include "platform/device/Log.h"
#include "platform/device/WebPage.h"

namespace Nimbrel {
namespace {

struct Download {
    std::atomic<bool> done{false};
    std::vector<std::uint8_t> bytes;  // written before done, read after
};

}  // namespace

void AdChoices::Awake() {
    if (auto* group = canvasGroup.Get()) {
        group->SetAlpha(0);
        group->SetInteractable(false);
    }
}

Engine::Routine AdChoices::LoadAdChoicesImage() {
    std::shared_ptr<Engine::Texture> texture;
    if (imageUrl.rfind("https://", 0) == 0 || imageUrl.rfind("http://", 0) == 0) {
        // The thread and the routine share ownership, and the address is copied, so the detached
        // thread never touches the component and can outlive it.
        auto download = std::make_shared<Download>();
        std::thread([download, url = imageUrl] {
            // An icon is small; anything past a megabyte is not one.
            if (auto bytes = Platform::Http::Get(url, 10, 1u << 20)) download->bytes = std::move(*bytes);
            // Set last, also after a failed download: the atomic store publishes the bytes, and
            // the wait would otherwise never end.
            download->done = true;
        }).detach();
        // A named awaiter holding a plain pointer: g++ 12 may destroy a co_await temporary twice.
        Engine::WaitUntil answered([p = download.get()] { return p->done.load(); });
        co_await answered;
        // A 4 x 4 texture, grown to the picture's size when it decodes.
        texture = std::make_shared<Engine::Texture>();
        texture->width = texture->height = 4;
        // Four bytes per pixel make 64 bytes, all zero and so fully transparent.
        texture->rgba.assign(4 * 4 * 4, 0);
        std::string error;
        if (auto decoded = Engine::ImageDecoder::Decode(download->bytes, error)) {
            texture->width = decoded->width;
            texture->height = decoded->height;
            texture->rgba = std::move(decoded->rgba);
            ++texture->version;
        } else {
            Platform::Log::Warning("ad choices: icon not loaded");
        }
    } else if (!imageUrl.empty()) {
        // The sprite's whole texture is taken; the rectangle below covers all of it.
        if (auto sprite = Engine::AssetUtils::LoadAsset<Engine::Sprite>(imageUrl)) texture = sprite->texture;
    }
    if (!texture) co_return;
    if (auto* img = image.Get()) {
        img->SetSprite(std::make_shared<Engine::Sprite>(
            texture, Engine::Rect{0, 0, float(texture->width), float(texture->height)},
            glm::vec2(0.5f, 0.5f)));
    }
    // Revealed only after the sprite is set, so the panel never appears before its picture.
    if (auto* group = canvasGroup.Get()) {
        group->SetAlpha(1);
        group->SetInteractable(true);
    }
}

void AdChoices::AdChoicesTapped() {
    Platform::WebPage::Open(linkURL);
}

}  // namespace Nimbrel
