/*
 * Remembers the last player list given, so that a call without one can show it again.
 */
#include "features/social/IUserItemController.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(IUserItemController, RecyclingListBase) {}

void IUserItemController::InitIUserList(std::optional<Users> lstIUsers, bool bReset)
{
    if (lstIUsers)
        m_lstIUsers = std::move(lstIUsers);
    if (m_lstIUsers)
        SetCellData(*m_lstIUsers, bReset);
}

void IUserItemController::OnStart()
{
    // A list given before the start is shown again from its top.
    InitIUserList(std::nullopt, true);
}

} // namespace orvex
