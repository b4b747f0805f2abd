/*
 * Turns the fields of a pack's catalogue.json into engine assets. Open parses the catalogue once
 * and keeps the JSON; a Read overload then finds its value through Field, passes it to the loader
 * for that kind of asset and stores the result, and the array overloads do so per element through
 * ReadArray. The files those values name are read by LoadPackValue, which caps their size and
 * hands the bytes to a decoder. Bad content ends as a log line and a null asset, a zero vector or
 * an empty array, so callers must check what they receive.
 */
#include "engine/assets/content_pack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/assets/model_loader.h"
#include "engine/assets/pack_file.h"
#include "engine/assets/png.h"
#include "engine/audio/wav_file.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace engine {

namespace {
using Json = nlohmann::json;

// What a value's messages need: which catalogue and which field (with its index inside an array).
struct Where {
    // Held by reference, so a Where must not outlive the path it was made from; each one here
    // serves a single load.
    const std::filesystem::path& folder;
    std::string field;

    std::string Catalogue() const { return (folder / "catalogue.json").string(); }
    // The kind completes the sentence and needs its own article: for element 2 of "hulls", "a
    // model path" gives: "hulls[2]" is not a model path.
    void NotA(std::string_view kind) const {
        Log::Error(Catalogue() + ": \"" + field + "\" is not " + std::string(kind));
    }
};

// A file the catalogue names, as read from the pack.
struct PackBytes {
    std::string file;  // its path, for the loaders' own messages
    std::vector<unsigned char> bytes;
};

// The asset `decode` makes of the file a path value names, or null after one error line: when the value
// is not a path, when the file is refused (it must stay in the pack, be a regular file and fit its kind's
// cap) or when decoding fails. The loaders report their own faults, but the libraries under them and the
// allocator can still throw, and a pack must never stop the game, so a throw ends as the file's line too.
template <class Decode>
auto LoadPackValue(const Json& value, const Where& where, std::string_view kind, std::uintmax_t cap,
                   Decode decode) -> decltype(decode(std::declval<PackBytes>())) {
    // The type test must come first, since get_ref throws on anything but a string and this line
    // is outside the try. An empty string is refused because joining it to the folder would name
    // the folder itself.
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        where.NotA(kind);
        return nullptr;
    }
    const std::filesystem::path relative(value.get<std::string>());
    const std::string file = (where.folder / relative).string();
    try {
        std::string reason;
        std::optional<std::vector<unsigned char>> bytes = ReadPackFile(where.folder, relative, cap, reason);
        // The buffer is moved along, so a decoder that takes PackBytes by value can keep it
        // without a copy. A null from the decoder leaves here too and adds no line of its own.
        if (bytes) return decode(PackBytes{file, std::move(*bytes)});
        Log::Error(where.Catalogue() + ": \"" + where.field + "\" names " + relative.string() + ", which " +
                   reason);
    } catch (const std::exception& error) {
        Log::Error("cannot load " + file + ": " + error.what());
    }
    return nullptr;
}

// This loader and the two below share one signature, a value and its Where, which lets ReadArray
// call any of them per element.
std::shared_ptr<Model> LoadModelValue(const Json& value, const Where& where) {
    return LoadPackValue(value, where, "a model path", PackFileCaps::Model,
                         [](const PackBytes& read) { return LoadModelFromBytes(read.bytes, read.file); });
}

std::shared_ptr<Texture> LoadTextureValue(const Json& value, const Where& where) {
    // Null means that no wrap was given. The contains test has to guard the lookup, because
    // indexing a const Json with an absent key is undefined.
    const Json* wrap = value.is_object() && value.contains("wrap") ? &value["wrap"] : nullptr;
    const bool wrapKnown = !wrap || *wrap == "repeat" || *wrap == "clamp";
    if (!value.is_object() || !value.contains("file") || !wrapKnown) {
        where.NotA("a texture {\"file\", \"wrap\": \"repeat\" or \"clamp\"}");
        return nullptr;
    }
    std::shared_ptr<Texture2D> texture =
        LoadPackValue(value["file"], where, "a texture", PackFileCaps::Image,
                      [](const PackBytes& read) { return DecodeTexture(read.bytes, read.file); });
    // Only "clamp" changes anything: "repeat" and a missing wrap both leave the mode the texture
    // was decoded with.
    if (texture && wrap && *wrap == "clamp") texture->SetWrap(WrapMode::Clamp);
    return texture;
}

// A section of a material, or an empty one where the pack leaves it out.
const Json& Section(const Json& material, const char* key) {
    // Static, because the function returns a reference and the callers' loops go on using it after
    // the return.
    static const Json emptyObject = Json::object();
    static const Json emptyArray = Json::array();
    const auto found = material.find(key);
    if (found != material.end()) return *found;
    return std::string_view(key) == "keywords" ? emptyArray : emptyObject;
}

