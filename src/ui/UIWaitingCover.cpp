#include "ui/UIWaitingCover.h"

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
    if (const Handle<InputField> field = below ? below->GetComponentInParent<InputField>() : nullptr)
        field->Focus();
}

} // namespace orvex
