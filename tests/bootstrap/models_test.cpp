// Every model parses back as glTF with the node layout the loader expects, its facets face out, and
// each is shaped for its job: ships about 4 m long, bow to +z, floating at y = 0; the player's tiers
// growing; commanders framed by the portrait studio; the cliff as large as the catalogue says.
#include "tests/bootstrap/pack_fixture.h"

#include <tiny_gltf.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>

namespace Korvane::Bootstrap::Testing {
namespace {

// The corners are in the game's coordinates and winding order. The normal comes from the file and
// is not computed from the corners, so that the two can be checked against each other.
struct Facet {
    glm::vec3 a, b, c;
    glm::vec3 normal;  // as stored
    float Area() const { return 0.5f * glm::length(glm::cross(b - a, c - a)); }
    glm::vec3 Centre() const { return (a + b + c) / 3.0f; }
};

// The name is that of the glTF node and the material that of its primitive's material; the tests
// require the two to be equal.
struct LoadedPart {
    std::string name;
    std::string material;
    std::vector<Facet> facets;
};

// A model in the game's coordinates, converted the way docs/content-pack.md tells the loader to.
struct LoadedModel {
    std::string name;
    std::vector<LoadedPart> parts;
    // The bounds start inverted, so the first corner read replaces both. A model that no part
    // could be read for keeps min above max.
    glm::vec3 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};

