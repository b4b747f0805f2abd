// Render tests of the material switches and lights: point light masks, alpha clipping, cull modes, the
// water, and meshes changed after they were first drawn.
#include <gtest/gtest.h>

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "render_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {
class LitRender : public RenderTest {
protected:
    void TearDown() override { RenderSettings::Reset(); }
};

constexpr float Left = 0.5f - 3.0f / 13.33f;
constexpr float Right = 0.5f + 3.0f / 13.33f;
}  // namespace

TEST_F(LitRender, PointLightLightsOnlyTheLayersOfItsMask) {
    const Image frame = Draw("point_light_mask", [](Scene& scene) {
        RenderSettings::SetAmbientLight(Color::Black());
        FrontCamera(scene);
        auto white = Colored(EngineShaders::StandardLit, Color::White());
        Place(scene, "shown", Quad(true), white, {-3, 0, 0}, 3.0f).Object().SetLayer(30);
        Place(scene, "shown", Quad(true), white, {3, 0, 0}, 3.0f);
        SceneObject& key = scene.CreateObject("Commander portrait key");
        key.GetTransform().SetPosition({0, 0, -2});
        auto& light = key.AddComponent<Light>();
        light.SetType(LightType::Point);
        light.SetRange(10.0f);
        light.SetIntensity(2.0f);
        light.SetColor({1.0f, 0.78f, 0.5f, 1.0f});
        light.SetCullingMask(Layers::Bit(30));
    });
    ASSERT_FALSE(frame.Empty());
    const Rgb lit = At(frame, Left, 0.5f);
    EXPECT_GT(lit.r, 150);
    EXPECT_GT(lit.r, lit.b);  // the key light's warm colour
    EXPECT_TRUE(Near(At(frame, Right, 0.5f), {0, 0, 0}, 4));
}

// Programs are made for the number of point lights that reach a draw, so the lights coming and going
// must change which one draws.
TEST_F(LitRender, APointLightThatComesOnLaterLightsTheSurfaceAndGoesAgainWithIt) {
    Light* lamp = nullptr;
    const Image dark = Draw("point_light_later", [&](Scene& scene) {
        RenderSettings::SetAmbientLight(Color::Black());
        FrontCamera(scene);
        Place(scene, "shown", Quad(true), Colored(EngineShaders::StandardLit, Color::White()), {0, 0, 0},
              6.0f);
        SceneObject& key = scene.CreateObject("lamp");
        key.GetTransform().SetPosition({0, 0, -2});
        lamp = &key.AddComponent<Light>();
        lamp->SetType(LightType::Point);
        lamp->SetRange(10.0f);
        lamp->SetIntensity(2.0f);
        lamp->SetEnabled(false);
    });
    ASSERT_FALSE(dark.Empty());
    EXPECT_TRUE(Near(At(dark, 0.5f, 0.5f), {0, 0, 0}, 4));
    lamp->SetEnabled(true);
    driver->Step();
    EXPECT_GT(At(graphics->ReadFrame(), 0.5f, 0.5f).r, 150);
    lamp->SetEnabled(false);
    driver->Step();
    EXPECT_TRUE(Near(At(graphics->ReadFrame(), 0.5f, 0.5f), {0, 0, 0}, 4));
}

// Lighting is worked out at the vertices, which do not know which side the rasteriser will show: a
// material that draws both faces must light the one turned to the camera.
TEST_F(LitRender, BothFacesOfADoubleSidedSurfaceAreLitAsTheSideTheCameraSees) {
    const Image frame = Draw("both_faces_lit", [](Scene& scene) {
        RenderSettings::SetAmbientLight(Color::Black());
        FrontCamera(scene);
        SceneObject& sun = scene.CreateObject("Sun");  // travels +z, from behind the camera
        sun.AddComponent<Light>();
        auto leaf = Colored(EngineShaders::StandardLit, {0.5f, 0.5f, 0.5f, 1.0f});
        leaf->SetFloat("_Cull", 0.0f);
        Place(scene, "front", Quad(true), leaf, {-3, 0, 0}, 3.0f);
        Place(scene, "back", Quad(false), leaf, {3, 0, 0}, 3.0f);
    });
    ASSERT_FALSE(frame.Empty());
    const Rgb front = At(frame, Left, 0.5f);
    EXPECT_GT(front.r, 100);
    EXPECT_TRUE(Near(At(frame, Right, 0.5f), front, 2));
}

