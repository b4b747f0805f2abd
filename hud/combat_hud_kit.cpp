// The layout kit every screen of the HUD is built from.
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/flat_image.h"
#include "hud/combat_hud.h"
#include "hud/naval_button_feel.h"

namespace Korvane {

using engine::LayoutRect;
using engine::Transform;

namespace {

// One tint scheme for every button of the HUD; the rest keep the button's defaults.
engine::ColorTints ButtonTints() {
    engine::ColorTints tints;
    tints.normal = {1.0f, 1.0f, 1.0f, 1.0f};
    // These channels lie above 1, so clamping them to the 0..1 range would make highlighted look
    // the same as normal.
    tints.highlighted = {1.13f, 1.13f, 1.08f, 1.0f};
    tints.pressed = {0.6f, 0.85f, 0.89f, 1.0f};
    tints.disabled = {0.44f, 0.53f, 0.55f, 0.82f};
    tints.fadeDuration = 0.09f;
    return tints;
}

}  // namespace

// The kit's new elements all start here, as a child of the given parent on the interface layer.
// Two equal anchors give an element of fixed size, placed by position and size. Anchors that
// differ make it stretch with its parent, and position and size then have no effect.
LayoutRect& CombatHud::Rect(const std::string& name, Transform& parent, Vec2 anchorMin, Vec2 anchorMax,
                            Vec2 position, Vec2 size) {
    engine::SceneObject& object = parent.GetScene().CreateObject(name, &parent);
    auto& rect = object.AddComponent<LayoutRect>();
    object.SetLayer(engine::InterfaceLayer);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    // With the pivot in the middle, the positions callers pass are those of an element's centre.
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    const Vec2 span = anchorMax - anchorMin;
    // The test is on the squared length of the anchor span, so a rounding remainder still counts
    // as equal anchors. Backdrop passes (0,0) and (1,1): the span is (1,1), its square 2, and both
    // offsets become zero. This must come after the position and size are set, since it overrides
    // them.
    if (glm::dot(span, span) >= 1e-10f) {
        rect.SetOffsetMin(Vec2(0.0f));
        rect.SetOffsetMax(Vec2(0.0f));
    }
    return rect;
}

// The one anchor serves as both minimum and maximum, so a label never stretches. The font is read
// from the HUD at this moment and has to be set before any label is built.
engine::TextLabel& CombatHud::Label(const std::string& text, Transform& parent, Vec2 position, Vec2 size,
                                    int points, Color color, Vec2 anchor) const {
    auto& label =
        Rect("Label", parent, anchor, anchor, position, size).Object().AddComponent<engine::TextLabel>();
    label.SetFont(font);
    label.SetText(text);
    label.SetFontSize(static_cast<float>(points));
    label.SetColor(color);
    label.SetAlignment(engine::TextAlignment::Center());
    // Labels lie on top of button plates; one that caught touches would keep them from the plate
    // beneath.
    label.SetRaycastTarget(false);
    label.SetOverflow(engine::TextOverflow::Ellipsis);
    return label;
}

// Changes the label in place and hands the same one back, so a call can wrap Label directly. It
// suits text that sits straight on the scene with no plate behind it.
engine::TextLabel& CombatHud::OverScene(engine::TextLabel& label) {
    label.SetOutlineColor(Shade);
    return label;
}

NavalGraphic& CombatHud::Graphic(const std::string& name, Transform& parent, Vec2 anchor, Vec2 position,
                                 Vec2 size, NavalShape shape, Color color, float cornerRadius) {
    auto& graphic = Rect(name, parent, anchor, anchor, position, size).Object().AddComponent<NavalGraphic>();
    graphic.shape = shape;
    // The colour goes into both ends of the gradient, which gives an even fill until a caller
    // replaces bottom. Code that recolours a graphic later has to set both again, as Refresh and
    // ShowTactics do.
    graphic.bottom = color;
    graphic.SetColor(color);
    graphic.cornerRadius = cornerRadius;
    graphic.SetRaycastTarget(false);
    return graphic;
}

NavalGraphic& CombatHud::Icon(const std::string& name, Transform& parent, Vec2 position, Vec2 size,
                              NavalIcon icon, Color color) {
    NavalGraphic& graphic = Graphic(name, parent, Vec2(0.5f), position, size, NavalShape::Icon, color, 0.0f);
    graphic.SetIcon(icon);
    return graphic;
}

NavalGraphic& CombatHud::Ring(const std::string& name, Transform& parent, float diameter, float thickness,
                              Color color) {
    NavalGraphic& graphic =
        Graphic(name, parent, Vec2(0.5f), Vec2(0.0f), Vec2(diameter), NavalShape::Ring, color, 0.0f);
    graphic.thickness = thickness;
    return graphic;
}

// Graphic anchors to a single point, so the stretched bar is put together here from Rect. Its
// length follows the anchors: moving the maximum anchor's x to 0.4 covers 40 percent of the track,
// whatever the track's width.
LayoutRect& CombatHud::Fill(LayoutRect& track, Color color) {
    LayoutRect& rect = Rect("Fill", track.GetTransform(), Vec2(0.0f), Vec2(1.0f), Vec2(0.0f), Vec2(0.0f));
    auto& graphic = rect.Object().AddComponent<NavalGraphic>();
    graphic.shape = NavalShape::Rounded;
    graphic.bottom = color;
    graphic.SetColor(color);
    graphic.cornerRadius = 4.0f;
    graphic.SetRaycastTarget(false);
    return rect;
}

// The rim runs from gold at the top to a grey teal at the bottom around a 1.5-unit inset of enamel.
LayoutRect& CombatHud::Plate(const std::string& name, Transform& parent, Vec2 anchor, Vec2 position,
                             Vec2 size, float cornerRadius) {
    NavalGraphic& rim =
        Graphic(name, parent, anchor, position, size, NavalShape::Rounded, Gold, cornerRadius);
    rim.bottom = {0.23f, 0.32f, 0.33f, 0.85f};
    // The enamel is made before the caller adds any content, so that content draws over it. Taking
    // 3 off each dimension leaves 1.5 on each side: a 390 by 86 plate gets 387 by 83 of enamel,
    // and a corner radius of 38 becomes 37.
    NavalGraphic& enamel = Graphic("Enamel", rim.GetTransform(), Vec2(0.5f), Vec2(0.0f), size - Vec2(3.0f),
                                   NavalShape::Rounded, Navy, cornerRadius - 1.0f);
    enamel.bottom = {0.012f, 0.055f, 0.08f, 0.96f};
    // Callers get the rim, the object that carries the NavalGraphic WireButton looks for.
    return rim.Rect();
}

engine::FlatImage& CombatHud::Flat(LayoutRect& rect, Color color, bool catchesTouches) {
    auto& image = rect.Object().AddComponent<engine::FlatImage>();
    image.SetColor(color);
    image.SetRaycastTarget(catchesTouches);
    return image;
}

LayoutRect& CombatHud::Backdrop(const std::string& name, Transform& parent, Color color) {
    LayoutRect& rect = Rect(name, parent, Vec2(0.0f), Vec2(1.0f), Vec2(0.0f), Vec2(0.0f));
    // Catching touches keeps them from the controls underneath while the backdrop is active.
    Flat(rect, color, true);
    return rect;
}

// Turns an element that is already drawn into a button. The NavalGraphic has to be on the same
// object as the rect, as it is for Plate and RoundButton; without one the button gets a null
// target graphic.
engine::Button& CombatHud::WireButton(LayoutRect& rect, Action action) {
    engine::SceneObject& object = rect.Object();
    auto* shape = object.GetComponent<NavalGraphic>();
    // Graphic switched touches off for decoration, so they are switched on again for this one
    // shape.
    if (shape) shape->SetRaycastTarget(true);
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(shape);
    button.SetTints(ButtonTints());
    button.OnClick().AddListener(std::move(action));
    object.AddComponent<NavalButtonFeel>();
    return button;
}

// A 5-unit accent rim around teal-to-navy enamel, with a faint engraved ring 7.5 units inside the
// enamel's edge.
engine::Button& CombatHud::RoundButton(const std::string& name, Transform& parent, Vec2 anchor, Vec2 position,
                                       float diameter, Color accent, Action action) {
    // The accent disc is the outer rim and the parent of the rest. A diameter of 100 gives 90 of
    // enamel and a ring of 75, which is (90 - 75) / 2 = 7.5 inside the enamel. The diameter has to
    // exceed 25 for the ring to have a size.
    NavalGraphic& disc =
        Graphic(name, parent, anchor, position, Vec2(diameter), NavalShape::Disc, accent, 0.0f);
    disc.bottom = {0.37f * accent.r, 0.43f * accent.g, 0.49f * accent.b, accent.a};
    NavalGraphic& enamel =
        Graphic("Enamel", disc.GetTransform(), Vec2(0.5f), Vec2(0.0f), Vec2(diameter - 10.0f),
                NavalShape::Disc, {0.075f, 0.19f, 0.22f, 1.0f}, 0.0f);
    enamel.bottom = Navy;
    Ring("Inner Engraving", disc.GetTransform(), diameter - 25.0f, 1.0f, accent.WithAlpha(0.4f * accent.a));
    // The button goes on the disc, so the whole diameter takes touches; enamel and ring leave them
    // alone.
    return WireButton(disc.Rect(), std::move(action));
}

}  // namespace Korvane
