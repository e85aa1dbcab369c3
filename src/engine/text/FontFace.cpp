/*
 * Opens one block of font bytes in both FreeType and HarfBuzz, and turns glyph ids into coverage
 * bitmaps. FromBytes is the way in: a face it returns has both handles set, and both read the
 * caller's memory in place, so owner_ has to outlive them. Rasterise is const but still changes
 * the FreeType face's size and glyph slot, so calls on one face must not overlap.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>

#include "engine/core/Log.h"
#include FT_FREETYPE_H
#include <hb.h>

namespace Engine {
namespace {

// Started on first use and not shut down, so faces closed during program exit still have FreeType
// behind them. A failed start stays null, and FromBytes then returns null.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) Log::Warning("[text] FreeType failed to start");
        return lib;
    }();
    return library;
}

}  // namespace

// owner_ is released after this body, so the bytes are still there while both handles close.
FontFace::~FontFace() {
    if (hbFont_) hb_font_destroy(hbFont_);
    if (face_) FT_Done_Face(face_);
}

std::unique_ptr<FontFace> FontFace::FromBytes(const std::uint8_t* data, std::size_t byteCount,
                                              std::shared_ptr<const void> owner, int faceIndex,
                                              std::string name) {
    if (!data || byteCount == 0 || !Library()) return nullptr;
    std::unique_ptr<FontFace> font(new FontFace());
    static std::uint32_t nextId = 1;
    font->id_ = nextId++;
    font->name_ = std::move(name);
    font->owner_ = std::move(owner);
    const auto size = static_cast<FT_Long>(byteCount);
    if (FT_New_Memory_Face(Library(), data, size, faceIndex, &font->face_) != 0) {
        Log::Warning("[text] {}: not a readable font (face {})", font->name_, faceIndex);
        font->face_ = nullptr;
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(data), static_cast<unsigned>(size),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    // The HarfBuzz face holds its own reference to the blob, as the font does to the face, so
    // dropping ours leaves the chain alive until hb_font_destroy.
    hb_blob_destroy(blob);
    font->hbFont_ = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    font->unitsPerEm_ = font->face_->units_per_EM > 0 ? font->face_->units_per_EM : 1000;
    // Positions come back in font units; the layout scales them to any size.
    hb_font_set_scale(font->hbFont_, font->unitsPerEm_, font->unitsPerEm_);
    const float em = static_cast<float>(font->unitsPerEm_);
    // A face with a zero ascender keeps the defaults 0.8 and -0.2; otherwise 1069 units at 1000
    // per em become 1.069.
    if (font->face_->ascender != 0) {
        font->ascender_ = static_cast<float>(font->face_->ascender) / em;
        font->descender_ = static_cast<float>(font->face_->descender) / em;
    }
    return font;
}

std::uint32_t FontFace::GlyphIndex(char32_t codepoint) const {
    return face_ ? FT_Get_Char_Index(face_, codepoint) : 0;
}

GlyphBitmap FontFace::Rasterise(std::uint32_t glyph, int pixelSize) const {
    GlyphBitmap out;
    if (!face_ || pixelSize <= 0) return out;
    if (currentPixelSize_ != pixelSize) {
        if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return out;
        currentPixelSize_ = pixelSize;
    }
    // Light hinting keeps shapes true to the unhinted advances the shaper measured.
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return out;
    if (FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) return out;
    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = face_->glyph->bitmap_left;
    out.top = face_->glyph->bitmap_top;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        // Source rows lie pitch bytes apart, which can exceed the width, so they are packed row by
        // row.
        const std::uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::copy(row, row + out.width, out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    return out;
}

}  // namespace Engine
