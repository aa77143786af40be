#pragma once

#include "battle/actors/ActorTypes.h"
#include "platform/scene/Component.h"

namespace orvex {

class Label;
class Slider;
class UICharacterControl;
class UIControlHUD;
class UIIngameHUD;
class UISpecialSkillIcon;
class UITitanframeIcon;

/// The HUD of an `AdventureScene`: the title, the clock, the party's cards and the camera button. It follows the
/// scene's events by itself.
class UIAdventureHUD final : public Component {
public:
    static void Describe(Type<UIAdventureHUD>& type);

    static Handle<UIAdventureHUD> currentAdventureHUD() { return s_currentAdventureHUD; }
    static bool IsCharacterSelectable();
    static bool IsCharacterMoveable();
    /// The top edge of the party's cards, in pixels from the bottom of the screen; 0 while they are not shown.
    static float CardsTop();
    /// Where the guide that leads the party on to the next wave stands on the screen while it shows.
    static std::optional<Rect> GuideMovingOnScreen();

    void InitHUD();
    /// While the camera cannot change, `iNextIndex` becomes `iIndex`, so that the next press Tries again.
    void ChangeCameraSetting(int iIndex, int& iNextIndex);
    void InitHellTitanframe(Handle<ActorController> actorCtrl);
    void InitHellBoss(Handle<ActorController> actorCtrl);
    void InitTitanframeDurability();

    void OnInitAdventure();
    void OnInitSpecialSkill(int iSkillID);
    void OnClickCamera();
    void OnClickDamageMeter();

private:
    /// The width of one item of the party's strip.
    static constexpr float m_fGridOffset = 116;

    static void OnChangedAutoPlay(bool isAutoPlay);
    static void UpdateBackKey();

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    /// Gives the number of cards shown.
    int InitCards();
    bool InitTitanframeButton();
    void UpdateGuideMoving();
    void UpdateClearTime();

    static inline Handle<UIAdventureHUD> s_currentAdventureHUD;

    Handle<Node> m_objMissionRoot;
    Handle<UIIngameHUD> m_compIngameHUD;
    Handle<UIControlHUD> m_compControlHUD;
    Handle<Label> m_textStageName;
    Handle<Label> m_txtClearTime;
    Handle<Node> m_objTimeLimit;
    Handle<Slider> m_sldTimeLimit;
    Handle<Label> m_txtTimeLimit;
    Handle<Node> m_objGuideMoving;
    List<Handle<UICharacterControl>> m_arCharacterControls;
    Handle<UICharacterControl> m_uiCharacterControlTitanframe, m_uiCharacterControlBoss;
    Handle<Node> m_rectCharacterControlBG;
    Handle<UITitanframeIcon> m_compTitanframeIcon;
    Handle<UISpecialSkillIcon> m_compSpecialSkillIcon;
    bool m_bInitialized = false;
    int m_iCameraIndex = 0;
    int m_iNextCameraIndex = 0;
    Handle<Label> m_txtCameraSetting;
};

} // namespace orvex
