// The enemy fleet: its pool, the spawn of ships and packs, and the start of the battle.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "combat/naval_combat.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model.h"
#include "world/naval_world.h"

namespace Korvane {

namespace {

// Grades of the raider entries, repeated along the pool: grade 1 is the common sloop, 4 the rare frigate.
constexpr std::array<int, 12> GradePattern = {1, 1, 2, 1, 2, 3, 1, 2, 1, 4, 1, 3};
constexpr int BossGrade = 5;
// Model scale by grade 1..5.
constexpr std::array<float, 5> GradeScales = {0.6f, 0.67f, 0.75f, 0.85f, 1.25f};
constexpr float RaiderSpawnClearance = 1.5f;
constexpr float GoldenAngle = 2.39996f;

// The catalogue's model for a pool entry. An empty slot in a complete array falls back to the raider,
// which the start-up guarantees, so every entry has a hull to show.
const engine::Model& FleetModel(const NavalContent& content, int grade, bool bossEntry, int style) {
    if (bossEntry && content.bossShips.size() == 3) {
        if (const auto& model = content.bossShips[static_cast<size_t>(style / 2)]) return *model;
    }
    if (content.enemyShips.size() == 5) {
        if (const auto& model = content.enemyShips[static_cast<size_t>(grade - 1)]) return *model;
    }
    return *content.raiderShip;
}

// The highest grade a stage may field, whatever the grade roll asks for.
int GradeCeiling(int stage) {
    if (stage <= 5) return 2;
    return stage <= 12 ? 3 : 4;
}

bool IsFree(const Enemy& enemy) {
    return !enemy.alive && enemy.sink <= 0.0f;
}

}  // namespace

void NavalCombat::BuildFleet() {
    const int style = stageData ? stageData->Style : 0;
    enemies.reserve(EnemyPoolSize);
    for (int n = 0; n < EnemyPoolSize; ++n) {
        const bool bossEntry = n == EnemyPoolSize - 1;
        const int grade = bossEntry ? BossGrade : GradePattern[static_cast<size_t>(n % 12)];
        engine::SceneObject& object =
            engine::Instantiate(GetScene(), FleetModel(*content, grade, bossEntry, style));
        object.SetName("Raider " + std::to_string(n));
        object.SetActive(false);

        Enemy enemy;
        enemy.root = &object.GetTransform();
        enemy.grade = grade;
        enemy.gunboat = grade == 2 || grade == 4;
        // Taken before the warning line is added: only the hull's renderers flash and show damage.
        enemy.renderers = object.GetComponentsInChildren<engine::Renderer>(true);
        for (engine::Renderer* renderer : enemy.renderers) {
            const auto material = renderer->SharedMaterial();
            enemy.baseColors.push_back(material ? material->GetColor("_BaseColor") : engine::Color::White());
            // Painted once and left unpainted, so the renderer's block has its storage before the
            // battle: a hull's first flash allocates nothing.
            PaintEnemy(*renderer, enemy.baseColors.back());
            renderer->SetPropertyBlock(nullptr);
        }
        auto& warning = object.AddComponent<engine::LineRenderer>();
        warning.SetSharedMaterial(content->glow);
        warning.SetPositionCount(2);
        warning.SetWidthMultiplier(0.065f);
        warning.SetShadowCasting(engine::ShadowCastingMode::Off);
        warning.SetStartColor({1.0f, 0.2f, 0.08f, 0.75f});
        warning.SetEndColor({1.0f, 0.15f, 0.06f, 0.1f});
        warning.SetEnabled(false);
        enemy.warning = &warning;
        enemies.push_back(std::move(enemy));
    }
}

int NavalCombat::LivingEnemies() const {
    return static_cast<int>(
        std::count_if(enemies.begin(), enemies.end(), [](const Enemy& e) { return e.alive; }));
}

// The random draws keep one order (grade, bearing, scale, speed, cooldown, flank, rammer) so a seeded
// battle replays the same fleet.
Enemy* NavalCombat::Spawn(bool isBoss, float distance) {
    if (!isBoss && enemiesDeployed >= EnemyQuota()) return nullptr;
    const int ceiling = GradeCeiling(stageNumber);
    const float progress = static_cast<float>(fleetKills) / static_cast<float>(EnemyQuota());
    const int desired = NavalBalance::EnemyGrade(stageNumber, progress, engine::Random::Value());

    Enemy* ship = nullptr;
    if (isBoss) {
        ship = &enemies.back();
    } else {
        const auto raiders = std::span(enemies).first(enemies.size() - 1);
        auto found = std::find_if(raiders.begin(), raiders.end(),
                                  [desired](const Enemy& e) { return IsFree(e) && e.grade == desired; });
        if (found == raiders.end())
            found = std::find_if(raiders.begin(), raiders.end(),
                                 [ceiling](const Enemy& e) { return IsFree(e) && e.grade <= ceiling; });
        if (found == raiders.end()) return nullptr;
        ship = &*found;
    }

    const float bearing = 2.0f * engine::Pi * engine::Random::Value();
    const engine::Vec3 target = player->Position();
    const engine::Vec3 position = world->ClampShipPosition(target + engine::Bearing(bearing) * distance,
                                                           isBoss ? BossClearance : RaiderSpawnClearance);
    engine::Transform& root = *ship->root;
    root.Object().SetActive(true);
    root.SetPosition(position);
    root.LookAt(target);
    const float scale = GradeScales[static_cast<size_t>(ship->grade - 1)] *
                        (isBoss ? 1.0f : engine::Random::Range(0.95f, 1.05f));
    root.SetLocalScale(engine::Vec3(scale));

    ship->isBoss = isBoss;
    ship->alive = true;
    if (isBoss) {
        ship->hp = ship->maxHp = NavalBalance::BossHull(stageNumber);
        ship->radius = 3.1f;
        ship->speed = 1.5f;
        ship->attack = 1.5f;
    } else {
        ship->hp = ship->maxHp = NavalBalance::EnemyHull(stageNumber, ship->grade, progress);
        ++enemiesDeployed;
        ship->radius = 1.0f + 0.23f * static_cast<float>(ship->grade - 1);
        ship->speed = engine::Random::Range(2.0f, 2.8f) + 0.025f * static_cast<float>(stageNumber - 1);
        ship->attack = engine::Random::Range(1.1f, 2.1f);
    }
    ship->ramLock = ship->chill = ship->contact = ship->flash = 0.0f;
    ship->burn = ship->burnTick = ship->windup = ship->charge = 0.0f;
    ship->armed = false;
    ship->impulse = ship->velocity = engine::Vec3(0.0f);
    ship->warning->SetEnabled(false);
    ship->formation = Formation();
    ship->flank = engine::Random::Value() > 0.5f ? 1 : -1;
    ship->rammer = !isBoss && ship->grade == 1 && engine::Random::Value() < 0.14f;
    ResetFlash(*ship);
    return ship;
}

void NavalCombat::SpawnPack(int count, float distance) {
    const float progress = static_cast<float>(fleetKills) / static_cast<float>(EnemyQuota());
    const int n = std::min({count, EnemyQuota() - enemiesDeployed,
                            NavalBalance::EnemyLimit(stageNumber, progress / 0.8f) - LivingEnemies()});
    if (n < 1) return;

    packAngle += GoldenAngle + engine::Random::Range(-0.15f, 0.15f);
    const PackFrame frame{player->Position(), engine::Bearing(packAngle),
                          engine::Vec3(-std::cos(packAngle), 0.0f, std::sin(packAngle)), distance,
                          static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))))};
    for (int i = 0; i < n; ++i) {
        Enemy* ship = Spawn(false, distance);
        if (!ship) break;
        const int formation = Formation();
        if (formation == 1) ship->flank = i % 2 == 0 ? 1 : -1;
        if (formation == 2) ship->rammer = ship->grade == 1;
        ship->root->SetPosition(world->ClampShipPosition(PackSlot(formation, i, frame), ship->radius));
    }
    peakEnemyCount = std::max(peakEnemyCount, LivingEnemies());
}

