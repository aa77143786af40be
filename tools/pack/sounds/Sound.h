#pragma once

#include "tools/pack/Recipes.h"

#include <cstdint>
#include <vector>

namespace orvex::pack {

/// An effect or a piece of music as its recipe describes it: voices that sound together.
struct Sound {
    static constexpr int SampleRate = 22050;

    enum class EWave { SINE, TRIANGLE, SQUARE, SAW, BELL, NOISE };

    /// Times are in seconds and pitches in hertz.
    struct Note {
        float start = 0;
        float length = 0;
        /// The pitch glides through these.
        std::vector<float> pitches;
    };

    struct Voice {
        EWave wave = EWave::SINE;
        std::vector<Note> notes;
        /// From the first note's start to where the pattern would begin again.
        float length = 0;
        float delay = 0;
        float volume = 1;
        float attack = 0;
        /// The time in which a note falls to a third; 0 holds it.
        float decay = 0;
        float release = 0;
        /// In semitones.
        float vibrato = 0;
        /// The low-pass cutoff glides through these over each note.
        std::vector<float> cutoffs;
    };

    std::vector<Voice> voices;
    /// Shorter voices repeat to the end of the longest, and what rings past the end wraps round to the start.
    bool isLoop = false;
    /// The time between echoes; 0 for none.
    float echo = 0;

    static Sound From(const Recipe& recipe);

    /// Mono.
    std::vector<int16_t> Render() const;
};

} // namespace orvex::pack
