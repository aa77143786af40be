#pragma once

#include "platform/runtime/Enum.h"
#include "platform/ui/Canvas.h"
#include "state/TutorialKind.h"

#include <string>

namespace orvex {

class UIFocusWindow;

/// What the hub opens on its next start; written by the screen that leaves for the lobby.
ENUM(START_MODE, NONE, AUTO_MODE, RETRY_STAGE, NEXT_STAGE, KESTRELS, RETRY_ARENA, ARENA_TEAM, RETRY_DOW, NEXT_DOW,
     RETRY_GUILD_WAR, SHOP_CHEST, SHOP_GOLD, SHOP_ITEM, SPECIALSHOP_FUNC, FRIEND, TOWER, RETRY_TOWER, NEXT_TOWER,
     GUILD_RAID, RETRY_EVENT_DUNGEON, BUY_STAMINA_FROM_RETRY_STAGE, NEXT_TITANFRAME_STAGE, RETRY_TITANFRAME_STAGE,
     DIM_RIFT, SEASON_TOWER, HANGAR, TITANFRAME_LOBBY);

/// What the screens over the lobby's hub ask of it, without the whole hub: its title, its currency bar, its guides,
/// its chat line, its way home, and what it opens on its next start. Each does nothing, or answers no, while no hub is
/// live, as outside the lobby, but for the start mode and the stamina switch, which belong to the hub's class and wait
/// for its next start. The robot base's parts stay with `UILobbyScene`, which the robot screens include.
class HubServices final {
public:
    HubServices() = delete;

    static bool IsLive();
    static bool IsHub(const UIFocusWindow& window);
    /// Whether the hub is the window in front, with no screen over it.
    static bool IsInFront();

    /// Names the screen over the hub in its top bar; an empty title gives the player's level and name back.
    static void SetPanelTitle(const std::string& title);
    /// Each switches one more balance on in the currency bar, or with false gives the hub's own bar back.
    static void ShowHonorPoint(bool bShow);
    static void ShowGuildCoin(bool bShow);
    static void ShowPiecePoint(bool bShow);
    static void ShowDimRiftPoint(bool bShow);
    static void SwitchCanvasMode(CanvasMode mode);

    /// Shows the lobby's guide of this kind, once the first guides of the lobby are over.
    static void SetTutorialLobby(TUTORIAL_KIND kind);
    /// Shows it even before.
    static void SetTutorialLobbyForce(TUTORIAL_KIND kind);
    /// Closes every screen over the hub.
    static void GoHome();
    /// Brings the content at this place of the bottom row into sight.
    static void ScrollLobbyIcon(int index);
    /// No package offer on the hub's next focus.
    static void SetNoShowPopupPackage();

    static void RefreshLevelLimitContents();
    static void SetPassIcon();
    static void InitLobbyAdReward();
    static void ClearChatInfo();
    static void SetDirectionalLightVisible(bool bShow);

    static START_MODE startMode();
    static void startMode(START_MODE mode);
    /// Whether the currency bar's stamina opens the stamina shop; the window that takes the focus sets it.
    static void IsBuyStamina(bool value);
    /// So that the hub's next start writes the server-login chat line again.
    static void InitConnectMsg();
};

} // namespace orvex
