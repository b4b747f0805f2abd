#pragma once
// A scripted player for long runs on the headless driver. Before every frame it looks at the battle as
// the screen shows it (ships, hull, gold, cooldowns, the panel that is open) and answers only through a
// player's input: one finger on the stick, the dash and skill keys, taps on the HUD's buttons. The one
// thing it does that no player can is to top the hull up when the workshop's repairs are spent, so a
// battle that drags on is still won; it counts every time it does.
//
// In battle it picks the nearest ship it can shoot at, sails for it round the coasts as the game's own
// pursuit does, circles it inside cannon range, dashes through it when it is close ahead and fires the
// skill into a crowd or at the flagship. A ship behind land is fought from a point of open water with
// nothing between; the pilot keeps a margin off every coast and works itself loose when wedged. It takes
// the tactic it likes best of each offer, spends its gold in the workshop on the lowest module it may
// buy, and repairs there when the hull is low.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "combat/naval_combat.h"
#include "combat/naval_combat_probe.h"
#include "engine/core/scene.h"
#include "engine/platform/headless/headless_driver.h"
#include "engine/render/camera.h"
#include "engine/ui/layout_rect.h"
#include "hud/combat_hud.h"
#include "hud/mobile_helm.h"
#include "sea_chart.h"
#include "world/naval_world.h"

namespace Korvane {

class CampaignPilot {
public:
    // What the pilot did beyond steering, over the whole run.
    struct Tally {
        int tactics = 0;
        int purchases = 0;
        int repairs = 0;
        int topUps = 0;  // hull top-ups past the workshop's repairs
        int dashes = 0;
        int skills = 0;
    };

    explicit CampaignPilot(engine::HeadlessDriver& driver) : driver(driver) {}

    // Asks for a fresh campaign through the workshop at the next chance; the result screen of the last
    // stage only offers to play it again.
    void WantNewCampaign() { newCampaignWanted = true; }
    bool NewCampaignWanted() const { return newCampaignWanted; }
    const Tally& Done() const { return tally; }

    // The input of the coming frame.
    void Fly(NavalCombat& combat) {
        if (combat.StageNumber() == 0) return;  // built, not yet started
        if (driver.GetRuntime().ScenesBuilt() != scene) Board(combat);
        if (combat.Ended()) {
            LetGoOfStick();
            if (combat.Won()) Tap("Try Again");
            return;
        }
        if (combat.CinematicActive() || combat.Paused()) {
            LetGoOfStick();
            if (combat.TacticChoiceOpen()) ChooseTactic(combat);
            if (combat.WorkshopOpen()) Shop(combat);
            return;
        }
        if (newCampaignWanted || RepairWanted(combat) || AffordableModule(combat) >= 0) {
            LetGoOfStick();
            Tap("Shipyard");
            return;
        }
        if (combat.Hull() < TopUpShare * combat.MaxHull()) {
            NavalCombatProbe(combat).Hull() = combat.MaxHull();
            ++tally.topUps;
        }
        Sail(combat);
    }

private:
    static constexpr int StickFinger = 0;
    static constexpr int TapFinger = 1;
    static constexpr float RepairShare = 0.5f;
    static constexpr float TopUpShare = 0.3f;
    // Inside the cannon's 21 m, outside a rammer's reach.
    static constexpr float NearRange = 6.0f;
    static constexpr float FarRange = 12.0f;
    static constexpr float CoastClearance = 2.0f;
    static constexpr float BlockedPenalty = 25.0f;  // m added to a target behind land
    // This long without a kill, the fight is taken up from another firing point for a while.
    static constexpr float StallSeconds = 12.0f;
    static constexpr float DetourSeconds = 4.0f;
    static constexpr float LookAhead = 3.0f;   // m
    static constexpr float LandMargin = 2.5f;  // m, more than the clamp's own 1.5
    static constexpr float WedgeWatchSeconds = 1.0f;
    static constexpr float WedgedTravel = 1.0f;  // m in the watch
    static constexpr float EscapeSeconds = 1.5f;
    // Liked first; a card of a tactic at its top rank still counts.
    static constexpr std::array<NavalTactic, 6> TacticLiking = {NavalTactic::Broadside, NavalTactic::Storm,
                                                                NavalTactic::Fire,      NavalTactic::Guard,
                                                                NavalTactic::Frost,     NavalTactic::Ram};
    // Ties between module levels go to the first of these.
    static constexpr std::array<NavalModule, NavalBalance::ModuleCount> ModuleLiking = {
        NavalModule::Armor,  NavalModule::Reload, NavalModule::Volley,
        NavalModule::Pierce, NavalModule::Blast,  NavalModule::Coil};

