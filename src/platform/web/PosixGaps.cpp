// POSIX calls the browser's C library declares but cannot give a meaning in a page: threads there
// carry no names the browser shows, there are no signal stacks to switch to, and there are no shared
// libraries to load (a lookup finds none, as on a system without the library).
#include <dlfcn.h>
#include <pthread.h>
#include <signal.h>

extern "C" int pthread_setname_np(pthread_t, const char*) {
    return 0;
}

extern "C" int sigaltstack(const stack_t*, stack_t*) {
    return 0;
}

extern "C" void* dlopen(const char*, int) {
    return nullptr;
}

extern "C" void* dlsym(void*, const char*) {
    return nullptr;
}

extern "C" int dlclose(void*) {
    return 0;
}
