/*
 * Fills one part tab from its record and passes the part's type on when the tab is tapped.
 * initItem clears the tab, writes the level and icon, and lights at most one of three state marks.
 * For an idle part, CanStartUpgrade compares the materials from RobotPartsMaterials with what is
 * held.
 */
#include "screens/robots/UITitanframePartsSlot.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "screens/robots/RobotPartsMaterials.h"
#include "tables/records/robots/TitanframePartsData.h"
#include "tables/records/robots/TitanframePartsGrowData.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UITitanframePartsSlot, Component)
{
    FIELDS(m_objStart, m_objEnhanced, m_objComplete, m_txtPartsLevel, m_compPartsIcon, m_objSelectParts);
    METHODS(OnClickPartsSlot);
}

namespace {

using EnchantStats = TitanframeInfo::PartsInfo::EnchantStats;

} // namespace

void UITitanframePartsSlot::initItem(const Ref<TitanframeInfo::PartsInfo>& partsInfo, OnSelectPartsSlot onClick,
                                     bool bSelected)
{
    // This test comes before the reset, so a null record leaves the tab's earlier contents and
    // callback in place.
    if (!partsInfo)
        return;
    ClearItem();
    // The old callback is dropped before the row lookup and the new one is stored at the very end,
    // so an early return cannot leave a tab that reacts to taps.
    onClickPartsSlot = {};
    m_partsInfo = partsInfo;
    const auto row = TitanframePartsData::GetTableData(partsInfo->PartsId());
    if (!row)
        return;

    m_txtPartsLevel->text(Format("Lv. {0}", partsInfo->PartsLevel()));
    m_compPartsIcon->SetSpriteAsync(row->m_szPartsIconPath);
    m_objSelectParts->SetActive(bSelected);
    switch (partsInfo->CheckUpgradeStats()) {
    case EnchantStats::COMPLETE: m_objComplete->SetActive(true); break;
    case EnchantStats::ENCHANT: m_objEnhanced->SetActive(true); break;
    case EnchantStats::NONE:
        // A part at the level cap has no next upgrade, so its materials are not looked at and no
        // mark is lit.
        if (partsInfo->PartsLevel() < TitanframePartsGrowData::MAX_PARTS_LEVEL)
            m_objStart->SetActive(CanStartUpgrade(*partsInfo));
        break;
    }
    onClickPartsSlot = onClick;
}

bool UITitanframePartsSlot::CanStartUpgrade(const TitanframeInfo::PartsInfo& partsInfo)
{
    const auto growth = TitanframePartsGrowData::GetTableData(partsInfo.PartsId());
    if (!growth)
        return false;
    // The current level goes in, and the list describes the step up from it. An empty list counts
    // as ready.
    for (const auto& needed : RobotPartsMaterials::ForUpgrade(*growth, partsInfo.PartsLevel())) {
        if (RobotPartsMaterials::IsShort(needed))
            return false;
    }
    return true;
}

void UITitanframePartsSlot::ClearItem()
{
    m_compPartsIcon->RestoreDefaultSprite();
    m_txtPartsLevel->text("");
    m_objStart->SetActive(false);
    m_objEnhanced->SetActive(false);
    m_objComplete->SetActive(false);
}

void UITitanframePartsSlot::OnClickPartsSlot()
{
    if (onClickPartsSlot && m_partsInfo)
        onClickPartsSlot(m_partsInfo->PartsType());
}

} // namespace orvex
