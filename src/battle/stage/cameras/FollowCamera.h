#pragma once

#include "battle/stage/cameras/CameraBase.h"
#include "battle/stage/cameras/WideLook.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "ui/fitting/CameraSetting.h"
#include "ui/utilities/ResizeFollow.h"

namespace orvex {

class ActorController;
class IActorController;
struct FrameStep;

/// The camera rig of every battle. The rig moves after a point; the render camera stands at a direction times a
/// distance from it, and has a forward of its own.
///
/// An *action* blends these to a view of one actor and holds it until its end time. From then on they blend back to the
/// *normal* view. Each new action or setting starts from the view as it is.
class FollowCamera : public CameraBase {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    /// What a battle with a directed camera is doing.
    ENUM(CameraStatus, NONE, MOVE, WAIT, FIGHT, CLEAR);

    static void Describe(Type<FollowCamera>& type);

    static Handle<FollowCamera> currentCamera() { return s_currentCamera; }
    /// All follow cameras run on real time until a scenario says otherwise.
    static bool unscaledTime() { return s_bUnscaledTime; }
    static void unscaledTime(bool value) { s_bUnscaledTime = value; }
    static float currentTime();
    static float currentDeltaTime();
    /// The eases that go by the frame's length, the rig's tracking and the distance's, take a frame of `elapsed`
    /// seconds in this many steps of about `EaseStepSeconds`, so that they take as long at any frame rate.
    static int EaseSteps(float elapsed);
    static constexpr float EaseStepSeconds = 1.0f / 60;
    /// A longer frame takes longer steps.
    static constexpr int MostEaseSteps = 60;
    /// Ignored on real time.
    static void ShakeCamera(float fDuration, float fScale, int iCount);
    // On the current camera, if there is one.
    static void ZoomTarget(Handle<ActorController> ctrlTarget, float fZoomDistance, float fZoomDuration,
                           float fActionDuration);
    static void ReleaseZoomTarget();
    /// A close-up: the current camera closes in on the actor as `SetZoomTarget` does, and stops following meanwhile.
    /// None without a current camera.
    static Handle<FollowCamera> FocusOn(Handle<ActorController> ctrlTarget, float fZoomDistance, float fZoomDuration,
                                        float fActionDuration, float fOffsetToTarget);
    /// Whether the close-up made by `FocusOn` stands farther back than its own distance, to keep the heroes beside its
    /// hero whole: a view of the party on its ground rather than one that closes in on the hero.
    bool isCloseUpDrawnBack() const { return m_bCloseUpDrawnBack; }
    /// Whether that close-up, drawn back for the party, found a view that holds whole with the rest what it keeps only
    /// where it can: a raid's boss.
    bool canHoldItsBackdropWhole() const { return m_bCloseUpBackdropWhole; }
    /// How far, in pixels, what a close-up shows within `seen` moves to stand within `window` less `margin`, above the
    /// `floors` and below the `ceilings` that stand over it, each `margin` away.
    struct CloseUpFit {
        Vector2 shift;
        /// False where the room is too low or too narrow for it: it then stands in the room's middle.
        bool whole = true;
    };
    static CloseUpFit FitCloseUp(Rect seen, Rect window, const List<Rect>& floors, const List<Rect>& ceilings,
                                 float margin);
    /// Where on the screen a fighter may stand: inside `window` less `margin`, above the `floors` and below the
    /// `ceilings` that stand over it, each `margin` away.
    struct Room {
        Rect window;
        List<Rect> floors;
        List<Rect> ceilings;
        float margin = 0;
        /// Whether what is kept in sight moves to the middle of the band between the lowest of the floors under it
        /// and the ceilings that stand over its middle, even where it already stands in the room, or as near to it as
        /// keeps it clear of the pieces that stand higher or lower beside; else it moves only as far as the room needs.
        bool centred = false;

