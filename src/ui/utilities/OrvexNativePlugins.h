#pragma once

#include <string_view>

namespace orvex {

/// What the game asks of the system's other programs.
class OrvexNativePlugins {
public:
    /// Opens the game's page of the social network in the browser, or where there is none, in the game.
    static void OpenFacebook(std::string_view facebookID);
};

} // namespace orvex
