#pragma once

#include "platform/ui/Canvas.h"
#include "state/TutorialKind.h"

#include <string>

namespace orvex {

/// What the screens over the lobby's hub ask of it, without the whole hub: its title, its currency bar, its guides,
/// its chat line and its way home. Each does nothing, or answers no, while no hub is live, as outside the lobby. The
/// hub's start modes and its robot base stay with `UILobbyScene`, which the screens that lead to the lobby or stand in
/// the robot base include.
class HubServices final {
public:
    HubServices() = delete;

    static bool IsLive();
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
};

} // namespace orvex
