// Stages of several regions under the battle camera through the offscreen GL driver, framed on an island
// as a ship sailing past it sees it: the island must read as a coast, with each of its surfaces (rock,
// sand, grass, pines, village walls or the beacon, the shore foam) in sight. Written as
// coast_<stage>_island_<n>.png to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <cmath>
#include "engine/platform/sdl/offscreen_graphics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "stage_world.h"

namespace Korvane {
namespace {

using engine::Color;
using engine::Vec3;

constexpr int Width = 800;
constexpr int Height = 450;
// The battle camera: orthographic, this far above and behind what it frames.
constexpr float CameraSize = 11.8f;
constexpr Vec3 CameraOffset{17.0f, 25.0f, -26.0f};
constexpr Color Marker{1.0f, 0.0f, 1.0f, 1.0f};

int Difference(const engine::Image& a, const engine::Image& b, int x, int y) {
    const auto p = a.At(x, y);
    const auto q = b.At(x, y);
    return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
}

// How many pixels differ clearly between two pictures of the same instant.
int Changed(const engine::Image& a, const engine::Image& b) {
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) n += Difference(a, b, x, y) >= 24;
    return n;
}

// What a frame shows of the sea, given the pixels the water's material covers (glints, too bright to
// change when the water is recoloured, count as water where water surrounds them).
class SeaPixels {
public:
    SeaPixels(const engine::Image& image, std::vector<bool> water) : image(image), water(std::move(water)) {}

    // The standard deviation of the mean brightness of the squares of that side that hold only water.
    double SwellSpread(int side) const {
        std::vector<double> means;
        for (int top = 0; top + side <= image.height; top += side)
            for (int left = 0; left + side <= image.width; left += side) {
                double sum = 0.0;
                bool open = true;
                for (int y = top; y < top + side && open; ++y)
                    for (int x = left; x < left + side && open; ++x) {
                        open = Water(x, y);
                        sum += Brightness(x, y);
                    }
                if (open) means.push_back(sum / (side * side));
            }
        if (means.size() < 10) return 0.0;
        double mean = 0.0;
        for (const double m : means) mean += m;
        mean /= static_cast<double>(means.size());
        double variance = 0.0;
        for (const double m : means) variance += (m - mean) * (m - mean);
        return std::sqrt(variance / static_cast<double>(means.size()));
    }

    // A spot of touching sea pixels: its middle, its size and its brightest pixel.
    struct Spot {
        double x, y;
        int size;
        std::array<int, 3> core;
    };
    // The spots of sea pixels whose channels pass the test.
    template <typename Bright>
    std::vector<Spot> Spots(Bright bright) const {
        std::vector<bool> seen(water.size(), false);
        std::vector<Spot> spots;
        const auto passes = [&](int x, int y) {
            const auto p = image.At(x, y);
            return Sea(x, y) && bright(p[0], p[1], p[2]);
        };
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                if (seen[Index(x, y)] || !passes(x, y)) continue;
                Spot spot{0.0, 0.0, 0, {0, 0, 0}};
                std::vector<std::pair<int, int>> open{{x, y}};
                seen[Index(x, y)] = true;
                while (!open.empty()) {
                    const auto [px, py] = open.back();
                    open.pop_back();
                    ++spot.size;
                    spot.x += px;
                    spot.y += py;
                    const auto p = image.At(px, py);
                    if (p[0] + p[1] + p[2] > spot.core[0] + spot.core[1] + spot.core[2])
                        spot.core = {p[0], p[1], p[2]};
                    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                        const int nx = px + dx;
                        const int ny = py + dy;
                        if (!Inside(nx, ny) || seen[Index(nx, ny)] || !passes(nx, ny)) continue;
                        seen[Index(nx, ny)] = true;
                        open.push_back({nx, ny});
                    }
                }
                spot.x /= spot.size;
                spot.y /= spot.size;
                spots.push_back(spot);
            }
        return spots;
    }
    // How many spots have every channel at `floor` or above, and the largest's size.
    std::pair<int, int> BrightSpots(int floor) const {
        const auto spots = Spots([floor](int r, int g, int b) { return std::min({r, g, b}) >= floor; });
        int largest = 0;
        for (const Spot& spot : spots) largest = std::max(largest, spot.size);
        return {static_cast<int>(spots.size()), largest};
    }
    // The sun's glints: spots with a channel at `floor` or above, brighter than any water.
    std::vector<Spot> Glints(int floor) const {
        return Spots([floor](int r, int g, int b) { return std::max({r, g, b}) >= floor; });
    }
    int SeaArea() const {
        int n = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) n += Sea(x, y);
        return n;
    }

    // The mean brightness of what is not water, and of the water, within `reach` pixels of the middle.
    std::pair<double, double> MiddleBrightness(int reach) const {
        double sums[2] = {0.0, 0.0};
        int counts[2] = {0, 0};
        for (int y = image.height / 2 - reach; y < image.height / 2 + reach; ++y)
            for (int x = image.width / 2 - reach; x < image.width / 2 + reach; ++x) {
                const int kind = Water(x, y) ? 1 : 0;
                sums[kind] += Brightness(x, y);
                ++counts[kind];
            }
        return {sums[0] / std::max(counts[0], 1), sums[1] / std::max(counts[1], 1)};
    }

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < image.width && y < image.height; }
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(image.width) + x; }
    bool Water(int x, int y) const { return water[Index(x, y)]; }
    bool Sea(int x, int y) const {
        if (Water(x, y)) return true;
        for (const auto& [dx, dy] : {std::pair{3, 0}, {-3, 0}, {0, 3}, {0, -3}})
            if (!Inside(x + dx, y + dy) || !Water(x + dx, y + dy)) return false;
        return true;
    }
    double Brightness(int x, int y) const {
        const auto p = image.At(x, y);
        return (p[0] + p[1] + p[2]) / 3.0;
    }

    const engine::Image& image;
    std::vector<bool> water;
};

