#include "engine/assets/model_loader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../render/render_fixture.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "glb_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {
std::string FrigateFile() {
    const std::string path = TestFile("frigate.glb");
    EXPECT_TRUE(WriteFrigate(path));
    return path;
}
}  // namespace

TEST(GlbModel, NodesMeshesAndMaterialsArriveInTheEngineFrame) {
    const auto model = LoadModel(FrigateFile());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->name, "frigate");
    ASSERT_EQ(model->nodes.size(), 2u);
    ASSERT_EQ(model->roots, std::vector<int>{0});
    const ModelNode& root = model->nodes[0];
    EXPECT_EQ(root.name, "Frigate");
    EXPECT_EQ(root.position, Vec3(-2, 0, 0));  // x mirrored
    // Turned a quarter toward glTF's +x, which is the engine's −x.
    const Vec3 forward = root.rotation * WorldForward;
    EXPECT_NEAR(forward.x, -1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);

    const Mesh& mesh = *model->meshes.at(0);
    EXPECT_EQ(mesh.Name(), "Frigate hull");
    ASSERT_EQ(mesh.SubMeshCount(), 2);
    const auto& v = mesh.Vertices();
    const auto& t = mesh.Triangles(0);
    EXPECT_EQ(v[t[0]], Vec3(-1, 0, 0));
    // Still facing +z after the mirror: the front face and the normal agree.
    const Vec3 face = glm::cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]);
    EXPECT_GT(face.z, 0.0f);
    EXPECT_EQ(mesh.Normals()[t[0]], Vec3(0, 0, 1));

    ASSERT_EQ(model->materials.size(), 2u);
    const Material& paint = *model->materials[0];
    EXPECT_EQ(paint.Name(), "Hull paint");
    EXPECT_EQ(paint.GetShader()->Name(), EngineShaders::StandardLit);
    EXPECT_EQ(paint.GetColor("_BaseColor"), Color(0.8f, 0.1f, 0.1f, 1.0f));
    EXPECT_FLOAT_EQ(paint.GetFloat("_Smoothness"), 0.75f);
    EXPECT_EQ(model->nodes[1].materials, (std::vector<int>{0, 1}));
}

TEST(GlbModel, MissingOrBrokenFilesGiveOneErrorNamingTheFileAndNoModel) {
    const std::string garbage = TestFile("garbage.glb");
    std::ofstream(garbage) << "this is not a model";
    const std::string truncated = TestFile("truncated.glb");
    {
        std::ifstream whole(FrigateFile(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(whole)), {});
        std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    const int meshes = Mesh::LiveCount();
    const int materials = Material::LiveCount();
    for (const std::string& path : {TestFile("no such model.glb"), garbage, truncated}) {
        LogCapture log;
        EXPECT_EQ(LoadModel(path), nullptr) << path;
        const auto errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << path;
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
    }
    EXPECT_EQ(Mesh::LiveCount(), meshes);
    EXPECT_EQ(Material::LiveCount(), materials);
}

namespace {
class GlbRender : public RenderTest {};
}  // namespace

TEST_F(GlbRender, InstantiatedModelShowsItsMaterialsWhereTheFilePutsThem) {
    const auto model = LoadModel(FrigateFile());
    ASSERT_TRUE(model);
    const Image frame = Draw("glb_model", [&](Scene& scene) {
        RenderSettings::SetAmbientLight(Color::White());  // no sun: each surface shows its base colour
        Camera& camera = FrontCamera(scene, 2.0f);
        camera.GetTransform().SetPosition({-10, 0.5f, -1.5f});
        camera.GetTransform().LookAt({0, 0.5f, -1.5f});
        SceneObject& ship = Instantiate(scene, *model);
        EXPECT_EQ(
            ship.GetTransform().Child(0)->Object().GetComponent<MeshRenderer>()->SharedMaterials().size(),
            2u);
    });
    RenderSettings::Reset();
    ASSERT_FALSE(frame.Empty());
    // The red triangle above the blue one, both facing the camera on the −x side.
    EXPECT_TRUE(Near(At(frame, 0.453f, 0.575f), {204, 26, 26}));
    EXPECT_TRUE(Near(At(frame, 0.453f, 0.425f), {26, 51, 230}));
    EXPECT_TRUE(Near(At(frame, 0.9f, 0.5f), {0, 0, 0}));
}
