#pragma once
// The look and the island layout of the six regions (a stage's `Style`, 0..5).
#include <array>
#include <span>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Korvane {

struct RegionLook {
    engine::Color rock;
    engine::Color grass;
    engine::Color water;
    engine::Color sun;
    float sunIntensity;
    float sunPitch;  // degrees
};

inline constexpr std::array<RegionLook, 6> RegionLooks = {{
    {{0.3f, 0.33f, 0.27f, 1.0f},
     {0.25f, 0.43f, 0.2f, 1.0f},
     {0.012f, 0.078f, 0.105f, 1.0f},
     {1.0f, 0.91f, 0.7f, 1.0f},
     2.05f,
     42.0f},
    {{0.44f, 0.28f, 0.18f, 1.0f},
     {0.39f, 0.39f, 0.2f, 1.0f},
     {0.022f, 0.065f, 0.085f, 1.0f},
     {1.0f, 0.72f, 0.46f, 1.0f},
     2.05f,
     22.0f},
    {{0.25f, 0.29f, 0.31f, 1.0f},
     {0.25f, 0.34f, 0.23f, 1.0f},
     {0.012f, 0.045f, 0.075f, 1.0f},
     {0.63f, 0.77f, 1.0f, 1.0f},
     1.55f,
     42.0f},
    {{0.17f, 0.22f, 0.25f, 1.0f},
     {0.18f, 0.26f, 0.23f, 1.0f},
     {0.009f, 0.027f, 0.052f, 1.0f},
     {0.62f, 0.72f, 0.84f, 1.0f},
     1.25f,
     42.0f},
    {{0.2f, 0.24f, 0.22f, 1.0f},
     {0.23f, 0.44f, 0.22f, 1.0f},
     {0.009f, 0.075f, 0.13f, 1.0f},
     {0.88f, 0.95f, 1.0f, 1.0f},
     2.05f,
     42.0f},
    {{0.32f, 0.34f, 0.32f, 1.0f},
     {0.36f, 0.39f, 0.25f, 1.0f},
     {0.016f, 0.09f, 0.14f, 1.0f},
     {1.0f, 0.88f, 0.7f, 1.0f},
     2.05f,
     30.0f},
}};

inline const RegionLook& Region(int style) {
    return RegionLooks[static_cast<size_t>(style)];
}

// The crest is brighter than the water on every channel, alpha included (so its alpha is 2.5).
inline engine::Color CrestColor(engine::Color water) {
    return water * 1.5f + engine::Color(0.009f, 0.025f, 0.026f, 1.0f);
}

// The sky is greyer and dimmer in the northern regions.
inline engine::Color AmbientColor(int style) {
    const float b = style == 3 ? 0.75f : (style == 2 ? 0.5f : 0.0f);
    return {0.46f - 0.26f * b, 0.62f - 0.32f * b, 0.7f - 0.29f * b, 1.0f};
}

// Island centres (x, z in metres) before the stage's rotation and the jitter, in layout order.
inline std::span<const engine::Vec2> LayoutPoints(int style) {
    using engine::Vec2;
    static const std::array<Vec2, 6> Style0 = {
        {{-25, -16}, {27, 13}, {-32, 24}, {22, -30}, {4, 39}, {39, -12}}};
    static const std::array<Vec2, 7> Style1 = {
        {{-22, -24}, {-24, 20}, {24, -18}, {26, 24}, {-3, 39}, {3, -40}, {-12, 8}}};
    static const std::array<Vec2, 6> Style2 = {
        {{-30, -14}, {30, -13}, {-27, 25}, {26, 27}, {0, 44}, {42, 10}}};
    static const std::array<Vec2, 7> Style3 = {
        {{-22, 17}, {24, -17}, {-33, -24}, {33, 28}, {2, 38}, {-4, -38}, {38, 0}}};
    static const std::array<Vec2, 6> Style4 = {
        {{-30, 15}, {32, -8}, {-30, -28}, {24, 32}, {0, 43}, {40, -30}}};
    static const std::array<Vec2, 6> Style5 = {
        {{-25, 9}, {26, 14}, {-39, -27}, {37, -28}, {-8, 43}, {10, -42}}};
    static const std::array<std::span<const Vec2>, 6> Layouts = {Style0, Style1, Style2,
                                                                 Style3, Style4, Style5};
    return Layouts[static_cast<size_t>(style)];
}

// An island's build radius and height: base + span · u for one draw u each; a span of 0 takes no draw.
struct IslandSize {
    float radius;
    float radiusSpan;
    float height;
    float heightSpan;
};

inline IslandSize SizeRule(int style, int island) {
    switch (style) {
        case 3:
            return {4.3f, 2.7f, 2.0f, 2.0f};
        case 4:
            return island == 0 ? IslandSize{10.5f, 0.0f, 8.0f, 5.0f} : IslandSize{6.0f, 3.0f, 8.0f, 5.0f};
        case 5:
            return island <= 1 ? IslandSize{11.2f, 0.0f, 6.0f, 4.0f} : IslandSize{6.0f, 3.0f, 6.0f, 4.0f};
        default:
            return island == 0 ? IslandSize{10.5f, 0.0f, 3.0f, 3.0f} : IslandSize{6.0f, 3.0f, 3.0f, 3.0f};
    }
}

}  // namespace Korvane
