// The values that are copied from the tables.

#include "foundation/VornDefines.h"

#include "foundation/DefineData.h"
#include "state/UserManager.h"
#include "tables/records/RecordContext.h"
#include "tables/records/account/OpenConditionsData.h"
#include "tables/records/account/UserExpData.h"
#include "tables/records/stages/StageDailyDungeonData.h"

namespace orvex {

// The public constants such as DEFINE_FREE_GACHA_COOLTIME are references to the s_ fields, so
// readers see the new values as soon as these assignments run. The tables have to be loaded
// before, and a second call overwrites what the first stored.
void VornDefines::LoadTableDependDefines()
{
    s_free_gacha_cooltime = DefineData<float>::GetValue("FREE_CRYSTAL_CHEST_COOLTIME");
    s_define_VS_Dwar_BattleList_RefreshPrice = DefineData<int>::GetValue("VS_Dwar_BattleList_RefreshPrice");
    s_define_VS_Dwar_BattleList_RefreshTime = DefineData<int>::GetValue("VS_Dwar_BattleList_RefreshTime");
    s_hell_tf_energy_reduce = DefineData<int>::GetValue("TITANFRAME_ENERGY_REDUCE");
    // The same key serves twice: the line above takes its value, this one its interval in seconds.
    s_hell_tf_energy_reduce_interval = DefineData<int>::GetIntervalSecond("TITANFRAME_ENERGY_REDUCE");
    s_hell_tf_entry_least_energy = DefineData<int>::GetValue("TITANFRAME_HELL_ENTRY_LEAST_ENERGY");

    // Monday's count stands for every day.
    if (const auto monday = StageDailyDungeonData::GetDailyDungeon(1, StageDailyDungeonData::DAILY_NO::MONDAY))
        DOW_ENTRY_LIMIT_COUNT = monday->m_iEntryCountMax;

    // The condition states experience, not a level, so it is converted here. A missing row leaves
    // `level` untouched and returns false, which matters to the event dungeon below.
    const auto readLevel = [](int conditionId, int& level) {
        const auto condition = OpenConditionsData::GetTableData(conditionId);
        if (condition)
            level = UserExpData::ExpToLevel(condition->m_iConUserExp);
        return bool(condition);
    };
    readLevel(OPEN_CON_ID_DOW_DUNGEON_CONTENT, DOW_ENTRY_LIMIT_USER_LEVEL);
    readLevel(OPEN_CON_ID_DWAR_CONTENT, ARENA_ENTRY_LIMIT_USER_LEVEL);
    readLevel(OPEN_CON_ID_TOWER_CONTENT, TOWER_ENTRY_LIMIT_USER_LEVEL);
    readLevel(OPEN_CON_ID_GUILD_CREATE, GUILD_CREATE_LIMIT_USER_LEVEL);
    readLevel(OPEN_CON_ID_RESEARCH_CONTENT, RESEARCH_ENTRY_LIMIT_USER_LEVEL);
    readLevel(OPEN_CON_ID_BLACK_SHOP, BLACK_SHOP_LIMIT_USER_LEVEL);
    readLevel(OPEN_CON_ID_SPECIAL_SHOP, SPECIAL_SHOP_LIMIT_USER_LEVEL);
    readLevel(OPEN_CON_ID_FRIEND_CONTENT, FRIEND_OPEN_USER_LEVEL);
    readLevel(OPEN_CON_ID_TITANFRAME_CONTENT, TITANFRAME_CONTENT_OPEN_LEVEL);
    // Without a row this level becomes 1, replacing any value from an earlier load. The other
    // levels keep what they had, which is 0 on the first load, and a limit of 0 lets a user of
    // level 1 pass a check such as IsSpecialShopAvailable.
    if (!readLevel(OPEN_CON_ID_ENVENT_DUNGEON_CONTENTS, EVENT_DUNGEON_LIMIT_USER_LEVEL))
        EVENT_DUNGEON_LIMIT_USER_LEVEL = 1;
    readLevel(OPEN_CON_ID_DIM_RIFT, DIM_RIFT_LIMIT_USER_LEVEL);
    readLevel(OPEN_CON_ID_LOBBY_AD, LOBBY_AD_WATCH_LEVEL_LIMIT);
    readLevel(OPEN_CON_ID_SEASON_TOWER, SEASON_TOWER_LIMIT_USER_LEVEL);
}

// The event is applied at each call and not stored, so DOW_ENTRY_LIMIT_COUNT stays the plain table
// value when an event starts or ends.
int VornDefines::GetDOWMaxEntryCount()
{
    return RecordContext::ApplyEvent(EInGameEventType::EET_DOW_ENTRY, DOW_ENTRY_LIMIT_COUNT);
}

bool VornDefines::IsSpecialShopAvailable()
{
    return UserManager::UserLevel() >= SPECIAL_SHOP_LIMIT_USER_LEVEL;
}

} // namespace orvex