// How the glints of one frame lie: the mean distance from each to its nearest neighbour, against what
// as many points strewn at random over the same area would give (1: at random; below: gathered; above:
// spread evenly, as points on a grid are).
double NearestNeighbourRatio(const std::vector<SeaPixels::Spot>& glints, int area) {
    double sum = 0.0;
    for (const auto& a : glints) {
        double nearest = 1e9;
        for (const auto& b : glints)
            if (&a != &b) nearest = std::min(nearest, std::hypot(a.x - b.x, a.y - b.y));
        sum += nearest;
    }
    const double expected = 0.5 * std::sqrt(static_cast<double>(area) / static_cast<double>(glints.size()));
    return sum / static_cast<double>(glints.size()) / expected;
}

class CoastRender : public ::testing::Test {
protected:
    ~CoastRender() override { engine::RenderSettings::Reset(); }

    // The stage's world with the battle camera framing the built island of that index.
    bool Draw(int stage, int island) {
        return Draw(stage, island, {},
                    "coast_" + std::to_string(stage) + "_island_" + std::to_string(island));
    }

    struct View {
        Vec3 target{0.0f};
        Vec3 offset = CameraOffset;  // of the camera from the target
        float size = CameraSize;
    };
    // The stage's world seen as the view has it, around the island of that index or, for -1, around the
    // view's target; `build` adds to the scene.
    bool Draw(int stage, int island, View view, const std::string& name,
              const std::function<void(engine::Scene&)>& build = {}) {
        driver.reset();
        graphics.reset();
        graphics = std::make_unique<engine::OffscreenGraphics>(Width, Height);
        if (!graphics->Ready()) return false;
        driver = std::make_unique<engine::HeadlessDriver>(
            [&](engine::Scene& scene) {
                world = &BuildStageWorld(scene, stage, *ContentPack());
                const Vec3 target =
                    island < 0 ? view.target
                               : NavalWorldTestAccess::Islands(*world)[static_cast<size_t>(island)].center;
                if (build) build(scene);
                engine::SceneObject& eye = scene.CreateObject("Main Camera");
                eye.SetTag("MainCamera");
                auto& camera = eye.AddComponent<engine::Camera>();
                camera.SetOrthographic(true);
                camera.SetOrthographicSize(view.size);
                camera.SetNearClipPlane(0.3f);
                camera.SetFarClipPlane(350.0f);
                camera.SetBackgroundColor(Color(0.025f, 0.1f, 0.16f, 1.0f));
                eye.GetTransform().SetRotation(engine::LookRotation(-view.offset));
                eye.GetTransform().SetPosition(target + view.offset);
            },
            Width, Height);
        graphics->Attach(driver->GetRuntime());
        driver->Step();
        frame = graphics->ReadFrame();
        engine::OffscreenGraphics::Save(frame, name + ".png");
        return true;
    }

    // The same instant redrawn with a change; the frame time stays, so the sea does not move.
    engine::Image Redraw() {
        driver->Step(0.0f);
        return graphics->ReadFrame();
    }

