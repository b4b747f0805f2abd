/*
 * Keeps one flag and one counter for the whole process; creating and destroying a context both
 * move the counter on.
 */
#include "engine/render/gles/gl_context.h"

namespace engine::gles {

namespace {
bool current = false;
unsigned generation = 0;
}  // namespace

void ContextCreated() {
    ++generation;
    current = true;
}

void ContextDestroyed() {
    current = false;
    ++generation;
}

bool ContextCurrent() {
    return current;
}

unsigned ContextGeneration() {
    return generation;
}

}  // namespace engine::gles
