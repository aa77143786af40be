/*
 * Shows one hero of a special skill and explains on a click whether it can take part.
 * InitKestrelIcon stores the table id, loads the portrait and sets the cover; OnClickItem looks
 * the hero up again by that id, so its text follows the current evolution while the cover keeps
 * the state of the last fill.
 */
#include "ui/widgets/UIKestrelSpecialSkillItem.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "ui/UICommonTextTooltip.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIKestrelSpecialSkillItem, Component)
{
    FIELDS(m_compComboSprite, m_objNoKestrel);
    METHODS(OnClickItem);
}

namespace {

// Null stands for a hero that is not owned and counts as unable, so one test serves both reasons
// for the cover.
bool CanTakePart(const Ref<Character>& hero)
{
    return hero && hero->m_iEvolution >= KestrelData::SPECIAL_SKILL_OPEN_EVOLUTION;
}

const char* ExplanationFor(const Ref<Character>& hero)
{
    if (!hero)
        return "STRING_CODE_SPECIALSKILL_INFO_KESTREL_EMPTY";
    return CanTakePart(hero) ? "STRING_CODE_SPECIALSKILL_INFO_KESTREL_POSSIBLE"
                             : "STRING_CODE_SPECIALSKILL_INFO_KESTREL_IMPOSSIBLE";
}

} // namespace

void UIKestrelSpecialSkillItem::InitKestrelIcon(const Ref<const KestrelData>& kestrelData)
{
    if (!kestrelData)
        return;
    m_iKestrelID = kestrelData->TID;
    m_compComboSprite->SetSpriteAsync(kestrelData->m_szIconPath);
    m_objNoKestrel->SetActive(!CanTakePart(UserManager::GetCharacterID(m_iKestrelID)));
}

void UIKestrelSpecialSkillItem::OnClickItem()
{
    const auto row = KestrelData::GetTableData(m_iKestrelID);
    if (!row)
        return;

    const std::string text = StringData::FormatLocalizedString(ExplanationFor(UserManager::GetCharacter(m_iKestrelID)),
                                                               StringData::GetLocalizedString(row->m_szName));
    const Handle<Node> portrait = m_compComboSprite->node();
    UICommonTextTooltip::ShowTooltip(text, portrait->position(), false);
}

} // namespace orvex
