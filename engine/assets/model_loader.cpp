#include "engine/assets/model_loader.h"

#include <tiny_gltf.h>

#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
// A broken file is reported once, by the loader, with what was wrong.
struct Broken {
    std::string why;
};

struct Elements {
    const unsigned char* first;
    size_t stride;
};

// Where an accessor's elements lie, checked to stay inside its view and buffer.
Elements Locate(const tinygltf::Model& gltf, const tinygltf::Accessor& accessor, size_t element) {
    if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(gltf.bufferViews.size()))
        throw Broken{"an accessor has no buffer view"};
    const tinygltf::BufferView& view = gltf.bufferViews[static_cast<size_t>(accessor.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(gltf.buffers.size()))
        throw Broken{"a buffer is missing"};
    const std::vector<unsigned char>& data = gltf.buffers[static_cast<size_t>(view.buffer)].data;
    const size_t stride = view.byteStride ? view.byteStride : element;
    const size_t start = view.byteOffset + accessor.byteOffset;
    if (accessor.count > 0 &&
        (start + stride * (accessor.count - 1) + element > data.size() ||
         accessor.byteOffset + stride * (accessor.count - 1) + element > view.byteLength))
        throw Broken{"an accessor runs past its buffer"};
    return {data.data() + start, stride};
}

// The elements of an accessor as floats (normalised integers mapped to 0..1), checked against its buffer.
std::vector<float> ReadFloats(const tinygltf::Model& gltf, int index, int wantComponents) {
    if (index < 0 || index >= static_cast<int>(gltf.accessors.size())) throw Broken{"an accessor is missing"};
    const tinygltf::Accessor& accessor = gltf.accessors[static_cast<size_t>(index)];
    const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
    const int componentSize =
        tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
    if (accessor.sparse.isSparse) throw Broken{"sparse accessors are not supported"};
    const bool colourWithoutAlpha = wantComponents == 4 && components == 3;
    if (componentSize <= 0 || (components != wantComponents && !colourWithoutAlpha))
        throw Broken{"an accessor has an unexpected type"};
    const Elements elements = Locate(gltf, accessor, static_cast<size_t>(components * componentSize));

    std::vector<float> values;
    values.reserve(accessor.count * static_cast<size_t>(wantComponents));
    for (size_t i = 0; i < accessor.count; ++i) {
        const unsigned char* at = elements.first + elements.stride * i;
        for (int c = 0; c < wantComponents; ++c) {
            if (c >= components) {
                values.push_back(1.0f);  // a colour without alpha is opaque
                continue;
            }
            const unsigned char* p = at + static_cast<size_t>(c * componentSize);
            switch (accessor.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                    float f;
                    std::memcpy(&f, p, sizeof f);
                    values.push_back(f);
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    values.push_back(static_cast<float>(*p) / 255.0f);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    std::uint16_t s;
                    std::memcpy(&s, p, sizeof s);
                    values.push_back(static_cast<float>(s) / 65535.0f);
                    break;
                }
                default:
                    throw Broken{"an accessor has an unsupported component type"};
            }
        }
    }
    return values;
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& gltf, int index) {
    const tinygltf::Accessor& accessor = gltf.accessors.at(static_cast<size_t>(index));
    const int type = accessor.componentType;
    if (type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE && type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
        type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
        throw Broken{"indices are not unsigned integers"};
    const size_t size =
        static_cast<size_t>(tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(type)));
    const Elements elements = Locate(gltf, accessor, size);
    std::vector<std::uint32_t> indices(accessor.count);
    for (size_t i = 0; i < accessor.count; ++i) {
        std::uint32_t value = 0;
        std::memcpy(&value, elements.first + elements.stride * i, size);  // little-endian, as glTF is
        indices[i] = value;
    }
    return indices;
}

Vec3 Mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}

