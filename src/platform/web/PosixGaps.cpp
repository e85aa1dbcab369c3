// Two POSIX calls the browser's C library declares but does not define. Neither has a meaning in a
// page: threads there carry no names the browser shows, and there are no signal stacks to switch to.
#include <pthread.h>
#include <signal.h>

extern "C" int pthread_setname_np(pthread_t, const char*) {
    return 0;
}

extern "C" int sigaltstack(const stack_t*, stack_t*) {
    return 0;
}
