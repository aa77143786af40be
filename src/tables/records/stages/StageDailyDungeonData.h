#pragma once

#include "tables/TableData.h"
#include "tables/records/Vocabulary.h"
#include "tables/records/stages/IMapData.h"

namespace orvex {

/// The dungeon of one weekday at one difficulty.
class StageDailyDungeonData final : public TableData<int, StageDailyDungeonData, IMapData> {
public:
    static constexpr auto TABLE_NAME = "Stage_DailyDungeon";
    static void Describe(Type<StageDailyDungeonData>& type);

    /// Numbered like the clock's weekdays. On Sunday all of them are open.
    ENUM(DAILY_NO, MONDAY = 1, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY);

    static constexpr int MAX_SCENE_COUNT = 5;
    static constexpr int DIFFICULTY_COUNT = 5;
    static constexpr int MAX_SWEEP_AVAILABLE_COUNT = 3;

    static Ref<const StageDailyDungeonData> GetDailyDungeon(int iDifficulty, DAILY_NO eDailyNo);

    /// The entries allowed today, a running event included.
    int GetMaxEntryCount() const;
    bool IsAvailableProperty(CHARACTER_PROPERTY eProperty) const;
    int diffcultyIndex() const { return m_iDifficulty - 1; }
    const List<int>& listSceneIDs() const { return m_lstMapPacks; }
    const List<CHARACTER_PROPERTY>& listEntryProperties() const { return m_lstEntryProperties; }

    /// From 1.
    int m_iDifficulty = 0;
    DAILY_NO m_eDailyNo{};
    int m_iSceneCount = 0;
    int m_iUseStamina = 0;
    int m_iEntryCountMax = 0;
    int m_iRechargePriceID = 0;
    List<int> m_lstMapPacks;
    int m_iCompleteUserExp = 0;
    int m_iCompleteKestrelExp = 0;
    int m_iCompleteGold = 0;
    int m_iCompleteRewardID = 0;
    int m_iRecommendedPower = 0;
    /// The elements that may enter; empty for all.
    List<CHARACTER_PROPERTY> m_lstEntryProperties;
};

} // namespace orvex
