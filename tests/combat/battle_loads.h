#pragma once
// The two loads a battle frame is measured and checked at, reached through the real battle scene with
// the real content pack:
// - normal: stage 10 after 30 s of play, a finger on the stick sailing the ship in circles;
// - peak: every pool full and kept full while the battle runs — all 224 shells flying, all 360 debris
//   pieces, all 112 hulls afloat, flashing and attacking, the effects' pools busy, and the flagship in
//   its third phase with its mortars down.
// Each Step is one frame of the battle at that load. Both run with a MutedDevice as the sound output.
#include <algorithm>
#include <cmath>
#include <memory>

#include "battle_run.h"
#include "effects/effects_scene.h"
#include "engine/audio/audio_output.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/render/line_renderer.h"

namespace Korvane {

// A sound device nobody listens to: every sound starts and is over at once. It stands in for the
// recorder, whose log grows with every shot, so the game's sound calls are made as on a device.
class MutedDevice final : public engine::AudioOutput {
public:
    engine::VoiceId Play(const std::shared_ptr<const engine::SoundClip>& clip, float, bool) override {
        return clip ? ++voices : 0;
    }
    void SetVolume(engine::VoiceId, float) override {}
    void Stop(engine::VoiceId) override {}
    bool IsPlaying(engine::VoiceId) override { return false; }
    void SetPaused(bool) override {}

private:
    engine::VoiceId voices = 0;
};

inline constexpr int LoadStage = 10;

// A validation battle of the loads' stage; the loads start it themselves.
struct LoadedBattle : BattleRun {
    LoadedBattle() : BattleRun(Validation(LoadStage)) {
        engine::Audio::Install(std::make_unique<MutedDevice>());
        engine::Random::Seed(LoadStage);  // the same battle every run
    }
};

// One frame of the battle at its load a Step.
class BattleLoad {
public:
    virtual ~BattleLoad() = default;
    virtual void Step() = 0;
};

// The ship is fitted as a player reaching stage 10 would have it (a bare first-tier hull sinks there
// before the 30 s are up); a finger holds the stick and runs it round its rim once every four seconds,
// so the ship sails in circles; a tactic offer is taken at its first card, as a player in a hurry would.
class NormalLoad final : public BattleLoad {
public:
    explicit NormalLoad(BattleRun& battle) : run(battle) {
        run.StartFighting();
        run.Probe().SetModules({6, 6, 5, 0, 0, 8});
        run.Probe().Hull() = run.combat->MaxHull();
        for (int i = 0; i < 30 * 60; ++i) Step();
    }

    void Step() override {
        static constexpr engine::Vec2 Stick{150.0f, 145.0f};  // the stick's centre at 1600 × 900
        const float angle = 2.0f * engine::Pi * static_cast<float>(frame % 240) / 240.0f;
        const engine::Vec2 at = Stick + 60.0f * engine::Vec2(std::cos(angle), std::sin(angle));
        if (frame++ == 0)
            run.driver.PointerDown(0, at);
        else
            run.driver.PointerMove(0, at);
        if (run.combat->TacticChoiceOpen()) run.combat->ChooseTactic(0);
        // Repaired whenever it falls under half, so the battle goes on however long it is measured.
        if (run.combat->Hull() < 0.5f * run.combat->MaxHull()) run.Probe().Hull() = run.combat->MaxHull();
        run.Steps(1);
    }

private:
    BattleRun& run;
    int frame = 0;
};

// The raiders stand on a grid round the player, can't sink, are worn to their damage tints and attack as
// soon as they may; the flagship can't sink and stays in its third phase; the player's guns fire the
// largest volleys the modules give, with burning shells and chain lightning, and the hull can't run
// out. What the battle itself does not keep full, each step tops up first through the controller's and
// the effects' own emitters: shells to and from the fleet, debris, spray and the mortar row.
class PeakLoad final : public BattleLoad {
public:
    explicit PeakLoad(BattleRun& battle) : run(battle) {
        run.StartFighting();
        NavalCombatProbe probe = run.Probe();
        probe.SetModules({20, 20, 0, 5, 5, 0});
        probe.SpawnClock() = 1e9f;
        probe.Hull() = 1e6f;  // a hundred thousand hits
        const engine::Vec3 centre = run.combat->Player()->Position();
        std::vector<Enemy>& fleet = probe.Enemies();
        for (size_t i = 0; i < fleet.size(); ++i) {
            const bool flagship = i + 1 == fleet.size();
            const engine::Vec3 at = flagship ? engine::Vec3(0.0f, 0.0f, 13.0f)
                                             : engine::Vec3(-13.0f + 2.4f * static_cast<float>(i % 11), 0.0f,
                                                            -9.0f + 2.0f * static_cast<float>(i / 11));
            Enemy& e = probe.PlaceEnemy(i, centre + at);
            e.root->Object().SetActive(true);
            e.isBoss = flagship;
            e.sink = 0.0f;
            e.maxHp = 1e12f;
            e.hp = e.maxHp * (flagship ? 0.3f : 0.2f + 0.7f * static_cast<float>(i % 7) / 6.0f);
            e.radius = flagship ? 3.1f : 1.0f + 0.23f * static_cast<float>(e.grade - 1);
            e.speed = flagship ? 1.5f : 2.4f;
            e.attack = 0.0f;
            probe.ResetFlash(e);
        }
        probe.Boss() = &fleet.back();
        probe.BossSpawned() = true;
        probe.BossPhaseSeen() = 3;
        probe.EnemiesDeployed() = static_cast<int>(fleet.size());
        effects = run.combat->Object().GetComponent<NavalCombatEffects>();
        // Ten seconds, long enough for the flagship's volleys to have laid as many mortar circles as
        // the water holds.
        for (int i = 0; i < 600; ++i) Step();
    }

