#pragma once
// OutsideApps: what happens when the desktop has no program for an outside action (no mail program,
// no browser for a web or store page, and never a share chooser). The platform falls back where it
// can (the mail address or the shared text goes to the clipboard) and tells the game, which knows the
// words to show. Nothing waits: a helper's failure arrives later, on the main thread.
#include <functional>
#include <string>

namespace Platform {

class OutsideApps {
  public:
    enum class Action { Mail, WebPage, StorePage, Share };

    // copied: what went to the clipboard instead, empty when nothing did. Main thread.
    using Notice = std::function<void(Action action, const std::string& copied)>;
    static void SetNotice(Notice notice);

    // On the main thread, for an action that found no program: copies toCopy (when given) to the
    // clipboard and gives the notice. The same action twice within a moment (a store page tried
    // twice in one tap) is told once. Returns whether toCopy reached the clipboard.
    static bool Missing(Action action, const std::string& toCopy = "");

    // The desktop's opener of addresses, xdg-open unless a test names another program.
    static void SetOpener(const std::string& program);
    static std::string Opener();

    // Puts text on the desktop's clipboard; false without a clipboard (no video, headless runs).
    static bool CopyToClipboard(const std::string& text);

    static const char* ActionName(Action action);
};

}  // namespace Platform
