/*
 * Checks how the flagship takes its phase from the hull it has left, announces it, aims and fires.
 * The attack tests run no battle frames: they set hull, timers and aim by hand, call
 * UpdateBossAttack for a step, then read the enemy record, the combat counters and the shot pool.
 * While BossPhaseSeen lags behind BossPhase, an update announces the new phase and may also reset
 * the attack timer, so the aiming and firing tests bring it up to date first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/line_renderer.h"
#include "fleet_sea.h"

namespace Korvane {
namespace {

constexpr float Dt = 0.05f;

// The flagship stands 12 m north of the player at the origin.
const engine::Vec3 FlagshipAt{0.0f, 0.0f, 12.0f};
const engine::Vec3 South{0.0f, 0.0f, -1.0f};

struct FlagshipSea : FleetSea {
    explicit FlagshipSea(int stage = 1)
        : FleetSea(BattleRun::Validation(stage)), flagship(Flagship(FlagshipAt)) {}
    // The hull fraction left, with the phase it stands for already announced.
    void Wounded(float fraction) {
        // The hull must be set first, since BossPhase is worked out from it. With the phase left
        // unseen, the next update would announce it, and at phase three also call the escort.
        flagship.hp = flagship.maxHp * fraction;
        Probe().BossPhaseSeen() = run.combat->BossPhase();
    }
    // One step of the flagship's attack that fires the volley it has been aiming.
    void Fire() {
        flagship.armed = true;
        // One step uses up this wind-up. It lies within the last 0.4 s, where the aim is held, so
        // the volley leaves exactly along South.
        flagship.windup = Dt;
        flagship.attackDirection = South;
        Probe().UpdateBossAttack(flagship, Dt);
    }
    Enemy& flagship;
};

// A life above zero marks a pool slot in use. The pointers come in pool order, which BossVolley
// relies on to match shell i with its angle.
std::vector<Shot*> Flying(NavalCombatProbe probe) {
    std::vector<Shot*> flying;
    for (Shot& shot : probe.Shots())
        if (shot.life > 0.0f) flying.push_back(&shot);
    return flying;
}

struct PhaseCase {
    const char* name;
    float fraction;
    bool alive;
    int phase;
    float health;
};

class BossReadouts : public testing::TestWithParam<PhaseCase> {};

TEST_P(BossReadouts, FollowTheHullLeft) {
    const PhaseCase& test = GetParam();
    FlagshipSea sea;
    sea.flagship.hp = sea.flagship.maxHp * test.fraction;
    sea.flagship.alive = test.alive;
    EXPECT_EQ(sea.run.combat->BossPhase(), test.phase);
    EXPECT_EQ(sea.run.combat->BossPresent(), test.alive);
    EXPECT_FLOAT_EQ(sea.run.combat->BossHealth(), test.health);
}

// A limit belongs to the phase below it: 0.71 is still phase one, 0.7 already phase two. The alive
// flag counts before the hull, so a sunk flagship with half its hull reads phase 0 and health 0.
INSTANTIATE_TEST_SUITE_P(Cases, BossReadouts,
                         testing::Values(PhaseCase{"Unhurt", 1.0f, true, 1, 1.0f},
                                         PhaseCase{"JustAboveSeventy", 0.71f, true, 1, 0.71f},
                                         PhaseCase{"Seventy", 0.7f, true, 2, 0.7f},
                                         PhaseCase{"JustAboveThirtyFive", 0.36f, true, 2, 0.36f},
                                         PhaseCase{"ThirtyFive", 0.35f, true, 3, 0.35f},
                                         PhaseCase{"BelowZeroReadsZero", -0.1f, true, 3, 0.0f},
                                         PhaseCase{"Sunk", 0.5f, false, 0, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BossReadoutsBeforeArrival, ShowNoFlagship) {
    FleetSea sea;
    EXPECT_EQ(sea.run.combat->BossPhase(), 0);
    EXPECT_FALSE(sea.run.combat->BossPresent());
    EXPECT_EQ(sea.run.combat->BossHealth(), 0.0f);
    EXPECT_EQ(sea.run.combat->BossHazardsActive(), 0);
}

TEST(BossPhases, TheFirstUpdateAnnouncesTheFlagshipByName) {
    FlagshipSea sea(7);
    sea.flagship.attack = 1.0f;
    sea.Probe().UpdateBossAttack(sea.flagship, Dt);
    EXPECT_EQ(sea.run.Toast(), std::string(NavalStage::At(7).BossShipName) + " · 집중 포격");
    EXPECT_EQ(sea.Probe().BossPhaseSeen(), 1);
    sea.Probe().UpdateBossAttack(sea.flagship, Dt);
    EXPECT_EQ(sea.Probe().BossPhaseSeen(), 1);
}

TEST(BossPhases, OneBlowToThirtyPercentSkipsPhaseTwoAndCallsTheEscort) {
    FlagshipSea sea;
    NavalCombatProbe probe = sea.Probe();
    probe.BossPhaseSeen() = 1;
    // Starts above 0.8 s so that the cut to 0.8 shows; the same update then takes off Dt, leaving
    // 0.75.
    sea.flagship.attack = 3.0f;
    sea.flagship.hp = sea.flagship.maxHp * 0.3f;
    const int before = sea.run.combat->LivingEnemies();
    probe.UpdateBossAttack(sea.flagship, Dt);
    EXPECT_EQ(sea.run.Toast(), "대장선 광폭화 · 호위 함대 출현!");
    EXPECT_EQ(probe.BossPhaseSeen(), 3);
    EXPECT_EQ(sea.run.combat->LivingEnemies(), before + 5);
    EXPECT_FLOAT_EQ(sea.flagship.attack, 0.8f - Dt) << "the next volley arms 0.8 s later";
}

TEST(BossPhases, PhaseTwoWarnsOfTheMortars) {
    FlagshipSea sea;
    sea.Probe().BossPhaseSeen() = 1;
    sea.flagship.attack = 3.0f;
    sea.flagship.hp = sea.flagship.maxHp * 0.6f;
    sea.Probe().UpdateBossAttack(sea.flagship, Dt);
    EXPECT_EQ(sea.run.Toast(), "대장선 포대 개방 · 붉은 착탄 구역을 피하세요!");
    EXPECT_EQ(sea.run.combat->LivingEnemies(), 1) << "no escort before the last phase";
}

struct WindupCase {
    const char* name;
    int stage;
    float windup;
};

class BossAim : public testing::TestWithParam<WindupCase> {};

TEST_P(BossAim, ArmsThenSwingsTowardTheLedPlayerAndFreezesAtTheEnd) {
    const WindupCase& test = GetParam();
    FlagshipSea sea(test.stage);
    NavalCombatProbe probe = sea.Probe();
    sea.Wounded(1.0f);
    // Runs out in this step, which arms the volley and already takes Dt off the new wind-up: 1.4
    // becomes 1.35.
    sea.flagship.attack = Dt;
    probe.PlayerVelocity() = {10.0f, 0.0f, 0.0f};  // the aim leads by 6.5 m, uncapped
    probe.UpdateBossAttack(sea.flagship, Dt);
    EXPECT_TRUE(sea.flagship.armed);
    EXPECT_EQ(sea.run.combat->EnemyTelegraphs(), 1);
    EXPECT_FLOAT_EQ(sea.flagship.windup, test.windup - Dt);
    const engine::Vec3 led = glm::normalize(engine::Vec3(6.5f, 0.0f, 0.0f) - FlagshipAt);
    // The aim starts due South at the player and turns by 3 * Dt = 0.15 of the angle to the led
    // point. That point is 6.5 m sideways over 12 m, about 28.4 degrees, so one step turns about
    // 4.3.
    const float swing = 3.0f * Dt * std::acos(glm::dot(South, led));
    EXPECT_NEAR(std::acos(glm::dot(sea.flagship.attackDirection, South)), swing, 1e-4f);
    const engine::LineRenderer& line = *sea.flagship.warning;
    EXPECT_TRUE(line.Enabled());
    EXPECT_FLOAT_EQ(line.WidthMultiplier(), 0.16f);
    const engine::Vec3 start = FlagshipAt + engine::Vec3(0.0f, 0.6f, 0.0f);
    EXPECT_TRUE(Near(line.GetPosition(0), start));
    EXPECT_TRUE(Near(line.GetPosition(1), start + sea.flagship.attackDirection * 14.0f));

    // The step brings the wind-up down to 0.4 s. The aim is still short of the led point, so
    // without the hold it would turn further here.
    sea.flagship.windup = 0.4f + Dt;
    const engine::Vec3 frozen = sea.flagship.attackDirection;
    probe.UpdateBossAttack(sea.flagship, Dt);
    EXPECT_TRUE(Near(sea.flagship.attackDirection, frozen, 1e-6f)) << "held in the last 0.4 s";
    EXPECT_TRUE(sea.flagship.armed);
}

INSTANTIATE_TEST_SUITE_P(Cases, BossAim,
                         testing::Values(WindupCase{"Slow", 5, 1.4f}, WindupCase{"Quick", 6, 1.05f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct VolleyCase {
    const char* name;
    int stage;
    float fraction;
    // Even counts give a fan in phase three and odd ones a ring; the count is read before this
    // volley raises it.
    int earlierVolleys;
    int shells;
    float first;  // angle of the first shell from the aim, degrees
    float step;   // between shells
    float cooldown;
    int mortars;
};

class BossVolley : public testing::TestWithParam<VolleyCase> {};

TEST_P(BossVolley, FiresItsPhasesPatternAndLaysMortars) {
    const VolleyCase& test = GetParam();
    FlagshipSea sea(test.stage);
    NavalCombatProbe probe = sea.Probe();
    sea.Wounded(test.fraction);
    sea.flagship.attackCycle = test.earlierVolleys;
    const int phase = sea.run.combat->BossPhase();
    sea.Fire();
    EXPECT_FALSE(sea.flagship.armed);
    EXPECT_FALSE(sea.flagship.warning->Enabled());
    EXPECT_NEAR(sea.flagship.attack, test.cooldown, 1e-4f);
    EXPECT_EQ(sea.flagship.attackCycle, test.earlierVolleys + 1);
    EXPECT_EQ(sea.run.combat->BossPatternsFired(), 1);
    EXPECT_EQ(sea.run.combat->EnemyShotsFired(), test.shells);
    EXPECT_EQ(sea.run.combat->BossHazardsActive(), test.mortars);
    EXPECT_EQ(TimesPlayed(sea.run, sea.run.settings.content->cannonAltSound), 1);
    EXPECT_GE(probe.Shake(), 0.12f);

    const std::vector<Shot*> shells = Flying(probe);
    ASSERT_EQ(shells.size(), static_cast<size_t>(test.shells));
    const float speed = 6.6f + 0.45f * static_cast<float>(phase);
    for (size_t i = 0; i < shells.size(); ++i) {
        SCOPED_TRACE(i);
        // A fan is centred on the aim: ten shells 8 degrees apart run from -36 to 36. The ring
        // starts on the aim, and 18 steps of 20 degrees close the circle.
        const float angle = test.first + test.step * static_cast<float>(i);
        const engine::Vec3 d = engine::AngleAxis(angle, engine::WorldUp) * South;
        EXPECT_TRUE(Near(shells[i]->velocity, d * speed, 1e-4f));
        EXPECT_TRUE(
            Near(shells[i]->root->Position(), FlagshipAt + engine::Vec3(0.0f, 1.4f, 0.0f) + d * 2.3f));
        EXPECT_FLOAT_EQ(shells[i]->damage, NavalBalance::EnemyDamage(test.stage, 5));
        EXPECT_FLOAT_EQ(shells[i]->arcHeight, 1.4f);
        // Uses the full 12 m between the ships although the shell starts 2.3 m out: in phase two
        // 12 / 7.5 = 1.6 s.
        EXPECT_FLOAT_EQ(shells[i]->flightTime, 12.0f / speed) << "timed to land at the player's distance";
    }
}

// Fans widen by one shell every 8 stages; the cooldown shortens by 0.8% a stage.
INSTANTIATE_TEST_SUITE_P(
    Cases, BossVolley,
    testing::Values(VolleyCase{"PhaseOneStageFive", 5, 1.0f, 0, 5, -16.0f, 8.0f,
                               3.8f * (1.0f - 0.008f * 4.0f), 0},
                    VolleyCase{"PhaseTwoStageTwentyFour", 24, 0.5f, 0, 10, -36.0f, 8.0f,
                               3.8f * (1.0f - 0.008f * 23.0f), 3},
                    VolleyCase{"PhaseThreeFanAfterEvenVolleys", 1, 0.2f, 2, 7, -24.0f, 8.0f, 2.7f, 4},
                    VolleyCase{"PhaseThreeRingAfterOddVolleys", 1, 0.2f, 3, 18, 0.0f, 20.0f, 2.7f, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BossVolleyFullPool, StillCountsTheShellsLaysTheMortarsAndSounds) {
    FlagshipSea sea;
    // No slot is left for the volley, yet the shell counter rises by the seven of phase two at
    // stage 1: it counts shells fired, not slots taken. The mortars do not depend on this pool.
    for (Shot& shot : sea.Probe().Shots()) shot.life = 5.0f;
    sea.Wounded(0.5f);
    sea.Fire();
    EXPECT_EQ(sea.run.combat->EnemyShotsFired(), 7);
    EXPECT_EQ(sea.run.combat->BossMortarsFired(), 3);
    EXPECT_EQ(TimesPlayed(sea.run, sea.run.settings.content->cannonAltSound), 1);
}

}  // namespace
}  // namespace Korvane
