/*
 * Shows a hero's worn orbs next to the player's free ones and swaps the middle panel between a
 * summary and a comparison of two orbs. InitOrbManage clears the window and fills it for one hero,
 * whom the later refreshes read from m_charKestrel. Two fields hold the selection, the slot and
 * the free orb's serial, with -1 for none; the slot also filters the list. OnClickCloseOrbDetail
 * is the common way back to the summary, used by repeated clicks, a new kind and changed orbs. For
 * a visited player the free orbs stay empty.
 */
#include "screens/orbs/UIPanelOrbManage.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "lobby/hub/HubServices.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/AfterLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "screens/orbs/UIPanelOrbDetailInfo.h"
#include "screens/orbs/UIPanelOrbFactory.h"
#include "screens/orbs/UIPanelOrbItem.h"
#include "screens/orbs/UIPanelOrbSlotItem.h"
#include "state/Orb.h"
#include "state/TutorialKind.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelData.h"
#include "ui/UICommonTextTooltip.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/VisitorView.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIKestrelIcon.h"

#include <cmath>

namespace orvex {

REFLECT(UIPanelOrbManage, UIFocusWindow)
{
    FIELDS(m_dropDownList, m_txtUserOrbCount, m_objStatInfo, m_objDetailInfo, m_gridEquippedOrbInfo,
           m_equippedOrbScrollBar, m_objEmptyStatInfo, m_compEquippedOrb, m_compSelectedOrb, m_gridOrbItems,
           m_scrollBar, m_arOrbSlots, m_compKestrelIcon, m_txtKestrelName, m_txtKestrelCombatPower, m_transKestrelClass,
           m_fxEquip, m_fxUnEquip, m_layoutInventory, m_arrDisableUIForVisitOtherUser, m_arrEnableUIForVisitOtherUser);
    METHODS(OnClickCloseOrbDetail, OnDropdownOrbKind, OnClickOrbFactory, OnPointerDownClass, OnPointerUpClass);
}

namespace {

/// Where the panels stand one above the other, on a tall or narrow screen, the free orbs take this many shares of the
/// height to the middle panel's one: the most beside the summary, and as much as the comparison of two orbs.
constexpr float InventoryShareBesideSummary = 2;
// Of 900 units of spare height, shares of 2 to 1 give the free orbs 600, and 1 to 1 gives them
// 450.
constexpr float InventoryShareBesideComparison = 1;
constexpr auto ThumbBgPath = "010_Bundles/Icon/FaceKestrelBG/thumb_kestrel_bg";
constexpr auto PanelTitle = "오브관리";
constexpr int InventorySize = OrbData::MAX_ORB_INVEN_COUNT;

} // namespace

// ---- Life ----

void UIPanelOrbManage::OnEnable()
{
    UIPanelOrbInventory::OnEnable();
    // Orbs at 432x768 after a live resize from 1280x720: the comparison and the free orbs share the height as they
    // settle in the frame of the resize, where for a frame they kept the shares that the former shape's layout gave.
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    AfterLayout::onLaidOut.AddOnce(this, &UIPanelOrbManage::FitComparison);
    m_dropDownList->SetWithoutNotify(OrbData::GetDropDownIndex(m_eSelectedKindFilter));
}

void UIPanelOrbManage::OnDisable()
{
    UIPanelOrbInventory::OnDisable();
    AfterLayout::onLaidOut.Remove(this, &UIPanelOrbManage::FitComparison);
    // Ends scroll resets that still wait for their frames.
    StopAllRoutines();
    for (Handle<Node>* effect : {&m_fxEquipInstance, &m_fxUnEquipInstance}) {
        if (*effect)
            DestroyImmediate(*effect);
        *effect = nullptr;
    }
}

void UIPanelOrbManage::FitComparison()
{
    // Runs after layout and steers the next one through the least heights of the two panels, so it
    // needs sizes that are already settled. If a part of the comparison or the list is absent, the
    // layout stays as it is.
    const Handle<Node> middle = m_objDetailInfo ? m_objDetailInfo->parent() : nullptr;
    const Handle<ScrollView> comparison = m_objDetailInfo ? m_objDetailInfo->GetComponent<ScrollView>() : nullptr;
    const Handle<GridLayout> grid = m_gridOrbItems ? m_gridOrbItems->GetComponentInChildren<GridLayout>() : nullptr;
    if (!middle || !comparison || !comparison->content() || !comparison->viewport() || !m_layoutInventory || !grid)
        return;
    const Handle<LayoutItem> middleItem = middle->GetOrAddComponent<LayoutItem>();
    // The designed least height is remembered once, before this method first changes it. Read
    // again later, it would be this method's own raised value and could never shrink back.
    if (!m_fMiddleLeast)
        m_fMiddleLeast = middleItem->minSize().y;
    if (!m_fInventoryLeast)
        m_fInventoryLeast = m_layoutInventory->minSize().y;
    const Node& inventory = *m_layoutInventory->node();
    // Stacked means that the inventory's yMax does not pass the middle panel's yMin, with one unit
    // of tolerance for rounding: 400.5 against 400 still counts, 700 against 400 means side by
    // side.
    const bool stacked = inventory.activeInHierarchy() &&
                         Canvas::ScreenRectOf(inventory).yMax() <= Canvas::ScreenRectOf(*middle).yMin() + 1;
    // Starting from the designed heights restores them when the panels stand side by side or the
    // comparison is closed.
    float middleLeast = *m_fMiddleLeast;
    float inventoryLeast = *m_fInventoryLeast;
    if (stacked && m_objDetailInfo->activeInHierarchy()) {
        // On a narrow phone the comparison's half of the height showed about 150 pixels of the two orbs, which
        // scrolled, beside free orbs that showed three lines of cells.
        const float both = middle->size().y + inventory.size().y;
        // The part of the middle panel outside the view. Added to the content's height, it gives
        // the height at which nothing has to scroll.
        const float around = middle->size().y - comparison->viewport()->size().y;
        const float line = grid->cellSize().y + grid->padding().Along(1);
        // Mended: the free orbs kept only their panel's least height, 104 units, under a comparison as tall as a
        // short window's, as 540x540's, and showed their cells cut by their view: they keep a whole line of them.
        inventoryLeast = std::max(inventoryLeast, inventory.size().y - m_gridOrbItems->node()->size().y + line);
        // The comparison gets its full height unless that would push the free orbs below their
        // least. With 800 units for both, 200 kept for the orbs and 60 around the view, content of
        // 500 gives min(560, 600) = 560, and content of 700 gives min(760, 600) = 600.
        middleLeast = std::max(middleLeast, std::min(comparison->content()->size().y + around, both - inventoryLeast));
    }
    // Written only on a change: this runs after layout, and setting a size anew could ask for yet
    // another layout.
    if (middleItem->minSize().y != middleLeast)
        middleItem->minSize({middleItem->minSize().x, middleLeast});
    if (m_layoutInventory->minSize().y != inventoryLeast)
        m_layoutInventory->minSize({m_layoutInventory->minSize().x, inventoryLeast});
}

void UIPanelOrbManage::OnFocused()
{
    UIPanelOrbInventory::OnFocused();
    HubServices::SetPanelTitle(PanelTitle);
}

void UIPanelOrbManage::OnClickClose()
{
    UIPanelOrbInventory::OnClickClose();
}

// ---- Opening ----

void UIPanelOrbManage::InitOrbManage(const Ref<Character>& charKestrel)
{
    Clear();
    // Follows Clear, which writes a count of 0. Without a hero the window stays cleared, with just
    // this count filled in.
    m_txtUserOrbCount->text(StringData::FormatEntryCount(UserManager::GetAvailableOrbCount(), InventorySize));
    if (!charKestrel)
        return;
    // Stored before the refresh, because RefreshTotalOrbInfo reads the member and not the
    // parameter.
    m_charKestrel = charKestrel;
    RefreshKestrelInfo(charKestrel);
    ShowKestrelStat(true);
    RefreshOrbSlot(charKestrel);
    // The free orbs and the tutorial concern the player's own orbs, so a visit ends here.
    if (UserManager::IsVisitOtherUser()) {
        SetupVisitOtherUser(true);
        return;
    }
    RefreshOrbInven();
    HubServices::SetTutorialLobby(TUTORIAL_KIND::ORB_MANAGE);
}

void UIPanelOrbManage::Clear()
{
    m_charKestrel = nullptr;
    m_eSelectedKindFilter = OrbData::EOrbKind::All;
    // Slots count from 0, so 0 is a real slot and -1 has to stand for none.
    m_iSelectedOrbSlot = -1;
    m_lSelectedInvenOrbSerialNo = -1;
    // The drop-down follows the filter back to all kinds: it kept showing the last kind over a list of all.
    m_dropDownList->SetWithoutNotify(OrbData::GetDropDownIndex(m_eSelectedKindFilter));
    m_gridEquippedOrbInfo->ClearItems();
    m_compKestrelIcon->ClearKestrel();
    m_txtKestrelName->text("");
    m_txtKestrelCombatPower->text("");
    m_txtUserOrbCount->text(StringData::FormatEntryCount(0, InventorySize));
    m_gridOrbItems->ClearItems();
    ShowKestrelStat(true);
    for (const auto& slot : m_arOrbSlots)
        slot->ClearSlot();
}

void UIPanelOrbManage::RefreshKestrelInfo(const Ref<Character>& charKestrel)
{
    RefreshTotalOrbInfo();
    m_compKestrelIcon->propertyBGPath = ThumbBgPath;
    m_compKestrelIcon->InitKestrel(charKestrel);
    m_txtKestrelName->text(StringData::GetLocalizedString(charKestrel->name()));
    // Rounded down before grouping, so 12345.9 reads 12,345.
    m_txtKestrelCombatPower->text(ToText(int(std::floor(charKestrel->combatPower())), "N0"));
}

void UIPanelOrbManage::RefreshTotalOrbInfo()
{
    m_gridEquippedOrbInfo->ClearItems();
    int iShown = 0;
    if (m_charKestrel) {
        for (int slot = 0; slot < Character::MAX_ORB_SLOT_COUNT; ++slot) {
            const Ref<Orb> orb = m_charKestrel->GetEquippedOrb(slot);
            if (!orb)
                continue;
            const auto block = m_gridEquippedOrbInfo->CreateItem<UIPanelOrbDetailInfo>(true);
            if (!block)
                continue;
            // The orb itself, not one looked up by serial, so that a visited player's orbs show as well.
            block->charKestrel(m_charKestrel);
            // This overload takes no hero, so the hero has to be handed over first.
            block->InitOrbDetailInfo(orb);
            ++iShown;
        }
    }
    ResetScrollLater(m_equippedScrollReset, m_equippedOrbScrollBar);
    m_objEmptyStatInfo->SetActive(iShown == 0);
}

void UIPanelOrbManage::RefreshOrbSlot(const Ref<Character>& charKestrel)
{
    // The same as having fewer widgets than a hero has slots; then no slot is set up.
    if (m_arOrbSlots.Count() <= Character::MAX_ORB_SLOT_COUNT - 1 || !charKestrel)
        return;
    for (const auto& slot : m_arOrbSlots)
        slot->InitSlot(charKestrel, {this, &UIPanelOrbManage::OnClickOrbSlot});
}

void UIPanelOrbManage::ShowKestrelStat(bool bShow)
{
    m_objStatInfo->SetActive(bShow);
    m_objDetailInfo->SetActive(!bShow);
    m_layoutInventory->grow(bShow ? InventoryShareBesideSummary : InventoryShareBesideComparison);
}

// ---- The free orbs ----

void UIPanelOrbManage::RefreshOrbInven()
{
    // Emptied before the visit check, so the player's own orbs cannot stay listed beside another
    // player's hero.
    m_gridOrbItems->ClearItems();
    if (UserManager::IsVisitOtherUser())
        return;
    List<Ref<Orb>> orbs;
    for (const auto& [serial, orb] : UserManager::UserOrbs())
        orbs.Add(orb);
    orbs.Sort(&Orb::Compare);
    for (const Ref<Orb>& orb : orbs) {
        if (orb->SerialNo() <= 0 || orb->EquippedKestrelID() != 0)
            continue;
        if (m_eSelectedKindFilter != OrbData::EOrbKind::All && orb->BaseData()->m_eKind != m_eSelectedKindFilter)
            continue;
        // With a slot selected, just the orbs that fit it are listed, as candidates to replace the
        // worn one.
        if (m_iSelectedOrbSlot != -1 && orb->SlotNo() != m_iSelectedOrbSlot)
            continue;
        if (const auto cell = m_gridOrbItems->CreateItem<UIPanelOrbItem>(true))
            cell->InitOrb(orb->SerialNo(), {this, &UIPanelOrbManage::OnClickInvenOrb});
    }
    ResetScrollLater(m_scrollReset, m_scrollBar);
}

List<int64_t> UIPanelOrbManage::listedOrbs() const
{
    List<int64_t> serials;
    for (const auto& cell : m_gridOrbItems->GetComponentsInChildren<UIPanelOrbItem>()) {
        if (cell->SerialNo() != 0)
            serials.Add(cell->SerialNo());
    }
    return serials;
}

// ---- Selection ----

Handle<UIPanelOrbSlotItem> UIPanelOrbManage::SlotWidget(int iSlotNo) const
{
    // Looked up by the widget's own slot number, so the order of the list does not matter.
    for (const auto& slot : m_arOrbSlots) {
        if (slot->slotNo() == iSlotNo)
            return slot;
    }
    return nullptr;
}

void UIPanelOrbManage::OnClickInvenOrb(int64_t lSerialNo)
{
    // A second click on the selected orb closes the comparison.
    if (lSerialNo == m_lSelectedInvenOrbSerialNo) {
        OnClickCloseOrbDetail();
        return;
    }
    // Nothing has changed yet at this point, so an orb that is not owned leaves the window as it
    // was.
    const Ref<Orb> orb = m_compSelectedOrb->InitOrbDetailInfo(lSerialNo, m_charKestrel);
    if (!orb)
        return;
    ShowKestrelStat(false);
    m_lSelectedInvenOrbSerialNo = lSerialNo;
    onChangedSelectedInvenOrb.Raise(lSerialNo);
    // The orb's slot is selected along with it, so that the worn orb of that slot appears for
    // comparison. The list is not rebuilt, so it keeps its cells and its scroll position under the
    // click.
    if (const auto slot = SlotWidget(orb->SlotNo())) {
        m_iSelectedOrbSlot = orb->SlotNo();
        OnChangedSelectedSlot();
        if (slot->EquippedOrb()) {
            m_compEquippedOrb->InitOrbDetailInfo(slot->EquippedOrb()->SerialNo(), m_charKestrel);
            return;
        }
    }
    m_compEquippedOrb->ClearInfo();
}

void UIPanelOrbManage::OnClickOrbSlot(int iSlotNo)
{
    const auto slot = SlotWidget(iSlotNo);
    if (!slot)
        return;
    // The slot may have been selected through a free orb: after a click on an orb for slot 2, a
    // click on slot 2 closes the comparison.
    if (iSlotNo == m_iSelectedOrbSlot) {
        OnClickCloseOrbDetail();
        return;
    }
    m_compSelectedOrb->ClearInfo();
    if (const Ref<Orb>& equipped = slot->EquippedOrb()) {
        // A lookup by serial finds just the player's own orbs, so a visited player's orb is passed
        // as an object, with the hero set first.
        if (UserManager::IsVisitOtherUser()) {
            m_compEquippedOrb->charKestrel(m_charKestrel);
            m_compEquippedOrb->InitOrbDetailInfo(equipped);
        } else {
            m_compEquippedOrb->InitOrbDetailInfo(equipped->SerialNo(), m_charKestrel);
        }
    } else {
        m_compEquippedOrb->ClearInfo();
    }
    // Choosing a slot drops the free orb chosen before; -1 takes the mark off its cell.
    m_lSelectedInvenOrbSerialNo = -1;
    onChangedSelectedInvenOrb.Raise(-1);
    m_iSelectedOrbSlot = slot->slotNo();
    OnChangedSelectedSlot();
    // Needs the new slot number from above, since the list is filtered by it.
    RefreshOrbInven();
    ShowKestrelStat(false);
}

void UIPanelOrbManage::OnClickCloseOrbDetail()
{
    m_compSelectedOrb->ClearInfo();
    m_compEquippedOrb->ClearInfo();
    // Listeners are told only if something was selected, but the list is refilled either way, as
    // callers rely on it after a new kind or a change of orbs.
    if (m_lSelectedInvenOrbSerialNo != -1) {
        m_lSelectedInvenOrbSerialNo = -1;
        onChangedSelectedInvenOrb.Raise(-1);
    }
    if (m_iSelectedOrbSlot != -1) {
        m_iSelectedOrbSlot = -1;
        OnChangedSelectedSlot();
    }
    RefreshOrbInven();
    ShowKestrelStat(true);
}

void UIPanelOrbManage::OnChangedSelectedSlot()
{
    for (const auto& slot : m_arOrbSlots)
        slot->ShowSelectImage(slot->slotNo() == m_iSelectedOrbSlot);
}

void UIPanelOrbManage::OnDropdownOrbKind(int iIndex)
{
    // Closing the comparison also refills the list, now with the new kind.
    if (ChooseKind(iIndex))
        OnClickCloseOrbDetail();
}

// ---- Changes ----

void UIPanelOrbManage::OnChangedOrbInfo()
{
    // The count keeps the brackets that it opened with: "(25/100)" once turned into "24/100" after a change.
    m_txtUserOrbCount->text(StringData::FormatEntryCount(UserManager::GetAvailableOrbCount(), InventorySize));
    if (!m_charKestrel)
        return;
    RefreshKestrelInfo(m_charKestrel);
    RefreshOrbSlot(m_charKestrel);
    // The compared orbs may have been equipped, removed or used up, so the comparison is closed
    // rather than refreshed.
    OnClickCloseOrbDetail();
}

void UIPanelOrbManage::PlayEffect(const Handle<Node>& effect, Handle<Node>& instance)
{
    // The previous copy goes first, so quick repeats do not pile up effects. The instance is a
    // reference to the caller's field, which OnDisable cleans up.
    if (instance)
        DestroyImmediate(instance);
    instance = ShowCopyInPlace(effect);
}

void UIPanelOrbManage::OnEquipOrb()
{
    PlayEffect(m_fxEquip, m_fxEquipInstance);
}

void UIPanelOrbManage::OnUnEquipOrb()
{
    PlayEffect(m_fxUnEquip, m_fxUnEquipInstance);
}

void UIPanelOrbManage::SetupVisitOtherUser(bool isVisitOtherUser)
{
    VisitorView::Show(isVisitOtherUser, m_arrDisableUIForVisitOtherUser.span(), m_arrEnableUIForVisitOtherUser.span());
}

// ---- Other windows ----

void UIPanelOrbManage::OnClickOrbFactory()
{
    // The new window shows nothing useful until InitOrbFactory fills it, so the two calls belong
    // together.
    if (const auto factory = UIWindowManager::Open<UIPanelOrbFactory>(WindowNames::ORB_FACTORY_WINDOW_NAME))
        factory->InitOrbFactory();
}

void UIPanelOrbManage::OnPointerDownClass()
{
    // The tooltip needs the hero's table row for the position text. It is shown on press and
    // hidden on release.
    if (!m_charKestrel || !m_charKestrel->m_kestrelData())
        return;
    UICommonTextTooltip::ShowTooltip(KestrelData::PositionToLocalStringID(m_charKestrel->m_kestrelData()->m_ePosition),
                                     m_transKestrelClass->position(), true);
}

void UIPanelOrbManage::OnPointerUpClass()
{
    UICommonTextTooltip::HideTooltip();
}

} // namespace orvex
