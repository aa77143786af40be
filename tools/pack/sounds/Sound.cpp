/*
 * Synthesizes sound effects and tunes from recipes. From turns a recipe and its layers into
 * voices, each with timed notes. Render plays every note into one shared mix of floats, adds the
 * echo, folds the tail of a loop back to its start, and converts the mix to 16-bit samples. Times
 * are in seconds and pitches in hertz until Play turns them into samples.
 */
#include "tools/pack/sounds/Sound.h"

#include "tools/pack/Words.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace orvex::pack {
namespace {

using EWave = Sound::EWave;

constexpr float Tau = 2 * std::numbers::pi_v<float>;
constexpr float Rate = Sound::SampleRate;
// Half the sample rate is the highest frequency that samples can represent.
constexpr float HighestPitch = Rate / 2;
constexpr float LongestTime = 120;
constexpr float ConcertPitch = 440;
constexpr float VibratoRate = 6;
constexpr int EchoCount = 3;
constexpr float EchoFeedback = 0.3f;
constexpr float LoudestPeak = 0.9f;

/// Of a note such as "A4", "C#5" or "Bb2".
std::optional<float> PitchOf(std::string_view note)
{
    // The index of a letter is its distance from C in semitones, with blanks for the black keys: C
    // is 0, E is 4, F is 5, A is 9.
    constexpr std::string_view scale = "C D EF G A B";
    const size_t letter = note.size() < 2 ? std::string_view::npos : scale.find(note.front());
    if (letter == std::string_view::npos)
        return std::nullopt;
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const auto octave = ToNumber<int>(note.substr(accidental == 0 ? 1 : 2));
    if (!octave || *octave < 0 || *octave > 8)
        return std::nullopt;
    // C#5 gives 0 - 9 + 1 + 12 = 4 semitones above A4, about 554 Hz. Bb2 gives 11 - 9 - 1 - 24 =
    // -23, about 117 Hz.
    const int semitonesFromA4 = int(letter) - int(scale.find('A')) + accidental + 12 * (*octave - 4);
    return ConcertPitch * std::exp2(float(semitonesFromA4) / 12);
}

/// Reads a pattern, in which every word is one step: a note, a chord, a hit, a hold or a rest.
void ReadNotes(Sound::Voice& voice, const Recipe& recipe, float step, const std::vector<float>& hitPitches)
{
    // Index of the first note of the latest step, so that a hold lengthens a whole chord. After a
    // rest it equals the number of notes, and a hold lengthens nothing.
    size_t firstSounding = 0;
    for (const std::string& word : SplitWords(recipe.Text("notes"), " \n|")) {
        if (word == "-") {
            for (size_t i = firstSounding; i < voice.notes.size(); ++i)
                voice.notes[i].length += step;
        } else {
            firstSounding = voice.notes.size();
            // A4+C#5 becomes two notes with the same start. A lone dot leaves no names, so it adds
            // only time, which makes it a rest.
            for (const std::string& name : SplitWords(word, "+.")) {
                const auto pitch = PitchOf(name);
                if (!pitch && name != "x")
                    recipe.Refuse("notes", "'" + name + "' is no note");
                voice.notes.push_back({voice.length, step, pitch ? std::vector{*pitch} : hitPitches});
            }
        }
        voice.length += step;
    }
}

Sound::Voice VoiceOf(const Recipe& recipe, float tempo)
{
    // The choice is cast from its index, so the list of waves must keep the order of EWave.
    Sound::Voice voice{
        .wave = EWave(recipe.Choice("wave", {"sine", "triangle", "square", "saw", "bell", "noise"})),
        .delay = recipe.Number("delay", 0, 0, LongestTime),
        .volume = recipe.Number("volume", 0.5f, 0, 4),
        .attack = recipe.Number("attack", 0.004f, 0.0001f, LongestTime),
        .decay = recipe.Number("decay", 0, 0, LongestTime),
        .release = recipe.Number("release", 0.04f, 0.0001f, LongestTime),
        .vibrato = recipe.Number("vibrato", 0, 0, 24),
        .cutoffs = recipe.Numbers("lowpass", 1, HighestPitch),
    };
    std::vector<float> pitches = recipe.Numbers("pitch", 1, HighestPitch);
    // At this pitch the noise takes a new random value every second sample.
    if (pitches.empty())
        pitches = {voice.wave == EWave::NOISE ? HighestPitch : ConcertPitch};

    // The step is given in beats: half a beat at tempo 120 is 0.5 * 60 / 120 = 0.25 seconds.
    const float step = recipe.Number("step", 0.5f, 0.01f, 64) * 60 / tempo;
    const float length = recipe.Number("length", 0.2f, 0.001f, LongestTime);
    if (recipe.Has("notes")) {
        ReadNotes(voice, recipe, step, pitches);
    } else {
        voice.length = length;
        voice.notes.push_back({0, length, pitches});
    }
    return voice;
}

/// Equal shares of the way are equal musical intervals.
float Glide(const std::vector<float>& frequencies, float share)
{
    // Also keeps size() - 2 below from wrapping round. The list must not be empty.
    if (frequencies.size() == 1)
        return frequencies.front();
    const float position = std::min(share, 1.0f) * float(frequencies.size() - 1);
    // The limit keeps from + 1 inside the list when the share reaches 1. For 200 and 800 Hz, a
    // share of 0.5 gives 200 * 4^0.5 = 400 Hz, and from 1 onwards it stays at 800.
    const size_t from = std::min(size_t(position), frequencies.size() - 2);
    return frequencies[from] * std::pow(frequencies[from + 1] / frequencies[from], position - float(from));
}

// Produces one sample per call and keeps its phase between 0 and 1, so the pitch can change at
// each sample without a click. The random generator starts from its fixed default seed, so noise
// comes out the same in each run.
class Oscillator {
public:
    explicit Oscillator(EWave wave) : m_wave(wave) {}

