// Render tests: scenes drawn through the offscreen driver and checked as a person would look at them.
#include <gtest/gtest.h>

#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "render_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {
// Adds nothing to the fixture but gives the suite its name. Draw leaves the graphics and driver
// alive when it returns, so a test can still read frame statistics or textures until its next
// Draw.
class SceneRender : public RenderTest {};
}  // namespace

TEST_F(SceneRender, LitCubeShowsItsColourBrighterOnTheSunnySide) {
    const Image frame = Draw("lit_cube", [](Scene& scene) {
        FrontCamera(scene, 2.0f);
        // Ambient light is set through a static call and not on the scene, which is why Reset is
        // called once the picture has been taken.
        RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1.0f});
        SceneObject& sun = scene.CreateObject("Sun");
        sun.GetTransform().SetRotation(Euler(30.0f, 20.0f, 0.0f));  // from upper left behind the camera
        sun.AddComponent<Light>().SetIntensity(1.0f);
        SceneObject& cube = Primitives::CreateCube(scene, "cube");
        cube.GetTransform().SetRotation(Euler(25.0f, 35.0f, 0.0f));
        cube.GetComponent<MeshRenderer>()->SetSharedMaterial(
            Colored(EngineShaders::StandardLit, {0.9f, 0.2f, 0.1f, 1.0f}));
    });
    ASSERT_FALSE(frame.Empty());
    RenderSettings::Reset();
    const Rgb centre = At(frame, 0.5f, 0.5f);
    EXPECT_GT(centre.r, 60);
    // A ratio is checked because the light's angle and strength decide the brightness. The
    // material's red is 4.5 times its green, so asking for more than 3 leaves room for rounding.
    EXPECT_GT(centre.r, 3 * centre.g);                      // red, lit
    EXPECT_TRUE(Near(At(frame, 0.02f, 0.02f), {0, 0, 0}));  // background corner
}

namespace {
// Four colours in the quarters of a 2 × 2 texture: red bottom-left, green bottom-right, blue top-left,
// white top-right.
std::shared_ptr<Texture2D> QuarterTexture() {
    // Pixel (0, 0) is the bottom-left one, which matches uv (0, 0) of the fixture's quad.
    auto texture = Texture2D::Create(2, 2, "quarters");
    texture->SetPixel(0, 0, {1, 0, 0, 1});
    texture->SetPixel(1, 0, {0, 1, 0, 1});
    texture->SetPixel(0, 1, {0, 0, 1, 1});
    texture->SetPixel(1, 1, {1, 1, 1, 1});
    // With two pixels a side, smooth filtering would blend the quarters into each other. Point
    // sampling keeps each one flat, so the test can expect exact colours.
    texture->SetFilter(FilterMode::Point);
    texture->Apply();
    return texture;
}
}  // namespace

TEST_F(SceneRender, TexturedQuadShowsEachQuarterWhereTheTextureHasIt) {
    const Image frame = Draw("textured_quad", [](Scene& scene) {
        FrontCamera(scene);
        // White is the neutral tint, leaving the texture's own colours unchanged.
        auto material = Colored(EngineShaders::UnlitOpaque, Color::White());
        material->SetTexture("_BaseMap", QuarterTexture());
        Place(scene, "quad", Quad(), material, {0, 0, 0}, 8.0f);
    });
    ASSERT_FALSE(frame.Empty());
    // The quad covers the middle 8 of the 13.3 × 10 view.
    EXPECT_TRUE(Near(At(frame, 0.35f, 0.25f), {255, 0, 0}));
    // A picture fraction of 0.65 is 2 units right of centre, which on a quad 8 wide is u = 0.75,
    // well inside the right half. The last check, at 0.05, lies 6 units left and so beyond the
    // quad's edge at 4.
    EXPECT_TRUE(Near(At(frame, 0.65f, 0.25f), {0, 255, 0}));
    EXPECT_TRUE(Near(At(frame, 0.35f, 0.75f), {0, 0, 255}));
    EXPECT_TRUE(Near(At(frame, 0.65f, 0.75f), {255, 255, 255}));
    EXPECT_TRUE(Near(At(frame, 0.05f, 0.5f), {0, 0, 0}));
}

