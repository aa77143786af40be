/*
 * Collects the places where one item or orb can be had and shows them as a sorted list. An opening
 * notes the target and its reward packs, then a routine walks the stage tables and, for items
 * only, the guild raid, daily dungeons, shops and event dungeons, adding a row for each match.
 * _ShowGetInfo sorts the rows, passes them to the list controller and releases the wait held on
 * the top UI. Shop and map changes restart the routine, while an item change only refreshes the
 * icon and ticket count. The searched id and need are static, so other screens can read them.
 */
#include "screens/items/UIPopupItemFind.h"

#include "features/pvp/DimRiftManager.h"
#include "foundation/ColorSetData.h"
#include "foundation/ServerClock.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/stages/UIItemGetItem.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "tables/records/account/OpenConditionsData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/items/OrbData.h"
#include "tables/records/rewards/RewardPackData.h"
#include "tables/records/shops/ShopBMData.h"
#include "tables/records/shops/ShopGroupData.h"
#include "tables/records/stages/AreaInfoData.h"
#include "tables/records/stages/EventDungeonData.h"
#include "tables/records/stages/EventDungeonMapListData.h"
#include "tables/records/stages/EventDungeonMapListGroupData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "tables/records/stages/StageDailyDungeonData.h"
#include "ui/GlobalTopUI.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIPopupItemFind, UIPopupWindowBase)
{
    FIELDS(m_compController, m_objGrid, m_compItemIcon, m_scrollItemList, m_txtSweepTicketCount, m_objSweepTicket);
    METHODS(OnClickClose);
}

namespace {

using CONTENT = UIItemGetItem::CONTENT;

/// How the item icon is told to show no amount.
constexpr int NoAmount = -1;
/// A stage lists no more of its difficulties than this.
constexpr int MostRowsPerStage = 51;

// The search lives in static members that outlast any popup, so it is reset by a shutdown step and
// not by a destructor.
const FrameStep restoreDefaults(Phase::Shutdown, "item search", &UIPopupItemFind::RestoreDefaults);

} // namespace

void UIPopupItemFind::RestoreDefaults()
{
    ClearFindingItem();
}

// ---- The published search ----

void UIPopupItemFind::SetFindingItem(int iItemId, int iNeedAmount)
{
    s_iItemId = iItemId;
    s_iNeedAmount = iNeedAmount;
}

// Id 0 means no search: UserItem treats every id below 1 as nothing to look for.
void UIPopupItemFind::ClearFindingItem()
{
    SetFindingItem(0, 0);
}

Ref<GameItem> UIPopupItemFind::UserItem()
{
    if (s_iItemId < 1)
        return nullptr;
    if (const Ref<GameItem> held = UserManager::GetItem(s_iItemId))
        return held;
    // A missing stack is added through UserManager with amount 0, so this lookup can change the
    // player's items. GetItemCountString calls it and shares that effect.
    return UserManager::AddItem(s_iItemId, s_iItemId, 0, false, false);
}

// Gives held over needed, with the held part coloured by whether it suffices. Holding 3 of 5 gives
// 3 in cAmountNotEnough, then a slash and a white 5; holding 5 of 5 already counts as enough. With
// no search both numbers are 0.
std::string UIPopupItemFind::GetItemCountString()
{
    const Ref<GameItem> item = UserItem();
    const int held = item ? item->amount() : 0;
    const std::string colorSet = held >= s_iNeedAmount ? "cAmountEnough" : "cAmountNotEnough";
    return Format("{0}/<color=#ffffff>{1}</color>", ColorSetData::FormatStringWithColorTag(colorSet, held),
                  s_iNeedAmount);
}

// True as soon as one slot sells the item and is not sold out. The checker gets the slot's
// position, not the item id, because the same item may fill several slots: if slot 1 is sold out
// and slot 4 is not, the answer is still true. An empty checker means that no slot counts as sold
// out.
bool UIPopupItemFind::IsSalesInShopGroup(const Ref<const ItemData>& itemData, const ShopGroupRow* shopGroupData,
                                         const IsSoldOut& funcSoldOutChecker)
{
    if (!itemData || !shopGroupData)
        return false;
    const List<GroupItem>& slots = shopGroupData->arrItems();
    for (int i = 0; i < slots.Count(); ++i) {
        if (slots[i].itemID() == itemData->TID && !(funcSoldOutChecker && funcSoldOutChecker(i)))
            return true;
    }
    return false;
}