        /// Whether a spot seen on the screen stands in the room, or within `slack` pixels of it.
        bool Holds(Vector3 seen, float slack = 0) const;
    };
    /// A view that keeps what it shows within a room: the render camera's distance, and the rig's move across it.
    struct SightFit {
        float distance = 0;
        Vector3 shift;
        /// False where a close-up found no view that keeps the others whole with its hero, and framed the hero alone.
        bool whole = true;
    };
    /// The view from `nearest` up to `farthest` in which `camera`, moved to stand at `point` plus `toCamera` times the
    /// distance and turned to `facing`, sees every one of `spots` within `room`: at `nearest` where they are; else at
    /// the least distance at which they stand there once the rig moves across, and moved so; else at `farthest`, moved
    /// to the room's middle. A move across goes down only as far as keeps the camera above the heroes' heads.
    static SightFit FitInSight(const orvex::Camera& camera, Quaternion facing, Vector3 point, Vector3 toCamera,
                               float nearest, float farthest, const List<Vector3>& spots, const Room& room);
    /// What each fighter that a view of the fight has kept in sight fills from its feet, measured once as the view
    /// first saw it, before a skill's effects joined it, and the way that it faced then, which the box turns from.
    using FighterBodies = List<std::tuple<Handle<IActorController>, Bounds, Quaternion>>;
    /// Where a view of the fight keeps its fighters: inside the window and clear of the HUD's pieces, each a twentieth
    /// of the window's height away. With `belowTheTopRow` also below the lowest of the HUD's top row across the whole
    /// window, so that the numbers that rise from the fight keep clear of the window's top edge. Fills `room`, which
    /// the view keeps, clearing its lists rather than making them again each frame.
    static void RoomOfTheFight(bool belowTheTopRow, Room& room);
    /// The lists that `KeepTheFightInSight` fills each frame, which a view keeps so that its frame allocates nothing
    /// once they have grown.
    struct SightLists {
        List<Handle<IActorController>> fighters;
        List<Vector3> spots;
        /// The meshes of a fighter that is measured as it stands.
        List<Handle<MeshRenderer>> parts;
    };
    /// The view that `FitInSight` finds from `nearest` up to `farthest` to keep the body and bar of every hero, and of
    /// the foes that the heroes strike or that strike them (in an arena every foe, in the first battle under a lesson's
    /// line those on the road ahead too), within `room`; with the circle of a skill aimed at a point too, where some
    /// such view shows it with them. A robot is kept with all that its strikes sweep, or where no such view keeps that,
    /// as it is drawn.
    static SightFit KeepTheFightInSight(const orvex::Camera& camera, Quaternion facing, Vector3 point, Vector3 toCamera,
                                        float nearest, float farthest, FighterBodies& bodies, const Room& room,
                                        SightLists& lists);
    /// A close-up's view, seen as `FitInSight` sees it, of the `bodies` that stand in the world, its hero's first: the
    /// rig at `point` moved by as much of `lean` as lets the hero and the others that the window shows stand whole
    /// within `room`, and moved across so that they do, at `nearest`; else drawn back as little towards `farthest` as
    /// lets them; else the hero alone at `nearest`, whole where it can be, and otherwise in the room's middle.
    static SightFit FitCloseUpInSight(const orvex::Camera& camera, Quaternion facing, Vector3 point, Vector3 lean,
                                      Vector3 toCamera, float nearest, float farthest, const List<Bounds>& bodies,
                                      const Room& room);