engine::Vec3 NavalCombat::PackSlot(int formation, int index, const PackFrame& frame) {
    const engine::Vec3 centre = frame.origin + frame.forward * frame.distance;
    const bool even = index % 2 == 0;
    const auto pair = static_cast<float>(index / 2);
    switch (formation) {
        case 1: {  // pincer: even ships at the bearing, odd ones across the player
            const float flank = even ? 1.0f : -1.0f;
            return frame.origin + frame.forward * (frame.distance * flank) +
                   frame.side * (3.5f * pair - 3.0f);
        }
        case 2: {  // wedge: the tip nearest the player, each pair deeper and wider behind it
            const engine::Vec3 deeper = centre + frame.forward * (2.6f * pair);
            return even ? deeper + frame.side * (2.5f * pair) : deeper - frame.side * (2.5f * pair);
        }
        default: {  // line: rows centred on the bearing, each row farther out
            const float column =
                static_cast<float>(index % frame.columns) - static_cast<float>(frame.columns - 1) / 2.0f;
            return centre + frame.side * (3.4f * column) +
                   frame.forward * (5.3f * static_cast<float>(index / frame.columns));
        }
    }
}

void NavalCombat::BeginBattle() {
    if (battleStarted) return;
    battleStarted = true;
    SpawnPack(3, 14.0f);
    SpawnPack(3, 16.0f);
    spawnClock = NavalBalance::SpawnInterval(stageNumber, 0.0f);
    NotifyFormatted("적 함대 {}척과 기함을 격파하라 · 시간 제한 없음", EnemyQuota());
}

}  // namespace Korvane
