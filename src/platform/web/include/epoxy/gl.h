#pragma once
// The browser build draws with WebGL 2, which is OpenGL ES 3.0: its functions come straight from
// the toolchain's GL ES headers, with no loader in between.
#include <GLES3/gl3.h>
