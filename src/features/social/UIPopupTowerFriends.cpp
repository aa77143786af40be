/*
 * Registers the popup and its row type for reflection, and empties the popup's grid if one is
 * bound.
 */
#include "features/social/UIPopupTowerFriends.h"

#include "platform/runtime/Reflect.h"
#include "ui/UIGridRoot.h"

namespace orvex {

REFLECT(UIPopupTowerFriends, UIPopupWindowBase)
{
    FIELDS(m_gridRoot);
    METHODS(InitWindow);
}

REFLECT(UITowerFriendsItem, Component) {}

void UIPopupTowerFriends::InitWindow()
{
    if (m_gridRoot)
        m_gridRoot->ClearItems();
}

} // namespace orvex
