#pragma once
// The shader of the powder smoke and water spray puffs: a soft round puff drawn from the quad's UVs,
// unlit, alpha-blended over what is there, seen from both sides and writing no depth. Its colour and
// alpha come from "_BaseColor". The game registers it once at start-up, before the effects are built.
#include <memory>
#include <string_view>

#include "engine/render/shader.h"

namespace Korvane {

inline constexpr std::string_view PowderSmokeShaderName = "Korvane/PowderSmoke";

// Registers the shader (replacing an older definition of the name) and returns it.
std::shared_ptr<engine::Shader> RegisterPowderSmokeShader();

}  // namespace Korvane
