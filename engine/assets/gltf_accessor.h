#pragma once
// Reading a glTF accessor's elements out of its buffer. The file is untrusted: every index, offset,
// stride, count and component type is checked against the buffer before a byte is read, with arithmetic
// that cannot wrap, so a damaged or hostile model is refused instead of read past its end.
#include <tiny_gltf.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace engine {

// What is wrong with a model file, said once by the loader that refuses it.
struct BrokenGltf : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Whether count elements of element bytes, stride bytes apart, the first at offset, lie within length
// bytes.
bool ElementsFit(std::size_t length, std::size_t offset, std::size_t count, std::size_t stride,
                 std::size_t element);

// The accessor's elements as floats of wantComponents each (normalised integers mapped to 0..1; a
// colour of three components read as four gets an opaque alpha).
std::vector<float> ReadFloats(const tinygltf::Model& gltf, int accessor, int wantComponents);

// The accessor's unsigned integer scalars, as triangle corners are stored.
std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& gltf, int accessor);

}  // namespace engine
