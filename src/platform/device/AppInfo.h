#pragma once
// AppInfo: the running app's own facts (version, package identifier) and the way to quit it.
#include <functional>
#include <string>

namespace Platform {

class AppInfo {
  public:
    static std::string Version();
    static std::string PackageId();
    // Ends the app: the handler the program installed (its frame loop stops), else an SDL quit event.
    static void Quit();
    static void SetQuitHandler(std::function<void()> handler);
    static bool QuitRequested();
};

}  // namespace Platform
