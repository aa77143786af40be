/*
 * Shows what a finished equipment enchant changed, with the earlier grade beside the one now held.
 * InitPopup empties both stat grids and goes on only for an offer of type EQUIP, whose part number
 * picks the slot. SetEquipInfo works out the two grades from the hero and fills an icon and a grid
 * for each side through SetEquipStat.
 */
#include "screens/enchant/UIPopupEnchantComplete.h"

#include "screens/enchant/UIEnchantIcon.h"
#include "tables/records/heroes/EnchantData.h"
#include "tables/records/heroes/KestrelData.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIUpgradeDescItem.h"

namespace orvex {

REFLECT(UIPopupEnchantComplete, UIPopupWindowBase)
{
    FIELDS(m_CurrPartIcon, m_NextPartIcon, m_CurrGridStatRoot, m_NextGridStatRoot);
}

void UIPopupEnchantComplete::InitPopup(const Ref<Character>& character, const Ref<const EnchantData>& enchantData)
{
    ClearPopup();
    if (character && enchantData && enchantData->enchantType() == ENCHANTTYPE::EQUIP)
        SetEquipInfo(character, enchantData->enchantPart());
}

void UIPopupEnchantComplete::ClearPopup()
{
    m_CurrGridStatRoot->ClearItems();
    m_NextGridStatRoot->ClearItems();
}

void UIPopupEnchantComplete::SetEquipInfo(const Ref<Character>& character, int iPart)
{
    if (iPart < 0 || iPart > int(KESTREL_EQUIP::ACCESSORY) || !character->m_kestrelData())
        return;
    const auto part = KESTREL_EQUIP(iPart);
    if (!character->GetEquipItem(part))
        return;
    const Ref<const KestrelData>& row = character->m_kestrelData();
    // The hero must already carry the raised grade here, because the earlier one is found by
    // subtraction: at grade 5 the current side shows 4 and the next side 5. Both sides are
    // compared with the stats of grade 0.
    const int iGrade = character->GetEquipGrade(part);
    const Character::Stats base = row->GetEquipStats(part, 0);
    m_CurrPartIcon->InitEquipIcon(character, iPart, iGrade - 1);
    SetEquipStat(row->GetEquipStats(part, iGrade - 1), base, m_CurrGridStatRoot);
    m_NextPartIcon->InitEquipIcon(character, iPart, iGrade);
    SetEquipStat(row->GetEquipStats(part, iGrade), base, m_NextGridStatRoot);
}

void UIPopupEnchantComplete::SetEquipStat(const Character::Stats& stats, const Character::Stats& baseStats,
                                          const Handle<UIGridRoot>& grid)
{
    if (!grid)
        return;
    grid->ClearItems();
    for (const auto& line : UIUpgradeDescItem::StatLines) {
        // A stat of zero or less gets no line, so the two grids may differ in length.
        if (stats.*line.stat <= 0)
            continue;
        if (const auto cell = grid->CreateItem<UIUpgradeDescItem>(true))
            cell->InitStatUpgrade(line.szTextKey, stats.*line.stat, baseStats.*line.stat);
    }
}

void UIPopupEnchantComplete::OnClickClose()
{
    UIPopupWindowBase::OnClickClose();
}

} // namespace orvex
