#pragma once

#include "platform/runtime/Color.h"
#include "platform/scene/Component.h"

namespace orvex {

class ActorController;
struct FrameStep;
class Camera;
class CameraRail;
class Image;
class P_DIM_RIFT_END_ACK;
class P_DIM_WAR_END_ACK;
class P_DOW_END_ACK;
class P_EVENT_DUNGEON_END_ACK;
class P_HELL_MISSION_END_ACK;
class P_MISSION_END_ACK;
class P_SEASON_TOWER_END_ACK;
class P_TITANFRAME_MISSION_END_ACK;
class P_TOWER_END_ACK;
class IDeck;
class FollowCamera;
class MeshRenderer;
class UIPanelArenaResult;
class UIPanelDimRiftResult;
class UIPanelDmgMeter;
class UIPanelPause;
class UIPanelResult;
struct VictorsFrame;

/// What the look at the winners found along the lines of sight between its camera and the party, which it tests against
/// every mesh of the map: it holds while the places that it was found from stay as near as `sway` to where they stood,
/// as a hero's idle sway leaves them, and is found again once one moves farther, as a ride, a live resize or a step of
/// the party moves them.
template <typename Found>
class KeptSight {
public:
    /// What was found from `places`, where they are as many and each stands within `sway` of where it stood; else
    /// nothing.
    const Found* For(const List<Vector3>& places, float sway) const
    {
        if (!m_found || places.Count() != m_places.Count())
            return nullptr;
        for (int each = 0; each < places.Count(); ++each) {
            if ((places[each] - m_places[each]).sqrMagnitude() > sway * sway)
                return nullptr;
        }
        return &*m_found;
    }
    const Found& Keep(List<Vector3> places, Found found)
    {
        m_places = std::move(places);
        m_found = std::move(found);
        return *m_found;
    }
    void Forget()
    {
        m_places.Clear();
        m_found.reset();
    }

private:
    List<Vector3> m_places;
    std::optional<Found> m_found;
};

/// The overlay of a battle scene. It owns no rules: it turns the scene's events into fades, the boss mark, the damage
/// meter and, after the end reply, the result panel.
///
///     onInitializedAdventure -> black -> onInitializedScene -> fade in ... onResult... -> wait -> result panel
class UIAdventurePanel final : public Component {
public:
    static constexpr auto ARENA_RESULT_DAMAGE_METER = "DAMAGE_METER";

    static void Describe(Type<UIAdventurePanel>& type);

    void OnInitAdventure();
    void OnInitScene();
    void OnNextScene();
    void OnBossSpawn(Handle<ActorController> boss);
    void OnFinishedAdventure(const P_MISSION_END_ACK& ack);
    void OnFinishedAdventure(const P_HELL_MISSION_END_ACK& ack);
    void OnFinishedTitanframeMission(const P_TITANFRAME_MISSION_END_ACK& ack);
    void OnFinishedDayOfWeek(const P_DOW_END_ACK& ack);
    void OnFinishedEventDungeon(const P_EVENT_DUNGEON_END_ACK& ack);
    void OnFinishedTower(const P_TOWER_END_ACK& ack);
    void OnFinishedSeasonTower(const P_SEASON_TOWER_END_ACK& ack);
    void OnInitArena();
    void OnInitRift();
    void OnFinishedDimWar(const P_DIM_WAR_END_ACK& ack);
    void OnFinishDimRift(const P_DIM_RIFT_END_ACK& ack);
    void OnClickExit();

    /// Black, and clear.
    static constexpr Color Black{0, 0, 0, 1};
    static constexpr Color Clear{0, 0, 0, 0};

    // The fade, as the black screen shows it now.
    Color destColor() const { return m_destColor; }
    float fadeDuration() const { return m_fFadeDuration; }

