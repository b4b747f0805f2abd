// The menu icon: the ship floats on a rounded tile of sea, filling it without leaving it, and the
// bootstrap writes one PNG per size of the hicolor theme.
#include "bootstrap/desktop_icon.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "engine/assets/png.h"

namespace Korvane::Bootstrap {
namespace {

constexpr int kSize = 64;

// A block standing on the sea or, lowered, wholly under it.
Model Block(float lift) {
    Model model;
    model.name = "Block";
    AddBox(model.Part("hull", Finish{glm::vec4(0.9f, 0.1f, 0.1f, 1.0f)}), Pose{glm::vec3(0.0f, lift, 0.0f)},
           glm::vec3(1.0f, 1.0f, 3.0f));
    return model;
}

// The pixels where `picture` differs from the bare tile, as a bounding box (empty when none).
struct Drawn {
    int count = 0;
    int left = kSize, right = -1, top = kSize, bottom = -1;
};

Drawn DrawnOverTheSea(const Image& picture) {
    const Image sea = DrawShipIcon(Model{}, kSize);
    Drawn drawn;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (picture.Get(x, y) == sea.Get(x, y)) continue;
            ++drawn.count;
            drawn.left = std::min(drawn.left, x);
            drawn.right = std::max(drawn.right, x);
            drawn.top = std::min(drawn.top, y);
            drawn.bottom = std::max(drawn.bottom, y);
        }
    }
    return drawn;
}

TEST(DesktopIcon, TheBareTileIsOpaqueInsideAndClearAtTheCorners) {
    const Image sea = DrawShipIcon(Model{}, kSize);
    EXPECT_EQ(sea.Get(kSize / 2, kSize / 2).a, 1.0f);
    for (const auto& [x, y] : {std::pair{0, 0}, {kSize - 1, 0}, {0, kSize - 1}, {kSize - 1, kSize - 1}})
        EXPECT_EQ(sea.Get(x, y).a, 0.0f) << x << "," << y;
}

// A model is scaled to most of the tile and centred; what is under the sea is not drawn at all.
TEST(DesktopIcon, DrawsWhatFloatsCentredAndNothingBelowTheWaterline) {
    const Image picture = DrawShipIcon(Block(0.5f), kSize);
    const Drawn afloat = DrawnOverTheSea(picture);
    ASSERT_GT(afloat.count, 0);
    EXPECT_GE(std::max(afloat.right - afloat.left, afloat.bottom - afloat.top), kSize * 3 / 4);
    EXPECT_NEAR(afloat.left + afloat.right, kSize - 1, 2);
    EXPECT_NEAR(afloat.top + afloat.bottom, kSize - 1, 2);
    EXPECT_EQ(picture.Get(0, 0).a, 0.0f);

    EXPECT_EQ(DrawnOverTheSea(DrawShipIcon(Block(-0.6f), kSize)).count, 0);
}

TEST(DesktopIcon, WritesEverySizeOfTheTheme) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("korvane-icons-" + std::to_string(::getpid()));
    WriteDesktopIcons(folder);
    for (int size : kDesktopIconSizes) {
        const std::string side = std::to_string(size);
        const std::filesystem::path file = folder / "hicolor" / (side + "x" + side) / "apps/korvane.png";
        const engine::Image icon = engine::LoadPngImage(file.string());
        EXPECT_EQ(icon.width, size) << file;
        EXPECT_EQ(icon.height, size) << file;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Korvane::Bootstrap
