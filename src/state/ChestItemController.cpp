/*
 * Keeps the list given last, so that OnStart can show one that arrived earlier; until a first list
 * comes, no cells are set.
 */
#include "state/ChestItemController.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(ChestItemController, RecyclingListBase) {}

void ChestItemController::InitItemList(std::optional<List<Ref<GameItem>>> lstItems, bool bReset)
{
    if (lstItems)
        m_lstChestItem = std::move(lstItems);
    if (m_lstChestItem)
        SetCellData(*m_lstChestItem, bReset);
}

void ChestItemController::OnStart()
{
    InitItemList(std::nullopt, true);
}

} // namespace orvex
