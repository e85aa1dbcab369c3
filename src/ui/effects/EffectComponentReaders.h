#pragma once
// EffectComponentReaders: lets screen templates name the text and button effects and set their
// fields (colours as "#RRGGBB[AA]", curves as key lists, gradients as [from, to] or colour and alpha
// key lists, face parts and the underline as object paths, the click sound by its clip name or
// number). The game calls Register once at start-up, with its other component registrations.
namespace Tarnwick {

class EffectComponentReaders {
  public:
    static void Register();
};

}  // namespace Tarnwick