// ---- Openings ----

void UIPopupItemFind::InitItemFindInfo(const Ref<const ItemData>& itemData, int iNeedAmount)
{
    if (!itemData)
        return;
    m_eFindingTarget = eFindTarget::ITEM;
    m_ItemData = itemData;
    m_iNeedAmount = iNeedAmount;
    // A need below 1 means the popup was opened without a target amount, so the icon shows what
    // the player holds; otherwise it shows the item as a material with its need.
    if (iNeedAmount < 1)
        m_compItemIcon->InitItemData(itemData, UserManager::GetItemCount(itemData->TID));
    else
        m_compItemIcon->InitMaterial(itemData, iNeedAmount);
    RefreshSweepTicket();
    // Hidden until _ShowGetInfo has at least one row, so an opening that finds nothing leaves the
    // grid off.
    m_objGrid->SetActive(false);
    m_lstRewardPacks = itemData->m_lstRewardPackIds;
    ClearFindingItem();
    // Published before the rows are built, so readers of the static search see the new item while
    // the list is still growing.
    SetFindingItem(itemData->TID, iNeedAmount);
    SetFindInfoList();
}

void UIPopupItemFind::InitItemFindInfo(const Ref<const GameItem>& userItem)
{
    if (!userItem || !userItem->data())
        return;
    m_eFindingTarget = eFindTarget::ITEM;
    if (userItem->amount() >= 1)
        m_compItemIcon->InitUserItem(userItem);
    else
        m_compItemIcon->InitItemData(userItem->data(), 0);
    m_ItemData = userItem->data();
    RefreshSweepTicket();
    m_objGrid->SetActive(false);
    m_lstRewardPacks = m_ItemData->m_lstRewardPackIds;
    SetFindInfoList();
}

void UIPopupItemFind::InitOrbFind(const Ref<const OrbData>& orbData)
{
    if (!orbData)
        return;
    // The published search holds item ids only, so an orb opening clears it; otherwise the item
    // searched before would still count as being looked for.
    ClearFindingItem();
    m_orbData = orbData;
    m_eFindingTarget = eFindTarget::ORB;
    m_compItemIcon->InitOrbItem(orbData);
    m_objGrid->SetActive(false);
    // An item brings its own list of packs, but for an orb the list is gathered here by asking
    // each pack. It has to be emptied first, or packs of an earlier opening would add false
    // matches.
    m_lstRewardPacks.Clear();
    // The reward packs are a document table, whose rows its dictionary does not hold: read through it, every orb
    // found nothing and the guide showed an empty list.
    for (const auto& pack : RewardPackData::GetEnumerator()) {
        if (pack->IsIncludedItem(orbData))
            m_lstRewardPacks.Add(pack->TID);
    }
    SetFindInfoList();
}

void UIPopupItemFind::RefreshSweepTicket()
{
    m_txtSweepTicketCount->text(Format("{0}", CommonUI::GetUserItemAmount(SweepTicketItemId)));
}

// ---- The list ----

void UIPopupItemFind::SetFindInfoList()
{
    // The routine clears and fills one shared list across many frames. Two running at once would
    // mix their rows, so the old one is stopped before the new one starts.
    coSetFindInfoList.Stop();
    coSetFindInfoList = StartRoutine(CoSetFindInfoContentList());
}

void UIPopupItemFind::AddRow(int eContentType, int iId, int iOption, bool bIsLocked)
{
    // The content type travels as an int because the CONTENT alias exists only in this file and
    // the class declaration does not use it.
    m_lstContentInfoList.Add(ItemFindContentInfo::CreateContentInfo(CONTENT(eContentType), iId, iOption, bIsLocked));
}