TEST_F(LitRender, ABaseMapSetOnlyInARenderersBlockIsDrawn) {
    auto red = Texture2D::Create(1, 1, "red");
    red->SetPixel(0, 0, {1, 0, 0, 1});
    red->Apply();
    const Image frame = Draw("block_base_map", [&](Scene& scene) {
        RenderSettings::SetAmbientLight(Color::White());
        FrontCamera(scene);
        auto plain = Colored(EngineShaders::StandardLit, Color::White());
        Place(scene, "plain", Quad(true), plain, {-3, 0, 0}, 3.0f);
        MaterialPropertyBlock block;
        block.SetTexture("_BaseMap", red);
        Place(scene, "mapped", Quad(true), plain, {3, 0, 0}, 3.0f).SetPropertyBlock(&block);
    });
    ASSERT_FALSE(frame.Empty());
    EXPECT_TRUE(Near(At(frame, Left, 0.5f), {255, 255, 255}, 3));
    EXPECT_TRUE(Near(At(frame, Right, 0.5f), {255, 0, 0}, 3));
}

TEST_F(LitRender, AlphaClippingDropsWhatIsBelowTheCutoffOnlyWithTheKeyword) {
    auto halves = Texture2D::Create(2, 1, "needles");
    halves->SetPixel(0, 0, {0.2f, 0.9f, 0.3f, 0.2f});
    halves->SetPixel(1, 0, {0.2f, 0.9f, 0.3f, 1.0f});
    halves->SetFilter(FilterMode::Point);
    halves->Apply();
    const Image frame = Draw("alpha_clip", [&](Scene& scene) {
        RenderSettings::SetAmbientLight(Color::White());
        FrontCamera(scene);
        for (bool clipped : {true, false}) {
            auto leaf = Colored(EngineShaders::StandardLit, Color::White());
            leaf->SetTexture("_BaseMap", halves);
            leaf->SetFloat("_Cutoff", 0.38f);
            if (clipped) leaf->EnableKeyword("_ALPHATEST_ON");
            Place(scene, "shown", Quad(true), leaf, {0, clipped ? 2.5f : -2.5f, 0}, 4.0f);
        }
    });
    ASSERT_FALSE(frame.Empty());
    const Rgb green{51, 230, 77};
    EXPECT_TRUE(Near(At(frame, 0.42f, 0.75f), {0, 0, 0}));  // clipped half
    EXPECT_TRUE(Near(At(frame, 0.58f, 0.75f), green));
    EXPECT_TRUE(Near(At(frame, 0.42f, 0.25f), green));  // without the keyword both halves show
    EXPECT_TRUE(Near(At(frame, 0.58f, 0.25f), green));
}

TEST_F(LitRender, CullFloatChoosesWhichFacesAreDrawn) {
    struct Case {
        float cull;
        bool facingShows;
        bool awayShows;
    };
    for (const Case c : {Case{0, true, true}, Case{1, false, true}, Case{2, true, false}}) {
        const Image frame = Draw("cull_" + std::to_string(static_cast<int>(c.cull)), [&](Scene& scene) {
            FrontCamera(scene);
            auto material = Colored(EngineShaders::UnlitOpaque, {1, 1, 1, 1});
            material->SetFloat("_Cull", c.cull);
            Place(scene, "shown", Quad(true), material, {-3, 0, 0}, 3.0f);
            Place(scene, "shown", Quad(false), material, {3, 0, 0}, 3.0f);
        });
        ASSERT_FALSE(frame.Empty());
        EXPECT_EQ(At(frame, Left, 0.5f).r > 200, c.facingShows) << "_Cull " << c.cull;
        EXPECT_EQ(At(frame, Right, 0.5f).r > 200, c.awayShows) << "_Cull " << c.cull;
    }
}