TEST_F(SceneRender, AdditiveSpriteBrightensAndAlphaSpriteBlendsOverWhatIsBehind) {
    const Image frame = Draw("sprites", [](Scene& scene) {
        FrontCamera(scene);
        // The camera looks along +z from -10, so z = 5 puts the wall behind both sprites. At 20
        // units it overfills the view, giving a known grey to blend with.
        Place(scene, "grey wall", Quad(), Colored(EngineShaders::UnlitOpaque, {0.4f, 0.4f, 0.4f, 1}),
              {0, 0, 5}, 20.0f);
        auto glow = Colored(EngineShaders::UnlitAdditive, {0.5f, 0.0f, 0.0f, 1.0f});
        glow->SetFloat("_Cull", 0);
        auto glass = Colored(EngineShaders::UnlitTransparent, {0.0f, 0.0f, 1.0f, 0.5f});
        // The game's camera-facing quads show their back to the camera: _Cull 0 draws them.
        auto backQuad = Quad();
        // Turned half round, the quad shows its back, so it would vanish if _Cull 0 were not
        // honoured. The glass keeps its front to the camera and needs no such setting.
        SceneObject& flash = Place(scene, "flash", backQuad, glow, {-3, 0, 0}, 3.0f).Object();
        flash.GetTransform().SetRotation(Euler(0, 180, 0));
        Place(scene, "glass", Quad(), glass, {3, 0, 0}, 3.0f);
    });
    ASSERT_FALSE(frame.Empty());
    EXPECT_TRUE(Near(At(frame, 0.5f, 0.5f), {102, 102, 102}, 4));
    // Three units of a view 13.33 wide is a shift of 0.225. Red adds up to 0.9, which is 230 of
    // 255, while green and blue stay at the wall's 102.
    EXPECT_TRUE(Near(At(frame, 0.5f - 3.0f / 13.33f, 0.5f), {230, 102, 102}, 6));  // 0.4 + 0.5 red
    // Red and green are half of 0.4, giving 51. Blue is 0.2 from the wall plus 0.5 from the glass,
    // giving 0.7 or 179.
    EXPECT_TRUE(Near(At(frame, 0.5f + 3.0f / 13.33f, 0.5f), {51, 51, 179}, 6));    // half grey, half blue
}

TEST_F(SceneRender, PropertyBlockTintsOneOfTwoRenderersSharingAMaterial) {
    // Made outside the scene builder so that the last check can read the material after the frame
    // and see that the tint did not reach it.
    std::shared_ptr<Material> shared = Colored(EngineShaders::UnlitOpaque, {0.0f, 0.8f, 0.0f, 1.0f});
    const Image frame = Draw("property_block", [&](Scene& scene) {
        FrontCamera(scene);
        Place(scene, "plain", Quad(), shared, {-3, 0, 0}, 3.0f);
        MaterialPropertyBlock block;
        block.SetColor("_BaseColor", {1.0f, 0.5f, 0.0f, 1.0f});
        // The block is a local that is gone by the time the frame is drawn. That works because the
        // renderer keeps its own copy.
        Place(scene, "tinted", Quad(), shared, {3, 0, 0}, 3.0f).SetPropertyBlock(&block);
    });
    ASSERT_FALSE(frame.Empty());
    EXPECT_TRUE(Near(At(frame, 0.5f - 3.0f / 13.33f, 0.5f), {0, 204, 0}));
    EXPECT_TRUE(Near(At(frame, 0.5f + 3.0f / 13.33f, 0.5f), {255, 128, 0}));
    EXPECT_EQ(shared->GetColor("_BaseColor"), Color(0.0f, 0.8f, 0.0f, 1.0f));
}

TEST_F(SceneRender, FlashedRenderersOfOneMaterialDrawInOneInstancedCallEachInItsOwnColour) {
    // Two materials, a row each of quads tinted one by one through property blocks (the last quad of
    // each row keeps its material's colour), so both batches share the frame's instance buffer.
    auto flash = Colored(EngineShaders::UnlitOpaque, {0.0f, 0.0f, 1.0f, 1.0f});
    auto tint = Colored(EngineShaders::UnlitOpaque, {1.0f, 1.0f, 0.0f, 1.0f});
    // Instancing is switched on per material, and both need it for the count of two draws below.
    flash->SetEnableInstancing(true);
    tint->SetEnableInstancing(true);
    // Red rises by 0.2, or 51 of 255, per column. That is far beyond the tolerance of 12, so a
    // quad drawn with its neighbour's colour fails. Green and blue tell the rows apart in the same
    // way.
    const auto colourOf = [](int row, int column) {
        return Color(0.2f * static_cast<float>(column), row == 0 ? 1.0f : 0.3f, row == 0 ? 0.0f : 0.6f, 1.0f);
    };
    constexpr int Columns = 5;
    const Image frame = Draw("flashed_instances", [&](Scene& scene) {
        FrontCamera(scene);
        // One mesh is shared by all ten quads, since an instanced draw repeats a single mesh.
        auto quad = Quad();
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < Columns; ++column) {
                MeshRenderer& renderer =
                    Place(scene, "quad", quad, row == 0 ? flash : tint,
                          {-5.0f + 2.5f * static_cast<float>(column), row == 0 ? 2.0f : -2.0f, 0}, 1.5f);
                // Without a block the last quad must fall back to its material's colour, blue in
                // the first row and yellow in the second, even though it is in a batch with tinted
                // ones.
                if (column == Columns - 1) continue;
                MaterialPropertyBlock block;
                block.SetColor("_BaseColor", colourOf(row, column));
                renderer.SetPropertyBlock(&block);
            }
    });
    ASSERT_FALSE(frame.Empty());
    const RenderStats& stats = graphics->Renderer().LastFrame();
    // Ten quads become two draws, one for each material. A block that broke its quad out of the
    // batch would raise this number.
    EXPECT_EQ(stats.drawCalls, 2);
    EXPECT_EQ(stats.instancedDraws, 2);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < Columns; ++column) {
            const Color c =
                column == Columns - 1 ? (row == 0 ? Color(0, 0, 1) : Color(1, 1, 0)) : colourOf(row, column);
            // Turns world x into a picture fraction: column 0 at -5 lands on 0.125 and column 4 at
            // 5 on 0.875. The rows at 2 and -2 of a view 10 tall land on 0.7 and 0.3.
            const float fx = 0.5f + (-5.0f + 2.5f * static_cast<float>(column)) / 13.33f;
            const float fy = row == 0 ? 0.7f : 0.3f;
            EXPECT_TRUE(Near(At(frame, fx, fy),
                             {static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
                              static_cast<int>(c.b * 255.0f + 0.5f)}))
                << "row " << row << ", column " << column;
        }
}

