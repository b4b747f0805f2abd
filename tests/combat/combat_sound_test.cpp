/*
 * Follows a combat sound from the request through the audio recorder to the subscribed listeners.
 * The first two tests clear the recorder once the battle is running, so that only their own sounds
 * are counted. A subscription lasts until its token is handed back, which may happen even inside
 * the callback.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle_run.h"

namespace Korvane {
namespace {

struct Heard {
    NavalCombat::Clip clip;
    float volume;
};

TEST(CombatSound, PlaysOnceAtTheSourceVolumeTimesTheFactorAndTellsTheListeners) {
    BattleRun run;
    run.StartFighting();
    run.audio.ClearPlayed();
    std::vector<Heard> heard;
    const int token = run.combat->SubscribeSoundPlayed([&](const NavalCombat::Clip& clip, float volume) {
        heard.push_back({clip, volume});
    });
    const auto& clip = run.settings.content->skillSound;
    ASSERT_TRUE(clip);

    run.Probe().PlayCombatSound(clip, 0.5f);
    ASSERT_EQ(run.audio.Played().size(), 1u);
    EXPECT_EQ(run.audio.Played()[0].clip, clip);
    // The source volume of 0.9 times the factor 0.5 gives 0.45. Listeners get this product too,
    // not the bare factor.
    EXPECT_FLOAT_EQ(run.audio.Played()[0].volume, 0.45f);
    EXPECT_FALSE(run.audio.Played()[0].loop);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].clip, clip);
    EXPECT_FLOAT_EQ(heard[0].volume, 0.45f);

    run.combat->UnsubscribeSoundPlayed(token);
    run.Probe().PlayCombatSound(clip, 1.0f);
    // The recorder was not cleared in between, so 2 is the total of both sounds: the second one
    // played although nobody was listening any more.
    EXPECT_EQ(run.audio.Played().size(), 2u);
    EXPECT_EQ(heard.size(), 1u);
}

TEST(CombatSound, AMissingClipPlaysNothingAndTellsNoOne) {
    BattleRun run;
    run.StartFighting();
    run.audio.ClearPlayed();
    int told = 0;
    run.combat->SubscribeSoundPlayed([&](const NavalCombat::Clip&, float) { ++told; });
    run.Probe().PlayCombatSound(nullptr, 1.0f);
    EXPECT_TRUE(run.audio.Played().empty());
    EXPECT_EQ(told, 0);
}

TEST(CombatSound, AListenerMayLeaveWhileBeingTold) {
    BattleRun run;
    run.StartFighting();
    int first = 0;
    int second = 0;
    // Declared before the callback, which captures it by reference: the token is known only when
    // the subscription returns, and the callback first reads it later, when a sound plays.
    int firstToken = 0;
    firstToken = run.combat->SubscribeSoundPlayed([&](const NavalCombat::Clip&, float) {
        ++first;
        run.combat->UnsubscribeSoundPlayed(firstToken);
    });
    run.combat->SubscribeSoundPlayed([&](const NavalCombat::Clip&, float) { ++second; });
    const auto& clip = run.settings.content->skillSound;
    // The first listener removes itself during this sound. The second must still hear it, which
    // fails if the removal shifts the list under the loop that is telling them, hence the counts
    // of 1 and 2.
    run.Probe().PlayCombatSound(clip, 1.0f);
    run.Probe().PlayCombatSound(clip, 1.0f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace Korvane
