#pragma once

namespace orvex {

/// The game, from its first scene to its last saved preference. Whoever makes one runs the frames: `orvex` in a window,
/// and the journeys on a clock of their own.
class Application {
public:
    /// Raises an error when the built-in content is missing.
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
};

} // namespace orvex