    /// What a hero's figure fills in the world, from its feet to the room of its bar above its head.
    static Bounds FigureOf(const ActorController& hero);
    /// The same, `parts` holding its meshes, kept by a caller that measures it each frame so that the frame allocates
    /// nothing.
    static Bounds FigureOf(const ActorController& hero, List<Handle<MeshRenderer>>& parts);
    /// Where `camera` draws the corners of that figure; nothing where a corner stands no farther ahead of the camera
    /// than its near plane, or than `nearest` where that is farther.
    static std::optional<List<Vector2>> FigureCornersOnScreen(const orvex::Camera& camera, const ActorController& hero,
                                                              float nearest = 0);
    /// The box round those corners.
    static std::optional<Rect> FigureOnScreen(const orvex::Camera& camera, const ActorController& hero,
                                              float nearest = 0);
    /// The same for a box in the world, as a figure that `FigureOf` gave.
    static std::optional<Rect> BoxOnScreen(const orvex::Camera& camera, const Bounds& box, float nearest = 0);
    /// The box round what `camera` draws of that figure ahead of its near plane, where part of it stands behind:
    /// nothing where all of it does.
    static std::optional<Rect> FigurePartOnScreen(const orvex::Camera& camera, const ActorController& hero);
    /// That box with what the hero's bar draws over its head, the bar and its marks, which keep their size in pixels
    /// however small the figure is drawn.
    static std::optional<Rect> FigureAndBarOnScreen(const orvex::Camera& camera, const ActorController& hero,
                                                    float nearest = 0);
    /// How far, in pixels, a figure seen at `figure` moves to stand in the middle of the band that `cover` leaves free
    /// within `window` less `margin`, above the `floors` and below the `ceilings` that stand over that band, each
    /// `margin` away; and by how much it could be drawn larger there, below 1 where it must be drawn smaller to stand
    /// whole. The band is the one in which it can be drawn the largest, up to its own size; of those equal the first of
    /// above, left of, right of and below `cover`. Without a cover the band is the window.
    struct FigureFit {
        Vector2 shift;
        float scale = 1;
    };
    /// The canvas width, in units of a canvas 720 tall, from which a battle's result stands at the window's right and
    /// the party framed beside it keeps a share of the window's width from its edges: the result column's
    /// `alignEndFrom`, which a test holds to this.
    static constexpr float ResultAtTheRightFrom = 1600;
    static FigureFit FitFigureBeside(Rect figure, Rect window, std::optional<Rect> cover, const List<Rect>& floors,
                                     const List<Rect>& ceilings, float margin);
    /// Frames the figures of `hero` and `others` for `camera` in the band that `cover` leaves free between the HUD's
    /// pieces above the top of the party's cards, as `FitFigureBeside` finds it for the box round them all: `zoom`
    /// draws the picture back from `nearest` towards `farthest` (a distance, or a field of view) as little as lets that
    /// box stand whole there, and the picture shifts to put it in the band's middle. Whether the box stands whole.
    /// `over` are pieces beside the HUD's that the band stays below, as the record of a fight's damage.
    static bool FrameTheFigure(orvex::Camera& camera, const ActorController& hero,
                               const List<const ActorController*>& others, std::optional<Rect> cover,
                               const std::function<void(float)>& zoom, float nearest, float farthest,
                               const List<Rect>& over = {});
    /// The held look at `hero` frames its figure and those of `others` so, the render camera drawn back from
    /// `nearest` as far as it needs up to `farthest`, and raised at each distance by `riseAt`'s metres where it is
    /// given, its view's angle held; while the look still blends, the picture only shifts. Whether they stand whole.
    bool KeepTheFigureBeside(const ActorController& hero, const List<const ActorController*>& others,
                             std::optional<Rect> cover, float nearest, float farthest, const List<Rect>& over = {},
                             const std::function<float(float)>& riseAt = {});
    /// Where the picture stood before a figure was shifted into a band.
    void CentrePicture();

    // Following

    /// The rig jumps to its first actor, and travels to later ones.
    void SetFollowTarget(Handle<ActorController> newLeaderCtrl);
    /// Counts while no actor is followed; zero for none.
    void SetFollowPosition(Vector3 pos) { _vForceTarget = pos; }
    /// Follows the party's leader, from the view that the other camera had.
    void InitCamera(Handle<FollowCamera> prevCamera);
    Handle<ActorController> targetActor() const { return m_ctrlTarget; }
    CameraStatus cameraStatus() const { return m_eCameraStatus; }
    /// The rig stops following. An action still runs.
    bool freezeAction() const { return m_freezeAction; }
    /// A thawed rig has no close-up to fit to a new shape of window.
    void freezeAction(bool value);
    /// The render camera's look at an entering boss, as `WideLook` keeps it, fitted each frame, or let go.
    void KeepTheWideLook(bool keep);

