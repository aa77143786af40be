/*
 * Shows a new account level with the old and new limits for stamina and hero level, and one
 * content from a ladder of unlocks. InitUserLevelUp picks the first step at or above the level,
 * SetContent shows its icon and name, and SetContentLock decides between "opened" and "still to
 * come". The icon loads asynchronously, and OnLoadComplete then adjusts the aspect ratio to it.
 * Past the last step both the content and the lock are hidden.
 */
#include "lobby/account/UIPopupUserLevelUp.h"

#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "state/UserManager.h"
#include "tables/records/account/UserExpData.h"
#include "ui/UILocalizedText.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIPopupUserLevelUp, UIPopupWindowBase)
{
    FIELDS(m_txtUserLevel, m_txtPrevMaxStamina, m_txtCurrMaxStamina, m_txtPrevMaxKestrelLv, m_txtCurrMaxKestrelLv,
           m_objContent, m_sprContentIcon, m_txtContentHeading, m_txtContentName, m_objLock, m_sprContentLock,
           m_txtContentLock, m_compRatioFitter, m_objUnlockFx, m_skeletonGraphic);
}

namespace {

constexpr auto IconFolder = "010_Bundles/Icon/LevelUp/";
constexpr auto ContentLevelLimit = "STRING_CODE_CONTENT_LEVEL_LIMIT";
constexpr auto ContentComingUp = "STRING_CODE_LEVEL_UP_NEXT_CONTENT";
constexpr auto ContentOpened = "STRING_CODE_LEVEL_UP_OPENED";

void WriteNumber(const Handle<Label>& label, int number)
{
    if (label)
        label->text(ToText(number));
}

} // namespace

// The steps must stand in rising order of level, because the search in InitUserLevelUp takes the
// first match and nothing sorts them. A new content belongs at the place its level gives it.
List<UIPopupUserLevelUp::UnlockStep> UIPopupUserLevelUp::UnlockLadder()
{
    const auto step = [](int level, std::string_view icon, std::string nameKey) {
        return UnlockStep{level, std::string(IconFolder) + std::string(icon), std::move(nameKey)};
    };
    return {
        step(VornDefines::SPECIAL_SHOP_LIMIT_USER_LEVEL, "bk_lobby_main_specialshop.png", "UI_BACK_특별 상점"),
        step(VornDefines::FRIEND_OPEN_USER_LEVEL, "bk_lobby_main_friend.png", "UI_BACK_친 구"),
        step(VornDefines::DOW_ENTRY_LIMIT_USER_LEVEL, "bk_lobby_main_daily.png", "UI_BACK_요일 던전"),
        step(VornDefines::TOWER_ENTRY_LIMIT_USER_LEVEL, "bk_lobby_main_explore.png", "UI_BACK_차원 탐사"),
        step(VornDefines::RESEARCH_ENTRY_LIMIT_USER_LEVEL, "bk_lobby_main_research.png", "연 구"),
        step(VornDefines::GUILD_CREATE_LIMIT_USER_LEVEL, "bk_lobby_main_guild.png", "UI_BACK_길 드"),
        step(VornDefines::DIM_RIFT_LIMIT_USER_LEVEL, "bk_lobby_main_d_rift2.png", "UI_BACK_차원균열"),
        step(VornDefines::SEASON_TOWER_LIMIT_USER_LEVEL, "bk_lobby_main_seasontower.png", "UI_BACK_SEASON_TOWER"),
        step(VornDefines::ARENA_ENTRY_LIMIT_USER_LEVEL, "bk_lobby_main_vs.png", "UI_BACK_차원 대전"),
    };
}

