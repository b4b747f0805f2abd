// Layout and batching of a battle-sized interface: 300 elements (20 panels, each with 11 shapes and 3
// labels), 60 labels in all. Goals: 0.5 ms a frame when nothing changed, 2 ms when every label's text
// changed; the counters give the overlay's draw calls and vertex count. Each runs with plain labels and
// with every label outlined (outlined:1), as the HUD's floating texts are, to show what the halos cost.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/platform/headless/headless_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_batch.h"
#include "engine/ui/flat_image.h"
#include "engine/ui/text_label.h"

namespace {
using namespace engine;

constexpr const char* FontPath = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

// A panel-like shape of the HUD's size: a 44-point rounded outline fanned from its centre with a
// fading fringe, 89 vertices and 132 triangles.
class RoundedShape final : public Graphic {
protected:
    // Vertex order matters to the index sums below: 0 is the centre, 1 to 44 the outline, 45 to 88
    // the fringe, with fringe point k + 45 lying outside outline point k + 1.
    void OnPopulateMesh(VertexList& mesh) override {
        const UnitRect r = BuiltLayout().rect;
        const Vec2 c = r.Center();
        // The corner radius is 12 unless half the shorter side is less: a 40 by 30 shape keeps 12,
        // while one 20 high would get 10, so opposite corners never overlap.
        const float radius = std::min(12.0f, std::min(r.width, r.height) * 0.5f);
        std::vector<Vec2> outline;
        // Centres of the corner arcs, listed in the order the angle sweeps them: corner k covers
        // 90k to 90k + 90 degrees, so another order would make the outline cross itself.
        const Vec2 corners[4] = {{r.x + r.width - radius, r.y + r.height - radius},
                                 {r.x + radius, r.y + r.height - radius},
                                 {r.x + radius, r.y + radius},
                                 {r.x + r.width - radius, r.y + radius}};
        for (int k = 0; k < 4; ++k)
            for (int j = 0; j <= 10; ++j) {
                // Eleven points at 9 degree steps include both ends of the arc. Corner 0 ends at
                // 90 degrees and corner 1 starts there about its own centre, so the straight side
                // is simply the gap between those two points.
                const float a = (90.0f * static_cast<float>(k) + 9.0f * static_cast<float>(j)) * DegToRad;
                outline.push_back(corners[k] + radius * Vec2(std::cos(a), std::sin(a)));
            }
        const int n = static_cast<int>(outline.size());
        mesh.AddVertex(c, GetColor());
        for (const Vec2& p : outline) mesh.AddVertex(p, GetColor());
        // The modulo closes the fan: at k = 44 the next index is 44 % 44 + 1 = 1, the first
        // outline point.
        for (int k = 1; k <= n; ++k) mesh.AddTriangle(0, k, k % n + 1);
        // The fringe repeats the outline 0.9 units further from the centre with zero alpha, so the
        // colour fades out across the edge.
        for (const Vec2& p : outline)
            mesh.AddVertex(p + 0.9f * glm::normalize(p - c), GetColor().WithAlpha(0.0f));
        for (int k = 0; k < n; ++k) {
            // Two triangles join each outline edge to its fringe edge. The last one wraps: k = 43
            // gives a = 44, b = 1, fa = 88 and fb = 45.
            const int a = k + 1, b = (k + 1) % n + 1, fa = n + 1 + k, fb = n + 1 + (k + 1) % n;
            mesh.AddTriangle(a, fa, fb);
            mesh.AddTriangle(a, fb, b);
        }
    }
};

// Both anchors get the same point: panels take theirs from a grid, and their children use the
// middle of the panel.
LayoutRect& Place(Scene& scene, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject& object = scene.CreateObject("element", &parent);
    object.SetLayer(InterfaceLayer);
    auto& rect = object.AddComponent<LayoutRect>();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

// The scene builder captures this and fills labels and shapes, so both are declared before driver:
// members are initialised in declaration order, and the lists must exist before the builder can
// run. The pointers refer to components of the driver's scene and are good only while that scene
// keeps them.
struct Interface {
    std::vector<TextLabel*> labels;
    std::vector<Graphic*> shapes;
    HeadlessDriver driver;
    CanvasBatch batch;

    explicit Interface(bool outlined)
        : driver([this, outlined](Scene& scene) {
              auto font = Font::Load(FontPath);
              SceneObject& root = scene.CreateObject("Battle HUD");
              root.AddComponent<Canvas>();
              for (int p = 0; p < 20; ++p) {
                  // Five columns by four rows with anchors from 0 to 1 on both axes: panel 7 is in
                  // column 2, row 1, so its anchor is (0.5, 0.33).
                  const Vec2 anchor(static_cast<float>(p % 5) / 4.0f, static_cast<float>(p / 5) / 3.0f);
                  LayoutRect& panel = Place(scene, root.GetTransform(), anchor, {0, 0}, {300, 180});
                  shapes.push_back(&panel.Object().AddComponent<RoundedShape>());
                  // Offsets run from -100 to 100 in steps of 20 while each shape is 40 wide, so
                  // neighbours overlap by half.
                  for (int s = 0; s < 11; ++s)
                      shapes.push_back(&Place(scene, panel.GetTransform(), {0.5f, 0.5f},
                                              {static_cast<float>(s * 20 - 100), -40}, {40, 30})
                                            .Object()
                                            .AddComponent<RoundedShape>());
                  // The labels sit at heights 60, 25 and -10 with font sizes 20, 23 and 26, so
                  // each panel mixes three sizes.
                  for (int l = 0; l < 3; ++l) {
                      auto& label = Place(scene, panel.GetTransform(), {0.5f, 0.5f},
                                          {0, 60 - 35 * static_cast<float>(l)}, {280, 34})
                                        .Object()
                                        .AddComponent<TextLabel>();
                      label.SetFont(font);
                      label.SetFontSize(20.0f + static_cast<float>(l) * 3.0f);
                      label.SetAlignment(TextAlignment::Center());
                      label.SetOverflow(TextOverflow::Ellipsis);
                      if (outlined) label.SetOutlineColor({0.0f, 0.02f, 0.03f, 0.85f});
                      labels.push_back(&label);
                  }
              }
          }) {
        // The step comes first because SetTexts walks the list the builder fills. Building once
        // here keeps the first batch out of the timed loops.
        driver.Step();
        SetTexts(0);
        batch.Build(driver.GetScene());
    }

    // The first number changes on each call with the next frame, so no label keeps its text, and
    // the second also differs between labels. Frame 205 gives label 3 the numbers 5 and 3 + 25 =
    // 28.
    void SetTexts(int frame) {
        for (size_t i = 0; i < labels.size(); ++i)
            labels[i]->SetText("격파 " + std::to_string(frame % 200) + " / 153 · 경과 " +
                               std::to_string(static_cast<int>(i) + frame % 60) + "초 <size=16>준비</size>");
    }

    // Draw calls and vertices describe the latest Build. Elements come to 60 labels plus 20 × 12
    // shapes, 300 in all; the root canvas is not counted.
    void Report(benchmark::State& state) const {
        state.counters["draw_calls"] = static_cast<double>(batch.DrawCalls().size());
        state.counters["vertices"] = static_cast<double>(batch.Vertices().size());
        state.counters["labels"] = static_cast<double>(labels.size());
        state.counters["elements"] = static_cast<double>(labels.size() + shapes.size());
    }
};

void UnchangedInterface(benchmark::State& state) {
    Interface ui(state.range(0) != 0);
    // Only Build is timed: the driver is not stepped and the texts stay as the constructor set
    // them.
    for (auto _ : state) {
        ui.batch.Build(ui.driver.GetScene());
        benchmark::DoNotOptimize(ui.batch.Vertices().data());
    }
    ui.Report(state);
}
BENCHMARK(UnchangedInterface)->ArgName("outlined")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void EveryLabelTextChanged(benchmark::State& state) {
    Interface ui(state.range(0) != 0);
    // Starts at 1 because the constructor has already written the texts of frame 0, which would
    // leave the first iteration with nothing changed.
    int frame = 1;
    for (auto _ : state) {
        ui.SetTexts(frame++);
        ui.batch.Build(ui.driver.GetScene());
        benchmark::DoNotOptimize(ui.batch.Vertices().data());
    }
    ui.Report(state);
}
BENCHMARK(EveryLabelTextChanged)->ArgName("outlined")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
