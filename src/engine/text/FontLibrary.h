#pragma once
// FontLibrary: the process's fonts and their fallback chain. Each writing system has its Noto face
// (Latin/Greek/Cyrillic, Arabic, Devanagari, Thai, and the CJK collection with one face per region),
// in a regular and a bold style. Faces open on first need, so start-up reads no font at all and the
// large CJK collection is read only when a CJK character is first laid out. Files come from the asset
// package ("Fonts_<file stem>") when it has them, else straight from the system's font folder.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/FontFace.h"

namespace Engine {

enum class FontStyle : std::uint8_t { Regular, Bold, Count };

// Which face of the chain serves a writing system; the order is also the fallback order.
enum class FontRole : std::uint8_t { Latin, Arabic, Devanagari, Thai, Cjk, Count };

// The CJK collection draws the same ideograph the way each region writes it.
enum class CjkRegion : std::uint8_t { Japanese, Korean, SimplifiedChinese, TraditionalChinese, Count };

class FontLibrary {
  public:
    static FontLibrary& I();

    // The face of a role, opening it on first use; null when its file is missing or damaged.
    FontFace* Face(FontRole role, FontStyle style, CjkRegion region);
    FontFace* Face(FontRole role, FontStyle style) { return Face(role, style, cjkRegion_); }
    // Whether that face has been opened (the CJK collection stays closed until needed).
    bool IsOpen(FontRole role, FontStyle style, CjkRegion region) const;

    // The face to draw codepoint with: the one preferred for its writing system (script is a
    // HarfBuzz script tag), else the first of the chain that has it; null when none has it.
    FontFace* ForCodepoint(char32_t codepoint, std::uint32_t script, FontStyle style, CjkRegion region);
    // The role that serves a HarfBuzz script tag.
    static FontRole RoleForScript(std::uint32_t script);
    // Region for a language code ("ja", "ko", "zh-TW", "zh-Hant", "zh"...); the current default
    // region for anything else.
    CjkRegion RegionForLanguage(std::string_view language) const;

    // The region used for Han characters when a text names no language (follows the interface
    // language); a change makes every text shape itself again.
    void SetCjkRegion(CjkRegion region);
    CjkRegion DefaultCjkRegion() const { return cjkRegion_; }
    // The interface language's code ("ja", "zh-TW", "en"...): sets the default CJK region from it.
    void SetInterfaceLanguage(std::string_view code);
    // Raised by every change that alters which glyphs a text gets (region, Reset).
    std::uint32_t Generation() const { return generation_; }

    // Folder of the system fonts (default /usr/share/fonts); tests may point it elsewhere.
    void SetSystemFontDir(std::string dir) { systemDir_ = std::move(dir); }
    // Close every face (tests of the lazy loading; a package change). Faces handed out become invalid.
    void Reset();

  private:
    FontLibrary() = default;
    struct Slot {
        std::unique_ptr<FontFace> face;
        bool tried = false;
    };
    static constexpr int kRegions = static_cast<int>(CjkRegion::Count);
    Slot& SlotOf(FontRole role, FontStyle style, CjkRegion region);
    struct FontBytes {
        const std::uint8_t* data = nullptr;
        std::size_t size = 0;
        std::shared_ptr<const void> owner;
    };
    FontBytes ReadFontFile(const std::string& fileName);

    std::array<std::array<std::array<Slot, kRegions>, static_cast<int>(FontStyle::Count)>,
               static_cast<int>(FontRole::Count)>
        slots_;
    // The CJK collection's bytes are shared by its region faces.
    std::array<FontBytes, static_cast<int>(FontStyle::Count)> cjkBytes_;
    CjkRegion cjkRegion_ = CjkRegion::SimplifiedChinese;
    std::uint32_t generation_ = 1;
    std::string systemDir_ = "/usr/share/fonts";
};

}  // namespace Engine
