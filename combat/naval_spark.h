#pragma once
// One pooled piece of debris: it flies, falls and shrinks with its remaining life. The object lives as
// long as the scene.
#include "engine/core/math.h"

namespace engine {
class Transform;
}

namespace Korvane {

struct Spark {
    engine::Transform* root = nullptr;
    engine::Vec3 velocity{0.0f};
    float life = 0.0f;
    float total = 0.0f;
    float size = 0.0f;
};

}  // namespace Korvane
