/*
 * Decides which stage window or team screen answers a request, and which stages drop a hero's
 * pieces. The map select functions turn an id into a table row, check that it has rules for the
 * difficulty, may check its open condition, and end in ShowMapSelect. A locked stage gives way to
 * the last open one of its area or to the player's next uncleared one, depending on the entry
 * point. Nothing is kept between calls; progress comes from UserManager and the tables.
 */
#include "ui/common/CommonUI.h"

#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "screens/stages/UIPanelMissionSelect.h"
#include "screens/team/UIPanelHellModeTeamSet.h"
#include "state/UserManager.h"
#include "tables/records/account/OpenConditionsData.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/rewards/RewardPackData.h"
#include "tables/records/stages/AreaInfoData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "ui/GlobalTopUI.h"
#include "ui/Places.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

namespace {

using Stage = Ref<const MapAdventureData>;

constexpr int DefaultStageId = 601010000;
constexpr int MaxPieceMaps = 4;

bool HasDifficulty(const Stage& stage, int difficulty)
{
    return stage && stage->GetMapDiffInfo(difficulty);
}

Ref<const OpenConditionsData> ConditionOf(const Stage& stage, int difficulty)
{
    const auto rules = stage->GetMapDiffInfo(difficulty);
    return rules ? OpenConditionsData::GetTableData(rules->m_iOpenConditions) : nullptr;
}

// A stage without rules or without a condition row for this difficulty counts as open, so whoever
// must rule out a missing difficulty calls HasDifficulty first. The stage must not be null.
bool IsLocked(const Stage& stage, int difficulty, bool explain)
{
    const auto condition = ConditionOf(stage, difficulty);
    return condition && !condition->CheckCondition(explain);
}

bool ShowMapSelect(const Stage& stage, int difficulty)
{
    const auto map = UIWindowManager::Open<UIPanelMissionSelect>(WindowNames::MAP_SELECT_WINDOW_NAME);
    if (map)
        map->InitWindow(stage->m_iArea, stage->m_iStage, difficulty, false);
    return bool(map);
}

bool ShowStageOrLastOpen(Stage stage, int difficulty, bool checkCondition)
{
    if (!HasDifficulty(stage, difficulty))
        return false;
    // The replacement can be null, for instance when even the area's first stage is locked; then
    // no window opens and the result is false.
    if (checkCondition && IsLocked(stage, difficulty, true))
        stage = CommonUI::GetLastClearMapAdventureData(AreaInfoData::GetTableData(stage->m_iArea), difficulty);
    return stage && ShowMapSelect(stage, difficulty);
}

} // namespace

// Walks the area in list order and stops at the first locked stage: with 1 and 2 open, 3 locked
// and 4 open it gives 2. It tests open conditions, not clear counts.
Stage CommonUI::GetLastClearMapAdventureData(const Ref<const AreaInfoData>& areaInfoData, int iDifficulty)
{
    if (!areaInfoData)
        return nullptr;
    Stage lastOpen;
    for (const auto& [number, stage] : areaInfoData->listMapData()) {
        if (IsLocked(stage, iDifficulty, false))
            break;
        // A stage with no condition for this difficulty also passes the lock test above, so it is
        // passed over here instead of becoming the answer.
        if (ConditionOf(stage, iDifficulty))
            lastOpen = stage;
    }
    return lastOpen;
}

void CommonUI::OpenMapSelectWindow(int iMapID, int iDifficulty, bool bCheckCondition)
{
    Stage stage = MapAdventureData::GetTableData(iMapID);
    // Only a missing row leads to the fallbacks; a stage that exists but lacks the difficulty
    // opens nothing.
    if (!stage)
        stage = MapAdventureData::GetTableData(UserManager::GetLastMissionStageID(iDifficulty));
    if (!stage)
        stage = MapAdventureData::GetTableData(DefaultStageId);
    ShowStageOrLastOpen(stage, iDifficulty, bCheckCondition);
}

// Follows NextMap from the first area while stages have been cleared. With A and B cleared and C
// not, it opens C, or B when a cleared map is wanted. If all are cleared, the walk ends on null
// and the last stage is used.
void CommonUI::OpenMapSelectWindow(int iDifficulty, bool bSelectClearedMap)
{
    const auto firstArea = AreaInfoData::GetTableData(1);
    if (!firstArea)
        return;
    int lastClearedId = 0;
    Stage stage = firstArea->listMapData().Get(1);
    for (; stage && UserManager::GetMapClearCountAccum(stage->TID, iDifficulty) > 0; stage = stage->NextMap())
        lastClearedId = stage->TID;
    OpenMapSelectWindow(stage && !bSelectClearedMap ? stage->TID : lastClearedId, iDifficulty, false);
}

