// The pack's fleet lined up on the sea under the sun, drawn through the offscreen GL driver: the five
// player tiers in front, the five enemy grades behind them at the sizes the battle gives them, and the
// raider with the three flagships at the back. Written as ship_lineup.png to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/platform/headless/headless_driver.h"
#include "engine/platform/sdl/offscreen_graphics.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "pack_copy.h"
#include "rules/naval_content.h"

namespace Korvane::Testing {
namespace {

using engine::Color;
using engine::Vec3;

constexpr int Width = 1600;
constexpr int Height = 900;
constexpr float Spacing = 6.5f;  // metres between ships along a row

struct Ship {
    engine::SceneObject* object;
    int row;
};

enum Row { PlayerTiers, EnemyGrades, RaiderAndFlagships };

// Each ship turned bow toward the right and away, as the battle camera sees a ship crossing its view:
// hull side, deck, masts and sails all show.
std::vector<Ship> LineUp(const NavalContent& content, engine::Scene& scene) {
    std::vector<Ship> ships;
    const auto place = [&](const engine::Model& model, Row row, float x, float z, float scale) {
        engine::SceneObject& ship = engine::Instantiate(scene, model);
        engine::Transform& t = ship.GetTransform();
        t.SetPosition(Vec3(x, 0.0f, z));
        t.SetRotation(engine::Euler(0.0f, 60.0f, 0.0f));
        t.SetLocalScale(Vec3(scale));
        ships.push_back({&ship, row});
    };
    // The battle's sizes of the enemy grades; flagships take the largest.
    constexpr std::array<float, 5> GradeScale = {0.6f, 0.67f, 0.75f, 0.85f, 1.25f};
    for (int i = 0; i < 5; ++i) {
        const auto column = static_cast<float>(i - 2) * Spacing;
        place(*content.playerShips[static_cast<size_t>(i)], PlayerTiers, column, 0.0f, 1.0f);
        place(*content.enemyShips[static_cast<size_t>(i)], EnemyGrades, column, 12.0f,
              GradeScale[static_cast<size_t>(i)]);
    }
    place(*content.raiderShip, RaiderAndFlagships, -1.5f * Spacing * 1.2f, 25.0f, 1.0f);
    for (int i = 0; i < 3; ++i)
        place(*content.bossShips[static_cast<size_t>(i)], RaiderAndFlagships,
              (static_cast<float>(i) - 0.5f) * Spacing * 1.2f, 25.0f, 1.25f);
    return ships;
}

struct ScreenRect {
    int left, bottom, right, top;
    bool Overlaps(const ScreenRect& o) const {
        return left <= o.right && o.left <= right && bottom <= o.top && o.bottom <= top;
    }
};

// Where a ship's parts fall on the screen.
ScreenRect OnScreen(const engine::Camera& camera, const engine::SceneObject& ship) {
    ScreenRect rect{Width, Height, 0, 0};
    for (const auto* renderer : ship.GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Bounds bounds = renderer->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                            (corner & 4) ? 1.0f : -1.0f);
            const Vec3 screen = camera.WorldToScreenPoint(bounds.center + bounds.extents * sign);
            rect.left = std::min(rect.left, static_cast<int>(std::floor(screen.x)));
            rect.bottom = std::min(rect.bottom, static_cast<int>(std::floor(screen.y)));
            rect.right = std::max(rect.right, static_cast<int>(std::ceil(screen.x)));
            rect.top = std::max(rect.top, static_cast<int>(std::ceil(screen.y)));
        }
    }
    return rect;
}

// What the ship adds to the sea inside its rectangle: how many pixels, and how its colours are spread
// over a coarse 4 × 4 × 4 grid of the colour cube (fractions that sum to 1).
struct Look {
    int pixels = 0;
    std::array<float, 64> palette{};

    // 0 for the same spread of colours, 2 for none in common.
    float PaletteDistance(const Look& other) const {
        float distance = 0.0f;
        for (size_t i = 0; i < palette.size(); ++i) distance += std::abs(palette[i] - other.palette[i]);
        return distance;
    }
};

Look Compare(const engine::Image& withShip, const engine::Image& seaOnly, const ScreenRect& rect) {
    Look look;
    for (int y = rect.bottom; y <= rect.top; ++y)
        for (int x = rect.left; x <= rect.right; ++x) {
            const auto a = withShip.At(x, y);
            const auto b = seaOnly.At(x, y);
            if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 24) continue;
            ++look.pixels;
            look.palette[static_cast<size_t>(a[0] / 64 * 16 + a[1] / 64 * 4 + a[2] / 64)] += 1.0f;
        }
    for (float& share : look.palette) share /= static_cast<float>(std::max(look.pixels, 1));
    return look;
}