    float Next(float pitch)
    {
        m_step = std::min(pitch / Rate, 0.5f);
        m_phase += m_step;
        if (m_phase >= 1) {
            m_phase -= 1;
            // Noise holds its value for a whole period, so a lower pitch sounds rougher.
            m_noise = 2 * float(m_random()) / float(std::minstd_rand::max()) - 1;
        }

        switch (m_wave) {
        case EWave::SINE: return std::sin(Tau * m_phase);
        case EWave::TRIANGLE: return 4 * std::abs(m_phase - 0.5f) - 1;
        // Two saws half a period apart differ by a constant: -1 in the first half and 1 in the
        // second.
        case EWave::SQUARE: return Saw(m_phase) - Saw(std::fmod(m_phase + 0.5f, 1.0f));
        case EWave::SAW: return Saw(m_phase);
        case EWave::BELL: return std::sin(Tau * m_phase + 0.8f * std::sin(3 * Tau * m_phase));
        case EWave::NOISE: return m_noise;
        }
        return 0;
    }

private:
    /// With its jump rounded over two samples, which keeps high notes from aliasing.
    float Saw(float phase) const
    {
        // Differs from 0 only within one step after the jump, as the next line does within one
        // step before it. Both need the m_step set in Next.
        const float after = std::max(1 - phase / m_step, 0.0f);
        const float before = std::max(1 - (1 - phase) / m_step, 0.0f);
        return 2 * phase - 1 + after * after - before * before;
    }