std::shared_ptr<Mesh> BuildMesh(const tinygltf::Model& gltf, const tinygltf::Mesh& source,
                                std::vector<int>& primitiveMaterials) {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<std::vector<std::uint32_t>> subMeshes;
    bool anyNormals = false;
    bool anyUVs = false;
    bool anyColors = false;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;  // points and lines have no surface to draw
        const auto attribute = [&](const char* name) {
            auto it = primitive.attributes.find(name);
            return it == primitive.attributes.end() ? -1 : it->second;
        };
        if (attribute("POSITION") < 0) throw Broken{"a primitive has no positions"};
        const auto base = static_cast<std::uint32_t>(positions.size());
        const std::vector<float> p = ReadFloats(gltf, attribute("POSITION"), 3);
        const size_t count = p.size() / 3;
        for (size_t i = 0; i < count; ++i)
            positions.push_back(Mirrored({p[3 * i], p[3 * i + 1], p[3 * i + 2]}));

        const auto channel = [&](const char* name, int width, auto&& add, auto&& fallback, bool& any) {
            std::vector<float> values;
            if (attribute(name) >= 0) {
                values = ReadFloats(gltf, attribute(name), width);
                any = true;
            }
            if (values.size() != count * static_cast<size_t>(width)) values.clear();
            for (size_t i = 0; i < count; ++i)
                if (values.empty())
                    fallback();
                else
                    add(&values[i * static_cast<size_t>(width)]);
        };
        channel(
            "NORMAL", 3,
            [&](const float* v) {
                normals.push_back(Mirrored({v[0], v[1], v[2]}));
            },
            [&] { normals.push_back(WorldUp); }, anyNormals);
        // glTF's v runs down the image, the engine's up it.
        channel(
            "TEXCOORD_0", 2,
            [&](const float* v) {
                uvs.push_back({v[0], 1.0f - v[1]});
            },
            [&] { uvs.push_back(Vec2(0.0f)); }, anyUVs);
        channel(
            "COLOR_0", 4,
            [&](const float* v) {
                colors.push_back({v[0], v[1], v[2], v[3]});
            },
            [&] { colors.push_back(Color::White()); }, anyColors);

        std::vector<std::uint32_t> indices;
        if (primitive.indices >= 0) {
            indices = ReadIndices(gltf, primitive.indices);
        } else {
            for (size_t i = 0; i < count; ++i) indices.push_back(static_cast<std::uint32_t>(i));
        }
        if (indices.size() % 3 != 0) throw Broken{"a primitive's index count is not a multiple of 3"};
        for (size_t i = 0; i < indices.size(); i += 3) {
            if (indices[i] >= count || indices[i + 1] >= count || indices[i + 2] >= count)
                throw Broken{"an index points past the vertices"};
            // The mirror turns each triangle inside out; swapping two corners turns it back.
            const std::uint32_t a = base + indices[i];
            const std::uint32_t b = base + indices[i + 1];
            const std::uint32_t c = base + indices[i + 2];
            indices[i] = a;
            indices[i + 1] = c;
            indices[i + 2] = b;
        }
        subMeshes.push_back(std::move(indices));
        primitiveMaterials.push_back(primitive.material);
    }
    auto mesh = Mesh::Create(source.name);
    if (positions.size() > 65536) mesh->SetIndexFormat(IndexFormat::UInt32);
    mesh->SetVertices(std::move(positions));
    if (anyNormals) mesh->SetNormals(std::move(normals));
    if (anyUVs) mesh->SetUVs(std::move(uvs));
    if (anyColors) mesh->SetColors(std::move(colors));
    mesh->SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (size_t s = 0; s < subMeshes.size(); ++s)
        mesh->SetTriangles(std::move(subMeshes[s]), static_cast<int>(s));
    if (!anyNormals) mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Texture2D> BuildTexture(const tinygltf::Image& image) {
    if (image.width <= 0 || image.height <= 0 || image.component != 4 || image.bits != 8) return nullptr;
    const size_t row = static_cast<size_t>(image.width) * 4;
    if (image.image.size() != row * static_cast<size_t>(image.height)) return nullptr;
    std::vector<std::uint8_t> pixels(image.image.size());
    for (int y = 0; y < image.height; ++y)  // glTF images are top row first
        std::memcpy(pixels.data() + static_cast<size_t>(image.height - 1 - y) * row,
                    image.image.data() + static_cast<size_t>(y) * row, row);
    return Texture2D::FromPixels(image.width, image.height, std::move(pixels), image.name);
}

