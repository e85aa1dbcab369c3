#pragma once
// The page has no EGL surfaces of its own to ask: a WebGL canvas keeps nothing of the last frame
// (its back buffer's age is always unknown), so the checks the loader's header offers say "none".
#include <EGL/egl.h>
#include <EGL/eglext.h>

inline bool epoxy_has_egl() {
    return false;
}

inline bool epoxy_has_egl_extension(EGLDisplay, const char*) {
    return false;
}
