/*
 * Parses sound recipes into voices and gives the pack a step for each that renders it to a clip.
 */
#include "platform/audio/AudioClip.h"
#include "tools/pack/Maker.h"
#include "tools/pack/sounds/Sound.h"

namespace orvex::pack {
namespace {

Ref<Asset> ClipOf(const Sound& sound)
{
    const auto clip = MakeRef<AudioClip>();
    clip->sampleRate = Sound::SampleRate;
    for (const int16_t sample : sound.Render()) {
        // The low byte goes first, so -2 (0xFFFE) is stored as FE FF.
        clip->samples.push_back(static_cast<uint8_t>(sample));
        clip->samples.push_back(static_cast<uint8_t>(sample >> 8));
    }
    return clip;
}

class SoundMaker final : public Maker {
    void Make(Pack&, const Source& source) override { m_book.Read(source); }

    void Finish(Pack& pack) override
    {
        m_book.ForEach(pack, ".wav", [&](const std::string& path, const Recipe& recipe) {
            // The step owns its parsed sound, so it does not depend on the recipe reference after
            // this callback.
            pack.AddCostly(
                path, recipe.ToString(), [sound = Sound::From(recipe)] { return ClipOf(sound); }, recipe.place);
        });
    }

    RecipeBook m_book;
};

} // namespace

REGISTER_MAKER(SoundMaker, "sounds", ".yaml");

} // namespace orvex::pack
