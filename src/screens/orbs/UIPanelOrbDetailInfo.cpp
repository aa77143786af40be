/*
 * Fills a panel with an orb's icon, name, stats and set bonuses, and sends its equip and unequip
 * requests. The orb comes as a serial number, an owned orb or a bare table row; each path settles
 * m_userOrb and ends in ShowRow, or in ClearInfo when there is nothing to show. The buttons read
 * m_userOrb back, so they do nothing for a bare row. Requests that need the player's consent go
 * out from a callback that checks the state again.
 */
#include "screens/orbs/UIPanelOrbDetailInfo.h"

#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Format.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Label.h"
#include "screens/items/UIPopupItemFind.h"
#include "screens/orbs/UIPanelOrbItem.h"
#include "state/Orb.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/items/OrbSetData.h"
#include "tables/records/rewards/PriceListData.h"
#include "tables/records/skills/BuffPack.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIWindowManager.h"
#include "ui/VisitorView.h"
#include "ui/WindowNames.h"

namespace orvex {

REFLECT(UIPanelOrbDetailInfo, Component)
{
    FIELDS(m_compOrbIcon, m_txtOrbName, m_txtMainStat, m_objSubStatText, m_arTxtSubStats, m_arTxtSetStats,
           m_colorActiveSet, m_colorDeactiveSet, m_objEmptyInfo, m_arrDisableUIForVisitOtherUser,
           m_arrEnableUIForVisitOtherUser);
    METHODS(OnClickEquip, OnClickUnEquip, OnClickFind);
}

namespace {

/// The set lines' prefixes: two orbs of a kind, then four.
constexpr const char* SetPrefixes[] = {"UI_ORB_SET_2", "UI_ORB_SET_4"};

/// A blank and the buff's text, or nothing for a buff without one.
std::string BuffLine(int iBuffId)
{
    const std::string text = BuffPack::GetOrbBuffString(iBuffId);
    return text.empty() ? text : " " + text;
}

} // namespace

void UIPanelOrbDetailInfo::OnDestroy()
{
    m_charKestrel = nullptr;
}

Ref<Orb> UIPanelOrbDetailInfo::InitOrbDetailInfo(int64_t lSerialNo, const Ref<Character>& charKestrel)
{
    // A null hero keeps the one given earlier, so orbs can be switched without naming the hero
    // each time. ClearInfo does not drop it either.
    if (charKestrel)
        m_charKestrel = charKestrel;
    if (lSerialNo == 0) {
        ClearInfo();
        return nullptr;
    }
    const Ref<Orb> orb = UserManager::GetOrb(lSerialNo);
    InitOrbDetailInfo(orb);
    // Null for an unknown serial number, in which case the panel has already been cleared.
    return orb;
}

void UIPanelOrbDetailInfo::InitOrbDetailInfo(const Ref<Orb>& userOrb)
{
    m_userOrb = userOrb;
    if (!userOrb) {
        ClearInfo();
        return;
    }
    ShowRow(userOrb->BaseData());
}

void UIPanelOrbDetailInfo::InitOrbDetailInfo(const Ref<const OrbData>& orbData)
{
    // A block filled from a table row alone holds no owned orb; reading the orb that is absent failed.
    m_userOrb = nullptr;
    ShowRow(orbData);
}

void UIPanelOrbDetailInfo::ShowRow(const Ref<const OrbData>& orbData)
{
    if (!orbData) {
        ClearInfo();
        return;
    }
    // Only an owned orb outside a visit is given to the icon by serial number. A bare row has
    // none, and during a visit the table id is used instead.
    if (!m_userOrb)
        m_compOrbIcon->InitOrbIcon(orbData->TID);
    else if (UserManager::IsVisitOtherUser())
        m_compOrbIcon->InitOrbIcon(m_userOrb->BaseData()->TID);
    else
        m_compOrbIcon->InitOrb(m_userOrb->SerialNo());
    m_txtOrbName->text(StringData::GetLocalizedString(orbData->m_szName));
    RefreshSetInfo(orbData->m_eKind);
    RefreshStatInfo(*orbData);
    // Undoes ClearInfo, which hides this node and shows m_objEmptyInfo; the two are kept opposite.
    node()->SetActive(true);
    if (m_objEmptyInfo)
        m_objEmptyInfo->SetActive(false);
    if (UserManager::IsVisitOtherUser())
        SetupVisitOtherUser(true);
}

void UIPanelOrbDetailInfo::RefreshSetInfo(OrbData::EOrbKind eKind)
{
    const auto set = OrbSetData::GetOrbSetInfo(eKind);
    if (!set)
        return;
    for (int i = 0; i < m_arTxtSetStats.Count(); ++i) {
        const int iBuffId = set->GetBuffID(i);
        const std::string text = BuffPack::GetOrbBuffString(iBuffId);
        // Only the first two lines have a prefix, and the test on i keeps the index inside
        // SetPrefixes when more labels are bound.
        const std::string prefix = i < 2 ? StringData::GetLocalizedString(SetPrefixes[i]) : std::string();
        const Handle<Label>& line = m_arTxtSetStats[i];
        line->text(prefix + text);
        // Goes by the buff's text alone, since the prefix would keep a line without a buff
        // visible.
        line->node()->SetActive(!text.empty());
        // A line lights up when its buff is the one the hero's set of this kind has active.
        // Without a hero, all lines take the inactive colour.
        const bool bActive = m_charKestrel && m_charKestrel->GetActiveOrbSetBUff(eKind) == iBuffId;
        line->color(bActive ? m_colorActiveSet : m_colorDeactiveSet);
    }
}

void UIPanelOrbDetailInfo::RefreshStatInfo(const OrbData& orbData)
{
    m_txtMainStat->text(" " + BuffPack::GetOrbBuffString(orbData.GetBuffID(0)));
    bool bAnySub = false;
    for (int i = 0; i < m_arTxtSubStats.Count(); ++i) {
        const std::string text = i + 1 < OrbData::MAX_BUFFID_COUNT ? BuffLine(orbData.GetBuffID(i + 1)) : "";
        m_arTxtSubStats[i]->text(text);
        m_arTxtSubStats[i]->node()->SetActive(!text.empty());
        bAnySub = bAnySub || !text.empty();
    }
    m_objSubStatText->SetActive(bAnySub);
}

void UIPanelOrbDetailInfo::ClearInfo()
{
    // Letting go of the orb also disarms the buttons, which return early without one.
    m_userOrb = nullptr;
    m_compOrbIcon->ClearOrb();
    m_txtOrbName->text("");
    m_txtMainStat->text("");
    m_objSubStatText->SetActive(true);
    for (const auto& line : m_arTxtSubStats) {
        line->text("");
        line->node()->SetActive(false);
    }
    for (const auto& line : m_arTxtSetStats) {
        line->text("");
        line->node()->SetActive(false);
    }
    node()->SetActive(false);
    if (m_objEmptyInfo)
        m_objEmptyInfo->SetActive(true);
}

void UIPanelOrbDetailInfo::SetupVisitOtherUser(bool isVisitOtherUser)
{
    VisitorView::Show(isVisitOtherUser, m_arrDisableUIForVisitOtherUser.span(), m_arrEnableUIForVisitOtherUser.span());
}

// ---- Buttons ----

void UIPanelOrbDetailInfo::OnClickEquip()
{
    // A block without a hero, as in the factory, has nobody to equip.
    if (!m_userOrb || !m_charKestrel)
        return;
    // A taken slot asks first, and the confirmed request carries true as its last argument; a free
    // slot sends at once with false.
    if (m_charKestrel->GetEquippedOrb(m_userOrb->SlotNo())) {
        GlobalTopUI::OpenYesNoPopUp("UI_ORB_오브관리_장착오브있을때장착",
                                    {this, &UIPanelOrbDetailInfo::SendEquipOverwrite});
        return;
    }
    NetworkManager::RequestOrbEquip(m_userOrb->SerialNo(), m_charKestrel->charID(), m_userOrb->SlotNo(), false);
}

void UIPanelOrbDetailInfo::SendEquipOverwrite()
{
    // The fields are read when the answer comes, not when the question was asked, and the panel
    // may have been cleared in between.
    if (m_userOrb && m_charKestrel)
        NetworkManager::RequestOrbEquip(m_userOrb->SerialNo(), m_charKestrel->charID(), m_userOrb->SlotNo(), true);
}

void UIPanelOrbDetailInfo::OnClickUnEquip()
{
    if (!m_userOrb)
        return;
    const auto prices = PriceListData::GetTableData(m_userOrb->BaseData()->m_iUnequipPriceId);
    // An unmet price condition ends here, before the question is asked. An orb without a price row
    // skips the check, and its question is formatted with an empty cost.
    if (prices && !prices->CheckCondition(0))
        return;
    std::string cost;
    if (prices) {
        const PriceData price = prices->GetPrice(0);
        cost = Format("[{0} {1}]", StringData::FormatNumberWithCommaString(price.m_iAmount),
                      StringData::GetTextMoneyName(price.m_ePriceType));
    }
    GlobalTopUI::OpenYesNoPopUp(
        PopupText::Finished(StringData::FormatLocalizedString("UI_ORB_오브관리_오브 해제 안내", cost)),
        {this, &UIPanelOrbDetailInfo::SendUnEquip});
}

void UIPanelOrbDetailInfo::SendUnEquip()
{
    // The hero's id comes from the orb itself, so unequipping works even when the panel was given
    // no hero.
    if (m_userOrb)
        NetworkManager::RequestOrbUnEquip(m_userOrb->SerialNo(), m_userOrb->EquippedKestrelID(), m_userOrb->SlotNo());
}

void UIPanelOrbDetailInfo::OnClickFind()
{
    if (!m_userOrb)
        return;
    if (const auto find = UIWindowManager::Open<UIPopupItemFind>(WindowNames::ITEM_FIND_WINDOW_NAME))
        find->InitOrbFind(m_userOrb->BaseData());
}

} // namespace orvex
