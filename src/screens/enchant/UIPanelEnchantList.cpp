/*
 * Shows the enchant slots in a window and lets the user reset the offers, free at first and then
 * for a price. initWindow asks for the data if there is none yet, and RefreshEnchantList hands
 * each slot to its panel, either directly or when the manager raises onEnchantSlotChanged. A call
 * once a second watches for the daily refresh of the reset count. Both reset buttons go through a
 * yes/no popup that ends in OnClickResetNow, where the request is sent.
 */
#include "screens/enchant/UIPanelEnchantList.h"

#include "foundation/GameConstants.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/HubServices.h"
#include "net/NetworkManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/ui/Label.h"
#include "screens/enchant/UIPanelEnchantItem.h"
#include "state/EnchantManager.h"
#include "state/TutorialKind.h"
#include "state/UserManager.h"
#include "tables/records/rewards/PriceListData.h"
#include "ui/GlobalTopUI.h"
#include "ui/widgets/UIPriceListData.h"

namespace orvex {

REFLECT(UIPanelEnchantList, UIFocusWindow)
{
    FIELDS(m_lstEnchantSlots, m_txtResetCount, m_ResetPirceList, m_BtnRefreshFree, m_BtnRefreshNow,
           m_objRefreshFreeBlock, m_objRefreshNowBlock);
    METHODS(OnClickResetFree, OnClickResetPaid, OnClickNotReset);
}

namespace {

constexpr auto PanelTitle = "ENCHANT";
constexpr float OneSecond = 1;
constexpr int FreeResets = EnchantManager::MAX_ENCHANT_FREE_RESET_COUNT;

/// The paid resets count from the first one after the free ones.
int PaidResetsBefore(const EnchantManager& enchants)
{
    // The result is an index into the price list, so the first paid reset is 0. With 3 free resets
    // and 5 made, it is 2.
    return enchants.resetCount() - FreeResets;
}

} // namespace

// ---- Life ----

void UIPanelEnchantList::OnCreate()
{
    UIFocusWindow::OnCreate();
    // Once for the window's life: a listener added on every drawing would answer a tap as often.
    for (const auto& slot : m_lstEnchantSlots)
        slot->onSelectEffectChanged.Add(this, &UIPanelEnchantList::OnSelectChanged);
}

void UIPanelEnchantList::OnEnable()
{
    UIFocusWindow::OnEnable();
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    EnchantManager::Instance()->onEnchantSlotChanged.AddOnce(this, &UIPanelEnchantList::RefreshEnchantList);
}

void UIPanelEnchantList::OnDisable()
{
    UIFocusWindow::OnDisable();
    // Asks whether the manager still exists before using it, as the window may be hidden while the
    // game is shutting down.
    if (EnchantManager::IsInstantiated())
        EnchantManager::Instance()->onEnchantSlotChanged.Remove(this, &UIPanelEnchantList::RefreshEnchantList);
    if (m_iSelectSlotNo != -1)
        OnSelectChanged(0);
    CancelInvoke(&UIPanelEnchantList::RefreshEnchantResetTime);
}

void UIPanelEnchantList::OnFocused()
{
    UIFocusWindow::OnFocused();
    HubServices::SetPanelTitle(PanelTitle);
    // Brings back the completion effects that OnUnfocused hid, on the slots that are still
    // complete.
    for (const auto& slot : m_lstEnchantSlots)
        slot->RefreshSlotStatus();
}

void UIPanelEnchantList::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIFocusWindow::OnUnfocused(gotFocusWindow);
    // Hides the completion effects while another window has the focus.
    for (const auto& slot : m_lstEnchantSlots)
        slot->HideCompleteEffect();
}

void UIPanelEnchantList::OnClickClose()
{
    UIFocusWindow::OnClickClose();
}

// ---- Drawing ----

void UIPanelEnchantList::initWindow()
{
    const auto enchants = EnchantManager::Instance();
    if (EnchantManager::IsEnchantAvailable() && !enchants->IsInitialized()) {
        // Nothing is drawn yet; the list follows when onEnchantSlotChanged is raised, which
        // OnEnable has subscribed to.
        enchants->RequestIngameEnchant();
        return;
    }
    RefreshEnchantList();
}

void UIPanelEnchantList::RefreshEnchantList()
{
    // The manager's event may arrive while the window is not visible, and a repeat should not be
    // started then.
    if (!node()->activeInHierarchy() || !EnchantManager::IsInstantiated())
        return;
    const auto enchants = EnchantManager::Instance();
    if (!UserManager::DidTutorialKind(int64_t(TUTORIAL_KIND::ENCHANT_LOBBY))) {
        HubServices::SetTutorialLobby(TUTORIAL_KIND::ENCHANT_LOBBY);
    }
    // This method runs at every slot change, so the repeat is started only if none is running.
    // OnDisable ends it.
    if (!IsInvoking(&UIPanelEnchantList::RefreshEnchantResetTime))
        InvokeRepeating(&UIPanelEnchantList::RefreshEnchantResetTime, 0, OneSecond);
    const List<Ref<EnchantManager::EnchantSlot>> slots = enchants->slots();
    // Stops at the shorter of the two lists, so slots and panels need not be equal in number. A
    // null slot leaves its panel untouched.
    for (int i = 0; i < slots.Count() && i < m_lstEnchantSlots.Count(); ++i) {
        if (!slots[i])
            continue;
        m_lstEnchantSlots[i]->initItem(slots[i]);
    }
    RefreshEnchantResetCount();
}

