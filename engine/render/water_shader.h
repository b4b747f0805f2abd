#pragma once
// The engine's sea shader, "Korvane/Water" (registered with the other engine shaders).
#include "engine/render/shader.h"

namespace engine {

// Swell, crests, sky sheen and the sun's glints on a sea mesh in the plane y = 0, all worked out per
// vertex: the mesh is a grid with vertices a metre or so apart where the view is close (its spacing is
// read from the object's x scale, and swells too short for it fade out), kept by its object on the lattice
// of twice its spacing. Its glints are vertices with a zero normal: each stands at the corner of a
// square of two by two cells, every vertex of one glint at the same point, and its texture coordinates are
// the vertex's offset in the plane, in arms' lengths, when the glint flares. Properties: "_BaseColor" (the
// deep water), "_CrestColor" (the swell's tops; its alpha brightens it as a boost of the authored value
// would) and "_Smoothness" (how readily the water throws glints).
ShaderDefinition WaterShader();

}  // namespace engine
