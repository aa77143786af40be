/*
 * Lists the places where an item can be had and lets the player go there or sweep. Each row holds
 * one ItemFindContentInfo, whose content type decides the name and lock it shows, the window a
 * click opens and whether a sweep applies. Missions and daily dungeons also depend on the user's
 * progress, so an enabled row listens for map, item, stamina and entry count changes and works its
 * state out again from the tables. These notifications reach a row whatever it shows, so the
 * refreshes look at the content type before they touch anything.
 */
#include "screens/stages/UIItemGetItem.h"

#include "features/guild/UIPanelGuildLobby.h"
#include "features/pvp/DimRiftManager.h"
#include "features/pvp/DimWarManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/UILobbyScene.h"
#include "modes/EventDungeonManager.h"
#include "platform/ui/Label.h"
#include "screens/stages/UIPopupMissionSweep.h"
#include "state/MapInfo.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "tables/records/account/OpenConditionsData.h"
#include "ui/GlobalTopUI.h"
#include "ui/Places.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"

namespace orvex {

REFLECT(UIItemGetItem, Component)
{
    FIELDS(m_txtName, m_objLock, m_objRefreshText, m_txtEntryCount, m_objLockSweep);
    METHODS(OnClickGo, OnClickSweep);
}

REFLECT(ItemFindContentInfoController, RecyclingListBase) {}

namespace {

using CONTENT = UIItemGetItem::CONTENT;
using enum UIItemGetItem::CONTENT;

// Passed to the sweep check for daily dungeons, whose rows take no difficulty from the content
// option.
constexpr int NoDifficulty = 0;

bool IsInGuildAndAllowed()
{
    // The instance is asked only once it is known to exist; without one, guild content counts as
    // not blocked.
    return GuildManager::isJoinedGuild() &&
           !(GuildManager::IsInstantiated() && GuildManager::Instance()->IsBlockContents());
}

// Tells of the block alone and says nothing of membership, so the guild shop's row tests that
// beside it.
bool IsBlockedFromGuild()
{
    return GuildManager::IsInstantiated() && GuildManager::Instance()->IsBlockContents();
}

void CloseItemWindows()
{
    // The shop, special shop, mission and daily dungeon moves call this only after their own call
    // reports success, so a refused move leaves the player's windows open.
    for (const auto* name :
         {WindowNames::ITEM_FIND_WINDOW_NAME, WindowNames::ITEM_INFO_WINDOW_NAME, WindowNames::EQUIP_INFO_WINDOW_NAME,
          WindowNames::EQUIP_EVOLUTION_WINDOW_NAME, WindowNames::SKILL_INFO_WINDOW_NAME})
        UIWindowManager::Close(name);
}

// Only the three special shop kinds reach this, so the default stands for SHOP_SPECIAL_PACKAGE.
SPECIAL_SHOP_CATEGORY CategoryOf(CONTENT eContent)
{
    switch (eContent) {
    case SHOP_PACKAGE: return SPECIAL_SHOP_CATEGORY::PACKAGE;
    case SHOP_SUMMON: return SPECIAL_SHOP_CATEGORY::SUMMON;
    default: return SPECIAL_SHOP_CATEGORY::SPECIAL_PACKAGE;
    }
}

} // namespace

// For a mission the id is the map stage and the option its difficulty; for a daily dungeon the id
// is its stage. The rows read the lock flag for the event dungeon alone, since missions and daily
// dungeons carry their lock in the content type.
Ref<ItemFindContentInfo> ItemFindContentInfo::CreateContentInfo(CONTENT eContentType, int iId, int iOption,
                                                                bool bIsLocked)
{
    const auto info = MakeRef<ItemFindContentInfo>();
    info->m_eContentType = eContentType;
    info->m_iContentId = iId;
    info->m_iContentOption = iOption;
    info->m_bIsLocked = bIsLocked;
    return info;
}

// ---- The list. ----

void ItemFindContentInfoController::InitItemList(
    const std::optional<List<Ref<const ItemFindContentInfo>>>& lstContentInfo, bool bIsReset)
{
    // Kept so that OnStart, or a later call without a list, can fill the cells from it.
    if (lstContentInfo)
        m_lstContentInfo = lstContentInfo;
    if (m_lstContentInfo)
        SetCellData(*m_lstContentInfo, bIsReset);
}

void ItemFindContentInfoController::OnStart()
{
    // Fills the cells again for a list that was handed over before the component started.
    if (m_lstContentInfo)
        SetCellData(*m_lstContentInfo, true);
}

// ---- A row. ----

void UIItemGetItem::OnEnable()
{
    // Each subscription needs its match in OnDisable, or a disabled row would go on being called.
    UserManager::onMapInfo.Add(this, &UIItemGetItem::OnMapInfo);
    UserManager::onItemUpdated.Add(this, &UIItemGetItem::UpdateSweepAvailable);
    UserManager::UserStamina().AddObserver({this, &UIItemGetItem::OnStaminaChanged});
    UserManager::onChangedDowEntryCount.Add(this, &UIItemGetItem::OnRefreshDOWEntryCount);
}

void UIItemGetItem::OnDisable()
{
    UserManager::onMapInfo.Remove(this, &UIItemGetItem::OnMapInfo);
    UserManager::onItemUpdated.Remove(this, &UIItemGetItem::UpdateSweepAvailable);
    UserManager::UserStamina().DelObserver({this, &UIItemGetItem::OnStaminaChanged});
    UserManager::onChangedDowEntryCount.Remove(this, &UIItemGetItem::OnRefreshDOWEntryCount);
}

void UIItemGetItem::OnMapInfo(const Ref<MapInfo>&)
{
    OnRefreshMissionEntryCount();
}

void UIItemGetItem::OnStaminaChanged()
{
    // Each refresh returns at once on a content type that is not its own, so at most one of the
    // two does any work.
    OnRefreshMissionEntryCount();
    OnRefreshDOWEntryCount();
}

void UIItemGetItem::UpdateContent(const Ref<const ItemFindContentInfo>& contentInfo)
{
    InitFindContentInfo(contentInfo);
}

void UIItemGetItem::InitFindContentInfo(const Ref<const ItemFindContentInfo>& contentInfo)
{
    if (!contentInfo)
        return;
    // Stored before the rest, because the refresh methods called further down read m_ContentInfo
    // and take no parameter.
    m_ContentInfo = contentInfo;
    // A recycled row would otherwise keep the last place's lock, entries and refresh text.
    ClearEntryState();
    switch (const CONTENT kind = contentInfo->ContentType()) {
    case SHOP_SPECIAL_PACKAGE:
    case SHOP_PACKAGE:
    case SHOP_SUMMON: InitShopItem(kind, !VornDefines::IsSpecialShopAvailable()); break;
    // The plain shop has no condition, so its row is never locked.
    case SHOP: InitShopItem(kind, false); break;
    case SHOP_HONOR: InitShopItem(kind, !DimWarManager::IsDimWarAvailable()); break;
    case SHOP_GUILD: InitShopItem(kind, !GuildManager::isJoinedGuild() || IsBlockedFromGuild()); break;
    case SHOP_RIFT: InitShopItem(kind, !DimRiftManager::IsDimRiftLevelAvailable()); break;
    case GUILD_RAID: InitGuildRaidSkillBookReward(); break;
    case EVENT_DUNGEON: InitEventDungeon(contentInfo->IsLocked()); break;
    case MISSION_OPEN:
    case MISSION_LOCKED:
        if (const auto stage = MapAdventureData::GetTableData(contentInfo->ContentId()))
            InitMissionStage(stage, contentInfo->ContentOption(), kind == MISSION_LOCKED);
        break;
    case DOW_OPEN:
    case DOW_LOCKED:
        if (const auto stage = StageDailyDungeonData::GetTableData(contentInfo->ContentId()))
            InitDOWStage(stage);
        else
            OnRefreshDOWEntryCount(); // shows a day the table lacks as locked
        break;
    }
}

void UIItemGetItem::ClearEntryState()
{
    m_objLock->SetActive(false);
    m_objRefreshText->SetActive(false);
    m_txtEntryCount->SetActive(false);
    // Only a place that may be swept now opens the sweep; a stage the tables lack never reaches that check.
    m_objLockSweep->SetActive(true);
}

void UIItemGetItem::SetName(std::string_view szTextID)
{
    m_txtName->text(StringData::GetLocalizedString(szTextID));
}

void UIItemGetItem::InitShopItem(CONTENT eContent, bool isLock)
{
    switch (eContent) {
    case SHOP_SPECIAL_PACKAGE: SetName("STRING_CODE_ITEM_INFO_SALE_SHOP_SPECIAL"); break;
    case SHOP_PACKAGE: SetName("STRING_CODE_ITEM_INFO_SALE_SHOP_PACKAGE"); break;
    case SHOP_SUMMON: SetName("STRING_CODE_ITEM_INFO_SALE_SHOP_SUMMON"); break;
    case SHOP: SetName("STRING_CODE_ITEM_INFO_SALE_SHOP"); break;
    case SHOP_HONOR: SetName("STRING_CODE_ITEM_INFO_SALE_SHOP_HONOR"); break;
    case SHOP_GUILD: SetName("STRING_CODE_ITEM_INFO_SALE_SHOP_GUILD"); break;
    case SHOP_RIFT: SetName("STRING_CODE_ITEM_INFO_SALE_SHOP_RIFT"); break;
    default: break;
    }
    m_objLock->SetActive(isLock);
    // A shop has nothing to sweep, so the sweep stays locked whether or not the shop itself is
    // open.
    m_objLockSweep->SetActive(true);
}

void UIItemGetItem::InitGuildRaidSkillBookReward()
{
    SetName("STRING_CODE_ITEM_SKILLBOOK_FIND_DESC");
    m_objLock->SetActive(IsBlockedFromGuild());
    m_objLockSweep->SetActive(true);
}

void UIItemGetItem::InitEventDungeon(bool bIslock)
{
    SetName("STRING_CODE_UI_AVAILABLE_IN_EVENT_DUNGEON");
    // The lock comes from whoever built the content info; unlike the shops, the event dungeon is
    // not checked here.
    m_objLock->SetActive(bIslock);
    m_objLockSweep->SetActive(true);
}

void UIItemGetItem::InitMissionStage(const Ref<const MapAdventureData>& mapData, int iDifficulty, bool isLocked)
{
    m_txtName->text(StringData::GetTextMissionStageName(mapData, DIFFICULTY(iDifficulty), false));
    // An open stage on any difficulty but hell gets its lock, entries and sweep from the same
    // refresh that later notifications run. Hell and locked stages are marked directly and start
    // without an entry count.
    if (iDifficulty != ToInt(DIFFICULTY::HELL) && !isLocked) {
        OnRefreshMissionEntryCount();
        return;
    }
    m_objLock->SetActive(isLocked);
    m_objLockSweep->SetActive(true);
}

void UIItemGetItem::OnRefreshMissionEntryCount()
{
    // Locked missions stay as InitMissionStage marked them, and a negative option is no difficulty
    // to look up.
    if (!m_ContentInfo || m_ContentInfo->ContentType() != MISSION_OPEN || m_ContentInfo->ContentOption() < 0)
        return;
    const auto stage = MapAdventureData::GetTableData(m_ContentInfo->ContentId());
    const auto diffInfo = stage ? stage->GetMapDiffInfo(m_ContentInfo->ContentOption()) : nullptr;
    if (!diffInfo)
        return;
    const auto condition = OpenConditionsData::GetTableData(diffInfo->m_iOpenConditions);
    // A stage whose condition has no record counts as open; only a condition that exists and is
    // not met locks it.
    if (condition && !condition->CheckCondition(false)) {
        m_objLock->SetActive(true);
        m_objLockSweep->SetActive(true);
        return;
    }
    m_objLock->SetActive(false);
    _RefreshEntryCount(UserManager::GetMapClearCountToday(stage->TID, m_ContentInfo->ContentOption()),
                       diffInfo->m_iEntryLimitCount);
    // The sweep goes by a count of its own and can stay locked on a stage that is open.
    UpdateSweepAvailable();
}

void UIItemGetItem::InitDOWStage(const Ref<const StageDailyDungeonData>& mapData)
{
    m_txtName->text(StringData::GetTextDoWStageName(mapData));
    OnRefreshDOWEntryCount();
}

void UIItemGetItem::OnRefreshDOWEntryCount()
{
    if (!m_ContentInfo || (m_ContentInfo->ContentType() != DOW_OPEN && m_ContentInfo->ContentType() != DOW_LOCKED))
        return;
    const auto stage = StageDailyDungeonData::GetTableData(m_ContentInfo->ContentId());
    // A day the table lacks and a day that is locked end alike: both locks on, and no entries
    // worked out.
    if (!stage || m_ContentInfo->ContentType() == DOW_LOCKED) {
        m_objLock->SetActive(true);
        m_objLockSweep->SetActive(true);
        return;
    }
    const int entries = UserManager::GetDowEntryCount(stage->m_eDailyNo);
    const int limit = stage->GetMaxEntryCount();
    // Comes before the lock is decided, so a day that locks because its entries are spent still
    // shows the refresh text.
    _RefreshEntryCount(entries, limit);
    // Sunday asks only whether the stage is unlocked, while other days also need an entry left.
    // With 2 of 2 entries used, a Monday row locks, but on Sunday an unlocked stage stays open.
    const bool isSunday = ServerClock::currentLocalTime().dayOfWeek() == DayOfWeek::Sunday;
    const bool isOpen =
        isSunday ? UserManager::IsDOWUnlocked(stage) : UserManager::IsDOWEnterAvailable(stage) && entries < limit;
    if (isOpen) {
        UpdateSweepAvailable();
        return;
    }
    m_objLock->SetActive(true);
    m_objLockSweep->SetActive(true);
}

// The entry count and the refresh text are never shown together. With a limit of 3 and 1 clear,
// the count is written from 2 remaining and 3; with 3 clears, remaining is 0 and the refresh text
// takes its place. A limit of 0 hides both.
void UIItemGetItem::_RefreshEntryCount(int iClearCountToday, int iEntryLimitCount)
{
    const int remaining = iEntryLimitCount - iClearCountToday;
    const bool isCounted = iEntryLimitCount >= 1 && remaining > 0;
    m_txtEntryCount->SetActive(isCounted);
    if (isCounted)
        m_txtEntryCount->text(StringData::FormatEntryCount(remaining, iEntryLimitCount));
    m_objRefreshText->SetActive(iEntryLimitCount > 0 && remaining < 1);
}

// Runs at the end of the refreshes and also straight from item updates, so it looks the stage up
// itself. For a stage in the table, a count of 0 shows the lock and 1 or more lifts it. Kinds
// without a sweep keep what their own set-up chose.
void UIItemGetItem::UpdateSweepAvailable()
{
    // A notification may reach an enabled row that has not been given its content yet.
    if (!m_ContentInfo || !m_objLockSweep)
        return;
    switch (m_ContentInfo->ContentType()) {
    case MISSION_OPEN: {
        // Hell stages are never swept, whatever a later notification finds.
        if (m_ContentInfo->ContentOption() == ToInt(DIFFICULTY::HELL)) {
            m_objLockSweep->SetActive(true);
            return;
        }
        const auto stage = MapAdventureData::GetTableData(m_ContentInfo->ContentId());
        m_objLockSweep->SetActive(stage && UserManager::CheckSweepAvailableCount(Ref<const IMapData>(stage),
                                                                                 m_ContentInfo->ContentOption()) < 1);
        return;
    }
    case DOW_OPEN: {
        const auto stage = StageDailyDungeonData::GetTableData(m_ContentInfo->ContentId());
        m_objLockSweep->SetActive(stage &&
                                  UserManager::CheckSweepAvailableCount(Ref<const IMapData>(stage), NoDifficulty) < 1);
        return;
    }
    default: return;
    }
}

// ---- Going there. ----

void UIItemGetItem::OnClickGo()
{
    if (!m_ContentInfo)
        return;
    switch (m_ContentInfo->ContentType()) {
    case SHOP_SPECIAL_PACKAGE:
    case SHOP_PACKAGE:
    case SHOP_SUMMON: GoSpecialShop(); break;
    case SHOP:
    case SHOP_HONOR:
    case SHOP_GUILD:
    case SHOP_RIFT: GoShop(); break;
    case GUILD_RAID: GoGuildRaid(); break;
    case MISSION_OPEN: GoMission(); break;
    case DOW_OPEN: GoDoW(); break;
    case EVENT_DUNGEON: GoEventDungeon(); break;
    // Locked missions and days have nowhere to go, so their click does nothing and the windows
    // stay.
    case MISSION_LOCKED:
    case DOW_LOCKED: break;
    }
}

void UIItemGetItem::GoSpecialShop()
{
    if (Places::GoToSpecialShop(CategoryOf(m_ContentInfo->ContentType())))
        CloseItemWindows();
}

void UIItemGetItem::GoShop()
{
    // Stays empty when the shop's condition fails, and that picks the plain shop window below over
    // a page.
    std::optional<SHOP_MODE> mode;
    switch (m_ContentInfo->ContentType()) {
    case SHOP: mode = SHOP_MODE::ITEM; break;
    case SHOP_HONOR:
        // Asked again at the click, as the answer may have changed since the row was drawn.
        if (DimWarManager::IsDimWarAvailable())
            mode = SHOP_MODE::HONOR;
        break;
    case SHOP_GUILD:
        if (IsInGuildAndAllowed())
            mode = SHOP_MODE::GUILD;
        break;
    case SHOP_RIFT:
        if (DimRiftManager::IsDimRiftLevelAvailable())
            mode = SHOP_MODE::DIM_RIFT;
        break;
    default: break;
    }
    // A shop that the player may not use yet still opens, on the page it was last left at.
    const bool opened = mode ? Places::OpenItemShop(*mode)
                             : bool(UIWindowManager::Open<UIFocusWindow>(WindowNames::SHOP_GAME_WINDOW_NAME));
    if (opened)
        CloseItemWindows();
}

void UIItemGetItem::GoGuildRaid()
{
    // Without a guild, or with guild content blocked, the click ends here and no window closes.
    if (!IsInGuildAndAllowed())
        return;
    if (const auto lobby = UIWindowManager::Open<UIPanelGuildLobby>(WindowNames::GUILD_LOBBY_WINDOW_NAME)) {
        // The lobby is set up first, and the raid is then entered through the handler of the
        // lobby's own button.
        lobby->InitGuildLobby();
        lobby->OnClickRaid();
    }
    // A shorter list than that of CloseItemWindows: the equipment info and evolution windows are
    // left alone. It runs even when the lobby did not open.
    for (const auto* name :
         {WindowNames::ITEM_FIND_WINDOW_NAME, WindowNames::ITEM_INFO_WINDOW_NAME, WindowNames::SKILL_INFO_WINDOW_NAME})
        UIWindowManager::Close(name);
}

void UIItemGetItem::GoMission()
{
    if (!CommonUI::OpenMapReadyWindow(m_ContentInfo->ContentId(), m_ContentInfo->ContentOption(), true))
        return;
    CloseItemWindows();
    UIWindowManager::Close(WindowNames::TITANFRAME_PARTS_WINDOW_NAME);
    using LOBBY_MODE = UILobbyScene::LOBBY_MODE;
    const auto hub = UILobbyScene::lobbySceneUI();
    const LOBBY_MODE mode = UILobbyScene::lobbyMode();
    // The lobby is changed only from the three titanframe modes; from another mode, or without a
    // hub, it stays as it is.
    if (hub && (mode == LOBBY_MODE::TITANFRAME_LOBBY || mode == LOBBY_MODE::TITANFRAME_HANGER ||
                mode == LOBBY_MODE::TITANFRAME_PARTS))
        hub->ChangeLobby(false);
}

void UIItemGetItem::GoDoW()
{
    if (CommonUI::OpenDOWSelectWindow(m_ContentInfo->ContentId()))
        CloseItemWindows();
}

void UIItemGetItem::GoEventDungeon()
{
    if (EventDungeonManager::IsInstantiated())
        EventDungeonManager::Instance()->GotoEventDungeon();
    // The move above reports no result, so the windows close whatever came of it.
    CloseItemWindows();
}

void UIItemGetItem::OnClickSweep()
{
    if (!m_ContentInfo)
        return;
    // Both kinds of stage reach the popup as IMapData. A content type other than the two open ones
    // leaves this empty, and the click ends without a popup.
    Ref<const IMapData> stage;
    // Stays 0 for a daily dungeon, the same value UpdateSweepAvailable asks with.
    int difficulty = 0;
    if (m_ContentInfo->ContentType() == MISSION_OPEN) {
        stage = MapAdventureData::GetTableData(m_ContentInfo->ContentId());
        difficulty = m_ContentInfo->ContentOption();
    } else if (m_ContentInfo->ContentType() == DOW_OPEN) {
        stage = StageDailyDungeonData::GetTableData(m_ContentInfo->ContentId());
    }
    if (!stage)
        return;
    if (const auto popup = UIWindowManager::Open<UIPopupMissionSweep>(WindowNames::MISSION_SWEEP_WINDOW_NAME))
        popup->InitSweepPopup(stage, difficulty);
}

} // namespace orvex
