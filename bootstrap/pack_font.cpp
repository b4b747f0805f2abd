#include "bootstrap/pack_font.h"

#include <hb-subset.h>

#include <memory>
#include <vector>

#include "bootstrap/content_pack.h"
#include "bootstrap/font_name_table.h"

namespace Korvane::Bootstrap {
namespace {

// The engine draws with FreeType's light hinting, which for TrueType is FreeType's own auto-hinter:
// it ignores the font's hinting programs and instead measures the font's top and bottom stroke
// heights on these ideographs (and takes its stem widths from the last two) before it snaps Hangul
// to the pixel grid. Without them every Hangul glyph of the subset would land a pixel off where the
// full font puts it; with them it comes out pixel for pixel the same. The font's own hinting programs
// are dropped, since this hinter never runs them.
constexpr std::u32string_view HinterReferenceCharacters =
    U"他们你來們到和地对對就席我时時會来為能舰說说这這齊军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    U"个为人他以们你來個們到和大对對就我时時有来為要說说主些因它想意理生當看着置者自著裡过还进進過道還里面"
    U"田囗";

constexpr hb_tag_t KerningTable = HB_TAG('k', 'e', 'r', 'n');
constexpr hb_tag_t NameTable = HB_TAG('n', 'a', 'm', 'e');

template <auto Destroy>
struct HbDeleter {
    template <class T>
    void operator()(T* object) const {
        Destroy(object);
    }
};
using Blob = std::unique_ptr<hb_blob_t, HbDeleter<hb_blob_destroy>>;
using Face = std::unique_ptr<hb_face_t, HbDeleter<hb_face_destroy>>;
using SubsetInput = std::unique_ptr<hb_subset_input_t, HbDeleter<hb_subset_input_destroy>>;

Blob BlobOf(const std::string& bytes) {
    return Blob(hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY,
                               nullptr, nullptr));
}

std::string SourceName(hb_face_t* face, hb_ot_name_id_t id) {
    const hb_language_t english = hb_language_from_string("en", -1);
    unsigned length = hb_ot_name_get_utf8(face, id, english, nullptr, nullptr) + 1;
    std::vector<char> text(length);
    hb_ot_name_get_utf8(face, id, english, &length, text.data());
    return std::string(text.data(), length);
}

// The original's copyright and version stay; every name a player or a font menu could read is the
// subset's own.
std::string RenamedNameTable(hb_face_t* source) {
    const std::string family(PackFontFamily);
    const std::string postScript = "KorvaneGothic-Regular";
    return EncodeNameTable({
        {HB_OT_NAME_ID_COPYRIGHT, SourceName(source, HB_OT_NAME_ID_COPYRIGHT)},
        {HB_OT_NAME_ID_FONT_FAMILY, family},
        {HB_OT_NAME_ID_FONT_SUBFAMILY, "Regular"},
        {HB_OT_NAME_ID_UNIQUE_ID, postScript},
        {HB_OT_NAME_ID_FULL_NAME, family},
        {HB_OT_NAME_ID_VERSION_STRING, SourceName(source, HB_OT_NAME_ID_VERSION_STRING)},
        {HB_OT_NAME_ID_POSTSCRIPT_NAME, postScript},
        {HB_OT_NAME_ID_LICENSE,
         "This Font Software is licensed under the SIL Open Font License, Version 1.1."},
        {HB_OT_NAME_ID_LICENSE_URL, "http://scripts.sil.org/OFL"},
    });
}

SubsetInput SubsetFor(const std::set<char32_t>& characters) {
    SubsetInput input(hb_subset_input_create_or_fail());
    if (!input) throw PackError("HarfBuzz could not start a font subset (out of memory).");
    hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
    for (char32_t c : characters) hb_set_add(unicodes, c);
    for (char32_t c : HinterReferenceCharacters) hb_set_add(unicodes, c);
    // Glyph ids stay as they are so the original's kerning table, which HarfBuzz does not cut, is
    // still right when copied over; the glyphs left out cost a few empty entries.
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING | HB_SUBSET_FLAGS_RETAIN_GIDS);
    hb_set_add(hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG), NameTable);
    return input;
}

}  // namespace

std::string SubsetFont(const std::string& original, const std::set<char32_t>& characters) {
    const Blob blob = BlobOf(original);
    const Face source(hb_face_create(blob.get(), 0));
    if (hb_face_get_glyph_count(source.get()) == 0)
        throw PackError("The Korean font is not a font HarfBuzz reads.");
    const Face subset(hb_subset_or_fail(source.get(), SubsetFor(characters).get()));
    if (!subset) throw PackError("HarfBuzz could not cut the Korean font down to the game's characters.");

    const Blob kerning(hb_face_reference_table(source.get(), KerningTable));
    const std::string names = RenamedNameTable(source.get());
    const Blob namesBlob = BlobOf(names);
    if ((hb_blob_get_length(kerning.get()) > 0 &&
         !hb_face_builder_add_table(subset.get(), KerningTable, kerning.get())) ||
        !hb_face_builder_add_table(subset.get(), NameTable, namesBlob.get())) {
        throw PackError("HarfBuzz could not add the kerning and name tables to the Korean font.");
    }
    const Blob font(hb_face_reference_blob(subset.get()));
    unsigned length = 0;
    const char* data = hb_blob_get_data(font.get(), &length);
    return std::string(data, length);
}

std::string SubsetFontLicence(const std::string& originalLicence) {
    return std::string(PackFontFile.substr(PackFontFile.rfind('/') + 1)) +
           " is a modified version of NanumGothic from Debian's fonts-nanum: it keeps only the\n"
           "characters the game shows and carries the name \"" +
           std::string(PackFontFamily) +
           "\", because the licence below reserves the\n"
           "original's name for the original. It is released under that same licence.\n\n" +
           originalLicence;
}

}  // namespace Korvane::Bootstrap
