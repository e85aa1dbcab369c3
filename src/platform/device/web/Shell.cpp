/*
 * Passes each call to the page's script functions as C strings or an int, reading a nonzero reply
 * as success. Start ignores the program name and the callback for later failures, so its result
 * and error text are all the caller learns.
 */
#include "platform/device/Shell.h"

#include <algorithm>

// The page's half: src/platform/web/js/shell.js.
extern "C" {
int drovak_shell_open(const char* address);
int drovak_shell_copy(const char* text);
int drovak_shell_share(const char* text, const char* title);
void drovak_shell_vibrate(int milliseconds);
}

namespace Platform::Shell {

bool Start(const std::string& program, const std::vector<std::string>& args, std::string& error,
           std::function<void(const std::string& why)>) {
    // The single argument is taken as the address to open.
    if (args.size() != 1) {
        error = "a web page starts no programs";
        return false;
    }
    if (drovak_shell_open(args[0].c_str())) return true;
    error = "not an address the page opens";
    return false;
}

bool CopyText(const std::string& text) {
    return drovak_shell_copy(text.c_str()) != 0;
}

bool ShareText(const std::string& text, const std::string& title) {
    return drovak_shell_share(text.c_str(), title.c_str()) != 0;
}

void Vibrate(long milliseconds) {
    // Longer requests are cut: 15000 ms becomes 10000.
    drovak_shell_vibrate(static_cast<int>(std::min(milliseconds, 10000L)));
}

}  // namespace Platform::Shell
