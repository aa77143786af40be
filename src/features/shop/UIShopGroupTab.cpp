/*
 * Runs the five refreshing shops through a shared row and tab, which ask shop() for the GroupShop
 * constant holding their state, table, price list and requests. InitItemList rebuilds the rows
 * from the current group and updates the refresh price icon. A tap on a row asks for confirmation
 * and then sends group and slot, while sold-out marks follow slotState on their own. The
 * piece-point and guild tabs replace parts of the common locking, and the guild tab also counts
 * down to its opening in OnUpdate.
 */
#include "features/shop/UIShopGroupTab.h"

#include "features/shop/UIPopupPieceShopSell.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/HubServices.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Scalar.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "protocol/common/Refresh.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/guild/GuildManager.h"
#include "state/guild/GuildMember.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/rewards/PriceListData.h"
#include "tables/records/shops/ShopGroupData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIPriceListData.h"

namespace orvex {

REFLECT(UIShopGroupItem, Component)
{
    FIELDS(m_compItemIcon, m_compPrice, m_objLockBuy, m_objSoldOut);
    METHODS(OnClickBuyItem);
}

// The row types reflect nothing beyond the base: a shop's row differs only in the GroupShop that
// its shop() returns.
REFLECT(UIShopRandomItem, UIShopGroupItem) {}
REFLECT(UIShopHonorItem, UIShopGroupItem) {}
REFLECT(UIShopGuildItem, UIShopGroupItem) {}
REFLECT(UIShopPieceItem, UIShopGroupItem) {}
REFLECT(UIShopDimRiftItem, UIShopGroupItem) {}

REFLECT(UIShopGroupTab, UIShopTabBase)
{
    FIELDS(m_objLock, m_objDisable, m_objDisableLock, m_txtBlock, m_objNoGoods);
    METHODS(OnClickRefreshNow, OnClickOpenCondition);
}

REFLECT(UIShopRandom, UIShopGroupTab) {}
REFLECT(UIShopHonor, UIShopGroupTab) {}
REFLECT(UIShopGuild, UIShopGroupTab) {}
REFLECT(UIShopPiece, UIShopGroupTab) {}
REFLECT(UIShopDimRift, UIShopGroupTab) {}

namespace {

using enum ERefreshType;

template <class Table>
Ref<const ShopGroupRow> GroupOf(int iGroupID)
{
    return Table::GetTableData(iGroupID);
}

void BuyGuildSlot(int iGroupID, int iSlotNo)
{
    NetworkManager::RequestGuildShopBuy(iGroupID, iSlotNo);
}

// Adapts the guild request to GroupShop::refresh, which takes only the refresh type. The guild's
// ID is read at the moment of the call, so a change of guild is picked up although the GUILD
// constant is built once.
void RefreshGuildShop(ERefreshType eType)
{
    NetworkManager::RequestGuildShopRefresh(GuildManager::GuildGuid, eType);
}

/// The piece-point shop opens with a hero at this evolution and upgrade.
constexpr int PieceShopEvolution = Character::MAX_EVOLUTION_COUNT;
constexpr int PieceShopUpgrade = Character::MAX_UPGRADE_COUNT;

/// A hero with this many pieces brings up the piece-sell popup whenever the list is built.
constexpr int PiecesToOfferSale = 2;

} // namespace

// Values follow the field order of GroupShop. The last two, hasSoldOutMarker and marksNeededItems,
// are both bool, so swapping them would still compile: here a sold slot keeps its cover and needed
// goods get the mark.
const GroupShop GroupShop::ITEM{&UserManager::itemShop,
                                &GroupOf<ShopGroupData>,
                                5,
                                &NetworkManager::RequestItemShopRefresh,
                                &NetworkManager::RequestItemShopBuy,
                                false,
                                true};
const GroupShop GroupShop::HONOR{&UserManager::honorShop,
                                 &GroupOf<HonorShopGroupData>,
                                 40,
                                 &NetworkManager::RequestHonorShopRefresh,
                                 &NetworkManager::RequestHonorShopBuy,
                                 false,
                                 true};
const GroupShop GroupShop::GUILD{
    &UserManager::guildShop, &GroupOf<GuildShopGroupData>, 41, &RefreshGuildShop, &BuyGuildSlot, true, true};
const GroupShop GroupShop::PIECE{&UserManager::piecePointShop,
                                 &GroupOf<PiecePointShopGroupData>,
                                 44,
                                 &NetworkManager::RequestPiecePointShopRefresh,
                                 &NetworkManager::RequestPiecePointShopBuy,
                                 true,
                                 false};
const GroupShop GroupShop::DIM_RIFT{&UserManager::dimRiftShop,
                                    &GroupOf<RiftShopGroupData>,
                                    45,
                                    &NetworkManager::RequestRiftShopRefresh,
                                    &NetworkManager::RequestRiftShopBuy,
                                    false,
                                    true};

// ---- Rows ----

void UIShopGroupItem::InitItem(const GroupItem& groupItem)
{
    // This is the slot's place in the group, not the row's place on screen, because BuildRows
    // skips empty slots. If the slot at index 1 is empty, the row after index 0 holds index 2 and
    // buys slot number 3.
    m_iSlotIndex = groupItem.slotIndex();
    const auto itemData = ItemData::GetTableData(groupItem.itemID());
    if (m_compItemIcon) {
        m_compItemIcon->InitItemData(itemData, groupItem.amount());
        if (shop().marksNeededItems) {
            m_compItemIcon->ShowNewMark(itemData && itemData->m_eItemType != ItemData::TYPE::KESTREL_PIECE &&
                                        UserManager::IsItemNeedKestrelExist(itemData));
        }
    }
    if (m_compPrice)
        m_compPrice->InitPriceList(groupItem.priceID(), 0, 1);
}

void UIShopGroupItem::OnStart()
{
    shop().state().slotState.AddObserver({this, &UIShopGroupItem::OnChangedSoldOut}, true);
}

void UIShopGroupItem::OnDestroy()
{
    shop().state().slotState.DelObserver({this, &UIShopGroupItem::OnChangedSoldOut});
}

// A row with no slot yet (index -1) counts as unsold. In the guild and piece-point shops the
// marker shows the sale and the cover is switched off; in the other three the cover shows it.
void UIShopGroupItem::OnChangedSoldOut()
{
    const bool isSoldOut = m_iSlotIndex >= 0 && shop().state().IsSoldOut(m_iSlotIndex);
    if (shop().hasSoldOutMarker) {
        if (m_objSoldOut)
            m_objSoldOut->SetActive(isSoldOut);
        if (m_objLockBuy)
            m_objLockBuy->SetActive(false);
    } else if (m_objLockBuy) {
        m_objLockBuy->SetActive(isSoldOut);
    }
}

void UIShopGroupItem::OnClickBuyItem()
{
    if (m_iSlotIndex < 0)
        return;
    // Kept from the tap until SendBuy, so a refresh that arrives while the confirmation is open
    // does not change the group that the request names.
    m_iGroupID = shop().state().groupID;
    const auto group = shop().group(m_iGroupID);
    if (!group || m_iSlotIndex >= group->arrItems().Count())
        return;
    const GroupItem& goods = group->arrItems()[m_iSlotIndex];
    const auto itemData = ItemData::GetTableData(goods.itemID());
    if (!itemData)
        return;
    // The mask is the server's to judge: a tap on a sold slot is refused by its reply.
    CommonUI::OpenConfirmBuy(StringData::GetLocalizedString(itemData->m_szName), goods.amount(), goods.priceID(), 0,
                             {this, &UIShopGroupItem::SendBuy});
}

void UIShopGroupItem::SendBuy()
{
    shop().buy(m_iGroupID, slotNo());
}

// ---- The tab ----

void UIShopGroupTab::OnCreate()
{
    UIShopTabBase::OnCreate();
    shop().state().groupID.AddObserver({this, &UIShopGroupTab::OnChangedShopGroupID});
    UserManager::UserLevel().AddObserver({this, &UIShopGroupTab::RefreshLock});
}

void UIShopGroupTab::OnDestroy()
{
    shop().state().groupID.DelObserver({this, &UIShopGroupTab::OnChangedShopGroupID});
    UserManager::UserLevel().DelObserver({this, &UIShopGroupTab::RefreshLock});
}

void UIShopGroupTab::OnEnable()
{
    UIShopTabBase::OnEnable();
    // A shop that has never been stocked (a new player's) opened empty until Refresh was tapped; it takes its first
    // goods at once, as the piece-point and guild shops do.
    if (isOpen() && shopGroupID() == 0)
        shop().refresh(RT_FREE_REFRESH);
    RefreshLock();
}

void UIShopGroupTab::OnDisable()
{
    ShowCurrency(false);
}

void UIShopGroupTab::OnClickTab(bool isOn)
{
    UIShopTabBase::OnClickTab(isOn);
    ShowCurrency(isOn);
}

void UIShopGroupTab::RefreshLock()
{
    if (m_objLock)
        m_objLock->SetActive(!isOpen());
    if (m_toggleTab)
        m_toggleTab->interactable(isEnableToggle());
}

void UIShopGroupTab::InitItemList(int iShopGroupID)
{
    if (!m_gridRoot)
        return;
    BuildRows(iShopGroupID);
    ShowRefreshPrice();
}

// Starts from an empty grid, so a second call does not double the rows. Expects m_gridRoot to be
// set, which both callers check. An unknown group gives no rows.
void UIShopGroupTab::BuildRows(int iShopGroupID)
{
    m_gridRoot->ClearItems();
    int shown = 0;
    if (const auto group = shop().group(iShopGroupID)) {
        for (const GroupItem& goods : group->arrItems()) {
            if (goods.isEmptySlot())
                continue;
            if (const auto row = m_gridRoot->CreateItem<UIShopGroupItem>(true)) {
                row->InitItem(goods);
                ++shown;
            }
        }
    }
    // A shop that the server has not filled yet (no group before its first refresh) says how to fill it, rather
    // than stand empty under a clock at zero.
    m_objNoGoods->SetActive(shown == 0);
}

// Sets only the currency's icon, taken from the price step that the shop's refresh count selects;
// the amount is read in OnClickRefreshNow.
void UIShopGroupTab::ShowRefreshPrice()
{
    const auto priceList = PriceListData::GetTableData(shop().refreshPriceListID);
    if (priceList && m_sprPriceIcon) {
        const PriceData price = priceList->GetPrice(shop().state().refreshCount);
        m_sprPriceIcon->SetSpriteAsync(VornDefines::GetMoneySpritePath(price.m_ePriceType));
    }
}

// A timer at or below zero makes the refresh free and skips the popup. Otherwise the refresh count
// picks the price: at count 2 the popup quotes GetPrice(2), and the request goes out only on a
// yes.
void UIShopGroupTab::OnClickRefreshNow()
{
    if (shopGroupRemainTime() <= 0) {
        shop().refresh(RT_FREE_REFRESH);
        return;
    }
    const auto priceList = PriceListData::GetTableData(shop().refreshPriceListID);
    if (!priceList)
        return;
    // The shop's own count: the tab's count stays 0 on the honor, piece-point and rift tabs, which priced every paid
    // refresh at the first step while the server charged the next.
    const int buyCount = shop().state().refreshCount;
    if (!priceList->CheckCondition(buyCount))
        return;
    const PriceData price = priceList->GetPrice(buyCount);
    // The lambda holds a reference to a static GroupShop constant and not to the tab, so the
    // answer can arrive after the tab is gone.
    const GroupShop& kind = shop();
    GlobalTopUI::OpenYesNoPopUp(
        PopupText::Finished(StringData::FormatLocalizedString(
            "STRING_CODE_ASK_SHOP_REFRESH_ITEM", StringData::FormatNumberWithCommaString(price.m_iAmount),
            StringData::GetTextMoneyName(price.m_ePriceType), buyCount)),
        {Forever, [&kind] { kind.refresh(RT_PAID_REFRESH); }});
}

void UIShopGroupTab::OnClickOpenCondition()
{
    const std::string text = openConditionText();
    if (!text.empty())
        GlobalTopUI::OpenOkPopUp(PopupText::Finished(text));
}

// ---- Honor ----

bool UIShopHonor::isOpen() const
{
    return UserManager::IsDimWarAvailable();
}

std::string UIShopHonor::openConditionText() const
{
    return StringData::FormatLocalizedString("STRING_CODE_CONDITION_SHOP_HONOR",
                                             VornDefines::ARENA_ENTRY_LIMIT_USER_LEVEL);
}

void UIShopHonor::ShowCurrency(bool bShow)
{
    HubServices::ShowHonorPoint(bShow);
}

// Empty text hides the label's node, so a caller clears the countdown by passing an empty string.
// Callers must have tested m_txtBlock first.
void UIShopGroupTab::ShowBlock(const std::string& text)
{
    m_txtBlock->text(text);
    m_txtBlock->node()->SetActive(!text.empty());
}

// ---- Piece points ----

bool UIShopPiece::isOpen() const
{
    return UserManager::IsKestrelAvaiablePiecePointShop();
}

std::string UIShopPiece::openConditionText() const
{
    return StringData::FormatLocalizedString("STRING_CODE_CONDITION_SHOP_PIECE", PieceShopEvolution, PieceShopUpgrade);
}

void UIShopPiece::ShowCurrency(bool bShow)
{
    HubServices::ShowPiecePoint(bShow);
}

// Uses the disable nodes in place of m_objLock, and both follow the same test because this shop
// has a single condition. It opens on a hero's progress, not on a date, so the countdown label is
// kept hidden.
void UIShopPiece::RefreshLock()
{
    const bool open = isOpen();
    if (m_toggleTab)
        m_toggleTab->interactable(open);
    if (m_objDisable)
        m_objDisable->SetActive(!open);
    if (m_objDisableLock)
        m_objDisableLock->SetActive(!open);
    if (m_txtBlock)
        ShowBlock("");
}

void UIShopPiece::OnEnable()
{
    UIShopTabBase::OnEnable();
    if (isOpen() && shopGroupID() == 0)
        shop().refresh(RT_FREE_REFRESH);
    RefreshLock();
}

void UIShopPiece::InitItemList(int iShopGroupID)
{
    if (m_gridRoot)
        BuildRows(iShopGroupID);
    ShowRefreshPrice();
    // Runs at each list build, after the goods are in place. One hero with 2 pieces is enough to
    // open the popup; heroes with 1 piece each, however many, are not.
    const auto heroes = UserManager::CollectKestrelAvaiablePiecePointShop();
    const bool hasSurplus =
        heroes.Exists([](const auto& hero) { return hero->holdPieceItemCount() >= PiecesToOfferSale; });
    if (hasSurplus)
        UIPopupPieceShopSell::OpenPieceShopSell();
}

// ---- Rift points ----

bool UIShopDimRift::isOpen() const
{
    return UserManager::IsDimRiftLevelAvailable();
}

std::string UIShopDimRift::openConditionText() const
{
    return StringData::GetUserLevelLimit(VornDefines::DIM_RIFT_LIMIT_USER_LEVEL);
}

void UIShopDimRift::ShowCurrency(bool bShow)
{
    HubServices::ShowDimRiftPoint(bShow);
}

// ---- Guild ----

void UIShopGuild::OnCreate()
{
    // Goes straight to UIShopTabBase, past the group tab's OnCreate, so its observers are not
    // added: the group ID is watched from OnEnable to OnDisable, and the lock depends on
    // membership, not on user level.
    UIShopTabBase::OnCreate();
    m_bIsJoinedGuild = GuildManager::isJoinedGuild();
    // Until the player's member record is read, the opening lies at the end of time and the tab
    // counts as blocked, so it cannot open by default.
    m_dateOpenContents = DateTime::MaxValue;
    m_bIsBlocked = true;
}

void UIShopGuild::OnEnable()
{
    UIShopTabBase::OnEnable();
    shop().state().groupID.AddObserver({this, &UIShopGuild::OnChangedShopGroupID}, true);
    m_bIsBlocked = true;
    m_bIsJoinedGuild = GuildManager::isJoinedGuild();
    if (m_bIsJoinedGuild) {
        if (shopGroupID() == 0)
            shop().refresh(RT_FREE_REFRESH);
        if (GuildManager::Instance())
            ReadOpenTime();
    }
    RefreshLock();
}

// Fills the opening time at once if the player's member record is already loaded, and OnEnable
// then refreshes the lock. Otherwise OnGuildMembers finishes the job when the list arrives. The
// caller must have checked that GuildManager::Instance() is not null.
void UIShopGuild::ReadOpenTime()
{
    const auto guild = GuildManager::Instance();
    if (const auto mine = guild->GetGuildMemberMine()) {
        m_dateOpenContents = mine->dateOpenContents();
        m_bIsBlocked = GuildManager::IsBlockContents(m_dateOpenContents);
        return;
    }
    // Subscribed before the request goes out, so the reply cannot be missed. The handler stays
    // until OnDisable, and a later member list updates the opening time again.
    guild->onGuildMembers.Add(this, [this](const GuildManager::Members&) { OnGuildMembers(); });
    guild->RefreshGuildInfo(false);
}

void UIShopGuild::OnGuildMembers()
{
    const auto guild = GuildManager::Instance();
    const auto mine = guild ? guild->GetGuildMemberMine() : nullptr;
    if (!mine)
        return;
    m_dateOpenContents = mine->dateOpenContents();
    m_bIsBlocked = GuildManager::IsBlockContents(m_dateOpenContents);
    RefreshLock();
}

void UIShopGuild::OnDisable()
{
    UIShopGroupTab::OnDisable();
    shop().state().groupID.DelObserver({this, &UIShopGuild::OnChangedShopGroupID});
    if (const auto guild = GuildManager::Instance())
        guild->onGuildMembers.RemoveAll(this);
}

// A member still waiting gets m_objDisable without m_objDisableLock; a player outside a guild gets
// both.
void UIShopGuild::RefreshLock()
{
    if (m_toggleTab)
        m_toggleTab->interactable(isEnableToggle());
    if (m_objDisable)
        m_objDisable->SetActive(!isEnableToggle());
    if (m_objDisableLock)
        m_objDisableLock->SetActive(!m_bIsJoinedGuild);
    if (m_txtBlock)
        ShowBlock("");
    // The label was just cleared, so the remembered second is dropped too; otherwise OnUpdate
    // would see no change and leave the label empty until the next second.
    m_iLastBlockSeconds = -1;
    SetToggleNewMark(false);
}

void UIShopGuild::OnUpdate()
{
    // A tab outside a guild does no per-frame work.
    if (!m_bIsJoinedGuild)
        return;
    UIShopTabBase::OnUpdate();
    if (!m_bIsBlocked)
        return;
    // Past the check above, only a waiting member is left. Leaving the guild during the wait locks
    // the tab again and ends the per-frame work.
    m_bIsJoinedGuild = GuildManager::isJoinedGuild();
    if (!m_bIsJoinedGuild) {
        m_bIsBlocked = true;
        RefreshLock();
        return;
    }
    m_bIsBlocked = GuildManager::IsBlockContents(m_dateOpenContents);
    // The end of the wait opens the tab from here, without a new member list. With no label there
    // is no countdown to write, so the lock is refreshed instead.
    if (!m_bIsBlocked || !m_txtBlock) {
        RefreshLock();
        return;
    }
    // Rounds up so that the clock reaches zero only when the time is over: 3599.2 seconds left
    // count as 3600. The text is rebuilt only when the whole second changes.
    const int seconds =
        std::max(0, Math::CeilToInt(VornDefines::GetRemainTime(m_dateOpenContents, ServerClock::currentServerTime)));
    if (seconds == m_iLastBlockSeconds)
        return;
    m_iLastBlockSeconds = seconds;
    ShowBlock(StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::HH_MM_SS));
}

std::string UIShopGuild::openConditionText() const
{
    if (GuildManager::isJoinedGuild())
        return StringData::GetLocalizedString("STRING_ERROR_RC_24_HOUR_AFTER_GUILD_JOIN");
    return StringData::GetLocalizedString("STRING_CODE_CONDITION_SHOP_GUILD");
}

void UIShopGuild::ShowCurrency(bool bShow)
{
    HubServices::ShowGuildCoin(bShow);
}

} // namespace orvex
