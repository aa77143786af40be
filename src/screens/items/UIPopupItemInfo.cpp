/*
 * Shows one item and, for a craftable one, a slider that chooses how many to make from its
 * material. InitItemInfo redraws the icon, the guild trade button and the craft section from the
 * tables and the user's current holdings, so an inventory change is handled by filling again with
 * the same id and need. m_iItemID and m_iNeedAmount describe the current view; pressing a material
 * pushes that pair on m_stackItemIDs, and closing pops it. Crafting and its result are separate:
 * OnClickCraft sends a request, and OnCraftFinished plays the effect.
 */
#include "screens/items/UIPopupItemInfo.h"

#include "features/guild/UIPanelGuildLobby.h"
#include "features/guild/activities/UIGuildTradeReqItem.h"
#include "features/guild/activities/UIPopupGuildTradeItemReq.h"
#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/items/UIPopupItemFind.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "state/guild/GuildMember.h"
#include "state/guild/GuildTradeReqMemberInfo.h"
#include "tables/records/guild/GuildTradeData.h"
#include "tables/records/items/ItemData.h"
#include "ui/UIGridRoot.h"
#include "ui/UINewIcon.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIPriceListData.h"

namespace orvex {

REFLECT(UIPopupItemInfo::ReqGuildTradeUI)
{
    FIELDS(goRoot, btnReqGuildTrade, goDisableRoot, goDisableLock, disableNextReqRemainTime);
}

REFLECT(UIPopupItemInfo, UIPopupWindowBase)
{
    FIELDS(m_compItemIcon, m_txtItemDesc, m_objCraftInfo, m_gridCraftItemRoot, m_objDisableCraft, m_compPriceListCraft,
           m_objCraftEffect, m_sliderCraftAmount, m_txtMinCraftAmount, m_txtMaxCraftAmount, m_txtCurrCraftAmount,
           m_reqGuildTrade, m_arrDisableUIForVisitOtherUser);
    METHODS(OnClickCraft, OnClickIncCraftAmount, OnClickDecCraftAmount, OnSliderCraftAmount, OnClickFindItem,
            OnClickRequestGuildTrade, OnClickClose);
}

namespace {

// A null record counts as holding 0, so callers need no check of their own.
int HeldAmount(int iItemID)
{
    const Ref<GameItem> item = UserManager::GetItemID(iItemID);
    return item ? item->amount() : 0;
}

} // namespace

// The subscription is not tied to showing and hiding, which is why OnItemUpdated tests for
// visibility itself.
void UIPopupItemInfo::OnCreate()
{
    UIPopupWindowBase::OnCreate();
    UserManager::onItemUpdated.Add(this, &UIPopupItemInfo::OnItemUpdated);
}

void UIPopupItemInfo::InitItemInfo(int iItemID, int iNeedItemAmount)
{
    // Stored before the fill, because the overload below reads it to choose the kind of icon. A
    // negative need becomes 0, so -3 and 0 both give the plain icon.
    m_iNeedAmount = std::max(iNeedItemAmount, 0);
    if (const Ref<const ItemData> item = ItemData::GetTableData(iItemID))
        InitItemInfo(item);
}

void UIPopupItemInfo::InitItemInfo(const Ref<const ItemData>& itemData)
{
    // Cleared first, so that a null record leaves 0 here and not the id of the item shown before.
    m_iItemID = 0;
    if (!itemData)
        return;
    m_ItemData = itemData;
    m_txtItemDesc->text(StringData::GetLocalizedString(itemData->m_szDesc));
    m_iItemID = itemData->TID;
    // Needs m_iItemID to be set already, since the trade button is shown or hidden by that id.
    onInitItemInfo();

    const int held = HeldAmount(m_iItemID);
    if (m_iNeedAmount < 1) {
        m_compItemIcon->InitItemData(itemData, held);
    } else {
        m_compItemIcon->InitMaterial(itemData, m_iNeedAmount);
        m_compItemIcon->SetMaterialAmount(held, m_iNeedAmount);
    }

    if (itemData->isCraftAvailable()) {
        ShowCraftInfo(true);
        FillCraftRange();
    } else {
        ShowCraftInfo(false);
    }
    if (UserManager::IsVisitOtherUser())
        SetupVisitOtherUser(true);
}

/// Mended: with none of the material held the section kept the previous item's slider, material row and price. It now
/// shows this item's material with a range of 0 to 0, so that crafting stays disabled.
void UIPopupItemInfo::FillCraftRange()
{
    // The recipe id leads from the product to its material, and the swap count is read from the
    // material's record: how many of it one product uses up. With 25 held and a swap count of 10,
    // 25 / 10 gives a maximum of 2.
    const Ref<const ItemData> material = ItemData::GetTableData(m_ItemData->m_iRecipeID);
    const int swapCount = material ? material->m_craftData.m_iSwapCount : 0;
    const int held = HeldAmount(m_ItemData->m_iRecipeID);
    // A table that needs no material per unit makes nothing here.
    const int most = swapCount > 0 ? held / swapCount : 0;
    m_sliderCraftAmount->wholeNumbers(true);
    m_sliderCraftAmount->minValue(0);
    m_sliderCraftAmount->maxValue(float(most));
    // Set without notice so that OnSliderCraftAmount does not run in the middle of the fill. The
    // label and the refresh below do its work instead, and the refresh must follow because it
    // reads the slider.
    m_sliderCraftAmount->SetWithoutNotify(0);
    m_txtCurrCraftAmount->text("0");
    RefreshCraftInfo();
    m_txtMaxCraftAmount->text(Format("{0}", int(m_sliderCraftAmount->maxValue())));
    m_txtMinCraftAmount->text(Format("{0}", int(m_sliderCraftAmount->minValue())));
}

// The slider holds the one copy of the chosen number, so the buttons, the price and the request
// cannot disagree about it.
int UIPopupItemInfo::CraftAmount() const
{
    return int(m_sliderCraftAmount->value());
}

// Redraws what depends on the chosen number: the material row, the price, the block on crafting
// and the product's icon. The slider must hold the new value before this is called.
void UIPopupItemInfo::RefreshCraftInfo()
{
    if (!m_ItemData)
        return;
    m_gridCraftItemRoot->ClearItems();
    const Ref<const ItemData> material = ItemData::GetTableData(m_ItemData->m_iRecipeID);
    if (!material)
        return;
    const int n = CraftAmount();
    const int swapCount = material->m_craftData.m_iSwapCount;
    const int heldMaterial = HeldAmount(material->TID);
    // The row shows what the craft would leave over: 25 held, a swap count of 10 and 2 chosen
    // gives 5.
    const int remaining = heldMaterial > 0 ? heldMaterial - swapCount * n : 0;

    if (const auto icon = m_gridCraftItemRoot->CreateItem<UIItemIcon>()) {
        icon->InitMaterial(material, swapCount, {this, &UIPopupItemInfo::OnClickMaterial});
        icon->SetMaterialAmount(remaining, swapCount);
    }
    m_compPriceListCraft->InitPriceList(material->m_craftData.m_iSwapPrice, 0, n);
    // Holding none counts as short even when 0 is chosen, where the second test alone, 0 < 0,
    // would be false.
    const bool materialShort = heldMaterial <= 0 || heldMaterial < swapCount * n;
    // Too little money, too little material or a choice of 0 each block the craft. Since
    // FillCraftRange puts the slider at 0, crafting starts out blocked until a number is chosen.
    m_objDisableCraft->SetActive(!m_compPriceListCraft->m_bEnoughPrice || materialShort || n == 0);
    // Counts the chosen number as already made: 3 held and 2 chosen reads as 5.
    m_compItemIcon->SetMaterialAmount(HeldAmount(m_iItemID) + n, m_iNeedAmount);
}

// Both branches of a fill come through here, so a refill also ends an effect that is still
// playing.
void UIPopupItemInfo::ShowCraftInfo(bool bShow)
{
    m_objCraftInfo->SetActive(bShow);
    DestroyCraftEffect();
}

void UIPopupItemInfo::OnClickIncCraftAmount()
{
    OnChangedCraftAmount(CraftAmount() + 1);
}

void UIPopupItemInfo::OnClickDecCraftAmount()
{
    OnChangedCraftAmount(CraftAmount() - 1);
}

// A step outside the range is dropped, not clamped: at a maximum of 2, a step to 3 changes
// nothing. The price and the material row are not redrawn here; that belongs to
// OnSliderCraftAmount.
void UIPopupItemInfo::OnChangedCraftAmount(int iAmount)
{
    if (iAmount == CraftAmount() || float(iAmount) < m_sliderCraftAmount->minValue() ||
        float(iAmount) > m_sliderCraftAmount->maxValue())
        return;
    m_sliderCraftAmount->value(float(iAmount));
    m_txtCurrCraftAmount->text(Format("{0}", iAmount));
}

void UIPopupItemInfo::OnSliderCraftAmount(float fValue)
{
    m_txtCurrCraftAmount->text(Format("{0}", int(fValue)));
    RefreshCraftInfo();
}

// The request names the material, not the product, and is not sent when the user has no record of
// that material. The amounts on screen stay as they are until OnItemUpdated refills them.
void UIPopupItemInfo::OnClickCraft()
{
    const Ref<const ItemData> item = ItemData::GetTableData(m_iItemID);
    if (!item)
        return;
    if (const Ref<GameItem> material = UserManager::GetItemID(item->m_iRecipeID))
        NetworkManager::RequestItemCombine(material->data()->TID, CraftAmount());
}

// m_objCraftEffect serves as a template: a copy goes under the same parent and is switched on. The
// previous copy is destroyed first, so at most one exists at a time.
void UIPopupItemInfo::OnCraftFinished()
{
    DestroyCraftEffect();
    m_objCraftEffectInstance = Instantiate(m_objCraftEffect, m_objCraftEffect->parent());
    m_objCraftEffectInstance->SetActive(true);
}

// May be called with no effect playing. Dropping the handle keeps a second call from destroying
// the same node again.
void UIPopupItemInfo::DestroyCraftEffect()
{
    if (m_objCraftEffectInstance)
        Destroy(m_objCraftEffectInstance);
    m_objCraftEffectInstance = nullptr;
}

// Keeps the current view for the way back. From item 10 with need 0, pressing material 20 with
// need 5 stores (10, 0) and shows 20; closing then shows 10 with need 0 again.
void UIPopupItemInfo::OnClickMaterial(int iItemID, int iNeedAmount)
{
    m_stackItemIDs.emplace_back(m_iItemID, m_iNeedAmount);
    InitItemInfo(iItemID, iNeedAmount);
}

void UIPopupItemInfo::GoBackOrClose()
{
    if (m_stackItemIDs.empty())
        return UIPopupWindowBase::OnClickClose();
    // The pair is copied, not referenced, because pop_back destroys the stored one before
    // InitItemInfo uses the values.
    const auto [id, need] = m_stackItemIDs.back();
    m_stackItemIDs.pop_back();
    InitItemInfo(id, need);
}

void UIPopupItemInfo::OnClickClose()
{
    GoBackOrClose();
}

void UIPopupItemInfo::OnEventEscape()
{
    GoBackOrClose();
}

void UIPopupItemInfo::OnClickFindItem()
{
    if (const auto guide = UIWindowManager::Open<UIPopupItemFind>(WindowNames::ITEM_FIND_WINDOW_NAME))
        guide->InitItemFindInfo(ItemData::GetTableData(m_iItemID), m_iNeedAmount);
}

// A refill also puts the craft slider back to 0. An update that finds the popup hidden, or for
// which CheckWaitUpdate answers true, is skipped; OnFocused runs this again if
// m_bWaitUpdateUntilFocus was set.
void UIPopupItemInfo::OnItemUpdated()
{
    if (!node()->activeInHierarchy() || CheckWaitUpdate())
        return;
    InitItemInfo(m_iItemID, m_iNeedAmount);
}

void UIPopupItemInfo::OnFocused()
{
    UIPopupWindowBase::OnFocused();
    // The flag is read and cleared in one step, before the refill, so one wait leads to one
    // refill.
    if (std::exchange(m_bWaitUpdateUntilFocus, false))
        OnItemUpdated();
}

void UIPopupItemInfo::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIPopupWindowBase::OnUnfocused(gotFocusWindow);
    DropGuildListeners();
}

