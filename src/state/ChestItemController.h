#pragma once

#include "platform/ui/RecyclingList.h"
#include "state/GameItem.h"

#include <optional>

namespace orvex {

/// The scrolling list of the player's chests.
class ChestItemController final : public RecyclingList<Ref<GameItem>> {
public:
    static void Describe(Type<ChestItemController>& type);

    /// Without a list, shows the one that was given last.
    void InitItemList(std::optional<List<Ref<GameItem>>> lstItems, bool bReset);

private:
    void OnStart() override;

    std::optional<List<Ref<GameItem>>> m_lstChestItem;
};

} // namespace orvex
