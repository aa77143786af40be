/*
 * Draws a hero from its table record and, on a click, opens the item popup for its pieces.
 */
#include "ui/widgets/UITitanframeKestrelIcon.h"

#include "state/UserManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

REFLECT(UITitanframeKestrelIcon, Component)
{
    FIELDS(m_kestrelIcon);
    METHODS(OnClickKestrel);
}

void UITitanframeKestrelIcon::InitKestrelData(const Ref<const KestrelData>& kestrelData)
{
    // Stored before the check, so that a null record also stops later clicks from opening the
    // former hero's pieces.
    m_kestrelData = kestrelData;
    if (!kestrelData || !m_kestrelIcon)
        return;
    m_kestrelIcon->InitKestrelData(kestrelData);
    m_kestrelIcon->SetDisable(!UserManager::GetCharacterID(kestrelData->TID));
}

void UITitanframeKestrelIcon::OnClickKestrel()
{
    if (m_kestrelData)
        CommonUI::OpenItemInfoPopup(m_kestrelData->pieceItemID());
}

} // namespace orvex