// A number a float holds: one beyond its range would turn into an infinity, or worse, on conversion.
bool IsFloat(const Json& value) {
    // The comparison is made in double, before any narrowing: 3e38 passes and 1e39 is refused.
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

bool IsInt(const Json& value) {
    // The parser stores non-negative integers as unsigned, so they are compared as such. Read as
    // signed first, 18446744073709551615 would become -1 and pass.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    // A number written with a fraction or exponent is refused here, even 3000.0.
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

// A material's value is checked whole before anything is loaded, so a malformed one costs no file reads.
bool IsMaterial(const Json& value) {
    if (!value.is_object() || !value.contains("shader") || !value["shader"].is_string()) return false;
    // A section may be left out, but one that is present must have exactly this type, so an
    // explicit null is refused.
    const auto sectionIs = [&](const char* key, Json::value_t type) {
        return !value.contains(key) || value[key].type() == type;
    };
    if (!sectionIs("colors", Json::value_t::object) || !sectionIs("floats", Json::value_t::object) ||
        !sectionIs("textures", Json::value_t::object) || !sectionIs("keywords", Json::value_t::array))
        return false;
    if (value.contains("name") && !value["name"].is_string()) return false;
    if (value.contains("renderQueue") && !IsInt(value["renderQueue"])) return false;
    // The types were settled above, so Section yields either the pack's own section or an empty
    // one that the loop skips. A colour needs all four channels; three are not padded with an
    // alpha.
    for (const Json& color : Section(value, "colors")) {
        if (!color.is_array() || color.size() != 4) return false;
        for (const Json& channel : color)
            if (!IsFloat(channel)) return false;
    }
    for (const Json& number : Section(value, "floats"))
        if (!IsFloat(number)) return false;
    for (const Json& keyword : Section(value, "keywords"))
        if (!keyword.is_string()) return false;
    // The entries of "textures" are not examined here: LoadTextureValue judges each one and logs
    // it under that entry's own name.
    return true;
}

std::shared_ptr<Material> LoadMaterialValue(const Json& value, const Where& where) {
    // Everything below converts values without a try around it and relies on this check; a wrong
    // type would otherwise throw out of Read.
    if (!IsMaterial(value)) {
        where.NotA("a material {\"name\", \"shader\", \"colors\", \"floats\", \"textures\", \"keywords\"}");
        return nullptr;
    }
    const std::string shaderName = value["shader"].get<std::string>();
    // Shaders are looked up by name, so they must be registered before any material that uses them
    // is read. Doing this before the textures also spares their file reads when the shader is
    // unknown.
    std::shared_ptr<Shader> shader = Shader::Find(shaderName);
    if (!shader) {
        Log::Error(where.Catalogue() + ": \"" + where.field + "\" names the shader \"" + shaderName +
                   "\", which is not registered");
        return nullptr;
    }
    // A material missing one of its pictures would draw wrongly everywhere it is used, so it is not made.
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> textures;
    for (const auto& [name, reference] : Section(value, "textures").items()) {
        // The slot name is added to the field, so a bad "_BaseMap" of "hulls[2]" is reported as
        // "hulls[2]._BaseMap".
        textures.emplace_back(name, LoadTextureValue(reference, {where.folder, where.field + "." + name}));
        // The texture loader has already logged the reason; the remaining textures are not read.
        if (!textures.back().second) return nullptr;
    }
    auto material = Material::Create(std::move(shader), value.value("name", std::string()));
    // A pack's material is shared by everything that names it, so those draw together.
    material->SetEnableInstancing(true);
    for (const auto& [name, c] : Section(value, "colors").items())
        material->SetColor(name,
                           Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()));
    for (const auto& [name, number] : Section(value, "floats").items())
        material->SetFloat(name, number.get<float>());
    for (auto& [name, texture] : textures) material->SetTexture(name, std::move(texture));
    for (const Json& keyword : Section(value, "keywords"))
        material->EnableKeyword(keyword.get<std::string>());
    // Without this key the material keeps the queue it was created with.
    if (value.contains("renderQueue")) material->SetRenderQueue(value["renderQueue"].get<int>());
    return material;
}
}  // namespace

// A null catalogue is how a pack that could not be opened is represented.
ContentPack::ContentPack(std::filesystem::path packFolder, std::unique_ptr<const Json> read)
    : folder(std::move(packFolder)), catalogue(std::move(read)) {}
// A moved-from pack is left with a null catalogue, so reading from it behaves as with a pack that
// failed to open.
ContentPack::ContentPack(ContentPack&&) noexcept = default;
ContentPack& ContentPack::operator=(ContentPack&&) noexcept = default;
ContentPack::~ContentPack() = default;