bool CommonUI::OpenMapSelectOrReadyWindow(int iMapID, int iDifficulty, bool bOpenPopup)
{
    const Stage stage = MapAdventureData::GetTableData(iMapID);
    if (!HasDifficulty(stage, iDifficulty))
        return false;
    if (!IsLocked(stage, iDifficulty, bOpenPopup))
        return ShowMapSelect(stage, iDifficulty);
    OpenMapSelectWindow(iDifficulty, false);
    return false;
}

// Unlike OpenMapSelectWindow, an id without a row gets no substitute and gives false.
bool CommonUI::OpenMapReadyWindow(int iMapID, int iDifficulty, bool bCheckCondition)
{
    return ShowStageOrLastOpen(MapAdventureData::GetTableData(iMapID), iDifficulty, bCheckCondition);
}

bool CommonUI::OpenDOWSelectWindow(int iMapID)
{
    constexpr int Sunday = 0;

    const auto dungeon = StageDailyDungeonData::GetTableData(iMapID);
    if (!dungeon)
        return false;
    if (UserManager::UserLevel() < VornDefines::DOW_ENTRY_LIMIT_USER_LEVEL) {
        GlobalTopUI::OpenContentsUserLevelLimitPopup(VornDefines::DOW_ENTRY_LIMIT_USER_LEVEL);
        return false;
    }
    const int today = int(ServerClock::currentLocalTime().dayOfWeek());
    // Days count from Sunday as 0. A dungeon of day 3 opens on days 3 and 0; on day 4 the popup
    // names day 3.
    if (const int day = int(dungeon->m_eDailyNo); today != Sunday && today != day) {
        GlobalTopUI::OpenOkPopUp(PopupText::Finished(
            StringData::FormatLocalizedString("STRING_CODE_DOW_ENTRY_DAY", StringData::GetTextDayOfWeek(day))));
        return false;
    }
    return Places::OpenDailyDungeons(dungeon->m_iDifficulty);
}

void CommonUI::OpenTeamSet(int mapID, DIFFICULTY eDifficulty)
{
    OpenTeamSet(MapAdventureData::GetTableData(mapID), eDifficulty);
}

void CommonUI::OpenTeamSet(const Stage& mapAdventureData, DIFFICULTY eDifficulty)
{
    if (!mapAdventureData)
        return;
    // Tested before the difficulty, so a TITANFRAME mission on HELL still gets the robot team
    // screen.
    if (mapAdventureData->MissionType() == MapAdventureData::MISSIONTYPE::TITANFRAME) {
        Places::OpenRobotMissionTeamSet(mapAdventureData->TID, eDifficulty);
    } else if (eDifficulty == DIFFICULTY::HELL) {
        if (const auto window =
                UIWindowManager::Open<UIPanelHellModeTeamSet>(WindowNames::HELLMODE_TEAMSET_WINDOW_NAME))
            window->InitTeamSet(mapAdventureData);
    } else {
        Places::OpenTeamSet(PLAY_MODE::MISSION, mapAdventureData->TID, eDifficulty);
    }
}

void CommonUI::OpenDimWarDefenceDeck()
{
    Places::OpenLeagueDefenceTeam();
}

void CommonUI::GetPieceMap(const Ref<const KestrelData>& kestrelData, const EventMapInfo& onMapInfo)
{
    if (!kestrelData || !onMapInfo || !ItemData::GetTableData(kestrelData->pieceItemID()))
        return;

    struct Source {
        Stage stage;
        int difficulty;
        bool isLocked;
    };
    List<Source> sources;
    for (const Stage& stage : MapAdventureData::GetEnumerator()) {
        for (const auto& [difficulty, rules] : stage->dicDiffInfo()) {
            if (!stage->isMissionStage() || !MapInfo::IsDifficulty(difficulty))
                continue;
            const auto rewards = RewardPackData::GetTableData(rules->m_iRewardPack);
            if (rewards && rewards->IsIncludedItem(kestrelData->pieceItemID()))
                sources.Add({stage, difficulty, IsLocked(stage, difficulty, false)});
        }
    }

    // False sorts before true, so open stages lead, and lower difficulties come first in each
    // group: open 3, locked 1, open 2 become open 2, open 3, locked 1.
    sources.SortBy([](const Source& source) { return std::pair(source.isLocked, source.difficulty); });
    for (int i = 0; i < std::min(sources.Count(), MaxPieceMaps); ++i)
        onMapInfo(sources[i].stage, sources[i].difficulty);
}

} // namespace orvex