TEST_F(LitRender, WaterShowsItsColoursAndMovesOverTime) {
    Image first;
    const auto build = [](Scene& scene) {
        RenderSettings::SetAmbientLight({0.46f, 0.62f, 0.7f, 1.0f});
        SceneObject& eye = scene.CreateObject("Main Camera");
        eye.GetTransform().SetPosition({0, 20, 0});
        eye.GetTransform().LookAt({0, 0, 0}, WorldForward);
        auto& camera = eye.AddComponent<Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(10.0f);
        SceneObject& sun = scene.CreateObject("Sun");
        sun.GetTransform().SetRotation(Euler(42.0f, -19.0f, 0.0f));
        sun.AddComponent<Light>().SetIntensity(2.05f);
        auto water = Colored(EngineShaders::Water, {0.012f, 0.078f, 0.105f, 1.0f});
        water->SetColor("_CrestColor", {0.027f, 0.142f, 0.184f, 2.5f});
        water->SetFloat("_Smoothness", 0.66f);
        // The water works out its swell at the vertices: a grid of one-metre cells, as the battle's sea.
        std::vector<Vec3> points;
        std::vector<std::uint32_t> triangles;
        constexpr std::uint32_t side = 31;
        for (std::uint32_t i = 0; i < side * side; ++i)
            points.push_back(
                {static_cast<float>(i % side) - 15.0f, 0.0f, static_cast<float>(i / side) - 15.0f});
        for (std::uint32_t i = 0; i + side + 1 < side * side; ++i)
            if (i % side != side - 1)
                triangles.insert(triangles.end(), {i, i + side, i + side + 1, i, i + side + 1, i + 1});
        auto grid = Mesh::Create("sea grid");
        grid->SetVertices(std::move(points));
        grid->SetTriangles(std::move(triangles));
        grid->RecalculateNormals();
        Place(scene, "South Coast Ocean", grid, water, {0, 0, 0}, 1.0f);
    };
    first = Draw("water", build);
    ASSERT_FALSE(first.Empty());
    driver->Steps(60, 0.05f);  // three seconds later
    const Image later = graphics->ReadFrame();
    // Dark blue-green sea, neither black nor the camera's default background.
    const Rgb sea = At(first, 0.3f, 0.4f);
    EXPECT_GT(sea.b, sea.r);
    EXPECT_GT(sea.g + sea.b, 20);
    EXPECT_LT(sea.r + sea.g + sea.b, 300);
    int changed = 0;
    for (size_t i = 0; i < first.rgba.size(); i += 4) changed += first.rgba[i + 2] != later.rgba[i + 2];
    EXPECT_GT(changed, static_cast<int>(first.rgba.size() / 4 / 4));
}

// An orthographic camera looks along one direction everywhere, so a sun mirrored straight into it lights
// a smooth plane evenly; seen from the camera's position instead, it made a hot spot in the middle.
TEST_F(LitRender, AnOrthographicViewSeesAMirroredSunEvenlyWithNoHotSpot) {
    const Image frame = Draw("orthographic_highlight", [](Scene& scene) {
        RenderSettings::SetAmbientLight(Color::Black());
        FrontCamera(scene);
        scene.CreateObject("Sun").AddComponent<Light>();  // travels +z, into the plane's face
        auto mirror = Colored(EngineShaders::StandardLit, {0.2f, 0.2f, 0.2f, 1.0f});
        mirror->SetFloat("_Smoothness", 0.9f);
        Place(scene, "mirror", Quad(true), mirror, {0, 0, 0}, 9.0f);
    });
    ASSERT_FALSE(frame.Empty());
    const Rgb middle = At(frame, 0.5f, 0.5f);
    EXPECT_GT(middle.r, 200);  // the highlight is there
    for (const Vec2 at : {Vec2(0.2f, 0.5f), Vec2(0.8f, 0.5f), Vec2(0.5f, 0.1f), Vec2(0.5f, 0.9f)})
        EXPECT_TRUE(Near(At(frame, at.x, at.y), middle, 3)) << at.x << ", " << at.y;
}

