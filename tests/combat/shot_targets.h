#pragma once
// Enemy ships put on the sea by hand for the gunnery tests, so a test decides exactly which ships sail
// where. They are the fleet pool's own entries when the pool has been built; before that, plain records
// on an octahedron object stand in for them.
#include "battle_run.h"
#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text_label.h"

namespace Korvane {

// A battle on stage 1 with nothing on the sea and no pack due, the cannon's clock wound up so that only
// the test fires.
inline void ClearTheSea(BattleRun& run) {
    NavalCombatProbe probe = run.Probe();
    for (Enemy& enemy : probe.Enemies()) {
        enemy.alive = false;
        enemy.sink = 0.0f;
        if (enemy.root) enemy.root->Object().SetActive(false);
    }
    probe.Boss() = nullptr;
    probe.SpawnClock() = 1000.0f;
    probe.FireClock() = 1000.0f;
}

inline constexpr engine::Color StandInBaseColor{0.2f, 0.3f, 0.4f, 1.0f};

// A live ship of the grade at the position, unhurt with the given hull, standing still.
inline Enemy& Afloat(BattleRun& run, engine::Vec3 position, int grade = 1, float hp = 1000.0f) {
    NavalCombatProbe probe = run.Probe();
    std::vector<Enemy>& pool = probe.Enemies();
    Enemy* chosen = nullptr;
    for (size_t i = 0; i < pool.size() && !chosen; ++i)
        if (!pool[i].alive && pool[i].sink <= 0.0f && pool[i].grade == grade) chosen = &pool[i];
    if (!chosen) {
        if (pool.capacity() < NavalCombat::EnemyPoolSize) pool.reserve(NavalCombat::EnemyPoolSize);
        Enemy& added = pool.emplace_back();
        added.root = &probe.Visual("Stand-in raider", ContentPack()->fire);
        added.renderers = {added.root->GetComponent<engine::MeshRenderer>()};
        added.baseColors = {StandInBaseColor};
        added.grade = grade;
        added.gunboat = grade == 2 || grade == 4;
        chosen = &added;
    }
    Enemy& e = *chosen;
    e.root->Object().SetActive(true);
    e.root->SetPosition(position);
    e.alive = true;
    e.isBoss = false;
    e.hp = e.maxHp = hp;
    e.radius = 1.0f + 0.23f * static_cast<float>(grade - 1);
    e.velocity = e.impulse = engine::Vec3(0.0f);
    e.burn = e.burnTick = e.flash = e.ramLock = e.chill = 0.0f;
    return e;
}

// The flagship at the position: the pool's last entry when there is a pool.
inline Enemy& FlagshipAfloat(BattleRun& run, engine::Vec3 position, float hp = 1000.0f) {
    Enemy& e = Afloat(run, position, 5, hp);
    e.isBoss = true;
    e.radius = 3.1f;
    run.Probe().Boss() = &e;
    return e;
}

}  // namespace Korvane

namespace Korvane {

// How often the clip has been started since the recorder was last cleared.
inline int TimesPlayed(BattleRun& run, const NavalCombat::Clip& clip) {
    int n = 0;
    for (const auto& sound : run.audio.Played()) n += sound.clip == clip;
    return n;
}

// How many labels on the battle screen show exactly this text now.
inline int LabelsShowing(BattleRun& run, const std::string& text) {
    int n = 0;
    for (const auto& object : run.Scene().Objects())
        if (const auto* label = object->GetComponent<engine::TextLabel>())
            n += object->ActiveInHierarchy() && label->Text() == text;
    return n;
}

// A validation battle on stage 1 with an empty sea, ready for the gunnery to be driven by hand.
struct GunneryRun {
    GunneryRun() : GunneryRun(BattleRun::Validation()) {}
    explicit GunneryRun(BattleSettings settings) : run(HeldInTheOpening(std::move(settings))) {
        // The opening's first step keeps the fleet in port and the guns quiet; ending its clock by hand
        // leaves the battle unbegun, so no pack sails in and nothing has been fired.
        run.Start();
        run.Probe().OpeningClock() = 0.0f;
        ClearTheSea(run);
        run.audio.ClearPlayed();
    }
    NavalCombatProbe Probe() { return run.Probe(); }
    BattleRun run;

private:
    static BattleSettings HeldInTheOpening(BattleSettings settings) {
        settings.skipOpening = false;
        return settings;
    }
};

}  // namespace Korvane
