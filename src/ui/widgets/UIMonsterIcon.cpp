/*
 * Fills a monster's icon from its spawn entry and table row. InitMonster stores the element id
 * before anything else, because LoadPortrait builds the image path from it and
 * _SetPropertyRelation later weighs it against the selected hero's.
 */
#include "ui/widgets/UIMonsterIcon.h"

#include "assets/AssetManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/VornDefines.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/characters/PropertyData.h"
#include "tables/records/monsters/MonsterData.h"
#include "tables/records/monsters/SpawnInfo.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

REFLECT(UIMonsterIcon, Component)
{
    FIELDS(m_compMonsterSprite, m_imgPortrait, m_sliderHP, m_objBossIcon, m_propertyIcons);
}

namespace {

constexpr int MarkedBossType = 1;

} // namespace

void UIMonsterIcon::InitMonster(const Ref<const SpawnInfo>& spawnInfo, float fHpRate)
{
    if (spawnInfo)
        _iPropertyID = spawnInfo->m_iPropertyID;
    const auto monster = spawnInfo ? MonsterData::GetTableData(spawnInfo->m_iMonID) : nullptr;
    if (!monster) {
        m_asyncPortrait = nullptr;
        return;
    }

    LoadPortrait(monster->m_szIconPath);
    SetValueEx(m_sliderHP, fHpRate);
    // Cleared first, so that a reused icon does not keep the element of the monster before.
    m_propertyIcons.ClearIcon();
    m_propertyIcons.SetActiveIcon(PropertyData::GetProperty(_iPropertyID), true);
    m_objBossIcon->SetActive(spawnInfo->m_iBossType == MarkedBossType);
}

void UIMonsterIcon::LoadPortrait(std::string_view szPortraitPath)
{
    if (szPortraitPath.empty() || !m_compMonsterSprite)
        return;

    std::string path(szPortraitPath);
    // Elements after WHITE have images of their own: "wolf.png" with a postfix of "_a" becomes
    // "wolf_a.png". A path with "_boss_" is used unchanged. The postfix table is indexed by the id
    // itself, which must lie within it.
    if (PropertyData::GetProperty(_iPropertyID) > CHARACTER_PROPERTY::WHITE && !Text::Contains(path, "_boss_"))
        path = Text::Replace(path, ".png", "") + VornDefines::_arrMonster_Property_Postfix[_iPropertyID] + ".png";
    m_compMonsterSprite->SetSpriteAsync(path);
}

void UIMonsterIcon::UpdatePortrait()
{
    if (!m_asyncPortrait || !m_asyncPortrait->isDone())
        return;
    SetActiveEx(m_imgPortrait, true);
    SetSprite(m_imgPortrait, std::exchange(m_asyncPortrait, nullptr)->asset());
}

void UIMonsterIcon::_SetPropertyRelation(int64_t lKestrelUID)
{
    // The argument only decides whether to compare; the hero comes from the selection shared by
    // the cards. Without either id the multiplier is a neutral 1, and a selected hero that is not
    // found leaves the relation icon as it was.
    if (lKestrelUID <= 0 || UIKestrelIcon::selectedKestrel() <= 0)
        m_propertyIcons.SetRelationIcon(1);
    else if (const auto hero = UserManager::GetCharacter(UIKestrelIcon::selectedKestrel()))
        m_propertyIcons.SetRelationIcon(PropertyData::GetPropertyMultiplier(hero->propertyID(), _iPropertyID));
}

} // namespace orvex
