/*
 * Builds the engine's own asset types from package files and manifest options, and registers one
 * loader for each with AssetUtils. A loader gets an AssetRequest, reads and checks the file, and
 * answers null after a log line when the asset cannot be made. JSON, colour lists and templates
 * share ParseJsonFile. Text and sprite lists have no file to read: they load each item through
 * AssetUtils::LoadAsset, so the items come from the same cache as single loads.
 */
#include "engine/assets/BuiltinAssetLoaders.h"

#include <cctype>
#include <cstdlib>

#include "config/OutsideJson.h"
#include "engine/assets/AssetLists.h"
#include "engine/assets/AssetUtils.h"
#include "engine/assets/BinaryAsset.h"
#include "engine/assets/ColorList.h"
#include "engine/assets/ImageDecoder.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/template/Template.h"
#include "engine/ui/Sprite.h"

namespace Engine {

namespace {

// The "name" option wins when it is a string; otherwise the asset is called by its location.
std::string ShortName(const AssetRequest& request) {
    if (auto it = request.entry.options.find("name"); it != request.entry.options.end() && it->is_string())
        return it->get<std::string>();
    return request.location;
}

// The bytes become the string unchanged, a byte order mark included; the manifest kind is not
// checked.
std::shared_ptr<TextAsset> LoadText(const AssetRequest& request) {
    auto bytes = request.ReadBytes();
    if (!bytes) return nullptr;
    return std::make_shared<TextAsset>(
        TextAsset{ShortName(request), std::string(bytes->begin(), bytes->end())});
}

std::shared_ptr<BinaryAsset> LoadBinary(const AssetRequest& request) {
    auto bytes = request.ReadBytes();
    if (!bytes) return nullptr;
    // The bytes are moved, not copied, and the manifest kind travels along so the user of the
    // asset can tell what they hold.
    return std::make_shared<BinaryAsset>(
        BinaryAsset{ShortName(request), request.entry.type, std::move(*bytes)});
}

// Shared first step of the JSON-based loaders. An empty result has already been logged, by
// ReadBytes or here, so callers just return null. The ordered type keeps object keys in file
// order.
std::optional<nlohmann::ordered_json> ParseJsonFile(const AssetRequest& request) {
    auto bytes = request.ReadBytes();
    if (!bytes) return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    // rfind from position 0 tests only the start of the text; a UTF-8 byte order mark there is cut
    // off before parsing.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    std::string why;
    auto value = Drovak::OutsideJson::ParseWhy<nlohmann::ordered_json>(&why, text);
    if (value.is_discarded()) {
        request.Fail(why);
        return std::nullopt;
    }
    return value;
}

std::shared_ptr<JsonAsset> LoadJson(const AssetRequest& request) {
    auto value = ParseJsonFile(request);
    if (!value) return nullptr;
    return std::make_shared<JsonAsset>(JsonAsset{ShortName(request), std::move(*value)});
}

std::shared_ptr<ColorList> LoadColorList(const AssetRequest& request) {
    auto value = ParseJsonFile(request);
    if (!value) return nullptr;
    // Points into value, so both the bare array and the one under "colors" are read without a
    // copy.
    const nlohmann::ordered_json* colors = &*value;
    if (value->is_object() && value->contains("colors")) colors = &(*value)["colors"];
    if (!colors->is_array()) {
        request.Fail("a colour list is an array of colours");
        return nullptr;
    }
    auto list = std::make_shared<ColorList>();
    list->name = ShortName(request);
    for (std::size_t i = 0; i < colors->size(); ++i) {
        auto color = ColorList::ParseColor((*colors)[i]);
        if (!color) {
            // Keep the ids of the following colours: a bad entry becomes opaque magenta, not a gap.
            request.Fail("colour " + std::to_string(i) + " is not \"#RRGGBB[AA]\" or [r,g,b(,a)]");
            color = glm::vec4(1.0f, 0.0f, 1.0f, 1.0f);
        }
        // One entry is pushed for each input, good or bad, so index i here is index i in the file.
        list->colorList.push_back(*color);
    }
    return list;
}

// Without an "items" array this logs and answers no items, so the lists built from it come out
// empty rather than null. Items that are not strings are passed over without a log line.
std::vector<std::string> ListItems(const AssetRequest& request) {
    std::vector<std::string> items;
    auto it = request.entry.options.find("items");
    if (it == request.entry.options.end() || !it->is_array()) {
        request.Fail("a list names its items");
        return items;
    }
    for (const auto& item : *it)
        if (item.is_string()) items.push_back(item.get<std::string>());
    return items;
}

// A text that cannot be loaded is left out, so with items a, b, c and b missing the list holds a
// and c, and c sits at index 1. Positions match the manifest only when every item loads.
std::shared_ptr<TextList> LoadTextList(const AssetRequest& request) {
    auto list = std::make_shared<TextList>();
    list->name = ShortName(request);
    for (const auto& location : ListItems(request))
        if (auto text = AssetUtils::LoadAsset<TextAsset>(location)) list->list.push_back(std::move(text));
    return list;
}

float OptionNumber(const AssetRequest& request, const char* key, float fallback) {
    auto it = request.entry.options.find(key);
    return it != request.entry.options.end() && it->is_number() ? it->get<float>() : fallback;
}

// Takes the option only as an array of exactly two numbers; anything else gives the whole
// fallback, never a mix of both.
glm::vec2 OptionVec2(const AssetRequest& request, const char* key, glm::vec2 fallback) {
    auto it = request.entry.options.find(key);
    if (it == request.entry.options.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
        !(*it)[1].is_number())
        return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

std::shared_ptr<Sprite> LoadSprite(const AssetRequest& request) {
    // Checked before reading, so a text or font location asked for as a sprite is refused with a
    // clear message instead of a decoder error.
    if (request.entry.type != "sprite") {
        request.Fail("is a " + request.entry.type + ", not a picture");
        return nullptr;
    }
    auto bytes = request.ReadBytes();
    if (!bytes) return nullptr;
    std::string error;
    auto image = ImageDecoder::Decode(*bytes, error);
    if (!image) {
        request.Fail("damaged picture (" + error + ")");
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->name = ShortName(request);
    texture->width = image->width;
    texture->height = image->height;
    texture->rgba = std::move(image->rgba);
    // Also scales the border below; 100 is the reference density, so without the option border
    // numbers are used as written.
    const float pixelsPerUnit = OptionNumber(request, "pixelsPerUnit", 100.0f);
    // Borders are authored in reference pixels; the sprite keeps them in its own pixels.
    glm::vec4 border(0.0f);
    if (auto it = request.entry.options.find("border");
        it != request.entry.options.end() && it->is_array() && it->size() == 4) {
        // At pixelsPerUnit 200 a border of 12 becomes 12 * 200 / 100 = 24 sprite pixels. An
        // element that is not a number leaves its side at 0.
        for (int i = 0; i < 4; ++i)
            if ((*it)[i].is_number()) border[i] = (*it)[i].get<float>() * pixelsPerUnit / 100.0f;
    }
    // The sprite covers the whole picture, and its pivot falls back to the centre.
    const Rect rect{0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    auto sprite = std::make_shared<Sprite>(texture, rect, OptionVec2(request, "pivot", {0.5f, 0.5f}),
                                           pixelsPerUnit, border);
    sprite->name = texture->name;
    return sprite;
}

// Works like LoadTextList: pictures that fail to load are dropped and the later ones move up.
std::shared_ptr<SpriteList> LoadSpriteList(const AssetRequest& request) {
    auto list = std::make_shared<SpriteList>();
    list->name = ShortName(request);
    for (const auto& location : ListItems(request))
        if (auto sprite = AssetUtils::LoadAsset<Sprite>(location)) list->list.push_back(std::move(sprite));
    return list;
}

std::shared_ptr<Template> LoadTemplate(const AssetRequest& request) {
    // Plain "json" entries are accepted too, so one file can serve both as data and as a template.
    if (request.entry.type != "template" && request.entry.type != "json") {
        request.Fail("is a " + request.entry.type + ", not a template");
        return nullptr;
    }
    auto value = ParseJsonFile(request);
    if (!value) return nullptr;
    if (!value->is_object()) {
        request.Fail("a template is a JSON object");
        return nullptr;
    }
    // The template gets the full location, not the short name that the other loaders use.
    return std::make_shared<Template>(request.location, std::move(*value));
}

}  // namespace

// Reads a string as hex bytes scaled to 0..1 and an array as ready floats. "#FF8000" gives 255/255
// = 1, 128/255 = about 0.502, 0 and an alpha of 1.
std::optional<glm::vec4> ColorList::ParseColor(const nlohmann::ordered_json& value) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // Counts the '#': 7 characters for RRGGBB, 9 with alpha.
        if (text.size() != 7 && text.size() != 9) return std::nullopt;
        if (text[0] != '#') return std::nullopt;
        // strtoul would accept signs and spaces and stop quietly at a bad digit, so each character
        // is checked first. The cast matters because isxdigit must not be given a negative char.
        for (std::size_t i = 1; i < text.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        auto channel = [&](std::size_t at) {
            return static_cast<float>(std::strtoul(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
        };
        return glm::vec4(channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f);
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Starts at all ones, so a three-number array keeps alpha 1. The numbers are stored as
        // given, without clamping.
        glm::vec4 color(1.0f);
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) return std::nullopt;
            color[static_cast<int>(i)] = value[i].get<float>();
        }
        return color;
    }
    return std::nullopt;
}

// Runs inside EnsureBuiltins with the asset lock held, and each call takes that lock again. The
// template argument picks the loader at load time; the string only names the type in log lines.
void RegisterBuiltinAssetLoaders() {
    AssetUtils::RegisterLoader<TextAsset>("text", LoadText);
    AssetUtils::RegisterLoader<BinaryAsset>("bytes", LoadBinary);
    AssetUtils::RegisterLoader<JsonAsset>("JSON", LoadJson);
    AssetUtils::RegisterLoader<ColorList>("colour list", LoadColorList);
    AssetUtils::RegisterLoader<TextList>("text list", LoadTextList);
    AssetUtils::RegisterLoader<Sprite>("sprite", LoadSprite);
    AssetUtils::RegisterLoader<SpriteList>("sprite list", LoadSpriteList);
    AssetUtils::RegisterLoader<Template>("template", LoadTemplate);
}

}  // namespace Engine