TEST(ShipLineup, EveryShipStandsOnTheSeaAndDiffersFromTheOthersInItsRow) {
    const std::shared_ptr<const NavalContent> content = LoadNavalContent(BuiltPack());
    ASSERT_TRUE(MissingRoles(*content).empty());
    engine::OffscreenGraphics graphics(Width, Height);
    ASSERT_TRUE(graphics.Ready());

    std::vector<Ship> ships;
    engine::Camera* camera = nullptr;
    engine::HeadlessDriver driver(
        [&](engine::Scene& scene) {
            engine::RenderSettings::SetAmbientLight(Color(0.34f, 0.38f, 0.44f, 1.0f));
            engine::SceneObject& sea = engine::Primitives::CreateCube(scene, "South Coast Ocean");
            sea.GetTransform().SetLocalScale(Vec3(400.0f, 0.1f, 400.0f));
            sea.GetTransform().SetPosition(Vec3(0.0f, -0.05f, 0.0f));
            sea.GetComponent<engine::MeshRenderer>()->SetSharedMaterial(content->ocean);
            engine::SceneObject& sun = scene.CreateObject("Sun");
            sun.AddComponent<engine::Light>().SetIntensity(1.6f);
            sun.GetTransform().SetRotation(engine::Euler(42.0f, 30.0f, 0.0f));

            engine::SceneObject& eye = scene.CreateObject("Main Camera");
            eye.SetTag("MainCamera");
            camera = &eye.AddComponent<engine::Camera>();
            camera->SetOrthographic(true);
            camera->SetOrthographicSize(14.0f);
            camera->SetFarClipPlane(200.0f);
            const Vec3 look = glm::normalize(Vec3(0.0f, -0.55f, 1.0f));
            eye.GetTransform().SetPosition(Vec3(0.0f, 2.0f, 12.5f) - look * 60.0f);
            eye.GetTransform().SetRotation(engine::LookRotation(look));

            ships = LineUp(*content, scene);
        },
        Width, Height);
    graphics.Attach(driver.GetRuntime());
    driver.Step();
    const engine::Image frame = graphics.ReadFrame();
    std::vector<ScreenRect> rects;
    for (const Ship& ship : ships) rects.push_back(OnScreen(*camera, *ship.object));
    // The same instant of the swell without the ships, to tell their pixels from the water's.
    for (const Ship& ship : ships) ship.object->SetActive(false);
    driver.Step(0.0f);
    const engine::Image sea = graphics.ReadFrame();
    engine::RenderSettings::Reset();
    ASSERT_FALSE(frame.Empty());
    SCOPED_TRACE("frame written to " + engine::OffscreenGraphics::Save(frame, "ship_lineup.png"));

    std::vector<Look> looks;
    for (const ScreenRect& rect : rects) looks.push_back(Compare(frame, sea, rect));
    for (size_t i = 0; i < ships.size(); ++i) {
        SCOPED_TRACE(ships[i].object->Name());
        const ScreenRect& r = rects[i];
        ASSERT_TRUE(r.left >= 0 && r.bottom >= 0 && r.right < Width && r.top < Height) << "off the frame";
        for (size_t j = i + 1; j < ships.size(); ++j)
            ASSERT_FALSE(r.Overlaps(rects[j])) << "crowds " << ships[j].object->Name();
        // There, and not a speck: a fifth of its box at least is ship (masts and sails leave it airy).
        const int area = (r.right - r.left + 1) * (r.top - r.bottom + 1);
        EXPECT_GT(looks[i].pixels, area / 5);
        // Ships in a row tell apart by their colours at a glance; the same model twice would be near 0.
        for (size_t j = i + 1; j < ships.size(); ++j) {
            if (ships[j].row != ships[i].row) continue;
            EXPECT_GT(looks[i].PaletteDistance(looks[j]), 0.4f) << "looks like " << ships[j].object->Name();
        }
    }
    // Each player tier is a bigger ship than the one before.
    std::vector<size_t> tiers;
    for (size_t i = 0; i < ships.size(); ++i)
        if (ships[i].row == PlayerTiers) tiers.push_back(i);
    for (size_t t = 1; t < tiers.size(); ++t)
        EXPECT_GT(looks[tiers[t]].pixels, looks[tiers[t - 1]].pixels) << ships[tiers[t]].object->Name();
}

}  // namespace
}  // namespace Korvane::Testing
