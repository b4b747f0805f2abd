#include "bootstrap/desktop_icon.h"

#include "bootstrap/pack_files.h"
#include "bootstrap/png_encoding.h"
#include "bootstrap/ship_design.h"
#include "bootstrap/ship_designs.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Korvane::Bootstrap {
namespace {

// Each pixel averages this many samples across and down, so edges are smooth at 48 pixels.
constexpr int kSamplesAcross = 4;
// The tile's margin and corner radius, and the share of the tile the ship may fill, as fractions of
// the icon's side.
constexpr float kMargin = 0.04f;
constexpr float kCornerRadius = 0.2f;
constexpr float kShipSpan = 0.8f;

const glm::vec3 kSeaTop(0.36f, 0.66f, 0.82f);
const glm::vec3 kSeaBottom(0.05f, 0.23f, 0.42f);
const glm::vec3 kTowardLight = glm::normalize(glm::vec3(-0.35f, 0.85f, 0.4f));
constexpr float kAmbient = 0.45f;
constexpr float kDiffuse = 0.65f;

// One sample of the picture: a colour and how much of the sample it covers.
struct Sample {
    glm::vec3 color{0.0f};
    float alpha = 0.0f;
};

// The sea tile at a point in icon units (0..1 across, 0..1 down): a vertical gradient inside a
// rounded square, nothing outside it.
Sample SeaTile(glm::vec2 point) {
    const float half = 0.5f - kMargin;
    const glm::vec2 fromCorner =
        glm::max(glm::abs(point - glm::vec2(0.5f)) - glm::vec2(half - kCornerRadius), glm::vec2(0.0f));
    if (glm::length(fromCorner) > kCornerRadius) return {};
    const float depth = std::clamp((point.y - kMargin) / (1.0f - 2.0f * kMargin), 0.0f, 1.0f);
    return {glm::mix(kSeaTop, kSeaBottom, depth), 1.0f};
}

// The ship's facets seen through an orthographic camera, in samples: x right, y down, with depth
// (smaller is nearer) and the height above the sea at each corner.
struct ScreenCorner {
    glm::vec2 at;
    float depth;
    float height;
};

class ShipPicture {
public:
    ShipPicture(const Model& ship, int samples) : samples(samples) {
        const glm::vec3 towardEye = glm::normalize(glm::vec3(-1.0f, 0.55f, 0.45f));
        view = glm::lookAt(towardEye, glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
        Fit(ship);
        depth.assign(static_cast<std::size_t>(samples) * samples, std::numeric_limits<float>::infinity());
        color.assign(depth.size(), glm::vec3(0.0f));
        for (const ModelPart& part : ship.parts) {
            for (std::size_t i = 0; i + 2 < part.corners.size(); i += 3)
                DrawFacet(&part.corners[i], glm::vec3(part.finish.color));
        }
    }

    // The ship's colour at a sample, or nothing where the sea shows.
    Sample At(int x, int y) const {
        const std::size_t index = static_cast<std::size_t>(y) * samples + x;
        if (std::isinf(depth[index])) return {};
        return {color[index], 1.0f};
    }

private:
    // Scales and centres the ship's outline above the waterline in the tile.
    void Fit(const Model& ship) {
        glm::vec2 low(std::numeric_limits<float>::max());
        glm::vec2 high(std::numeric_limits<float>::lowest());
        for (const ModelPart& part : ship.parts) {
            for (const glm::vec3& corner : part.corners) {
                const glm::vec3 afloat(corner.x, std::max(corner.y, 0.0f), corner.z);
                const glm::vec2 seen(view * glm::vec4(afloat, 1.0f));
                low = glm::min(low, seen);
                high = glm::max(high, seen);
            }
        }
        if (low.x > high.x) return;
        const glm::vec2 extent = glm::max(high - low, glm::vec2(1e-6f));
        scale = kShipSpan * samples / std::max(extent.x, extent.y);
        centre = 0.5f * (low + high);
    }

    ScreenCorner Project(glm::vec3 corner) const {
        const glm::vec3 seen(view * glm::vec4(corner, 1.0f));
        const glm::vec2 at((seen.x - centre.x) * scale + 0.5f * samples,
                           (centre.y - seen.y) * scale + 0.5f * samples);
        return {at, -seen.z, corner.y};
    }

    void DrawFacet(const glm::vec3* corners, glm::vec3 paint) {
        const glm::vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        if (glm::dot(normal, normal) == 0.0f) return;
        // Lit on both faces: a few of the ship's pieces are open surfaces seen from behind.
        const float light = std::abs(glm::dot(glm::normalize(normal), kTowardLight));
        const glm::vec3 shade = glm::min(paint * (kAmbient + kDiffuse * light), glm::vec3(1.0f));
        const ScreenCorner a = Project(corners[0]), b = Project(corners[1]), c = Project(corners[2]);
        const float area = Edge(a.at, b.at, c.at);
        if (area == 0.0f) return;
        const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(glm::min(a.at, glm::min(b.at, c.at)))), 0);
        const glm::ivec2 to =
            glm::min(glm::ivec2(glm::ceil(glm::max(a.at, glm::max(b.at, c.at)))), samples - 1);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const glm::vec2 p(x + 0.5f, y + 0.5f);
                const float wa = Edge(b.at, c.at, p) / area;
                const float wb = Edge(c.at, a.at, p) / area;
                const float wc = 1.0f - wa - wb;
                if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
                // Below the waterline the sea hides the hull.
                if (wa * a.height + wb * b.height + wc * c.height < 0.0f) continue;
                const float z = wa * a.depth + wb * b.depth + wc * c.depth;
                const std::size_t index = static_cast<std::size_t>(y) * samples + x;
                if (z >= depth[index]) continue;
                depth[index] = z;
                color[index] = shade;
            }
        }
    }

    static float Edge(glm::vec2 from, glm::vec2 to, glm::vec2 point) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    }

    int samples;
    glm::mat4 view{1.0f};
    float scale = 1.0f;
    glm::vec2 centre{0.0f};
    std::vector<float> depth;
    std::vector<glm::vec3> color;
};

}  // namespace

Image DrawShipIcon(const Model& ship, int size) {
    const int samples = size * kSamplesAcross;
    const ShipPicture picture(ship, samples);
    Image image(size, size, 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            glm::vec3 premultiplied(0.0f);
            float coverage = 0.0f;
            for (int sy = 0; sy < kSamplesAcross; ++sy) {
                for (int sx = 0; sx < kSamplesAcross; ++sx) {
                    const int px = x * kSamplesAcross + sx, py = y * kSamplesAcross + sy;
                    Sample sample = picture.At(px, py);
                    if (sample.alpha == 0.0f)
                        sample = SeaTile(glm::vec2(px + 0.5f, py + 0.5f) / static_cast<float>(samples));
                    premultiplied += sample.color * sample.alpha;
                    coverage += sample.alpha;
                }
            }
            const glm::vec3 rgb = coverage > 0.0f ? premultiplied / coverage : glm::vec3(0.0f);
            image.Set(x, y, glm::vec4(rgb, coverage / (kSamplesAcross * kSamplesAcross)));
        }
    }
    return image;
}

void WriteDesktopIcons(const std::filesystem::path& folder) {
    const Model ship = BuildShip(PlayerShipDesigns().front());
    for (int size : kDesktopIconSizes) {
        const std::string side = std::to_string(size);
        WriteWholeFile(folder / "hicolor" / (side + "x" + side) / "apps" / "korvane.png",
                       EncodePng(DrawShipIcon(ship, size)));
    }
}

}  // namespace Korvane::Bootstrap
