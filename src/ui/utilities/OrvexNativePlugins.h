#pragma once

#include <string_view>

namespace orvex {

/// What the game asks of the system's other programs.
class OrvexNativePlugins {
public:
    /// Opens a page of the social network in the browser.
    static void OpenFacebook(std::string_view facebookID);
};

} // namespace orvex
