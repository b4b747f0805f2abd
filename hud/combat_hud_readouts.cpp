// The read-outs: what the HUD shows of the controller's state, and the feedback the controller pushes
// in. The read-outs are pulled about ten times a second on unscaled time, so they go on while paused.
#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/naval_combat.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "hud/combat_hud.h"

namespace Korvane {

namespace {

constexpr float RefreshInterval = 0.1f;  // unscaled seconds between refresh ticks
constexpr float ToastTicks = 3.0f;       // in tenths: 30 ticks, and a float remainder makes it 31
constexpr float DamageSeconds = 0.7f;
constexpr float LootSeconds = 0.75f;
constexpr float LootRise = 54.0f;  // interface units a second

constexpr engine::Color HullLow{1.0f, 0.27f, 0.18f, 1.0f};
constexpr engine::Color HullHalf{1.0f, 0.69f, 0.22f, 1.0f};
constexpr engine::Color HullFlash{1.0f, 0.2f, 0.13f, 1.0f};

// Halves away from zero, as the read-outs' whole numbers are shown.
int Rounded(float value) {
    // The sum is done in double because in float a value just under 0.5 plus 0.5 can round to 1
    // before the floor.
    return static_cast<int>(std::floor(static_cast<double>(value) + 0.5));
}

// Used for countdowns and hits, so 0.2 seconds left still reads 1 and 0 does not appear while time
// remains.
int RoundedUp(float value) {
    return static_cast<int>(std::ceil(value));
}

// The factor is not clamped here; callers keep it within 0 to 1.
engine::Color Blend(engine::Color from, engine::Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

std::string_view BossPhaseName(int phase) {
    if (phase == 3) return "광폭화";
    if (phase == 2) return "포대 개방";
    return "집중 포격";
}

}  // namespace

// A new message replaces the one showing and starts the full time again. TickRefresh counts it
// down on unscaled time, so a toast also runs out during a pause.
void CombatHud::Notify(std::string_view message) {
    if (engine::TextLabel* label = toast.Get()) label->SetText(message);
    toastTime = ToastTicks;
}

void CombatHud::DamageFeedback(float amount) {
    if (engine::TextLabel* label = damageLabel.Get()) ShowText(*label, "피격  -{}", RoundedUp(amount));
    // This one timer drives both the damage text, cleared in CountDownDamage, and the red flash of
    // the hull bar in Refresh.
    damageTime = DamageSeconds;
}

// The oldest label is taken over even while it still flies: the pool never grows.
void CombatHud::PopLoot(engine::Vec3 point, int amount) {
    LootLabel& entry = loot[static_cast<size_t>(lootCursor % LootPoolSize)];
    // The cursor goes back to 0 at the largest int, because incrementing past it would be signed
    // overflow and a negative cursor would give a bad index.
    lootCursor = lootCursor == std::numeric_limits<int>::max() ? 0 : lootCursor + 1;
    entry.life = LootSeconds;
    // The world point is kept, not a screen point, so the label stays over its place when the
    // camera moves.
    entry.point = point + engine::Vec3(0.0f, 2.0f, 0.0f);
    if (engine::TextLabel* label = entry.label.Get()) {
        ShowText(*label, "+{}", amount);
        label->Object().SetActive(true);
    }
    moneyPulse = 1.0f;
}

void CombatHud::Update() {
    const engine::PixelRect area = engine::Screen::SafeArea();
    // The safe area is brought up to date first, since the loot labels are placed in its
    // coordinates. The damage timer runs before the refresh, so the hull flash uses this frame's
    // value.
    if (safe.Get() && !(area == lastArea)) ApplySafeArea();
    AnimateLoot();
    CountDownDamage();
    TickRefresh();
}

// Empty when there is no main camera or no safe area. The point may lie outside the area's rect;
// RefreshOperations does its own clamping for the objective pointer.
std::optional<engine::Vec2> CombatHud::SafeAreaPoint(engine::Vec3 world) const {
    engine::Camera* camera = engine::Camera::Main();
    engine::LayoutRect* area = safe.Get();
    if (!camera || !area) return std::nullopt;
    const engine::Vec3 screen = camera->WorldToScreenPoint(world);
    return area->ScreenToLocal({screen.x, screen.y});
}

// Paused, the labels and the pulse stand still where they are.
void CombatHud::AnimateLoot() {
    const NavalCombat* battle = game.Get();
    if (!battle || battle->Paused()) return;
    // The pulse falls by 5 a second, from 1 to 0 in 0.2 seconds. Halfway, at 0.5, the money label
    // is scaled by 1.045.
    moneyPulse = std::max(0.0f, moneyPulse - 5.0f * engine::Time::UnscaledDeltaTime());
    if (engine::TextLabel* label = money.Get())
        label->GetTransform().SetLocalScale(engine::Vec3(1.0f + 0.09f * moneyPulse));
    for (LootLabel& entry : loot) {
        if (entry.life <= 0.0f) continue;
        // Life runs on scaled time, unlike the pulse, and goes on falling even when the label is
        // gone, so the entry still ends.
        entry.life -= engine::Time::DeltaTime();
        engine::TextLabel* label = entry.label.Get();
        if (!label) continue;
        if (entry.life <= 0.0f) {
            label->Object().SetActive(false);
            continue;
        }
        // With 0.25 seconds left, 0.5 have passed and the label is 27 units up. The fade below
        // starts at that same moment, as 4 times the life drops under 1. If the point can't be
        // worked out, the label keeps its last place and still fades.
        if (const std::optional<Vec2> local = SafeAreaPoint(entry.point))
            label->Rect().SetAnchoredPosition(*local + Vec2(0.0f, LootRise * (LootSeconds - entry.life)));
        // Faded through the tint, which the batch applies: a new colour would lay the text out again.
        label->SetTint(engine::Color::White().WithAlpha(std::min(1.0f, 4.0f * entry.life)));
    }
}

void CombatHud::CountDownDamage() {
    damageTime -= engine::Time::DeltaTime();
    if (damageTime <= 0.0f)
        if (engine::TextLabel* label = damageLabel.Get()) label->SetText("");
}

// The next tick is scheduled from the frame that ran this one, so missed time is not made up.
void CombatHud::TickRefresh() {
    const float now = engine::Time::UnscaledTimeSinceStart();
    // Without a controller no tick runs, and the toast's time stands still too.
    if (now < nextRefresh || !game.Get()) return;
    // A fixed step is taken off per tick, whatever time really passed, so a toast lasts a number
    // of ticks and slow frames stretch it.
    toastTime -= RefreshInterval;
    nextRefresh = now + RefreshInterval;
    if (toastTime <= 0.0f)
        if (engine::TextLabel* label = toast.Get()) label->SetText("");
    Refresh();
}

void CombatHud::Refresh() {
    const NavalCombat* battle = game.Get();
    // The time label stands for the whole build: past this check most other elements are used
    // without one, so they must exist by the time it does.
    if (!battle || !timeLabel.Get()) return;
    ShowText(*timeLabel, "잔여 {}척", battle->RemainingEnemies());
    // Whole seconds are cut, not rounded: 125.9 shows as 02:05. Minutes don't roll over into
    // hours, so 3700 seconds shows as 61:40.
    const int seconds = static_cast<int>(std::floor(battle->Elapsed()));
    ShowText(*missionLabel, "격파 {} / {} · 경과 {:02}:{:02}", battle->Kills(), battle->EnemyQuota() + 1,
             seconds / 60, seconds % 60);
    ShowText(*money, "{} 냥", battle->Gold());
    ShowText(*hullLabel, "선체 내구도  {} / {}", Rounded(battle->Hull()), Rounded(battle->MaxHull()));

    // A maximum of zero gives an empty bar instead of a division by zero.
    const float share =
        battle->MaxHull() > 0.0f ? std::clamp(battle->Hull() / battle->MaxHull(), 0.0f, 1.0f) : 0.0f;
    hullFill->SetAnchorMax({share, 1.0f});
    // A share of exactly 0.3 is already the middle colour, and exactly 0.6 is already Cyan.
    Color fill = share < 0.3f ? HullLow : share < 0.6f ? HullHalf : Cyan;
    // Doubling the time holds the flash at full strength until 0.5 seconds remain, then fades it:
    // at 0.25 the colour is halfway back.
    if (damageTime > 0.0f) fill = Blend(fill, HullFlash, std::clamp(2.0f * damageTime, 0.0f, 1.0f));
    if (NavalGraphic* graphic = hullFill->GetComponent<NavalGraphic>()) {
        graphic->bottom = fill;
        graphic->SetColor(fill);
    }

    // Clamping comes before the cast, as a negative tier turned into size_t would be a huge index.
    // Tiers 1 to 5 become 0 to 4.
    const size_t tierIndex = static_cast<size_t>(std::clamp(battle->Tier(), 1, 5) - 1);
    ShowText(*tierLabel, "{} · 포탄 {}등급 · 격파 {}", NavalCombat::TierNames[tierIndex],
             battle->ProjectileGrade(), battle->Kills());

    const float skill = battle->SkillCooldown();
    if (skill > 0.0f)
        ShowText(*skillLabel, "용포\n<size=20>{}초</size>", RoundedUp(skill));
    else
        skillLabel->SetText("용포 일제사격\n<size=18>준비 완료</size>");
    const float dash = battle->DashCooldown();
    if (dash > 0.0f)
        ShowText(*dashLabel, "돌진\n<size=19>{}초</size>", RoundedUp(dash));
    else
        dashLabel->SetText("돌진\n<size=17>준비 완료</size>");
    // The arc fills as the cooldown runs down: 3 seconds left of 12 gives 0.75, and a finished
    // cooldown gives 1.
    skillArc->SetProgress(std::clamp(1.0f - skill / battle->SkillRechargeSeconds(), 0.0f, 1.0f));
    dashArc->SetProgress(std::clamp(1.0f - dash / battle->DashRechargeSeconds(), 0.0f, 1.0f));

    // Overdrive takes precedence over the plain combo text, and without it a combo under 3 shows
    // nothing.
    if (battle->OverdriveRemaining() > 0.0f)
        ShowText(*comboLabel, "<color=#70F2FF>포격 폭주</color>  x{}", battle->Combo());
    else if (battle->Combo() >= 3)
        ShowText(*comboLabel, "x{}  연속 격파", battle->Combo());
    else
        comboLabel->SetText("");
    pauseIcon->SetIcon(battle->Paused() ? NavalIcon::Play : NavalIcon::Pause);

    bossBar->SetActive(battle->BossPresent());
    bossFill->SetAnchorMax({std::clamp(battle->BossHealth(), 0.0f, 1.0f), 1.0f});
    const std::string_view ship =
        battle->StageData() ? battle->StageData()->BossShipName : std::string_view();
    ShowText(*bossTitle, "{} · {}", ship, BossPhaseName(battle->BossPhase()));

    // Both also have work to do while their panels are closed, so they are called on every refresh
    // and decide for themselves what to skip.
    RefreshWorkshop();
    RefreshOperations();
}

}  // namespace Korvane
