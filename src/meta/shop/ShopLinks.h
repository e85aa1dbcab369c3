#pragma once
// ShopLinks: the shop's calls into the board (repaint every bottle in a skin) and the liquid (a skin's
// cover picture), kept behind settable functions so the shop and its tests run without a board. Start-up
// fills them; an unset one does the plain thing noted beside it.
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Tarnwick::UI::UIForms {

class ShopLinks {
  public:
    // Repaints the board's bottles in skin id. Unset: nothing (the record still changes).
    static inline std::function<void(int id)> changePipesSkin;
    // Skin id's cover picture. Unset: the skin package's "cover" picture by location.
    static inline std::function<std::shared_ptr<Engine::Sprite>(int id)> getPipeCoverSprite;

    static void ChangePipesSkin(int id);
    static std::shared_ptr<Engine::Sprite> GetPipeCoverSprite(int id);
    // The location of skin id's cover when no board is linked ("_test" for the default skin in the new look).
    static std::string CoverLocation(int id);
};

}  // namespace Tarnwick::UI::UIForms