    // Actions

    /// Faces the actor, or with `bBackward` stands behind it.
    void SetLookTarget(Handle<ActorController> ctrlTarget, float fZoomDistance, float fZoomDuration,
                       float fActionDuration, float fHeight, bool bBackward, float fVerticalAngle,
                       float fHorizontalAngle, bool bImmediateLookTarget);
    /// Closes in from the normal angle, on a point that lies `fOffsetToTarget` of the way to the actor's own target.
    void SetZoomTarget(Handle<ActorController> ctrlTarget, float fZoomDistance, float fZoomDuration,
                       float fActionDuration, float fOffsetToTarget);
    void SetZoomOffset(Vector3 vZoomOffset) { m_vZoomOffset = vZoomOffset; }
    /// The view turns back only from the action's end time on.
    void UnsetLookTarget();
    void UnsetZoomTarget();
    bool IsCameraWork() const;
    /// How a look that keeps the party comes to its view: easing all the way; easing, but in its first frame drawn back
    /// at once where the party needs more room than the view has then; or at once in its first frame.
    ENUM(PartyInTheLook, EASES, DRAWS_BACK_AT_ONCE, AT_ONCE);
    /// The running look keeps the party, and the foes that it fights, in sight as the fight's view does, drawn back and
    /// moved across as far as they need, coming to that view at `pace`.
    void KeepThePartyInTheLook(PartyInTheLook pace = PartyInTheLook::AT_ONCE);
    /// The running action will jump back to the normal view.
    bool skipRestore() const { return m_skipRestore; }
    void skipRestore(bool value) { m_skipRestore = value; }
    /// Keeps the render camera turned to the actor while the boss appears.
    Routine coLookTarget(Handle<ActorController> acObject);

    // The normal view

    void SetCameraDistance(float fDistance, float fDuration);
    /// Returns to the saved distance after `fRestoreTime` game seconds. Does nothing unless that is above 0.
    void SetCameraDistance(float fDistance, float fDuration, float fRestoreTime);
    void RestoreCameraDistance() { SetCameraDistance(m_fBackupCameraDistance, m_fBackupZoomDuration); }
    void SetCameraRotation(Vector3 rotCam);
    void RestoreCameraRotation() { SetCameraRotation(m_vBackupCameraRotation); }
    void ChangeCameraSetting(const CameraSetting::Setting& cameraSetting);
    void ChangeCameraSetting(Vector3 vDir, Vector3 vRot, Vector3 targetOffset, float distance, float fZoomDuration);
    Vector3 originalDirection() const { return m_vOrgCameraDirection; }
    void originalDirection(Vector3 value) { m_vOrgCameraDirection = value; }
    Vector3 originalRotation() const { return m_vOrgCameraRotation; }
    void originalRotation(Vector3 value) { m_vOrgCameraRotation = value; }
    float originalDistance() const { return m_fOrgCameraDistance; }
    void originalDistance(float value) { m_fOrgCameraDistance = value; }
    Vector3 targetOffset() const { return m_vTargetOffset; }
    float zoomDuration() const { return m_fZoomDuration; }
    float cameraDistance() const { return m_fCameraDistance; }
    /// Places the render camera.
    void cameraDistance(float value);

    // Authored animations, which take over until they are stopped. Each is true when it started.

    bool PlayAnimation(const Ref<AnimatorController>& aniController, int stateNameHash);
    bool PlayAnimation(int stateNameHash);
    bool PlayAnimation(std::string_view stateName);
    void StopAnimation();
    bool isAnimating() const { return m_bAnimating; }

    /// These take a layer's number.
    void AddCullingMask(int iMask);
    void DelCullingMask(int iMask);

