#pragma once

#include "platform/input/Input.h"

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace orvex {

/// A game as its player played it: every frame from the start of the recording on, with its length and the inputs
/// that fell on it, and the moments when the game was started again. Played back into a world that stands where the
/// recorded one stood, with the same seed, it must end where the recorded game ended.
///
///     Recording record{seed};
///     world.recording = &record;      // the driver's inputs and the world's frames are written down
///     ...
///     record.Save(path);
///     Recording::Load(path).Play(world, {{"launch", [&] { Launch(); }}});
struct Recording {
    struct Frame {
        float seconds = 0;
        std::vector<InputEvent> inputs;
    };
    /// Something done between frames that is not an input, such as "launch": named, and done again by name.
    struct Action {
        std::string name;
    };
    using Step = std::variant<Frame, Action>;

    uint64_t seed = 0;
    std::vector<Step> steps;

    /// The inputs that will fall on the next frame.
    void Push(InputEvent input) { m_pending.push_back(std::move(input)); }
    void AddFrame(float seconds) { steps.push_back(Frame{seconds, std::exchange(m_pending, {})}); }
    void AddAction(std::string name) { steps.push_back(Action{std::move(name)}); }

    int frameCount() const;
    void Save(const std::string& path) const;
    /// Fails on a file that does not read as a recording.
    static Recording Load(const std::string& path);

    /// What a replay does for each action, by its name.
    using Actions = std::map<std::string, std::function<void()>, std::less<>>;

    /// Runs the recorded frames with their inputs, each after the background work has settled as the driver lets it,
    /// and does each action by its name; an action that `actions` does not name fails the test.
    void Play(class World& world, const Actions& actions) const;

private:
    std::vector<InputEvent> m_pending;
};

} // namespace orvex