// Builds the rows one per frame to spread the cost of walking the tables. A target change or a
// closed popup can come between two frames, so every restart goes through SetFindInfoList and
// every stop on hiding through StopRoutines.
Routine UIPopupItemFind::CoSetFindInfoContentList()
{
    m_lstContentInfoList.Clear();
    // The wait is raised only if it is not already held. A restart stops the old routine before it
    // could release its wait, so the new one takes it over: three rebuilds in a row still raise
    // the counter once and lower it once.
    if (!m_bHoldsWait)
        GlobalTopUI::IncWaiting(1, WaitName);
    m_bHoldsWait = true;
    UserManager::RefreshDailyInitLocal();
    const bool isItem = m_eFindingTarget == eFindTarget::ITEM;
    // ListPaidShop compares wares with this id, so it must be set before the shops are walked. Orb
    // searches skip that part and leave it alone.
    if (isItem)
        m_iItemId = m_ItemData->TID;

    // Orbs are looked for only in TITANFRAME missions, items in every mission type.
    for (const auto& [id, stage] : MapAdventureData::dataDictionary()) {
        if (!isItem && stage->MissionType() != MapAdventureData::MISSIONTYPE::TITANFRAME)
            continue;
        const Ref<const AreaInfoData> area = AreaInfoData::GetTableData(stage->m_iArea);
        int rows = 0;
        for (const auto& [difficulty, info] : stage->dicDiffInfo()) {
            // The count starts again for each stage and rises only with an added row, so
            // difficulties that do not match do not use up the limit.
            if (rows >= MostRowsPerStage)
                break;
            if (!m_lstRewardPacks.Contains(info->m_iRewardPack))
                continue;
            // Hell is left out entirely, not shown as locked, while its area has
            // m_bHellOpenCondition false. A stage without area data skips this test.
            if (difficulty == int(MapAdventureData::DIFFICULTY::HELL) && area && !area->m_bHellOpenCondition)
                continue;
            const Ref<const OpenConditionsData> condition = OpenConditionsData::GetTableData(info->m_iOpenConditions);
            // No condition row means the difficulty is open. A failed condition still adds the
            // row, marked as locked.
            const bool locked = condition && !condition->CheckCondition(false);
            AddRow(int(locked ? CONTENT::MISSION_LOCKED : CONTENT::MISSION_OPEN), id, difficulty, locked);
            ++rows;
            co_await NextFrame();
        }
    }
    if (isItem) {
        // The guild raid is matched by the item's group and not by reward packs, and it is listed
        // only for guild members.
        if (m_ItemData->m_iGroupID == ItemData::KESTREL_SKILL_UPGRADE_MATERIAL_GROUP_ID &&
            GuildManager::isJoinedGuild()) {
            AddRow(int(CONTENT::GUILD_RAID), 0, 0, false);
            co_await NextFrame();
        }
        for (const auto& [id, stage] : StageDailyDungeonData::dataDictionary()) {
            if (!m_lstRewardPacks.Contains(stage->m_iCompleteRewardID))
                continue;
            const bool open = UserManager::IsDOWEnterAvailable(stage);
            AddRow(int(open ? CONTENT::DOW_OPEN : CONTENT::DOW_LOCKED), id, stage->m_iDifficulty, !open);
            co_await NextFrame();
        }
        ListPaidShop();
        ListShops();
        ListEventDungeon();
    }
    _ShowGetInfo();
}

// Lists at most one row per shop kind, using the first matching product the dictionary yields. If
// two PACKAGE products both contain the item, only the first becomes a row. Products that fail
// CheckShopBMBuyInfo are passed over before any matching.
void UIPopupItemFind::ListPaidShop()
{
    using SHOP_KIND = ShopData::SHOP_KIND;
    List<SHOP_KIND> added;
    for (const auto& [id, product] : ShopBMData::dataDictionary()) {
        if (!UserManager::CheckShopBMBuyInfo(product))
            continue;
        bool matches = m_lstRewardPacks.Contains(product->m_iRewardId);
        // A product also matches when it sells the item directly, outside its reward pack; a ware
        // with count 0 does not count.
        for (const auto& ware : product->m_lstItems)
            matches = matches || (ware.m_iCount >= 1 && ware.m_iId == m_iItemId);
        if (!matches || added.Contains(product->m_eShopKind))
            continue;
        switch (product->m_eShopKind) {
        case SHOP_KIND::SPECIAL_PACKAGE: AddRow(int(CONTENT::SHOP_SPECIAL_PACKAGE), product->m_iId, 0, false); break;
        case SHOP_KIND::PACKAGE: AddRow(int(CONTENT::SHOP_PACKAGE), product->m_iId, 0, false); break;
        case SHOP_KIND::KESTREL_PIECE_GACHA: AddRow(int(CONTENT::SHOP_SUMMON), product->m_iId, 0, false); break;
        // This continue belongs to the loop, not the switch: other kinds get no row and are not
        // noted as added.
        default: continue;
        }
        added.Add(product->m_eShopKind);
    }
}

