#pragma once
// Backtraces in the browser build: the C library has none, so these give the page's call stack
// (WebAssembly and script frames, as the browser names them) through the same three calls.
#ifdef __cplusplus
extern "C" {
#endif

int backtrace(void** buffer, int size);
char** backtrace_symbols(void* const* buffer, int size);
void backtrace_symbols_fd(void* const* buffer, int size, int fd);

#ifdef __cplusplus
}
#endif
