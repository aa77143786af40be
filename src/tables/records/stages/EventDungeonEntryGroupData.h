#pragma once

#include "tables/TableData.h"

namespace orvex {

class KestrelData;

/// A hero that may enter.
class EventDungeonEntryData final : public TableRow {
public:
    static void Describe(Type<EventDungeonEntryData>& type);

    /// Makes the entry stand for that hero, whatever its grade and level.
    void SetData(const KestrelData& data);

    int m_iEntryID = 0;
    int m_iKestrelID = 0;
    int m_iKestrelGrade = 0;
    int m_iKestrelLevel = 0;
};

/// The heroes that may enter an event dungeon or a season tower.
class EventDungeonEntryGroupData final : public TableData<int, EventDungeonEntryGroupData> {
public:
    static constexpr auto TABLE_NAME = "EventStage_Entry";
    static void Describe(Type<EventDungeonEntryGroupData>& type);

    bool IsContainKestrel(int iKestrelId) const;
    const List<Ref<EventDungeonEntryData>>& EventDungeonEntryList() const { return m_lstEventDungeonMapList; }

    List<Ref<EventDungeonEntryData>> m_lstEventDungeonMapList;
};

} // namespace orvex
