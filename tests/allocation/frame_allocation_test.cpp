// Steady battle frames make no heap allocation, at normal load and at peak, once a warm-up has let every
// pool, list and label reach the size it keeps: on the headless driver the game's whole side of a frame
// (input, behaviours, the combat step, the HUD), and drawn, the scene renderer and the interface too.
// This program counts with its own operator new, on this thread only, between the marks; a failure
// prints where the first allocations were made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/battle_loads.h"
#include "engine/platform/sdl/offscreen_graphics.h"
#include "engine/render/gles/gl_api.h"
#include "engine/render/light.h"
#include "engine/render/prepared_draws.h"
#include "engine/render/render_fixture.h"
#include "engine/text/nanum_font_fixture.h"
#include "engine/ui/canvas_batch.h"
#include "engine/ui/interface_renderer.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_scene_fixture.h"
#include "heap_counter.h"

namespace Korvane {
namespace {

// Two minutes of battle: at normal load its tactic offers, objectives, new formations and the flagship's
// arrival come in them.
constexpr int WindowSteps = 7200;

// What the window must have seen for its count to mean something: a battle going on at its load.
struct Seen {
    int kills = 0;
    int shellsInFlight = 0;
    int debris = 0;
    int afloat = 0;
    int mortars = 0;
};

Seen Look(BattleRun& run) {
    NavalCombatProbe probe = run.Probe();
    Seen seen;
    seen.kills = run.combat->Kills();
    for (const Shot& shot : probe.Shots()) seen.shellsInFlight += shot.life > 0.0f;
    for (const Spark& spark : probe.Sparks()) seen.debris += spark.life > 0.0f;
    for (const Enemy& enemy : probe.Enemies()) seen.afloat += enemy.alive;
    seen.mortars = run.combat->BossHazardsActive();
    return seen;
}

// Each step may end with more work of the same thread (drawing's wait for the GPU).
template <class After = void (*)()>
long AllocationsOver(
    BattleLoad& load, int steps, After after = [] {}) {
    HeapCounter::Start();
    for (int i = 0; i < steps; ++i) {
        load.Step();
        after();
    }
    const long allocations = HeapCounter::Stop();
    if (allocations > 0) HeapCounter::PrintStacks();
    return allocations;
}

TEST(HeapCounter, SeesTheAllocationsMadeBetweenItsMarksOnly) {
    std::string before(100, 'x');
    HeapCounter::Start();
    std::string inside(100, 'y');
    const long counted = HeapCounter::Stop();
    std::string after(100, 'z');
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(before.size() + inside.size() + after.size(), 300u);
}

// A program the driver has never seen (its colour is this process's own, so no shader cache knows it),
// compiled, linked and drawn with between the marks: the driver's compiler allocates, and none of it is
// ours.
TEST(HeapCounter, LeavesTheGlDriversOwnAllocationsOut) {
    engine::OffscreenGraphics graphics(64, 64, 1);
    ASSERT_TRUE(graphics.Ready());
    const std::string vertex =
        "#version 300 es\n"
        "void main() { gl_Position = vec4(float(gl_VertexID % 2), float(gl_VertexID / 2), 0.0, 1.0); }\n";
    const std::string fragment =
        "#version 300 es\nprecision mediump float;\nout vec4 color;\nvoid main() { color = vec4(" +
        std::to_string(getpid() % 1000) + ".0 / 1000.0, 0.5, 0.7, 1.0); }\n";
    HeapCounter::Start();
    const GLuint program = glCreateProgram();
    for (const auto& [type, source] :
         {std::pair{GL_VERTEX_SHADER, vertex.c_str()}, std::pair{GL_FRAGMENT_SHADER, fragment.c_str()}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glFinish();
    const long ours = HeapCounter::Stop();
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glDeleteProgram(program);
    EXPECT_EQ(linked, GL_TRUE);
    EXPECT_EQ(ours, 0);
    EXPECT_GT(HeapCounter::DriverAllocations(), 0) << "the driver compiled the program, on this thread";
}

// Outlined labels of 300 × 60 in a canvas of their own.
class OutlinedLabels {
public:
    explicit OutlinedLabels(int count)
        : ui([&](engine::Scene& scene, engine::Transform& canvas) {
              for (int i = 0; i < count; ++i) {
                  auto& label =
                      engine::testing::MakeAnchoredRect(scene, ("Label " + std::to_string(i)).c_str(), canvas,
                                                        {0.5f, 0.5f}, {0.0f, 100.0f - 100.0f * i}, {300, 60})
                          .Object()
                          .AddComponent<engine::TextLabel>();
                  label.SetFont(engine::testing::NanumGothic());
                  label.SetFontSize(25);
                  label.SetOverflow(engine::TextOverflow::Ellipsis);
                  label.SetOutlineColor({0.0f, 0.0f, 0.0f, 0.6f});
                  labels.push_back(&label);
              }
          }) {}

    void Build() { batch.Build(ui.driver.GetScene()); }

    std::vector<engine::TextLabel*> labels;
    engine::testing::UiScene ui;
    engine::CanvasBatch batch;
};

// A label given a new text lays it out again, into the storage it keeps, and the interface's batch is
// built again into its own: once both have held the longest text, a new one takes nothing from the heap,
// whatever it holds (tags, wrapped and cut lines, an outline); nor does a read-out whose number gains a
// digit beyond the longest it has shown.
TEST(TextLabelRelayout, ANewTextNoLongerThanTheLongestSoFarTakesNothingFromTheHeap) {
    OutlinedLabels ui(2);
    engine::TextLabel* label = ui.labels[0];
    engine::TextLabel* readout = ui.labels[1];
    const char* const texts[] = {
        "격파 12 / 40 · 경과 01:07 <color=#70F2FF>포격 폭주</color>  x3, 넘치는 줄은 잘린다",
        "돌진\n<size=19>7초</size>",
        "+125",
        "선체 내구도  96 / 120",
    };
    readout->SetText("999 냥");
    for (const char* text : texts) {
        label->SetText(text);
        ui.Build();
        if (text == texts[0]) {
            EXPECT_TRUE(label->Layout().truncated);
        }
    }
    const int rebuilds = label->RebuildCount();
    HeapCounter::Start();
    for (const char* text : texts) {
        label->SetText(text);
        ui.Build();
    }
    readout->SetText("1000 냥");
    ui.Build();
    const long allocations = HeapCounter::Stop();
    if (allocations > 0) HeapCounter::PrintStacks();
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(label->RebuildCount(), rebuilds + 4);
    EXPECT_EQ(readout->Layout().glyphs.size(), 5u);
}

// A label with room made ahead for a text, as the battle's toast and loot labels have, lays out its
// first text, longer than any label has laid out before, with nothing from the heap: its layout, its
// mesh with the outline's quads, and the working storage all labels share were made in advance. The
// glyphs are the font's, made when a character is first shown: another label shows each one before.
TEST(TextLabelRelayout, ALabelWithRoomMadeAheadLaysOutItsFirstTextWithNothingFromTheHeap) {
    OutlinedLabels ui(2);
    engine::TextLabel& label = *ui.labels[0];
    // 132 characters, tags included, of 53 different ones.
    const std::string text =
        "적 함대 40척과 기함을 격파하라 · 시간 제한 없음 · <color=#70F2FF>포격 폭주</color> · 선택 임무 "
        "성공! 선체 +12% · 용포 충전 -8초 · 7초 포격 폭주 · 임무 성공! 선체 +12% · 용포 충전 -8초";
    ui.labels[1]->SetRichText(false);
    ui.labels[1]->SetText(
        "적 함대40척과기을격파하라·시간제한없음<>colr=#7F2/포폭주선택임무성공!체+%용충전-81초");
    ui.Build();
    ui.labels[1]->SetText("");
    label.ReserveCharacters(132);
    ui.Build();
    HeapCounter::Start();
    label.SetText(text);
    const engine::TextLayout& layout = label.Layout();
    const long allocations = HeapCounter::Stop();
    if (allocations > 0) HeapCounter::PrintStacks();
    EXPECT_EQ(allocations, 0);
    EXPECT_TRUE(layout.truncated) << "the text runs over the box, so every part of the layout works";
    EXPECT_GT(label.Vertices().Indices().size(), 0u);
}

// A scene's pooled looks and lights, made with it and first shown later, as a battle's are.
struct LaterLooks {
    std::vector<engine::SceneObject*> pooled;  // two, inactive, of one look that instances
    engine::MeshRenderer* restyled = nullptr;  // shown from the start, to take a look named ahead
    engine::PreparedDraws::Look named;
    engine::Light* lamp = nullptr;  // off, over a lit surface
};

class FirstShown : public engine::testing::RenderTest {
protected:
    // Drawn a few frames before what it shows later comes into view.
    bool Build(LaterLooks& looks) {
        const engine::Image frame = Draw(
            "first_shown",
            [&](engine::Scene& scene) {
                FrontCamera(scene);
                Place(scene, "lit", Quad(),
                      Colored(engine::EngineShaders::StandardLit, engine::Color::White()), {0, 0, 0}, 4.0f);
                auto pooledLook = Colored(engine::EngineShaders::UnlitOpaque, {1.0f, 0.5f, 0.2f, 1.0f});
                pooledLook->SetEnableInstancing(true);
                const auto pooledMesh = Quad();
                for (float x : {-3.0f, 3.0f}) {
                    engine::SceneObject& object =
                        Place(scene, "pooled", pooledMesh, pooledLook, {x, 3, -1}, 1.0f).Object();
                    object.SetActive(false);
                    looks.pooled.push_back(&object);
                }
                looks.restyled = &Place(scene, "restyled", Quad(),
                                        Colored(engine::EngineShaders::UnlitOpaque, engine::Color::White()),
                                        {0, -3, -1}, 1.0f);
                looks.named = {Quad(),
                               Colored(engine::EngineShaders::UnlitTransparent, {0.2f, 0.6f, 1.0f, 0.8f})};
                scene.CreateObject("looks ahead")
                    .AddComponent<engine::PreparedDraws>()
                    .Add(looks.named.mesh, looks.named.material);
                engine::SceneObject& key = scene.CreateObject("lamp");
                key.GetTransform().SetPosition({0, 0, -2});
                looks.lamp = &key.AddComponent<engine::Light>();
                looks.lamp->SetType(engine::LightType::Point);
                looks.lamp->SetRange(10.0f);
                looks.lamp->SetEnabled(false);
            },
            3);
        return !frame.Empty();
    }
};

// What a scene shows only after its first frames takes nothing from the heap on the frame that first
// shows it: the renderer made its GPU copy and its programs (alone and instanced, with and without the
// point lights there are) before.
TEST_F(FirstShown, ALookFirstShownTakesNothingFromTheHeap) {
    const struct {
        const char* what;
        void (*show)(LaterLooks&);
    } cases[] = {
        {"a pooled object switched on", [](LaterLooks& l) { l.pooled[0]->SetActive(true); }},
        {"two of a pooled look, drawn instanced",
         [](LaterLooks& l) {
             for (engine::SceneObject* object : l.pooled) object->SetActive(true);
         }},
        {"a look named ahead",
         [](LaterLooks& l) {
             l.restyled->GetComponent<engine::MeshFilter>()->SetSharedMesh(l.named.mesh);
             l.restyled->SetSharedMaterial(l.named.material);
         }},
        {"a point light switched on", [](LaterLooks& l) { l.lamp->SetEnabled(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LaterLooks looks;
        ASSERT_TRUE(Build(looks));
        const int drawn = graphics->Renderer().LastFrame().drawCalls;
        HeapCounter::Start();
        c.show(looks);
        driver->Step();
        glFinish();
        const long allocations = HeapCounter::Stop();
        if (allocations > 0) HeapCounter::PrintStacks();
        EXPECT_EQ(allocations, 0);
        EXPECT_GE(graphics->Renderer().LastFrame().drawCalls, drawn);
    }
}

TEST(SteadyBattleFrames, AtNormalLoadAllocateNothing) {
    LoadedBattle run;
    const auto load = Reach(Load::Normal, run);
    const Seen start = Look(run);
    EXPECT_EQ(AllocationsOver(*load, WindowSteps), 0);
    const Seen end = Look(run);
    EXPECT_FALSE(run.combat->Ended());
    EXPECT_GT(end.kills, start.kills) << "ships sink, and their loot labels fly, during the window";
    EXPECT_GT(end.afloat, 0);
    EXPECT_TRUE(run.Probe().BossSpawned()) << "the flagship arrives during the window";
}

// What happens for the first time in the middle of the fight takes nothing from the heap, on its frame
// or the second after it: its toast, its effects, the HUD's panel for it.
TEST(SteadyBattleFrames, AFirstInTheFightAllocatesNothing) {
    const struct {
        const char* what;
        void (*begin)(BattleRun&);
        const char* toast;
    } cases[] = {
        {"the dragon cannon fired",
         [](BattleRun& run) {
             run.Probe().SkillCooldown() = 0.0f;
             run.combat->Skill();
         },
         "용포 일제사격!"},
        {"an objective begun",
         [](BattleRun& run) {
             run.Probe().FleetKills() =
                 static_cast<int>(std::ceil(0.3f * static_cast<float>(run.combat->EnemyQuota())));
         },
         "선택 임무 · "},
        {"a tactic offer",
         [](BattleRun& run) {
             run.Probe().FleetKills() =
                 static_cast<int>(std::ceil(0.4f * static_cast<float>(run.combat->EnemyQuota())));
         },
         ""},
        {"the flagship's arrival and its intro",
         [](BattleRun& run) { run.Probe().FleetKills() = NavalBalance::BossTrigger(LoadStage); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadedBattle run;
        const auto load = Reach(Load::Normal, run);
        HeapCounter::Start();
        c.begin(run);
        for (int i = 0; i < 60; ++i) load->Step();
        const long allocations = HeapCounter::Stop();
        if (allocations > 0) HeapCounter::PrintStacks();
        EXPECT_EQ(allocations, 0);
        EXPECT_TRUE(run.Toast().starts_with(c.toast)) << run.Toast();
    }
}

TEST(SteadyBattleFrames, AtPeakAllocateNothing) {
    LoadedBattle run;
    const auto load = Reach(Load::Peak, run);
    EXPECT_EQ(AllocationsOver(*load, WindowSteps), 0);
    const Seen end = Look(run);
    EXPECT_FALSE(run.combat->Ended());
    EXPECT_EQ(run.combat->BossPhase(), 3);
    EXPECT_GT(end.shellsInFlight, NavalCombat::ShotPoolSize * 3 / 4);
    EXPECT_EQ(end.debris, NavalCombat::SparkPoolSize);
    EXPECT_EQ(end.afloat, NavalCombat::EnemyPoolSize);
    EXPECT_GT(end.mortars, 0);
}

// The loads drawn at 1600 × 900 on Mesa's software renderer through the offscreen driver, the scene
// renderer and then the interface's renderer attached to the runtime as the game attaches them. Only our
// own allocations are counted: Mesa takes its memory with C's malloc, which a counting operator new does
// not see, except for its shader compiler, which runs on this thread while a program or a variant of
// one is first drawn, and which the counter leaves out as the driver's. The warm-up is as short as the
// frame benchmark's: what the battle first shows later must have been made ready when it was built.
class DrawnBattle : public ::testing::Test {
protected:
    static constexpr int WarmUpFrames = 30;
    static constexpr int DrawnWindowSteps = 300;

    void Draw(Load which) {
        ASSERT_TRUE(graphics.Ready());
        load = Reach(which, run);
        graphics.Attach(run.driver.GetRuntime());
        run.driver.GetRuntime().AddSystem(overlay);
        for (int i = 0; i < WarmUpFrames; ++i) {
            load->Step();
            glFinish();  // each frame is finished before the next, as the desktop loop waits for its frames
        }
    }
    void TearDown() override {
        if (load) run.driver.GetRuntime().RemoveSystem(overlay);
    }
    long AllocationsOverWindow() {
        return AllocationsOver(*load, DrawnWindowSteps, [] { glFinish(); });
    }

    engine::OffscreenGraphics graphics{1600, 900, 1};
    engine::InterfaceRenderer overlay;
    LoadedBattle run;
    std::unique_ptr<BattleLoad> load;
};

TEST_F(DrawnBattle, AtNormalLoadAllocatesNothing) {
    Draw(Load::Normal);
    const Seen start = Look(run);
    EXPECT_EQ(AllocationsOverWindow(), 0);
    EXPECT_GT(Look(run).kills, start.kills) << "loot labels fly and fade while they are drawn";
    EXPECT_GT(overlay.LastBatch().Indices().size(), 0u);
    EXPECT_GT(graphics.Renderer().LastFrame().drawCalls, 0);
}

// The fleet's progress jumped to the flagship's arrival: a tactic offer, an objective and the flagship's
// intro with its portrait camera all show for the first time, drawn, with nothing from the heap.
TEST_F(DrawnBattle, TheFlagshipsArrivalAllocatesNothing) {
    Draw(Load::Normal);
    run.Probe().FleetKills() = NavalBalance::BossTrigger(LoadStage);
    EXPECT_EQ(AllocationsOverWindow(), 0);
    EXPECT_TRUE(run.Probe().BossSpawned());
}

TEST_F(DrawnBattle, AtPeakAllocatesNothing) {
    Draw(Load::Peak);
    EXPECT_EQ(AllocationsOverWindow(), 0);
    EXPECT_EQ(Look(run).afloat, NavalCombat::EnemyPoolSize);
    EXPECT_GT(run.combat->BossHazardsActive(), 0);
}

}  // namespace
}  // namespace Korvane
