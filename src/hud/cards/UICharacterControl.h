#pragma once

#include "battle/actors/ActorTypes.h"
#include "platform/scene/Component.h"

namespace orvex {

class Animator;
class Image;
class Label;
class LongTabEvent;
class Material;
class SkillData;
class Slider;
class UIAsyncSprite;
class UIBuffStatus;
struct PointerEvent;
class UICharacterRarity;
class UIInGameHUDToolTip;
class UISpecialSkillIcon;
class UISpeechBubble;

/// One actor's card: portrait, health, buffs and two skill buttons. In a hell mission the robot's card also shows its
/// energy. It stays bound until its actor dies or is cleared.
class UICharacterControl final : public Component {
public:
    static constexpr int MAX_CONTROL_SKILL_COUNT = 2;
    /// At this share of its energy the robot's gauge starts to blink.
    static constexpr float WARNING_HP_RATE = 0.25f;

    struct SkillIcon {
        static void Describe(Type<SkillIcon>& type);

        /// False for no skill or a passive one, which leave the icon empty and locked.
        bool InitSkill(const Ref<SkillObject>& skill);
        void EnableSkillIcon(bool bEnable);
        void SetAvailableEvolution(int iEvolution);
        void Update(int reservedSkillID, const Ref<SkillObject>& skill);

        Handle<Image> m_imgSkillIcon;
        Handle<UIAsyncSprite> m_sprSkillIcon;
        Handle<Image> m_imgSkillCool;
        Handle<Label> m_textSkillCool;
        Handle<Node> m_objReserveMark;
        Handle<Node> m_objDisabled;
        Handle<Label> m_txtAvailableEvolution;
        int m_iSkillID = 0;
    };

    static void Describe(Type<UICharacterControl>& type);

    Handle<ActorController> actorCtrl() const { return m_actorCtrl; }

    // Binding (UICharacterControl.SetUp.cpp). Binding the same actor again changes nothing.
    void InitControl(Handle<ActorController> actorCtrl);
    /// For the robot and the boss of a hell mission.
    void InitHellModeControl(Handle<ActorController> actorCtrl);
    void ClearControl();

    void SetSelected(bool bSelected);
    void SetCharacterAliveUI(bool bAlive);
    void SetCharacterImageDeadMaterial(bool bDead);

    void OnClickedSelect();
    void OnClickedSkill_1();
    void OnClickedSkill_2();
    /// A press on a skill (`iButton` 1 or 2) that is dragged off its button aims it, as a tap and then a drag on the
    /// ground do: the drag's finger leads the aim, and letting go casts where it is, or gives the aim up over the
    /// cancel mark.
    void BeginSkillDrag(int iButton, const PointerEvent& event);
    void OnDragSkill(const PointerEvent& event);
    void OnEndDragSkill(const PointerEvent& event);
    void ShowTooTipSkill(int iIndex, bool bEnabled, Vector2 position);

    // The robot's energy (UICharacterControl.Energy.cpp)
    /// Runs the gauge down by the stage's entry cost, and follows the energy from then on.
    void InitDurability();
    void SetDurability();
    /// To the warning gauge.
    void ChangeDurability();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// False when there is nothing new to bind.
    bool Bind(Handle<ActorController> actorCtrl);
    void ShowActor(std::string_view portraitPath);
    void InitHeroSkills();

    void OnChangedCurHP(float fValue);
    void OnChangedMaxHP(float fValue);
    void RefreshHP();
    void OnLeaderChanged(Handle<ActorController> leaderCtrl);
    void OnAllControlChanged(bool bAll);
    void OnDead();
    void OnCastSkill(const Ref<SkillObject>& skill);
    bool BeginSkillTap();
    void HearSkillDrags();
    /// Whether a press on the first skill reserves the robot's skill at once, and begins no aim: in a hell mission with
    /// the robot out.
    static bool ReservesTheRobotsSkill();
    Ref<const SkillData> SkillOfButton(int iIndex) const;
    void ShowTooTip_1(bool bEnabled, Vector2 start, Vector2) { ShowTooTipSkill(0, bEnabled, start); }
    void ShowTooTip_2(bool bEnabled, Vector2 start, Vector2) { ShowTooTipSkill(1, bEnabled, start); }
    Routine coWaitBGHPBar();

    void UpdateEnergyWarning();
    void ShowEnergy(float energy);
    Routine coInitDurability();
    Routine coTweenDurability();

    Handle<Node> m_objSelectMark;
    Handle<Image> m_imgPortrait;
    Ref<Material> m_matKestrelIcon;
    Handle<Label> m_textLevel, m_textUpgrade;
    Handle<Slider> m_sliderHP, m_sliderBgHP;
    Handle<Label> m_textHP;
    Handle<Image> m_imgDurability, m_imgWaringDurability;
    Handle<Label> m_txtDurabilityDecrease;
    Handle<Animator> m_animatorDurability;
    Handle<UISpecialSkillIcon> m_compSpecialIcon;
    Handle<UICharacterRarity> m_compRarity;
    Handle<UIBuffStatus> m_compBuffs;
    Handle<UISpeechBubble> m_compSpeechBubble;
    Handle<Node> m_objDeadMark;
    List<SkillIcon> m_arSkillIcons;
    List<Handle<LongTabEvent>> m_arSkillButton;
    Handle<Node> m_objSkillDisable;
    Handle<Label> m_txtSkillStateText;

    Handle<ActorController> m_actorCtrl;
    float m_fCurHP = 0;
    float m_fMaxHP = 0;
    Ref<Material> m_matKestrelIconInstance;
    Handle<UIInGameHUDToolTip> m_inGameHUDToolTip;
    /// The energy that is shown, and the one that the gauge runs down to.
    float m_fPreDurability = 0;
    float m_fDurability = 0;
    RoutineHandle initDurabilityCoroutine, m_warningBlink, m_healthTrail;
};

} // namespace orvex
