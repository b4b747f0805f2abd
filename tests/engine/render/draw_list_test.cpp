/*
 * Checks which renderers a camera draws, in what order, and how they are grouped into batches. A
 * small stage puts cubes and lines in front of a camera, builds the draw list afresh for each
 * question, and turns it into object names, so that an expectation reads as one string or list.
 * Opaque things may be grouped freely and stand at their nearest member; transparent ones may be
 * moved back only where the blended picture stays the same, while lines follow a simpler rule of
 * their own.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/platform/headless/headless_driver.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"

using namespace engine;

namespace {
// A camera at the origin looking along +z, and helpers to put things in front of it.
struct Stage {
    // Members are initialised in the order they are declared, so the driver must stay ahead of the
    // scene taken from it, and the scene ahead of the camera created in it.
    HeadlessDriver driver{[](Scene&) {}, 320, 240};
    Scene& scene = driver.GetScene();
    Camera& camera = scene.CreateObject("Main Camera").AddComponent<Camera>();

    // Gives the cube the passed material, which may be null, and returns the renderer so that a
    // test can disable it or set a property block in the same statement.
    MeshRenderer& Cube(const std::string& name, Vec3 at, std::shared_ptr<Material> material, int layer = 0) {
        SceneObject& object = Primitives::CreateCube(scene, name);
        object.GetTransform().SetPosition(at);
        object.SetLayer(layer);
        auto& renderer = *object.GetComponent<MeshRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }
    LineRenderer& Line(const std::string& name, Vec3 from, Vec3 to, std::shared_ptr<Material> material) {
        auto& line = scene.CreateObject(name).AddComponent<LineRenderer>();
        const Vec3 points[] = {from, to};
        line.SetPositions(points);
        line.SetSharedMaterial(std::move(material));
        return line;
    }
    // The batches in drawing order, members by name: "a b | c" is a and b in one draw, then c.
    std::string Batches() {
        // A batch is a range of list.items: count entries starting at first. The names therefore
        // come out in drawing order both between batches and within one.
        DrawList list;
        BuildDrawList(scene, camera, list);
        std::string text;
        for (const DrawBatch& batch : list.batches) {
            if (!text.empty()) text += " | ";
            for (int i = 0; i < batch.count; ++i)
                text += (i ? " " : "") +
                        list.items[static_cast<size_t>(batch.first + i)].renderer->Object().Name();
        }
        return text;
    }
    // The items in drawing order without the batch borders, for tests that care only about
    // selection and sorting.
    std::vector<std::string> Names() {
        DrawList list;
        BuildDrawList(scene, camera, list);
        std::vector<std::string> names;
        for (const DrawItem& item : list.items) names.push_back(item.renderer->Object().Name());
        return names;
    }
};

// Makes a new material on each call. Two calls with the same shader give distinct objects, which
// several batching tests depend on.
std::shared_ptr<Material> Made(std::string_view shader, bool instancing = false) {
    auto material = Material::Create(Shader::Find(shader));
    material->SetEnableInstancing(instancing);
    return material;
}

using Names = std::vector<std::string>;
}  // namespace

TEST(DrawOrder, OpaqueFrontToBackThenTransparentBackToFront) {
    Stage s;
    auto opaque = Made(EngineShaders::StandardLit);
    auto glass = Made(EngineShaders::UnlitTransparent);
    s.Cube("far glass", {0, 0, 30}, glass);
    s.Cube("far rock", {0, 0, 20}, opaque);
    s.Cube("near glass", {0, 0, 10}, glass);
    s.Cube("near rock", {0, 0, 5}, opaque);
    // The cubes are added in another order than they are drawn. Opaque ones go by distance 5 then
    // 20, the transparent ones by 30 then 10, since blending needs the farther one to be there
    // first.
    EXPECT_EQ(s.Names(), (Names{"near rock", "far rock", "far glass", "near glass"}));
}

TEST(DrawOrder, RenderQueueComesBeforeDistance) {
    Stage s;
    auto late = Made(EngineShaders::StandardLit);
    // The shader is the same as the rock's; only the queue differs, and it outweighs the leaf
    // being at distance 3 against 40.
    late->SetRenderQueue(RenderQueue::AlphaTest);
    s.Cube("leaf", {0, 0, 3}, late);
    s.Cube("rock", {0, 0, 40}, Made(EngineShaders::StandardLit));
    EXPECT_EQ(s.Names(), (Names{"rock", "leaf"}));
}

// Each cube besides "seen" and "studio" fails one condition only, so a name that turns up in the
// list points at the check that let it through.
TEST(DrawSelection, OnlyVisibleRenderersOfTheCullingMaskInsideTheView) {
    Stage s;
    auto material = Made(EngineShaders::StandardLit);
    s.Cube("seen", {0, 0, 10}, material);
    s.Cube("studio", {0, 0, 10}, material, 30);
    s.Cube("behind", {0, 0, -10}, material);
    s.Cube("beyond far plane", {0, 0, 2000}, material);
    s.Cube("disabled", {0, 0, 10}, material).SetEnabled(false);
    s.Cube("inactive", {0, 0, 10}, material).Object().SetActive(false);
    s.Cube("no material", {0, 0, 10}, nullptr);
    // The renderer still refers to the material after this; a destroyed one has to count like none
    // at all.
    s.Cube("destroyed material", {0, 0, 10}, Made(EngineShaders::StandardLit)).SharedMaterial()->Destroy();
    s.camera.SetCullingMask(Layers::Everything & ~Layers::Bit(30));
    EXPECT_EQ(s.Names(), (Names{"seen"}));
    // With the mask turned round, the same scene yields just the cube on layer 30.
    s.camera.SetCullingMask(Layers::Bit(30));
    EXPECT_EQ(s.Names(), (Names{"studio"}));
}

TEST(DrawSelection, EachSubMeshDrawsWithItsOwnMaterial) {
    Stage s;
    auto mesh = Mesh::Create("three bands");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetSubMeshCount(3);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({0, 2, 1}, 2);  // sub-mesh 1 stays empty
    SceneObject& object = s.scene.CreateObject("island");
    object.GetTransform().SetPosition({0, 0, 10});
    object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    auto rock = Made(EngineShaders::StandardLit);
    auto sand = Made(EngineShaders::StandardLit);
    auto grass = Made(EngineShaders::StandardLit);
    object.AddComponent<MeshRenderer>().SetSharedMaterials({rock, sand, grass});

    DrawList list;
    BuildDrawList(s.scene, s.camera, list);
    // The empty sub-mesh gives no item, but the materials still go by sub-mesh index: the second
    // item is sub-mesh 2 with grass, not sand.
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].subMesh, 0);
    EXPECT_EQ(list.items[0].material, rock.get());
    EXPECT_EQ(list.items[1].subMesh, 2);
    EXPECT_EQ(list.items[1].material, grass.get());
}

TEST(DrawBatching, SharedMeshAndInstancingMaterialBecomeOneInstancedBatchThatTintsCanJoin) {
    Stage s;
    auto instanced = Made(EngineShaders::StandardLit, true);
    auto single = Made(EngineShaders::StandardLit, false);
    // The pines stand at z = 10, 11 and 12, with the other cubes of this material placed between
    // or beside them in depth.
    for (int i = 0; i < 3; ++i) s.Cube("pine" + std::to_string(i), {float(i), 0, 10.0f + i}, instanced);
    s.Cube("layer3", {0, 0, 12}, instanced, 3);
    MaterialPropertyBlock tint;
    tint.SetColor("_BaseColor", Color::Black());
    s.Cube("tinted", {0, 0, 10.5f}, instanced).SetPropertyBlock(&tint);
    // Starts as a copy of the tint, so the smoothness is the one thing that keeps this cube out of
    // the instanced batch.
    MaterialPropertyBlock glossy = tint;
    glossy.SetFloat("_Smoothness", 0.9f);
    s.Cube("glossy", {0, 0, 11.5f}, instanced).SetPropertyBlock(&glossy);
    s.Cube("boxA", {0, 0, 20}, single);
    s.Cube("boxB", {0, 0, 21}, single);

    // The pines with the tinted one at their nearest member; a block setting more than the tint and
    // another layer each draw alone; the boxes, whose material does not instance, merge.
    EXPECT_EQ(s.Batches(), "pine0 tinted pine1 pine2 | glossy | layer3 | boxA boxB");
    DrawList list;
    BuildDrawList(s.scene, s.camera, list);
    std::vector<DrawKind> kinds;
    for (const DrawBatch& b : list.batches) kinds.push_back(b.kind);
    EXPECT_EQ(kinds, (std::vector<DrawKind>{DrawKind::Instanced, DrawKind::Single, DrawKind::Single,
                                            DrawKind::Merged}));
}

TEST(DrawBatching, SmallMeshesOfOneMaterialThatWouldDrawAloneMergeIntoOne) {
    Stage s;
    auto rock = Made(EngineShaders::StandardLit, true);
    // Builds a new mesh for each name, so no two islands share one and instancing has nothing to
    // repeat. Each ring adds three vertices and one triangle: 10 rings make 30 vertices.
    const auto island = [&](const std::string& name, Vec3 at, int rings) {
        auto mesh = Mesh::Create(name);
        std::vector<Vec3> points;
        std::vector<std::uint32_t> triangles;
        for (int i = 0; i < rings * 3; ++i) {
            points.push_back({static_cast<float>(i % 3) * 0.3f, static_cast<float>(i / 3) * 0.01f, 0});
            // The third vertex of a ring closes its triangle; at i = 5 the indices are 3, 4 and 5.
            if (i % 3 == 2)
                triangles.insert(triangles.end(),
                                 {std::uint32_t(i - 2), std::uint32_t(i - 1), std::uint32_t(i)});
        }
        mesh->SetVertices(std::move(points));
        mesh->SetTriangles(std::move(triangles));
        SceneObject& object = s.scene.CreateObject(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(rock);
        return &renderer;
    };
    island("isle0", {0, 0, 10}, 10);
    island("isle1", {1, 0, 12}, 10);
    // The limit is passed as the number of rings, so the mesh has three times as many vertices as
    // may be merged.
    island("huge", {-1, 0, 11}, static_cast<int>(MergedMeshVertexLimit));  // over the limit
    MaterialPropertyBlock glossy;
    glossy.SetFloat("_Smoothness", 0.9f);
    island("glossy", {2, 0, 13}, 10)->SetPropertyBlock(&glossy);
    island("isle2", {0, 0, 14}, 10);
    // The merged batch stands at isle0's distance of 10, ahead of huge at 11, and takes isle1 at
    // 12 and isle2 at 14 along.
    EXPECT_EQ(s.Batches(), "isle0 isle1 isle2 | huge | glossy");
}

// Materials that instance join a merged mesh with the others that differ from them only in colour, which
// goes with each mesh's vertices, and so do renderers whose block only tints; anything else that
// differs keeps a mesh apart.
TEST(DrawBatching, SmallMeshesOfMaterialsDifferingOnlyInColourMergeWhenTheyInstance) {
    Stage s;
    // Returns a new material each time, so parts can join only if the materials' values are
    // compared and not their addresses.
    const auto material = [](Color color, float smoothness, bool instancing) {
        auto made = Made(EngineShaders::StandardLit, instancing);
        made->SetColor("_BaseColor", color);
        made->SetFloat("_Smoothness", smoothness);
        return made;
    };
    const Color red{0.8f, 0.1f, 0.1f, 1};
    const Color grey{0.4f, 0.4f, 0.4f, 1};
    // A one-triangle mesh of its own for each part. The renderer is returned so that a property
    // block can be put on it.
    const auto part = [&](const std::string& name, float z, std::shared_ptr<Material> look) -> MeshRenderer& {
        auto mesh = Mesh::Create(name);
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh->SetTriangles({0, 1, 2});
        SceneObject& object = s.scene.CreateObject(name);
        object.GetTransform().SetPosition({0, 0, z});
        object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(std::move(look));
        return renderer;
    };
    part("hull", 10, material(red, 0.2f, true));
    part("deck", 11, material(grey, 0.2f, true));
    part("guns", 12, material(grey, 0.45f, true));   // another smoothness
    part("crate", 13, material(grey, 0.2f, false));  // does not instance
    MaterialPropertyBlock flash;
    flash.SetColor("_BaseColor", Color::White());
    part("flashing sail", 14, material(red, 0.2f, true)).SetPropertyBlock(&flash);
    MaterialPropertyBlock glossy;
    glossy.SetFloat("_Smoothness", 0.9f);
    part("glossy mast", 15, material(red, 0.2f, true)).SetPropertyBlock(&glossy);
    auto other = Made(EngineShaders::UnlitOpaque, true);
    other->SetColor("_BaseColor", grey);
    part("unlit flag", 16, other);
    // The sail at 14 joins the hull's batch at 10, ahead of guns at 12, because its block changes
    // only the colour. The mast's block changes the smoothness, and the flag has another shader,
    // so both stay apart.
    EXPECT_EQ(s.Batches(), "hull deck flashing sail | guns | crate | glossy mast | unlit flag");
}

// Transparent quads, back to front, join a draw further back only where that changes no pixel.
struct TransparentCase {
    const char* what;
    // name, material ("add" and "otherAdd" additive, "alpha" and "other" alpha-blended), x, distance
    std::vector<std::tuple<const char*, const char*, float, float>> quads;
    // The expected text in the form that Stage::Batches gives.
    const char* batches;
};

// GoogleTest finds this overload by the argument's type and prints the description in place of the
// raw bytes of the struct.
void PrintTo(const TransparentCase& c, std::ostream* out) {
    *out << c.what;
}

class TransparentBatching : public ::testing::TestWithParam<TransparentCase> {};

TEST_P(TransparentBatching, JoinsOnlyWhereThePictureStaysTheSame) {
    Stage s;
    auto add = Made(EngineShaders::UnlitAdditive, true);
    auto otherAdd = Made(EngineShaders::UnlitAdditive, true);
    auto alpha = Made(EngineShaders::UnlitTransparent, true);
    auto otherAlpha = Made(EngineShaders::UnlitTransparent, true);
    for (const auto& [name, kind, x, z] : GetParam().quads) {
        const std::string_view k = kind;
        // A kind other than the three named here falls through to the second alpha material, which
        // is how "other" gets it.
        auto material = k == "add" ? add : k == "otherAdd" ? otherAdd : k == "alpha" ? alpha : otherAlpha;
        MeshRenderer& quad = s.Cube(name, {x, 0, z}, material);
        MaterialPropertyBlock tint;  // each its own colour, as the game's flashes and puffs are
        // Differing tints must not prevent a join, as they would if only renderers without a block
        // were batched.
        tint.SetColor("_BaseColor", {x, z, 1, 1});
        quad.SetPropertyBlock(&tint);
    }
    EXPECT_EQ(s.Batches(), GetParam().batches) << GetParam().what;
}

// Adding light gives the same sum in any order, so a2 may move back past another additive quad. An
// alpha quad dims what is behind it, so moving a2 back past one that overlaps it would dim a2 as
// well. In the last case a2 is held in front of b for that reason, and a3, off to the side, joins
// a2's draw.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransparentBatching,
    ::testing::Values(
        TransparentCase{"additive ones add up in any order",
                        {{"a1", "add", 0, 30}, {"b", "otherAdd", 0, 20}, {"a2", "add", 0, 10}},
                        "a1 a2 | b"},
        TransparentCase{"an alpha quad in between, in front of the far one, keeps the near one apart",
                        {{"a1", "add", 0, 30}, {"b", "other", 0, 20}, {"a2", "add", 0, 10}},
                        "a1 | b | a2"},
        TransparentCase{"an alpha quad in between elsewhere on the screen lets them join",
                        {{"a1", "alpha", 0, 30}, {"b", "other", 8, 20}, {"a2", "alpha", 0, 10}},
                        "a1 a2 | b"},
        TransparentCase{
            "alpha ones of one material joined only past what they do not cover",
            {{"a1", "alpha", 0, 40}, {"b", "other", 0, 30}, {"a2", "alpha", 0, 20}, {"a3", "alpha", 6, 10}},
            "a1 | b | a2 a3"}));

// Camera-facing quads under the battle's kind of view, an orthographic camera looking down at a
// bearing: each quad's world box stands out of its plane and covers more of the screen than the quad.
// The far and near flashes sit side by side with the smoke between them on the screen, so that only
// the boxes overlap; where the quads themselves overlap, the smoke still keeps the flashes apart.
TEST(DrawBatching, TransparentQuadsOverlapByTheirOwnCornersNotTheirBoxes) {
    // The quads are one unit wide. With a gap of 0.15 the smoke's centre is 1.15 across and its
    // edge at 0.65, clear of the flash's edge at 0.5. With -0.15 that edge is at 0.35, and the two
    // overlap.
    for (const float gap : {0.15f, -0.15f}) {
        Stage s;
        Transform& eye = s.camera.GetTransform();
        eye.SetRotation(Euler(40, 33, 0));
        // Without perspective the offset across means the same on the screen at distances 30, 20
        // and 10.
        s.camera.SetOrthographic(true);
        s.camera.SetOrthographicSize(5);
        auto quad = Mesh::Create("quad");
        quad->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
        quad->SetTriangles({0, 2, 1, 0, 3, 2});
        auto flare = Made(EngineShaders::UnlitAdditive, true);
        auto smoke = Made(EngineShaders::UnlitTransparent, true);
        const Vec3 right = eye.Right();
        const Vec3 ahead = eye.Forward();
        const std::tuple<const char*, std::shared_ptr<Material>, float, float> quads[] = {
            {"far flash", flare, 0.0f, 30.0f},
            {"smoke", smoke, 1.0f + gap, 20.0f},
            {"near flash", flare, 0.0f, 10.0f}};
        for (const auto& [name, material, across, distance] : quads) {
            SceneObject& object = s.scene.CreateObject(name);
            // Placed along the camera's own axes, which works because the camera is at the origin.
            // Taking over its rotation as well makes the quad lie parallel to the screen.
            object.GetTransform().SetPosition(right * across + ahead * distance);
            object.GetTransform().SetRotation(eye.Rotation());
            object.AddComponent<MeshFilter>().SetSharedMesh(quad);
            object.AddComponent<MeshRenderer>().SetSharedMaterial(material);
        }
        // A test by world boxes would find an overlap for both gaps and keep the flashes apart
        // even where the smoke touches neither.
        EXPECT_EQ(s.Batches(), gap > 0.0f ? "far flash near flash | smoke" : "far flash | smoke | near flash")
            << "gap " << gap;
    }
}

// Unlike the quads above, lines of one material join even past something transparent that overlaps
// them: near trail at 10 is drawn with far trail at 30, before the smoke at 20. The opaque shore
// comes first, and the line with a block stays alone at its own distance of 12.
TEST(DrawBatching, LinesOfOneMaterialDrawAsOneBatchAtTheFarthest) {
    Stage s;
    auto glow = Made(EngineShaders::UnlitTransparent);
    auto foam = Made(EngineShaders::UnlitOpaque);
    s.Line("far trail", {-1, 0, 30}, {1, 0, 30}, glow);
    s.Cube("smoke", {0, 0, 20}, Made(EngineShaders::UnlitTransparent));
    s.Line("near trail", {-1, 0, 10}, {1, 0, 10}, glow);
    s.Line("shore", {-1, 0, 15}, {1, 0, 15}, foam);
    s.Line("tinted trail", {-1, 0, 12}, {1, 0, 12}, glow);
    MaterialPropertyBlock tint;
    tint.SetColor("_BaseColor", Color::Black());
    s.scene.Find("tinted trail")->GetComponent<LineRenderer>()->SetPropertyBlock(&tint);
    EXPECT_EQ(s.Batches(), "shore | far trail near trail | smoke | tinted trail");
}

// Line materials alike in everything draw as one; one that differs in a value draws apart.
TEST(DrawBatching, LinesOfMaterialsAlikeInEverythingDrawAsOne) {
    Stage s;
    auto trail = Made(EngineShaders::UnlitTransparent);
    auto wash = Made(EngineShaders::UnlitTransparent);
    auto ring = Made(EngineShaders::UnlitTransparent);
    // The colour is the only value in which this material differs from the other two.
    ring->SetColor("_BaseColor", {1, 0.5f, 0, 1});
    s.Line("trail", {0, 0, 10}, {1, 0, 10}, trail);
    s.Line("ring", {0, 0, 11}, {1, 0, 11}, ring);
    s.Line("wash", {0, 0, 12}, {1, 0, 12}, wash);
    // trail and wash share no material object, yet their equal values make one batch. It stands at
    // the farther of the two, 12, and so comes before ring at 11, with wash ahead of trail inside
    // it.
    EXPECT_EQ(s.Batches(), "wash trail | ring");
}

TEST(DrawSelection, LinesDrawWithTheirFirstMaterial) {
    Stage s;
    SceneObject& object = s.scene.CreateObject("Shoreline wash");
    auto& line = object.AddComponent<LineRenderer>();
    const Vec3 points[] = {{-1, 0, 10}, {1, 0, 10}};
    line.SetPositions(points);
    // The line has its positions already, so the missing material alone accounts for the empty
    // list.
    EXPECT_TRUE(s.Names().empty());  // no material: nothing to draw
    line.SetSharedMaterial(Made(EngineShaders::UnlitAdditive));
    EXPECT_EQ(s.Names(), (Names{"Shoreline wash"}));
}