    EWave m_wave;
    float m_phase = 0;
    float m_step = 0;
    float m_noise = 0;
    std::minstd_rand m_random;
};

size_t SampleAt(float seconds)
{
    return static_cast<size_t>(std::lround(seconds * Rate));
}

// Adds one note to the mix, which grows if needed. The release sounds after the note's length, so
// notes may overlap.
void Play(std::vector<float>& mix, const Sound::Voice& voice, const Sound::Note& note, float start)
{
    const size_t first = SampleAt(start);
    const size_t count = SampleAt(note.length + voice.release);
    mix.resize(std::max(mix.size(), first + count));

    Oscillator oscillator(voice.wave);
    float filtered = 0;
    for (size_t i = 0; i < count; ++i) {
        const float time = float(i) / Rate;
        const float share = time / note.length;
        // Vibrato is a depth in semitones: 12 swings the pitch an octave up and down.
        const float wobble = voice.vibrato > 0 ? std::exp2(voice.vibrato / 12 * std::sin(Tau * VibratoRate * time)) : 1;
        const float raw = oscillator.Next(Glide(note.pitches, share) * wobble);
        // Weight of a one-pole low-pass filter: 1 lets the wave through unchanged, and a lower
        // cutoff makes the output follow more slowly.
        const float openness = voice.cutoffs.empty() ? 1 : 1 - std::exp(-Tau * Glide(voice.cutoffs, share) / Rate);
        filtered += (raw - filtered) * openness;

        // Attack and release have minimums above 0 in VoiceOf, so these divisions are defined. A
        // decay of 0 means none.
        const float rise = std::min(time / voice.attack, 1.0f);
        const float fall = voice.decay > 0 ? std::exp(-time / voice.decay) : 1;
        // Stays at 1 up to the note's length, then falls in a straight line to 0 over the release.
        const float fade = std::clamp(1 - (time - note.length) / voice.release, 0.0f, 1.0f);
        mix[first + i] += filtered * voice.volume * rise * fall * fade;
    }
}

void AddEcho(std::vector<float>& mix, size_t gap)
{
    mix.resize(mix.size() + EchoCount * gap);
    // Running forwards, this reads samples that already hold earlier echoes, so the repeats come
    // at 0.3, 0.09 and 0.027 of the loudness. A gap of 0 would add each sample to itself.
    for (size_t i = gap; gap > 0 && i < mix.size(); ++i)
        mix[i] += mix[i - gap] * EchoFeedback;
}

void WrapRound(std::vector<float>& mix, size_t length)
{
    // The tail sounds over the start, as it would when the loop comes round again. The remainder
    // also places tails longer than the loop.
    for (size_t i = length; i < mix.size(); ++i)
        mix[i % length] += mix[i];
    mix.resize(length);
}

/// Turns the whole down if it would clip.
std::vector<int16_t> ToSamples(const std::vector<float>& mix)
{
    // Starting at the limit leaves quieter sounds as they are: a peak of 0.5 stays 0.5, while one
    // of 1.8 is halved to 0.9.
    float peak = LoudestPeak;
    for (float sample : mix)
        peak = std::max(peak, std::abs(sample));

    std::vector<int16_t> samples;
    samples.reserve(mix.size());
    for (float sample : mix)
        samples.push_back(static_cast<int16_t>(sample / peak * LoudestPeak * INT16_MAX));
    return samples;
}

} // namespace

Sound Sound::From(const Recipe& recipe)
{
    Sound sound{.isLoop = recipe.Choice("loop", {"false", "true"}) == 1, .echo = recipe.Number("echo", 0, 0, 2)};
    const float tempo = recipe.Number("tempo", 120, 20, 600);
    // With layers and no wave of its own, the outer recipe only gives loop, echo and tempo. There
    // is at least one voice in either case, which Render relies on.
    if (recipe.Has("wave") || recipe.layers.empty())
        sound.voices.push_back(VoiceOf(recipe, tempo));
    for (const Recipe& layer : recipe.layers)
        sound.voices.push_back(VoiceOf(layer, tempo));

    // Has to follow the reading of all voices.
    recipe.ExpectAllRead();
    if (std::ranges::any_of(sound.voices, [](const Voice& voice) { return voice.notes.empty(); }))
        recipe.Refuse("notes", "a voice has nothing to play");
    return sound;
}

std::vector<int16_t> Sound::Render() const
{
    const float longest = std::ranges::max(voices, {}, &Voice::length).length;
    std::vector<float> mix;
    for (const Voice& voice : voices) {
        // In a loop, shorter voices repeat to fill the longest, to the nearest whole number of
        // rounds: 1 second against 4 gives 4 rounds.
        const long rounds = isLoop ? std::lround(longest / voice.length) : 1;
        for (long round = 0; round < rounds; ++round) {
            for (const Note& note : voice.notes)
                Play(mix, voice, note, voice.delay + float(round) * voice.length + note.start);
        }
    }
    // The echo comes before the wrap, so that its tail is folded into the loop too.
    AddEcho(mix, SampleAt(echo));
    if (isLoop)
        WrapRound(mix, SampleAt(longest));
    return ToSamples(mix);
}

} // namespace orvex::pack
