#pragma once

#include "platform/runtime/SortedList.h"
#include "tables/TableData.h"

#include <string>

namespace orvex {

class MapAdventureData;

/// A chapter of missions. Keyed by area number, without gaps from 1 and from 601.
class AreaInfoData final : public TableData<int, AreaInfoData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_MAPINFO";
    static void Describe(Type<AreaInfoData>& type);

    using Stages = SortedList<int, Ref<const MapAdventureData>>;

    static Ref<const AreaInfoData> CreateArea(int iAreaID) { return GetTableData(iAreaID); }

    /// A stage number that is taken keeps its stage.
    void AddMapData(int iStage, const Ref<const MapAdventureData>& mapData);
    /// By stage number. Filled after loading.
    const Stages& listMapData() const { return m_lstMapData; }
    Ref<const MapAdventureData> GetFirstMap() const;
    Ref<const MapAdventureData> GetLastMap() const;

    Ref<const AreaInfoData> NextArea() const { return GetTableData(TID + 1); }
    Ref<const AreaInfoData> PrevArea() const { return TID >= 2 ? GetTableData(TID - 1) : nullptr; }

    std::string m_szAreaName;
    /// The area can be played at `HELL`.
    bool m_bHellOpenCondition = false;

private:
    Stages m_lstMapData;
};

} // namespace orvex
