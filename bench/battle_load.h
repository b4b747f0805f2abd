#pragma once
// The two battle loads the frame benchmarks draw: a stage-10 battle after 30 s of play, and the peak,
// where every pool is full (112 hulls afloat with their hit flashes, damage tints and aim lines, the
// flagship in its third phase with its mortar row, every shell in flight with its trail, every piece of
// debris, every ring, flash, bolt and puff). The peak is held still by the pause, so each frame draws
// the same thing.
#include <algorithm>

#include "battle_bench.h"
#include "combat/battle_run.h"
#include "effects/naval_combat_effects.h"
#include "engine/render/line_renderer.h"

namespace Korvane {

inline BattleSettings SilentStage(int stage) {
    BattleSettings settings = SilentBattle();
    settings.stagePreview = stage;
    return settings;
}

// Stage 10 fought for 30 s by a ship that only turns its guns: packs arrive, sink and shoot back. The
// ship takes no damage, so the battle goes on however long it is drawn.
inline void PlayNormalLoad(BattleRun& run) {
    run.StartFighting();
    run.Probe().Invulnerable() = 1e9f;
    run.Steps(30 * 60);
}

inline void FillEveryPool(BattleRun& run) {
    run.StartFighting();
    NavalCombatProbe probe = run.Probe();
    probe.SpawnClock() = 1e9f;
    probe.FireClock() = 1e9f;
    std::vector<Enemy>& fleet = probe.Enemies();
    // The raiders on a grid round the player, every third one flashing, the rest worn to a tint.
    for (size_t i = 0; i + 1 < fleet.size(); ++i) {
        const engine::Vec3 at{-13.0f + 2.4f * static_cast<float>(i % 11), 0.0f,
                              -9.0f + 2.0f * static_cast<float>(i / 11)};
        Enemy& e = probe.PlaceEnemy(i, at);
        e.root->Object().SetActive(true);
        e.sink = 0.0f;
        e.maxHp = 1e6f;
        e.hp = e.maxHp * (0.2f + 0.7f * static_cast<float>(i % 7) / 6.0f);
        e.attack = 1e9f;
        if (i % 3 == 0)
            probe.FlashEnemy(e);
        else
            probe.ResetFlash(e);
        e.warning->SetEnabled(true);
        e.warning->SetPosition(0, at + engine::Vec3(0.0f, 0.25f, 0.0f));
        e.warning->SetPosition(1, at + engine::Vec3(3.0f, 0.25f, 6.0f));
    }
    Enemy& flagship = probe.PlaceEnemy(fleet.size() - 1, {0.0f, 0.0f, 13.0f});
    flagship.root->Object().SetActive(true);
    flagship.isBoss = true;
    flagship.hp = flagship.maxHp * 0.3f;
    probe.Boss() = &flagship;
    probe.BossPhaseSeen() = 3;
    flagship.armed = true;
    flagship.windup = 0.0f;
    probe.UpdateBossAttack(flagship, 1.0f / 60.0f);  // the phase-3 volley and its mortar row

    // Every free shell in flight across the view, each with its trail behind it.
    for (int i = 0; i < NavalCombat::ShotPoolSize; ++i) {
        const engine::Vec3 at{-18.0f + 0.16f * static_cast<float>(i),
                              1.2f + 0.01f * static_cast<float>(i % 50),
                              -10.0f + 0.1f * static_cast<float>(i)};
        const engine::Vec3 velocity{std::sin(0.3f * static_cast<float>(i)) * 12.0f, 2.0f,
                                    std::cos(0.3f * static_cast<float>(i)) * 12.0f};
        Shot* shot = probe.Launch(at, velocity, i % 2 == 1, 1.0f, 0.0f);
        if (shot) shot->trail->SetPosition(1, at - glm::normalize(velocity) * 0.7f);
    }
    probe.Burst({0.0f, 1.0f, 0.0f}, NavalCombat::SparkPoolSize, ContentPack()->gold, 2.0f);
    auto* effects = run.combat->Object().GetComponent<NavalCombatEffects>();
    // 64 impacts fill the flashes and rings, 32 splashes of three columns the puffs.
    for (int i = 0; i < 64; ++i) {
        const engine::Vec3 at{-15.0f + 0.45f * static_cast<float>(i), 0.3f,
                              -8.0f + 0.3f * static_cast<float>(i)};
        effects->Impact(at, {1.0f, 0.6f, 0.2f, 1.0f}, 1.0f);
        if (i % 2 == 0) effects->Splash(at + engine::Vec3(1.0f, 0.0f, 0.0f), 1.0f);
        if (i < 24) effects->Bolt(at, at + engine::Vec3(4.0f, 0.5f, 2.0f));
    }
    probe.Paused() = true;
    run.Steps(1);  // the frame's end: objects made above exist, nothing moves
}

}  // namespace Korvane