    // A new scene: its buttons and stick are new objects.
    void Board(NavalCombat& combat) {
        battle = &combat;
        scene = driver.GetRuntime().ScenesBuilt();
        holding = false;
        orbit = 1.0f;
        stalled = 0.0f;
        detourLeft = 0.0f;
        lastKills = 0;
        travelled = watched = escapeLeft = 0.0f;
        firingPointAge = 0;
        if (const engine::Transform* ship = combat.Player()) lastPosition = ship->Position();
        chart = SeaChart(*combat.World(), CoastClearance);
        if (engine::SceneObject* helm = combat.GetScene().Find("Helm"))
            stick = helm->GetComponent<engine::LayoutRect>()->ScreenRect();
    }

    void Tap(std::string_view button) {
        const engine::SceneObject* object = battle->GetScene().Find(button);
        if (!object || !object->ActiveInHierarchy()) return;
        const engine::Vec2 at = object->GetComponent<engine::LayoutRect>()->ScreenRect().Center();
        driver.PointerDown(TapFinger, at);
        driver.PointerUp(TapFinger, at);
    }

    void LetGoOfStick() {
        if (holding) driver.PointerUp(StickFinger, stick.Center());
        holding = false;
    }

    void ChooseTactic(const NavalCombat& combat) {
        for (NavalTactic liked : TacticLiking)
            for (int slot = 0; slot < 3; ++slot)
                if (combat.TacticOffer(slot) == liked) {
                    Tap("Tactic " + std::to_string(slot));
                    ++tally.tactics;
                    return;
                }
    }

    bool RepairWanted(const NavalCombat& combat) const {
        return combat.Hull() < RepairShare * combat.MaxHull() && combat.CanRepair() &&
               combat.Gold() >= combat.RepairCost();
    }

    // The module the pilot would buy now, or -1: the lowest level among those the stage allows and the
    // gold pays for.
    static int AffordableModule(const NavalCombat& combat) {
        int best = -1;
        for (NavalModule module : ModuleLiking) {
            if (!combat.UpgradeBlockReason(module).empty() || combat.Gold() < combat.ModuleCost(module))
                continue;
            if (best < 0 || combat.ModuleLevel(module) < combat.ModuleLevel(static_cast<NavalModule>(best)))
                best = static_cast<int>(module);
        }
        return best;
    }

    void Shop(NavalCombat& combat) {
        if (newCampaignWanted) {
            const engine::SceneObject* confirm = combat.GetScene().Find("New Campaign Confirmation");
            if (confirm && confirm->ActiveSelf()) {
                Tap("Start Fresh");
                newCampaignWanted = false;
            } else {
                Tap("New Campaign");
            }
            return;
        }
        if (RepairWanted(combat)) {
            Tap("Repair Hull");
            ++tally.repairs;
        } else if (const int module = AffordableModule(combat); module >= 0) {
            Tap("Module " + std::to_string(module));
            ++tally.purchases;
        } else {
            Tap("Return to Sea");
        }
    }