TEST_F(SceneRender, CullingMaskHidesTheLayersItLeavesOut) {
    const Image frame = Draw("culling_mask", [](Scene& scene) {
        Camera& camera = FrontCamera(scene);
        // Takes one layer out of the full mask, so objects on other layers are still drawn.
        camera.SetCullingMask(Layers::Everything & ~Layers::Bit(30));
        Place(scene, "seen", Quad(), Colored(EngineShaders::UnlitOpaque, {1, 1, 0, 1}), {-3, 0, 0}, 3.0f);
        Place(scene, "studio", Quad(), Colored(EngineShaders::UnlitOpaque, {1, 0, 1, 1}), {3, 0, 0}, 3.0f)
            .Object()
            .SetLayer(30);
    });
    ASSERT_FALSE(frame.Empty());
    // At 12 pixels per unit a quad of 3 units covers about 36 × 36, or 1296 pixels, so 500 is a
    // loose lower bound. The hidden quad is counted over the whole picture, so it cannot turn up
    // elsewhere unnoticed.
    EXPECT_GT(Count(frame, {255, 255, 0}), 500);
    EXPECT_EQ(Count(frame, {255, 0, 255}), 0);
}

TEST_F(SceneRender, LineRibbonAndClosedLoopShowTheirBlendedColours) {
    const Image frame = Draw("lines", [](Scene& scene) {
        FrontCamera(scene);
        auto glow = Colored(EngineShaders::UnlitAdditive, Color::White());
        auto& bar = scene.CreateObject("bar").AddComponent<LineRenderer>();
        const Vec3 ends[] = {{-6, -3, 0}, {6, -3, 0}};
        bar.SetPositions(ends);
        bar.SetWidthMultiplier(1.0f);
        bar.SetStartColor({1, 0, 0, 1});
        bar.SetEndColor({0, 0, 1, 1});
        bar.SetSharedMaterial(glow);

        SceneObject& ringObject = scene.CreateObject("ring");
        ringObject.GetTransform().SetPosition({0, 1.5f, 0});
        ringObject.GetTransform().SetLocalScale(Vec3(3.0f));
        ringObject.GetTransform().SetRotation(Euler(-90, 0, 0));  // the unit circle of xz turned to face us
        auto& ring = ringObject.AddComponent<LineRenderer>();
        std::vector<Vec3> circle;
        // 64 steps of Pi / 32 make one full turn, and the last point stops one step short of the
        // first. SetLoop closes that gap.
        for (int i = 0; i < 64; ++i) circle.push_back({std::sin(i * Pi / 32), 0, std::cos(i * Pi / 32)});
        ring.SetPositions(circle);
        ring.SetLoop(true);
        // The points are read in the object's own space, so its position, scale and rotation
        // apply: the unit circle becomes a ring of radius 3 around y = 1.5.
        ring.SetUseWorldSpace(false);
        ring.SetWidthMultiplier(0.4f);
        ring.SetStartColor({0, 1, 0, 1});
        ring.SetEndColor({0, 1, 0, 1});
        ring.SetSharedMaterial(glow);
    });
    ASSERT_FALSE(frame.Empty());
    EXPECT_EQ(graphics->Renderer().LastFrame().drawCalls, 1);  // both lines share one buffer and one draw
    const float barY = 0.5f - 3.0f / 10.0f;
    // 0.08 is x = -5.6, about 3 % along a bar that starts at -6, so the colour there is still
    // nearly pure red. The check at 0.92 mirrors this for blue.
    EXPECT_GT(At(frame, 0.08f, barY).r, 200);  // red at the start
    EXPECT_GT(At(frame, 0.92f, barY).b, 200);  // blue at the end
    const Rgb middle = At(frame, 0.5f, barY);
    EXPECT_NEAR(middle.r, middle.b, 40);  // blended half way
    // The ring: green on its rim all round, empty inside.
    const float cx = 0.5f;
    const float cy = 0.5f + 1.5f / 10.0f;
    // The radius of 3 is divided by the view's width for x and by its height for y, because
    // picture fractions are not square. The ring's lowest point, near -1.5, stays clear of the
    // bar's top at -2.5, so the additive colours do not mix.
    for (Vec2 d : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
        EXPECT_GT(At(frame, cx + d.x * 3.0f / 13.33f, cy + d.y * 3.0f / 10.0f).g, 200) << d.x << "," << d.y;
    EXPECT_TRUE(Near(At(frame, cx, cy), {0, 0, 0}));
}

TEST_F(SceneRender, RenderTextureFromASecondCameraShowsOnAQuad) {
    // Held by the test itself, since the texture is read back after the scene has been built and
    // drawn.
    std::shared_ptr<RenderTexture> portrait = RenderTexture::Create(64, 80, 24, "Commander close-up");
    // The sample count is set before the texture is allocated.
    portrait->SetAntiAliasing(2);
    portrait->Allocate();
    const Image frame = Draw("render_texture", [&](Scene& scene) {
        Camera& main = FrontCamera(scene);
        // Keeps the studio's cube out of the main view, so any orange there must have come through
        // the texture.
        main.SetCullingMask(Layers::Everything & ~Layers::Bit(30));
        // The studio, far below: an orange cube on layer 30 seen by its own camera.
        SceneObject& studio = scene.CreateObject("studio");
        studio.GetTransform().SetPosition({0, -100, 0});
        SceneObject& subject = Primitives::CreateCube(scene, "subject", &studio.GetTransform());
        subject.SetLayer(30);
        subject.GetTransform().SetLocalScale({1, 1, 1});
        subject.GetComponent<MeshRenderer>()->SetSharedMaterial(
            Colored(EngineShaders::UnlitOpaque, {1, 0.5f, 0, 1}));
        SceneObject& eye = scene.CreateObject("Commander close-up camera", &studio.GetTransform());
        // The position is relative to the studio, so the camera follows it down to y = -100 and
        // looks along +z at the cube 5 units ahead.
        eye.GetTransform().SetLocalPosition({0, 0, -5});
        auto& close = eye.AddComponent<Camera>();
        close.SetOrthographic(true);
        // The view is 2 units tall and, at 64 by 80, 1.6 wide. The unit cube therefore spans 0.25
        // to 0.75 of the height and leaves background above and below.
        close.SetOrthographicSize(1.0f);
        close.SetCullingMask(Layers::Bit(30));
        close.SetBackgroundColor({0.0f, 0.0f, 0.6f, 1.0f});
        close.SetTargetTexture(portrait);
        close.SetDepth(-1);  // drawn before the main camera, which shows it
        auto screen = Colored(EngineShaders::UnlitOpaque, Color::White());
        screen->SetTexture("_BaseMap", portrait);
        Place(scene, "portrait", Quad(), screen, {0, 0, 0}, 8.0f);
    });
    ASSERT_FALSE(frame.Empty());
    // Read while the graphics that drew it still exist, as the next Draw would replace them.
    const Image texture = graphics->ReadTexture(*portrait);
    OffscreenGraphics::Save(texture, "render_texture_portrait.png");
    // Inside the texture: the cube fills the middle, the background shows at the edges.
    EXPECT_TRUE(Near(At(texture, 0.5f, 0.5f), {255, 128, 0}));
    EXPECT_TRUE(Near(At(texture, 0.5f, 0.02f), {0, 0, 153}));
    // On the quad in the main view: the same.
    EXPECT_TRUE(Near(At(frame, 0.5f, 0.5f), {255, 128, 0}));
    // 3.8 units up on a quad reaching 4 is near the texture's top edge, above the cube, so the
    // studio's blue of 0.6 × 255 = 153 shows. The last check lies outside the quad, where the main
    // camera's black remains.
    EXPECT_TRUE(Near(At(frame, 0.5f, 0.5f + 3.8f / 10.0f), {0, 0, 153}));
    EXPECT_TRUE(Near(At(frame, 0.05f, 0.5f), {0, 0, 0}));
}