TEST_F(LitRender, AMeshChangedAfterItWasDrawnIsDrawnAnew) {
    std::shared_ptr<Mesh> mesh = Quad(true);
    mesh->SetColors({{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}});
    const Image before = Draw("mesh_before_change", [&](Scene& scene) {
        FrontCamera(scene);
        Place(scene, "changing", mesh, Colored(EngineShaders::UnlitOpaque, Color::White()), {0, 0, 0}, 4.0f);
    });
    ASSERT_FALSE(before.Empty());
    EXPECT_TRUE(Near(At(before, 0.5f, 0.5f), {255, 0, 0}));
    mesh->SetColors({{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}});
    driver->Step();
    EXPECT_TRUE(Near(At(graphics->ReadFrame(), 0.5f, 0.5f), {0, 0, 255}));
}

TEST_F(LitRender, DestroyedAssetsLetGoOfTheirGpuCopiesAndAreNoLongerDrawn) {
    std::shared_ptr<Mesh> mesh = Quad(true);
    auto texture = Texture2D::Create(1, 1, "white");
    auto material = Colored(EngineShaders::UnlitOpaque, {1, 1, 0, 1});
    material->SetTexture("_BaseMap", texture);
    const Image before = Draw("destroyed_before", [&](Scene& scene) {
        FrontCamera(scene);
        Place(scene, "doomed", mesh, material, {0, 0, 0}, 4.0f);
    });
    ASSERT_FALSE(before.Empty());
    EXPECT_TRUE(Near(At(before, 0.5f, 0.5f), {255, 255, 0}));
    EXPECT_NE(mesh->Gpu(), nullptr);
    EXPECT_NE(texture->Gpu(), nullptr);
    mesh->Destroy();
    texture->Destroy();
    EXPECT_EQ(mesh->Gpu(), nullptr);
    EXPECT_EQ(texture->Gpu(), nullptr);
    driver->Step();
    EXPECT_TRUE(Near(At(graphics->ReadFrame(), 0.5f, 0.5f), {0, 0, 0}));
}

namespace {
// A sun at a slant, with highlights, for drawings compared merged and one by one.
void HighSun(Scene& scene) {
    SceneObject& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetRotation(Euler(30, -40, 0));
    sun.AddComponent<Light>().SetIntensity(1.2f);
}
template <class Test>
int Pixels(const Image& image, Test test) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) count += test(image.At(x, y));
    return count;
}
// The pixels where two drawings differ by more than 2 levels in a channel.
int DifferingPixels(const Image& a, const Image& b) {
    int count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const auto p = a.At(x, y);
            const auto q = b.At(x, y);
            count += !Near({p[0], p[1], p[2]}, {q[0], q[1], q[2]}, 2);
        }
    return count;
}
}  // namespace