    void Sail(NavalCombat& combat) {
        NavalCombatProbe probe(combat);
        const NavalWorld& world = *combat.World();
        const engine::Vec3 at = combat.Player()->Position();
        // The target: the nearest ship, a coast between counting as a long way round.
        const Enemy* target = nullptr;
        float targetScore = 0.0f;
        int crowd = 0;  // ships inside the skill's wave
        const float wave = static_cast<float>(combat.Tier() + 8);
        for (const Enemy& enemy : probe.Enemies()) {
            if (!enemy.alive) continue;
            const engine::Vec3 there = enemy.root->Position();
            const float distance = glm::length(Flat(there - at));
            crowd += distance < wave;
            const float score = distance + (world.HitsLand(at, there) ? BlockedPenalty : 0.0f);
            if (!target || score < targetScore) {
                target = &enemy;
                targetScore = score;
            }
        }
        if (!target) {
            LetGoOfStick();
            return;
        }
        // A fight that has stopped going anywhere (the ship circling a target its shells keep missing,
        // say) is taken up again from another firing point.
        const bool progress = combat.Kills() != lastKills;
        lastKills = combat.Kills();
        stalled = progress ? 0.0f : stalled + engine::HeadlessDriver::FrameSeconds;
        const engine::Vec3 there = target->root->Position();
        if (stalled > StallSeconds) {
            stalled = 0.0f;
            ++bearingShift;
            if (const std::optional<engine::Vec3> point = FiringPoint(world, at, there, bearingShift)) {
                detour = *point;
                detourLeft = DetourSeconds;
            }
        }
        const float distance = glm::length(Flat(there - at));
        const engine::Vec3 toward = Flat(there - at) / std::max(distance, 0.001f);
        engine::Vec3 course;
        bool closing = false;
        bool charted = true;  // a course off the chart, which keeps its own margin off the coasts
        if (detourLeft > 0.0f) {
            detourLeft -= engine::HeadlessDriver::FrameSeconds;
            course = Way(world, at, detour);
        } else if (world.HitsLand(at, there)) {
            // A coast between them stops the cannon's shells: sail to where it does not. Going straight
            // for the ship instead leads round the coast into the bays where ships get stuck.
            if (--firingPointAge <= 0) {
                firingPoint = FiringPoint(world, at, there, 0);
                firingPointAge = FiringPointFrames;
            }
            course = Way(world, at, firingPoint ? *firingPoint : there);
        } else if (distance > FarRange) {
            course = Way(world, at, there);
            closing = true;
        } else if (distance < NearRange) {
            charted = false;
            course = world.PursuitDirectionAroundCoast(at, at - toward * FarRange, CoastClearance);
        } else {
            charted = false;
            // Round the target; a coast or the arena's edge in the way turns the circle round.
            course = orbit * engine::Vec3(toward.z, 0.0f, -toward.x);
            const engine::Vec3 ahead = at + course * 3.0f;
            if (glm::length(Flat(world.ClampShipPosition(ahead, CoastClearance) - ahead)) > 0.5f) {
                orbit = -orbit;
                course = -course;
            }
        }
        Steer(combat, Unwedged(world, at, charted ? course : ClearOfLand(world, at, course)));

        if (closing && distance < FarRange + 2.0f && combat.DashCooldown() <= 0.0f) {
            driver.TapKey(engine::Key::Space);
            ++tally.dashes;
        }
        const bool bossInReach =
            combat.BossPresent() && glm::length(Flat(probe.Boss()->root->Position() - at)) < wave;
        if (combat.SkillCooldown() <= 0.0f && (crowd >= 3 || bossInReach)) {
            driver.TapKey(engine::Key::E);
            ++tally.skills;
        }
    }

    // The chart's way to the goal, or where it has none (the goal on no open water near), the coast's
    // own pursuit.
    engine::Vec3 Way(const NavalWorld& world, engine::Vec3 at, engine::Vec3 goal) {
        const engine::Vec3 way = chart.Toward(at, goal);
        return glm::length(way) > 0.5f ? way : world.PursuitDirectionAroundCoast(at, goal, CoastClearance);
    }

    // A point of open water in cannon reach of the target with no land between: of a ring of candidates
    // round the target, the one the shortest way off along the chart. shift turns the ring, so another
    // stall finds another point.
    std::optional<engine::Vec3> FiringPoint(const NavalWorld& world, engine::Vec3 at, engine::Vec3 target,
                                            int shift) {
        constexpr int Bearings = 24;
        chart.Measure(at);
        std::optional<engine::Vec3> best;
        int bestDistance = SeaChart::Unreached;
        for (const float reach : {8.0f, 12.0f, 16.0f}) {
            for (int i = 0; i < Bearings; ++i) {
                const float angle = 2.0f * engine::Pi *
                                    (static_cast<float>(i) + 0.37f * static_cast<float>(shift)) /
                                    static_cast<float>(Bearings);
                const engine::Vec3 point =
                    target + reach * engine::Vec3(std::sin(angle), 0.0f, std::cos(angle));
                if (glm::length(Flat(world.ClampShipPosition(point, LandMargin) - point)) > 0.01f) continue;
                if (world.HitsLand(point, target)) continue;
                if (const int distance = chart.Distance(point); distance < bestDistance) {
                    best = point;
                    bestDistance = distance;
                }
            }
        }
        return best;
    }

    // How far of a short look ahead along the heading is open water: the clamp, which holds a ship off
    // the coasts, leaves a point on open water where it is.
    static float Openness(const NavalWorld& world, engine::Vec3 at, engine::Vec3 heading) {
        const engine::Vec3 ahead = at + heading * LookAhead;
        return LookAhead - glm::length(Flat(world.ClampShipPosition(ahead, LandMargin) - ahead));
    }