    void InitColor(Color color);
    /// Below a tenth of a second the colour changes at once.
    void FadeColor(Color color, float fDuration);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void UpdateFade();
    void InitMissionMeter(const Ref<IDeck>& deck);
    void InitArenaMeter(const Ref<IDeck>& playerDeck, const Ref<IDeck>& enemyDeck);
    /// The record of both teams that the result shows beside its panel.
    void InitArenaDamageMeter();
    /// The result's record stands below the players' bar wherever the bar ends at the window's shape.
    void KeepTheResultRecordBelowTheBar();
    /// The result record's rows scroll in the height that the result leaves below the record's top, in units.
    void KeepTheResultRecordAboveTheResult(UIPanelDmgMeter& meter, float top);
    Routine CoShowDimWarResult(P_DIM_WAR_END_ACK ack);
    Routine CoShowDimRiftResult(P_DIM_RIFT_END_ACK ack);
    Routine CoShowClearInfo(P_MISSION_END_ACK ack, bool isTitanframeMission);
    Routine CoShowClearInfo(P_HELL_MISSION_END_ACK ack);
    Routine CoShowClearInfo(P_DOW_END_ACK ack);
    Routine CoShowClearInfo(P_EVENT_DUNGEON_END_ACK ack);
    Routine CoShowClearInfo(P_TOWER_END_ACK ack);
    Routine CoShowClearInfo(P_SEASON_TOWER_END_ACK ack);
    /// The camera's look at the winners.
    Routine CoLookAtVictors(bool isWin);
    /// The framing of the winners beside the result with no close-up before it, as after a dungeon, a tower or a
    /// robot mission.
    void LookAtTheVictorsAsTheyStand(bool isWin);
    /// Keeps the leader's figure in the room that the result leaves free, from the look at the winners until the
    /// result closes.
    void FrameTheVictor();
    /// The result panel that the winners stand beside, where it shows.
    std::optional<Rect> VictorsResultOnScreen() const;
    /// What else stands over the winners beside the result.
    List<Rect> WhatStandsOverTheVictors() const;
    void KeepTheVictorsBarsOff(const VictorsFrame& frame);
    /// Where the battle shows another camera than the one framed, the framing moves to it.
    void FollowTheShownBattleCamera(bool isBesideResult);
    void FrameTheVictorsOnTheFollowCamera(FollowCamera& follow, const VictorsFrame& frame);
    void FrameTheVictorsOnTheRail(const VictorsFrame& frame);
    /// Opens the framed camera's view as little as holds the winners beside the result.
    void WidenTheViewOverTheVictors(const VictorsFrame& frame);
    void TakeTheVictorCamera(Handle<orvex::Camera> camera);
    /// What stands between the camera and the leader is not drawn, so that scenery that the view drew back behind
    /// does not hide it.
    void ClipWhatStandsBeforeTheVictor(const List<const ActorController*>& party);
    void StopFramingTheVictor();
    /// The scenery's meshes that may stand between the camera and the winners, gathered once a look: the scenery stands
    /// still through it.
    const List<Handle<MeshRenderer>>& VictorScenery();
    /// Whether some of that scenery lies between `eye` and one of `spots`.
    bool IsSceneryBetween(Vector3 eye, const List<Vector3>& spots);
    /// How far ahead of `camera` the farthest piece of that scenery stands that lies between it and one of `spots`;
    /// nothing where none does.
    std::optional<float> FarthestSceneryBefore(const orvex::Camera& camera, const List<Vector3>& spots);
    /// How high `follow` stands its eye at each step back from `nearest`, from none, as far back as the scenery, with
    /// the eye raised over it as little as it needs, hides none of `party` from anywhere on the way; nothing where the
    /// scenery hides one of them even at `nearest`. The rig is left where it stood.
    const List<float>& ClearRises(FollowCamera& follow, const List<const ActorController*>& party, float nearest);
    /// How high `rail` stands its rider at each step back beyond the ride's point, from none, as far back as the
    /// scenery, with the rider raised over it as little as it needs, hides none of `party` from anywhere on the way.
    /// The rider is left where it stood.
    const List<float>& ClearDrawBack(CameraRail& rail, const List<const ActorController*>& party);
    /// Turns `follow`'s rig about its place, from how it stood when the look took it, where the framing at the turn
    /// shows one of the party hidden behind others: as little either way as lets it see every one clear of the others
    /// before it, up to the widest turn that the look allows, or where no turn does, as far as shows them the
    /// clearest; and frames them there.
    void TurnUntilEveryHeroIsSeen(FollowCamera& follow, const VictorsFrame& frame);
    /// Turns the follow camera's rig by `degrees` from how it stood when the look took it.
    void TurnTheVictorRig(float degrees);
    /// Frames the winners on the follow camera as its rig stands turned now, its eye `lift` metres over that framing.
    void FrameTheVictorsAtTheTurn(FollowCamera& follow, const VictorsFrame& frame, float lift = 0);
    /// Raises `follow`'s eye over its framing, looking down at the party, where its look of its own, which holds its
    /// rig's turn, shows one of the party hidden behind others: as little as shows every hero, as the rail's camera
    /// rises.
    void LiftUntilEveryHeroIsSeen(FollowCamera& follow, const VictorsFrame& frame);
    void LookAtTheArenaVictors();
    /// Where a league's or a rift's result panel stands on the screen, once it shows.
    std::optional<Rect> ArenaResultOnScreen() const;
    /// Moves the boss's banner, while it shows, from its place to just above the boss, or else just below it, where the
    /// boss stands under its place: between the HUD's top pieces and its cards, as the banner is once its sweep ends.
    /// The banner's anchors put it about the middle of its parent.
    void KeepTheBossMarkClear();

