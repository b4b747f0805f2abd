#pragma once
// The drawable surface in pixels, origin bottom-left. The safe area is the part not covered by a notch
// or rounded corners; the desktop reports the whole window and tests inject a notch.
#include "engine/core/math.h"

namespace engine {

struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static PixelRect SafeArea() { return safeArea; }
    // Sets the size; the safe area becomes the whole screen.
    static void SetSize(int w, int h) {
        width = w;
        height = h;
        safeArea = {0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)};
    }
    static void SetSafeArea(PixelRect area) { safeArea = area; }

private:
    static inline int width = 1600;
    static inline int height = 900;
    static inline PixelRect safeArea{0.0f, 0.0f, 1600.0f, 900.0f};
};

}  // namespace engine