void UIPopupItemInfo::OnDisable()
{
    UIPopupWindowBase::OnDisable();
    DestroyCraftEffect();
    // A wait left over from this showing must not cause a refill at the next one.
    m_bWaitUpdateUntilFocus = false;
    // Mended: a close by name or through a trade request kept the history, so that a later close showed unrelated
    // earlier items.
    m_stackItemIDs.clear();
    DropGuildListeners();
}

// ---- Guild trade request ----

void UIPopupItemInfo::DropGuildListeners()
{
    if (!GuildManager::isJoinedGuild())
        return;
    if (const auto guild = GuildManager::Instance()) {
        // Removal goes by owner because the member listener is a lambda, which has no method to
        // name when removing it.
        guild->onGuildMembers.RemoveAll(this);
        guild->onGuildTradeMyReqInfo.RemoveAll(this);
    }
}

void UIPopupItemInfo::onInitItemInfo()
{
    const auto guild = GuildManager::Instance();
    if (GuildManager::isJoinedGuild() && guild) {
        // Each fill subscribes anew, in place of what the last fill added.
        DropGuildListeners();
        guild->onGuildMembers.Add(this, [this](const GuildManager::Members&) { OnRecvGuildMembers(); });
        guild->onGuildTradeMyReqInfo.Add(this, &UIPopupItemInfo::OnChangedGuildTradeMyReqInfo);
        // With the user's own member record at hand the button is drawn at once. Without it the
        // guild data is requested and the button is drawn as locked below, until
        // OnRecvGuildMembers gets both records.
        if (const Ref<GuildMember> mine = guild->GetGuildMemberMine())
            return RefreshGuildTradeButtonState(mine, guild->RefreshGuildTradeMyReq());
        guild->RefreshGuildInfo(false);
    }
    RefreshGuildTradeButtonState(nullptr, nullptr);
}

