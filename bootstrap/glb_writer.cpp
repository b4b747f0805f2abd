/*
 * Flattens a model into a single binary glTF blob. EncodeGlb walks the parts, and AddPartMesh
 * appends a material, vertex data, indices and a mesh for each one to the shared tinygltf model.
 * The helpers return the index of what they just pushed, because glTF objects refer to one another
 * by array position, so earlier entries must not be removed or reordered. Buffer 0 has to exist
 * before the first part is added, since AddView writes straight into it.
 */
#include "bootstrap/glb_writer.h"

#include "bootstrap/tidy_number.h"

#include <tiny_gltf.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace Korvane::Bootstrap {
namespace {

std::vector<double> Doubles(glm::vec3 v) {
    return {Tidy(v.x), Tidy(v.y), Tidy(v.z)};
}

// Appends raw values to the one buffer, 4-byte aligned as glTF requires, and describes them.
template <typename T>
int AddView(tinygltf::Model& gltf, const std::vector<T>& values, int target) {
    std::vector<unsigned char>& data = gltf.buffers[0].data;
    // Rounds the end of the buffer up to a multiple of 4 before the view starts: three 16-bit
    // indices take 6 bytes, so the next view begins at byte 8. The padding belongs to no view, as
    // byteLength counts the values alone.
    data.resize((data.size() + 3) / 4 * 4, 0);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = values.size() * sizeof(T);
    view.target = target;
    data.resize(data.size() + view.byteLength);
    std::memcpy(data.data() + view.byteOffset, values.data(), view.byteLength);
    gltf.bufferViews.push_back(view);
    return static_cast<int>(gltf.bufferViews.size() - 1);
}

int AddAccessor(tinygltf::Model& gltf, int view, int componentType, int type, std::size_t count) {
    tinygltf::Accessor accessor;
    accessor.bufferView = view;
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = count;
    gltf.accessors.push_back(accessor);
    return static_cast<int>(gltf.accessors.size() - 1);
}

int AddMaterial(tinygltf::Model& gltf, const ModelPart& part) {
    tinygltf::Material m;
    m.name = part.name;
    const glm::vec4& c = part.finish.color;
    m.pbrMetallicRoughness.baseColorFactor = {Tidy(c.r), Tidy(c.g), Tidy(c.b), Tidy(c.a)};
    m.pbrMetallicRoughness.metallicFactor = 0.0;
    m.pbrMetallicRoughness.roughnessFactor = Tidy(1.0f - part.finish.smoothness);
    gltf.materials.push_back(m);
    return static_cast<int>(gltf.materials.size() - 1);
}

// Numbers the corners 0, 1, 2 and so on, since no vertex is shared between facets. Index must have
// the width that componentType declares, or a reader would step through the bytes wrongly.
template <typename Index>
int AddIndices(tinygltf::Model& gltf, std::size_t count, int componentType) {
    std::vector<Index> indices(count);
    for (std::size_t i = 0; i < count; ++i) indices[i] = static_cast<Index>(i);
    const int view = AddView(gltf, indices, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    return AddAccessor(gltf, view, componentType, TINYGLTF_TYPE_SCALAR, count);
}

int AddPartMesh(tinygltf::Model& gltf, const ModelPart& part) {
    std::vector<glm::vec3> positions, normals;
    positions.reserve(part.corners.size());
    normals.reserve(part.corners.size());
    // The box starts inside out, so the first corner replaces both ends.
    glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (std::size_t i = 0; i + 2 < part.corners.size(); i += 3) {
        const auto toGltf = [](glm::vec3 p) { return glm::vec3(-p.x, p.y, p.z); };
        // The mirror turns the facet inside out; swapping two corners turns it back.
        const glm::vec3 a = toGltf(part.corners[i]), b = toGltf(part.corners[i + 2]),
                        c = toGltf(part.corners[i + 1]);
        // Uses the corners after the swap, so the normal agrees with the winding that is written.
        // A facet of no area would have no direction to normalise; AddFacet keeps those out of a
        // part.
        const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        for (const glm::vec3& p : {a, b, c}) {
            positions.push_back(p);
            normals.push_back(n);
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    }

    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = AddMaterial(gltf, part);
    const int positionView = AddView(gltf, positions, TINYGLTF_TARGET_ARRAY_BUFFER);
    const int position =
        AddAccessor(gltf, positionView, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, positions.size());
    // glTF requires min and max on the POSITION accessor, and they must bound the mirrored
    // coordinates stored above rather than the part's own corners.
    gltf.accessors[position].minValues = Doubles(low);
    gltf.accessors[position].maxValues = Doubles(high);
    primitive.attributes["POSITION"] = position;
    const int normalView = AddView(gltf, normals, TINYGLTF_TARGET_ARRAY_BUFFER);
    primitive.attributes["NORMAL"] =
        AddAccessor(gltf, normalView, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, normals.size());
    // 16-bit indices serve up to 65535 corners (21845 facets), whose highest index is 65534; glTF
    // reserves the value 65535 itself. One more facet makes 65538 corners and switches to 32 bits.
    primitive.indices =
        positions.size() <= std::numeric_limits<std::uint16_t>::max()
            ? AddIndices<std::uint16_t>(gltf, positions.size(), TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT)
            : AddIndices<std::uint32_t>(gltf, positions.size(), TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);

    tinygltf::Mesh mesh;
    mesh.name = part.name;
    mesh.primitives.push_back(primitive);
    gltf.meshes.push_back(mesh);
    return static_cast<int>(gltf.meshes.size() - 1);
}

}  // namespace

std::string EncodeGlb(const Model& model) {
    tinygltf::Model gltf;
    gltf.asset.version = "2.0";
    gltf.asset.generator = "korvane-bootstrap";
    gltf.buffers.emplace_back();

    tinygltf::Node root;
    root.name = model.name;
    gltf.nodes.push_back(root);
    for (const ModelPart& part : model.parts) {
        // A part that never received a facet gets no node, because glTF does not allow an accessor
        // with a count of 0.
        if (part.corners.empty()) continue;
        tinygltf::Node node;
        node.name = part.name;
        node.mesh = AddPartMesh(gltf, part);
        gltf.nodes.push_back(node);
        // Goes through nodes[0] because push_back stored a copy; children added to the local root
        // would never reach the file.
        gltf.nodes[0].children.push_back(static_cast<int>(gltf.nodes.size() - 1));
    }
    tinygltf::Scene scene;
    scene.name = model.name;
    scene.nodes.push_back(0);
    gltf.scenes.push_back(scene);
    gltf.defaultScene = 0;

    std::ostringstream out;
    tinygltf::TinyGLTF writer;
    // The last two arguments turn pretty-printing off and the binary container on.
    if (!writer.WriteGltfSceneToStream(&gltf, out, false, true)) {
        throw std::runtime_error("could not encode the model " + model.name);
    }
    return out.str();
}

}  // namespace Korvane::Bootstrap
