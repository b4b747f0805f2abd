#pragma once
// The engine's sea shader, "Korvane/Water" (registered with the other engine shaders).
#include "engine/render/shader.h"

namespace engine {

// Swell, crests, sky and sun sheen and the sun's glints on a sea mesh in the plane y = 0, all worked out
// per vertex: the mesh is a grid with vertices a metre or so apart where the view is close (its spacing
// is read from the object's x scale, and swells too short for it fade out), kept by its object, which
// turns about y only, on the lattice of twice its spacing along its own axes. Its glints are vertices
// with a zero normal: each glint stands at the corner of its two grid cells side by side along the
// object's x, every vertex of it at the same point, and its texture coordinates are the vertex's offset
// when the glint flares, in shares of its reach, x across the screen and y up it; a vertex whose offset
// is half the reach or more is an arm's tip, which fades into the water. Properties: "_BaseColor" (the
// deep water), "_CrestColor" (the swell's tops; its alpha brightens it as a boost of the authored value
// would) and "_Smoothness" (how readily the water throws glints).
ShaderDefinition WaterShader();

}  // namespace engine
