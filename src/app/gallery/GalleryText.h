#pragma once
// GalleryText: the gallery's text corner: the title in outlined text, a curved caption, and the
// native names of all 39 interface languages (Latin, Greek, Cyrillic, Arabic, Devanagari, Thai, CJK).
namespace Engine {
class Object;
}

namespace Drovak {

class GalleryText {
  public:
    static void Build(Engine::Object* root);
};

}  // namespace Drovak
