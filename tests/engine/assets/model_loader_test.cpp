/*
 * Loads small .glb files through LoadModel and checks both outcomes: a well-formed file arrives as
 * nodes, meshes and materials in the engine's frame, while a bad one gives a null model and a
 * single error line that holds its path. The frigate of the fixture feeds each test, either whole,
 * cut in half, drawn to an image, or split into its JSON and binary chunks, edited and joined
 * again. Each file is written under TestFile just before it is loaded.
 */
#include "engine/assets/model_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "../render/render_fixture.h"
#include "engine/assets/gltf_node_tree.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "glb_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {
// Writes the file anew on each call, so no test relies on another having run. EXPECT_TRUE is used
// because a failing ASSERT_TRUE returns without a value, which a function returning a string
// cannot do.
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
    // The file's 0.70710678 is a rounded √½, so the turned vector is compared within 1e-5, not
    // exactly.
    EXPECT_NEAR(forward.x, -1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);

    const Mesh& mesh = *model->meshes.at(0);
    EXPECT_EQ(mesh.Name(), "Frigate hull");
    ASSERT_EQ(mesh.SubMeshCount(), 2);
    const auto& v = mesh.Vertices();
    const auto& t = mesh.Triangles(0);
    // The corner (1, 0, 0) of the file, mirrored. It must still come first in the triangle, so the
    // winding may be turned by swapping the other two corners but not by moving this one.
    EXPECT_EQ(v[t[0]], Vec3(-1, 0, 0));
    // Still facing +z after the mirror: the front face and the normal agree.
    const Vec3 face = glm::cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]);
    // In file order the mirrored corners (-1, 0, 0), (-2, 0, 0), (-1, 1, 0) would give a cross
    // product with z = -1. With the last two swapped it is +1, which is what this line asks for.
    EXPECT_GT(face.z, 0.0f);
    EXPECT_EQ(mesh.Normals()[t[0]], Vec3(0, 0, 1));

    ASSERT_EQ(model->materials.size(), 2u);
    const Material& paint = *model->materials[0];
    EXPECT_EQ(paint.Name(), "Hull paint");
    EXPECT_EQ(paint.GetShader()->Name(), EngineShaders::StandardLit);
    EXPECT_EQ(paint.GetColor("_BaseColor"), Color(0.8f, 0.1f, 0.1f, 1.0f));
    // Smoothness is one minus the file's roughness: 1 - 0.25.
    EXPECT_FLOAT_EQ(paint.GetFloat("_Smoothness"), 0.75f);
    // One entry for each primitive, in order, each an index into model->materials.
    EXPECT_EQ(model->nodes[1].materials, (std::vector<int>{0, 1}));
}

