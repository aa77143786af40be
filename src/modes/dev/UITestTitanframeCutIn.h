#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/List.h"
#include "platform/runtime/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace orvex {

class ActorObject;
class Character;
class Dropdown;
class Label;
class TitanframeData;

/// A developer's bench for a robot's transformation scene: pick a robot, show its model, play the transformation and
/// watch it at a chosen speed, paused or running. Up and down change the speed, space pauses. It starts the asset
/// system and loads the five tables that a transformation needs, without login or server.
class UITestTitanframeCutIn final : public Component {
public:
    static void Describe(Type<UITestTitanframeCutIn>& type);

    /// Where the camera looks at the model, and where it waits while the transformation plays.
    static constexpr Vector3 ModelCameraPosition{0, 0.9f, 2.5f};
    static constexpr Vector3 ModelCameraRotation{0, 180, 0};
    static constexpr Vector3 AwayCameraPosition{-1000, -1000, -1000};
    static constexpr float ResetDelay = 2;

    void OnSelectDropdown(int iIdx);
    void OnClickReset();
    void OnClickStart();
    void OnClickPause();
    /// +1 faster, -1 slower: 0, 0.1, ..., 0.9, 1, 2.
    void OnClickSpeed(int iSpeed);
    /// Calls `callBack` after so many seconds of game time.
    void SetDelay(float fDelay, Callback<> callBack);

    int titanframeID() const { return m_iTitanframeID; }
    const List<Ref<const TitanframeData>>& titanframes() const { return _lstTitanframe; }
    const Ref<Character>& character() const { return _charTitanframe; }
    Handle<ActorObject> model() const { return _objTitanframe; }
    bool isPaused() const { return _isPaused; }
    /// Negative while none is chosen.
    float savedTimescale() const { return _fSavedTimescale; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

    Routine CoStart();
    void _InitUI();
    void _OnCutSceneFinished();
    Routine _SetDelay(float fDelay, Callback<> callBack);
    void ReadKeys();
    void ShowState();

    int m_iTitanframeID = 303200000;
    Handle<Dropdown> m_uiDropdown;
    Handle<Node> m_objStartBtn;
    Handle<Node> m_objResetBtn;
    Handle<Node> m_objPauseBtn;
    Handle<Node> m_objPauseImg;
    Handle<Node> m_objPlayImg;
    Handle<Label> m_txtPause;
    Handle<Label> m_txtSpeed;
    /// Where the model stands, at the stage's scale, hidden while a transformation plays; without one it stands
    /// where the pool leaves it.
    Handle<Node> m_trModelStage;
    List<Ref<const TitanframeData>> _lstTitanframe;
    Ref<Character> _charTitanframe;
    Handle<ActorObject> _objTitanframe;
    bool _isPaused = false;
    float _fSavedTimescale = -1;
};

} // namespace orvex
