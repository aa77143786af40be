/*
 * Shows one slot of the hero it was last given and passes its clicks to a stored callback.
 * InitSlot keeps the hero, so that the UserManager event, heard from OnCreate to OnDestroy, can
 * work out the lock again without a new call. That lock then gates both the selection mark and the
 * click. ClearSlot lets go of the hero, the orb and the callback together.
 */
#include "screens/orbs/UIPanelOrbSlotItem.h"

#include "state/Orb.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/items/OrbData.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIPanelOrbSlotItem, Component)
{
    FIELDS(m_objSelected, m_sprOrbIcon, m_objLock, m_iSlotNo);
    METHODS(OnClickSlot);
}

void UIPanelOrbSlotItem::OnCreate()
{
    UserManager::onKestrelUpdated.Add(this, &UIPanelOrbSlotItem::OnChangedKestrelInfo);
}

void UIPanelOrbSlotItem::OnDestroy()
{
    UserManager::onKestrelUpdated.Remove(this, &UIPanelOrbSlotItem::OnChangedKestrelInfo);
}

void UIPanelOrbSlotItem::OnChangedKestrelInfo()
{
    // Without a hero nothing is locked. Slot 0 opens once the evolution equals the constant; a
    // slot such as 3 is open at any evolution.
    m_bIsLocked =
        m_charKestrel && m_iSlotNo == 0 && m_charKestrel->m_iEvolution < Character::SPECIAL_ORB_OPEN_KESTREL_EVOLUTION;
    m_objLock->SetActive(m_bIsLocked);
}

void UIPanelOrbSlotItem::HideIcon()
{
    m_sprOrbIcon->RestoreDefaultSprite();
    m_sprOrbIcon->node()->SetActive(false);
}

void UIPanelOrbSlotItem::InitSlot(const Ref<Character>& charKestrel, EventOnClickSlot onClick)
{
    if (!charKestrel)
        return;
    m_charKestrel = charKestrel;
    // The lock has to follow the new hero before the branch below reads it.
    OnChangedKestrelInfo();
    if (m_bIsLocked) {
        HideIcon();
        return;
    }
    m_EquippedOrb = charKestrel->GetEquippedOrb(m_iSlotNo);
    if (m_EquippedOrb) {
        m_sprOrbIcon->SetSpriteAsync(m_EquippedOrb->BaseData()->m_szIcon);
        m_sprOrbIcon->node()->SetActive(true);
    } else {
        HideIcon();
    }
    if (onClick)
        onClickSlot = std::move(onClick);
}

void UIPanelOrbSlotItem::ClearSlot()
{
    m_charKestrel = nullptr;
    m_EquippedOrb = nullptr;
    m_bIsLocked = false;
    m_objLock->SetActive(false);
    onClickSlot = {};
    m_objSelected->SetActive(false);
    HideIcon();
}

void UIPanelOrbSlotItem::ShowSelectImage(bool bShow)
{
    m_objSelected->SetActive(bShow && !m_bIsLocked);
}

void UIPanelOrbSlotItem::OnClickSlot()
{
    if (m_bIsLocked)
        return;
    if (onClickSlot)
        onClickSlot(m_iSlotNo);
}

} // namespace orvex
