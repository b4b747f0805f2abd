#pragma once
// Scene-wide lighting: the ambient colour that lights every lit surface from all sides.
#include "engine/core/color.h"

namespace engine {

class RenderSettings {
public:
    static constexpr Color DefaultAmbient{0.2f, 0.2f, 0.2f, 1.0f};
    static Color AmbientLight() { return ambient; }
    static void SetAmbientLight(Color color) { ambient = color; }
    static void Reset() { ambient = DefaultAmbient; }

private:
    static inline Color ambient = DefaultAmbient;
};

}  // namespace engine
