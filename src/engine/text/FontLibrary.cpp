/*
 * Picks the font face that draws a character and opens it on demand. ForCodepoint turns a script
 * into a role, asks Face for that role's slot and walks the other roles when the glyph is absent;
 * Face fills a slot through ReadFontFile, which tries the asset package before the system folder.
 * The slots own the faces, and callers get plain pointers that last until Reset. The generation
 * counter goes up when the default region changes and on Reset, which marks earlier layouts as
 * stale.
 */
#include "engine/text/FontLibrary.h"

#include <hb.h>

#include "engine/assets/AssetUtils.h"
#include "engine/assets/BinaryAsset.h"
#include "engine/core/Log.h"
#include "engine/text/MappedFile.h"

namespace Engine {
namespace {

struct FontFile {
    const char* regular;
    const char* bold;
    const char* folder;  // below the system font folder
};

// Indexed by FontRole, so the rows must stay in the enum's order. The folder matters only for the
// system lookup.
constexpr std::array<FontFile, static_cast<int>(FontRole::Count)> kFiles{{
    {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "truetype/noto"},
    {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", "truetype/noto"},
    {"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf", "truetype/noto"},
    {"NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", "truetype/noto"},
    {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", "opentype/noto"},
}};

std::string Stem(const std::string& fileName) {
    const auto dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

}  // namespace

FontLibrary& FontLibrary::I() {
    static FontLibrary library;
    return library;
}

// Only the CJK role has a slot per region. Other roles share index 0, so Latin asked for with
// Japanese and with Korean gives one face, opened once.
FontLibrary::Slot& FontLibrary::SlotOf(FontRole role, FontStyle style, CjkRegion region) {
    const int r = role == FontRole::Cjk ? static_cast<int>(region) : 0;
    return slots_[static_cast<int>(role)][static_cast<int>(style)][r];
}

bool FontLibrary::IsOpen(FontRole role, FontStyle style, CjkRegion region) const {
    const int r = role == FontRole::Cjk ? static_cast<int>(region) : 0;
    return slots_[static_cast<int>(role)][static_cast<int>(style)][r].face != nullptr;
}

// Turns a name such as NotoSans-Bold.ttf into the location Fonts_NotoSans-Bold. The returned owner
// keeps the mapping or loaded asset alive; on failure data is null, which is what Face tests.
FontLibrary::FontBytes FontLibrary::ReadFontFile(const std::string& fileName) {
    const std::string location = "Fonts_" + Stem(fileName);
    if (const AssetPackage* package = AssetUtils::DefaultPackage(); package && AssetUtils::Exists(location)) {
        // A folder package's font is mapped where it lies; a zipped one is read whole.
        if (const AssetEntry* entry = package->Manifest().Find(location))
            if (auto mapped = MappedFile::Open(package->Path() + "/" + entry->file))
                return {mapped->Data(), mapped->Size(), mapped};
        if (auto asset = AssetUtils::LoadAsset<BinaryAsset>(location); asset && !asset->bytes.empty())
            return {asset->bytes.data(), asset->bytes.size(), asset};
        Log::Warning("[text] font {} in the package ({}) is empty; looking for it elsewhere", fileName,
                     location);
    }
    for (const auto& file : kFiles) {
        if (fileName != file.regular && fileName != file.bold) continue;
        if (auto mapped = MappedFile::Open(systemDir_ + "/" + file.folder + "/" + fileName))
            return {mapped->Data(), mapped->Size(), mapped};
        break;
    }
    Log::Warning("[text] font {} is neither in the package ({}) nor installed", fileName, location);
    return {};
}

FontFace* FontLibrary::Face(FontRole role, FontStyle style, CjkRegion region) {
    if (role >= FontRole::Count || style >= FontStyle::Count || region >= CjkRegion::Count) return nullptr;
    Slot& slot = SlotOf(role, style, region);
    if (slot.tried) return slot.face.get();
    // Set before reading, so a missing or damaged file is not looked up again for this slot until
    // Reset.
    slot.tried = true;
    const FontFile& file = kFiles[static_cast<int>(role)];
    const std::string fileName = style == FontStyle::Bold ? file.bold : file.regular;
    FontBytes bytes;
    int faceIndex = 0;
    if (role == FontRole::Cjk) {
        // Kept per style and shared by the region faces. bytes is a copy, so moving its owner into
        // the face below leaves the cached owner in place.
        auto& shared = cjkBytes_[static_cast<int>(style)];
        if (!shared.data) shared = ReadFontFile(fileName);
        bytes = shared;
        faceIndex = static_cast<int>(region);  // the collection lists JP, KR, SC, TC first, in that order
    } else {
        bytes = ReadFontFile(fileName);
    }
    if (bytes.data)
        slot.face =
            FontFace::FromBytes(bytes.data, bytes.size, std::move(bytes.owner), faceIndex, Stem(fileName));
    // A missing bold face borrows the regular one rather than falling to another script's font.
    if (!slot.face && style == FontStyle::Bold) return Face(role, FontStyle::Regular, region);
    return slot.face.get();
}

FontRole FontLibrary::RoleForScript(std::uint32_t script) {
    switch (static_cast<hb_script_t>(script)) {
        case HB_SCRIPT_ARABIC:
            return FontRole::Arabic;
        case HB_SCRIPT_DEVANAGARI:
            return FontRole::Devanagari;
        case HB_SCRIPT_THAI:
            return FontRole::Thai;
        case HB_SCRIPT_HAN:
        case HB_SCRIPT_HIRAGANA:
        case HB_SCRIPT_KATAKANA:
        case HB_SCRIPT_HANGUL:
        case HB_SCRIPT_BOPOMOFO:
            return FontRole::Cjk;
        default:
            return FontRole::Latin;
    }
}

CjkRegion FontLibrary::RegionForLanguage(std::string_view language) const {
    auto starts = [&](std::string_view prefix) { return language.substr(0, prefix.size()) == prefix; };
    if (starts("ja")) return CjkRegion::Japanese;
    if (starts("ko")) return CjkRegion::Korean;
    if (starts("zh")) {
        // zh-TW and zh-Hant match a tag here; plain zh or zh-CN matches none and gets the
        // simplified face.
        for (std::string_view tag : {"TW", "HK", "MO", "Hant", "tw", "hk", "hant"})
            if (language.find(tag) != std::string_view::npos) return CjkRegion::TraditionalChinese;
        return CjkRegion::SimplifiedChinese;
    }
    return cjkRegion_;
}

FontFace* FontLibrary::ForCodepoint(char32_t codepoint, std::uint32_t script, FontStyle style,
                                    CjkRegion region) {
    const FontRole preferred = RoleForScript(script);
    // Kana and Hangul always read best in their own region's face.
    switch (static_cast<hb_script_t>(script)) {
        case HB_SCRIPT_HIRAGANA:
        case HB_SCRIPT_KATAKANA:
            region = CjkRegion::Japanese;
            break;
        case HB_SCRIPT_HANGUL:
            region = CjkRegion::Korean;
            break;
        default:
            break;
    }
    if (FontFace* face = Face(preferred, style, region); face && face->Has(codepoint)) return face;
    // The enum order puts CJK last, so as a fallback the large collection is opened only once the
    // smaller faces lack the character. For Thai script the order is Thai, Latin, Arabic,
    // Devanagari, CJK.
    for (int r = 0; r < static_cast<int>(FontRole::Count); ++r) {
        const auto role = static_cast<FontRole>(r);
        if (role == preferred) continue;
        if (FontFace* face = Face(role, style, region); face && face->Has(codepoint)) return face;
    }
    return nullptr;
}

void FontLibrary::SetCjkRegion(CjkRegion region) {
    // Setting the same region again leaves the generation alone, so texts are not laid out anew
    // for nothing.
    if (region == cjkRegion_ || region >= CjkRegion::Count) return;
    cjkRegion_ = region;
    ++generation_;
}

void FontLibrary::SetInterfaceLanguage(std::string_view code) {
    auto starts = [&](std::string_view prefix) { return code.substr(0, prefix.size()) == prefix; };
    // Other languages leave the region as it was: after ja, a switch to en keeps Japanese.
    if (starts("ja") || starts("ko") || starts("zh")) SetCjkRegion(RegionForLanguage(code));
}

void FontLibrary::Reset() {
    ++generation_;
    // Clearing tried as well lets the next Face call look for the files again. Reopened faces get
    // new ids, so glyphs cached under the old ids are not taken for theirs.
    for (auto& role : slots_)
        for (auto& style : role)
            for (auto& slot : style) slot = Slot{};
    for (auto& bytes : cjkBytes_) bytes = FontBytes{};
}

}  // namespace Engine
