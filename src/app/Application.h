#pragma once

#include <string_view>

namespace orvex {

/// The game, from its first scene to its last saved preference. Whoever makes one runs the frames: `orvex` in a window,
/// and the journeys on a clock of their own.
class Application {
public:
    /// Raises an error when the built-in content is missing.
    Application();
    /// Opens a developer scene in place of the login, on the content packed beside the program. Raises an error when
    /// no developer scene has that name.
    explicit Application(std::string_view developerScene);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
};

} // namespace orvex
