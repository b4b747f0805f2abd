#pragma once
// Whether a GL context is current, and which one. GPU copies remember the context they were made in: a copy
// from a context that is gone is dropped without GL calls and made again in the current one.
namespace engine::gles {

// The platform calls these right after making a context current and right before destroying it.
void ContextCreated();
void ContextDestroyed();

bool ContextCurrent();
unsigned ContextGeneration();

}  // namespace engine::gles
