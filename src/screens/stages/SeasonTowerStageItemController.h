#pragma once

#include "platform/ui/RecyclingList.h"
#include "tables/records/stages/SeasonTowerStageData.h"

namespace orvex {

/// The list of the season tower's floors.
class SeasonTowerStageItemController final : public RecyclingList<Ref<const SeasonTowerStageData>> {
public:
    using Floors = List<Ref<const SeasonTowerStageData>>;

    static void Describe(Type<SeasonTowerStageItemController>& type);

    /// Without a list it shows the last one again.
    void InitItemData(const std::optional<Floors>& lstItemData, bool bReset);

private:
    std::optional<Floors> m_lstItemData;
};

} // namespace orvex