// Adds one row per shop that still has the item in an unsold slot. Each shop pairs its own group
// table with its own sold-out check, and the two must match, since the check works on slot
// positions within that group. A group id without a table row gives a null pointer, which
// IsSalesInShopGroup answers with false.
void UIPopupItemFind::ListShops()
{
    const auto offers = [this](const ShopGroupRow* group, bool (*soldOut)(int)) {
        return IsSalesInShopGroup(m_ItemData, group, soldOut);
    };
    // The raw pointer stays valid during the call because the temporary reference behind it lives
    // until the whole condition has been evaluated.
    if (offers(ShopGroupData::GetTableData(UserManager::UserShopGroupID().Value()).get(),
               &UserManager::IsShopSlotSoldOut))
        AddRow(int(CONTENT::SHOP), 0, 0, false);
    if (offers(HonorShopGroupData::GetTableData(UserManager::UserHonorShopGroupID().Value()).get(),
               &UserManager::IsHonorShopSlotSoldOut))
        AddRow(int(CONTENT::SHOP_HONOR), 0, 0, false);
    // Membership is tested first, so for a player without a guild the guild shop is not looked up
    // at all. The rift shop below is guarded the same way by its level.
    if (GuildManager::isJoinedGuild() &&
        offers(GuildShopGroupData::GetTableData(UserManager::UserGuildShopGroupID().Value()).get(),
               &UserManager::IsGuildShopSlotSoldOut))
        AddRow(int(CONTENT::SHOP_GUILD), 0, 0, false);
    if (DimRiftManager::IsDimRiftLevelAvailable() &&
        offers(RiftShopGroupData::GetTableData(UserManager::UserDimRiftShopGroupID().Value()).get(),
               &UserManager::IsDimRiftShopSlotSoldOut))
        AddRow(int(CONTENT::SHOP_RIFT), 0, 0, false);
}

void UIPopupItemFind::ListEventDungeon()
{
    if (!UserManager::IsEventDungeonAvailable())
        return;
    const DateTime now = ServerClock::currentServerTime;
    for (const auto& [id, dungeon] : EventDungeonData::dataDictionary()) {
        const Ref<const EventDungeonMapListGroupData> maps = EventDungeonMapListGroupData::GetTableData(id);
        if (!maps)
            continue;
        for (const auto& map : maps->EventDungeonMapList()) {
            if (!m_lstRewardPacks.Contains(map->m_iCompleteRewardID))
                continue;
            // The start belongs to the period and the end does not: for a dungeon from 10:00 to
            // 12:00, 10:00 is running and 12:00 is over. Outside the period the row is still
            // added, but locked.
            const bool running = dungeon->m_ConStartTime <= now && dungeon->m_ConEndTime > now;
            // Returns after the first matching map, so the whole search adds at most one event
            // dungeon row.
            return AddRow(int(CONTENT::EVENT_DUNGEON), id, map->TID, !running);
        }
    }
}

void UIPopupItemFind::_ShowGetInfo()
{
    if (!m_lstContentInfoList.IsEmpty()) {
        // Orders by content type, then by higher option first, then by lower id. Within one type,
        // rows with option and id (1, 5), (2, 9) and (2, 3) come out as (2, 3), (2, 9), (1, 5).
        m_lstContentInfoList.Sort([](const Ref<const ItemFindContentInfo>& a, const Ref<const ItemFindContentInfo>& b) {
            if (a->ContentType() != b->ContentType())
                return int(a->ContentType()) < int(b->ContentType());
            if (a->ContentOption() != b->ContentOption())
                return a->ContentOption() > b->ContentOption();
            return a->ContentId() < b->ContentId();
        });
        m_objGrid->SetActive(true);
        m_compController->InitItemList(m_lstContentInfoList, true);
    }
    // Released even when nothing was found, or the wait would outlast the search. The exchange
    // clears the flag in the same step, so StopRoutines cannot lower the counter a second time.
    if (std::exchange(m_bHoldsWait, false))
        GlobalTopUI::DecWaiting(1, WaitName);
    coCreateList.Stop();
    coCreateList = StartRoutine(_CoInitScroll());
}

// The scrollbar is moved only after two frame ends, not in the frame in which the controller
// received the rows. The sweep ticket display is shown only when there are rows.
Routine UIPopupItemFind::_CoInitScroll()
{
    m_objSweepTicket->SetActive(!m_lstContentInfoList.IsEmpty());
    co_await EndOfFrame();
    co_await EndOfFrame();
    m_scrollItemList->value(1);
}

