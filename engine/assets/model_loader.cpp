/*
 * Turns the bytes of a binary glTF file into a Model. LoadModel reads the file and passes its
 * bytes to LoadModelFromBytes, which runs Parse and turns what it throws into one error line and a
 * null. Parse lets tinygltf decode under this file's own file and image callbacks, then Convert
 * checks the node tree and builds textures, materials, meshes and nodes, in the file's order so
 * that indices carry over. The engine's space is glTF's with x negated, so positions, normals,
 * translations, rotations and triangle winding must all follow the same mirror.
 */
#include "engine/assets/model_loader.h"

#include <stb/stb_image.h>
#include <tiny_gltf.h>

#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/assets/gltf_accessor.h"
#include "engine/assets/gltf_node_tree.h"
#include "engine/assets/pack_file.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
// Serves points and directions alike: negating x keeps a normal's length.
Vec3 Mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}

// All triangle primitives share one set of vertex arrays and get one submesh each.
// primitiveMaterials receives one entry per submesh in the same order, -1 where the file names no
// material; a skipped primitive adds to neither, so the two stay in step.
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
        if (attribute("POSITION") < 0) throw BrokenGltf("a primitive has no positions");
        // A primitive's indices count from its own first vertex. After a primitive of 100
        // vertices, the next one's index 5 must become 105.
        const auto base = static_cast<std::uint32_t>(positions.size());
        const std::vector<float> p = ReadFloats(gltf, attribute("POSITION"), 3);
        const size_t count = p.size() / 3;
        for (size_t i = 0; i < count; ++i)
            positions.push_back(Mirrored({p[3 * i], p[3 * i + 1], p[3 * i + 2]}));

        // Adds exactly count entries whether or not the primitive has the attribute, so each array
        // stays parallel to positions when only some primitives carry it. The any flag decides
        // later whether the mesh gets the array at all.
        const auto channel = [&](const char* name, int width, auto&& add, auto&& fallback, bool& any) {
            std::vector<float> values;
            if (attribute(name) >= 0) {
                values = ReadFloats(gltf, attribute(name), width);
                any = true;
            }
            // An attribute whose length does not match the positions is dropped for the whole
            // primitive, which takes the fallback instead.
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
        // Width 4 also accepts colours of three components; ReadFloats fills in their alpha.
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
            // Without indices the vertices are taken in order, three to a triangle.
            for (size_t i = 0; i < count; ++i) indices.push_back(static_cast<std::uint32_t>(i));
        }
        if (indices.size() % 3 != 0) throw BrokenGltf("a primitive's index count is not a multiple of 3");
        for (size_t i = 0; i < indices.size(); i += 3) {
            // Tested against this primitive's count before base is added; afterwards a bad index
            // could land on another primitive's vertices and pass unnoticed.
            if (indices[i] >= count || indices[i + 1] >= count || indices[i + 2] >= count)
                throw BrokenGltf("an index points past the vertices");
            // The mirror turns each triangle inside out; swapping two corners turns it back.
            const std::uint32_t a = base + indices[i];
            const std::uint32_t b = base + indices[i + 1];
            const std::uint32_t c = base + indices[i + 2];
            // With base 100, corners 0, 1, 2 are stored as 100, 102, 101.
            indices[i] = a;
            indices[i + 1] = c;
            indices[i + 2] = b;
        }
        subMeshes.push_back(std::move(indices));
        primitiveMaterials.push_back(primitive.material);
    }
    auto mesh = Mesh::Create(source.name);
    // 16-bit indices run from 0 to 65535, so exactly 65536 vertices still fit them.
    if (positions.size() > 65536) mesh->SetIndexFormat(IndexFormat::UInt32);
    mesh->SetVertices(std::move(positions));
    // The WorldUp entries reach the mesh only when some primitive brought normals; otherwise the
    // whole array is left out and the normals are computed from the triangles below.
    if (anyNormals) mesh->SetNormals(std::move(normals));
    if (anyUVs) mesh->SetUVs(std::move(uvs));
    if (anyColors) mesh->SetColors(std::move(colors));
    mesh->SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (size_t s = 0; s < subMeshes.size(); ++s)
        mesh->SetTriangles(std::move(subMeshes[s]), static_cast<int>(s));
    if (!anyNormals) mesh->RecalculateNormals();
    return mesh;
}

