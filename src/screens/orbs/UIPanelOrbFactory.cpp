/*
 * Turns the player's free orbs into a choice of three to fuse, then sends their serial numbers to
 * the server. A click in the list ends in SetUpgradeOrbSlot, where the first orb fixes the grade
 * and the sort, and the list is rebuilt through IsEligible from that same state. Taking out the
 * last orb runs ReleaseChoice, which lifts those limits. The cells themselves hold the choice, so
 * the fill count and the serials are read from them when needed. When the player's orbs change,
 * OnChangedOrbInfo throws the choice away and starts again from a clean window.
 */
#include "screens/orbs/UIPanelOrbFactory.h"

#include "foundation/StringData.h"
#include "lobby/hub/HubServices.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/orbs/UIPanelOrbDetailInfo.h"
#include "screens/orbs/UIPanelOrbItem.h"
#include "state/Orb.h"
#include "state/TutorialKind.h"
#include "state/UserManager.h"
#include "tables/records/items/OrbProbData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIPriceListData.h"

namespace orvex {

REFLECT(UIPanelOrbFactory, UIFocusWindow)
{
    FIELDS(m_dropDownList, m_txtUserOrbCount, m_gridOrbItems, m_scrollBar, m_arUpgradeSlotOrb, m_compSelectedOrb,
           m_txtUpgradeSuccessRate, m_txtSpecialUpgradeRate, m_compPrice, m_objUpgradeLock, m_fxSelect,
           m_objNoOtherOrb);
    METHODS(OnClickOrbSlot, OnClickAutoSelect, OnClickUpgrade, OnDropdownOrbKind, OnSelectAll, OnClickClose);
}

namespace {

constexpr auto PanelTitle = "오브제작소";
constexpr int InventorySize = OrbData::MAX_ORB_INVEN_COUNT;
// OnClickUpgrade reads the serials at 0, 1 and 2 once this many cells are filled, so this
// constant, the number of cells and the request's arguments have to agree.
constexpr int CellCount = OrbProbData::ORB_UPGRADE_MATERIAL_NEEDCOUNT;

List<Ref<Orb>> AllOrbs()
{
    return UserManager::UserOrbs().Values();
}

} // namespace

// ---- Life ----

void UIPanelOrbFactory::OnEnable()
{
    UIPanelOrbInventory::OnEnable();
    m_dropDownList->value(OrbData::GetDropDownIndex(m_eSelectedKindFilter));
}

void UIPanelOrbFactory::OnDisable()
{
    UIPanelOrbInventory::OnDisable();
    // A reset may still be waiting for its two frames; it must not move the bar of a hidden
    // window.
    StopScrollReset();
    DestroySelectEffect();
}

void UIPanelOrbFactory::OnFocused()
{
    UIPanelOrbInventory::OnFocused();
    HubServices::SetPanelTitle(PanelTitle);
}

void UIPanelOrbFactory::OnClickClose()
{
    UIPanelOrbInventory::OnClickClose();
}

void UIPanelOrbFactory::OnChangedOrbInfo()
{
    // Clear comes first because it writes a count of 0 and empties the list, which the next steps
    // fill again. Orbs in the cells may no longer exist after a change, so a half-made choice and
    // the kind filter are dropped too.
    Clear();
    // The count keeps the brackets that it opened with: "(25/100)" once turned into "24/100" after a change.
    m_txtUserOrbCount->text(StringData::FormatEntryCount(UserManager::GetAvailableOrbCount(), InventorySize));
    RefreshOrbInven();
}

// ---- Opening and clearing ----

void UIPanelOrbFactory::InitOrbFactory()
{
    Clear();
    m_txtUserOrbCount->text(StringData::FormatEntryCount(UserManager::GetAvailableOrbCount(), InventorySize));
    RefreshOrbInven();
    HubServices::SetTutorialLobby(TUTORIAL_KIND::ORB_FACTORY);
}

void UIPanelOrbFactory::Clear()
{
    for (const auto& cell : m_arUpgradeSlotOrb)
        cell->ClearOrb();
    m_compSelectedOrb->ClearInfo();
    m_objUpgradeLock->SetActive(true);
    // Mended: the drop-down kept showing the last kind while the list went back to all kinds.
    m_eSelectedKindFilter = OrbData::EOrbKind::All;
    // Set silently, so that the reset does not call OnDropdownOrbKind in the middle of the
    // clearing.
    m_dropDownList->SetWithoutNotify(OrbData::GetDropDownIndex(m_eSelectedKindFilter));
    ReleaseChoice();
    m_gridOrbItems->ClearItems();
    m_objNoOtherOrb->SetActive(false);
    // A placeholder: both callers of Clear write the real count right after it.
    m_txtUserOrbCount->text(StringData::FormatEntryCount(0, InventorySize));
    m_fxSelect->SetActive(false);
}

/// The grade, the sort and the price go back to none, and the chances are hidden.
void UIPanelOrbFactory::ReleaseChoice()
{
    // Grade 0 means that no grade is fixed yet. With both sort flags false either sort may go in;
    // otherwise exactly one of them is true.
    m_iSelectedOrbGrade = 0;
    m_iUpgradePriceId = 0;
    m_bIsNeedSpecialOrb = m_bIsNeedNormalOrb = false;
    // No price list shows no price, and a bare coin would read as a price of nothing.
    m_compPrice->SetActive(m_compPrice->InitPriceList(0, 0, 1));
    m_txtUpgradeSuccessRate->SetActive(false);
    m_txtSpecialUpgradeRate->SetActive(false);
}

// ---- The inventory ----

bool UIPanelOrbFactory::IsEligible(const Ref<Orb>& orb, bool bUseKindFilter) const
{
    // The table row is checked here, before the tests below read the kind and the grade from it.
    // Orbs that a hero wears cannot be fused.
    if (!orb || orb->SerialNo() <= 0 || orb->EquippedKestrelID() != 0 || !orb->BaseData())
        return false;
    if (bUseKindFilter && m_eSelectedKindFilter != OrbData::EOrbKind::All &&
        orb->BaseData()->m_eKind != m_eSelectedKindFilter)
        return false;
    if (m_iSelectedOrbGrade != 0 && orb->BaseData()->m_iGrade != m_iSelectedOrbGrade)
        return false;
    // An orb already in a cell leaves the list, which also keeps the automatic choice from putting
    // one orb into two cells.
    for (const auto& cell : m_arUpgradeSlotOrb) {
        if (cell->SerialNo() == orb->SerialNo())
            return false;
    }
    if (m_bIsNeedSpecialOrb && !orb->IsSpecialOrb())
        return false;
    return !(m_bIsNeedNormalOrb && orb->IsSpecialOrb());
}

void UIPanelOrbFactory::RefreshOrbInven()
{
    m_gridOrbItems->ClearItems();
    List<Ref<Orb>> orbs = AllOrbs();
    orbs.Sort([](const Ref<Orb>& a, const Ref<Orb>& b) { return Orb::Compare(a, b) < 0; });
    for (const auto& orb : orbs) {
        if (!IsEligible(orb, true))
            continue;
        if (const auto cell = m_gridOrbItems->CreateItem<UIPanelOrbItem>())
            cell->InitOrb(orb->SerialNo(), {this, &UIPanelOrbFactory::OnClickInvenOrb});
    }
    // Mended: the list stood as a bare well under the count of free orbs once the cells held its grade's last ones.
    m_objNoOtherOrb->SetActive(m_iSelectedOrbGrade != 0 && listedSerials().IsEmpty());
    // Refilling changes the length of the list, so the scroll position from before no longer fits
    // it.
    ResetScrollLater(m_coScrollReset, m_scrollBar);
}

void UIPanelOrbFactory::StopScrollReset()
{
    m_coScrollReset.Stop();
}

List<int64_t> UIPanelOrbFactory::listedSerials() const
{
    List<int64_t> serials;
    for (const auto& cell : m_gridOrbItems->GetComponentsInChildren<UIPanelOrbItem>()) {
        // Inactive cells and cells without an orb are passed over, so the note for an empty list
        // follows what is really shown.
        if (cell->node()->activeSelf() && cell->SerialNo() > 0)
            serials.Add(cell->SerialNo());
    }
    return serials;
}

// Empty cells stay in the result as 0, so an index here is the index of the cell.
List<int64_t> UIPanelOrbFactory::chosenSerials() const
{
    List<int64_t> serials;
    for (const auto& cell : m_arUpgradeSlotOrb)
        serials.Add(cell->SerialNo());
    return serials;
}

int UIPanelOrbFactory::FilledCount() const
{
    int filled = 0;
    for (const auto& cell : m_arUpgradeSlotOrb)
        filled += cell->SerialNo() != 0 ? 1 : 0;
    return filled;
}

void UIPanelOrbFactory::OnClickInvenOrb(int64_t lSerialNo)
{
    const Ref<Orb> orb = UserManager::GetOrb(lSerialNo);
    if (!orb)
        return;
    // The clicked cell may be older than the fixed grade. The list is then rebuilt instead of
    // taking the orb.
    if (m_iSelectedOrbGrade != 0 && orb->BaseData()->m_iGrade != m_iSelectedOrbGrade)
        return RefreshOrbInven();
    // The orb is known to exist here, so false can only mean that no cell is free.
    if (!SetUpgradeOrbSlot(orb))
        GlobalTopUI::OpenOkPopUp("UI_ORB_오브제작소_재료가득");
}

// ---- The cells ----

bool UIPanelOrbFactory::SetUpgradeOrbSlot(const Ref<Orb>& orb)
{
    if (!orb)
        return false;
    Handle<UIPanelOrbItem> free;
    // The first empty cell is taken, so a gap is closed first: with cells 0 and 2 filled, the next
    // orb goes into cell 1.
    for (const auto& cell : m_arUpgradeSlotOrb) {
        if (cell->SerialNo() == 0) {
            free = cell;
            break;
        }
    }
    if (!free)
        return false;
    free->InitOrb(orb->SerialNo());
    // Only the first orb decides the sort and, below, the grade. Later orbs find them set, as does
    // the automatic choice, which sets them beforehand.
    if (!m_bIsNeedSpecialOrb && !m_bIsNeedNormalOrb) {
        m_bIsNeedSpecialOrb = orb->IsSpecialOrb();
        m_bIsNeedNormalOrb = !orb->IsSpecialOrb();
    }
    if (m_iSelectedOrbGrade == 0)
        m_iSelectedOrbGrade = orb->BaseData()->m_iGrade;
    // Must follow the cell and the limits above: the rebuilt list then lacks this orb and those
    // that no longer match.
    RefreshOrbInven();
    m_compSelectedOrb->InitOrbDetailInfo(orb);

    const Ref<const OrbProbData> odds = OrbProbData::GetProbData(m_iSelectedOrbGrade, orb->IsSpecialOrb());
    if (!odds)
        return true;
    if (m_iUpgradePriceId == 0)
        m_iUpgradePriceId = odds->m_iPriceID;
    m_compPrice->SetActive(m_compPrice->InitPriceList(m_iUpgradePriceId, 0, 1));
    // The pattern multiplies by 100 and drops trailing zeros: 0.125 reads 12.5% and 0.3 reads 30%.
    m_txtUpgradeSuccessRate->text(Format(StringData::GetLocalizedString("UI_ORB_오브제작소_다음등급확률"),
                                         Format("{0:0.##%}", odds->UpgradeProb())));
    m_txtUpgradeSuccessRate->SetActive(true);
    m_txtSpecialUpgradeRate->text(Format(StringData::GetLocalizedString("UI_ORB_오브제작소_스페셜오브확률"),
                                         Format("{0:0.##%}", odds->SpecialUpgradeProb())));
    m_txtSpecialUpgradeRate->SetActive(odds->m_iProbSpecialUpgrade != 0);
    ShowFilledState();
    return true;
}

void UIPanelOrbFactory::ShowFilledState()
{
    const int filled = FilledCount();
    m_objUpgradeLock->SetActive(filled != CellCount);
    m_fxSelect->SetActive(filled == CellCount);
}

void UIPanelOrbFactory::OnClickOrbSlot(int iIndex)
{
    if (iIndex < 0 || iIndex >= m_arUpgradeSlotOrb.Count())
        return;
    const Handle<UIPanelOrbItem>& cell = m_arUpgradeSlotOrb[iIndex];
    if (cell->SerialNo() == 0)
        return;
    const Ref<Orb> orb = UserManager::GetOrb(cell->SerialNo());
    if (!orb)
        return;
    m_compSelectedOrb->InitOrbDetailInfo(orb);
    cell->ClearOrb();
    // Counted after the cell is emptied. If it held the only orb, the grade and sort are released
    // and the detail, just filled with the removed orb, is cleared again.
    if (FilledCount() == 0) {
        ReleaseChoice();
        m_compSelectedOrb->ClearInfo();
    }
    ShowFilledState();
    // Comes after ReleaseChoice, so that the list opens to all grades and both sorts again once no
    // orb is left.
    RefreshOrbInven();
}

// ---- Automatic choice ----

/// Mended: the first pass fixed the sort by the first orb, and so could skip a grade that had three orbs of the other
/// sort. From the first eligible orb's grade upwards, each grade is tried with both sorts, normal orbs first.
void UIPanelOrbFactory::OnClickAutoSelect()
{
    if (FilledCount() == CellCount)
        return GlobalTopUI::OpenOkPopUp("UI_ORB_오브제작소_재료가득");
    List<Ref<Orb>> orbs = AllOrbs();
    if (orbs.IsEmpty())
        return;
    orbs.Sort([](const Ref<Orb>& a, const Ref<Orb>& b) { return Orb::CompareGradeLower(a, b) < 0; });
    // Eligibility is tested anew for each orb, since every placed orb changes the cells and may
    // fix the limits. The loop ends early when SetUpgradeOrbSlot finds no free cell.
    const auto fill = [&] {
        for (const auto& orb : orbs) {
            if (IsEligible(orb, true) && !SetUpgradeOrbSlot(orb))
                break;
        }
    };

    // Orbs chosen by hand fix the grade and sort of the first pass.
    bool firstPass = true;
    int grade = 0;
    if (FilledCount() > 0) {
        fill();
        if (FilledCount() == CellCount)
            return;
        // The hand-picked grade could not fill the cells, so the search goes on one grade higher
        // and no longer minds the kind filter.
        firstPass = false;
        grade = m_iSelectedOrbGrade + 1;
    } else {
        for (const auto& orb : orbs) {
            if (IsEligible(orb, true)) {
                grade = orb->BaseData()->m_iGrade;
                break;
            }
        }
        if (grade == 0)
            return;
    }
    for (; grade <= OrbData::MAX_ORB_GRADE; ++grade) {
        for (const bool special : {false, true}) {
            const bool useKindFilter = firstPass && m_eSelectedKindFilter != OrbData::EOrbKind::All;
            // The cells are not looked at, unlike in IsEligible: they are either empty here or
            // about to be emptied by InitOrbFactory.
            const int eligible = orbs.CountIf([&](const Ref<Orb>& orb) {
                return orb->EquippedKestrelID() == 0 && orb->BaseData()->m_iGrade == grade &&
                       orb->IsSpecialOrb() == special &&
                       (!useKindFilter || orb->BaseData()->m_eKind == m_eSelectedKindFilter);
            });
            if (eligible < CellCount)
                continue;
            // A later pass starts from a reopened factory, which lists every kind again.
            if (!firstPass)
                InitOrbFactory();
            // Set after InitOrbFactory, which would reset them, and before filling, which relies
            // on them. With two normal and three special orbs of grade 2, the normal sort is
            // skipped (2 < 3) and special is fixed.
            m_iSelectedOrbGrade = grade;
            m_bIsNeedSpecialOrb = special;
            m_bIsNeedNormalOrb = !special;
            return fill();
        }
        firstPass = false;
    }
    // No grade up to the highest has enough orbs of one sort. Reopening also takes out orbs that
    // were chosen by hand.
    GlobalTopUI::OpenOkPopUp("UI_ORB_제작불가");
    InitOrbFactory();
}

// ---- Combining ----

void UIPanelOrbFactory::OnClickUpgrade()
{
    if (FilledCount() != CellCount)
        return;
    const List<int64_t> serials = chosenSerials();
    // Nothing changes locally here; the cells are emptied when the change of the player's orbs is
    // announced.
    NetworkManager::RequestOrbItemUpgrade(serials[0], serials[1], serials[2]);
}

void UIPanelOrbFactory::OnDropdownOrbKind(int iIndex)
{
    // The cells keep their orbs when the kind changes, so one fusion may mix kinds; just grade and
    // sort must match.
    if (ChooseKind(iIndex))
        RefreshOrbInven();
}

void UIPanelOrbFactory::OnSelectAll()
{
    DestroySelectEffect();
    // The copy is a sibling of the template, so hiding the template does not hide it. The old copy
    // is destroyed first, which leaves one at most.
    m_fxSelectInstance = Instantiate(m_fxSelect, m_fxSelect->parent());
    m_fxSelectInstance->SetActive(true);
}

void UIPanelOrbFactory::DestroySelectEffect()
{
    if (m_fxSelectInstance)
        Destroy(m_fxSelectInstance);
    m_fxSelectInstance = nullptr;
}

} // namespace orvex
