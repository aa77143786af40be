#include "ui/utilities/OrvexNativePlugins.h"

#include "platform/device/Device.h"
#include "platform/runtime/Format.h"

namespace orvex {

void OrvexNativePlugins::OpenFacebook(std::string_view facebookID)
{
    Device::OpenUrl(Concat("https://www.facebook.com/", facebookID));
}

} // namespace orvex
