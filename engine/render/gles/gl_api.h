#pragma once
// The OpenGL ES 3 entry points: epoxy's loader on the desktop, the browser's WebGL2 through emscripten's
// GLES 3 headers. Backend files include this instead of either, so the same renderer builds for both.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