void UIPopupUserLevelUp::InitUserLevelUp()
{
    // The observed level remembers its value before the last change, which supplies the "before"
    // side of the popup.
    const int prevLevel = UserManager::UserLevel().PreValue();
    const int level = UserManager::UserLevel();
    m_txtUserLevel->text(StringData::FormatLevelString(level));

    // If a table row is missing, its side keeps these defaults: the player's current maximum
    // stamina, and 0 for the hero level.
    int prevStamina = UserManager::UserMaxStamina();
    int currStamina = prevStamina;
    int prevHeroLevel = 0;
    int currHeroLevel = 0;
    if (const auto after = UserExpData::GetTableData(level)) {
        currStamina = after->m_iMaxStamina;
        currHeroLevel = after->m_iMaxKestrelLevel;
    }
    if (const auto before = UserExpData::GetTableData(prevLevel)) {
        prevStamina = before->m_iMaxStamina;
        prevHeroLevel = before->m_iMaxKestrelLevel;
    }
    WriteNumber(m_txtPrevMaxStamina, prevStamina);
    WriteNumber(m_txtCurrMaxStamina, currStamina);
    WriteNumber(m_txtPrevMaxKestrelLv, prevHeroLevel);
    WriteNumber(m_txtCurrMaxKestrelLv, currHeroLevel);

    // The effect is switched off up front because the early return below never reaches
    // SetContentLock, and an earlier showing may have left it on.
    m_objUnlockFx->SetActive(false);
    m_skeletonGraphic->data(m_skeletonGraphic->data());

    const List<UnlockStep> ladder = UnlockLadder();
    // The comparison includes equality, so a content that opens at exactly this level is found.
    // With steps at 5, 8 and 12, level 8 finds 8, level 9 finds 12 and level 13 finds none.
    const int index = ladder.FindIndex([&](const UnlockStep& step) { return step.level >= level; });
    if (index < 0) {
        m_objContent->SetActive(false);
        m_objLock->SetActive(false);
        return;
    }
    const UnlockStep& next = ladder[index];
    SetContent(next.iconPath, StringData::GetLocalizedString(next.nameKey));
    // The first step has none before it, so 0 stands in as the previous level.
    SetContentLock(level, index > 0 ? ladder[index - 1].level : 0, next.level, next.iconPath);
}

void UIPopupUserLevelUp::SetContent(const std::string& iconPath, const std::string& name)
{
    m_objContent->SetActive(true);
    m_sprContentIcon->SetSpriteAsync(iconPath, {this, &UIPopupUserLevelUp::OnLoadComplete});
    m_txtContentName->text(name);
}

void UIPopupUserLevelUp::SetContentLock(int level, int prevLevel, int nextLevel, const std::string& iconPath)
{
    // InitUserLevelUp passes a previous step below the level, so the second test decides. Level 8
    // with next step 8 counts as opened; level 9 with steps 8 and 12 around it is still locked.
    const bool isOpenedNow = prevLevel >= level || level >= nextLevel;
    m_objUnlockFx->SetActive(isOpenedNow);
    m_objLock->SetActive(!isOpenedNow);
    // A content that opens at this very level is no longer to come: the heading said "Coming up" over it.
    TextEx::SetLocalizedText(m_txtContentHeading, isOpenedNow ? ContentOpened : ContentComingUp);
    if (isOpenedNow)
        return;
    // No callback is given here: the aspect ratio follows the content icon, which loads from the
    // same path.
    m_sprContentLock->SetSpriteAsync(iconPath);
    m_txtContentLock->text(StringData::FormatLocalizedString(ContentLevelLimit, nextLevel));
}

void UIPopupUserLevelUp::OnLoadComplete()
{
    const auto image = m_sprContentIcon->ImgSprite();
    // The image or its sprite may be absent when the callback runs, and then the ratio stays as it
    // was.
    const auto& sprite = image ? image->sprite() : nullptr;
    // The height check prevents a division by zero. A sprite of 128 by 64 gives an aspect of 2.
    if (sprite && sprite->rect().height > 0)
        m_compRatioFitter->aspect(sprite->rect().width / sprite->rect().height);
}

} // namespace orvex
