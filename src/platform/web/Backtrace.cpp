// The browser's call stack stands in for the frames: backtrace() reports one frame, and the symbol
// calls write the whole stack as text.
#include <emscripten.h>
#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string CallStack() {
    const int flags = EM_LOG_C_STACK | EM_LOG_JS_STACK;
    const int size = emscripten_get_callstack(flags, nullptr, 0);
    if (size <= 0) return {};
    std::string text(static_cast<size_t>(size), '\0');
    emscripten_get_callstack(flags, text.data(), size);
    text.resize(std::strlen(text.c_str()));
    return text;
}

}  // namespace

extern "C" int backtrace(void** buffer, int size) {
    if (size <= 0) return 0;
    buffer[0] = nullptr;
    return 1;
}

extern "C" char** backtrace_symbols(void* const*, int size) {
    if (size <= 0) return nullptr;
    const std::string stack = CallStack();
    // One block, as glibc gives it: the pointer array, then the text it points into.
    auto** out = static_cast<char**>(std::malloc(sizeof(char*) + stack.size() + 1));
    if (!out) return nullptr;
    char* text = reinterpret_cast<char*>(out + 1);
    std::memcpy(text, stack.c_str(), stack.size() + 1);
    out[0] = text;
    return out;
}

extern "C" void backtrace_symbols_fd(void* const*, int size, int fd) {
    if (size <= 0) return;
    const std::string stack = CallStack() + "\n";
    size_t done = 0;
    while (done < stack.size()) {
        const ssize_t n = ::write(fd, stack.data() + done, stack.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}