std::shared_ptr<Material> BuildMaterial(const tinygltf::Model& gltf, const tinygltf::Material& source,
                                        std::vector<std::shared_ptr<Texture2D>>& images) {
    auto material = Material::Create(Shader::Find(EngineShaders::StandardLit), source.name);
    // Every copy of a model shares its materials, so its copies draw together.
    material->SetEnableInstancing(true);
    const auto& pbr = source.pbrMetallicRoughness;
    if (pbr.baseColorFactor.size() == 4)
        material->SetColor(
            "_BaseColor",
            {static_cast<float>(pbr.baseColorFactor[0]), static_cast<float>(pbr.baseColorFactor[1]),
             static_cast<float>(pbr.baseColorFactor[2]), static_cast<float>(pbr.baseColorFactor[3])});
    material->SetFloat("_Smoothness", 1.0f - static_cast<float>(pbr.roughnessFactor));
    const int textureIndex = pbr.baseColorTexture.index;
    if (textureIndex >= 0 && textureIndex < static_cast<int>(gltf.textures.size())) {
        const int source = gltf.textures[static_cast<size_t>(textureIndex)].source;
        if (source >= 0 && source < static_cast<int>(images.size()) && images[static_cast<size_t>(source)])
            material->SetTexture("_BaseMap", images[static_cast<size_t>(source)]);
    }
    if (source.alphaMode == "MASK") {
        material->EnableKeyword("_ALPHATEST_ON");
        material->SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
        material->SetRenderQueue(RenderQueue::AlphaTest);
    }
    if (source.doubleSided) material->SetFloat("_Cull", 0.0f);
    return material;
}

void ReadNode(const tinygltf::Node& source, ModelNode& node) {
    node.name = source.name;
    if (source.translation.size() == 3)
        node.position =
            Mirrored({static_cast<float>(source.translation[0]), static_cast<float>(source.translation[1]),
                      static_cast<float>(source.translation[2])});
    if (source.rotation.size() == 4)
        node.rotation =
            Quat(static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]),
                 -static_cast<float>(source.rotation[1]), -static_cast<float>(source.rotation[2]));
    if (source.scale.size() == 3)
        node.scale = {static_cast<float>(source.scale[0]), static_cast<float>(source.scale[1]),
                      static_cast<float>(source.scale[2])};
    if (!source.matrix.empty())
        throw Broken{"node \"" + source.name + "\" uses a matrix; only TRS is supported"};
}

std::shared_ptr<Model> Convert(const tinygltf::Model& gltf, std::string name) {
    auto model = std::make_shared<Model>();
    model->name = std::move(name);
    std::vector<std::shared_ptr<Texture2D>> images;
    for (const tinygltf::Image& image : gltf.images) images.push_back(BuildTexture(image));
    for (const tinygltf::Material& material : gltf.materials)
        model->materials.push_back(BuildMaterial(gltf, material, images));

    std::vector<std::vector<int>> meshMaterials;
    for (const tinygltf::Mesh& mesh : gltf.meshes) {
        meshMaterials.emplace_back();
        model->meshes.push_back(BuildMesh(gltf, mesh, meshMaterials.back()));
    }
    const int nodeCount = static_cast<int>(gltf.nodes.size());
    for (const tinygltf::Node& source : gltf.nodes) {
        ModelNode node;
        ReadNode(source, node);
        if (source.mesh >= 0 && source.mesh < static_cast<int>(gltf.meshes.size())) {
            node.mesh = source.mesh;
            node.materials = meshMaterials[static_cast<size_t>(source.mesh)];
        }
        for (int child : source.children)
            if (child >= 0 && child < nodeCount) node.children.push_back(child);
        model->nodes.push_back(std::move(node));
    }
    const int sceneIndex = gltf.defaultScene >= 0 ? gltf.defaultScene : 0;
    if (sceneIndex < static_cast<int>(gltf.scenes.size()))
        for (int top : gltf.scenes[static_cast<size_t>(sceneIndex)].nodes)
            if (top >= 0 && top < nodeCount) model->roots.push_back(top);
    return model;
}

std::string FirstLine(const std::string& text) {
    const std::string line = text.substr(0, text.find('\n'));
    return line.empty() ? "not a readable binary glTF file" : line;
}
}  // namespace

std::shared_ptr<Model> LoadModel(const std::string& path) {
    const auto fail = [&](const std::string& why) -> std::shared_ptr<Model> {
        Log::Error("cannot read the model " + path + ": " + why);
        return nullptr;
    };
    if (!std::filesystem::is_regular_file(path)) return fail("no such file");
    tinygltf::TinyGLTF loader;
    tinygltf::Model gltf;
    std::string error;
    std::string warning;
    if (!loader.LoadBinaryFromFile(&gltf, &error, &warning, path)) return fail(FirstLine(error));
    try {
        return Convert(gltf, std::filesystem::path(path).stem().string());
    } catch (const Broken& broken) {
        return fail(broken.why);
    } catch (const std::out_of_range&) {
        return fail("an index points past the file's tables");
    }
}

}  // namespace engine
