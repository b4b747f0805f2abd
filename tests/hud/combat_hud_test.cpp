/*
 * Builds real battles with the HUD on and compares the live scene objects with tables of expected
 * layout, colours, text and input behaviour. A table names its elements as Find understands them,
 * so one row can point at a HUD field, a scene object or a label's text. Tests on the fixture each
 * get their own battle, while those that need another stage, screen or scene build theirs inside
 * the test. Static checks read the components straight after construction. Input checks send
 * pointer events to the headless driver and must step it before they read the result.
 */
#include "hud/combat_hud.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle_hud.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text_label.h"
#include "hud/naval_button_feel.h"
#include "hud_expect.h"

using namespace engine;

namespace Korvane {
namespace {

// An element by field name, by object name, or (the two labels no field holds) by its text.
SceneObject* Find(const BattleHud& battle, std::string_view what) {
    // The order matters. Label objects all share the name "Label", so a name cannot tell them
    // apart, and the field lookup has to come before it. The text search is the last resort and
    // needs the whole text to match.
    if (SceneObject* field = battle.Probe().Element(what)) return field;
    Scene& scene = battle.run.combat->GetScene();
    if (SceneObject* named = scene.Find(what)) return named;
    // The argument true takes in labels on inactive objects too, such as the boss title while its
    // bar is hidden.
    for (TextLabel* label : scene.FindComponents<TextLabel>(true))
        if (label->Text() == what) return &label->Object();
    // Null means that none of the three lookups matched. The layout test asserts on it, while
    // other tables dereference the result at once, so a renamed element should be looked for in
    // the layout test first.
    return nullptr;
}

// The object must have a parent, because the result of Parent() is dereferenced unchecked.
// Elements of the HUD hang at least under its canvas.
const std::string& ParentName(const SceneObject& object) {
    return object.GetTransform().Parent()->Object().Name();
}

// The tolerance of 0.01 leaves room for expected values written with two decimals. The stage plate
// on the phone is 392 * 1.3416408 = 525.923 pixels wide and its table says 525.92.
void ExpectRect(const UnitRect& actual, const UnitRect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

// GoogleTest makes a new fixture object for each test, so presses and pauses in one test do not
// reach the next. The default battle is stage 7 on a screen with one pixel to a unit, which is why
// the tests can use layout numbers as pointer positions.
class CombatHudTest : public ::testing::Test {
protected:
    BattleHud battle;
    Scene& scene() { return battle.run.combat->GetScene(); }
};

// Positions run from the anchor point in the parent to the element's centre, with y pointing up.
// The stage plate is anchored at the top left with position (220, -90) and size (392, 136). On a
// 1600 x 900 screen its left edge is at 220 - 196 = 24 and its bottom at 900 - 90 - 68 = 742, the
// same numbers the rectangle test below expects.
TEST_F(CombatHudTest, EveryElementHangsWhereTheLayoutPutsIt) {
    struct Placement {
        const char* what;
        const char* parent;
        Vec2 anchor;
        Vec2 position;
        Vec2 size;
    };
    const Placement table[] = {
        {"Stage", "Safe Area", {0, 1}, {220, -90}, {392, 136}},
        {"Ship Crest", "Stage", {0.5f, 0.5f}, {-147, 29}, {54, 54}},
        {"07 · 붉은 바위 수로", "Stage", {0.5f, 0.5f}, {28, 37}, {270, 38}},
        {"hullLabel", "Stage", {0.5f, 0.5f}, {0, -1}, {340, 31}},
        {"Hull Frame", "Stage", {0.5f, 0.5f}, {0, -43}, {346, 27}},
        {"Hull Track", "Hull Frame", {0.5f, 0.5f}, {0, 0}, {338, 19}},
        {"Stage Clock", "Safe Area", {0.5f, 1}, {0, -59}, {310, 76}},
        {"timeLabel", "Stage Clock", {0.5f, 0.5f}, {0, 4}, {285, 45}},
        {"missionLabel", "Stage Clock", {0.5f, 0.5f}, {0, -23}, {285, 21}},
        {"tierLabel", "Safe Area", {0.5f, 1}, {0, -116}, {600, 35}},
        {"War Chest", "Safe Area", {1, 1}, {-222, -59}, {258, 72}},
        {"Coin", "War Chest", {0.5f, 0.5f}, {-94, 0}, {34, 34}},
        {"money", "War Chest", {0.5f, 0.5f}, {20, 1}, {204, 38}},
        {"Pause", "Safe Area", {1, 1}, {-58, -59}, {67, 67}},
        {"pauseIcon", "Pause", {0.5f, 0.5f}, {0, 0}, {27, 27}},
        {"toast", "Safe Area", {0.5f, 1}, {0, -161}, {1100, 45}},
        {"comboLabel", "Safe Area", {0, 1}, {190, -195}, {360, 60}},
        {"damageLabel", "Safe Area", {0.5f, 0.5f}, {0, -115}, {210, 42}},
        {"Helm", "Safe Area", {0, 0}, {150, 145}, {210, 210}},
        {"Helm Rim", "Helm", {0.5f, 0.5f}, {0, 0}, {210, 210}},
        {"Compass", "Helm", {0.5f, 0.5f}, {0, 0}, {174, 174}},
        {"Compass Marks", "Helm", {0.5f, 0.5f}, {0, 0}, {185, 185}},
        {"Handle", "Helm", {0.5f, 0.5f}, {0, 0}, {82, 82}},
        {"Handle Rim", "Handle", {0.5f, 0.5f}, {0, 0}, {82, 82}},
        {"Helm Wheel", "Handle", {0.5f, 0.5f}, {0, 0}, {49, 49}},
        {"항해", "Safe Area", {0, 0}, {150, 22}, {150, 26}},
        {"Skill", "Safe Area", {1, 0}, {-126, 137}, {190, 190}},
        {"Dragon Cannon", "Skill", {0.5f, 0.5f}, {0, 30}, {76, 70}},
        {"skillLabel", "Skill", {0.5f, 0.5f}, {0, -41}, {164, 66}},
        {"skillArc", "Skill", {0.5f, 0.5f}, {0, 0}, {174, 174}},
        {"Dash", "Safe Area", {1, 0}, {-310, 109}, {136, 136}},
        {"Dash Wake", "Dash", {0.5f, 0.5f}, {0, 23}, {50, 45}},
        {"dashLabel", "Dash", {0.5f, 0.5f}, {0, -29}, {119, 52}},
        {"dashArc", "Dash", {0.5f, 0.5f}, {0, 0}, {122, 122}},
        {"Boss Hull", "Safe Area", {0.5f, 1}, {0, -224}, {620, 64}},
        {"bossTitle", "Boss Hull", {0.5f, 0.5f}, {0, 11}, {560, 28}},
        {"Boss Track", "Boss Hull", {0.5f, 0.5f}, {0, -16}, {574, 8}},
    };
    for (const Placement& row : table) {
        SCOPED_TRACE(row.what);
        SceneObject* object = Find(battle, row.what);
        // An assertion, not an expectation: a null object would be dereferenced on the next line.
        ASSERT_NE(object, nullptr);
        // Anchor and position only mean something within a parent, so the same numbers under
        // another parent would put the element somewhere else.
        EXPECT_EQ(ParentName(*object), row.parent);
        EXPECT_EQ(object->Layer(), InterfaceLayer);
        const auto& rect = *object->GetComponent<LayoutRect>();
        // Both anchors on one point make the size delta the element's actual size. With the
        // anchors apart, it would be added to the span between them.
        EXPECT_EQ(rect.AnchorMin(), row.anchor);
        EXPECT_EQ(rect.AnchorMax(), row.anchor);
        EXPECT_EQ(rect.Pivot(), Vec2(0.5f));
        EXPECT_EQ(rect.AnchoredPosition(), row.position);
        EXPECT_EQ(rect.SizeDelta(), row.size);
    }
    // The fills stretch over their track's height; the read-outs narrow them by their maximum anchor.
    for (const char* fill : {"hullFill", "bossFill"}) {
        SCOPED_TRACE(fill);
        const auto& rect = *battle.Element(fill).GetComponent<LayoutRect>();
        EXPECT_EQ(rect.AnchorMin(), Vec2(0.0f));
        // Only y is compared, because x is the share of the bar that is filled and changes with
        // the battle.
        EXPECT_EQ(rect.AnchorMax().y, 1.0f);
        // With both offsets at zero the fill's edges lie exactly on its anchors, so the maximum
        // anchor alone sets the width. At x = 0.45 the hull fill would cover 0.45 * 338 = 152.1
        // units of its track.
        EXPECT_EQ(rect.OffsetMin(), Vec2(0.0f));
        EXPECT_EQ(rect.OffsetMax(), Vec2(0.0f));
    }
    EXPECT_EQ(ParentName(battle.Element("hullFill")), "Hull Track");
    EXPECT_EQ(ParentName(battle.Element("bossFill")), "Boss Track");
}

// Top is the graphic's own colour and bottom the second end of its vertical gradient. Rows that
// give the same colour twice describe a flat shape.
TEST_F(CombatHudTest, ShapesCarryTheirPaletteColoursAndGradients) {
    struct Look {
        const char* what;
        NavalShape shape;
        Color top;
        Color bottom;
        float cornerRadius;  // for Rounded
        float thickness;     // for Ring
        bool hitTarget;
    };
    const Color rimBottom{0.23f, 0.32f, 0.33f, 0.85f};
    // The lower colour of a round button is its upper colour scaled by 0.37, 0.43 and 0.49 in red,
    // green and blue. Gold's 0.88, 0.71, 0.39 becomes about 0.33, 0.31, 0.19, and the cyan below
    // is derived the same way.
    const Color goldBottom{0.37f * 0.88f, 0.43f * 0.71f, 0.49f * 0.39f, 1.0f};
    const Color cyanBottom{0.37f * 0.38f, 0.43f * 0.88f, 0.49f * 0.92f, 1.0f};
    // The hit targets here are the three round buttons and the helm's disc. The knob and the rings
    // over the helm are not, so a press on them still counts as a press on the helm, which the
    // stick test relies on.
    const Look table[] = {
        {"Stage", NavalShape::Rounded, Gold, rimBottom, 28, 3, false},
        {"Stage Clock", NavalShape::Rounded, Gold, rimBottom, 34, 3, false},
        {"War Chest", NavalShape::Rounded, Gold, rimBottom, 34, 3, false},
        {"Boss Hull", NavalShape::Rounded, Gold, rimBottom, 25, 3, false},
        {"Hull Frame", NavalShape::Rounded, Gold, Gold, 13, 3, false},
        {"Hull Track",
         NavalShape::Rounded,
         {0.055f, 0.09f, 0.11f, 1},
         {0.055f, 0.09f, 0.11f, 1},
         9,
         3,
         false},
        {"hullFill", NavalShape::Rounded, Cyan, Cyan, 8, 3, false},
        {"Boss Track", NavalShape::Rounded, {0.23f, 0.09f, 0.07f, 1}, {0.23f, 0.09f, 0.07f, 1}, 4, 3, false},
        {"bossFill", NavalShape::Rounded, {1, 0.28f, 0.16f, 1}, {1, 0.28f, 0.16f, 1}, 4, 3, false},
        {"Pause", NavalShape::Disc, Gold, goldBottom, 0, 3, true},
        {"Skill", NavalShape::Disc, Gold, goldBottom, 0, 3, true},
        {"Dash", NavalShape::Disc, Cyan, cyanBottom, 0, 3, true},
        {"Helm", NavalShape::Disc, {0.02f, 0.1f, 0.14f, 0.65f}, {0.02f, 0.1f, 0.14f, 0.65f}, 0, 3, true},
        {"Helm Rim",
         NavalShape::Ring,
         {0.88f, 0.71f, 0.39f, 0.76f},
         {0.88f, 0.71f, 0.39f, 0.76f},
         0,
         3,
         false},
        {"Compass",
         NavalShape::Ring,
         {0.34f, 0.67f, 0.72f, 0.45f},
         {0.34f, 0.67f, 0.72f, 0.45f},
         0,
         1,
         false},
        {"Handle", NavalShape::Disc, Navy, Navy, 0, 3, false},
        {"Handle Rim", NavalShape::Ring, Gold, Gold, 0, 4, false},
        {"skillArc", NavalShape::Ring, {1, 0.82f, 0.4f, 1}, {1, 0.82f, 0.4f, 1}, 0, 4, false},
        {"dashArc", NavalShape::Ring, Cyan, Cyan, 0, 3, false},
    };
    for (const Look& row : table) {
        SCOPED_TRACE(row.what);
        const auto& g = *Find(battle, row.what)->GetComponent<NavalGraphic>();
        EXPECT_EQ(g.shape, row.shape);
        ExpectColor(g.GetColor(), row.top);
        ExpectColor(g.bottom, row.bottom);
        // Only rounded shapes have their corner radius compared. The zeros in the other rows are
        // fillers and say nothing about the element.
        if (row.shape == NavalShape::Rounded) {
            EXPECT_EQ(g.cornerRadius, row.cornerRadius);
        }
        // Thickness is compared for every row, not just the rings, so a row for a disc or a plate
        // must still carry the element's value, which is 3 in all of them.
        EXPECT_EQ(g.thickness, row.thickness);
        EXPECT_EQ(g.RaycastTarget(), row.hitTarget);
        // The cooldown arcs start as complete rings, like every other shape here.
        EXPECT_EQ(g.Progress(), 1.0f);
    }
}

// The size of an inlay decides how much of its owner shows as a rim. The stage plate is 392 x 136
// with an enamel of 389 x 133, which leaves 1.5 units on each side, and the skill button is 190
// across with 180 inside, which leaves 5. Changing an owner's size therefore means changing its
// inlay too.
TEST_F(CombatHudTest, PlatesAndRoundButtonsHaveTheirEnamelInside) {
    struct Inlay {
        const char* owner;
        const char* child;
        Vec2 size;
        NavalShape shape;
        Color top;
        Color bottom;
        float cornerRadius;
    };
    const Color plateEnamelBottom{0.012f, 0.055f, 0.08f, 0.96f};
    const Color buttonEnamel{0.075f, 0.19f, 0.22f, 1.0f};
    const Inlay table[] = {
        {"Stage", "Enamel", {389, 133}, NavalShape::Rounded, Navy, plateEnamelBottom, 27},
        {"War Chest", "Enamel", {255, 69}, NavalShape::Rounded, Navy, plateEnamelBottom, 33},
        {"Skill", "Enamel", {180, 180}, NavalShape::Disc, buttonEnamel, Navy, 0},
        {"Skill",
         "Inner Engraving",
         {165, 165},
         NavalShape::Ring,
         Gold.WithAlpha(0.4f),
         Gold.WithAlpha(0.4f),
         0},
        {"Dash",
         "Inner Engraving",
         {111, 111},
         NavalShape::Ring,
         Cyan.WithAlpha(0.4f),
         Cyan.WithAlpha(0.4f),
         0},
    };
    for (const Inlay& row : table) {
        SCOPED_TRACE(std::string(row.owner) + " / " + row.child);
        // Several owners have a child of the same name, so a lookup through the whole scene could
        // return the enamel of another plate. The search stays among the direct children of the
        // owner.
        const Transform& owner = Find(battle, row.owner)->GetTransform();
        const NavalGraphic* inlay = nullptr;
        for (const Transform* child : owner.Children())
            if (child->Object().Name() == row.child) inlay = child->Object().GetComponent<NavalGraphic>();
        ASSERT_NE(inlay, nullptr);
        EXPECT_EQ(inlay->Rect().SizeDelta(), row.size);
        EXPECT_EQ(inlay->shape, row.shape);
        ExpectColor(inlay->GetColor(), row.top);
        ExpectColor(inlay->bottom, row.bottom);
        // Each shape is checked only for the value that belongs to it: the radius for rounded
        // plates and the line width for rings. A disc has neither checked.
        if (row.shape == NavalShape::Rounded) {
            EXPECT_EQ(inlay->cornerRadius, row.cornerRadius);
        } else if (row.shape == NavalShape::Ring) {
            EXPECT_EQ(inlay->thickness, 1.0f);
        }
        // Inlays stay out of hit testing, so the face of the button itself is the graphic that
        // takes the press.
        EXPECT_FALSE(inlay->RaycastTarget());
    }
}

// Icons and labels are checked apart because they are different components: icons are NavalGraphic
// shapes with a glyph, labels are TextLabel objects.
TEST_F(CombatHudTest, IconsAndLabelsShowTheirGlyphsInTheirColours) {
    struct IconRow {
        const char* what;
        NavalIcon icon;
        Color color;
    };
    const IconRow icons[] = {
        {"Ship Crest", NavalIcon::Ship, Gold},
        {"Coin", NavalIcon::Coin, Gold},
        {"pauseIcon", NavalIcon::Pause, Pale},
        {"Compass Marks", NavalIcon::Compass, {0.6f, 0.77f, 0.75f, 0.6f}},
        {"Helm Wheel", NavalIcon::Helm, Pale},
        {"Dragon Cannon", NavalIcon::Burst, {1, 0.8f, 0.39f, 1}},
        {"Dash Wake", NavalIcon::Dash, Cyan},
    };
    for (const IconRow& row : icons) {
        SCOPED_TRACE(row.what);
        const auto& g = *Find(battle, row.what)->GetComponent<NavalGraphic>();
        EXPECT_EQ(g.shape, NavalShape::Icon);
        EXPECT_EQ(g.Icon(), row.icon);
        ExpectColor(g.GetColor(), row.color);
        // An icon has one flat colour, so the bottom of its gradient must equal its top. Changing
        // only one of the two would shade the glyph.
        ExpectColor(g.bottom, row.color);
        EXPECT_FALSE(g.RaycastTarget());
    }

    struct LabelRow {
        const char* what;
        float points;
        Color color;
    };
    const LabelRow labels[] = {
        {"07 · 붉은 바위 수로", 25, Pale},
        {"hullLabel", 23, Pale},
        {"timeLabel", 32, Pale},
        {"missionLabel", 15, {0.55f, 0.73f, 0.76f, 1}},
        {"tierLabel", 23, Pale},
        {"money", 27, Pale},
        {"toast", 25, {1, 0.88f, 0.6f, 1}},
        {"comboLabel", 32, Gold},
        {"damageLabel", 25, {1, 0.38f, 0.26f, 1}},
        {"항해", 20, {0.72f, 0.83f, 0.8f, 1}},
        {"skillLabel", 24, Pale},
        {"dashLabel", 22, Pale},
        {"bossTitle", 23, {1, 0.55f, 0.38f, 1}},
    };
    // The fonts are compared as shared pointers, so each label must use the very font object
    // loaded with the battle's content. An equal font loaded a second time would fail.
    const std::shared_ptr<Font>& korean = battle.run.settings.content->koreanFont;
    for (const LabelRow& row : labels) {
        SCOPED_TRACE(row.what);
        const SceneObject& object = *Find(battle, row.what);
        // This shared object name is the reason the rows go by field name or by text.
        EXPECT_EQ(object.Name(), "Label");
        const auto& label = *object.GetComponent<TextLabel>();
        EXPECT_EQ(label.FontSize(), row.points);
        ExpectColor(label.GetColor(), row.color);
        EXPECT_EQ(label.GetFont(), korean);
        EXPECT_EQ(label.Alignment(), TextAlignment::Center());
        // A text too long for its rectangle ends in an ellipsis and does not run over its
        // neighbours.
        EXPECT_EQ(label.Overflow(), TextOverflow::Ellipsis);
        EXPECT_FALSE(label.RaycastTarget());
    }
}

// A label straight on "Safe Area" has nothing of the HUD behind it, only the scene: it and no other
// carries the dark halo that keeps it readable over a bright island.
TEST_F(CombatHudTest, OnlyTheLabelsOverTheOpenSceneCarryAnOutline) {
    // The loop alone would accept a floating label that had been moved onto a plate, since a clear
    // outline is right there. The exact total at the end catches that, and it has to be raised
    // when a new label is put straight on the open scene.
    int floating = 0;
    for (TextLabel* label : scene().FindComponents<TextLabel>(true)) {
        SCOPED_TRACE(label->Text() + " on " + ParentName(label->Object()));
        const bool overScene = ParentName(label->Object()) == "Safe Area";
        // The bool adds one for a label over the scene and nothing for the others.
        floating += overScene;
        ExpectColor(label->OutlineColor(), overScene ? Color{0.0f, 0.02f, 0.03f, 0.85f} : Color::Clear());
    }
    // The tier line, toast, combo, damage, the caption under the stick, the formation and loadout
    // lines, the module list under the shipyard and the 32 loot labels.
    EXPECT_EQ(floating, 8 + CombatHud::LootPoolSize);
}

// Stages 1 and 7 show the leading zero, and stage 30 shows that a number with two digits is left
// as it is.
TEST(CombatHudStageLine, ShowsTheStageInTwoDigitsAndItsName) {
    struct Case {
        int stage;
        const char* line;
    };
    const Case cases[] = {{1, "01 · 남해안 출항"}, {7, "07 · 붉은 바위 수로"}, {30, "30 · 독도 앞바다"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // The stage is fixed when a battle is built, so each case builds its own, and it is gone
        // again before the next one starts.
        BattleHud battle(c.stage);
        // Find compares the whole text, so finding the label proves both the number and the name.
        EXPECT_NE(Find(battle, c.line), nullptr);
        EXPECT_EQ(ParentName(*Find(battle, c.line)), "Stage");
    }
}

TEST_F(CombatHudTest, HiddenAtFirstAreTheBossBarAndEveryLootLabel) {
    EXPECT_FALSE(battle.Element("bossBar").ActiveSelf());
    // The field and the object it holds have different names: bossBar is the field, "Boss Hull"
    // the scene object.
    EXPECT_EQ(battle.Element("bossBar").Name(), "Boss Hull");
    int idle = 0;
    for (const LootLabel& entry : battle.Probe().Loot()) {
        const TextLabel& label = *entry.label;
        // A pool entry counts as idle only if its label is inactive and its life is zero. An entry
        // that meets just one of the two leaves the total short of the pool size.
        idle += !label.Object().ActiveSelf() && entry.life == 0.0f;
        EXPECT_EQ(ParentName(label.Object()), "Safe Area");
        EXPECT_EQ(label.Rect().SizeDelta(), Vec2(120, 38));
        EXPECT_EQ(label.FontSize(), 23.0f);
        ExpectColor(label.GetColor(), Gold);
    }
    EXPECT_EQ(idle, CombatHud::LootPoolSize);
    // ActiveInHierarchy also looks at the parents, so hiding the whole safe area or canvas would
    // fail here even with each element itself active.
    for (const char* shown : {"Stage", "Stage Clock", "War Chest", "Pause", "Helm", "Skill", "Dash"})
        EXPECT_TRUE(Find(battle, shown)->ActiveInHierarchy()) << shown;
}

TEST_F(CombatHudTest, EveryWiredButtonSharesTheTintsAndThePressFeel) {
    // Buttons on hidden panels are included, so a new button in the workshop has to follow the
    // same style as those on the battle screen.
    const std::vector<Button*> buttons = scene().FindComponents<Button>(true);
    // Without a lower bound, an empty list would pass the loop below without checking a thing.
    ASSERT_GE(buttons.size(), 3u);
    for (const Button* button : buttons) {
        SCOPED_TRACE(button->Object().Name());
        EXPECT_NE(button->GetComponent<NavalButtonFeel>(), nullptr);
        const NavalGraphic* face = button->GetComponent<NavalGraphic>();
        ASSERT_NE(face, nullptr);
        // The graphic that is tinted must be the one that takes the press, otherwise the feedback
        // would show on something else.
        EXPECT_EQ(button->TargetGraphic(), face);
        EXPECT_TRUE(face->RaycastTarget());
        const ColorTints& t = button->Tints();
        ExpectColor(t.normal, {1, 1, 1, 1});
        ExpectColor(t.highlighted, {1.13f, 1.13f, 1.08f, 1});
        ExpectColor(t.pressed, {0.6f, 0.85f, 0.89f, 1});
        ExpectColor(t.disabled, {0.44f, 0.53f, 0.55f, 0.82f});
        EXPECT_EQ(t.fadeDuration, 0.09f);
        EXPECT_EQ(t.colorMultiplier, 1.0f);
    }
}

// The second tap happens while the battle is paused, so the test also proves that the button keeps
// working then. Without that the player could not resume.
TEST_F(CombatHudTest, ThePauseButtonTogglesThePause) {
    HeadlessDriver& d = battle.run.driver;
    const UnitRect pause = Find(battle, "Pause")->GetComponent<LayoutRect>()->ScreenRect();
    for (bool paused : {true, false}) {
        d.PointerDown(0, pause.Center());
        d.PointerUp(0, pause.Center());
        // The press and the release are both sent before this single step, which has to be enough
        // for a click to register.
        d.Step();
        EXPECT_EQ(battle.run.combat->Paused(), paused);
    }
}

// Steering is the offset from the centre divided by the radius of 65 and limited to a length of 1.
// An offset of 13 gives 13 / 65 = 0.2, while 87 and 104 are both past the radius and give 1.
TEST_F(CombatHudTest, TheStickTakesPressesInsideItsCircleOnly) {
    HeadlessDriver& d = battle.run.driver;
    MobileHelm& helm = *battle.hud->Helm();
    EXPECT_EQ(&helm.Object(), Find(battle, "Helm"));
    EXPECT_EQ(helm.handle.Get(), Find(battle, "Handle")->GetComponent<LayoutRect>());
    EXPECT_EQ(helm.radius, 65.0f);
    // The helm is anchored at the bottom left with this very position, and a unit is one pixel on
    // the default screen.
    const Vec2 centre{150, 145};
    struct Case {
        const char* name;
        Vec2 offset;
        Vec2 steering;
    };
    // The disc has a radius of 105. The third press, 104 from the centre, just hits it. The last
    // is about 141 away, so it misses the disc although it lies within the 210 x 210 rectangle.
    const Case cases[] = {
        {"over the knob and its wheel", {13, 0}, {0.2f, 0}},
        {"over the compass ring", {0, -87}, {0, -1}},
        {"just inside the rim", {-104, 0}, {-1, 0}},
        {"inside the square, outside the circle", {-100, 100}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d.PointerDown(0, centre + c.offset);
        d.Step();
        EXPECT_NEAR(helm.Steering().x, c.steering.x, 1e-5f);
        EXPECT_NEAR(helm.Steering().y, c.steering.y, 1e-5f);
        // Letting go before the next case makes each one a new press with its own hit test, not a
        // drag of the last.
        d.PointerUp(0, centre + c.offset);
        d.Step();
    }
}

// Two event systems in a scene would compete for the same pointers. The name shows that this one
// came with the HUD and not with the scene.
TEST_F(CombatHudTest, ABattleSceneGetsExactlyOneEventSystem) {
    EXPECT_EQ(scene().FindComponents<EventSystem>(true).size(), 1u);
    EXPECT_NE(scene().Find("Touch Event System"), nullptr);
}

TEST(CombatHudEventSystem, OneTheSceneBroughtIsKept) {
    // The run supplies the settings and is captured by reference in the builder, so it is declared
    // before the driver and outlives it.
    BattleRun run(BattleRun::Validation(7));
    // The authored scene carries its own event system before the battle starts.
    engine::Runtime::SceneBuilder build = [&run](Scene& scene) {
        scene.CreateObject("Authored Event System").AddComponent<EventSystem>();
        // The pointer now refers to the battle in this driver's scene, which is the one the HUD is
        // then shown for.
        run.combat = &BuildBattleScene(scene, run.settings);
    };
    HeadlessDriver driver(build);
    // A step of zero length brings the scene up without letting battle time pass.
    driver.Step(0.0f);
    ShownHud(*run.combat);
    const auto systems = driver.GetScene().FindComponents<EventSystem>(true);
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(systems[0]->Object().Name(), "Authored Event System");
    EXPECT_EQ(driver.GetScene().Find("Touch Event System"), nullptr);
}

// On a 1600 x 900 screen and on a 2400 x 1080 phone (1.3416 pixels a unit) whose safe area leaves out
// a 100-pixel notch on the left.
TEST(CombatHudLayout, RectanglesOnTheReferenceScreenAndOnANotchedPhone) {
    // The scale is the square root of (2400 / 1600) * (1080 / 900) = 1.8, so about 1.3416. The
    // stage plate's left edge is then 100 + 24 * 1.3416 = 132.20, measured from the notch. Its
    // bottom is 158 units below the top of the screen, at 1080 - 158 * 1.3416 = 868.02.
    struct Row {
        const char* what;
        UnitRect desktop;
        UnitRect phone;
    };
    const Row table[] = {
        {"Stage", {24, 742, 392, 136}, {132.20f, 868.02f, 525.92f, 182.46f}},
        {"Stage Clock", {645, 803, 310, 76}, {1042.05f, 949.86f, 415.91f, 101.96f}},
        {"tierLabel", {500, 766.5f, 600, 35}, {847.51f, 900.89f, 804.98f, 46.96f}},
        {"War Chest", {1249, 805, 258, 72}, {1929.08f, 952.54f, 346.14f, 96.60f}},
        {"Pause", {1508.5f, 807.5f, 67, 67}, {2277.24f, 955.90f, 89.89f, 89.89f}},
        {"toast", {250, 716.5f, 1100, 45}, {512.10f, 833.81f, 1475.80f, 60.37f}},
        {"comboLabel", {10, 675, 360, 60}, {113.42f, 778.13f, 482.99f, 80.50f}},
        {"damageLabel", {695, 314, 210, 42}, {1109.13f, 357.54f, 281.74f, 56.35f}},
        {"Helm", {45, 40, 210, 210}, {160.37f, 53.67f, 281.74f, 281.74f}},
        {"항해", {75, 9, 150, 26}, {200.62f, 12.07f, 201.25f, 34.88f}},
        {"Skill", {1379, 42, 190, 190}, {2103.50f, 56.35f, 254.91f, 254.91f}},
        {"Dash", {1222, 41, 136, 136}, {1892.86f, 55.01f, 182.46f, 182.46f}},
        {"Boss Hull", {490, 644, 620, 64}, {834.09f, 736.54f, 831.82f, 85.87f}},
        {"safe", {0, 0, 1600, 900}, {100, 0, 2300, 1080}},
        {"Battle HUD", {0, 0, 1600, 900}, {0, 0, 2400, 1080}},  // the canvas still covers the notch
    };
    std::vector<UnitRect> desktopRects;
    {  // one battle at a time: the first event system alive routes every scene's pointers
        BattleHud desktop(7);
        for (const Row& row : table)
            desktopRects.push_back(Find(desktop, row.what)->GetComponent<LayoutRect>()->ScreenRect());
    }
    BattleHud phone(7, 2400, 1080, {100, 0, 2300, 1080});
    EXPECT_EQ(phone.Probe().LastArea(), (PixelRect{100, 0, 2300, 1080}));
    // The desktop rectangles were stored in table order, so one index serves both.
    for (size_t i = 0; i < std::size(table); ++i) {
        SCOPED_TRACE(table[i].what);
        ExpectRect(desktopRects[i], table[i].desktop);
        ExpectRect(Find(phone, table[i].what)->GetComponent<LayoutRect>()->ScreenRect(), table[i].phone);
    }
    // The stick moved with the notch, and a press in its corner still misses it.
    MobileHelm& helm = *phone.hud->Helm();
    // Row 8 is the helm. A row inserted above it or moved past it would silently aim the presses
    // below at another element.
    const Vec2 centre = table[8].phone.Center();
    // The helm's radius is 105 * 1.3416 = 140.9 pixels here. This point is inside its square but
    // about 184 pixels from the centre.
    phone.run.driver.PointerDown(0, centre + Vec2(-130, 130));
    phone.run.driver.Step();
    EXPECT_EQ(helm.Steering(), Vec2(0.0f));
    phone.run.driver.PointerUp(0, centre);
    phone.run.driver.PointerDown(0, centre + Vec2(0, 40 * 1.3416408f));
    phone.run.driver.Step();
    // Forty units are 53.7 pixels on this screen, yet the result is 40 / 65. The stick measures in
    // canvas units, so it feels the same on every screen size.
    EXPECT_NEAR(helm.Steering().y, 40.0f / 65.0f, 1e-4f);
}

}  // namespace
}  // namespace Korvane
