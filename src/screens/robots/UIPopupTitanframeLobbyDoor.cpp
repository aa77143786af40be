/*
 * Covers a lobby change with a door clip and closes itself after a delay. OnFocused takes that
 * delay from the animator's current state, while ShowTitanframeLobby stores the wanted side and
 * starts the wait. The switch itself happens later, when the clip's event calls
 * OnChangeTitanframeLobby, and the stored flag carries the choice until then.
 */
#include "screens/robots/UIPopupTitanframeLobbyDoor.h"

#include "foundation/SoundManager.h"
#include "lobby/hub/UILobbyScene.h"
#include "platform/animation/Animator.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(UIPopupTitanframeLobbyDoor, UIPopupWindowBase)
{
    METHODS(OnChangeTitanframeLobby, PlaySound);
}

namespace {

struct DoorSound {
    std::string_view eventName;
    std::string_view path;
};

/// By the clip's event name; the first plays nothing.
constexpr DoorSound DoorSounds[] = {
    {"ChangeBGM", ""},
    {"Slide", "010_Bundles/Sound/UI/SideSound.wav"},
    {"Start", "010_Bundles/Sound/UI/ef_tfb_door.wav"},
    {"Vertical", "010_Bundles/Sound/UI/VerticalSound.wav"},
    {"Horizen", "010_Bundles/Sound/UI/HorizenSound.wav"},
    {"Steam", "010_Bundles/Sound/UI/SteamSound2.wav"},
    {"OpenDoor", "010_Bundles/Sound/UI/OpenDoor.wav"},
};

} // namespace

void UIPopupTitanframeLobbyDoor::OnFocused()
{
    UIPopupWindowBase::OnFocused();
    _cachedAnimator = GetComponent<Animator>();
    if (!_cachedAnimator)
        return;
    // Without a current state the hash is 0 and the delay keeps its earlier value, 3 seconds at
    // first.
    if (const float length = _cachedAnimator->GetCurrentState(0).length; _cachedAnimator->GetCurrentState(0).nameHash)
        _fCloseDelay = length;
}

void UIPopupTitanframeLobbyDoor::ShowTitanframeLobby(bool bShow)
{
    _bShowLobbyValue = bShow;
    // An older wait left running would close the door early: with a delay of 3, calls at 0 and 2
    // seconds close it at 5, not at 3.
    if (_crtCloseWindow)
        StopRoutine(_crtCloseWindow);
    _crtCloseWindow = StartRoutine(CrtCloseWindow());
}

Routine UIPopupTitanframeLobbyDoor::CrtCloseWindow()
{
    co_await Seconds(_fCloseDelay);
    OnClickClose();
}

void UIPopupTitanframeLobbyDoor::OnChangeTitanframeLobby()
{
    if (const auto hub = UILobbyScene::lobbySceneUI())
        hub->ChangeLobby(_bShowLobbyValue);
}

void UIPopupTitanframeLobbyDoor::PlaySound(const std::string& szEventName)
{
    if (szEventName.empty() || !SoundManager::IsInstantiated())
        return;
    // Names match exactly, case included; an unknown one ends the loop in silence.
    for (const auto& sound : DoorSounds) {
        if (sound.eventName == szEventName) {
            if (!sound.path.empty())
                SoundManager::Instance()->PlayEffect(sound.path);
            return;
        }
    }
}

} // namespace orvex