    float m_fCameraDistance = 1;
    /// The distance eases at its own pace, rather than with the action.
    bool m_bUseZoomDuration = true;
    bool m_bMainCamera = true;

protected:
    void OnCreate() override;
    virtual void UpdateShaking();
    /// One frame.
    void UpdateCamera();
    /// Thaws the rig and has it jump to the actor.
    void RestartOn(Handle<ActorController> actor);
    void TurnCamera(Vector3 forward);

    static inline Vector3 s_vShakingOffset;

    Handle<ActorController> m_ctrlTarget;
    CameraStatus m_eCameraStatus = CameraStatus::NONE;
    /// From the rig to the render camera, not of unit length.
    Vector3 m_dirCamera = Vector3::up;
    /// The distance while the followed hero casts an active skill.
    float m_fZoomDistance = 7;
    float m_fActionRestoreDuration = 2;
    /// The render camera's forward.
    Vector3 m_rotCamera = Vector3::up;

    /// Where one frame takes the view.
    struct Goal {
        Vector3 point;
        Vector3 direction;
        Vector3 forward;
        float distance = 0;
        float zoomDuration = 0;
        /// The rig travels at its tracking speed, rather than by `blend`.
        bool isTracking = false;
        /// The distance comes to the goal with `blend`, as the rig does, rather than at its own pace.
        bool isFramed = false;
        float blend = 1;
    };

    /// The followed leader's point and distance, before the party is kept in sight, as an aimed skill, a skill that
    /// the leader casts or the fight moves them. False when there is nothing to frame.
    virtual bool AimAtTheLeadersFight(Goal& goal) const;
    /// After the heroes that a close-up of `hero` keeps in sight, those that it keeps only where some view keeps them
    /// whole with the rest, each added with `AddToCloseUpBackdrop`: none, but in a raid.
    virtual void ListCloseUpBackdrop(const Handle<ActorController>& hero);
    void AddToCloseUpBackdrop(Handle<ActorController> actor);

private:
    void OnLateUpdate() override;
    /// In the hell stage, turns the render camera to the boss from as far back, and as far across, as shows the boss
    /// and the party's leader whole between the HUD's top row and its bottom pieces.
    void LookOverTheLeader(const ActorController& boss);
    void UpdateTutorialCamera();
    /// The frame's goal, and the view moved towards it, or straight to it after a resize.
    void FrameTheView();
    /// While the game is paused after a live resize: the view framed again for the new shape where it stands, with no
    /// turn of the rig, no end of the action and no ease.
    void RefitTheHeldView();
    void UpdateRigRotation();
    /// Whether the action's goal is framed with its turn, its blend and its end on the camera's clock, or held.
    ENUM(ActionClock, RUNS, HELD);
    void AimAtAction(Goal& goal, ActionClock clock = ActionClock::RUNS);
    void EndAction();
    /// False when there is nothing to frame.
    bool AimAtFollowed(Goal& goal);
    /// The fight's point and distance before the party is kept in sight: the leader's, the whole fight's on auto play,
    /// or leaning towards the leader's foe in a directed fight. False when there is nothing to frame.
    bool AimAtTheFight(Goal& goal) const;
    /// In the first battle's fight, at every shape of window, turns the frame's view about the world's up axis so that
    /// it looks from the party's side at its foes, which stand beyond the party, a little aside, rather than
    /// between it and the camera: it turns where the foes stand more than `FightTurnSlack` off the way it looks, eases
    /// there, and goes there at once after a live resize; it holds its turn while a skill is aimed.
    void TurnToThePartysSide(Goal& goal);
    /// `normal`, a direction or a forward of the normal view, as the first battle's fight has turned it.
    Vector3 FightTurned(Vector3 normal) const;
    std::optional<float> FramingDistance() const;
    /// As much of `lean`, the way from the frame's point towards a foe, as keeps every hero's feet and head above the
    /// cards and inside the window, seen from the frame's distance.
    Vector3 LeanKeepingThePartyInSight(const Goal& goal, Vector3 lean) const;
    /// The frame's view, or one drawn back as far, and moved across, as keeps the body and bar of every hero, and of
    /// the foes that the heroes fight, below the HUD's top row across the window where some view keeps them there, and
    /// else between its top pieces, above its cards and buttons and inside the window; while a skill is aimed, between
    /// its top pieces and no closer than the view stands. Leaves that room in `m_roomOfTheFight`.
    SightFit PullBackKeepingThePartyInSight(const Goal& goal);
    /// Where the rig stands for a close-up that would look from `point` along `lean`, towards the hero's foe, and how
    /// far back the render camera, as `FitCloseUpInSight` finds them between the HUD's top rows and its strip and
    /// buttons at the bottom; drawn back no farther than the view from which the close-up began, or, where it keeps
    /// the other team of heroes too, than the fight's view may.
    Vector3 FrameCloseUp(Vector3 point, Vector3 lean, Goal& goal);
    void ListCloseUpBodies();
    /// The view as this frame has eased it towards `goal`, drawn back and moved across at once as far as keeps the
    /// body and bar of every hero, and of the foes that the heroes fight, in the room where the goal's framing keeps
    /// them; where no such view is found, the goal's framing at once if that keeps them.
    void KeepTheEaseInSight(const Goal& goal);
    /// While a clip moves the render camera, draws it back along its view as far as keeps the followed actor whole in a
    /// window narrower than the clip was made for, with its foe where some such view keeps it too, and shifts the
    /// picture so that they stand between the HUD's top row and its cards.
    void KeepTheClipsFigureWhole();
    /// A view follows a resize at once: the rig and the render camera's distance go straight to the goal.
    void FollowTheResize(const Goal& goal);
    /// True when the held close-up is framed again, as the window's shape has just changed or the raid's boss has come
    /// behind the HUD's boxes at the top.
    bool RefitCloseUp();
    /// Whether the boss that a raid's close-up keeps clear where it can stands behind the HUD's boxes at the top, as
    /// the view stands now.
    bool IsTheBackdropBehindTheBoxes() const;
    void Approach(const Goal& goal);
    float TrackingFactor(float length) const;
    float TrackingFactor(float length, float elapsed) const;
    void BlendFromHere();
    void StartAction(Handle<ActorController> actor, Vector3 direction, Vector3 forward, float duration);
    bool StartAnimation(AnimationName state);

