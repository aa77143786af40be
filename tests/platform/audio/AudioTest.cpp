/*
 * Checks when sources count as playing and how loud they are, by running a world for set times and
 * asking the source. Each Audio test runs twice, without a device and with a silent one, so the
 * results may not depend on a device keeping time. The last test opens the device by itself and
 * watches the standard error.
 */
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Time.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace orvex {
namespace {

Ref<AudioClip> Silence(float seconds)
{
    const Ref<AudioClip> clip = MakeRef<AudioClip>();
    // The clip's own rate sets the size: at 48000 a second, 0.2 s would be 9600 samples of two
    // bytes.
    clip->samples.resize(size_t(float(clip->sampleRate) * seconds) * sizeof(int16_t));
    return clip;
}

/// Runs without a device, and with one that plays into nothing.
struct Audio : testing::TestWithParam<bool> {
    // The members are made before this body, so the source exists before the device opens. The
    // driver has to be chosen before opening.
    Audio()
    {
        if (GetParam()) {
            setenv("ALSOFT_DRIVERS", "null", true);
            EXPECT_TRUE(AudioDevice::Open());
        }
    }
    // Runs before the members are destroyed, so the device closes while the source still exists,
    // and also when none was opened.
    ~Audio() override { AudioDevice::Close(); }

    World world;
    Handle<AudioSource> source = Node::Create()->AddComponent<AudioSource>();
};

INSTANTIATE_TEST_SUITE_P(Device, Audio, testing::Bool());

TEST_P(Audio, OneShotsOverlapInUnscaledTimeAndPause)
{
    Time::timeScale(0);
    source->PlayOneShot(Silence(1));
    source->PlayOneShot(Silence(0.2f));
    // Ends the short sound and leaves 0.2 s of the long one. The 2 s of pause do not count, so it
    // still plays at 0.9 and is over at 1.1.
    world.RunSeconds(0.8f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(source->clip());

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    world.RunSeconds(2);
    source->Resume();
    world.RunSeconds(0.1f);
    EXPECT_TRUE(source->isPlaying());
    world.RunSeconds(0.2f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(Audio, ALoopEndsWithItsPassAndADisabledSourceIsSilent)
{
    source->clip(Silence(1));
    source->loop(true);
    // Doubles the speed, so a pass takes 0.5 s and 1.25 s are two and a half passes. With the loop
    // off, the remaining 0.25 s still play: not over after 0.2, over after 0.3.
    source->pitch(2);
    source->Play();
    world.RunSeconds(1.25f);
    source->loop(false);
    world.RunSeconds(0.2f);
    EXPECT_TRUE(source->isPlaying());
    world.RunSeconds(0.1f);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->enabled(false);
    source->PlayOneShot(Silence(1));
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(Audio, TheMixerAndTheListenerSetWhatIsHeard)
{
    const Handle<AudioMixer> mixer = Node::Create()->AddComponent<AudioMixer>();
    source->group(Node::Create("music", mixer->node())->AddComponent<AudioGroup>());
    source->group()->parameter("music");
    source->volume(0.5f);
    // Nothing is audible without a listener.
    EXPECT_EQ(source->audibleVolume(), 0);

    mixer->node()->AddComponent<AudioListener>();
    EXPECT_FALSE(mixer->SetFloat("speech", -20));
    EXPECT_TRUE(mixer->SetFloat("music", -20));
    // -20 decibels are a factor of 0.1, times the source's volume of 0.5.
    EXPECT_FLOAT_EQ(source->audibleVolume(), 0.05f);

    const float lowest = std::numeric_limits<float>::lowest();
    mixer->SetFloat("music", lowest);
    EXPECT_EQ(mixer->GetFloat("music"), lowest);
    EXPECT_EQ(source->audibleVolume(), 0);
}

/// The sound libraries write a line for each place that they look in, and a machine without a sound card made nine
/// of them look like a failed start.
TEST(AudioDevice, LooksForOneWithoutWritingToTheStandardError)
{
    const char* former = std::getenv("ALSOFT_DRIVERS");
    // Copied, because setenv may invalidate the pointer from getenv. The pointer itself later
    // tells an unset variable from an empty one.
    const std::string formerDrivers = former ? former : "";
    setenv("ALSOFT_DRIVERS", "alsa,oss", true);
    testing::internal::CaptureStderr();
    AudioDevice::Open();
    AudioDevice::Close();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    if (former)
        setenv("ALSOFT_DRIVERS", formerDrivers.c_str(), true);
    else
        unsetenv("ALSOFT_DRIVERS");
}

} // namespace
} // namespace orvex