void UIPanelEnchantList::RefreshEnchantResetCount()
{
    if (!EnchantManager::IsInstantiated())
        return;
    const auto enchants = EnchantManager::Instance();
    const bool bPaid = enchants->CheckPaidRefresh();
    // The price is looked up by the number of paid resets already made. While resets are free, the
    // label shows how many remain: 3 free and 1 made leaves 2.
    if (bPaid)
        m_ResetPirceList->InitPriceList(GameConstants::PRICE_LIST_ID_ENCHANT_RESET_PRICE, PaidResetsBefore(*enchants),
                                        1);
    else
        m_txtResetCount->text(
            StringData::FormatLocalizedString("STRING_CODE_ENCHANT_FREECOUNT", FreeResets - enchants->resetCount()));
    m_BtnRefreshFree->SetActive(!bPaid);
    m_BtnRefreshNow->SetActive(bPaid);
    // A reset is blocked when every slot is in use or when the day's limit is reached. Both covers
    // are set together because only one of the two buttons is visible.
    const bool bBlocked = enchants->useSlotsCount() == EnchantManager::MAX_ENCHANT_SLOT_COUNT ||
                          enchants->resetCount() >= EnchantManager::MAX_ENCHANT_RESET_COUNT;
    m_objRefreshFreeBlock->SetActive(bBlocked);
    m_objRefreshNowBlock->SetActive(bBlocked);
}

void UIPanelEnchantList::RefreshEnchantResetTime()
{
    if (!EnchantManager::IsInstantiated())
        return;
    const auto enchants = EnchantManager::Instance();
    if (OrvexRPGNetwork::IsDailyRefreshLocal(VornDefines::GetLocalDateTime(enchants->initTime()))) {
        // The count is reset before it is drawn, so the free button can come back without the
        // window being reopened.
        enchants->InitResetCount();
        RefreshEnchantResetCount();
    }
}

void UIPanelEnchantList::OnSelectChanged(int iSlotNo)
{
    // Slots are numbered from 1 and panels from 0, so slot 3 marks panel 2. Despite its name,
    // m_iSelectSlotNo holds the index, with -1 for no mark.
    const int index = iSlotNo - 1;
    if (index == m_iSelectSlotNo)
        return;
    // The range test also covers -1, when there is no old mark to remove.
    if (m_iSelectSlotNo >= 0 && m_iSelectSlotNo < m_lstEnchantSlots.Count())
        m_lstEnchantSlots[m_iSelectSlotNo]->ShowSelectEffect(false);
    if (index >= 0 && index < m_lstEnchantSlots.Count())
        m_lstEnchantSlots[index]->ShowSelectEffect(true);
    m_iSelectSlotNo = index;
}

// ---- Resets ----

void UIPanelEnchantList::OnClickResetFree()
{
    const auto enchants = EnchantManager::Instance();
    if (!enchants->IsInitialized())
        return;
    // Only asks; the request goes out if the user agrees.
    GlobalTopUI::OpenYesNoPopUp(
        PopupText::Finished(StringData::FormatLocalizedString("STRING_CODE_ENCHANT_FREERESET", enchants->resetCount())),
        {this, &UIPanelEnchantList::OnClickResetNow});
}

void UIPanelEnchantList::OnClickResetPaid()
{
    const auto enchants = EnchantManager::Instance();
    const auto prices = PriceListData::GetTableData(GameConstants::PRICE_LIST_ID_ENCHANT_RESET_PRICE);
    if (!enchants->IsInitialized() || !prices)
        return;
    const int iBuyCount = PaidResetsBefore(*enchants);
    // Without a price for this reset, no popup opens.
    if (!prices->CheckCondition(iBuyCount))
        return;
    // The price serves the question alone; the request carries just whether the reset is paid.
    const PriceData price = prices->GetPrice(iBuyCount);
    GlobalTopUI::OpenYesNoPopUp(
        PopupText::Finished(StringData::FormatLocalizedString(
            "STRING_CODE_ENCHANT_PAIDRESET", StringData::FormatNumberWithCommaString(price.m_iAmount),
            StringData::GetTextMoneyName(price.m_ePriceType), enchants->resetCount())),
        {this, &UIPanelEnchantList::OnClickResetNow});
}

void UIPanelEnchantList::OnClickResetNow()
{
    // Free or paid is decided again at the moment of the answer, so the request follows the count
    // as it stands then, not as it was when the popup opened.
    if (EnchantManager::IsEnchantAvailable())
        NetworkManager::RequestEnchantReset(UserManager::UserNo(), EnchantManager::Instance()->CheckPaidRefresh());
}

void UIPanelEnchantList::OnClickNotReset()
{
    const auto enchants = EnchantManager::Instance();
    // Explains a block caused by the reset limit. When all slots are in use, no message appears,
    // as a reset would not help even with some left.
    if (enchants->IsInitialized() && enchants->useSlotsCount() < EnchantManager::MAX_ENCHANT_SLOT_COUNT &&
        enchants->resetCount() == EnchantManager::MAX_ENCHANT_RESET_COUNT)
        GlobalTopUI::OpenOkPopUp("STRING_CODE_ENCHANT_POPUP_MAXRESET");
}

} // namespace orvex
