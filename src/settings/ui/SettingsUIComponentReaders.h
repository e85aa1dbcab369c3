#pragma once
// SettingsUIComponentReaders: lets templates name the settings pop-up, the quit confirmation, the
// language list and the on/off switches with their parts. Called from SettingsComponentReaders.
namespace Tarnwick {

class SettingsUIComponentReaders {
  public:
    static void Register();
};

}  // namespace Tarnwick
