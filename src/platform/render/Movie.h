#pragma once

#include "platform/render/Sprite.h"

namespace orvex {

/// A timed sequence of pictures, shown over black and over everything else, scaled to fit the screen.
class Movie final : public Asset {
public:
    static void Describe(Type<Movie>& type);

    Movie() = default;
    Movie(List<Ref<Sprite>> frames, float frameDuration);

    /// Plays on unscaled time until its end or a touch, in place of any movie that is playing. Ignores no movie.
    static void PlayFullScreen(Ref<Movie> movie);
    static void Stop();
    static bool isPlaying();
    /// The picture to show now; nothing when no movie plays.
    static Ref<Sprite> currentFrame();

    float length() const;

private:
    List<Ref<Sprite>> m_frames;
    float m_frameDuration = 1;
};

} // namespace orvex
