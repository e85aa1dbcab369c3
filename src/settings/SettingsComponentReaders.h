#pragma once
// SettingsComponentReaders: lets templates name LocalizedText with its key, its arguments (texts or
// numbers, {0} first) and, when the text element is not on its own object or below it, that element's
// path. The game calls Register once at start-up, with its other component registrations.
namespace Tarnwick {

class SettingsComponentReaders {
  public:
    static void Register();
};

}  // namespace Tarnwick
