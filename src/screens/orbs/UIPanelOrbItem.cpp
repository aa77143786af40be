/*
 * Draws one orb in a cell and passes clicks on with the serial number it holds. Serial 0 marks an
 * empty cell, which is how the fusing window finds a free one. Cells that follow the selection
 * listen to the manage window from creation to destruction.
 */
#include "screens/orbs/UIPanelOrbItem.h"

#include "foundation/StringData.h"
#include "platform/ui/Label.h"
#include "screens/orbs/UIPanelOrbManage.h"
#include "state/UserManager.h"
#include "tables/records/items/OrbData.h"
#include "ui/UILocalizedText.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIPanelOrbItem, Component)
{
    FIELDS(m_sprOrbIcon, m_objSelected, m_txtName, m_EquippedBG, m_eShowType);
    METHODS(OnClickOrb);
}

void UIPanelOrbItem::OnCreate()
{
    if (FollowsSelection())
        UIPanelOrbManage::onChangedSelectedInvenOrb.Add(this, &UIPanelOrbItem::OnChangedSelectedInvenOrb);
}

void UIPanelOrbItem::OnDestroy()
{
    UIPanelOrbManage::onChangedSelectedInvenOrb.Remove(this, &UIPanelOrbItem::OnChangedSelectedInvenOrb);
}

void UIPanelOrbItem::OnChangedSelectedInvenOrb(int64_t lSerialNo)
{
    // A raised -1 means no selection and matches no listed orb, so it clears the marks.
    m_objSelected->SetActive(m_lSerialNo == lSerialNo);
}

void UIPanelOrbItem::ShowName(const std::string& szName)
{
    if (!m_txtName)
        return;
    // A label with UILocalizedText is handed the key; a plain one gets the translated text.
    if (m_txtName->GetComponent<UILocalizedText>())
        TextEx::SetLocalizedText(m_txtName, szName);
    else
        m_txtName->text(StringData::GetLocalizedString(szName));
}

void UIPanelOrbItem::InitOrb(int64_t lSerialNo, EventOnClickOrb onClick)
{
    m_lSerialNo = lSerialNo;
    const Ref<Orb> orb = UserManager::GetOrb(lSerialNo);
    if (!orb)
        return;
    if (m_EquippedBG)
        m_EquippedBG->SetActive(m_eShowType == SHOW_TYPE::COMBINE_SLOT);
    m_sprOrbIcon->SetSpriteAsync(orb->BaseData()->m_szInvenIcon);
    m_sprOrbIcon->node()->SetActive(true);
    ShowName(orb->BaseData()->m_szName);
    onClickOrb = std::move(onClick);
}

void UIPanelOrbItem::InitOrbIcon(int iOrbTableID)
{
    const auto row = OrbData::GetTableData(iOrbTableID);
    if (!row)
        return;
    ShowName(row->m_szName);
    m_sprOrbIcon->SetSpriteAsync(m_eShowType == SHOW_TYPE::ICON ? row->m_szInvenIcon : row->m_szIcon);
    m_sprOrbIcon->node()->SetActive(true);
}

void UIPanelOrbItem::ClearOrb()
{
    m_lSerialNo = 0;
    // The callback goes with the orb, so a click on an emptied cell does nothing.
    onClickOrb = {};
    if (m_txtName)
        m_txtName->text("");
    m_sprOrbIcon->node()->SetActive(false);
    if (m_EquippedBG)
        m_EquippedBG->SetActive(false);
}

void UIPanelOrbItem::OnClickOrb()
{
    if (onClickOrb)
        onClickOrb(m_lSerialNo);
}

} // namespace orvex