// Returns null for anything but four channels of 8 bits with a matching byte count. Convert stores
// that null in its place, so image indices stay right and BuildMaterial just leaves the base map
// unset.
std::shared_ptr<Texture2D> BuildTexture(const tinygltf::Image& image) {
    if (image.width <= 0 || image.height <= 0 || image.component != 4 || image.bits != 8) return nullptr;
    const size_t row = static_cast<size_t>(image.width) * 4;
    if (image.image.size() != row * static_cast<size_t>(image.height)) return nullptr;
    std::vector<std::uint8_t> pixels(image.image.size());
    // In an image of height 4, source row 0 goes to row 3 and row 3 to row 0. The size test above
    // keeps both ends of each copy in bounds.
    for (int y = 0; y < image.height; ++y)  // glTF images are top row first
        std::memcpy(pixels.data() + static_cast<size_t>(image.height - 1 - y) * row,
                    image.image.data() + static_cast<size_t>(y) * row, row);
    return Texture2D::FromPixels(image.width, image.height, std::move(pixels), image.name);
}

// images must be parallel to gltf.images, nulls included, because it is indexed with the file's
// own numbers.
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
    // glTF gives roughness, the shader takes its complement: 0.25 becomes a smoothness of 0.75.
    material->SetFloat("_Smoothness", 1.0f - static_cast<float>(pbr.roughnessFactor));
    const int textureIndex = pbr.baseColorTexture.index;
    if (textureIndex >= 0 && textureIndex < static_cast<int>(gltf.textures.size())) {
        // The lookup takes two steps: the material names a texture, and the texture names the
        // image. A bad index at either step leaves the material without a map.
        const int source = gltf.textures[static_cast<size_t>(textureIndex)].source;
        if (source >= 0 && source < static_cast<int>(images.size()) && images[static_cast<size_t>(source)])
            material->SetTexture("_BaseMap", images[static_cast<size_t>(source)]);
    }
    // MASK is the one alpha mode acted on; a material with another mode keeps the shader's
    // settings.
    if (source.alphaMode == "MASK") {
        material->EnableKeyword("_ALPHATEST_ON");
        material->SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
        material->SetRenderQueue(RenderQueue::AlphaTest);
    }
    if (source.doubleSided) material->SetFloat("_Cull", 0.0f);
    return material;
}

// tinygltf leaves a part the file does not give as an empty array, so the node keeps its default
// for it.
void ReadNode(const tinygltf::Node& source, ModelNode& node) {
    node.name = source.name;
    if (source.translation.size() == 3)
        node.position =
            Mirrored({static_cast<float>(source.translation[0]), static_cast<float>(source.translation[1]),
                      static_cast<float>(source.translation[2])});
    // glTF stores x, y, z, w and Quat takes w first. Mirroring x reverses turns about y and z but
    // not about x: a quarter turn of +90 degrees about y becomes -90.
    if (source.rotation.size() == 4)
        node.rotation =
            Quat(static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]),
                 -static_cast<float>(source.rotation[1]), -static_cast<float>(source.rotation[2]));
    // Scale is not mirrored, since a scale along the axes is the same after x is flipped.
    if (source.scale.size() == 3)
        node.scale = {static_cast<float>(source.scale[0]), static_cast<float>(source.scale[1]),
                      static_cast<float>(source.scale[2])};
    // Even an identity matrix is refused.
    if (!source.matrix.empty())
        throw BrokenGltf("node \"" + source.name + "\" uses a matrix; only TRS is supported");
}

