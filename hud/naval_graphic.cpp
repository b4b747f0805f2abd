/*
 * Turns a layout rectangle into the triangles of one filled shape, ring or line icon.
 * OnPopulateMesh stores the target list and the rectangle in members, and the drawing helpers read
 * both from there, so they work only after it has set them. Fans and rings number their vertices
 * from 0, while each icon stroke starts from the current vertex count because many strokes share
 * the list. The setters draw nothing themselves: they store the value and mark the vertices dirty
 * for a later rebuild.
 */
#include "hud/naval_graphic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace Korvane {

using engine::Color;
using engine::Vec2;

namespace {

// Also the capacity of DrawFilled's outline array, so it must stay at least 4 * CornerPoints, now
// 44. The disc's step of Pi / 40 is a full turn split into 80 and has to change with it.
constexpr int DiscPoints = 80;
constexpr int CornerPoints = 11;  // each corner arc: 90 degrees in 9-degree steps, both ends included
constexpr float FringeWidth = 0.9f;
constexpr int RingSegments = 96;

Vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

float ShorterSide(const engine::UnitRect& r) {
    return std::min(r.width, r.height);
}

}  // namespace

void NavalGraphic::SetProgress(float value) {
    // A NaN from a 0/0 read-out would reach the segment count; it leaves the arc as it was.
    if (std::isnan(value)) return;
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == progress) return;
    progress = value;
    SetVerticesDirty();
}

void NavalGraphic::SetIcon(NavalIcon value) {
    if (value == icon) return;
    icon = value;
    SetVerticesDirty();
}

bool NavalGraphic::HitTest(Vec2 q) const {
    // Measured from the current rectangle, not from bounds, which holds the one of the last
    // rebuild.
    const engine::UnitRect r = Rect().Rect();
    const Vec2 c = r.Center();
    const Vec2 half = r.Size() * 0.5f;
    const float m = ShorterSide(r);
    switch (shape) {
        case NavalShape::Disc:
        case NavalShape::Ring: {
            const Vec2 d = q - c;
            return glm::dot(d, d) <= (m / 2.0f) * (m / 2.0f);
        }
        case NavalShape::Rounded: {
            const float radius = std::min(cornerRadius, m / 2.0f);
            // How far the point reaches past the inner box that joins the corner centres, zero
            // along an axis where it does not. In a 200 by 100 panel with radius 20, an offset of
            // (98, 48) from the centre gives (18, 18), and 648 is over 400, so it misses; (94, 44)
            // gives (14, 14), and 392 hits.
            const Vec2 e = glm::max(glm::abs(q - c) - half + radius, Vec2(0.0f));
            return glm::dot(e, e) <= radius * radius;
        }
        case NavalShape::Icon:
            break;
    }
    return true;
}

void NavalGraphic::OnPopulateMesh(engine::VertexList& out) {
    mesh = &out;
    bounds = BuiltLayout().rect;
    if (shape == NavalShape::Ring)
        DrawRing();
    else if (shape == NavalShape::Icon)
        DrawIcon();
    else
        DrawFilled();
}

Color NavalGraphic::GradientAt(float y) const {
    // A flat rectangle would divide by zero, so it takes the bottom colour. The clamp matters for
    // fringe vertices and stroke edges that lie outside the rectangle: they keep the colour of the
    // nearer edge.
    const float t = bounds.height == 0.0f ? 0.0f : std::clamp((y - bounds.y) / bounds.height, 0.0f, 1.0f);
    const Color top = GetColor();
    return {bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
            bottom.b + (top.b - bottom.b) * t, bottom.a + (top.a - bottom.a) * t};
}

void NavalGraphic::Add(Vec2 p) {
    mesh->AddVertex(p, GradientAt(p.y));
}

