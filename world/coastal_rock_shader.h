#pragma once
// The shader of the island surfaces: lit rock, sand and grass told apart by "_SurfaceMode" (0 rock,
// 1 sand, 2 grass), tinted by "_BaseColor", with "_Smoothness". The island meshes carry no texture
// coordinates, so the detail texture "_DetailTex" is projected from world space, "_TextureScale" repeats
// per metre: from above on flat ground, from the sides on cliffs.
#include <memory>
#include <string_view>

#include "engine/render/shader.h"

namespace Korvane {

inline constexpr std::string_view CoastalRockShaderName = "Korvane/Coastal Rock and Moss";

// Registers the shader the first time it is asked for, so that every material of it compiles once per
// process, and returns it.
std::shared_ptr<engine::Shader> CoastalRockShader();

}  // namespace Korvane
