// The pack's catalogue, damaged a few hundred fixed ways, read whole by the game's own loader: it
// says what is wrong and loads what it can, and never throws, crashes or reads outside the pack.
#include <gtest/gtest.h>

#include <string>

#include "content/pack_copy.h"
#include "engine/core/log.h"
#include "mutations.h"
#include "rules/naval_content.h"

namespace Korvane::Testing {
namespace {

using engine::testing::Bytes;
using engine::testing::Mutator;
using Json = nlohmann::ordered_json;

// Each case damages the catalogue as text (mostly unreadable JSON) or as JSON (well-formed, wrong in
// meaning), in equal shares.
TEST(CatalogueFuzz, DamagedCataloguesLoadWhatTheyCanWithoutThrowing) {
    const PackCopy pack("catalogue-fuzz");
    const std::string original = [&] {
        const Bytes bytes = engine::testing::BuiltPackFile("catalogue.json");
        return std::string(bytes.begin(), bytes.end());
    }();
    ASSERT_FALSE(original.empty());
    const Json catalogue = Json::parse(original);
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        Mutator mutator(seed);
        if (seed % 2 == 0) {
            const Bytes damaged = mutator.Damage(Bytes(original.begin(), original.end()));
            pack.Write("catalogue.json", std::string(damaged.begin(), damaged.end()));
        } else {
            pack.WriteCatalogue(mutator.Damage(catalogue));
        }
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + mutator.Said());
        engine::LogCapture log;
        EXPECT_TRUE(LoadNavalContent(pack.Folder()));
    }
}

}  // namespace
}  // namespace Korvane::Testing