// A fan from the centre over a counterclockwise outline, then the fringe strip around it.
void NavalGraphic::DrawFilled() {
    const Vec2 c = bounds.Center();
    const float m = ShorterSide(bounds);
    std::array<Vec2, DiscPoints> outline;
    int n = 0;
    if (shape == NavalShape::Disc) {
        for (int k = 0; k < DiscPoints; ++k)
            outline[n++] = c + Direction(static_cast<float>(k) * engine::Pi / 40.0f) * (m / 2.0f);
    } else {
        // Capped at half the shorter side so opposite corner arcs cannot cross; a panel with a
        // larger radius becomes a capsule.
        const float r = std::min(cornerRadius, m / 2.0f);
        const float xMin = bounds.x;
        const float yMin = bounds.y;
        const float xMax = xMin + bounds.width;
        const float yMax = yMin + bounds.height;
        // Top right, top left, bottom left, bottom right: this order matches the 90 * corner start
        // angle below, so the four arcs follow one another counterclockwise and the straight sides
        // are simply the gaps between them.
        const std::array<Vec2, 4> centres = {Vec2(xMax - r, yMax - r), Vec2(xMin + r, yMax - r),
                                             Vec2(xMin + r, yMin + r), Vec2(xMax - r, yMin + r)};
        for (int corner = 0; corner < 4; ++corner)
            for (int j = 0; j < CornerPoints; ++j) {
                const float degrees = static_cast<float>(90 * corner + 9 * j);
                outline[n++] =
                    centres[static_cast<size_t>(corner)] + Direction(degrees * engine::DegToRad) * r;
            }
    }

    Add(c);
    for (int k = 0; k < n; ++k) Add(outline[static_cast<size_t>(k)]);
    // The centre is vertex 0 and the outline 1 to n; the modulo closes the fan, as k = 80 on a
    // disc pairs vertex 80 with vertex 1.
    for (int k = 1; k <= n; ++k) mesh->AddTriangle(0, k, k % n + 1);

    const int v = mesh->VertexCount();
    for (int k = 0; k < n; ++k) {
        const Vec2 p = outline[static_cast<size_t>(k)];
        // Along the direction from the centre, not the edge normal: one rule for corners and sides.
        const Vec2 f = p + engine::NormalizedOr(p - c, 1e-5f) * FringeWidth;
        // Only the alpha drops to zero; the colour stays that of the gradient, so the edge fades
        // without a tint.
        mesh->AddVertex(f, GradientAt(f.y).WithAlpha(0.0f));
    }
    // One quad per outline edge, wrapping at the end. On a rounded panel n is 44 and v is 45, so
    // the last step, k = 43, joins outline vertices 44 and 1 to fringe vertices 88 and 45.
    for (int k = 0; k < n; ++k) {
        const int a = k + 1;
        const int b = (k + 1) % n + 1;
        const int fa = v + k;
        const int fb = v + (k + 1) % n;
        mesh->AddTriangle(a, fa, fb);
        mesh->AddTriangle(a, fb, b);
    }
}

// From the top, clockwise, as far as the progress goes; each step owns an outer and an inner vertex.
void NavalGraphic::DrawRing() {
    const Vec2 c = bounds.Center();
    const float outer = ShorterSide(bounds) / 2.0f;
    const float inner = outer - thickness;
    // Rounding up while dividing the exact sweep keeps the end of the arc true to the progress
    // instead of snapping to whole segments: 0.3 gives 29 segments over 108 degrees. The minimum
    // of 1 keeps the division below defined at zero progress, where the band has no area.
    const int segments =
        std::max(1, static_cast<int>(std::ceil(static_cast<float>(RingSegments) * progress)));
    for (int i = 0; i <= segments; ++i) {
        const float degrees =
            90.0f - 360.0f * progress * static_cast<float>(i) / static_cast<float>(segments);
        const Vec2 dir = Direction(degrees * engine::DegToRad);
        Add(c + dir * outer);
        Add(c + dir * inner);
    }
    // Step i owns vertices 2i (outer) and 2i + 1 (inner), so each pass joins the previous pair to
    // this one.
    for (int i = 1; i <= segments; ++i) {
        mesh->AddTriangle(2 * i - 2, 2 * i, 2 * i - 1);
        mesh->AddTriangle(2 * i - 1, 2 * i, 2 * i + 1);
    }
}

Vec2 NavalGraphic::P(float x, float y) const {
    return {bounds.x + bounds.width / 2.0f + bounds.width * x / 2.0f,
            bounds.y + bounds.height / 2.0f + bounds.height * y / 2.0f};
}

void NavalGraphic::Line(float x, float y, float xx, float yy, float width) {
    const Vec2 a = P(x, y);
    const Vec2 b = P(xx, yy);
    // The perpendicular is taken after both ends are mapped to the rectangle, so a stroke keeps
    // its width and square ends even where the icon is stretched.
    const Vec2 n = engine::NormalizedOr(Vec2(-(b.y - a.y), b.x - a.x), 1e-5f);
    const Vec2 o = n * ShorterSide(bounds) * width / 2.0f;
    const int base = mesh->VertexCount();
    Add(a - o);
    Add(a + o);
    Add(b + o);
    Add(b - o);
    mesh->AddTriangle(base, base + 1, base + 2);
    mesh->AddTriangle(base, base + 2, base + 3);
}

void NavalGraphic::Arc(float cx, float cy, float r, int segments, float width) {
    const auto angle = [segments](int i) {
        return static_cast<float>(i) * 2.0f * engine::Pi / static_cast<float>(segments);
    };
    // Each chord is a separate stroke with its own four vertices, and the last one ends at a full
    // turn, back at the start. In a rectangle that is not square the path becomes an ellipse, but
    // the stroke width stays even.
    for (int i = 0; i < segments; ++i) {
        const Vec2 from = Direction(angle(i)) * r;
        const Vec2 to = Direction(angle(i + 1)) * r;
        Line(cx + from.x, cy + from.y, cx + to.x, cy + to.y, width);
    }
}

void NavalGraphic::Spokes(int count, float from, float to, float width) {
    for (int i = 0; i < count; ++i) {
        const Vec2 dir = Direction(static_cast<float>(i) * 2.0f * engine::Pi / static_cast<float>(count));
        Line(dir.x * from, dir.y * from, dir.x * to, dir.y * to, width);
    }
}

