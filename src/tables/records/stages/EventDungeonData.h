#pragma once

#include "platform/runtime/DateTime.h"
#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A dungeon that is open for a limited time.
class EventDungeonData final : public TableData<int, EventDungeonData> {
public:
    static constexpr auto TABLE_NAME = "EventStage";
    static void Describe(Type<EventDungeonData>& type);

    /// When the entry counts start again: never, with each run of the event, or daily.
    ENUM(EResetType, DONTRESET, RESET_COUNT, RESET_DAILY, MAX);

    static Ref<const EventDungeonData> GetFirstMapData();

    std::string m_szName;
    std::string m_szDesc;
    // On the server's clock. Open from the start up to, but not at, the end.
    DateTime m_ConStartTime;
    DateTime m_ConEndTime;
    EResetType m_eEntryCountResetType{};
    std::string m_szLobbyIcon;
    std::string m_szSkeletonDataPath;
    std::string m_szStageImg;
    std::string m_szLobbyIconMaterial;
};

} // namespace orvex
