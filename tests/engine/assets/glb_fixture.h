#pragma once
// Writes small .glb files for the loader tests, straight through tinygltf so the files are what any
// glTF exporter would write (right-handed, counter-clockwise front faces).
#include <tiny_gltf.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../storage/temp_folder.h"

namespace engine::testing {

class GlbBuilder {
public:
    // Adds a float accessor of count elements of the type (TINYGLTF_TYPE_VEC3, ...).
    int Floats(const std::vector<float>& values, int type, int components) {
        return Accessor(values.data(), values.size() * sizeof(float), TINYGLTF_COMPONENT_TYPE_FLOAT, type,
                        values.size() / static_cast<size_t>(components), TINYGLTF_TARGET_ARRAY_BUFFER);
    }
    int Indices(const std::vector<std::uint16_t>& values) {
        return Accessor(values.data(), values.size() * sizeof(std::uint16_t),
                        TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, values.size(),
                        TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    }
    int Material(const std::string& name, std::vector<double> baseColor, double roughness = 1.0) {
        tinygltf::Material material;
        material.name = name;
        material.pbrMetallicRoughness.baseColorFactor = std::move(baseColor);
        material.pbrMetallicRoughness.roughnessFactor = roughness;
        material.pbrMetallicRoughness.metallicFactor = 0.0;
        gltf.materials.push_back(material);
        return static_cast<int>(gltf.materials.size()) - 1;
    }
    tinygltf::Model gltf;

    bool Write(const std::string& path) {
        Finish();
        tinygltf::TinyGLTF writer;
        return writer.WriteGltfSceneToFile(&gltf, path, true, true, false, true);
    }
    std::vector<unsigned char> Glb() {
        Finish();
        std::ostringstream out;
        tinygltf::TinyGLTF writer;
        writer.WriteGltfSceneToStream(&gltf, out, false, true);
        const std::string text = out.str();
        return {text.begin(), text.end()};
    }

private:
    void Finish() {
        tinygltf::Buffer buffer;
        buffer.data = bytes;
        gltf.buffers = {buffer};
        gltf.asset.version = "2.0";
    }
    int Accessor(const void* data, size_t size, int componentType, int type, size_t count, int target) {
        while (bytes.size() % 4 != 0) bytes.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = bytes.size();
        view.byteLength = size;
        view.target = target;
        const auto* raw = static_cast<const unsigned char*>(data);
        bytes.insert(bytes.end(), raw, raw + size);
        gltf.bufferViews.push_back(view);
        tinygltf::Accessor accessor;
        accessor.bufferView = static_cast<int>(gltf.bufferViews.size()) - 1;
        accessor.componentType = componentType;
        accessor.type = type;
        accessor.count = count;
        gltf.accessors.push_back(accessor);
        return static_cast<int>(gltf.accessors.size()) - 1;
    }
    std::vector<unsigned char> bytes;
};

// A model as an exporter writes it: root "Frigate" at (2, 0, 0) turned 90° about y, with the child "Hull"
// whose mesh has two primitives: a red triangle facing +z (counter-clockwise seen from +z) at x > 0 and a
// blue one below it, both 1 unit from the origin.
inline GlbBuilder Frigate() {
    GlbBuilder b;
    const int red = b.Material("Hull paint", {0.8, 0.1, 0.1, 1.0}, 0.25);
    const int blue = b.Material("Keel", {0.1, 0.2, 0.9, 1.0});
    tinygltf::Mesh mesh;
    mesh.name = "Frigate hull";
    const std::vector<std::vector<float>> triangles = {{1, 0, 0, 2, 0, 0, 1, 1, 0},
                                                       {1, -1, 0, 2, -1, 0, 1, 0, 0}};
    for (int i = 0; i < 2; ++i) {
        tinygltf::Primitive primitive;
        primitive.attributes["POSITION"] = b.Floats(triangles[static_cast<size_t>(i)], TINYGLTF_TYPE_VEC3, 3);
        primitive.attributes["NORMAL"] = b.Floats({0, 0, 1, 0, 0, 1, 0, 0, 1}, TINYGLTF_TYPE_VEC3, 3);
        primitive.indices = b.Indices({0, 1, 2});
        primitive.material = i == 0 ? red : blue;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        mesh.primitives.push_back(primitive);
    }
    b.gltf.meshes.push_back(mesh);
    tinygltf::Node root;
    root.name = "Frigate";
    root.translation = {2, 0, 0};
    root.rotation = {0, 0.70710678, 0, 0.70710678};  // 90° about +y, right-handed
    root.children = {1};
    tinygltf::Node hull;
    hull.name = "Hull";
    hull.mesh = 0;
    hull.translation = {0, 0.5, 0};
    b.gltf.nodes = {root, hull};
    tinygltf::Scene scene;
    scene.nodes = {0};
    b.gltf.scenes = {scene};
    b.gltf.defaultScene = 0;
    return b;
}

inline bool WriteFrigate(const std::string& path) {
    return Frigate().Write(path);
}

// A .glb's two chunks: the JSON that describes the model and the binary buffer its views point into.
struct GlbChunks {
    nlohmann::json json;
    std::vector<unsigned char> bin;
};

inline std::uint32_t ReadWord(const std::vector<unsigned char>& glb, size_t at) {
    std::uint32_t word = 0;
    if (at + 4 <= glb.size()) std::memcpy(&word, glb.data() + at, 4);
    return word;
}

// The chunks of a well-formed .glb (as GlbBuilder writes it).
inline GlbChunks SplitGlb(const std::vector<unsigned char>& glb) {
    const size_t jsonLength = ReadWord(glb, 12);
    const size_t binAt = 20 + jsonLength;
    const size_t binLength = ReadWord(glb, binAt);
    GlbChunks chunks;
    chunks.json = nlohmann::json::parse(glb.begin() + 20, glb.begin() + static_cast<std::ptrdiff_t>(binAt));
    const auto bin = glb.begin() + static_cast<std::ptrdiff_t>(binAt + 8);
    chunks.bin.assign(bin, bin + static_cast<std::ptrdiff_t>(binLength));
    return chunks;
}

// A .glb of the chunks, each padded to four bytes as the format asks (the JSON with spaces).
inline std::vector<unsigned char> JoinGlb(const GlbChunks& chunks) {
    std::string json = chunks.json.dump();
    while (json.size() % 4 != 0) json.push_back(' ');
    std::vector<unsigned char> bin = chunks.bin;
    while (bin.size() % 4 != 0) bin.push_back(0);
    std::vector<unsigned char> glb;
    const auto word = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) glb.push_back(static_cast<unsigned char>(value >> (8 * i)));
    };
    word(0x46546C67);  // "glTF"
    word(2);
    word(static_cast<std::uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
    word(static_cast<std::uint32_t>(json.size()));
    word(0x4E4F534A);  // "JSON"
    glb.insert(glb.end(), json.begin(), json.end());
    word(static_cast<std::uint32_t>(bin.size()));
    word(0x004E4942);  // "BIN"
    glb.insert(glb.end(), bin.begin(), bin.end());
    return glb;
}

// Where a test writes a file it then reads back. CTest runs every test in a process of its own, many at
// once, so each process writes into a fresh folder of its own, removed when it ends: in one shared folder
// a test rewriting frigate.glb truncates the file another test's loader is reading at that moment.
inline std::string TestFile(const std::string& name) {
    static const TempFolder folder;
    return (folder.Path() / name).string();
}

}  // namespace engine::testing
