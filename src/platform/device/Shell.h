#pragma once
// Shell: what the device itself does for the phone services above it (ProcessLauncher, WebPage,
// ShareSheet, OutsideApps, Vibrator). The desktop starts helper programs, uses SDL's clipboard and
// rumbles a game pad; the browser build does the same through the page (a new tab, the Web Share
// and Clipboard APIs, the Vibration API). Callers have checked and recorded their requests already.
#include <functional>
#include <string>
#include <vector>

namespace Platform::Shell {

// Starts program with args without waiting; false (with error) when it cannot start. failedLater
// is called, on some thread, when the started program ends in failure. The page starts no
// programs: the desktop's opener of addresses, given its one address (mailto:, http, https), is the
// page itself opening it.
bool Start(const std::string& program, const std::vector<std::string>& args, std::string& error,
           std::function<void(const std::string& why)> failedLater);
// Puts text on the clipboard; false where there is none (headless runs).
bool CopyText(const std::string& text);
// Hands text to the system's share chooser; false where there is none (the desktop).
bool ShareText(const std::string& text, const std::string& title);
// Vibrates for milliseconds where the device can (a game pad's rumble, the phone's motor).
void Vibrate(long milliseconds);

}  // namespace Platform::Shell