    static const FrameStep s_resetAtShutdown;
    static inline Handle<FollowCamera> s_currentCamera;
    static inline bool s_bUnscaledTime = true;
    static inline float s_fShakingScale = 1;
    static inline float s_fShakingDuration = 1;
    static inline int s_iShakingCount = 3;
    static inline float s_fShakingStartTime = 0;
    static inline float s_fShakingEndTime = 0;

    // Following
    Vector3 m_vTargetOffset;
    Vector3 _vForceTarget;
    float m_fTrackingDuration = 1;
    float m_fTrackingMinSpeed = 1;
    bool m_bInitPosition = false;
    bool m_freezeAction = false;

    // The normal view, and what is saved of it
    Vector3 m_vOrgCameraDirection = Vector3::up;
    Vector3 m_vOrgCameraRotation = Vector3::up;
    float m_fOrgCameraDistance = 0;
    float m_fZoomDuration = 0.5f;
    float m_fZoomMinSpeed = 2;
    Vector3 m_vBackupCameraRotation = Vector3::up;
    float m_fBackupCameraDistance = 0;
    float m_fBackupZoomDuration = 0;

    // Where the present blend began
    Vector3 m_vStartCameraDirection = Vector3::up;
    Vector3 m_vStartCameraRotation = Vector3::up;
    float m_fStartZoomDistance = 0;

