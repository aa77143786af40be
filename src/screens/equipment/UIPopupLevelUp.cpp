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
    if (m_objStatItem)
        m_transItemRoot = m_objStatItem->parent();
}

void UIPopupLevelUp::SetLevelUpInfo(const Ref<Character>& upgradedKestrel, const Character::Stats& prevStat)
{
    ClearItems();
    if (!upgradedKestrel)
        return;
    if (m_compKestrelIcon)
        m_compKestrelIcon->InitKestrel(upgradedKestrel);
    TextEx::SetLocalizedText(m_txtName, upgradedKestrel->name());
    SetDiffStat(upgradedKestrel->characterStat(), prevStat);
}

void UIPopupLevelUp::ClearItems()
{
    if (!m_transItemRoot)
        return;
    for (const Handle<Node>& child : m_transItemRoot->children()) {
        if (child == m_objStatItem)
            continue;
        child->SetParent(nullptr);
        Destroy(child);
    }
    m_objStatItem->SetActive(false);
}

void UIPopupLevelUp::SetDiffStat(const Character::Stats& curStat, const Character::Stats& preStat)
{
    for (const auto& line : UIUpgradeDescItem::StatLines) {
        if (curStat.*line.stat <= preStat.*line.stat)
            continue;
        if (const auto item = CreateItem())
            item->InitStatUpgrade(line.szTextKey, curStat.*line.stat, preStat.*line.stat);
    }
}

Handle<UIUpgradeDescItem> UIPopupLevelUp::CreateItem()
{
    if (!m_objStatItem)
        return nullptr;
    const Handle<Node> copy = Instantiate(m_objStatItem, m_transItemRoot);
    copy->SetActive(true);
    return copy->GetComponentInChildren<UIUpgradeDescItem>(true);
}

} // namespace orvex