// The forest check runs first, so a bad tree is refused before pixels and meshes are built. Images
// come before materials, which take their textures from them.
std::shared_ptr<Model> Convert(const tinygltf::Model& gltf, std::string name) {
    // A file without a default scene shows scene 0; if it has no scenes at all, the model ends up
    // with no roots.
    const int sceneIndex = gltf.defaultScene >= 0 ? gltf.defaultScene : 0;
    CheckNodeForest(gltf, sceneIndex);
    auto model = std::make_shared<Model>();
    model->name = std::move(name);
    std::vector<std::shared_ptr<Texture2D>> images;
    for (const tinygltf::Image& image : gltf.images) images.push_back(BuildTexture(image));
    for (const tinygltf::Material& material : gltf.materials)
        model->materials.push_back(BuildMaterial(gltf, material, images));

    // Indexed by mesh; each node that uses a mesh gets its own copy of that mesh's material list.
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
        // Out-of-range children are skipped just as CheckNodeForest skips them. Every source node
        // yields one ModelNode, so the remaining indices need no remapping.
        for (int child : source.children)
            if (child >= 0 && child < nodeCount) node.children.push_back(child);
        model->nodes.push_back(std::move(node));
    }
    if (sceneIndex < static_cast<int>(gltf.scenes.size()))
        for (int top : gltf.scenes[static_cast<size_t>(sceneIndex)].nodes)
            if (top >= 0 && top < nodeCount) model->roots.push_back(top);
    return model;
}

// Without a line break find returns npos and substr takes the whole text. A text that is empty or
// starts with a line break gives the general message.
std::string FirstLine(const std::string& text) {
    const std::string line = text.substr(0, text.find('\n'));
    return line.empty() ? "not a readable binary glTF file" : line;
}

// A pack's models embed their buffers and images, so loading one opens no other file: a buffer or image
// URI could name any file on the machine ("../../.." and on, or an absolute path). Every file tinygltf
// asks for is refused, and the first one named is reported.
struct ExternalFiles {
    // Parse takes a non-empty value as a sign that a file was asked for, which is why an empty
    // path is recorded as "(empty)".
    std::string firstAsked;
};

// The callbacks are plain function pointers without captures, so they reach asked through
// user_data. It must outlive the load that uses them.
tinygltf::FsCallbacks RefuseExternalFiles(ExternalFiles& asked) {
    tinygltf::FsCallbacks callbacks{};
    // Said to exist, so that tinygltf goes on to read it and the refusal below learns its name.
    callbacks.FileExists = [](const std::string&, void*) { return true; };
    // Returned unchanged, so the error line shows the path as the file wrote it.
    callbacks.ExpandFilePath = [](const std::string& path, void*) { return path; };
    callbacks.ReadWholeFile = [](std::vector<unsigned char>*, std::string* error, const std::string& path,
                                 void* user) {
        auto& files = *static_cast<ExternalFiles*>(user);
        // The name is the file's own text: one line of it keeps the refusal one line.
        if (files.firstAsked.empty())
            files.firstAsked = path.empty() ? "(empty)" : path.substr(0, path.find('\n'));
        if (error) *error = "external files are not read";
        return false;
    };
    callbacks.WriteWholeFile = [](std::string*, const std::string&, const std::vector<unsigned char>&,
                                  void*) { return false; };
    callbacks.user_data = &asked;
    return callbacks;
}

// Whether an image stored in a buffer view lies inside its buffer: tinygltf hands it to the decoder
// straight from the view, unchecked. (An image from a data URI was decoded into bytes of its own.)
bool InsideItsBuffer(const tinygltf::Model& gltf, const tinygltf::Image& image, int size) {
    if (image.bufferView < 0) return true;
    // at() throws on an index outside the table, and -1 becomes a huge one in the cast. The
    // exception ends as the error line in LoadModelFromBytes.
    const tinygltf::BufferView& view = gltf.bufferViews.at(static_cast<size_t>(image.bufferView));
    const tinygltf::Buffer& buffer = gltf.buffers.at(static_cast<size_t>(view.buffer));
    // size is an int and byteLength is wider, so the comparison also refuses a length that did not
    // survive the conversion.
    return size >= 0 && static_cast<size_t>(size) == view.byteLength &&
           ElementsFit(buffer.data.size(), view.byteOffset, 1, view.byteLength, view.byteLength);
}

