/*
 * Plays silent clips through the sound manager and reads the audio sources below it to see what is
 * playing and how loud. World time drives the fades and the ends of clips, so each check depends
 * on the seconds run before it.
 */
#include "foundation/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "support/Content.h"
#include "support/World.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

Ref<AudioClip> Silence(float seconds)
{
    const auto clip = MakeRef<AudioClip>();
    // The size is in bytes: seconds times the sample rate, at two bytes for each 16-bit sample.
    clip->samples.resize(size_t(seconds * float(clip->sampleRate)) * sizeof(int16_t));
    return clip;
}

class SoundManagerTest : public testing::Test {
protected:
    void SetUp() override { world.Step(); }

    // Gives an empty handle when the clip is not playing, which the tests use to tell that a piece
    // of music has stopped.
    Handle<AudioSource> SourceOf(const Ref<AudioClip>& clip) const
    {
        return sound->GetComponentsInChildren<AudioSource>().Find(
            [&](const auto& source) { return source->isPlaying() && source->clip() == clip; });
    }

    // Declared before the sound manager, so it exists when the manager is spawned and is destroyed
    // after it.
    World world;
    Handle<SoundManager> sound = Spawn<SoundManager>("Resource/SoundManager");
    Ref<AudioClip> lobby = Silence(1);
    Ref<AudioClip> battle = Silence(1);
};

TEST_F(SoundManagerTest, CrossFadesAndDoesNotRestartTheSameMusic)
{
    sound->ChangeBGM(lobby, 0);
    sound->UpdateBGM();
    ASSERT_EQ(SourceOf(lobby)->volume(), 1);

    sound->ChangeBGM(battle, 2);
    world.RunSeconds(0.5f);
    // Asking for the music already coming in must leave its two-second fade alone: after 0.5
    // seconds the volumes stand at a quarter and three quarters.
    sound->ChangeBGM(battle, 9);
    world.Step();
    EXPECT_NEAR(SourceOf(battle)->volume(), 0.25, 0.02);
    EXPECT_NEAR(SourceOf(lobby)->volume(), 0.75, 0.02);

    world.RunSeconds(1.6f);
    EXPECT_FALSE(SourceOf(lobby));
    EXPECT_EQ(SourceOf(battle)->volume(), 1);
}

TEST_F(SoundManagerTest, QueuedMusicLoopsOnceThePresentOneHasEnded)
{
    sound->ChangeBGM(battle, 0, true);
    sound->NextBGM(lobby, 0);
    world.RunSeconds(0.9f);
    EXPECT_FALSE(SourceOf(lobby));
    // By now 3.9 seconds have passed and the queued clip lasts one, so it can still be playing
    // only if it loops.
    world.RunSeconds(3);
    EXPECT_TRUE(SourceOf(lobby));
}

TEST_F(SoundManagerTest, DropsAnEffectWhenEverySourceIsBusy)
{
    const auto first = sound->PlayEffect(battle, true);
    // No frame runs in between, so no effect can end and free its source. Once one is stopped, the
    // next effect must get that same source.
    for (int effect = 0; effect < 100; ++effect)
        sound->PlayEffect(battle);
    EXPECT_FALSE(sound->PlayEffect(battle));
    first->Stop();
    EXPECT_TRUE(sound->PlayEffect(battle) == first);
}

TEST_F(SoundManagerTest, VolumesMuteFadeAndPersist)
{
    sound->volumeEffect(0.5f);
    sound->volumeBGM(0.01f);
    // A volume this near zero reads back as negative, the mark of muted music, and that mark must
    // survive saving and loading.
    EXPECT_LT(sound->volumeBGM(), 0);
    sound->SaveSettings();

    sound->FadeBgmVolume(0.5f, 0.75f);
    world.RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(sound->volumeBGM(), 0.75f);

    sound->volumeEffect(1);
    sound->LoadSettings();
    EXPECT_LT(sound->volumeBGM(), 0);
    EXPECT_FLOAT_EQ(sound->volumeEffect(), 0.5f);
}

} // namespace
} // namespace orvex
