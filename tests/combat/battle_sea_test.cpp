// The battle's sea grid under the views the battle takes: it must reach every corner of the screen (a
// corner it misses shows the frame's clear colour), lie along the view, and keep its vertices on the
// same points of the sea while the view holds still or barely moves, or the swell would shimmer.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "combat/battle_sea.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/platform/headless/headless_driver.h"
#include "engine/render/camera.h"

namespace Korvane {
namespace {

using engine::Vec2;
using engine::Vec3;

struct View {
    std::string name;
    Vec3 target;
    Vec3 offset;  // of the camera from the target
    float size;   // orthographic half-height; 0 for a perspective view of 60°
};

class SeaGrid : public ::testing::Test {
protected:
    void Build(const View& view, int width = 1600, int height = 900) {
        driver = std::make_unique<engine::HeadlessDriver>(
            [&](engine::Scene& scene) {
                engine::SceneObject& eye = scene.CreateObject("Main Camera");
                eye.SetTag("MainCamera");
                camera = &eye.AddComponent<engine::Camera>();
                sea = &scene.CreateObject("South Coast Ocean").AddComponent<SeaSurface>();
                Aim(view);
            },
            width, height);
        driver->Step();
    }
    void Aim(const View& view) {
        camera->SetOrthographic(view.size > 0.0f);
        camera->SetOrthographicSize(view.size);
        camera->SetFieldOfView(60.0f);
        camera->SetFarClipPlane(500.0f);
        engine::Transform& eye = camera->GetTransform();
        eye.SetPosition(view.target + view.offset);
        eye.SetRotation(engine::LookRotation(-view.offset));
    }

    // Where a screen corner's line meets the sea, in the grid's cells from its middle.
    Vec2 CornerOnGrid(Vec2 corner) const {
        const engine::Ray ray = camera->ScreenPointToRay(corner);
        const Vec3 hit = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
        const engine::Transform& grid = sea->GetTransform();
        const Vec3 local = glm::inverse(grid.Rotation()) * (hit - grid.Position()) / sea->Spacing();
        return {local.x, local.z};
    }

    std::unique_ptr<engine::HeadlessDriver> driver;
    engine::Camera* camera = nullptr;
    SeaSurface* sea = nullptr;
};

TEST_F(SeaGrid, ReachesEveryCornerOfTheViewAndLiesAlongIt) {
    const View views[] = {
        {"battle follow", {3.0f, 0.0f, -7.0f}, {17.0f, 25.0f, -26.0f}, 11.8f},
        {"opening overview", {0.0f, 0.0f, 8.0f}, {-24.0f, 32.5f, -31.0f}, 43.0f},
        {"turned far round", {-40.0f, 0.0f, 25.0f}, {-20.0f, 22.0f, 18.0f}, 9.0f},
        {"perspective", {10.0f, 0.0f, 10.0f}, {0.0f, 30.0f, -30.0f}, 0.0f},
    };
    for (const auto& [width, height] : {std::pair{1600, 900}, {2400, 1080}}) {
        for (const View& view : views) {
            SCOPED_TRACE(testing::Message() << view.name << " at " << width << "x" << height);
            Build(view, width, height);
            const auto w = static_cast<float>(width);
            const auto h = static_cast<float>(height);
            for (const Vec2 corner : {Vec2(0.0f), Vec2(w, 0.0f), Vec2(0.0f, h), Vec2(w, h)}) {
                const Vec2 at = CornerOnGrid(corner);
                EXPECT_LT(std::max(std::abs(at.x), std::abs(at.y)), 0.5f * SeaSurface::Cells)
                    << "corner (" << corner.x << ", " << corner.y << ") at (" << at.x << ", " << at.y << ")";
            }
            // Turned about y alone, within ten degrees of the view's bearing.
            const engine::Transform& grid = sea->GetTransform();
            EXPECT_NEAR(grid.Up().y, 1.0f, 1e-5f);
            const Vec3 ahead = glm::normalize(Vec3(-view.offset.x, 0.0f, -view.offset.z));
            EXPECT_GT(glm::dot(grid.Forward(), ahead), std::cos(10.1f * engine::DegToRad));
        }
    }
}

TEST_F(SeaGrid, KeepsItsVerticesWhereTheyWereWhileTheViewBarelyMovesOrTurns) {
    // The battle's view looks along a bearing of −33°, the grid along −30°.
    const View battle{"battle follow", Vec3(0.0f), {17.0f, 25.0f, -26.0f}, 11.8f};
    Build(battle);
    const engine::Transform& grid = sea->GetTransform();
    const Vec3 position = grid.Position();
    const engine::Quat rotation = grid.Rotation();
    const float spacing = sea->Spacing();
    const auto turned = [&](Vec3 target, float degrees) {
        View view = battle;
        view.target = target;
        view.offset = engine::Euler(0.0f, degrees, 0.0f) * battle.offset;
        Aim(view);
        driver->Step();
    };
    // Less than a cell along, and round past the middle between two of the grid's steps and back:
    // nothing moves.
    for (const float degrees : {-4.5f, -4.2f, -4.6f, 1.0f}) {
        turned({0.3f * spacing, 0.0f, -0.2f * spacing}, degrees);
        EXPECT_EQ(grid.Position(), position) << degrees;
        EXPECT_EQ(grid.Rotation(), rotation) << degrees;
        EXPECT_EQ(sea->Spacing(), spacing) << degrees;
    }
    // Sailing on, the grid follows in steps of two cells along its own axes, so every vertex lands on a
    // point of the sea another stood on before.
    turned({23.0f, 0.0f, 41.0f}, 1.0f);
    const Vec3 moved = glm::inverse(rotation) * (grid.Position() - position) / (2.0f * spacing);
    EXPECT_NEAR(moved.x, std::nearbyint(moved.x), 1e-3f);
    EXPECT_NEAR(moved.z, std::nearbyint(moved.z), 1e-3f);
    EXPECT_NE(grid.Position(), position);
    // Turned well away, it turns too.
    turned({23.0f, 0.0f, 41.0f}, -9.0f);
    EXPECT_NEAR(engine::BearingOf(grid.Forward()) * engine::RadToDeg, -45.0f, 1e-3f);
}

}  // namespace
}  // namespace Korvane
