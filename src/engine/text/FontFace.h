#pragma once
// FontFace: one face of a font file, opened for both shaping (HarfBuzz, in font units so one face
// serves every size) and rasterising (FreeType, at whatever pixel size the atlas asks for). The face
// owns the file's bytes, so it works the same from the asset package and from a system file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace Engine {

// A rasterised glyph: coverage rows top first, and where the bitmap sits from the pen position.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // pixels right of the pen
    int top = 0;   // pixels above the baseline
    std::vector<std::uint8_t> pixels;
};

class FontFace {
  public:
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Opens face faceIndex of a font file's bytes, which owner keeps alive for as long as the face
    // lives; null (and a log line) when they are not a font.
    static std::unique_ptr<FontFace> FromBytes(const std::uint8_t* data, std::size_t size,
                                               std::shared_ptr<const void> owner, int faceIndex,
                                               std::string name);

    const std::string& Name() const { return name_; }
    // Unique for the run, never reused: glyph caches key on it.
    std::uint32_t Id() const { return id_; }
    // The glyph for a code point, 0 when the face has none.
    std::uint32_t GlyphIndex(char32_t codepoint) const;
    bool Has(char32_t codepoint) const { return GlyphIndex(codepoint) != 0; }
    int UnitsPerEm() const { return unitsPerEm_; }
    // Typographic ascender and descender (descender negative), in em.
    float Ascender() const { return ascender_; }
    float Descender() const { return descender_; }
    hb_font_t* Shaper() const { return hbFont_; }
    // Coverage bitmap of a glyph at a pixel size (empty for blanks such as the space).
    GlyphBitmap Rasterise(std::uint32_t glyph, int pixelSize) const;

  private:
    FontFace() = default;
    std::string name_;
    std::uint32_t id_ = 0;
    std::shared_ptr<const void> owner_;
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* hbFont_ = nullptr;
    int unitsPerEm_ = 1000;
    float ascender_ = 0.8f;
    float descender_ = -0.2f;
    mutable int currentPixelSize_ = 0;
};

}  // namespace Engine
