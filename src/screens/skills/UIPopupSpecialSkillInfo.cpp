/*
 * Fills a popup with a special skill and the heroes it needs. InitSkill stores the hero and the
 * skill row, then calls RefreshInfo, which draws from those stored references and so can be run
 * again alone. The check and the lock are opposites, set from one count of owned heroes.
 */
#include "screens/skills/UIPopupSpecialSkillInfo.h"

#include "foundation/StringData.h"
#include "hud/tooltips/UISkillTooltipEx.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/skills/SkillData.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UIKestrelSpecialSkillItem.h"

namespace orvex {

REFLECT(UIPopupSpecialSkillInfo, UIPopupWindowBase)
{
    FIELDS(m_compSkillSprite, m_txtSkillName, m_txtSkillDesc, m_gridRoot, m_objCheck, m_objLock);
}

void UIPopupSpecialSkillInfo::InitSkill(const Ref<Character>& character, const Ref<const SkillData>& skillData)
{
    m_character = character;
    m_skillData = skillData;
    m_iSkillId = skillData ? skillData->TID() : 0;
    RefreshInfo();
}

void UIPopupSpecialSkillInfo::RefreshInfo()
{
    if (!m_skillData)
        return;
    m_compSkillSprite->SetSpriteAsync(m_skillData->m_szIcon);
    m_txtSkillName->text(StringData::GetLocalizedString(m_skillData->m_szName));
    m_txtSkillDesc->text(UISkillTooltipEx::GetLocalizedSkillDesc(m_skillData, m_character, false));

    m_gridRoot->ClearItems();
    const List<int>& needed = m_skillData->m_lstSpecialSkillNeedKestrelID;
    int iOwned = 0;
    for (const int id : needed) {
        if (const auto row = KestrelData::GetTableData(id)) {
            if (const auto portrait = m_gridRoot->CreateItem<UIKestrelSpecialSkillItem>(true))
                portrait->InitKestrelIcon(row);
        }
        iOwned += UserManager::GetCharacter(id) ? 1 : 0;
    }
    // Needed ids are counted entry by entry, also those without a table row and so without a
    // portrait. With three needed and two owned, 2 == 3 fails and the lock shows. An empty list is
    // ruled out first, since 0 == 0 would show the check.
    const bool bAllOwned = !needed.IsEmpty() && iOwned == needed.Count();
    m_objCheck->SetActive(bAllOwned);
    m_objLock->SetActive(!bAllOwned);
}

} // namespace orvex
