#pragma once
// Shell: what the device itself does for the phone services above it (ProcessLauncher, WebPage,
// ShareSheet, Vibrator). The desktop starts helper programs, opens the browser through SDL and
// rumbles a game pad; the browser build does the same through the page (a new tab, the Web Share
// and Clipboard APIs, the Vibration API). Callers have checked and recorded their requests already.
#include <string>
#include <vector>

namespace Platform::Shell {

// Starts program with args without waiting. The page knows one program, the desktop's opener
// "xdg-open", and opens its one address (mailto:, http, https) itself.
bool Start(const std::string& program, const std::vector<std::string>& args, std::string& error);
// Opens an http(s) address in the browser.
bool OpenUrl(const std::string& url, std::string& error);
// Puts text on the clipboard; false where there is none (headless runs).
bool CopyText(const std::string& text);
// Hands text to the system's share chooser; false where there is none (the desktop).
bool ShareText(const std::string& text, const std::string& title);
// Vibrates for milliseconds where the device can (a game pad's rumble, the phone's motor).
void Vibrate(long milliseconds);

}  // namespace Platform::Shell
