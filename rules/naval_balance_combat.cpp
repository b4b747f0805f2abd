#include <algorithm>
#include <cmath>

#include "rules/naval_balance.h"

namespace Korvane {

namespace {

// Growth per stage is a power taken in double, then narrowed, so every platform starts from one float.
float Growth(double base, int exponent) {
    return static_cast<float>(std::pow(base, exponent));
}

}  // namespace

float NavalBalance::CannonDamage(int tier, int pierce, int blast, int volley) {
    return static_cast<float>(30 + 12 * tier + 5 * pierce + 4 * blast + volley);
}

float NavalBalance::MaxHull(int tier, int armor) {
    return static_cast<float>(150 + 50 * tier + 16 * armor);
}

int NavalBalance::VolleyCount(int tier, int volley) {
    return 4 + volley / 4 + (tier - 1) / 2;
}

float NavalBalance::FireInterval(int reload) {
    return 0.82f / (1.0f + 0.035f * static_cast<float>(reload));
}

// Only a first battle before any purchase is protected, and only for its opening 45 seconds.
bool NavalBalance::FirstRefitProtection(int stage, int points, float elapsed) {
    return stage == 1 && points == 0 && elapsed < 45.0f;
}

float NavalBalance::IncomingDamageScale(int stage, int points, float elapsed) {
    float scale = 1.0f;
    if (stage <= 5) scale = 0.8f + 0.04f * static_cast<float>(Stage(stage) - 1);
    return FirstRefitProtection(stage, points, elapsed) ? scale * 0.6f : scale;
}

float NavalBalance::HitRecoverySeconds(int stage, int points, float elapsed) {
    if (FirstRefitProtection(stage, points, elapsed)) return 0.8f;
    return stage < 4 ? 0.6f : 0.45f;
}

float NavalBalance::EnemyHull(int stage, int grade, float progress) {
    const float base = HullByGrade[std::clamp(grade - 1, 0, 3)];
    const float growth = Growth(1.065, Stage(stage) - 1);
    return base * growth * (1.0f + 0.12f * std::min(1.0f, progress));
}

// Within a region the boss grows stronger stage by stage; the first region ramps up more gently.
float NavalBalance::BossHull(int stage) {
    static constexpr std::array<float, 5> regionFactors = {0.55f, 0.72f, 0.84f, 0.94f, 1.0f};
    const int s = Stage(stage);
    const float hull = Growth(1.1, s - 1) * 4800.0f;
    const float factor = s <= 5 ? 0.55f + 0.1125f * static_cast<float>(s - 1) : regionFactors[(s - 1) % 5];
    return factor * hull;
}

float NavalBalance::EnemyDamage(int stage, int grade) {
    return DamageByGrade[std::clamp(grade - 1, 0, 4)] *
           (1.0f + 0.045f * static_cast<float>(Stage(stage) - 1));
}

float NavalBalance::EnemyReload(int stage, int grade) {
    return std::max(2.3f,
                    4.8f - 0.25f * static_cast<float>(grade) - 0.035f * static_cast<float>(Stage(stage) - 1));
}

int NavalBalance::ConcurrentAttackLimit(int stage, bool bossPresent) {
    const int limit = stage < 6 ? 3 : stage <= 12 ? 4 : stage <= 20 ? 5 : 6;
    return bossPresent ? std::max(2, limit - 2) : limit;
}

}  // namespace Korvane
