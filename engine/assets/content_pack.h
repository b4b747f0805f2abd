#pragma once
// A content pack: a folder whose catalogue.json is one JSON object naming the pack's assets by field
// (docs/content-pack.md). The reader knows the kinds of value — a model, sound or font as a path, a
// texture as {file, wrap}, a material as {name, shader, colors, floats, textures, keywords, renderQueue},
// a 3-vector, and arrays of those — and nothing of what a field means. Each Read loads the field's files
// with the engine's loaders; the caller maps fields by name onto its own record.
//
// Nothing here throws. A field that is null reads as empty; one that is absent, or whose value is not of
// the kind asked for, reads as empty with one line naming the field; a file that is missing, refused or
// broken leaves its value empty with one error line naming the file. Every file, the catalogue too, is
// read once through ReadPackFile (pack_file.h), and its loader decodes those very bytes: paths are
// relative to the pack folder and may not leave it, symlinks included, and each kind has a size cap.
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Font;
class Material;
class Model;
class SoundClip;
class Texture;

class ContentPack {
public:
    // Reads folder/catalogue.json. A missing folder or catalogue, or one that is not a JSON object, gives
    // one error line and a pack whose every field reads as empty (and says nothing more).
    static ContentPack Open(const std::filesystem::path& folder);

    ContentPack(ContentPack&&) noexcept;
    ContentPack& operator=(ContentPack&&) noexcept;
    ~ContentPack();

    const std::filesystem::path& Folder() const { return folder; }
    // The catalogue was read.
    bool IsOpen() const { return catalogue != nullptr; }

    void Read(std::string_view field, std::shared_ptr<Model>& model) const;
    void Read(std::string_view field, std::shared_ptr<Material>& material) const;
    void Read(std::string_view field, std::shared_ptr<Texture>& texture) const;
    void Read(std::string_view field, std::shared_ptr<const SoundClip>& sound) const;
    void Read(std::string_view field, std::shared_ptr<Font>& font) const;
    void Read(std::string_view field, Vec3& vector) const;
    // An array keeps its length: a broken entry is a null in its place, so indices keep their meaning.
    void Read(std::string_view field, std::vector<std::shared_ptr<Model>>& models) const;
    void Read(std::string_view field, std::vector<std::shared_ptr<Material>>& materials) const;
    void Read(std::string_view field, std::vector<std::shared_ptr<Texture>>& textures) const;

private:
    using Json = nlohmann::json;
    ContentPack(std::filesystem::path folder, std::unique_ptr<const Json> catalogue);
    // The field's value, or null when it is null or (after a warning) absent, or the pack is not open.
    const Json* Field(std::string_view field) const;
    template <class Asset, class LoadOne>
    void ReadArray(std::string_view field, std::vector<Asset>& out, LoadOne loadOne) const;

    std::filesystem::path folder;
    std::unique_ptr<const Json> catalogue;
};

}  // namespace engine