TEST_F(LitRender, DifferentMeshesOfOneMaterialMergedLookAsTheyDoDrawnOneByOne) {
    // A turned, unevenly scaled cube and a turned quad, lit by a sun with highlights, so that positions
    // and normals moved into world space on the CPU must match what the vertex stage does.
    const auto scene = [](bool oneMaterial) {
        return [oneMaterial](Scene& scene) {
            FrontCamera(scene);
            HighSun(scene);
            auto stone = Colored(EngineShaders::StandardLit, {0.8f, 0.5f, 0.3f, 1.0f});
            stone->SetFloat("_Smoothness", 0.6f);
            SceneObject& cube = Primitives::CreateCube(scene, "cube");
            cube.GetComponent<MeshRenderer>()->SetSharedMaterial(stone);
            cube.GetTransform().SetPosition({-3, 0, 0});
            cube.GetTransform().SetRotation(Euler(20, 35, 10));
            cube.GetTransform().SetLocalScale({2.0f, 1.2f, 1.6f});
            Place(scene, "slab", Quad(), oneMaterial ? stone : Material::Copy(*stone), {3, 0, 0}, 3.0f)
                .GetTransform()
                .SetRotation(Euler(10, 25, 0));
        };
    };
    const Image merged = Draw("merged_meshes", scene(true));
    ASSERT_FALSE(merged.Empty());
    EXPECT_EQ(graphics->Renderer().LastFrame().drawCalls, 1);
    const Image apart = Draw("meshes_apart", scene(false));
    EXPECT_EQ(graphics->Renderer().LastFrame().drawCalls, 2);
    EXPECT_GT(Pixels(merged, [](auto p) { return p[0] > 20; }), 1500);  // both shapes are there
    EXPECT_EQ(DifferingPixels(merged, apart), 0);
}

// Parts of materials that differ only in colour, and one with a block that tints it, merged into one
// draw that carries each colour with its vertices, against the same parts drawn one by one because
// their materials do not instance.
TEST_F(LitRender, PartsOfDifferentColoursMergedLookAsTheyDoDrawnOneByOne) {
    const auto scene = [](bool instancing) {
        return [instancing](Scene& scene) {
            FrontCamera(scene);
            HighSun(scene);
            const auto part = [&](Color color) {
                auto made = Colored(EngineShaders::StandardLit, color);
                made->SetFloat("_Smoothness", 0.4f);
                made->SetEnableInstancing(instancing);
                return made;
            };
            SceneObject& cube = Primitives::CreateCube(scene, "hull");
            cube.GetComponent<MeshRenderer>()->SetSharedMaterial(part({0.8f, 0.5f, 0.3f, 1.0f}));
            cube.GetTransform().SetPosition({-3, 0, 0});
            cube.GetTransform().SetRotation(Euler(20, 35, 10));
            Place(scene, "sail", Quad(), part({0.2f, 0.6f, 0.9f, 1.0f}), {3, 1.5f, 0}, 2.5f);
            MaterialPropertyBlock flash;
            flash.SetColor("_BaseColor", {1.0f, 0.9f, 0.2f, 1.0f});
            Place(scene, "flashing flag", Quad(), part({0.2f, 0.6f, 0.9f, 1.0f}), {3, -1.5f, 0}, 2.5f)
                .SetPropertyBlock(&flash);
        };
    };
    const Image merged = Draw("merged_colours", scene(true));
    ASSERT_FALSE(merged.Empty());
    EXPECT_EQ(graphics->Renderer().LastFrame().drawCalls, 1);
    const Image apart = Draw("colours_apart", scene(false));
    EXPECT_EQ(graphics->Renderer().LastFrame().drawCalls, 3);
    EXPECT_EQ(DifferingPixels(merged, apart), 0);
    // The flag shows its block's colour, the sail its material's.
    EXPECT_GT(Pixels(merged, [](auto p) { return p[0] > 180 && p[1] > 160 && p[2] < 100; }), 300);
    EXPECT_GT(Pixels(merged, [](auto p) { return p[2] > 180 && p[0] < 100; }), 300);
}

