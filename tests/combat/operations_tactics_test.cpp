/*
 * Checks the tactic offers from the kill threshold that opens one to the choice that closes it. An
 * offer puts up three cards and pauses the battle; ChooseTactic raises the rank of the chosen
 * card, counts the choice and gives back the earlier pause state. The count of choices made also
 * selects the next threshold, so tests reach later offers by taking the earlier ones first. Some
 * tests wait for a step to open the offer, others call OfferTactics directly to leave the kills
 * out of it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "battle_run.h"

namespace Korvane {
namespace {

using T = NavalTactic;

// Stage 15's quota of 600 makes 12% exactly 72 kills.
constexpr int ExactStage = 15;

struct Fighting {
    explicit Fighting(int stage = ExactStage) : run({{"Naval.Stage", stage}}) { run.StartFighting(); }
    NavalCombat& Combat() { return *run.combat; }
    NavalCombatProbe Probe() { return run.Probe(); }
    BattleRun run;
};

// The thresholds are 72, 228 and 384 kills, and reaching one exactly is enough. Each case tries
// one kill less, then the threshold itself.
TEST(OperationsTactics, AnOfferComesAtEachThresholdAndHoldsTheBattleUntilAChoice) {
    struct Case {
        int choicesMade;
        int belowKills;  // one short of the threshold: no offer
    };
    const Case cases[] = {{0, 71}, {1, 227}, {2, 383}};  // 12%, 38%, 64% of 600
    for (const Case& c : cases) {
        SCOPED_TRACE("offer " + std::to_string(c.choicesMade + 1));
        Fighting battle;
        NavalCombatProbe probe = battle.Probe();
        // Takes the earlier offers without any kills, so that only the threshold under test is
        // still to come.
        for (int i = 0; i < c.choicesMade; ++i) {
            probe.OfferTactics();
            ASSERT_TRUE(battle.Combat().ChooseTactic(0));
        }
        probe.FleetKills() = c.belowKills;
        battle.run.Steps(1);
        EXPECT_FALSE(battle.Combat().TacticChoiceOpen());

        probe.FleetKills() = c.belowKills + 1;
        // Read before the step, because the battle stops advancing once the offer is open.
        const float before = battle.Combat().Elapsed();
        battle.run.Steps(1);
        ASSERT_TRUE(battle.Combat().TacticChoiceOpen());
        EXPECT_TRUE(battle.Combat().Paused());
        EXPECT_GT(battle.Combat().Elapsed(), before);  // the step that opens it still counts
        // A set drops duplicates, so a size of 3 means three different cards.
        const std::set<T> offered = {battle.Combat().TacticOffer(0), battle.Combat().TacticOffer(1),
                                     battle.Combat().TacticOffer(2)};
        EXPECT_EQ(offered.size(), 3u);

        const float opened = battle.Combat().Elapsed();
        battle.run.Steps(5);
        EXPECT_FLOAT_EQ(battle.Combat().Elapsed(), opened);
        // Neither the pause key's action nor the workshop may get past an open choice: the toggle
        // must not resume the battle, and the workshop must stay shut.
        battle.Combat().TogglePause();
        battle.Combat().SetWorkshop(true);
        EXPECT_TRUE(battle.Combat().Paused());
        EXPECT_FALSE(battle.Combat().WorkshopOpen());
    }
}

// 300 kills are 50% of 600, past the first two thresholds but short of 384. A step opens one offer
// at most, and the second threshold counts only once the first choice is made.
TEST(OperationsTactics, AThresholdPassedDuringAChoiceIsOfferedAtTheNextStep) {
    Fighting battle;
    battle.Probe().FleetKills() = 300;  // past both 12% and 38%
    battle.run.Steps(1);
    ASSERT_TRUE(battle.Combat().TacticChoiceOpen());
    ASSERT_TRUE(battle.Combat().ChooseTactic(1));
    EXPECT_FALSE(battle.Combat().TacticChoiceOpen());
    battle.run.Steps(1);
    EXPECT_TRUE(battle.Combat().TacticChoiceOpen());
    // The second offer is open but not yet taken, so the count is still 1.
    EXPECT_EQ(battle.Combat().TacticsChosen(), 1);
}

// The offer pauses the battle either way, so the earlier state has to be remembered: a player who
// had paused must not find the battle running after the choice.
TEST(OperationsTactics, AChoiceRaisesTheRankRestoresThePauseAndRingsThePlayer) {
    for (const bool userPaused : {false, true}) {
        SCOPED_TRACE(userPaused ? "paused by the user before" : "running before");
        Fighting battle;
        NavalCombatProbe probe = battle.Probe();
        if (userPaused) battle.Combat().TogglePause();
        probe.OfferTactics();
        // Kept before choosing, since rank, notice and ring colour are all compared with this
        // card.
        const T chosen = battle.Combat().TacticOffer(2);
        ASSERT_TRUE(battle.Combat().ChooseTactic(2));
        EXPECT_EQ(battle.Combat().TacticRank(chosen), 1);
        EXPECT_EQ(battle.Combat().TacticsChosen(), 1);
        EXPECT_FALSE(battle.Combat().TacticChoiceOpen());
        EXPECT_EQ(battle.Combat().Paused(), userPaused);
        EXPECT_EQ(battle.run.Toast(), std::string(NavalCombat::TacticNames[static_cast<int>(chosen)]) +
                                          " 1단계 · 이번 출항 전술");
        const auto rings = probe.ActiveRings();
        ASSERT_EQ(rings.size(), 1u);
        EXPECT_EQ(rings[0].tint, NavalCombat::TacticColor(chosen));
        // No step runs after the choice, so the ring still has the size it was made with.
        EXPECT_FLOAT_EQ(rings[0].radius, 1.0f);
        EXPECT_FLOAT_EQ(rings[0].center.x, battle.Combat().Player()->Position().x);
        EXPECT_FLOAT_EQ(rings[0].center.z, battle.Combat().Player()->Position().z);
    }
}

// A refused choice returns false, counts nothing and leaves the offer as it was, open or not.
TEST(OperationsTactics, InvalidChoicesLeaveTheChoiceOpen) {
    struct Case {
        const char* name;
        int slot;
        bool open;
        bool ended;
        bool topRank;
    };
    const Case cases[] = {
        {"slot 3", 3, true, false, false},
        {"slot -1", -1, true, false, false},
        {"no offer open", 0, false, false, false},
        {"after the end", 0, true, true, false},
        {"a tactic at rank 2", 0, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fighting battle;
        NavalCombatProbe probe = battle.Probe();
        if (c.open) probe.OfferTactics();
        // The rank is raised after the cards are dealt, so card 0 shows a tactic that can go no
        // higher.
        if (c.topRank) probe.Tactics()[static_cast<size_t>(battle.Combat().TacticOffer(0))] = 2;
        // Ending the battle does not close the offer, so the refusal must come from the end
        // itself.
        if (c.ended) probe.Finish(false);
        EXPECT_FALSE(battle.Combat().ChooseTactic(c.slot));
        EXPECT_EQ(battle.Combat().TacticChoiceOpen(), c.open);
        EXPECT_EQ(battle.Combat().TacticsChosen(), 0);
    }
}

// Tactics at rank 2 are passed over before the lowest is picked, so Guard 2 and Ram 1 give Ram.
// Frost and Fire, both at rank 1, give Fire even though the case sets Frost first.
TEST(OperationsTactics, TheFirstCardRaisesTheLowestOwnedTacticAndTopRanksAreNeverOffered) {
    struct Case {
        const char* name;
        std::vector<std::pair<T, int>> ranks;
        T firstCard;
        std::optional<T> neverOffered;
    };
    const Case cases[] = {
        {"Storm owned", {{T::Storm, 1}}, T::Storm, std::nullopt},
        {"Frost and Fire owned", {{T::Frost, 1}, {T::Fire, 1}}, T::Fire, std::nullopt},
        {"Guard at the top, Ram owned", {{T::Guard, 2}, {T::Ram, 1}}, T::Ram, T::Guard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fighting battle;
        NavalCombatProbe probe = battle.Probe();
        for (const auto& [tactic, rank] : c.ranks) probe.Tactics()[static_cast<size_t>(tactic)] = rank;
        // Repeated, because a top-rank card that turns up only now and then could be missed in a
        // single offer.
        for (int offer = 0; offer < 20; ++offer) {
            probe.OfferTactics();
            EXPECT_EQ(battle.Combat().TacticOffer(0), c.firstCard);
            // An empty optional ends the loop at once, so it is never dereferenced without a
            // value.
            for (int slot = 0; slot < 3 && c.neverOffered; ++slot)
                EXPECT_NE(battle.Combat().TacticOffer(slot), *c.neverOffered);
            probe.OpenTacticChoice();  // stays open; the next offer overwrites the cards
        }
    }
}

// With a full hull of 100 the shield would be 10 after the first choice and 20 after the second.
// Adding instead of setting would give 30.
TEST(OperationsTactics, GuardSetsTheShieldToItsRankNotOnTopOfIt) {
    Fighting battle;
    NavalCombatProbe probe = battle.Probe();
    const float maxHull = battle.Combat().MaxHull();
    for (const float share : {0.1f, 0.2f}) {
        probe.OfferTactics();
        // Puts Guard on the first card whatever was dealt, so that both choices raise it: to rank
        // 1, then to rank 2.
        probe.TacticOffers()[0] = T::Guard;
        ASSERT_TRUE(battle.Combat().ChooseTactic(0));
        EXPECT_FLOAT_EQ(battle.Combat().TacticalShield(), maxHull * share);
    }
}

// Reading a card clamps the slot, so 7 gives the last card and -2 the first, whereas ChooseTactic
// refuses such slots. A description tells what the next rank brings, not what is already owned.
TEST(OperationsTactics, ReadOutsOfCardsAndLoadout) {
    Fighting battle;
    NavalCombatProbe probe = battle.Probe();
    probe.TacticOffers() = {T::Ram, T::Fire, T::Frost};
    EXPECT_EQ(battle.Combat().TacticOffer(7), T::Frost);
    EXPECT_EQ(battle.Combat().TacticOffer(-2), T::Ram);

    EXPECT_EQ(battle.Combat().TacticLoadout(), "격파로 전술 획득 · 이번 출항에만 적용");
    EXPECT_EQ(battle.Combat().TacticDescription(T::Storm), "가까운 적 1척에 번개\n포탄 위력의 20%");
    // At rank 1, Fire's text below already speaks of the spread that rank 2 brings.
    probe.Tactics()[static_cast<size_t>(T::Fire)] = 1;
    probe.Tactics()[static_cast<size_t>(T::Frost)] = 2;
    EXPECT_EQ(battle.Combat().TacticLoadout(), "화공탄 1 · 빙결 탄두 2");
    EXPECT_EQ(battle.Combat().TacticDescription(T::Fire), "폭발 반경 2.1m\n불붙은 배 격파 시 화염 전파");
    // A value outside the enum gets Frost's text but has rank 0, so it reads as rank 1 with 2 s of
    // chill, although Frost itself is at rank 2 here.
    EXPECT_EQ(battle.Combat().TacticDescription(static_cast<T>(9)), "명중한 적을 20% 감속\n빙결 지속 2초");
    EXPECT_EQ(battle.Combat().TacticRank(static_cast<T>(9)), 0);
}

}  // namespace
}  // namespace Korvane
