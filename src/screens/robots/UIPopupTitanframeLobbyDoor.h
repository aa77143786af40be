#pragma once

#include "platform/scene/Routine.h"
#include "ui/UIPopupWindowBase.h"

#include <string>

namespace orvex {

class Animator;

/// The door that closes over the screen and opens again as the player enters or leaves the robot base. Its clip's
/// events switch the lobby over behind it and play its sounds; it closes itself when the clip has played.
class UIPopupTitanframeLobbyDoor final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupTitanframeLobbyDoor>& type);

    /// Enters (true) or leaves the base. A second call before the door closes restarts its wait.
    void ShowTitanframeLobby(bool bShow);
    void OnChangeTitanframeLobby();
    void PlaySound(const std::string& szEventName);

    float closeDelay() const { return _fCloseDelay; }

private:
    void OnFocused() override;
    Routine CrtCloseWindow();

    float _fCloseDelay = 3;
    Handle<Animator> _cachedAnimator;
    RoutineHandle _crtCloseWindow;
    bool _bShowLobbyValue = false;
};

} // namespace orvex