namespace {
// A faceted ball: every triangle has corners of its own, coloured by the way it faces.
std::shared_ptr<Mesh> FacetedBall() {
    std::vector<Vec3> points;
    std::vector<Color> colors;
    std::vector<std::uint32_t> triangles;
    const int rings = 8;
    const int segments = 12;
    const auto at = [&](int ring, int segment) {
        const float polar = Pi * static_cast<float>(ring) / rings;
        const float around = 2.0f * Pi * static_cast<float>(segment) / segments;
        return Vec3(std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around));
    };
    const auto triangle = [&](Vec3 a, Vec3 b, Vec3 c) {
        Vec3 face = glm::cross(b - a, c - a);
        if (glm::length(face) < 1e-6f) return;
        if (glm::dot(face, a + b + c) < 0.0f) std::swap(b, c);  // the front faces out
        face = glm::normalize(glm::cross(b - a, c - a));
        for (const Vec3& p : {a, b, c}) {
            triangles.push_back(static_cast<std::uint32_t>(points.size()));
            points.push_back(p);
            colors.push_back({0.5f + 0.5f * face.x, 0.5f + 0.5f * face.y, 0.5f + 0.5f * face.z, 1.0f});
        }
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            triangle(at(r, s), at(r + 1, s), at(r + 1, s + 1));
            triangle(at(r, s), at(r + 1, s + 1), at(r, s + 1));
        }
    auto mesh = Mesh::Create("faceted ball");
    mesh->SetVertices(std::move(points));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}
}  // namespace

// Under a view from above, the faces that point down steeply enough to be seen from behind by every
// ball of a batch are left out of the draw, and the balls look exactly as they do through a shader of
// the same code that the renderer does not know, which leaves nothing out; a tilted ball sees the view
// lower and leaves fewer out, and with a mirrored one in the batch none are.
TEST_F(LitRender, FacesSeenFromBehindAreLeftOutWithoutChangingThePicture) {
    ShaderDefinition elsewhere;
    elsewhere.name = "Test/Unlit of its own";
    elsewhere.vertexSource = EngineShaders::SurfaceVertexSource();
    elsewhere.fragmentSource = R"(
uniform vec4 _BaseColor;
in vec4 v_Color;
out vec4 fragColor;
void main() { fragColor = engine_Output(engine_InstanceColor(_BaseColor) * v_Color); }
)";
    Shader::Register(std::move(elsewhere));
    const auto mesh = FacetedBall();
    const int triangles = mesh->TriangleCount();
    const auto scene = [&](std::string_view shader, bool mirrored) {
        return [&, shader, mirrored](Scene& scene) {
            Camera& camera = FrontCamera(scene, 3.0f);
            camera.GetTransform().SetPosition({0, 8, -8});
            camera.GetTransform().SetRotation(Euler(40, 0, 0));
            auto paint = Colored(shader, Color::White());
            paint->SetEnableInstancing(true);
            for (int i = 0; i < 3; ++i)
                Place(scene, "ball", mesh, paint, {-3.0f + 2.5f * static_cast<float>(i), 0, 0}, 1.0f)
                    .GetTransform()
                    .SetRotation(Euler(0, 70.0f * static_cast<float>(i), 0));
            Place(scene, "tilted ball", mesh, paint, {0, 0, 3}, 1.0f)
                .GetTransform()
                .SetRotation(Euler(10, 0, 5));
            if (mirrored)
                Place(scene, "mirrored ball", mesh, paint, {3, 0, 3}, 1.0f)
                    .GetTransform()
                    .SetLocalScale({-1, 1, 1});
        };
    };
    const Image culled = Draw("faces_left_out", scene(EngineShaders::UnlitOpaque, false));
    ASSERT_FALSE(culled.Empty());
    const int drawn = graphics->Renderer().LastFrame().triangles;
    const Image all = Draw("faces_all", scene("Test/Unlit of its own", false));
    EXPECT_EQ(graphics->Renderer().LastFrame().triangles, 4 * triangles);
    EXPECT_LT(drawn, 4 * triangles);
    EXPECT_EQ(DifferingPixels(culled, all), 0);
    EXPECT_GT(Pixels(culled, [](auto p) { return p[0] + p[1] + p[2] > 60; }), 2000);  // the balls are there
    Draw("faces_mirrored", scene(EngineShaders::UnlitOpaque, true));
    EXPECT_EQ(graphics->Renderer().LastFrame().triangles, 5 * triangles);
}
