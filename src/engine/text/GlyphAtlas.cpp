#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {

constexpr int kGap = 1;  // empty texels around each glyph so filtering never bleeds a neighbour in

std::uint64_t Key(const FontFace& face, std::uint32_t glyph, int pixelSize) {
    return (static_cast<std::uint64_t>(face.Id()) << 40) | (static_cast<std::uint64_t>(pixelSize) << 24) |
           (glyph & 0xffffffu);
}

}  // namespace

GlyphAtlas& GlyphAtlas::I() {
    static GlyphAtlas atlas;
    return atlas;
}

bool GlyphAtlas::PlaceOn(int page, int width, int height, int& x, int& y) {
    PageShelves& packing = packing_[static_cast<std::size_t>(page)];
    Shelf* best = nullptr;
    for (Shelf& shelf : packing.shelves) {
        // A shelf much taller than the glyph would waste its height; leave it to bigger glyphs.
        if (shelf.height < height || shelf.height > height + height / 3 + 4) continue;
        if (shelf.x + width > pageSize_) continue;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    if (!best) {
        if (packing.nextY + height > pageSize_) return false;
        packing.shelves.push_back(Shelf{packing.nextY, height, 0});
        packing.nextY += height;
        best = &packing.shelves.back();
    }
    x = best->x;
    y = best->y;
    best->x += width;
    return true;
}

bool GlyphAtlas::Place(int width, int height, int& page, int& x, int& y) {
    for (int p = 0; p < PageCount(); ++p)
        if (PlaceOn(p, width, height, x, y)) {
            page = p;
            return true;
        }
    if (PageCount() >= maxPages_) return false;
    AtlasPage fresh;
    fresh.size = pageSize_;
    fresh.pixels.assign(static_cast<std::size_t>(pageSize_) * pageSize_, 0);
    pages_.push_back(std::move(fresh));
    packing_.emplace_back();
    page = PageCount() - 1;
    return PlaceOn(page, width, height, x, y);
}

const AtlasGlyph& GlyphAtlas::Get(const FontFace& face, std::uint32_t glyph, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const std::uint64_t key = Key(face, glyph, pixelSize);
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    GlyphBitmap bitmap = face.Rasterise(glyph, pixelSize);
    AtlasGlyph entry;
    entry.width = bitmap.width;
    entry.height = bitmap.height;
    entry.left = bitmap.left;
    entry.top = bitmap.top;
    if (bitmap.width > 0 && bitmap.height > 0) {
        const int w = bitmap.width + 2 * kGap;
        const int h = bitmap.height + 2 * kGap;
        int page = 0, x = 0, y = 0;
        if (w > pageSize_ || h > pageSize_) {
            Log::Warning("[text] glyph {} of {} at {} px is larger than an atlas page", glyph, face.Name(),
                         pixelSize);
        } else {
            if (!Place(w, h, page, x, y)) {
                // Every page is full: start over, on a larger page while allowed, so a working set too
                // big for the page does not make every frame start over again.
                if (pageSize_ < kMaxPageSize) pageSize_ *= 2;
                Log::Warning("[text] glyph atlas full; starting over with {} x {} pages", pageSize_,
                             pageSize_);
                Clear();
                Place(w, h, page, x, y);
            }
            AtlasPage& target = pages_[static_cast<std::size_t>(page)];
            for (int row = 0; row < bitmap.height; ++row)
                std::copy_n(bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width,
                            bitmap.width,
                            target.pixels.begin() +
                                static_cast<std::ptrdiff_t>(y + kGap + row) * target.size + x + kGap);
            if (target.dirtyTop == target.dirtyBottom) {
                target.dirtyTop = y;
                target.dirtyBottom = y + h;
            } else {
                target.dirtyTop = std::min(target.dirtyTop, y);
                target.dirtyBottom = std::max(target.dirtyBottom, y + h);
            }
            const float inv = 1.0f / static_cast<float>(target.size);
            entry.page = page;
            entry.uvMin = glm::vec2(static_cast<float>(x + kGap), static_cast<float>(y + kGap)) * inv;
            entry.uvMax = glm::vec2(static_cast<float>(x + kGap + bitmap.width),
                                    static_cast<float>(y + kGap + bitmap.height)) *
                          inv;
        }
    }
    return glyphs_.emplace(key, entry).first->second;
}

TextureId GlyphAtlas::Texture(int index, RenderDevice& device) {
    if (!retired_.empty()) {
        std::erase_if(retired_, [&](const auto& old) {
            if (old.first != &device) return false;
            device.DestroyTexture(old.second);
            return true;
        });
    }
    if (!replaced_.empty()) {
        const std::uint64_t ended = Renderer::I().FramesEnded();
        // Runs that never end a frame (tests, tools) keep only the last few.
        const size_t keep = 4;
        size_t mine = 0;
        for (const auto& r : replaced_) mine += r.device == &device ? 1 : 0;
        std::erase_if(replaced_, [&](const Replaced& r) {
            if (r.device != &device) return false;
            if (r.frame >= ended && mine <= keep) return false;
            device.DestroyTexture(r.texture);
            --mine;
            return true;
        });
    }
    if (index < 0 || index >= PageCount()) return 0;
    AtlasPage& page = pages_[static_cast<std::size_t>(index)];
    if (page.texture == 0 || page.device != &device) {
        TextureOptions options;
        options.format = TextureFormat::Alpha8;
        options.mipmaps = false;
        options.premultiply = false;
        page.texture = device.CreateTexture(page.size, page.size, page.pixels.data(), options);
        page.device = &device;
        page.dirtyTop = page.dirtyBottom = 0;
        return page.texture;
    }
    if (page.dirtyBottom > page.dirtyTop) {
        // New glyphs go up in a fresh texture rather than into the one already drawn: writing to a
        // texture the software rasteriser still has queued makes the upload wait for all of that
        // work (tens to hundreds of ms), while a whole page is a 4 MB copy. Quads recorded earlier
        // this frame keep the old texture, which holds every glyph they use, until the frame ends.
        replaced_.push_back({&device, page.texture, Renderer::I().FramesEnded()});
        TextureOptions options;
        options.format = TextureFormat::Alpha8;
        options.mipmaps = false;
        options.premultiply = false;
        page.texture = device.CreateTexture(page.size, page.size, page.pixels.data(), options);
        page.dirtyTop = page.dirtyBottom = 0;
    }
    return page.texture;
}

void GlyphAtlas::Clear(RenderDevice* device) {
    for (AtlasPage& page : pages_) {
        if (!page.texture) continue;
        if (device && page.device == device)
            device->DestroyTexture(page.texture);
        else
            retired_.emplace_back(page.device, page.texture);
    }
    pages_.clear();
    packing_.clear();
    glyphs_.clear();
    ++generation_;
}

void GlyphAtlas::SetPageSize(int size, int maxPages) {
    Clear();
    pageSize_ = std::max(64, size);
    maxPages_ = std::max(1, maxPages);
}

}  // namespace Engine
