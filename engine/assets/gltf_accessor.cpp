/*
 * Turns an accessor index into a checked run of elements and copies them out as floats or 32-bit
 * indices. Both readers start with Locate, which follows accessor, view and buffer and throws
 * BrokenGltf at the first link that does not hold, so their loops can use plain pointer
 * arithmetic. Nothing is kept between calls.
 */
#include "engine/assets/gltf_accessor.h"

#include <cstring>

namespace engine {

// Each subtraction follows the test that keeps it from wrapping. With length 100, offset 10,
// stride 24 and element 12, room is 78 and 78 / 24 is 3, so four elements fit (the last ends at
// 94) and five do not.
bool ElementsFit(std::size_t length, std::size_t offset, std::size_t count, std::size_t stride,
                 std::size_t element) {
    if (offset > length) return false;
    // An empty run fits at any offset up to the end itself.
    if (count == 0) return true;
    if (element > length - offset) return false;
    // The room left for the starts of the elements after the first.
    const std::size_t room = length - offset - element;
    // Stride 0 puts every element on the first, which is already checked, and must not reach the
    // division.
    return stride == 0 || count - 1 <= room / stride;
}

namespace {
// A borrowed view: first points into the model's own buffer, so it holds only while that buffer is
// neither changed nor freed.
struct Elements {
    const unsigned char* first;
    std::size_t stride;
    std::size_t count;
    int components;
    int componentType;
    std::size_t componentSize;
};

// tinygltf marks an absent link with -1, so an accessor without a view or a view without a buffer
// is refused here too.
template <typename Table>
const auto& Entry(const Table& table, int index, const char* what) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        throw BrokenGltf(std::string(what) + " " + std::to_string(index) + " is missing");
    return table[static_cast<std::size_t>(index)];
}

// Where an accessor's elements lie: inside its view, and its view inside its buffer.
Elements Locate(const tinygltf::Model& gltf, int index) {
    const tinygltf::Accessor& accessor = Entry(gltf.accessors, index, "accessor");
    if (accessor.sparse.isSparse) throw BrokenGltf("sparse accessors are not supported");
    const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
    const int componentSize =
        tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
    if (components <= 0 || componentSize <= 0) throw BrokenGltf("an accessor has an unknown type");
    const std::size_t element =
        static_cast<std::size_t>(components) * static_cast<std::size_t>(componentSize);

    const tinygltf::BufferView& view = Entry(gltf.bufferViews, accessor.bufferView, "buffer view");
    const std::vector<unsigned char>& data = Entry(gltf.buffers, view.buffer, "buffer").data;
    // The view is tested as a single element of its own length, so the stride has no say.
    if (!ElementsFit(data.size(), view.byteOffset, 1, view.byteLength, view.byteLength))
        throw BrokenGltf("a buffer view runs past its buffer");
    // A byteStride of 0 means tightly packed: three floats then lie 12 bytes apart.
    const std::size_t stride = view.byteStride ? view.byteStride : element;
    if (stride < element) throw BrokenGltf("an accessor's elements overlap (stride below their size)");
    if (!ElementsFit(view.byteLength, accessor.byteOffset, accessor.count, stride, element))
        throw BrokenGltf("an accessor runs past its buffer view");
    return {data.data() + view.byteOffset + accessor.byteOffset,
            stride,
            accessor.count,
            components,
            accessor.componentType,
            static_cast<std::size_t>(componentSize)};
}

// Offsets and strides come from the file, so the address may not be aligned for T; copying the
// bytes avoids a misaligned read.
template <typename T>
T Load(const unsigned char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);  // little-endian, as glTF is
    return value;
}
}  // namespace

std::vector<float> ReadFloats(const tinygltf::Model& gltf, int accessor, int wantComponents) {
    const Elements elements = Locate(gltf, accessor);
    // The one mismatch allowed is three components read as four; two read as three is refused.
    const bool colourWithoutAlpha = wantComponents == 4 && elements.components == 3;
    if (elements.components != wantComponents && !colourWithoutAlpha)
        throw BrokenGltf("an accessor has an unexpected type");
    const int type = elements.componentType;
    if (type != TINYGLTF_COMPONENT_TYPE_FLOAT && type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
        type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT)
        throw BrokenGltf("an accessor has an unsupported component type");

    std::vector<float> values;
    // Locate has held count to what the view's bytes can contain, so a huge count in the file
    // throws before this asks for memory.
    values.reserve(elements.count * static_cast<std::size_t>(wantComponents));
    for (std::size_t i = 0; i < elements.count; ++i) {
        const unsigned char* at = elements.first + elements.stride * i;
        for (int c = 0; c < wantComponents; ++c) {
            if (c >= elements.components) {
                values.push_back(1.0f);  // a colour without alpha is opaque
                continue;
            }
            const unsigned char* p = at + static_cast<std::size_t>(c) * elements.componentSize;
            if (type == TINYGLTF_COMPONENT_TYPE_FLOAT)
                values.push_back(Load<float>(p));
            else if (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE)
                values.push_back(static_cast<float>(*p) / 255.0f);
            else
                values.push_back(static_cast<float>(Load<std::uint16_t>(p)) / 65535.0f);
        }
    }
    return values;
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& gltf, int accessor) {
    const Elements elements = Locate(gltf, accessor);
    const int type = elements.componentType;
    if (elements.components != 1 ||
        (type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE && type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
         type != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT))
        throw BrokenGltf("indices are not unsigned integer scalars");
    std::vector<std::uint32_t> indices(elements.count);
    for (std::size_t i = 0; i < elements.count; ++i) {
        // Zeroed for each element because one- and two-byte indices fill only the low bytes.
        std::uint32_t value = 0;
        std::memcpy(&value, elements.first + elements.stride * i, elements.componentSize);
        indices[i] = value;
    }
    return indices;
}

}  // namespace engine
