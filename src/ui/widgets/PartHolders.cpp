/*
 * Small components that hold parts of a panel for other code to fill or switch: one shows or hides
 * a list of nodes, another sets two labels, and the last two only describe themselves to
 * reflection.
 */
#include "ui/widgets/PartHolders.h"

#include "foundation/ExtensionMethods.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace orvex {

REFLECT(UIGatchaEventListner, Component)
{
    FIELDS(m_lstTargetObject);
    METHODS(SetActiveTargetObjects);
}

void UIGatchaEventListner::SetActiveTargetObjects(int iActive)
{
    // Zero hides the targets; any other number, negative ones too, shows them.
    for (const Handle<Node>& target : m_lstTargetObject)
        SetActiveEx(target, iActive != 0);
}

REFLECT(UIPopupOtherUserInfoContentItem, Component)
{
    FIELDS(m_txtName, m_txtDesc);
}

void UIPopupOtherUserInfoContentItem::SetInfo(std::string_view name, std::string_view desc)
{
    SetTextEx(m_txtName, name);
    SetTextEx(m_txtDesc, desc);
}

REFLECT(UIInGameHUDToolTip, Component)
{
    FIELDS(box, text);
}

REFLECT(UIPanelPowerPassItem, Component) {}

} // namespace orvex