// A routine stopped halfway never reaches _ShowGetInfo, so the wait it raised has to be released
// here.
void UIPopupItemFind::StopRoutines()
{
    coSetFindInfoList.Stop();
    coCreateList.Stop();
    if (std::exchange(m_bHoldsWait, false))
        GlobalTopUI::DecWaiting(1, WaitName);
}

// ---- Life ----

void UIPopupItemFind::OnEnable()
{
    UIPopupWindowBase::OnEnable();
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    if (m_eFindingTarget == eFindTarget::ITEM) {
        UserManager::UserShopGroupID().AddObserverOnce({this, &UIPopupItemFind::OnChangedShopGroupID});
        UserManager::UserShopSlotState().AddObserverOnce({this, &UIPopupItemFind::OnChangedShopGroupID});
        UserManager::UserHonorShopGroupID().AddObserverOnce({this, &UIPopupItemFind::OnChangedHonorShopGroupID});
        UserManager::UserHonorShopSlotState().AddObserverOnce({this, &UIPopupItemFind::OnChangedHonorShopGroupID});
        UserManager::onItemUpdated.AddOnce(this, &UIPopupItemFind::OnUpdatedItem);
    }
    UserManager::onMapInfo.AddOnce(this, &UIPopupItemFind::OnChangedMapInfo);
}

void UIPopupItemFind::OnDisable()
{
    UIPopupWindowBase::OnDisable();
    m_bWaitUpdateUntilFocus = false;
    // Removed without asking for the target, because it may have changed from item to orb since
    // OnEnable; the same test here could leave item observers behind.
    UserManager::UserShopGroupID().DelObserver({this, &UIPopupItemFind::OnChangedShopGroupID});
    UserManager::UserShopSlotState().DelObserver({this, &UIPopupItemFind::OnChangedShopGroupID});
    UserManager::UserHonorShopGroupID().DelObserver({this, &UIPopupItemFind::OnChangedHonorShopGroupID});
    UserManager::UserHonorShopSlotState().DelObserver({this, &UIPopupItemFind::OnChangedHonorShopGroupID});
    UserManager::onItemUpdated.Remove(this, &UIPopupItemFind::OnUpdatedItem);
    UserManager::onMapInfo.Remove(this, &UIPopupItemFind::OnChangedMapInfo);
    StopRoutines();
}

// Shared end of the shop and map observers. An inactive popup is not rebuilt, and neither is one
// for which CheckWaitUpdate asks to wait; OnFocused catches up on a deferred update.
void UIPopupItemFind::RebuildWhenFocused()
{
    if (node()->activeInHierarchy() && !CheckWaitUpdate())
        SetFindInfoList();
}

void UIPopupItemFind::OnChangedShopGroupID()
{
    RebuildWhenFocused();
}

void UIPopupItemFind::OnChangedHonorShopGroupID()
{
    RebuildWhenFocused();
}

void UIPopupItemFind::OnChangedMapInfo()
{
    RebuildWhenFocused();
}

// A changed item cannot alter where it is found through stages, so only the icon and the ticket
// count are redrawn and the rows stay.
void UIPopupItemFind::OnUpdatedItem()
{
    if (CheckWaitUpdate())
        return;
    if (m_eFindingTarget == eFindTarget::ORB)
        m_compItemIcon->InitOrbItem(m_orbData);
    else if (m_iNeedAmount < 1)
        m_compItemIcon->InitItemData(m_ItemData, NoAmount);
    else
        m_compItemIcon->InitMaterial(m_ItemData, m_iNeedAmount);
    RefreshSweepTicket();
}

void UIPopupItemFind::OnFocused()
{
    UIPopupWindowBase::OnFocused();
    // Reads and clears the deferred mark in one step, so one return to focus repeats the opening
    // once. Without the mark the list is left as it is.
    if (!std::exchange(m_bWaitUpdateUntilFocus, false))
        return;
    if (m_eFindingTarget == eFindTarget::ORB)
        InitOrbFind(m_orbData);
    else
        InitItemFindInfo(m_ItemData, m_iNeedAmount);
}

void UIPopupItemFind::OnClickClose()
{
    UIPopupWindowBase::OnClickClose();
    // The published search ends with closing and not with hiding: OnDisable leaves it in place, so
    // both ways of closing clear it themselves.
    ClearFindingItem();
}

void UIPopupItemFind::OnEventEscape()
{
    UIPopupWindowBase::OnEventEscape();
    ClearFindingItem();
}

} // namespace orvex