    // Which pixels a world material covers: they change when it turns magenta.
    std::vector<bool> Mask(const std::string& material) {
        std::vector<bool> covered(static_cast<size_t>(Width) * Height, false);
        for (const auto& owned : NavalWorldTestAccess::Owned(*world)) {
            if (owned->Name() != material) continue;
            const Color before = owned->GetColor("_BaseColor");
            owned->SetColor("_BaseColor", Marker);
            const engine::Image marked = Redraw();
            owned->SetColor("_BaseColor", before);
            for (int y = 0; y < Height; ++y)
                for (int x = 0; x < Width; ++x)
                    covered[static_cast<size_t>(y) * Width + static_cast<size_t>(x)] =
                        Difference(frame, marked, x, y) >= 24;
            return covered;
        }
        ADD_FAILURE() << "no material " << material;
        return covered;
    }
    int Coverage(const std::string& material) {
        const std::vector<bool> covered = Mask(material);
        return static_cast<int>(std::count(covered.begin(), covered.end(), true));
    }

    std::unique_ptr<engine::OffscreenGraphics> graphics;
    std::unique_ptr<engine::HeadlessDriver> driver;
    NavalWorld* world = nullptr;
    engine::Image frame;
};

TEST_F(CoastRender, AnIslandOfEveryKindShowsItsRockSandGrassPinesBuildingsAndFoam) {
    struct Shown {
        std::string material;
        int atLeast;  // pixels of the 800 × 450 frame; 0: none at all
    };
    struct Case {
        int stage;
        int island;
        std::vector<Shown> shown;
    };
    const Case cases[] = {
        {1,
         0,
         {{"Coastal basalt", 4000},
          {"Wet sand", 300},
          {"Coastal ridge", 8000},
          {"Pine canopy", 3000},
          {"Pine bark", 20},
          {"Village plaster", 300},
          {"Clay and tile roofs", 300},
          {"Pier timber", 300},
          {"Shore wash", 300}}},
        {11,
         1,
         {{"Coastal basalt", 4000}, {"Wet sand", 300}, {"Coastal ridge", 8000}, {"Village plaster", 300}}},
        {16, 2, {{"Coastal basalt", 8000}, {"Wet sand", 300}, {"Coastal ridge", 0}, {"Pine canopy", 0}}},
        {26,
         1,  // The beacon stands at two thirds of the island's height: only its top clears the summit.
         {{"Coastal basalt", 8000}, {"Clay and tile roofs", 30}, {"Pine canopy", 0}, {"Shore wash", 300}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", island " << c.island);
        if (!Draw(c.stage, c.island)) GTEST_SKIP() << "no GL context";
        // Without the coast the same instant shows only the sea: even the small islands of the north
        // fill a good part of the view.
        world->Object().SetActive(false);
        EXPECT_GT(Changed(frame, Redraw()), Width * Height / 30);
        world->Object().SetActive(true);
        for (const Shown& s : c.shown) {
            SCOPED_TRACE(s.material);
            const int covered = Coverage(s.material);
            if (s.atLeast == 0)
                EXPECT_EQ(covered, 0);
            else
                EXPECT_GE(covered, s.atLeast);
        }
    }
}

// The coast's own surfaces under each region's sun read as natural rock, sand and grass: no channel
// clipped where the sun strikes the brightest slopes, colours muted (lit as sRGB values at the suns'
// intensity, the grass went neon lime and the rock chalk white), and neither black nor washed out.
TEST_F(CoastRender, EveryRegionsIslandShowsMutedColoursWithNoChannelClippedOnItsSunlitTop) {
    for (const int stage : {1, 6, 11, 16, 21, 26}) {
        if (!Draw(stage, 0)) GTEST_SKIP() << "no GL context";
        for (const char* surface : {"Coastal basalt", "Wet sand", "Coastal ridge"}) {
            SCOPED_TRACE(testing::Message() << "stage " << stage << ", " << surface);
            const std::vector<bool> mask = Mask(surface);
            std::vector<std::array<int, 3>> shown;
            for (int y = 0; y < Height; ++y)
                for (int x = 0; x < Width; ++x)
                    if (mask[static_cast<size_t>(y) * Width + static_cast<size_t>(x)]) {
                        const auto p = frame.At(x, y);
                        shown.push_back({p[0], p[1], p[2]});
                    }
            if (shown.size() < 500) continue;  // the north and the beacon's region grow no grass
            const auto sum = [](const std::array<int, 3>& p) { return p[0] + p[1] + p[2]; };
            std::sort(shown.begin(), shown.end(),
                      [&](const auto& a, const auto& b) { return sum(a) > sum(b); });
            int brightest = 0;
            double chroma = 0.0;
            double brightness = 0.0;
            for (size_t i = 0; i < shown.size(); ++i) {
                const auto [low, high] = std::minmax({shown[i][0], shown[i][1], shown[i][2]});
                if (i < shown.size() / 20) brightest = std::max(brightest, high);
                chroma += high - low;
                brightness += sum(shown[i]) / 3.0;
            }
            chroma /= static_cast<double>(shown.size());
            brightness /= static_cast<double>(shown.size());
            EXPECT_LT(brightest, 250);
            EXPECT_LT(chroma, 95.0);
            EXPECT_GT(brightness, 35.0);
            EXPECT_LT(brightness, 130.0);
        }
    }
}

// The sea under the battle camera and under the opening's high overview, in every region, with the
// darkest hull colour of the enemy fleet afloat in the middle of the close view.
TEST_F(CoastRender, TheSeaOfEveryRegionShowsSwellAndSmallGlintsAndKeepsADarkHullInSight) {
    const View close{};
    const View overview{{0.0f, 0.0f, 8.0f}, {-24.0f, 32.5f, -31.0f}, 43.0f};
    const auto darkHull = [](engine::Scene& scene) {
        engine::SceneObject& hull = engine::Primitives::CreateCube(scene, "Dark hull");
        hull.GetTransform().SetPosition({0.0f, 0.3f, 0.0f});
        hull.GetTransform().SetLocalScale({1.2f, 0.6f, 3.5f});
        auto paint = engine::Material::Create(engine::Shader::Find(engine::EngineShaders::StandardLit));
        paint->SetColor("_BaseColor", {0.13f, 0.12f, 0.13f, 1.0f});
        hull.GetComponent<engine::MeshRenderer>()->SetSharedMaterial(paint);
    };
    int glints = 0;
    for (const int stage : {1, 6, 11, 16, 21, 26}) {
        for (const bool near : {true, false}) {
            const View& view = near ? close : overview;
            SCOPED_TRACE(testing::Message() << "stage " << stage << (near ? ", close" : ", overview"));
            if (!Draw(stage, -1, view, "sea_" + std::to_string(stage) + (near ? "_close" : "_overview"),
                      darkHull))
                GTEST_SKIP() << "no GL context";
            const SeaPixels sea(frame, Mask("Stage water " + std::to_string(stage)));

            // Swell: 16-pixel squares of open water differ in brightness.
            EXPECT_GT(sea.SwellSpread(16), 2.5);
            // Glints are points of a few pixels; a glare smudge would be a large bright patch.
            const auto [count, largest] = sea.BrightSpots(150);
            EXPECT_LE(largest, 60);
            if (near) glints += count;

            // The hull's pixels in the middle of the view are clearly darker than the water around them.
            if (near) {
                const auto [hull, water] = sea.MiddleBrightness(60);
                EXPECT_GT(water, 1.35 * hull) << "hull " << hull << ", water " << water;
                EXPECT_GT(water - hull, 8.0) << "hull " << hull << ", water " << water;
            }
        }
    }
    EXPECT_GE(glints, 3);  // the sun glints somewhere, though not in every region's view at any moment
}

// Over a dozen moments of the battle view of a region's open sea: the glints gather (on the swell's
// slopes turned toward the sun) instead of spreading evenly, take the sun's hue, and are much rarer under
// a dim storm sun than under a clear one.
TEST_F(CoastRender, TheSunsGlintsGatherOnTheSwellInItsHueAndThinOutUnderADimSun) {
    struct Case {
        int stage;
        int redOverBlue;  // at least, in the glints' brightest pixels on average; negative: blue over red
    };
    const Case cases[] = {{1, 40}, {6, 60}, {11, -30}, {16, -10}};
    std::vector<int> counts;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        if (!Draw(c.stage, -1, View{{0.0f, 0.0f, -60.0f}}, "glints_" + std::to_string(c.stage)))
            GTEST_SKIP() << "no GL context";
        const std::vector<bool> water = Mask("Stage water " + std::to_string(c.stage));
        int count = 0;
        double tint = 0.0;
        double ratios = 0.0;
        int measured = 0;
        for (int moment = 0; moment < 12; ++moment) {
            driver->Step(1.3f);
            frame = graphics->ReadFrame();
            const SeaPixels sea(frame, water);
            const auto glints = sea.Glints(170);
            count += static_cast<int>(glints.size());
            for (const auto& glint : glints) tint += glint.core[0] - glint.core[2];
            if (glints.size() >= 10) {
                ratios += NearestNeighbourRatio(glints, sea.SeaArea());
                ++measured;
            }
        }
        counts.push_back(count);
        ASSERT_GT(count, 0);
        tint /= count;
        if (c.redOverBlue > 0)
            EXPECT_GT(tint, c.redOverBlue);
        else
            EXPECT_LT(tint, c.redOverBlue);
        // Strewn one to every few cells of the sea's grid, they came out more even than at random.
        if (measured > 0) {
            EXPECT_LT(ratios / measured, 0.92) << measured << " moments with enough glints to measure";
        }
    }
    // The storm's sun against the first region's clear one.
    EXPECT_LT(counts[3], counts[0] / 3) << counts[3] << " against " << counts[0];
}

}  // namespace
}  // namespace Korvane
