#pragma once

#include "battle/actors/ActorTypes.h"
#include "platform/scene/Component.h"

namespace orvex {

class Camera;
class Image;
class Label;
class LineRenderer;
class PointerEntries;
struct PointerEvent;

/// Turns touches on the battlefield into orders: pick a target, walk somewhere, release an aimed skill. It also has the
/// buttons for auto play, speed and steering all heroes at once.
class UIControlHUD final : public Component {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    using FuncIsControllable = Callback<bool()>;
    using EventOnActor = Event<Handle<ActorController>>;
    using EventOnBool = Event<bool>;

    static constexpr auto PATH_PICK_MAP_EFFECT_RES = "010_Bundles/Effect/Etc/fx_pick_target_move.prefab";
    static constexpr float MAX_SKILL_CANCEL_MARK_ALPHA = 0.78f;

    /// The player has chosen a hero, whether or not it may lead.
    static inline EventOnActor onSpecialSkillSelectActor;
    static inline EventOnBool onSetAllControl;
    static inline Handle<UIControlHUD> currentControlHUD;

    static void Describe(Type<UIControlHUD>& type);

    /// Auto play and speed-up are allowed whatever the two flags say.
    void InitControlHUD(bool bUseAuto, bool bUseSpeedUp, FuncIsControllable funcCharacterSelectable,
                        FuncIsControllable funcCharacterMoveable);
    /// Leaves the buttons alone.
    void InitConrolHUDForArenaScene(FuncIsControllable funcCharacterSelectable,
                                    FuncIsControllable funcCharacterMoveable);
    void InitStub();

    // Orders. They go to the leader, or under all-control to every living hero.
    static bool IsControlAllKestrels() { return s_bControlAllKestrels; }
    static bool IsCharacterSelectable() { return s_funcIsCharacterSelectable(); }
    static bool IsCharacterMoveable() { return s_funcIsCharacterMoveable(); }
    static void SetAllControl(bool bAll, bool bForce);
    static void SetSelectControl(Handle<ActorController> selectedCtrl);
    static void SelectTarget(Handle<IActorController> targetCtrl, bool bStopMoving);
    static void MoveToPosition(Vector3 position);
    /// Stops renewing the walk order of a finger that rested on the ground.
    static void ReleaseClickCheck() { s_bClickCheck = false; }
    /// Gives the order that a tap on this screen point means, and returns the enemy that it picked.
    static Handle<ActorObject> ClickToControl(Vector2 posClick, bool& isBackgroundClick);

    // The pointer on the battlefield (UIControlHUD.Pointer.cpp). Each touch comes with its finger: while a skill is
    // aimed, only the finger that leads the aim moves it, gives it up or lets it go.
    void OnPonitDownBackgroud(const PointerEvent& event);
    void OnClickBackground(const PointerEvent& event);
    void OnDragBegin(const PointerEvent& event);
    void OnDragBackground(const PointerEvent& event);
    void OnDragEnd(const PointerEvent& event);

    void OnClickAutoPlay();
    void OnClickSpeedUp();
    void OnClickAllKestrels();
    /// A tap on the HUD while it blocks its buttons: one on Auto or x2 is held until they may act.
    void OnClickBlocked();

    // The mark on which an aim is given up
    bool IsContainsSkillCancelMark(Vector2 inputPos) const;
    /// Whether the finger is on the mark. With `isAppear` the mark lights up while it is.
    bool ProcessSkillCancel(bool isAppear);
    void SetSkillCancelMarkAlpha(float alpha);
    Routine AppearSkillCancelMark(bool isAppear);

    // Dragging the leader, in slow motion
    void StartDragControl();
    void UpdateDragControl(Vector3 posTarget);
    void EndDragControl();
    static void SetDragControl(Handle<ActorObject> dragObject, bool bApply);
    void SetTargetPreview(Handle<ActorObject> newTarget);
    static void MovePointDistanceCheck();
    void UpdatePickMapEffect();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnChangedAutoPlay(bool bOn);
    void OnChangedSpeedUp(bool bOn);
    void OnAllControlChanged(bool bAll);
    /// Auto's and x2's buttons, where they may be used.
    Handle<Node> AutoButton() const;
    Handle<Node> SpeedButton() const;
    /// The one of them at the screen point `at`, or the pause button.
    Handle<Node> ButtonAt(Vector2 at) const;
    /// Acts on a tap on one of them, or holds it while they may not act.
    void TapButton(const Handle<Node>& button);
    /// Toggles what a tap on Auto or x2 asked for while they could not act, once they can, and pauses for a tap on the
    /// pause button.
    void ApplyHeldTaps();
    /// Forgets the taps held for a battle that the HUD is set up anew for.
    void DropHeldTaps();
    void ReleaseAim();
    /// Takes the aim off the field and casts nothing.
    void GiveUpAim();
    /// Gives the enemy under the finger, if there is one.
    Handle<ActorObject> FollowFinger(Vector2 finger);
    /// Ends a walk that a finger led, with its slow motion and its line.
    void EndTheWalk();

    static inline FuncIsControllable s_funcIsCharacterSelectable, s_funcIsCharacterMoveable;
    static inline bool s_bControlAllKestrels = false;
    /// A finger rests on the ground, and renews the order to walk to `targetPos` every frame.
    static inline bool s_bClickCheck = false;
    static inline Vector3 targetPos;

    /// The battlefield under the HUD, whose touches it hears by code, so that each comes with its finger.
    Handle<PointerEntries> m_ground;
    Handle<Node> m_objAutoMark, m_objAutoLockMark;
    Handle<Node> m_objSpeedMark, m_objSpeedLockMark;
    Handle<Node> m_objAllControlMark;
    Handle<Image> m_imgSkillCancelMark;
    Handle<Label> m_txtSkillCancel;
    Handle<LineRenderer> m_lineMoving;
    /// Shown while a skill is aimed.
    Handle<Node> m_objAimGuide;

    bool m_bUseAuto = false;
    bool m_bUseSpeedUp = false;
    /// Auto or x2 was tapped an odd number of times while they could not act.
    bool m_bAutoPlayHeld = false;
    bool m_bSpeedUpHeld = false;
    /// The pause button was tapped while the buttons could not act.
    bool m_bPauseHeld = false;
    bool m_bInitialized = false;
    Handle<Node> m_objPickMapEffect;
    bool m_bShowPickMapEffect = false;
    Handle<ActorObject> m_curTargetPreview;
    /// The touch began on a hero.
    bool m_bSlowControl = false;
    bool m_isOnDragControl = false;
    Vector3 m_posSlowDestination;
    bool m_bBackgroundClicked = false;
    Handle<Node> _objRaycastHit;
    bool oldIsAppear = false;
    RoutineHandle m_cancelMarkFade;
};

} // namespace orvex
