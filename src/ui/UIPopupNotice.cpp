/*
 * Activates the bar, writes the text and schedules Unshow, which hides the bar again ten seconds
 * later.
 */
#include "ui/UIPopupNotice.h"

#include "foundation/ExtensionMethods.h"
#include "platform/ui/Label.h"

namespace orvex {

REFLECT(UIPopupNotice, Component)
{
    FIELDS(noticeText);
}

void UIPopupNotice::ShowInGameNotice(std::string_view text)
{
    constexpr float ShownSeconds = 10;
    SetActive(true);
    noticeText->text(std::string(text));
    Invoke(&UIPopupNotice::Unshow, ShownSeconds);
}

} // namespace orvex
