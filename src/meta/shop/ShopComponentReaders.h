#pragma once
// ShopComponentReaders: lets the shop's templates name the shop screen, its items, the coin counter and the
// skin guide. The game calls Register once at start-up, with its other component registrations, before any
// template is made.
namespace Tarnwick {

class ShopComponentReaders {
  public:
    static void Register();
};

}  // namespace Tarnwick
