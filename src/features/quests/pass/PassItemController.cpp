/*
 * Keeps the last tier list it was given, so that the cells can be filled again on start without a
 * caller.
 */
#include "features/quests/pass/PassItemController.h"

#include "platform/runtime/Reflect.h"
#include "tables/records/quests/PowerPassTierData.h"

namespace orvex {

REFLECT(PassItemController, RecyclingListBase) {}

void PassItemController::InitItemList(std::optional<Tiers> lstTierData, bool bIsReset)
{
    if (lstTierData)
        m_lstTierData = std::move(lstTierData);
    // Until a first list arrives, the cells stay untouched.
    if (m_lstTierData)
        SetCellData(*m_lstTierData, bIsReset);
}

void PassItemController::OnStart()
{
    InitItemList(std::nullopt, true);
}

} // namespace orvex
