/*
 * Fills a popup with the icons of the orbs that a chest's group and grade allow, and runs the
 * caller's action when the player opens the chest. InitOrbBox goes through the kinds and, within
 * each, the slots that IsAvailableOrbSlot passes for the group. The action is kept until OnDisable
 * drops it.
 */
#include "screens/orbs/UIPopupOrbBox.h"

#include "foundation/StringData.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/items/OrbData.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIPopupOrbBox, UIPopupWindowBase)
{
    FIELDS(m_txtName, m_txtDesc, m_gridRoot);
    METHODS(OnClickOpen, OnClickClose);
}

namespace {

constexpr int LastOrbKind = 9;

} // namespace

bool UIPopupOrbBox::IsAvailableOrbSlot(int iSlotType, int iSlotNumber)
{
    switch (iSlotType) {
    case 1: return iSlotNumber == 0;
    case 2: return iSlotNumber != 0;
    case 3: return true;
    default: return false;
    }
}

void UIPopupOrbBox::InitOrbBox(const Ref<const ItemData>& itemData, EventClick onClickOpenAction)
{
    // Null, or an item of another type, leaves the texts, cells and action as they were.
    if (!itemData || itemData->m_eItemType != ItemData::TYPE::ORB_CHEST)
        return;
    onClickOpen = std::move(onClickOpenAction);
    m_txtName->text(StringData::GetLocalizedString(itemData->m_szName));
    m_txtDesc->text(StringData::GetLocalizedString(itemData->m_szDesc));
    m_gridRoot->ClearItems();
    // The bound is inclusive: kinds 0 to 9 are tried.
    for (int kind = 0; kind <= LastOrbKind; ++kind) {
        const auto eKind = OrbData::EOrbKind(kind);
        if (OrbData::IsHideKind(eKind))
            continue;
        for (int slot = 0; slot < OrbData::MAX_SLOT_COUNT; ++slot) {
            if (!IsAvailableOrbSlot(itemData->m_iGroupID, slot))
                continue;
            // Icon names count slots from 1: a chest of group 1 and grade 5 passes slot 0 only,
            // and its path ends in "_1_5.png".
            if (const auto cell = m_gridRoot->CreateItem<UIAsyncSprite>())
                cell->SetSpriteAsync(
                    Format(ORB_ICON_PATH_FORMAT, OrbData::GetOrbFileName(eKind), slot + 1, itemData->m_iGrade));
        }
    }
}

void UIPopupOrbBox::OnClickOpen()
{
    // Runs before the popup closes, because OnDisable empties the callback.
    if (onClickOpen)
        onClickOpen();
    OnClickClose();
}

void UIPopupOrbBox::OnDisable()
{
    UIPopupWindowBase::OnDisable();
    onClickOpen = {};
}

} // namespace orvex
