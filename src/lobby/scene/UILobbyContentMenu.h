#pragma once

#include "platform/runtime/Enum.h"
#include "platform/scene/Component.h"

namespace orvex {

ENUM(LOBBY_CONTENT_TYPE, NONE = 0, TITANFRAME = 2, FRIEND = 5, GUILD = 6, RESEARCH = 15, MISSION = 20,
     DAILY_DUNGEON = 30, TOWNER = 31, ARENA = 32, WORLD_RAID = 50);

/// A button that opens one of the lobby's contents, locked below the account level at which it opens. A locked click
/// names that level; an open one asks the hub to open the content.
class UILobbyContentMenu : public Component {
public:
    using CONTENT_TYPE = orvex::LOBBY_CONTENT_TYPE;

    static void Describe(Type<UILobbyContentMenu>& type);

    /// The account level at which a content opens; 0 for always.
    static int OpenLevelOf(CONTENT_TYPE type);
    /// The text id of a content's name; empty for none.
    static std::string NameKeyOf(CONTENT_TYPE type);

    /// Takes the opening level and locks; gives the name's text id.
    std::string InitContent();
    virtual void OnChangedUserLevel(int iUserLevel);
    virtual void OnClickMenu();

    CONTENT_TYPE Content_Type() const { return m_eType; }
    void Content_Type(CONTENT_TYPE type) { m_eType = type; }
    bool isContentsLocked() const { return m_bContentsLocked; }
    int contentOpenUserLevel() const { return m_iContentOpenUserLevel; }

protected:
    CONTENT_TYPE m_eType = CONTENT_TYPE::NONE;
    int m_iContentOpenUserLevel = 0;
    bool m_bContentsLocked = true;
};

/// A content button of the 2D hub.
class UILobbyContent2D final : public UILobbyContentMenu {
public:
    static void Describe(Type<UILobbyContent2D>& type);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnUserLevel(int level);
};

} // namespace orvex
