#pragma once

#include "tables/TableData.h"
#include "tables/records/stages/EventDungeonMapListData.h"

namespace orvex {

/// The difficulties of an event dungeon. Keyed like the dungeon.
class EventDungeonMapListGroupData final : public TableData<int, EventDungeonMapListGroupData> {
public:
    static constexpr auto TABLE_NAME = "EventStage_MapList";
    static void Describe(Type<EventDungeonMapListGroupData>& type);

    /// Gives each difficulty the name and the description of its dungeon.
    static void PostProcessAfterTables();

    const List<Ref<EventDungeonMapListData>>& EventDungeonMapList() const { return m_lstEventDungeonMapList; }

    List<Ref<EventDungeonMapListData>> m_lstEventDungeonMapList;
};

} // namespace orvex
