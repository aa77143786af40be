/*
 * Plays one movie at a time, held in `s_playing` with its elapsed time. `Advance` runs once in the
 * input phase of a frame, adds unscaled time and stops at the end or on a press. The picture
 * follows from the elapsed time alone.
 */
#include "platform/render/Movie.h"

#include "platform/input/Input.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace orvex {
namespace {

Ref<Movie> s_playing;
float s_elapsed = 0;

void Advance()
{
    s_elapsed += s_playing ? Time::unscaledDeltaTime() : 0;
    if (s_playing && (s_elapsed >= s_playing->length() || Input::pointerPressed()))
        Movie::Stop();
}

// Right after the input, so that the touch which starts a movie does not also cancel it.
const FrameStep step(Phase::Input, "movie", &Advance, Input::FrameOrder + 1);
// Lets go of the movie during shutdown instead of when statics are destroyed.
const FrameStep shutdown(Phase::Shutdown, "movie", &Movie::Stop);

} // namespace

REFLECT(Movie, Asset)
{
    FIELDS(m_frames, m_frameDuration);
}

Movie::Movie(List<Ref<Sprite>> frames, float frameDuration)
    : m_frames(std::move(frames)), m_frameDuration(frameDuration)
{}

void Movie::PlayFullScreen(Ref<Movie> movie)
{
    // A null movie leaves the one that is playing untouched.
    if (!movie)
        return;
    s_playing = std::move(movie);
    s_elapsed = 0;
}

void Movie::Stop()
{
    s_playing = nullptr;
}

bool Movie::isPlaying()
{
    return static_cast<bool>(s_playing);
}

Ref<Sprite> Movie::currentFrame()
{
    // With frames of 0.1 s, 0.25 s gives index 2.
    return s_playing ? s_playing->m_frames.Get(Math::FloorToInt(s_elapsed / s_playing->m_frameDuration)) : nullptr;
}

float Movie::length() const
{
    return float(m_frames.Count()) * m_frameDuration;
}

} // namespace orvex
