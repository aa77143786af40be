/*
 * Ties one owned hero to a clickable item: InitKestrel looks the hero up by UID and draws it
 * through the child icon, and a click hands the stored UID to the stored callback.
 */
#include "ui/widgets/UIResearchKestrelItem.h"

#include "state/UserManager.h"
#include "state/character/Character.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

REFLECT(UIResearchKestrelItem, Component)
{
    FIELDS(m_compKestrelIcon);
    METHODS(OnClickItem);
}

void UIResearchKestrelItem::InitKestrel(int64_t lKestrelUID, EventOnSelectKestrelItem onClick)
{
    const Ref<Character> hero = UserManager::GetCharacter(lKestrelUID);
    if (!hero)
        return;

    m_lKestrelUID = hero->UID();
    m_OnClickItem = std::move(onClick);
    m_compKestrelIcon->propertyBGPath = GameConstants::PATH_KESTREL_FRIEND_GRADE_BG_PATH;
    m_compKestrelIcon->InitKestrel(hero);
}

} // namespace orvex