void UIPopupItemInfo::OnRecvGuildMembers()
{
    const auto guild = GuildManager::Instance();
    if (!guild)
        return;
    const Ref<GuildTradeMyReqInfo> request = guild->RefreshGuildTradeMyReq();
    const Ref<GuildMember> mine = guild->GetGuildMemberMine();
    // With either record missing the button keeps its present state.
    if (request && mine)
        RefreshGuildTradeButtonState(mine, request);
}

void UIPopupItemInfo::OnChangedGuildTradeMyReqInfo(const Ref<GuildTradeMyReqInfo>& myReqInfo)
{
    const auto guild = GuildManager::Instance();
    if (const Ref<GuildMember> mine = guild ? guild->GetGuildMemberMine() : nullptr)
        RefreshGuildTradeButtonState(mine, myReqInfo);
}

// There are four outcomes: hidden for an item that cannot be traded, locked when a record is
// missing or the member is blocked, showing the remaining time when the next request is not yet
// allowed, and usable. m_iItemID must be current, as it decides the first.
void UIPopupItemInfo::RefreshGuildTradeButtonState(const Ref<GuildMember>& myMemberInfo,
                                                   const Ref<GuildTradeMyReqInfo>& myReqInfo)
{
    const bool tradeable = GuildTradeData::IsEnableTradeItem(m_iItemID);
    m_reqGuildTrade.goRoot->SetActive(tradeable);
    if (!tradeable)
        return;
    bool blocked = true;
    bool usable = false;
    if (myMemberInfo && myReqInfo) {
        blocked = myMemberInfo->isBlockContents();
        usable = !blocked && myReqInfo->isEnableTradeReq();
    }
    m_reqGuildTrade.btnReqGuildTrade->GetComponent<Button>()->interactable(usable);
    m_reqGuildTrade.goDisableRoot->SetActive(!usable);
    if (usable)
        return;
    m_reqGuildTrade.goDisableLock->SetActive(blocked);
    m_reqGuildTrade.disableNextReqRemainTime->SetActive(!blocked);
    if (!blocked)
        m_reqGuildTrade.disableNextReqRemainTime->InitReqItemInfo(myReqInfo, false);
}

