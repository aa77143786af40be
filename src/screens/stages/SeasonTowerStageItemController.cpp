/*
 * Remembers the floors it was last handed and feeds them to the recycled cells; before any arrive,
 * it does nothing.
 */
#include "screens/stages/SeasonTowerStageItemController.h"

namespace orvex {

REFLECT(SeasonTowerStageItemController, RecyclingListBase) {}

void SeasonTowerStageItemController::InitItemData(const std::optional<Floors>& lstItemData, bool bReset)
{
    if (lstItemData)
        m_lstItemData = lstItemData;
    if (m_lstItemData)
        SetCellData(*m_lstItemData, bReset);
}

} // namespace orvex
