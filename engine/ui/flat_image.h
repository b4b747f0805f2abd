#pragma once
// A rectangle of plain colour: backdrops, letterbox bars, overlays that catch every touch.
#include "engine/ui/graphic.h"

namespace engine {

class FlatImage final : public Graphic {};

}  // namespace engine