    // The action
    Handle<ActorController> m_ctrlZoomTarget;
    Vector3 m_vTargetCameraDirection = Vector3::up;
    Vector3 m_vTargetCameraRotation = Vector3::up;
    float m_fTargetCameraDistance = 0;
    float m_fTargetZoomDuration = 0;
    float m_fZoomOffsetToTarget = 0;
    Vector3 m_vZoomOffset;
    float m_fActionStartTime = 0;
    float m_fActionDuration = 0;
    float m_fActionEndTime = 0;
    float m_fOrgActionRestoreDuration = 1;
    float m_fCameraRotActionStartTime = 0;
    float m_fCameraRotActionDuration = 0;
    bool m_skipRestore = false;
    /// The actors that the close-up made by `FocusOn` keeps in sight, its actor first and then the party's heroes, each
    /// with what its model fills from its feet as the close-up began, before the skill's effects joined it; empty for
    /// another action.
    List<std::pair<Handle<ActorController>, Bounds>> m_lstCloseUpBodies;
    /// How many of the last of those the close-up keeps only where some view keeps them whole with the rest: a raid's
    /// boss, which towers over the party.
    int m_iCloseUpBackdrop = 0;
    bool m_bCloseUpBackdropWhole = false;
    /// The boss that the look routine keeps the render camera turned to, while it runs.
    Handle<ActorController> m_ctrlLookedAt;
    FighterBodies m_lstFighterBodies;
    Room m_roomOfTheFight;
    SightLists m_sightLists;
    /// The meshes of the boss that a raid's close-up measures as it stands.
    List<Handle<MeshRenderer>> m_lstBodyParts;
    /// How far the close-up leans towards its hero's foe, and the render camera's distance as it began.
    float m_fCloseUpLean = 0;
    float m_fCloseUpFrom = 0;
    /// The close-up keeps the other team of heroes in sight too, and may draw back as far as the fight's view.
    bool m_bCloseUpKeepsBothTeams = false;
    bool m_bCloseUpDrawnBack = false;
    /// The running look keeps the party in sight; and its first frame is yet to come.
    bool m_bLookKeepsTheParty = false;
    bool m_bLookJumps = false;
    bool m_bLookJumpsBackOnly = false;
    /// Whether the view is framed again at once, as the window's shape has just changed.
    ResizeFollow m_resize;
    bool m_bResized = false;

    // The directed view, from behind the leader
    float m_fTutorialCamMoveDistance = 2.5f;
    float m_fTutorialCamWaitDistance = 4;
    float m_fTutorialCamDuration = 0.3f;
    float m_fTutorialCamMoveHeight = 0.2f;
    float m_fTutorialCamWaitHeight = 0.5f;
    float m_fTutorialActionDuration = 0.02f;
    /// The directed fight's turn from the normal view's heading, in degrees, and the turn that it eases to; whether
    /// it is turned so, which it is only while the first battle fights.
    float m_fFightTurn = 0;
    float m_fFightTurnGoal = 0;
    bool m_bFightTurns = false;

    // The framing of the whole fight, on auto play
    float m_fMaxZoomDistance = 15;
    float m_fMinZoomDistance = 5;
    float m_fZoomDistanceMargin = 1;
    float m_fZoomDistanceMarginTitanframe = 2.5f;

    Handle<Animator> m_aniCamera;
    bool m_bAnimating = false;
    /// Where the running clip put the render camera, and where it was drawn back to from there, once it has been.
    Vector3 m_vClipPosedEye;
    Vector3 m_vClipDrawnBackEye;
    bool m_bClipDrawnBack = false;
    /// The render camera's picture scale and shift before the clip, which it gets back at the clip's end.
    float m_fClipPictureScale = 1;
    Vector2 m_vClipLensShift;
    /// Held at its widest: the camera draws in on the entering boss past the fighters beside it.
    WideLook m_wideLook{true};
    /// The HUD's pieces that the clip keeps its figure and its foe clear of, kept so that a frame allocates nothing.
    List<Rect> m_lstClipFloors;
    List<Rect> m_lstClipCeilings;
};

namespace FollowCameraEx {

template <class T>
Handle<T> GetCameraComponent(Handle<FollowCamera> cam)
{
    return cam ? cam->GetCameraComponent<T>() : nullptr;
}

} // namespace FollowCameraEx

} // namespace orvex