// An embedded image is decoded only from inside its buffer and when its picture fits the pack's cap, so
// a small file cannot ask for a gigabyte of pixels.
bool LoadCheckedImage(tinygltf::Image* image, int index, std::string* error, std::string* warning, int width,
                      int height, const unsigned char* bytes, int size, void* model) {
    if (!InsideItsBuffer(*static_cast<const tinygltf::Model*>(model), *image, size)) {
        if (error) *error = "an image runs past its buffer";
        return false;
    }
    int pictureWidth = 0;
    int pictureHeight = 0;
    int channels = 0;
    // Reads the picture's size from its header without decoding the pixels. If the header cannot
    // be read, the decoder below gets to report it. The product is taken in 64 bits because 65536
    // by 65536 would wrap to 0 in 32.
    if (stbi_info_from_memory(bytes, size, &pictureWidth, &pictureHeight, &channels) &&
        static_cast<std::uint64_t>(pictureWidth) * static_cast<std::uint64_t>(pictureHeight) >
            PackFileCaps::ImagePixels) {
        if (error)
            *error = "an image has more pixels than the cap of " + std::to_string(PackFileCaps::ImagePixels);
        return false;
    }
    // The last argument is null because LoadImageData would take a pointer there for its own
    // options, not for a model. With its defaults it widens pictures to four channels, as
    // BuildTexture requires.
    return tinygltf::LoadImageData(image, index, error, warning, width, height, bytes, size, nullptr);
}

std::shared_ptr<Model> Parse(std::span<const unsigned char> glb, const std::string& name) {
    // LoadBinaryFromMemory takes the length as an unsigned int, so a larger size would be cut
    // short by the cast below.
    if (glb.size() > std::numeric_limits<unsigned int>::max()) throw BrokenGltf("the file is too large");
    tinygltf::TinyGLTF loader;
    ExternalFiles asked;
    tinygltf::Model gltf;
    loader.SetFsCallbacks(RefuseExternalFiles(asked));
    // Must be the same model that LoadBinaryFromMemory fills, or the image check would look at
    // empty tables.
    loader.SetImageLoader(LoadCheckedImage, &gltf);
    std::string error;
    std::string warning;
    const bool read = loader.LoadBinaryFromMemory(&gltf, &error, &warning, glb.data(),
                                                  static_cast<unsigned int>(glb.size()));
    // Tested before read and whatever its value: tinygltf can carry on without an external image,
    // yet the model is refused, and this message names the file.
    if (!asked.firstAsked.empty())
        throw BrokenGltf("it names the external file " + asked.firstAsked +
                         "; a pack's model embeds its buffers and images");
    if (!read) throw BrokenGltf(FirstLine(error));
    return Convert(gltf, name);
}
}  // namespace

// Opens nothing: file serves only for the error line and the model's name, so "ships/fighter.glb"
// gives a model called "fighter".
std::shared_ptr<Model> LoadModelFromBytes(std::span<const unsigned char> glb, const std::string& file) {
    const auto fail = [&](const std::string& why) -> std::shared_ptr<Model> {
        Log::Error("cannot read the model " + file + ": " + why);
        return nullptr;
    };
    // Whatever the file holds, the game goes on without the model: every refusal, the library's and the
    // standard library's included, ends here as the one line.
    try {
        return Parse(glb, std::filesystem::path(file).stem().string());
    } catch (const BrokenGltf& broken) {
        // The two specific handlers must precede std::exception, the base of both, or it would
        // catch their exceptions first.
        return fail(broken.what());
    } catch (const std::bad_alloc&) {
        return fail("it asks for more memory than there is");
    } catch (const std::exception& exception) {
        return fail(std::string("the glTF reader failed (") + exception.what() + ")");
    }
}

// Splits the path because ReadPackFile takes a folder and a name relative to it; a bare
// "fighter.glb" is looked up in the current folder. On failure, reason holds the words that follow
// "it" in the error line.
std::shared_ptr<Model> LoadModel(const std::string& path) {
    const std::filesystem::path file(path);
    std::string reason;
    const auto bytes = ReadPackFile(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."),
                                    file.filename(), PackFileCaps::Model, reason);
    if (!bytes) {
        Log::Error("cannot read the model " + path + ": it " + reason);
        return nullptr;
    }
    // The full path goes along, not just the file name, so both loaders' error lines name the
    // model alike.
    return LoadModelFromBytes(*bytes, path);
}

}  // namespace engine
