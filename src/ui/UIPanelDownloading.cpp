/*
 * Registers the slider and both labels for reflection; the setters are in the header.
 */
#include "ui/UIPanelDownloading.h"

#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace orvex {

REFLECT(UIPanelDownloading, Component)
{
    FIELDS(loadingSlider, messageText, remainText);
}

} // namespace orvex
