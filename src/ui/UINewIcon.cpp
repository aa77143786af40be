/*
 * Works out the count on the marks that tell a player something new is waiting. A refresh method
 * reads the game's state and usually ends in SetAlarmCount, which stores the count, writes the
 * label and shows or hides the mark. Methods that return their count go through Show, so that a
 * wider total can add up narrower ones: areas into a difficulty, difficulties into a mission type.
 * A group instead adds up the counts its member marks have stored, so those have to be refreshed
 * before it.
 */
#include "ui/UINewIcon.h"

#include "features/pvp/DimRiftManager.h"
#include "features/pvp/DimWarManager.h"
#include "features/quests/events/OnTimeRewardManager.h"
#include "features/shop/UIPopupEventPackage.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/VornDefines.h"
#include "modes/SeasonTowerManager.h"
#include "modes/TowerManager.h"
#include "net/ChatNetwork.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Label.h"
#include "state/EnchantManager.h"
#include "state/ResearchManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/guild/GuildManager.h"
#include "state/pass/PowerBoardManager.h"
#include "state/pass/PowerPassManager.h"
#include "state/social/ChatManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/RecordContext.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/stages/AreaInfoData.h"
#include "tables/records/versus/DimRiftEnergyQuestData.h"

namespace orvex {

REFLECT(UINewIcon, CachedComponent)
{
    FIELDS(m_txtAlarmCount);
}

REFLECT(UINewIconGroup, UINewIcon)
{
    FIELDS(m_lstMenuTotalNewIcon);
}

namespace {

// The text "3+" in SetAlarmCount repeats this number, so the two have to change together.
constexpr int LargestShownCount = 3;

bool IsChest(const ItemData& item)
{
    using enum ItemData::TYPE;
    return item.m_eItemType == PIECE_CHEST || item.m_eItemType == TREASURE || item.m_eItemType == ORB_CHEST;
}

// Goes from the parts id to its table record, then to the player's robot and that robot's parts. A
// gap anywhere on the way counts as not complete.
bool IsUpgradeComplete(int partsId)
{
    const auto record = TitanframePartsData::GetTableData(partsId);
    const auto robot = record ? UserManager::GetUserTitanframeInfo(record->m_iTitanframeId) : nullptr;
    const auto parts = robot ? robot->GetPartsIdByParts(partsId) : nullptr;
    return parts && parts->CheckUpgradeStats() == TitanframeInfo::PartsInfo::EnchantStats::COMPLETE;
}

/// True once for each free rift entry that has come back since the last alert.
bool TakeFreeRiftEntryAlert()
{
    // Three hours, added to a hero's last free entry to get the time the next one is due.
    constexpr int FreeEntrySeconds = 10800;

    const int lastAlert = Vorn5DataManager::RiftFreeEnterAlertTime();
    for (const auto& [uid, hero] : UserManager::userKestrels()) {
        // Heroes that have made no paid entry are passed over, even with a free one at hand.
        if (!hero->IsAvailableFreeRiftEnter() || hero->PaidRiftEnterCount() < 1)
            continue;
        // A free entry used at 1000 is due again at 11800. A last alert at 11000 lies before that,
        // so an alert is raised; once 12000 is stored as the alert time, the same entry raises no
        // other.
        if (lastAlert < RecordContext::ToServerSeconds(hero->LastFreeRiftEnterTime()) + FreeEntrySeconds) {
            Vorn5DataManager::RiftFreeEnterAlertTime(RecordContext::ToServerSeconds(RecordContext::ServerTime()));
            // Reads the stored time back, so the answer is true only if it has moved past the
            // earlier alert. The first hero to get here ends the search.
            return Vorn5DataManager::RiftFreeEnterAlertTime() > lastAlert;
        }
    }
    return false;
}

} // namespace

void UINewIcon::HideAll()
{
    // Hides the nodes alone and does not write the stored counts; a later refresh can show a mark
    // again.
    for (const auto& mark : SceneManager::FindComponents<UINewIcon>())
        mark->node()->SetActive(false);
}

void UINewIcon::SetAlarmCount(int cntAlarm)
{
    // Keeps the full count, even where the label shortens it, because groups add up the real
    // numbers.
    m_iAlarmCount.Value(cntAlarm);
    // A count of 3 reads "3" and 4 reads "3+". At 0 the old text stays, since the mark is hidden.
    if (cntAlarm >= 1)
        m_txtAlarmCount->text(cntAlarm > LargestShownCount ? "3+" : std::to_string(cntAlarm));
    SetActive(cntAlarm >= 1);
}

int UINewIcon::Show(int count)
{
    SetAlarmCount(count);
    return count;
}

void UINewIcon::RefreshHomeNew()
{
    SetAlarmCount(UserManager::GetKestrelNewCount() + UserManager::GetQuestWaitRewardCount(true));
}

void UINewIcon::RefreshKestrelNew()
{
    SetAlarmCount(UserManager::GetKestrelNewCount());
}

void UINewIcon::RefreshTitanframeNew()
{
    SetAlarmCount(UserManager::GetTitanframeNewCount());
}

void UINewIcon::RefreshKestrelBookNew()
{
    SetAlarmCount(UserManager::GetQuestWaitRewardCount(false, {QUEST_TYPE::COLLECT_KESTREL}));
}

void UINewIcon::RefreshQuestNew()
{
    OnTimeRewardManager::CreateCustomQuestData();
    SetAlarmCount(UserManager::GetQuestWaitRewardCount(true) + UserManager::GetEventQuestWaitRewardCount());
}

void UINewIcon::RefreshEventQuestNew()
{
    SetAlarmCount(UserManager::GetAvailableEventQuestCount());
}

void UINewIcon::RefreshFriendNew()
{
    SetAlarmCount(UserManager::friendRecvCount());
}

void UINewIcon::RefreshShopNew()
{
    if (GuildManager::isJoinedGuild() && !GuildManager::Instance()->GetGuildMemberMine())
        GuildManager::Instance()->RefreshGuildInfo(false);
    SetAlarmCount(0);
}

void UINewIcon::RefreshGachaNew()
{
    // A condition becomes a count of 1 or 0, so the mark reads "1" while it holds.
    SetAlarmCount(VornDefines::IsSpecialShopAvailable() && UserManager::FreeGachaAvailable());
}

void UINewIcon::RefreshDowNew()
{
    SetAlarmCount(UserManager::isDOWAvailable());
}

void UINewIcon::RefreshDimWarNew()
{
    // The handle stays null until the manager exists, and the tests below stop at it before
    // reading the league. The mark shows once the refresh end time has passed.
    const auto league = DimWarManager::IsInstantiated() ? DimWarManager::Instance() : nullptr;
    SetAlarmCount(DimWarManager::IsDimWarAvailable() && league && league->isInitialized() &&
                  league->dateRefreshEndTime() < ServerClock::currentServerTime);
}

void UINewIcon::RefreshTowerNew()
{
    SetAlarmCount(UserManager::isTowerAvailable() && TowerManager::IsInstantiated() &&
                  TowerManager::Instance()->isInitialized() && UserManager::isEnoughTowerEntryCount());
}

void UINewIcon::RefreshSeasonTowerNew()
{
    const auto towers = SeasonTowerManager::IsInstantiated() ? SeasonTowerManager::Instance() : nullptr;
    SetAlarmCount(SeasonTowerManager::IsSeasonTowerLevelAvailable() && towers && towers->IsInitialized() &&
                  towers->HasOnGoingSeasonTower());
}

void UINewIcon::RefreshGuildRaidNew()
{
    const bool isOpen = GuildManager::isJoinedGuild() && !GuildManager::Instance()->IsBlockContents();
    SetAlarmCount(isOpen ? GuildManager::Instance()->GetRaidCountInProgress() : 0);
}

void UINewIcon::RefreshGuildNew()
{
    // Without a guild, or while its contents are blocked, the mark stays as it was.
    if (!GuildManager::isJoinedGuild() || GuildManager::Instance()->IsBlockContents())
        return;
    const auto guild = GuildManager::Instance();
    if (guild->m_ePlayingStatus != GuildManager::PlayingStatus::PLAYINGTERM)
        return SetAlarmCount(0);
    // A quest in hand decides alone: the mark waits for its completion, and the points below are
    // not looked at.
    if (guild->m_currQuestInfo)
        return SetAlarmCount(guild->m_currQuestInfo->isComplete());
    const auto player = guild->GetQuestMemberMine();
    // A player without a member entry counts as having 0 points, so with a limit of 100 the mark
    // shows.
    SetAlarmCount((player ? player->iPoint : 0) < guild->m_iLimitGainPoint);
}

void UINewIcon::RefreshChatNew()
{
    const bool isChatting = GuildManager::isJoinedGuild() && ChatNetwork::Instance()->isConnected();
    SetAlarmCount(isChatting ? ChatManager::GetUnreadMessageCount() : 0);
}

void UINewIcon::RefreshPostNew()
{
    // RefreshTreasureChestNew sets this same mark to the chest count first; the outer call then
    // replaces that with the total. Two chests, one mail and no ticket end as 3.
    SetAlarmCount(RefreshTreasureChestNew() + UserManager::iNewMailCount() +
                  UserManager::GetKestrelSelectTicketCount());
}

void UINewIcon::RefreshPowerPassNew()
{
    // Until the manager exists the mark is left as it was, not cleared.
    if (PowerPassManager::IsInstantiated())
        SetAlarmCount(PowerPassManager::Instance()->GetPassRewardReceivableCount());
}

void UINewIcon::RefreshPowerBoardNew()
{
    if (PowerBoardManager::IsInstantiated())
        SetAlarmCount(PowerBoardManager::Instance()->m_iUserPowerTokenAmount());
}

void UINewIcon::RefreshResearchNew()
{
    // While research is closed the mark is hidden directly, without writing a count.
    if (!ResearchManager::IsResearchAvailable())
        SetActive(false);
    else if (ResearchManager::IsInstantiated())
        SetAlarmCount(ResearchManager::Instance()->GetResearchSlotCountByStatus(ResearchSlot::STATUS::COMPLETE));
}

void UINewIcon::RefreshEnchantNew()
{
    const bool isOpen = EnchantManager::IsEnchantAvailable() && EnchantManager::IsInstantiated();
    SetAlarmCount(isOpen ? EnchantManager::Instance()->GetEnchantSlotNewCount() : 0);
}

void UINewIcon::RefreshHangerNew()
{
    SetAlarmCount(UserManager::PartsEnchantId().CountIf(IsUpgradeComplete));
}

void UINewIcon::RefreshPackageNew()
{
    SetAlarmCount(UIPopupEventPackage::iNewEventPackageCount());
}

void UINewIcon::RefreshDimRiftLobbyNew()
{
    SetAlarmCount(Vorn5DataManager::ShowRiftNewIcon());
}

void UINewIcon::RefreshDimRiftNew()
{
    // Asking for the alert uses it up: a second refresh finds none and clears this mark. The flag
    // set below is what RefreshDimRiftLobbyNew reads, so the lobby's mark does not depend on this
    // one.
    const bool isAlerted = DimRiftManager::IsDimRiftAvailable() && TakeFreeRiftEntryAlert();
    if (isAlerted)
        Vorn5DataManager::ShowRiftNewIcon(true);
    SetAlarmCount(isAlerted);
}

void UINewIcon::RefreshDimRiftDEnergyQuestNew()
{
    const auto rift = DimRiftManager::IsInstantiated() ? DimRiftManager::Instance() : nullptr;
    if (!DimRiftManager::IsDimRiftAvailable() || !rift || !rift->IsInitialized() || !rift->CurrRiftData())
        return SetAlarmCount(0);
    const auto quests = DimRiftEnergyQuestData::GetDEnergyQuestList(rift->CurrRiftData()->m_iEnergyQuestSubType);
    const auto isClaimable = [&](const auto& quest) {
        // With the current index at 3 and 50 energy, a quest at index 3 that needs 40 counts; one
        // at index 2 is already behind, and one at index 4 that needs 60 is out of reach.
        return quest->m_iIndex >= rift->CurrRiftDEnergyQuestIndex() &&
               quest->m_iConditionValue <= rift->CurrRiftDEnergy();
    };
    // An empty quest list leaves the mark as it was.
    if (!quests.IsEmpty())
        SetAlarmCount(quests.CountIf(isClaimable));
}

void UINewIcon::RefreshAdventureNew()
{
    RefreshMissionNew(MapAdventureData::MISSIONTYPE::ADVENTURE);
}

void UINewIcon::RefreshTitanframeMissionNew()
{
    RefreshMissionNew(MapAdventureData::MISSIONTYPE::TITANFRAME);
}

void UINewIcon::RefreshAttendToday()
{
    SetAlarmCount(UserManager::IsAttendTodayAvailable());
}

void UINewIcon::RefreshAttendNewReturn()
{
    SetActive(UserManager::IsNewReturnAttendAvailable());
}

int UINewIcon::RefreshAttendance()
{
    // Both kinds of attendance at once give 2.
    return Show(int(UserManager::IsAttendTodayAvailable()) + int(UserManager::IsNewReturnAttendAvailable()));
}

int UINewIcon::RefreshTreasureChestNew()
{
    int count = 0;
    for (const auto& [uid, item] : UserManager::userItems()) {
        // Adds the amount in each stack, not the number of stacks: a stack of five chests counts
        // 5.
        if (item->amount() > 0 && IsChest(*item->data()))
            count += item->amount();
    }
    return Show(count);
}

void UINewIcon::RefreshMissionNew(MapAdventureData::MISSIONTYPE eMissionType)
{
    int count = 0;
    // Each call sets this mark to its own difficulty's count on the way, so the total has to be
    // written after the loop. Counts of 2, 0 and 1 would end as 3.
    for (int difficulty = 0; difficulty < MapInfo::DIFFICULTY_COUNT; ++difficulty)
        count += RefreshDifficultyNew(difficulty, eMissionType);
    SetAlarmCount(count);
}

int UINewIcon::RefreshDifficultyNew(int iDifficulty, MapAdventureData::MISSIONTYPE eMissionType)
{
    // A negative difficulty gives 0 and leaves the mark untouched, unlike a real count of 0, which
    // hides it.
    if (iDifficulty < 0)
        return 0;
    int count = 0;
    for (const auto& [areaId, area] : AreaInfoData::dataDictionary()) {
        // The area's call also writes to this mark; Show replaces that with the sum at the end.
        if (MapAdventureData::GetMissionType(areaId) == eMissionType)
            count += RefreshAreaNew(areaId, iDifficulty);
    }
    return Show(count);
}

int UINewIcon::RefreshAreaNew(int iAreaID, int iDifficulty)
{
    if (iAreaID < 0 || iDifficulty < 0)
        return 0;
    return Show(UserManager::GetMissionFirstClearRewardCount(iAreaID, iDifficulty));
}

void UINewIconGroup::InitGroupObserver()
{
    for (const auto& member : m_lstMenuTotalNewIcon) {
        // Empty places in the list are skipped. RemoveGroupObserver has to pass the same object
        // and method to undo this.
        if (member)
            member->AddObserver({this, &UINewIconGroup::OnChangedNewIcon});
    }
}

void UINewIconGroup::RemoveGroupObserver()
{
    for (const auto& member : m_lstMenuTotalNewIcon) {
        if (member)
            member->DelObserver({this, &UINewIconGroup::OnChangedNewIcon});
    }
}

void UINewIconGroup::RefreshGroup()
{
    int count = 0;
    // Members with 5 and 2 give 7, although their labels read "3+" and "2"; an empty place adds 0.
    for (const auto& member : m_lstMenuTotalNewIcon)
        count += member ? member->iAlarmCount() : 0;
    SetAlarmCount(count);
}

} // namespace orvex