    Handle<UIPanelPause> m_compPause;
    Handle<Image> m_imgBlackScreen;
    Handle<UIPanelResult> m_compResult;
    Handle<Node> m_objBossMark;
    Handle<Node> m_objHellBossMark;
    float m_fDelayWinResult = 1;
    Handle<UIPanelDmgMeter> m_compMissionMeter;
    Handle<UIPanelDmgMeter> m_compArenaMeter;
    Handle<UIPanelArenaResult> m_compArenaResult;
    /// The rift's result, in the arena only.
    Handle<UIPanelDimRiftResult> m_compDimRiftResult;
    bool m_bArenaWin = false;
    Handle<UIPanelDmgMeter> m_compDamageMeter;
    Handle<UIPanelDmgMeter> m_compResultMeter;
    float m_fFadeInDuration = 1.5f;
    float m_fFadeDuration = 0;
    float m_fFadeStartTime = 0;
    Color m_startColor = Clear;
    Color m_destColor = Clear;
    /// The camera whose picture the look at the winners shifts, while it does; and whether the result has shown since.
    Handle<orvex::Camera> m_camVictor;
    /// The rail that carries that camera, which the look stands back along.
    Handle<CameraRail> m_railVictor;
    List<Handle<MeshRenderer>> m_lstVictorScenery;
    bool m_bVictorSceneryGathered = false;
    /// How high that rail stands its camera at each step back, from where the ride and the party stood.
    KeptSight<List<float>> m_victorRises;
    /// How high the follow camera stands its eye at each step back, from where its rig, turned each way that the look
    /// has tried, and the party stood.
    List<KeptSight<List<float>>> m_lstVictorFollowRises;
    /// How far ahead of the camera the farthest of the scenery stands that hides one of the party, from where the
    /// camera and the party stood; nothing where none does.
    KeptSight<std::optional<float>> m_victorHidden;
    /// How far the follow camera's rig turns, in degrees, and how hidden behind one another the framing there showed
    /// the party when the turn was found, from where the party stood; the rig and how it stood, while the framing may
    /// turn it: where the look at the winners has no look of its own;
    /// and where the framing there stood the camera then: its distance, its view's angle and the window's size.
    struct KeptTurn {
        float degrees = 0;
        float hidden = 0;
        float distance = 0;
        float fieldOfView = 0;
        Vector2 window;
    };
    KeptSight<KeptTurn> m_victorTurn;
    /// How much higher than its framing stands it the rail's camera rises, in metres, how hidden the party stood there
    /// when it was found, and the window's size then.
    struct KeptLift {
        float lift = 0;
        float hidden = 0;
        Vector2 window;
    };
    KeptSight<KeptLift> m_victorRailLift;
    /// The same for the follow camera's eye under a look of its own.
    KeptSight<KeptLift> m_victorFollowLift;
    /// How hidden a look's party may stand unlifted, how clear a lift must show it to end the search for one, and the
    /// steps in which the search rises, in metres.
    struct LiftShares {
        float unlifted = 0;
        float clear = 0;
        float step = 0;
    };
    /// Keeps in `kept` the lowest lift that shows the party standing at `places` no more hidden than `shares.clear`,
    /// or else the clearest, as `hiddenAt` frames and judges each, unless the lift kept there still shows it no more
    /// hidden than the look lets pass, or the view unlifted shows it no more hidden than `shares.unlifted`; left
    /// framed there.
    void LiftUntilSeen(KeptSight<KeptLift>& kept, List<Vector3> places, const std::function<float(float)>& hiddenAt,
                       LiftShares shares);
    /// Whether the framing stands the follow camera now where it stood it when `kept` was found.
    bool IsFramedAsWhenTurned(const FollowCamera& follow, const KeptTurn& kept) const;
    Handle<Node> m_objVictorRig;
    Quaternion m_qVictorRig;
    float m_fVictorFieldOfView = 0;
    float m_fVictorNearClip = 0;
    bool m_bVictorBesideResult = false;
    /// The banner shown for the boss that came, and where its template put it.
    Handle<Node> m_objShownBossMark;
    Handle<ActorController> m_ctrlMarkedBoss;
    Vector2 m_vBossMarkHome;
    /// The panel whose banner last swept in.
    static inline Handle<UIAdventurePanel> s_sweeping;
    static const FrameStep s_keepBossMarkClear;
    /// The panel whose result shows the record of both teams.
    static inline Handle<UIAdventurePanel> s_recording;
    static const FrameStep s_keepResultRecordBelowTheBar;
    /// The figures of the fighters but the boss, where the banner last saw them.
    List<Rect> m_lstFiguresOnScreen;
};

} // namespace orvex
