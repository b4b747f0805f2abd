#include "bootstrap/coast_cliff.h"

#include "bootstrap/random.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Bootstrap {
namespace {

constexpr float kWidth = 6.0f, kHeight = 4.0f, kDepth = 2.4f, kBase = -0.25f;
constexpr int kSections = 10;

struct CliffSection {
    Ring rock;  // counter-clockwise about +x
    Ring moss;
};

// One slice across the wall at x: the steep seaward face (+z) breaks into ledges, the landward back
// slopes down; both drop toward the ends of the outcrop.
CliffSection Slice(PackRandom& random, float x, float fall) {
    const float h = kHeight * fall;
    const float d = 0.5f * kDepth;
    const auto at = [&](float y, float z) { return glm::vec3(x, y, z); };
    const float ledge = random.Range(0.45f, 0.65f);
    const glm::vec3 backTop = at(h * random.Range(0.82f, 0.92f), -d * random.Range(0.05f, 0.3f));
    const glm::vec3 frontTop = at(h, d * random.Range(0.2f, 0.35f));
    CliffSection section;
    section.rock = {at(kBase, -d),
                    backTop,
                    frontTop,
                    at(h * random.Range(0.72f, 0.85f), d * random.Range(0.55f, 0.75f)),
                    at(h * ledge, d * random.Range(0.7f, 0.85f)),
                    at(h * (ledge - 0.12f), d * random.Range(0.88f, 1.0f)),
                    at(kBase, d * random.Range(0.85f, 1.0f))};
    const glm::vec3 lift(0.0f, 0.12f, 0.0f);
    section.moss = {backTop, backTop + lift, frontTop + lift + glm::vec3(0.0f, 0.0f, 0.03f), frontTop};
    return section;
}

}  // namespace

Model BuildCoastCliff() {
    Model model{"Coast Cliff", {}};
    PackRandom random(0xC11FF);
    std::vector<Ring> rock, moss;
    for (int i = 0; i <= kSections; ++i) {
        const float s = static_cast<float>(i) / kSections;
        const float x = (s - 0.5f) * kWidth + (i == 0 || i == kSections ? 0.0f : random.Range(-0.12f, 0.12f));
        // Taller in the middle, so the outcrop reads as one rock and not a cut slab.
        const float fall = 0.55f + 0.45f * std::sin(3.14159265f * s) * random.Range(0.85f, 1.0f);
        CliffSection section = Slice(random, x, fall);
        rock.push_back(section.rock);
        moss.push_back(section.moss);
    }
    AddLoft(model.Part("Basalt", {{0.33f, 0.34f, 0.33f, 1.0f}, 0.15f}), rock, true, true);
    AddLoft(model.Part("Moss", {{0.24f, 0.36f, 0.19f, 1.0f}, 0.1f}), moss, true, true);
    return model;
}

}  // namespace Korvane::Bootstrap