    // Copies the facets of all parts into a new vector, so the result does not depend on the model
    // staying alive.
    std::vector<Facet> AllFacets() const {
        std::vector<Facet> all;
        for (const LoadedPart& part : parts) all.insert(all.end(), part.facets.begin(), part.facets.end());
        return all;
    }
    // Looks for the full node name: "Hull" in the model "Raider" finds "Raider Hull". Returns null
    // when there is no such part, so callers must check; the pointer is into parts and lives as
    // long as the model does.
    const LoadedPart* Part(const std::string& suffix) const {
        for (const LoadedPart& part : parts) {
            if (part.name == name + " " + suffix) return &part;
        }
        return nullptr;
    }
};

// Adds the view's offset and the accessor's to reach the first element. The caller must pick the T
// that the accessor's component type calls for, and steps through the data as tightly packed. The
// pointer is into the model's buffer, so gltf must outlive it.
template <typename T>
const T* AccessorData(const tinygltf::Model& gltf, int index) {
    const tinygltf::Accessor& accessor = gltf.accessors.at(index);
    const tinygltf::BufferView& view = gltf.bufferViews.at(accessor.bufferView);
    return reinterpret_cast<const T*>(gltf.buffers.at(view.buffer).data.data() + view.byteOffset +
                                      accessor.byteOffset);
}

// glTF lets a mesh store its indices in 16 or 32 bits, so the width is looked up for each read; a
// component type other than these two records a failure.
std::uint32_t IndexAt(const tinygltf::Model& gltf, int accessor, std::size_t i) {
    const int type = gltf.accessors.at(accessor).componentType;
    if (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) return AccessorData<std::uint16_t>(gltf, accessor)[i];
    EXPECT_EQ(type, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    return AccessorData<std::uint32_t>(gltf, accessor)[i];
}

// Mirrors x: (1, 2, 3) becomes (-1, 2, 3). A mirroring changes no lengths, so the same conversion
// serves for positions and for unit normals.
glm::vec3 ToGame(const float* v) {
    return {-v[0], v[1], v[2]};
}

// Returns void because the ASSERT macros need it. When one fails, the part is not added to the
// model and Load goes on with the next child, so later tests see a model with fewer parts.
void ReadPart(const tinygltf::Model& gltf, const tinygltf::Node& node, LoadedModel& model) {
    ASSERT_GE(node.mesh, 0) << node.name;
    const tinygltf::Mesh& mesh = gltf.meshes.at(node.mesh);
    ASSERT_EQ(mesh.primitives.size(), 1u) << node.name;
    const tinygltf::Primitive& primitive = mesh.primitives[0];
    EXPECT_EQ(primitive.mode, TINYGLTF_MODE_TRIANGLES);
    const int position = primitive.attributes.at("POSITION");
    const int normal = primitive.attributes.at("NORMAL");
    EXPECT_EQ(gltf.accessors.at(position).componentType, TINYGLTF_COMPONENT_TYPE_FLOAT);
    EXPECT_EQ(gltf.accessors.at(normal).type, TINYGLTF_TYPE_VEC3);
    // tinygltf stores -1 for an index that the file leaves out, so these two require an indexed
    // mesh and a material before either is used to look something up.
    ASSERT_GE(primitive.indices, 0);
    ASSERT_GE(primitive.material, 0);
    const tinygltf::Material& material = gltf.materials.at(primitive.material);
    EXPECT_EQ(material.pbrMetallicRoughness.baseColorFactor.size(), 4u);

    LoadedPart part{node.name, material.name, {}};
    const float* positions = AccessorData<float>(gltf, position);
    const float* normals = AccessorData<float>(gltf, normal);
    const std::size_t count = gltf.accessors.at(primitive.indices).count;
    // Whole triangles only: the loop below reads the indices i, i + 1 and i + 2.
    ASSERT_EQ(count % 3, 0u);
    for (std::size_t i = 0; i < count; i += 3) {
        // Mirroring x turns each facet inside out, so the loader swaps two of its corners.
        const std::uint32_t a = IndexAt(gltf, primitive.indices, i),
                            b = IndexAt(gltf, primitive.indices, i + 2),
                            c = IndexAt(gltf, primitive.indices, i + 1);
        // Only the first corner's normal is kept, to stand for the whole facet. Corner a is not
        // one of the two swapped, so it is the first in the file too.
        Facet facet{ToGame(positions + 3 * a), ToGame(positions + 3 * b), ToGame(positions + 3 * c),
                    ToGame(normals + 3 * a)};
        // The bounds grow from corners that facets use, so a vertex no index refers to has no
        // effect on them.
        for (const glm::vec3& p : {facet.a, facet.b, facet.c}) {
            model.min = glm::min(model.min, p);
            model.max = glm::max(model.max, p);
        }
        part.facets.push_back(facet);
    }
    model.parts.push_back(part);
}

// Parses a .glb of the fresh pack and reads each direct child of the root as one part. Positions
// are taken as stored, with no node transform applied.
LoadedModel Load(const std::string& file) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model gltf;
    std::string error, warning;
    LoadedModel model;
    EXPECT_TRUE(loader.LoadBinaryFromFile(&gltf, &error, &warning, (FreshPack() / file).string())) << error;
    EXPECT_EQ(gltf.scenes.size(), 1u);
    // ASSERT cannot be used in a function that returns a value, so this records the failure and
    // returns an empty model before the root node is looked up.
    if (gltf.scenes.empty() || gltf.scenes[0].nodes.size() != 1) {
        ADD_FAILURE() << file << ": a scene with one root node";
        return model;
    }
    const tinygltf::Node& root = gltf.nodes.at(gltf.scenes[0].nodes[0]);
    model.name = root.name;
    EXPECT_LT(root.mesh, 0) << "the root carries no mesh of its own";
    for (int child : root.children) ReadPart(gltf, gltf.nodes.at(child), model);
    return model;
}

// Each file is parsed once per process, so a parsing failure shows up in the first test that asks
// for the file. The references stay valid as the cache grows, since std::map does not move its
// elements; the tier test holds two of them at once.
const LoadedModel& Loaded(const std::string& file) {
    static std::map<std::string, LoadedModel> cache;
    auto found = cache.find(file);
    if (found == cache.end()) found = cache.emplace(file, Load(file)).first;
    return found->second;
}

// Gives a list for either shape of field: a single path, such as raiderShip, becomes a list of
// one.
std::vector<std::string> Files(const char* field) {
    std::vector<std::string> files;
    const auto& value = Catalogue().at(field);
    if (value.is_string()) return {value.get<std::string>()};
    for (const auto& entry : value) files.push_back(entry.get<std::string>());
    return files;
}

// The order of the fields matters: the test of the root names compares against it, as it does for
// AllModelFiles.
std::vector<std::string> ShipFiles() {
    std::vector<std::string> files;
    for (const char* field : {"playerShips", "raiderShip", "enemyShips", "bossShips"}) {
        for (const std::string& file : Files(field)) files.push_back(file);
    }
    return files;
}

std::vector<std::string> AllModelFiles() {
    std::vector<std::string> files = ShipFiles();
    for (const char* field : {"bossCommanders", "coastCliff"}) {
        for (const std::string& file : Files(field)) files.push_back(file);
    }
    return files;
}

TEST(Models, RootNodesCarryTheirEnglishNames) {
    const std::vector<std::string> expected = {"Korvane Tier 1",
                                               "Korvane Tier 2",
                                               "Korvane Tier 3",
                                               "Korvane Tier 4",
                                               "Korvane Tier 5",
                                               "Raider",
                                               "Enemy Grade 1",
                                               "Enemy Grade 2",
                                               "Enemy Grade 3",
                                               "Enemy Grade 4",
                                               "Enemy Grade 5",
                                               "Boss Flagship Black Tide",
                                               "Boss Flagship Iron Castle",
                                               "Boss Flagship Sea Ghost",
                                               "Commander Kurogane",
                                               "Commander Akatsuki",
                                               "Commander Onimaru",
                                               "Commander Shiranui",
                                               "Commander Kage Orochi",
                                               "Commander Sea Ghost",
                                               "Coast Cliff"};
    std::vector<std::string> names;
    // 5 + 1 + 5 + 3 ships, 6 commanders and the cliff make 21 names, so a model added to the
    // catalogue needs its name in the list above, at the same position.
    for (const std::string& file : AllModelFiles()) names.push_back(Loaded(file).name);
    EXPECT_EQ(names, expected);
}

// One material per part node, named like it: the game tints every renderer from its own material.
TEST(Models, EachPartIsANodeWithAMaterialOfItsOwn) {
    for (const std::string& file : AllModelFiles()) {
        const LoadedModel& model = Loaded(file);
        EXPECT_GE(model.parts.size(), 2u) << file;
        for (const LoadedPart& part : model.parts) {
            EXPECT_TRUE(part.name.starts_with(model.name + " ")) << part.name;
            EXPECT_EQ(part.material, part.name);
            EXPECT_FALSE(part.facets.empty()) << part.name;
        }
    }
}

TEST(Models, FacetsAreFlatShadedAndFaceOutward) {
    for (const std::string& file : AllModelFiles()) {
        SCOPED_TRACE(file);
        double volume = 0.0;
        for (const Facet& facet : Loaded(file).AllFacets()) {
            // A facet without area normalizes to NaN, which fails the comparison below, so such
            // facets are caught here as well.
            const glm::vec3 winding = glm::normalize(glm::cross(facet.b - facet.a, facet.c - facet.a));
            // Both are unit vectors, so 0.999 allows an angle of about 2.5 degrees between them.
            ASSERT_GT(glm::dot(winding, facet.normal), 0.999f)
                << "a normal disagrees with its facet's winding";
            volume += glm::dot(facet.a, glm::cross(facet.b, facet.c)) / 6.0;
        }
        // Every piece is a closed solid, so outward facets enclose a positive volume.
        EXPECT_GT(volume, 0.05);
    }
}

TEST(Models, ShipsAreAboutFourMetresLongAndFloat) {
    for (const std::string& file : ShipFiles()) {
        SCOPED_TRACE(file);
        const LoadedModel& ship = Loaded(file);
        // Size over all parts, not only the hull: anything that sticks out counts towards the
        // length, the width and the height.
        const glm::vec3 size = ship.max - ship.min;
        EXPECT_GE(size.z, 3.5f);
        EXPECT_LE(size.z, 4.9f);
        // A ship 4 m long must be less than 2 m wide.
        EXPECT_LT(size.x, 0.5f * size.z);
        // The lowest point lies under the waterline at y = 0, but by less than 0.6 m.
        EXPECT_LT(ship.min.y, 0.0f);
        EXPECT_GT(ship.min.y, -0.6f);
        EXPECT_GT(ship.max.y, 1.0f);
        float above = 0.0f, below = 0.0f;
        // Each facet counts whole for the side its centre is on, even when it crosses the
        // waterline.
        for (const Facet& facet : ship.AllFacets()) (facet.Centre().y > 0.0f ? above : below) += facet.Area();
        EXPECT_GT(above, 3.0f * below);
    }
}

// The stern is a broad transom and the bow a point: the tenth of the hull nearest +z is narrow.
TEST(Models, ShipsPointTheirBowAlongPlusZ) {
    for (const std::string& file : ShipFiles()) {
        SCOPED_TRACE(file);
        const LoadedModel& ship = Loaded(file);
        const LoadedPart* hull = ship.Part("Hull");
        ASSERT_NE(hull, nullptr);
        // The length and both ends are those of the whole ship, while the widths below are
        // measured on the hull's corners alone.
        const float length = ship.max.z - ship.min.z;
        float bowWidth = 0.0f, sternWidth = 0.0f;
        for (const Facet& facet : hull->facets) {
            for (const glm::vec3& p : {facet.a, facet.b, facet.c}) {
                // The bands at the two ends are each 0.15 of the length, 0.6 m on a ship of 4 m.
                // Both widths are half widths, the farthest distance from the centre line, so they
                // compare directly.
                if (p.z > ship.max.z - 0.15f * length) bowWidth = std::max(bowWidth, std::abs(p.x));
                if (p.z < ship.min.z + 0.15f * length) sternWidth = std::max(sternWidth, std::abs(p.x));
            }
        }
        EXPECT_LT(bowWidth, 0.6f * sternWidth);
    }
}

// A ship without a "Guns" part counts as having 0 facets, so the first tier may be unarmed, but
// each later one must have more than the one before it.
std::size_t GunFacets(const LoadedModel& ship) {
    const LoadedPart* guns = ship.Part("Guns");
    return guns == nullptr ? 0 : guns->facets.size();
}

TEST(Models, EachPlayerTierIsLargerAndBetterArmedThanTheLast) {
    const std::vector<std::string> tiers = Files("playerShips");
    // Starts at 1 because each tier is compared with the one before it: four comparisons for five
    // ships.
    for (std::size_t i = 1; i < tiers.size(); ++i) {
        SCOPED_TRACE(tiers[i]);
        const LoadedModel& before = Loaded(tiers[i - 1]);
        const LoadedModel& after = Loaded(tiers[i]);
        // At least 0.1 m is gained at every step, so the last tier is over 0.4 m longer than the
        // first, and all of them must still fit the length limits for ships.
        EXPECT_GT(after.max.z - after.min.z, before.max.z - before.min.z + 0.1f);
        EXPECT_GT(after.max.x - after.min.x, before.max.x - before.min.x);
        EXPECT_GT(GunFacets(after), GunFacets(before));
    }
}

// The studio camera is orthographic with half-height 1.62 around a point 1.45 m up, on a 384 x 480
// target: the bust must fit that frame and face the camera on +z.
TEST(Models, CommandersFitThePortraitFrameFacingTheCamera) {
    // The width follows from the target's shape: 1.62 * 384 / 480 = 1.296.
    constexpr float halfHeight = 1.62f, halfWidth = halfHeight * 384.0f / 480.0f;
    std::vector<std::vector<std::size_t>> shapes;
    for (const std::string& file : Files("bossCommanders")) {
        SCOPED_TRACE(file);
        const LoadedModel& figure = Loaded(file);
        // The farther reach of the two sides, since the frame is centred on x = 0 and a figure
        // need not be symmetrical.
        EXPECT_LE(std::max(-figure.min.x, figure.max.x), halfWidth);
        // The frame runs from 1.45 - 1.62 = -0.17 up to 3.07. The bust may go 0.05 below the lower
        // edge, but not above the upper one.
        EXPECT_GE(figure.min.y, 1.45f - halfHeight - 0.05f);
        EXPECT_LE(figure.max.y, 1.45f + halfHeight);
        const LoadedPart* skin = figure.Part("Skin");
        ASSERT_NE(skin, nullptr);
        // Takes the skin corner farthest along +z as the nose. It must lie near the middle and
        // above 1.6, which a figure turned sideways or away would not be expected to give.
        glm::vec3 nose(0.0f, 0.0f, std::numeric_limits<float>::lowest());
        for (const Facet& facet : skin->facets) {
            for (const glm::vec3& p : {facet.a, facet.b, facet.c}) {
                if (p.z > nose.z) nose = p;
            }
        }
        EXPECT_NEAR(nose.x, 0.0f, 0.05f);
        EXPECT_GT(nose.y, 1.6f);
        std::vector<std::size_t> shape;
        // The facet counts of the parts, in order, serve as a cheap fingerprint of the figure.
        for (const LoadedPart& part : figure.parts) shape.push_back(part.facets.size());
        shapes.push_back(shape);
    }
    // Compares every pair once. Two commanders with equal counts in every part fail, even if their
    // corners differ, so a new figure must differ in the number of parts or facets.
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        for (std::size_t j = i + 1; j < shapes.size(); ++j)
            EXPECT_NE(shapes[i], shapes[j]) << i << " and " << j;
    }
}

TEST(Models, CliffSizeInTheCatalogueIsTheModelsOwn) {
    const LoadedModel& cliff = Loaded(Files("coastCliff")[0]);
    const auto& size = Catalogue().at("coastCliffSize");
    const glm::vec3 measured = cliff.max - cliff.min;
    // The catalogue's three numbers are in the order x, y, z; the tolerance of 1e-4 leaves room
    // for rounding between the written decimals and the float bounds.
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(size[axis].get<double>(), measured[axis], 1e-4) << axis;
    // The foot of the cliff reaches down to y = 0 or below, so no gap shows under it at that
    // level.
    EXPECT_LE(cliff.min.y, 0.0f);
    EXPECT_GT(size[1].get<double>(), 1.0);
}

}  // namespace
}  // namespace Korvane::Bootstrap::Testing