namespace {

// Ends in icon units, width as Line takes it. Because the width is a fraction of the whole side
// and an icon unit is half of it, a stroke in a square reaches its width value to either side of
// its path: 0.1 covers 0.1 icon units each way.
struct Stroke {
    float x, y, xx, yy, width;
};

constexpr Stroke ShipStrokes[] = {
    // hull
    {-0.88f, -0.24f, -0.52f, -0.68f, 0.1f},
    {-0.52f, -0.68f, 0.5f, -0.68f, 0.1f},
    {0.5f, -0.68f, 0.9f, -0.24f, 0.1f},
    {0.9f, -0.24f, -0.88f, -0.24f, 0.1f},
    // deckhouse
    {-0.6f, -0.2f, -0.45f, 0.35f, 0.1f},
    {-0.45f, 0.35f, 0.42f, 0.35f, 0.1f},
    {0.42f, 0.35f, 0.61f, -0.2f, 0.1f},
    // mast and pennant
    {0.0f, 0.35f, 0.0f, 0.95f, 0.08f},
    {0.0f, 0.88f, 0.55f, 0.69f, 0.09f},
    // waves
    {-0.91f, -0.92f, -0.35f, -0.86f, 0.05f},
    {0.1f, -0.92f, 0.75f, -0.86f, 0.05f},
};

constexpr Stroke CannonStrokes[] = {
    {-0.72f, -0.25f, 0.35f, 0.65f, 0.12f},                                      // barrel
    {-0.5f, -0.5f, 0.6f, 0.38f, 0.12f},    {0.35f, 0.65f, 0.6f, 0.38f, 0.13f},  // muzzle
    {-0.72f, -0.25f, -0.5f, -0.5f, 0.12f},                                      // breech
    {-0.83f, -0.7f, 0.32f, -0.7f, 0.1f},                                        // base
};

constexpr Stroke SparkStrokes[] = {
    {0.66f, 0.67f, 0.94f, 0.93f, 0.09f},
    {0.08f, 0.74f, 0.03f, 1.0f, 0.07f},
    {0.82f, -0.08f, 1.0f, -0.14f, 0.07f},
};

// Three chevrons pointing right, each made of two strokes that meet at its tip.
constexpr Stroke DashStrokes[] = {
    {-0.45f, -0.8f, 0.45f, 0.0f, 0.14f}, {0.45f, 0.0f, -0.45f, 0.8f, 0.14f},
    {-0.9f, -0.5f, -0.3f, 0.0f, 0.08f},  {-0.3f, 0.0f, -0.9f, 0.5f, 0.08f},
    {0.05f, -0.8f, 0.95f, 0.0f, 0.1f},   {0.95f, 0.0f, 0.05f, 0.8f, 0.1f},
};

constexpr Stroke PauseStrokes[] = {
    {-0.32f, -0.65f, -0.32f, 0.65f, 0.22f},
    {0.32f, -0.65f, 0.32f, 0.65f, 0.22f},
};

constexpr Stroke PlayStrokes[] = {
    {-0.35f, -0.65f, 0.55f, 0.0f, 0.18f},
    {0.55f, 0.0f, -0.35f, 0.65f, 0.18f},
    {-0.35f, 0.65f, -0.35f, -0.65f, 0.18f},
};

constexpr Stroke CoinCrossStrokes[] = {
    {-0.2f, 0.0f, 0.2f, 0.0f, 0.2f},
    {0.0f, -0.2f, 0.0f, 0.2f, 0.2f},
};

}  // namespace

// Shared by Cannon and Burst, so a change here shows in both icons.
void NavalGraphic::DrawCannon() {
    for (const Stroke& s : CannonStrokes) Line(s.x, s.y, s.xx, s.yy, s.width);
    Arc(-0.32f, -0.52f, 0.23f, 24, 0.075f);  // wheel
}

// Later strokes overlap earlier ones; a value outside the set draws nothing.
void NavalGraphic::DrawIcon() {
    const auto lines = [this](std::span<const Stroke> strokes) {
        for (const Stroke& s : strokes) Line(s.x, s.y, s.xx, s.yy, s.width);
    };
    switch (icon) {
        case NavalIcon::Helm:
            Circle(0.65f, 0.1f);
            Circle(0.17f, 0.13f);
            // The spokes start inside the hub's band, which covers 0.04 to 0.3 in a square, so no
            // gap shows, and run past the rim at 0.65 to form the handles.
            Spokes(8, 0.22f, 0.97f, 0.08f);
            break;
        case NavalIcon::Compass:
            Spokes(8, 0.82f, 0.97f, 0.018f);
            break;
        case NavalIcon::Ship:
            lines(ShipStrokes);
            break;
        case NavalIcon::Cannon:
            DrawCannon();
            break;
        case NavalIcon::Burst:
            DrawCannon();
            lines(SparkStrokes);
            break;
        case NavalIcon::Dash:
            lines(DashStrokes);
            break;
        case NavalIcon::Pause:
            lines(PauseStrokes);
            break;
        case NavalIcon::Play:
            lines(PlayStrokes);
            break;
        case NavalIcon::Coin:
            Circle(0.82f, 0.12f);
            Circle(0.6f, 0.045f);
            lines(CoinCrossStrokes);
            break;
    }
}

}  // namespace Korvane
