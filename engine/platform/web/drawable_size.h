#pragma once
// The canvas's drawing buffer: the page's size at the device's pixel ratio, scaled down evenly when
// that passes a pixel budget, so a phone at a ratio of 3 does not shade three times the pixels the
// game needs. Plain arithmetic, so it is tested without a browser.
#include <algorithm>
#include <cmath>

namespace engine {

struct DrawableSize {
    int width = 1;
    int height = 1;
};

// The pixel budget of the browser build: the interface's 1600 x 900 reference.
inline constexpr double BrowserPixelBudget = 1600.0 * 900.0;

inline DrawableSize FitDrawable(double cssWidth, double cssHeight, double devicePixelRatio,
                                double pixelBudget = BrowserPixelBudget) {
    double width = std::max(cssWidth, 1.0) * std::max(devicePixelRatio, 0.0);
    double height = std::max(cssHeight, 1.0) * std::max(devicePixelRatio, 0.0);
    if (width * height > pixelBudget) {
        const double scale = std::sqrt(pixelBudget / (width * height));
        width *= scale;
        height *= scale;
    }
    return {std::max(1, static_cast<int>(std::floor(width))),
            std::max(1, static_cast<int>(std::floor(height)))};
}

}  // namespace engine
