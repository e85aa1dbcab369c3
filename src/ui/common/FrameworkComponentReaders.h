#pragma once
// FrameworkComponentReaders: lets scene templates name the framework's components and set their
// scene references: the panel manager ("QuillonUIManager", so it never collides with the game's own
// "UIManager": "blockerCg" and "defaultRoot" as object paths), sub-panel controllers
// ("subPanelPrfabs": template locations), both progress bars ("bar": an object path), the splash
// fitter, the global updater and SimpleMono. The game calls Register once at start-up.
namespace Quillon::Common {

class FrameworkComponentReaders {
  public:
    static void Register();
};

}  // namespace Quillon::Common
