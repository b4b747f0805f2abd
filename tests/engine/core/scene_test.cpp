/*
 * Runs small scenes frame by frame and checks the exact order of the callbacks their behaviours
 * receive. A recording behaviour writes its callbacks into a shared journal, and optional hooks
 * let a test act from inside Start or Update. The driver gets a function that builds the scene,
 * Step runs a frame, and the test then takes the journal and compares it whole, so an unexpected
 * callback fails as surely as a missing one. Deferred destruction, component lookups and scene
 * reloads are checked as well.
 */
#include "engine/core/scene.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/headless/headless_driver.h"

using namespace engine;

namespace {
// Records every callback as "<name>.<callback>" into a shared journal.
struct Journal {
    std::vector<std::string> lines;
    // Empties the journal as it hands the lines over, so each comparison covers just the callbacks
    // since the previous Take.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Pushes its line before running a hook, so whatever the hook sets off is listed after the
// callback that caused it. The journal is held by reference and has to outlive the scene; the
// tests declare it ahead of the driver or scene, so it is destroyed after them.
class Recorder : public Behaviour {
public:
    Recorder(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
    std::function<void()> onStart;
    std::function<void()> onUpdate;

protected:
    void Start() override {
        journal.lines.push_back(name + ".Start");
        if (onStart) onStart();
    }
    void Update() override {
        journal.lines.push_back(name + ".Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { journal.lines.push_back(name + ".LateUpdate"); }
    void OnDisable() override { journal.lines.push_back(name + ".OnDisable"); }
    void OnDestroy() override { journal.lines.push_back(name + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override {
        journal.lines.push_back(name + (paused ? ".Pause" : ".Resume"));
    }
    void OnApplicationQuit() override { journal.lines.push_back(name + ".Quit"); }

private:
    Journal& journal;
    std::string name;
};

using Lines = std::vector<std::string>;
}  // namespace

// b.Start comes before c.Start because c is created only while a starts, behind b. The second Step
// shows that Start is not repeated.
TEST(SceneLifecycle, StartsBeforeTheFirstFrameAndRunsInCreationOrder) {
    Journal journal;
    HeadlessDriver driver([&](Scene& scene) {
        auto& a = scene.CreateObject("a").AddComponent<Recorder>(journal, "a");
        scene.CreateObject("b").AddComponent<Recorder>(journal, "b");
        // Added during another's Start: it starts in the same pass, before any Update.
        a.onStart = [&] { scene.CreateObject("c").AddComponent<Recorder>(journal, "c"); };
    });
    driver.Step();
    EXPECT_EQ(journal.Take(), (Lines{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update",
                                     "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
    driver.Step();
    EXPECT_EQ(journal.Take(),
              (Lines{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

// Both cases expect the same two frames: in the first the newcomer gets nothing, in the second its
// Start precedes a's Update. A behaviour that has not started must therefore be skipped by Update
// and LateUpdate even when the pass reaches it.
TEST(SceneLifecycle, AddedOrSwitchedOnDuringUpdateStartsNextFrame) {
    struct Case {
        const char* name;
        // Makes "a" bring in the behaviour "late" from its first Update.
        std::function<void(Scene&, Recorder& a, Journal&)> build;
    };
    const Case cases[] = {
        {"added",
         [](Scene& scene, Recorder& a, Journal& journal) {
             a.onUpdate = [&scene, &journal] {
                 // The hook runs again in the second frame; without the Find check it would add
                 // another "late" then.
                 if (!scene.Find("late")) scene.CreateObject("late").AddComponent<Recorder>(journal, "late");
             };
         }},
        // Already in the list behind "a", so the same Update pass reaches it.
        {"switched on",
         [](Scene& scene, Recorder& a, Journal& journal) {
             auto& late = scene.CreateObject("late").AddComponent<Recorder>(journal, "late");
             // Disabling reports OnDisable at once, even before Start. That line has to be
             // dropped, or the first frame's expectation would fail.
             late.SetEnabled(false);
             journal.Take();  // its OnDisable
             a.onUpdate = [&late] { late.SetEnabled(true); };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        HeadlessDriver driver([&](Scene& scene) {
            // Object "a" is created while the arguments are evaluated, before the build function's
            // body runs, so it stands ahead of "late" in both cases.
            c.build(scene, scene.CreateObject("a").AddComponent<Recorder>(journal, "a"), journal);
        });
        driver.Step();
        EXPECT_EQ(journal.Take(), (Lines{"a.Start", "a.Update", "a.LateUpdate"}));
        driver.Step();
        EXPECT_EQ(journal.Take(),
                  (Lines{"late.Start", "a.Update", "late.Update", "a.LateUpdate", "late.LateUpdate"}));
    }
}

TEST(SceneLifecycle, DisabledOrInactiveBehavioursGetNoFrameCalls) {
    Journal journal;
    Recorder* a = nullptr;
    SceneObject* b = nullptr;
    HeadlessDriver driver([&](Scene& scene) {
        a = &scene.CreateObject("a").AddComponent<Recorder>(journal, "a");
        b = &scene.CreateObject("b");
        b->AddComponent<Recorder>(journal, "b");
    });
    driver.Step();
    journal.Take();
    // Both switches report OnDisable immediately, without a Step: one through the component, the
    // other through its object.
    a->SetEnabled(false);
    b->SetActive(false);
    EXPECT_EQ(journal.Take(), (Lines{"a.OnDisable", "b.OnDisable"}));
    driver.Step();
    EXPECT_TRUE(journal.Take().empty());
    // A parent switched off takes its children with it.
    b->SetActive(true);
    // The child is added after the last Step, so it has not started when its parent goes inactive;
    // it still gets OnDisable, after the parent's.
    SceneObject& child = driver.GetScene().CreateObject("child", &b->GetTransform());
    child.AddComponent<Recorder>(journal, "child");
    b->SetActive(false);
    EXPECT_EQ(journal.Take(), (Lines{"b.OnDisable", "child.OnDisable"}));
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own flag is untouched; it is inactive only through its parent.
    EXPECT_TRUE(child.ActiveSelf());
    driver.Step();
    EXPECT_TRUE(journal.Take().empty());
}

// After Destroy neither the parent nor its child gets a LateUpdate, though the frame goes on for
// the killer. At its end OnDisable and OnDestroy run as a pair for the parent, then as a pair for
// the child.
TEST(SceneLifecycle, DestroyHappensAtTheEndOfTheFrameWithChildren) {
    Journal journal;
    Handle<SceneObject> parentHandle;
    Handle<Recorder> childRecorder;
    HeadlessDriver driver([&](Scene& scene) {
        SceneObject& parent = scene.CreateObject("parent");
        parent.AddComponent<Recorder>(journal, "parent");
        SceneObject& child = scene.CreateObject("child", &parent.GetTransform());
        childRecorder = &child.AddComponent<Recorder>(journal, "child");
        parentHandle = &parent;
        auto& killer = scene.CreateObject("killer").AddComponent<Recorder>(journal, "killer");
        killer.onUpdate = [&] {
            if (parentHandle) scene.Destroy(*parentHandle);
        };
    });
    driver.Step();
    // The killer runs last, so both victims still had this frame; the handles hold until the end.
    EXPECT_EQ(journal.Take(), (Lines{"parent.Start", "child.Start", "killer.Start", "parent.Update",
                                     "child.Update", "killer.Update", "killer.LateUpdate", "parent.OnDisable",
                                     "parent.OnDestroy", "child.OnDisable", "child.OnDestroy"}));
    EXPECT_FALSE(parentHandle);
    EXPECT_EQ(childRecorder.Get(), nullptr);
    EXPECT_EQ(driver.GetScene().Find("child"), nullptr);
    EXPECT_EQ(driver.GetScene().ObjectCount(), 1);
}

TEST(SceneLifecycle, DestroyedComponentLeavesItsObject) {
    Journal journal;
    HeadlessDriver driver(
        [&](Scene& scene) { scene.CreateObject("a").AddComponent<Recorder>(journal, "a"); });
    driver.Step();
    journal.Take();
    SceneObject& a = *driver.GetScene().Find("a");
    Handle<Recorder> recorder = a.GetComponent<Recorder>();
    // Lookups miss the component from here on, so the handle taken above is what shows that it
    // lives until the next Step ends.
    driver.GetScene().Destroy(*a.GetComponent<Recorder>());
    EXPECT_EQ(a.GetComponent<Recorder>(), nullptr);  // already out of reach of lookups
    EXPECT_TRUE(recorder);
    driver.Step();
    // No Update or LateUpdate appears: a component marked for destruction is already left out of
    // the frame's passes.
    EXPECT_EQ(journal.Take(), (Lines{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(recorder);
    EXPECT_NE(driver.GetScene().Find("a"), nullptr);
}

TEST(SceneLifecycle, ComponentLookupInChildrenIsDepthFirstAndCanIncludeInactive) {
    Journal journal;
    Scene scene;
    SceneObject& root = scene.CreateObject("root");
    SceneObject& first = scene.CreateObject("first", &root.GetTransform());
    SceneObject& deep = scene.CreateObject("deep", &first.GetTransform());
    SceneObject& second = scene.CreateObject("second", &root.GetTransform());
    auto& deepRecorder = deep.AddComponent<Recorder>(journal, "deep");
    auto& secondRecorder = second.AddComponent<Recorder>(journal, "second");
    // "deep" is met below "first" before the search gets to "second", although "second" is closer
    // to the root.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &deepRecorder);
    first.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &secondRecorder);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &deepRecorder);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 2u);
    EXPECT_EQ(scene.FindComponent<Recorder>(), &secondRecorder);
}

namespace {
int buildsSeen = 0;  // a process-wide static: must survive reloads
}

TEST(SceneReload, RebuildsAtTheEndOfTheFrameAndKeepsStatics) {
    Journal journal;
    // Reset here because the static would keep its count if the test ran twice in one process.
    buildsSeen = 0;
    HeadlessDriver driver([&](Scene& scene) {
        ++buildsSeen;
        // The build number in the name tells the old scene's recorder from its replacement.
        auto& a = scene.CreateObject("a").AddComponent<Recorder>(journal, "a" + std::to_string(buildsSeen));
        a.onUpdate = [&] {
            // Without this check each rebuilt scene would ask for a reload in turn.
            if (buildsSeen == 1) SceneManager::ReloadActiveScene();
        };
    });
    driver.Step();
    // The old scene's quit and pause after the request are not delivered: nothing of it may save over
    // what the caller of the reload saved.
    EXPECT_EQ(journal.Take(),
              (Lines{"a1.Start", "a1.Update", "a1.LateUpdate", "a1.OnDisable", "a1.OnDestroy"}));
    // The rebuild took place within the Step, yet a2 has logged nothing: its Start waits for the
    // next frame.
    EXPECT_EQ(buildsSeen, 2);
    EXPECT_FALSE(driver.GetRuntime().ReloadPending());
    driver.Step();
    EXPECT_EQ(journal.Take(), (Lines{"a2.Start", "a2.Update", "a2.LateUpdate"}));
}

TEST(SceneReload, PauseAndQuitAfterARequestAreNotDelivered) {
    Journal journal;
    HeadlessDriver driver(
        [&](Scene& scene) { scene.CreateObject("a").AddComponent<Recorder>(journal, "a"); });
    driver.Step();
    driver.ApplicationPause(true);
    EXPECT_EQ(journal.Take(), (Lines{"a.Start", "a.Update", "a.LateUpdate", "a.Pause"}));
    // No Step follows, so the old scene is not yet replaced. The Pause logged above shows that its
    // recorder does get such calls while no reload is pending.
    driver.GetRuntime().RequestSceneReload();
    driver.ApplicationPause(false);
    driver.ApplicationQuit();
    EXPECT_TRUE(journal.Take().empty());
}
