#pragma once
// GlyphAtlas: every glyph drawn so far, rasterised once per face, glyph and pixel size, packed on
// shelves into a coverage page (one byte per pixel), which the renderer gets as an alpha texture; only
// the rows that changed are sent again. A text draws from one texture, so there is one page: when it
// is full the atlas starts over on a page twice as large (up to kMaxPageSize) and raises its
// generation, so texts lay themselves out anew.
#include <cstdint>
#include <glm/vec2.hpp>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/text/FontFace.h"

namespace Engine {

struct AtlasGlyph {
    int page = -1;          // -1: nothing to draw (a space, or a glyph the face could not render)
    glm::vec2 uvMin{0.0f};  // top-left of the bitmap in the page
    glm::vec2 uvMax{0.0f};
    int width = 0;  // bitmap size and placement in pixels of its raster size
    int height = 0;
    int left = 0;
    int top = 0;
};

struct AtlasPage {
    int size = 0;
    std::vector<std::uint8_t> pixels;  // rows top first
    // Rows [dirtyTop, dirtyBottom) changed since the last upload.
    int dirtyTop = 0;
    int dirtyBottom = 0;
    TextureId texture = 0;
    const RenderDevice* device = nullptr;  // the device that holds texture
};

class GlyphAtlas {
  public:
    static GlyphAtlas& I();

    // The glyph at pixelSize, rasterised and packed on first request.
    const AtlasGlyph& Get(const FontFace& face, std::uint32_t glyph, int pixelSize);
    // Largest raster size; bigger text scales these bitmaps up.
    static constexpr int kMaxPixelSize = 200;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    const AtlasPage& Page(int index) const { return pages_[static_cast<std::size_t>(index)]; }
    int PageSize() const { return pageSize_; }
    // The page's texture on device, created or brought up to date as needed; 0 without a page.
    TextureId Texture(int page, RenderDevice& device);

    // Raised whenever the atlas starts over; quads built under an older generation are stale.
    std::uint32_t Generation() const { return generation_; }
    // Drop every glyph and page (textures on the current device are released).
    void Clear(RenderDevice* device = nullptr);
    // Page side in pixels for pages made from now on (tests use small pages), and how many pages may
    // be made before starting over; clears the atlas.
    void SetPageSize(int size, int maxPages);
    static constexpr int kMaxPageSize = 4096;
    int GlyphCount() const { return static_cast<int>(glyphs_.size()); }

  private:
    GlyphAtlas() = default;
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;
    };
    struct PageShelves {
        std::vector<Shelf> shelves;
        int nextY = 0;
    };
    bool Place(int width, int height, int& page, int& x, int& y);
    bool PlaceOn(int page, int width, int height, int& x, int& y);

    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    std::vector<AtlasPage> pages_;
    std::vector<PageShelves> packing_;
    // Textures of pages dropped by a start-over, released on their device's next use.
    std::vector<std::pair<const RenderDevice*, TextureId>> retired_;
    // Page textures replaced by a fresh copy, kept until the frame that may still draw them has ended.
    struct Replaced {
        const RenderDevice* device = nullptr;
        TextureId texture = 0;
        std::uint64_t frame = 0;
    };
    std::vector<Replaced> replaced_;
    int pageSize_ = 2048;
    int maxPages_ = 1;
    std::uint32_t generation_ = 1;
};

}  // namespace Engine
