// Debian ships stb and tinygltf as compiled libraries for the desktop; the browser build compiles
// their implementations here, once, from the same headers.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>
