/*
 * Feeds a recycling list of hero rows: InitItemList replaces the kept list when given one, and
 * OnStart shows whatever is kept by then.
 */
#include "features/quests/events/PushRewardKestrelItemController.h"

#include "platform/runtime/Reflect.h"
#include "tables/records/heroes/KestrelData.h"

namespace orvex {

REFLECT(PushRewardKestrelItemController, RecyclingListBase) {}

void PushRewardKestrelItemController::InitItemList(std::optional<Heroes> lstKestrelData, bool bIsReset)
{
    if (lstKestrelData)
        m_lstKestrelData = std::move(*lstKestrelData);
    SetCellData(m_lstKestrelData, bIsReset);
}

void PushRewardKestrelItemController::OnStart()
{
    SetCellData(m_lstKestrelData);
}

} // namespace orvex
