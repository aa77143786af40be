/*
 * Ties a content type to its opening level, its name and the hub screen it opens, with a lock in
 * between. InitContent stores the level and locks, each reported user level decides the lock anew,
 * and a click reads both. The base subscribes to nothing; the 2D button listens to the user level
 * by itself.
 */
#include "lobby/scene/UILobbyContentMenu.h"

#include "foundation/VornDefines.h"
#include "lobby/hub/UILobbyScene.h"
#include "state/UserManager.h"
#include "ui/GlobalTopUI.h"

namespace orvex {

REFLECT(UILobbyContentMenu, Component)
{
    FIELDS(m_eType);
    METHODS(OnClickMenu);
}

REFLECT(UILobbyContent2D, UILobbyContentMenu) {}

int UILobbyContentMenu::OpenLevelOf(CONTENT_TYPE type)
{
    switch (type) {
    case CONTENT_TYPE::FRIEND: return VornDefines::FRIEND_OPEN_USER_LEVEL;
    case CONTENT_TYPE::GUILD: return VornDefines::GUILD_CREATE_LIMIT_USER_LEVEL;
    case CONTENT_TYPE::RESEARCH: return VornDefines::RESEARCH_ENTRY_LIMIT_USER_LEVEL;
    case CONTENT_TYPE::DAILY_DUNGEON: return VornDefines::DOW_ENTRY_LIMIT_USER_LEVEL;
    case CONTENT_TYPE::TOWNER: return VornDefines::TOWER_ENTRY_LIMIT_USER_LEVEL;
    case CONTENT_TYPE::ARENA: return VornDefines::ARENA_ENTRY_LIMIT_USER_LEVEL;
    // Types without a case, such as MISSION, get 0: a user level of 1 gives 1 < 0, which is false,
    // so they unlock at the first level reported.
    default: return 0;
    }
}

std::string UILobbyContentMenu::NameKeyOf(CONTENT_TYPE type)
{
    switch (type) {
    case CONTENT_TYPE::TITANFRAME: return "타이탄프레임";
    case CONTENT_TYPE::FRIEND: return "친 구";
    case CONTENT_TYPE::GUILD: return "길 드";
    case CONTENT_TYPE::RESEARCH: return "연 구";
    case CONTENT_TYPE::MISSION: return "미 션";
    case CONTENT_TYPE::DAILY_DUNGEON: return "요일 던전";
    case CONTENT_TYPE::TOWNER: return "무한의 탑";
    case CONTENT_TYPE::ARENA: return "차원 대전";
    case CONTENT_TYPE::WORLD_RAID: return "월드 레이드";
    default: return {};
    }
}

std::string UILobbyContentMenu::InitContent()
{
    m_iContentOpenUserLevel = OpenLevelOf(m_eType);
    // Stays locked until a user level is reported, so an earlier click opens the limit popup and
    // not the content.
    m_bContentsLocked = true;
    return NameKeyOf(m_eType);
}

void UILobbyContentMenu::OnChangedUserLevel(int iUserLevel)
{
    // The opening level itself counts as open: if it is 10, a user at 9 is locked and a user at 10
    // is not.
    m_bContentsLocked = iUserLevel < m_iContentOpenUserLevel;
}

void UILobbyContentMenu::OnClickMenu()
{
    // Tested before the lock, so a button without a type shows no popup although InitContent
    // locked it.
    if (m_eType == CONTENT_TYPE::NONE)
        return;
    if (m_bContentsLocked)
        return GlobalTopUI::OpenContentsUserLevelLimitPopup(m_iContentOpenUserLevel);
    const auto hub = UILobbyScene::lobbySceneUI();
    if (!hub)
        return;
    using enum CONTENT_TYPE;
    // Lists each type without a default, so a compiler can warn when a new one is added.
    switch (m_eType) {
    case TITANFRAME: hub->OnClickTitanframe(); break;
    case FRIEND: hub->OnClickFriend(); break;
    case GUILD: hub->OnClickGuild(); break;
    case RESEARCH: hub->OnClickResearch(); break;
    case MISSION: hub->OnClickAdventure(); break;
    case DAILY_DUNGEON: hub->OnClickDow(); break;
    case TOWNER: hub->OnClickTower(); break;
    case ARENA: hub->OnClickDimWar(); break;
    case NONE:
    case WORLD_RAID: break;
    }
}

void UILobbyContent2D::OnStart()
{
    // Must precede the observer, since it sets the lock again and supplies the level to compare
    // with.
    InitContent();
    UserManager::UserLevel().AddObserver({this, &UILobbyContent2D::OnUserLevel}, true);
}

void UILobbyContent2D::OnDestroy()
{
    UserManager::UserLevel().DelObserver({this, &UILobbyContent2D::OnUserLevel});
}

void UILobbyContent2D::OnUserLevel(int level)
{
    OnChangedUserLevel(level);
}

} // namespace orvex