    void Step() override {
        TopUp();
        run.Steps(1);
    }

private:
    static constexpr int MortarRow = 4;

    void TopUp() {
        NavalCombatProbe probe = run.Probe();
        const engine::Vec3 player = run.combat->Player()->Position();
        const std::vector<Enemy>& fleet = probe.Enemies();
        const size_t raiders = fleet.size() - 1;
        // Player shells at the raiders in turn; hostile shells from them, every other one aimed at the
        // water beside the player, so both hits and splashes keep coming.
        for (const Shot& shot : probe.Shots()) {
            if (shot.life > 0.0f) continue;
            const engine::Vec3 ship = fleet[static_cast<size_t>(next++) % raiders].root->Position();
            const bool hostile = next % 2 == 0;
            const engine::Vec3 wide = next % 4 == 0 ? engine::Vec3(3.0f, 0.0f, 0.0f) : engine::Vec3(0.0f);
            const engine::Vec3 from = (hostile ? ship : player) + engine::Vec3(0.0f, 1.0f, 0.0f);
            const engine::Vec3 to = hostile ? player + wide : ship;
            const engine::Vec3 along(to.x - from.x, 0.0f, to.z - from.z);
            const float reach = std::max(glm::length(along), 1.0f);
            Shot* launched = probe.Launch(from, along / reach * 14.0f, hostile, hostile ? 1.0f : 10.0f, 0.0f);
            probe.ConfigureBallistics(launched, reach, 0.9f);
        }
        int idle = 0;
        for (const Spark& spark : probe.Sparks()) idle += spark.life <= 0.0f;
        probe.Burst(player + engine::Vec3(0.0f, 1.0f, 0.0f), idle, run.settings.content->fire, 1.0f);
        int still = 0;
        for (const auto& puff : NavalCombatEffectsTestAccess::Puffs(*effects))
            still += !puff.root->Object().ActiveSelf();
        for (int i = 0; i < still / 3; ++i)
            effects->Splash(player + engine::Vec3(-6.0f + 1.5f * static_cast<float>(i), 0.0f, -4.0f), 1.0f);
        for (int i = run.combat->BossHazardsActive(); i < MortarRow; ++i)
            probe.ScheduleBossMortar(player + engine::Vec3(-6.0f + 4.0f * static_cast<float>(i), 0.0f, 5.0f));
    }

    BattleRun& run;
    NavalCombatEffects* effects = nullptr;
    int next = 0;
};

enum class Load { Normal, Peak };

// The battle brought to the load.
inline std::unique_ptr<BattleLoad> Reach(Load load, BattleRun& run) {
    if (load == Load::Peak) return std::make_unique<PeakLoad>(run);
    return std::make_unique<NormalLoad>(run);
}

}  // namespace Korvane
