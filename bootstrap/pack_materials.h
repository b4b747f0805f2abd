#pragma once
// The catalogue's materials: the water template, the shot and debris colours, the glowing lines, the
// flash sprite and the ammunition by grade.
#include "bootstrap/catalogue.h"

#include <vector>

namespace Korvane::Bootstrap {

MaterialEntry OceanMaterial();
MaterialEntry FoamMaterial();
MaterialEntry GoldMaterial();
MaterialEntry FireMaterial();
MaterialEntry LightningMaterial();
MaterialEntry HostileMaterial();
MaterialEntry GlowMaterial();
MaterialEntry FlareMaterial(const TextureRef& softDisc);
// Grades 1..5 in order.
std::vector<MaterialEntry> PlayerAmmoMaterials();
std::vector<MaterialEntry> EnemyAmmoMaterials();

}  // namespace Korvane::Bootstrap
