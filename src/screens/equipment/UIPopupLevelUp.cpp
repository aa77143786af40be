/*
 * Fills the level-up popup: SetLevelUpInfo clears the old stat lines, sets the card and the name,
 * and passes the current and the earlier stats to UIUpgradeDescItem, which makes its lines from
 * the template node m_objStatItem.
 */
#include "screens/equipment/UIPopupLevelUp.h"

#include "platform/ui/Label.h"
#include "tables/records/heroes/KestrelData.h"
#include "ui/UILocalizedText.h"
#include "ui/widgets/UIKestrelIcon.h"
#include "ui/widgets/UIUpgradeDescItem.h"

namespace orvex {

REFLECT(UIPopupLevelUp, UIPopupWindowBase)
{
    FIELDS(m_compKestrelIcon, m_txtName, m_objStatItem);
}

void UIPopupLevelUp::OnCreate()
{
    UIPopupWindowBase::OnCreate();
    // A card on the popup's own node takes the place of the one the template binds.
    if (const auto own = node()->GetComponent<UIKestrelIcon>())
        m_compKestrelIcon = own;
}

void UIPopupLevelUp::SetLevelUpInfo(const Ref<Character>& upgradedKestrel, const Character::Stats& prevStat)
{
    // Clearing comes before the test of the hero, so a null hero leaves no lines of an earlier one
    // behind.
    ClearItems();
    if (!upgradedKestrel)
        return;
    // The popup also works without a card; name and stats are still filled.
    if (m_compKestrelIcon)
        m_compKestrelIcon->InitKestrel(upgradedKestrel);
    TextEx::SetLocalizedText(m_txtName, upgradedKestrel->name());
    SetDiffStat(upgradedKestrel->characterStat(), prevStat);
}

void UIPopupLevelUp::ClearItems()
{
    UIUpgradeDescItem::ClearCopiesOf(m_objStatItem);
}

void UIPopupLevelUp::SetDiffStat(const Character::Stats& curStat, const Character::Stats& preStat)
{
    UIUpgradeDescItem::ListRisenStats(m_objStatItem, curStat, preStat);
}

Handle<UIUpgradeDescItem> UIPopupLevelUp::CreateItem()
{
    return UIUpgradeDescItem::CopyOf(m_objStatItem);
}

} // namespace orvex
