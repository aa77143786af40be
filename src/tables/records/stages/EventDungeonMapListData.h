#pragma once

#include "platform/runtime/List.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Reflect.h"
#include "tables/records/stages/IMapData.h"

#include <string>

namespace orvex {

/// One difficulty of an event dungeon. Its `TID` is the dungeon's key.
class EventDungeonMapListData final : public IMapData {
public:
    static void Describe(Type<EventDungeonMapListData>& type);

    static constexpr int MAX_NEW_KESTREL = 1;

    /// The featured hero, in the state in which the player borrows it.
    class NewKestrel final : public Object {
    public:
        static void Describe(Type<NewKestrel>& type);

        /// 0 or less for none.
        int m_iKestrelID = 0;
        int m_iExp = 0;
        int m_iUpgrade = 0;
        int m_iGrade = 0;
        /// By equipment slot.
        Array<int> m_arrEquipUpgrade = {0, 0, 0, 0, 0, 0};
    };

    static Ref<const EventDungeonMapListData> GetEventDungeonMapData(int dungeonID, int difficulty);
    // 0 for a dungeon without difficulties.
    static int GetEventDungeonMapCount(int dungeonID);
    /// The difficulty that is listed first, which need not be the lowest.
    static int GetFirstDifficulty(int dungeonID);
    /// The highest difficulty.
    static int GetLastDifficulty(int dungeonID);

    int m_iEntryCount = 0;
    int m_iDifficulty = 0;
    int m_iNeedUserExp = 0;
    std::string m_szStageFilename;
    std::string m_szMapPointFilename;
    int m_iCompleteRewardID = 0;
    /// The fewest heroes that may enter.
    int m_iEntryMinCount = 0;
    Ref<NewKestrel> m_NewKestrel;
    std::string m_szResultEffect;
    /// The group of heroes that may enter; below 1 for all.
    int m_iEntryID = 0;
    std::string m_szEntryDesc;
};

} // namespace orvex