void UIPopupItemInfo::OnClickRequestGuildTrade()
{
    UIPopupGuildTradeItemReq::OpenItemReqQuestPopup(m_iItemID, {this, &UIPopupItemInfo::OnConfirmRequestGuildTrade});
}

void UIPopupItemInfo::OnConfirmRequestGuildTrade()
{
    if (const auto lobby = UIWindowManager::Open<UIPanelGuildLobby>(WindowNames::GUILD_LOBBY_WINDOW_NAME))
        lobby->OnToggleValueChange_Trade(true);
    // The base close is called directly because this class's own OnClickClose would step back to
    // an earlier item while the history is not empty.
    UIPopupWindowBase::OnClickClose();
    UIWindowManager::Close(WindowNames::EQUIP_INFO_WINDOW_NAME);
}

void UIPopupItemInfo::SetupVisitOtherUser(bool isVisitOtherUser)
{
    for (const Handle<Node>& part : m_arrDisableUIForVisitOtherUser)
        part->SetActive(!isVisitOtherUser);
    // The marks are looked up through SceneManager and not among this popup's own parts, so the
    // search is not limited to this popup.
    if (isVisitOtherUser)
        for (const auto& mark : SceneManager::FindComponents<UINewIcon>(true))
            mark->node()->SetActive(false);
}

} // namespace orvex
