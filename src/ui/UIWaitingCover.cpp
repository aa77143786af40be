#include "ui/UIWaitingCover.h"

#include "ui/GlobalTopUI.h"

#include "platform/runtime/Reflect.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerInputModule.h"

namespace orvex {

REFLECT(UIWaitingCover, Component) {}

void UIWaitingCover::OnPointerDown(const PointerEvent& event)
{
    // The friends' search field, tapped just after its tab had asked for its list, lost the tap to the wait, and what
    // was typed next went nowhere.
    const Handle<Graphic> cover = GetComponent<Graphic>();
    if (!cover)
        return;
    cover->raycastTarget(false);
    const Handle<Graphic> below = PointerInputModule::HitTest(event.position);
    cover->raycastTarget(true);
    if (const Handle<InputField> field = below ? below->GetComponentInParent<InputField>() : nullptr) {
        // Leaving the field sends what it asks (the friend search, a chat line); under the wait that is held, and the
        // text stays for the next time the field is left.
        field->HoldEndOfEditWhile(&GlobalTopUI::isWaiting);
        field->Focus();
    }
}

} // namespace orvex
