/*
 * Draws one offered special skill as a tile and reports clicks on it. initItem looks up the
 * skill's level 1 row, fills the texts and a portrait for each needed hero with a table row, and
 * keeps the number, skill id and callback that OnClick later uses. A click does not mark the tile
 * by itself: the highlight changes through SetSelectEffect, which is left to the owner.
 */
#include "screens/skills/UIPopupSpecialSkillItem.h"

#include "foundation/StringData.h"
#include "hud/tooltips/UISkillTooltipEx.h"
#include "platform/ui/Label.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/skills/SkillData.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UIKestrelSpecialSkillItem.h"

namespace orvex {

REFLECT(UIPopupSpecialSkillItem::KestrelIcon)
{
    FIELDS(m_objIcon, m_compKestrelIcon, m_compKestrelIconBG);
}

REFLECT(UIPopupSpecialSkillItem, Component)
{
    FIELDS(m_compSkillIcon, m_txtSkillName, m_txtSkillDesc, m_gridRoot, m_objSelectEffect);
    METHODS(OnClick);
}

// Without a row the icon node is hidden, so it can't keep showing an earlier hero; with one it is
// switched on again, so the same slot can be refilled.
void UIPopupSpecialSkillItem::KestrelIcon::initIcon(const Ref<const KestrelData>& kestrelData) const
{
    if (!kestrelData) {
        m_objIcon->SetActive(false);
        return;
    }
    m_objIcon->SetActive(true);
    m_compKestrelIcon->SetSpriteAsync(kestrelData->m_szIconPath);
}

void UIPopupSpecialSkillItem::initItem(int iItemNo, int iSkillId, OnSelect onSelectItem)
{
    const auto skill = SkillData::GetTableData(iSkillId, 1);
    if (!skill)
        return;
    m_iItemNo = iItemNo;
    m_iSkillId = iSkillId;
    m_compSkillIcon->SetSpriteAsync(skill->m_szIcon);
    m_txtSkillName->text(StringData::GetLocalizedString(skill->m_szName));
    m_txtSkillDesc->text(UISkillTooltipEx::GetLocalizedSkillDesc(skill, nullptr, false));
    m_gridRoot->ClearItems();
    for (const int id : skill->m_lstSpecialSkillNeedKestrelID) {
        if (const auto row = KestrelData::GetTableData(id)) {
            if (const auto portrait = m_gridRoot->CreateItem<UIKestrelSpecialSkillItem>(true))
                portrait->InitKestrelIcon(row);
        }
    }
    onSelect = std::move(onSelectItem);
}

void UIPopupSpecialSkillItem::OnClick()
{
    onSelect(m_iItemNo, m_iSkillId);
}

void UIPopupSpecialSkillItem::SetSelectEffect(bool bSelected)
{
    m_objSelectEffect->SetActive(bSelected);
}

} // namespace orvex
