#pragma once
// Values that one renderer draws with in place of its material's values of the same names, so a single
// object can be tinted without copying or changing the shared material.
#include "engine/render/property_set.h"

namespace engine {

class MaterialPropertyBlock : public PropertySet {};

}  // namespace engine
