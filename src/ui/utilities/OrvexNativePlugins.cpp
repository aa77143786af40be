#include "ui/utilities/OrvexNativePlugins.h"

#include "foundation/Settings.h"
#include "platform/runtime/Format.h"
#include "ui/UIPopupWebPage.h"

namespace orvex {

// On a desktop the settings name the game's social page, for which a phone's plug-in takes the page id.
void OrvexNativePlugins::OpenFacebook(std::string_view facebookID)
{
    const std::string& page = Settings::current().socialPageUrl;
    UIPopupWebPage::OpenPage("", page.empty() ? Concat("https://www.facebook.com/", facebookID) : page);
}

} // namespace orvex