TEST(GlbModel, MissingOrBrokenFilesGiveOneErrorNamingTheFileAndNoModel) {
    const std::string garbage = TestFile("garbage.glb");
    std::ofstream(garbage) << "this is not a model";
    const std::string truncated = TestFile("truncated.glb");
    {
        std::ifstream whole(FrigateFile(), std::ios::binary);
        // The empty braces make the end-of-stream iterator, so the string takes in the whole file.
        std::string bytes((std::istreambuf_iterator<char>(whole)), {});
        // The first half keeps the .glb header, whose stated total length is now more than the
        // file holds. The temporary stream closes at the end of the statement, so the bytes are on
        // disk before the load.
        std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    // Compared again after the loop, so a load that fails partway must not leave a mesh or
    // material alive. Starting from the current count, not zero, allows for objects that already
    // exist.
    const int meshes = Mesh::LiveCount();
    const int materials = Material::LiveCount();
    for (const std::string& path : {TestFile("no such model.glb"), garbage, truncated}) {
        // A new capture for each path, so that the count of one error belongs to this load alone.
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
// A suite of its own, because googletest does not let TEST and TEST_F share one suite name.
class GlbRender : public RenderTest {};
}  // namespace

TEST_F(GlbRender, InstantiatedModelShowsItsMaterialsWhereTheFilePutsThem) {
    const auto model = LoadModel(FrigateFile());
    ASSERT_TRUE(model);
    const Image frame = Draw("glb_model", [&](Scene& scene) {
        RenderSettings::SetAmbientLight(Color::White());  // no sun: each surface shows its base colour
        Camera& camera = FrontCamera(scene, 2.0f);
        // The quarter turn lays the hull's x = -1 to -2 along z = -1 to -2, and the hull's offset
        // lifts it by 0.5. The camera therefore looks at the middle of both triangles, at the
        // height where red ends and blue begins.
        camera.GetTransform().SetPosition({-10, 0.5f, -1.5f});
        camera.GetTransform().LookAt({0, 0.5f, -1.5f});
        SceneObject& ship = Instantiate(scene, *model);
        EXPECT_EQ(
            ship.GetTransform().Child(0)->Object().GetComponent<MeshRenderer>()->SharedMaterials().size(),
            2u);
    });
    // Comes before the next ASSERT, which could leave the test with the white ambient light still
    // set.
    RenderSettings::Reset();
    ASSERT_FALSE(frame.Empty());
    // The red triangle above the blue one, both facing the camera on the −x side.
    EXPECT_TRUE(Near(At(frame, 0.453f, 0.575f), {204, 26, 26}));
    // The base colour (0.1, 0.2, 0.9) times 255, rounded: 25.5 to 26, 51, and 229.5 to 230.
    EXPECT_TRUE(Near(At(frame, 0.453f, 0.425f), {26, 51, 230}));
    EXPECT_TRUE(Near(At(frame, 0.9f, 0.5f), {0, 0, 0}));
}

namespace {
// A file beyond the pack that a URI reaches for by climbing out of the model's folder.
std::string OutsideFile() {
    // The file exists and holds 64 bytes, so a refusal cannot be put down to a missing file. Eight
    // steps up reach the root from a folder up to eight levels deep, since ".." at the root stays
    // there, and the absolute path then leads down again.
    const std::string path = TestFile("outside_the_pack.bin");
    std::ofstream(path, std::ios::binary) << std::string(64, 'x');
    return "../../../../../../../../" + std::filesystem::absolute(path).string();
}

// Appends bytes to the binary chunk behind a view of their own, and returns the view.
int AddView(GlbChunks& glb, const std::vector<unsigned char>& bytes) {
    while (glb.bin.size() % 4 != 0) glb.bin.push_back(0);
    // The offset is the chunk's size before the new bytes go in, so the view has to be described
    // ahead of the insert.
    glb.json["bufferViews"].push_back(
        {{"buffer", 0}, {"byteOffset", glb.bin.size()}, {"byteLength", bytes.size()}});
    glb.bin.insert(glb.bin.end(), bytes.begin(), bytes.end());
    // Without this the new view would lie past the buffer's declared length, and the file would be
    // wrong in a second way that the case does not mean to test.
    glb.json["buffers"][0]["byteLength"] = glb.bin.size();
    return static_cast<int>(glb.json["bufferViews"].size()) - 1;
}

// The start of a PNG: its signature and a header claiming 5000 × 5000 RGBA pixels, enough to learn the
// size without decoding.
std::vector<unsigned char> HugePngHeader() {
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                      0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // One pass for the width and one for the height: 0x1388 is 19 × 256 + 136.
    for (int side = 0; side < 2; ++side)
        for (unsigned char byte : {0x00, 0x00, 0x13, 0x88}) png.push_back(byte);  // 5000, big-endian
    for (unsigned char byte : {8, 6, 0, 0, 0, 0, 0, 0, 0}) png.push_back(byte);   // RGBA 8-bit, then the CRC
    return png;
}

// One way to spoil the frigate: edit changes the parsed chunks in place, and what labels the
// failure trace.
struct HostileEdit {
    const char* what;
    std::function<void(GlbChunks&)> edit;
    const char* reason;  // what the error line must say
};

// The frigate's accessors and views come in the order its fixture adds them: the first primitive's
// positions (0), normals (1) and indices (2), then the second's; node 0 is the root, node 1 its hull.
const HostileEdit HostileEdits[] = {
    {"an accessor count whose byte size wraps to nothing",
     [](GlbChunks& g) { g.json["accessors"][0]["count"] = 4611686018427387905u; },
     "an accessor runs past its buffer view"},
    {"a view offset whose sum with the accessor's size wraps",
     [](GlbChunks& g) {
         // This is 2^64 - 616. Adding the 720 bytes of the view wraps in 64 bits to 104, which
         // would pass for a position inside the buffer's 158 bytes.
         g.json["bufferViews"][0]["byteOffset"] = 18446744073709551000u;
         g.json["bufferViews"][0]["byteLength"] = 720;
         // Sixty positions of 12 bytes fill the 720-byte view exactly, so the accessor agrees with
         // its view and the view's own bounds are what is tested.
         g.json["accessors"][0]["count"] = 60;
     },
     "a buffer view runs past its buffer"},
    {"an accessor offset far past its view",
     [](GlbChunks& g) { g.json["accessors"][0]["byteOffset"] = 18446744073709551000u; },
     "an accessor runs past its buffer view"},
    {"a stride shorter than the elements", [](GlbChunks& g) { g.json["bufferViews"][0]["byteStride"] = 4; },
     "stride below their size"},
    {"a missing buffer view", [](GlbChunks& g) { g.json["accessors"][0]["bufferView"] = 40; },
     "buffer view 40 is missing"},
    {"an index past the vertices",
     [](GlbChunks& g) { g.bin[g.json["bufferViews"][2]["byteOffset"].get<size_t>()] = 7; },
     "an index points past the vertices"},
    {"an image view past its buffer",
     [](GlbChunks& g) {
         g.json["images"] = {{{"bufferView", AddView(g, HugePngHeader())}, {"mimeType", "image/png"}}};
         // The last view is the one AddView has just appended, so this must follow the call.
         g.json["bufferViews"].back()["byteOffset"] = 18446744073709551000u;
     },
     "an image runs past its buffer"},
    {"an image of more pixels than the cap",
     [](GlbChunks& g) {
         // The view is left within its buffer here; it is the header's claim of 25 million pixels
         // that must be refused.
         g.json["images"] = {{{"bufferView", AddView(g, HugePngHeader())}, {"mimeType", "image/png"}}};
     },
     "more pixels than the cap"},
    {"a buffer URI that climbs out of the pack",
     [](GlbChunks& g) {
         // Added as a second buffer, so the first still describes the binary chunk. The length
         // matches what OutsideFile writes.
         g.json["buffers"].push_back({{"uri", OutsideFile()}, {"byteLength", 64}});
     },
     "names the external file"},
    {"an image URI that climbs out of the pack",
     [](GlbChunks& g) {
         g.json["images"] = {{{"uri", OutsideFile()}}};
     },
     "names the external file"},
    {"a cycle through the top node", [](GlbChunks& g) { g.json["nodes"][1]["children"] = {0}; },
     "node 0 hangs in two places"},
    {"a cycle apart from the scene",
     [](GlbChunks& g) {
         // Nodes 2 and 3 become each other's child and hang from no scene root, so a walk down
         // from the roots would never meet them.
         g.json["nodes"].push_back({{"children", {3}}});
         g.json["nodes"].push_back({{"children", {2}}});
     },
     "node 2 lies in a cycle"},
    {"a node under two parents",
     [](GlbChunks& g) {
         g.json["nodes"].push_back(nlohmann::json::object());
         g.json["nodes"][0]["children"] = {1, 2};
         // Node 2 now has parents 0 and 1. There is no cycle, only a node reached twice.
         g.json["nodes"][1]["children"] = {2};
     },
     "node 2 hangs in two places"},
    {"a chain of nodes deeper than the limit",
     [](GlbChunks& g) {
         for (int level = 0; level < DeepestModelNode; ++level) {
             // The index the node will have once pushed below. The first pass hangs node 2 under
             // the hull, and the finished chain is DeepestModelNode + 2 levels deep, past the
             // limit whatever its value.
             const int node = static_cast<int>(g.json["nodes"].size());
             g.json["nodes"][node - 1]["children"] = {node};
             g.json["nodes"].push_back(nlohmann::json::object());
         }
     },
     "levels in the node tree"},
};
}  // namespace

TEST(GlbModel, HostileFieldsAreRefusedWithOneLineSayingWhy) {
    const std::string path = TestFile("hostile.glb");
    const auto write = [&](const GlbChunks& glb) {
        const std::vector<unsigned char> bytes = JoinGlb(glb);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    // The unedited round trip must load first; otherwise a fault in splitting or joining would
    // pass for a refusal in the cases below.
    write(SplitGlb(Frigate().Glb()));
    ASSERT_TRUE(LoadModel(path)) << "the frigate, split and joined again, still loads";
    for (const HostileEdit& hostile : HostileEdits) {
        SCOPED_TRACE(hostile.what);
        // Edits work in place, so each case starts from a newly built frigate and carries nothing
        // over from the one before.
        GlbChunks glb = SplitGlb(Frigate().Glb());
        hostile.edit(glb);
        write(glb);
        LogCapture log;
        EXPECT_EQ(LoadModel(path), nullptr);
        const auto errors = log.Texts(LogLevel::Error);
        // Guards errors[0] below. A failure here ends the test, so the remaining cases do not run.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(hostile.reason), std::string::npos) << errors[0];
    }
}
