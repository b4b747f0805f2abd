// The battle screen drawn through the offscreen driver: sea, ship and HUD, on the reference screen
// and on a notched phone. The frames are written as battle_hud_*.png to look at beside the layout.
#include <gtest/gtest.h>

#include <memory>

#include "battle_hud.h"
#include "engine/platform/sdl/offscreen_graphics.h"
#include "engine/ui/interface_renderer.h"
#include "engine/ui/text_label.h"

using namespace engine;

namespace Korvane {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb At(const Image& image, Vec2 p) {
    const auto c = image.At(static_cast<int>(p.x), static_cast<int>(p.y));
    return {c[0], c[1], c[2]};
}

::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.r << ", " << actual.g << ", " << actual.b << ") is not (" << expected.r << ", "
           << expected.g << ", " << expected.b << ")";
}

struct Screenshot {
    const char* file;
    int width;
    int height;
    PixelRect safeArea;
};

void PrintTo(const Screenshot& shot, std::ostream* out) {
    *out << shot.file;
}

class BattleScreenRender : public ::testing::TestWithParam<Screenshot> {};

TEST_P(BattleScreenRender, PlatesBarsButtonsAndTheStageLineShowWhereTheLayoutPutsThem) {
    const Screenshot& shot = GetParam();
    auto graphics = std::make_unique<OffscreenGraphics>(shot.width, shot.height);
    if (!graphics->Ready()) GTEST_SKIP() << "no offscreen GL context";
    InterfaceRenderer overlay;
    {
        BattleHud battle(7, shot.width, shot.height, shot.safeArea, [&](Runtime& runtime) {
            graphics->Attach(runtime);
            runtime.AddSystem(overlay);
        });
        battle.run.Steps(2);
        const Image frame = graphics->ReadFrame();
        OffscreenGraphics::Save(frame, shot.file);
        ASSERT_EQ(frame.width, shot.width);
        Scene& scene = battle.run.Scene();
        const auto rectOf = [&](std::string_view name) {
            return scene.Find(name)->GetComponent<LayoutRect>();
        };
        const float unit =
            std::sqrt(static_cast<float>(shot.width) / 1600.0f * static_cast<float>(shot.height) / 900.0f);

        // The stage plate's enamel, beside its crest, is navy over whatever sea lies under it.
        const LayoutRect& stage = *rectOf("Stage");
        EXPECT_TRUE(Near(At(frame, stage.LocalToScreen({-185, -20})), {6, 23, 32}, 12));
        // Its rim's top edge is gold.
        EXPECT_TRUE(Near(At(frame, stage.LocalToScreen({0, 67.4f})), {224, 181, 99}, 40));
        // The hull bar is full and cyan until the read-outs narrow it.
        EXPECT_TRUE(Near(At(frame, rectOf("Hull Track")->LocalToScreen({0, 0})), {97, 224, 235}, 12));
        // The skill button's rim at its top is gold, its enamel inside teal.
        const LayoutRect& skill = *rectOf("Skill");
        EXPECT_TRUE(Near(At(frame, skill.LocalToScreen({0, 93})), {224, 181, 99}, 40));
        // The stick's knob is navy at its rim's inside, the helm disc's rim gold.
        const LayoutRect& helm = *rectOf("Helm");
        EXPECT_TRUE(Near(At(frame, rectOf("Handle")->LocalToScreen({0, -30})), {6, 24, 33}, 20));
        EXPECT_TRUE(Near(At(frame, helm.LocalToScreen({-104, 0})), {224, 181, 99}, 70));

        // The stage line's glyphs are drawn in pale ink inside its rectangle.
        TextLabel* line = nullptr;
        for (TextLabel* label : scene.FindComponents<TextLabel>())
            if (label->Text() == "07 · 붉은 바위 수로") line = label;
        ASSERT_NE(line, nullptr);
        const UnitRect box = line->Rect().ScreenRect();
        int ink = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x)
                ink += Near(At(frame, {x, y}), {242, 235, 204}, 24);
        EXPECT_GT(ink, static_cast<int>(300.0f * unit * unit));
        // Nothing of the HUD is in the notch: the safe area starts at its edge.
        EXPECT_GE(stage.ScreenRect().x, shot.safeArea.x + 24.0f * unit - 0.01f);
    }
    graphics.reset();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BattleScreenRender,
    ::testing::Values(Screenshot{"battle_hud_1600x900.png", 1600, 900, {0, 0, 1600, 900}},
                      Screenshot{"battle_hud_2400x1080_notch.png", 2400, 1080, {100, 0, 2300, 1080}}),
    [](const auto& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

// The workshop, the opening card and the result screen, each a layer over the battle, written as
// battle_workshop.png, battle_opening.png and battle_result.png.
TEST(BattleScreensRender, TheWorkshopAndTheResultCoverTheBattleWithTheirPanels) {
    auto graphics = std::make_unique<OffscreenGraphics>(1600, 900);
    if (!graphics->Ready()) GTEST_SKIP() << "no offscreen GL context";
    InterfaceRenderer overlay;
    {
        BattleHud battle(7, 1600, 900, {0, 0, 1600, 900}, [&](Runtime& runtime) {
            graphics->Attach(runtime);
            runtime.AddSystem(overlay);
        });
        NavalCombatProbe state = battle.run.Probe();
        state.Gold() = 2400;
        state.Hull() = 0.45f * battle.run.combat->MaxHull();
        battle.hud->ShowWorkshop(true);
        battle.run.Steps(2, 0.11f);
        const Image workshop = graphics->ReadFrame();
        OffscreenGraphics::Save(workshop, "battle_workshop.png");
        Scene& scene = battle.run.Scene();
        const auto screenOf = [&](std::string_view name, Vec2 local) {
            return scene.Find(name)->GetComponent<LayoutRect>()->LocalToScreen(local);
        };
        // The dark backdrop covers the stick; the frame's enamel is navy; a card's buy inset teal.
        EXPECT_TRUE(Near(At(workshop, {150, 145}), {2, 6, 9}, 14));
        EXPECT_TRUE(Near(At(workshop, screenOf("Workshop Frame", {-500, 150})), {5, 22, 30}, 14));
        EXPECT_TRUE(Near(At(workshop, screenOf("Module 4", {-140, -77})), {31, 59, 64}, 14));

        battle.hud->ShowWorkshop(false);
        battle.hud->SetOpening(0.5f);
        battle.run.Steps(2, 0.11f);
        const Image opening = graphics->ReadFrame();
        OffscreenGraphics::Save(opening, "battle_opening.png");
        // The letterbox bars are near black across the width; the chrome beneath them is hidden.
        EXPECT_TRUE(Near(At(opening, {800, 30}), {1, 2, 3}, 12));
        EXPECT_TRUE(Near(At(opening, {800, 870}), {1, 2, 3}, 12));
        battle.hud->SetOpening(-1.0f);

        state.Won() = true;
        state.Ended() = true;
        battle.hud->ShowResult();
        battle.run.Steps(2, 0.11f);
        const Image result = graphics->ReadFrame();
        OffscreenGraphics::Save(result, "battle_result.png");
        EXPECT_TRUE(Near(At(result, {150, 145}), {2, 6, 10}, 14));
        EXPECT_TRUE(Near(At(result, screenOf("Result Crest", {-430, 0})), {5, 22, 30}, 14));
    }
    graphics.reset();
}

}  // namespace
}  // namespace Korvane