    // The course turned, a little at a time either way, until the look ahead is open water. Keeping off
    // the coasts keeps the ship out of the pockets between overlapping islands, where the coast clamp
    // can hold a ship whichever way it steers.
    static engine::Vec3 ClearOfLand(const NavalWorld& world, engine::Vec3 at, engine::Vec3 course) {
        for (int turn = 0; turn <= 8; ++turn) {
            for (const float side : {1.0f, -1.0f}) {
                const float angle = side * static_cast<float>(turn) * engine::Pi / 8.0f;
                const engine::Vec3 heading(course.x * std::cos(angle) + course.z * std::sin(angle), 0.0f,
                                           course.z * std::cos(angle) - course.x * std::sin(angle));
                if (Openness(world, at, heading) > LookAhead - 0.3f) return heading;
                if (turn == 0 || turn == 8) break;
            }
        }
        return course;
    }

    // A ship that has hardly moved for a second under a pushed stick is wedged against a coast (the
    // way round one island can lead into another): for a moment it takes the freest heading that still
    // leans toward where it wanted to go.
    engine::Vec3 Unwedged(const NavalWorld& world, engine::Vec3 at, engine::Vec3 course) {
        constexpr float Seconds = engine::HeadlessDriver::FrameSeconds;
        travelled += glm::length(Flat(at - lastPosition));
        lastPosition = at;
        watched += Seconds;
        if (watched >= WedgeWatchSeconds) {
            if (travelled < WedgedTravel && escapeLeft <= 0.0f) {
                float best = -1e9f;
                for (int i = 0; i < 16; ++i) {
                    const float angle = 2.0f * engine::Pi * static_cast<float>(i) / 16.0f;
                    const engine::Vec3 heading(std::sin(angle), 0.0f, std::cos(angle));
                    const float score = Openness(world, at, heading) + 0.5f * glm::dot(heading, course);
                    if (score > best) {
                        best = score;
                        escape = heading;
                    }
                }
                escapeLeft = EscapeSeconds;
            }
            watched = 0.0f;
            travelled = 0.0f;
        }
        if (escapeLeft <= 0.0f) return course;
        escapeLeft -= Seconds;
        return escape;
    }

    // The stick pushed all but fully toward a direction on the sea, read against the camera's view as
    // the ship reads it.
    void Steer(NavalCombat& combat, engine::Vec3 course) {
        const engine::Transform& camera = NavalCombatProbe(combat).View()->GetTransform();
        const engine::Vec3 right = engine::NormalizedOr(Flat(camera.Right()), 1e-5f);
        const engine::Vec3 forward = engine::NormalizedOr(Flat(camera.Forward()), 1e-5f);
        const engine::Vec2 push(glm::dot(course, right), glm::dot(course, forward));
        const float length = glm::length(push);
        if (length < 1e-3f) return LetGoOfStick();
        const engine::Vec2 finger = stick.Center() + push / length * (0.4f * stick.width);
        if (holding)
            driver.PointerMove(StickFinger, finger);
        else
            driver.PointerDown(StickFinger, finger);
        holding = true;
    }

    static engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0.0f, v.z}; }

    engine::HeadlessDriver& driver;
    const NavalCombat* battle = nullptr;
    int scene = 0;  // the runtime's count of scenes built when the pilot boarded this one
    engine::UnitRect stick;
    SeaChart chart;
    bool holding = false;
    float orbit = 1.0f;
    // Stall watch: the kills at the last look, the seconds since the last, and the open-water point
    // of a detour with its seconds left.
    int lastKills = 0;
    float stalled = 0.0f;
    engine::Vec3 detour{0.0f};
    float detourLeft = 0.0f;
    int bearingShift = 0;
    // The firing point at a target behind land, looked for again every so many frames.
    static constexpr int FiringPointFrames = 30;
    std::optional<engine::Vec3> firingPoint;
    int firingPointAge = 0;
    // Wedge watch: metres sailed in the current second, and an escape heading with its seconds left.
    engine::Vec3 lastPosition{0.0f};
    float travelled = 0.0f;
    float watched = 0.0f;
    engine::Vec3 escape{0.0f};
    float escapeLeft = 0.0f;
    bool newCampaignWanted = false;
    Tally tally;
};

}  // namespace Korvane