// Never fails outright: each fault is logged once and yields a pack without a catalogue. Reads
// from such a pack give empty results without further messages, so one missing folder does not
// produce a line per field.
ContentPack ContentPack::Open(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        Log::Error("no content pack at " + folder.string() + ": the folder does not exist");
        return {folder, nullptr};
    }
    std::string reason;
    const auto text = ReadPackFile(folder, "catalogue.json", PackFileCaps::Catalogue, reason);
    if (!text) {
        Log::Error("no content pack at " + folder.string() + ": its catalogue.json " + reason);
        return {folder, nullptr};
    }
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value, which the next test catches.
    auto catalogue = std::make_unique<Json>(Json::parse(text->begin(), text->end(), nullptr, false));
    if (catalogue->is_discarded() || !catalogue->is_object()) {
        Log::Error((folder / "catalogue.json").string() +
                   " is not a JSON object: the content pack is unusable");
        return {folder, nullptr};
    }
    return {folder, std::move(catalogue)};
}

// Returns a pointer into the catalogue, good only while the pack keeps it. A missing field is
// warned about, whereas an explicit null gives the same null result silently, so a pack can state
// that it has no such asset.
const ContentPack::Json* ContentPack::Field(std::string_view field) const {
    if (!catalogue) return nullptr;
    const auto found = catalogue->find(field);
    if (found == catalogue->end()) {
        Log::Warning((folder / "catalogue.json").string() + " has no field \"" + std::string(field) + "\"");
        return nullptr;
    }
    return found->is_null() ? nullptr : &*found;
}

template <class Asset, class LoadOne>
void ContentPack::ReadArray(std::string_view field, std::vector<Asset>& out, LoadOne loadOne) const {
    // Cleared before any check, so a failed read leaves an empty vector and no entries from an
    // earlier one.
    out.clear();
    const Json* value = Field(field);
    if (!value) return;
    if (!value->is_array()) {
        Where{folder, std::string(field)}.NotA("an array");
        return;
    }
    out.reserve(value->size());
    // A failed element is kept as null so that indices still match the catalogue: three entries
    // with a bad second one give asset, null, asset.
    for (size_t i = 0; i < value->size(); ++i)
        out.push_back(
            loadOne((*value)[i], Where{folder, std::string(field) + "[" + std::to_string(i) + "]"}));
}

// The output is overwritten in every case, so a failure drops the asset it held before. Nothing is
// remembered between calls: reading a field again reads its file again.
void ContentPack::Read(std::string_view field, std::shared_ptr<Model>& model) const {
    const Json* value = Field(field);
    model = value ? LoadModelValue(*value, {folder, std::string(field)}) : nullptr;
}

void ContentPack::Read(std::string_view field, std::shared_ptr<Material>& material) const {
    const Json* value = Field(field);
    material = value ? LoadMaterialValue(*value, {folder, std::string(field)}) : nullptr;
}

void ContentPack::Read(std::string_view field, std::shared_ptr<Texture>& texture) const {
    const Json* value = Field(field);
    texture = value ? LoadTextureValue(*value, {folder, std::string(field)}) : nullptr;
}

void ContentPack::Read(std::string_view field, std::shared_ptr<const SoundClip>& sound) const {
    const Json* value = Field(field);
    sound = value ? LoadPackValue(*value, {folder, std::string(field)}, "a sound path", PackFileCaps::Sound,
                                  [](const PackBytes& read) {
                                      // The bytes are viewed in place, not copied; the view is
                                      // good only until this decoder returns and its buffer goes.
                                      return LoadWav(std::as_bytes(std::span(read.bytes)), read.file);
                                  })
                  : nullptr;
}

// Unlike the other decoders, this one takes PackBytes by value, so that the file's buffer can be
// moved into the font.
void ContentPack::Read(std::string_view field, std::shared_ptr<Font>& font) const {
    const Json* value = Field(field);
    font = value ? LoadPackValue(
                       *value, {folder, std::string(field)}, "a font path", PackFileCaps::Font,
                       [](PackBytes read) { return Font::FromMemory(std::move(read.bytes), read.file); })
                 : nullptr;
}

void ContentPack::Read(std::string_view field, Vec3& vector) const {
    // Stands for a missing, null or malformed field, so a caller cannot tell those from a real [0,
    // 0, 0].
    vector = Vec3(0.0f);
    const Json* value = Field(field);
    if (!value) return;
    // The vector is checked whole before it is assigned, so one bad component never leaves a
    // half-filled result.
    if (!value->is_array() || value->size() != 3 || !std::all_of(value->begin(), value->end(), IsFloat)) {
        Where{folder, std::string(field)}.NotA("a vector [x, y, z]");
        return;
    }
    vector = Vec3((*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>());
}

void ContentPack::Read(std::string_view field, std::vector<std::shared_ptr<Model>>& models) const {
    ReadArray(field, models, LoadModelValue);
}

// Each element is loaded on its own, so two identical entries are read and built separately.
void ContentPack::Read(std::string_view field, std::vector<std::shared_ptr<Material>>& materials) const {
    ReadArray(field, materials, LoadMaterialValue);
}

void ContentPack::Read(std::string_view field, std::vector<std::shared_ptr<Texture>>& textures) const {
    ReadArray(field, textures, LoadTextureValue);
}

}  // namespace engine
