#pragma once
// TextList and SpriteList: named groups of assets loaded together (the rank ladder's "Names", one text
// per country, and "CountryIcons", one picture per country). The manifest lists their item locations.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"

namespace Engine {

class Sprite;

struct TextList {
    std::string name;
    std::vector<std::shared_ptr<TextAsset>> list;
};

struct SpriteList {
    std::string name;
    std::vector<std::shared_ptr<Sprite>> list;
};

}  // namespace Engine
