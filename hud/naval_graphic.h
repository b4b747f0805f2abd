#pragma once
// The HUD's one drawing primitive: every panel, bar, button face, disc, recharge arc and line icon is a
// mesh built here from its layout rectangle. Every vertex takes its colour from a vertical gradient,
// `bottom` at the lower edge to the graphic's own colour at the upper one, so a single component gives
// the panels their lit-from-above enamel. The filled shapes get a 0.9-unit transparent fringe that
// stands in for anti-aliasing on phones that render without multisampling.
//
// The public fields take effect at the next rebuild and mark nothing dirty: the kit sets them right
// after adding the component, before the first rebuild. At run time only Progress, Icon and the
// colours change, and each of those rebuilds the mesh only when the value really changes.
#include "engine/ui/graphic.h"

namespace Korvane {

enum class NavalShape { Rounded = 0, Disc = 1, Ring = 2, Icon = 3 };

enum class NavalIcon {
    Helm = 0,
    Compass = 1,
    Ship = 2,
    Cannon = 3,
    Burst = 4,
    Dash = 5,
    Pause = 6,
    Play = 7,
    Coin = 8
};

class NavalGraphic final : public engine::Graphic {
public:
    NavalShape shape = NavalShape::Rounded;
    engine::Color bottom = engine::Color::White();  // the gradient at the lower edge
    float cornerRadius = 20.0f;                     // Rounded only, interface units
    float thickness = 3.0f;                         // Ring only: the band's radial width

    // The share of the ring drawn, clockwise from the top; kept in 0..1.
    float Progress() const { return progress; }
    void SetProgress(float value);
    NavalIcon Icon() const { return icon; }
    void SetIcon(NavalIcon value);

    // Discs and rings answer for their circle only (a ring's hole included), rounded panels for their
    // rounded outline; an icon takes its whole rectangle so thin strokes stay easy to press.
    bool HitTest(engine::Vec2 localPoint) const override;

protected:
    void OnPopulateMesh(engine::VertexList& out) override;

private:
    // One vertex at p in the gradient colour of its height.
    void Add(engine::Vec2 p);
    engine::Color GradientAt(float y) const;
    void DrawFilled();
    void DrawRing();
    // Icon units (-1..1 each way, y up) to the rectangle, stretched per axis.
    engine::Vec2 P(float x, float y) const;
    // A square-ended stroke; width is a fraction of the rectangle's shorter side.
    void Line(float x, float y, float xx, float yy, float width);
    // A circle of the given segments about (cx, cy) in icon units.
    void Arc(float cx, float cy, float r, int segments, float width);
    void Circle(float r, float width) { Arc(0.0f, 0.0f, r, 40, width); }
    // count lines out from the centre, evenly turned, from radius from to radius to.
    void Spokes(int count, float from, float to, float width);
    void DrawIcon();
    void DrawCannon();

    float progress = 1.0f;
    NavalIcon icon = NavalIcon::Helm;
    engine::VertexList* mesh = nullptr;  // only during a rebuild
    engine::UnitRect bounds;             // the rectangle of the current rebuild
};

}  // namespace Korvane
