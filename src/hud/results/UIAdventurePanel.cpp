#include "hud/results/UIAdventurePanel.h"

#include "battle/actors/ActorManager.h"
#include "battle/stage/cameras/FollowCamera.h"
#include "battle/stage/maps/MapBase.h"
#include "features/pvp/UIPanelDimRiftLobby.h"
#include "foundation/ExtensionMethods.h"
#include "hud/HudContext.h"
#include "hud/UIIngameHUD.h"
#include "hud/floating/UIFloatingCanvas.h"
#include "hud/meter/UIPanelDmgMeter.h"
#include "hud/results/UIPanelArenaResult.h"
#include "hud/results/UIPanelPause.h"
#include "hud/results/UIPanelResult.h"
#include "modes/pve/AdventureScene.h"
#include "modes/pvp/ArenaScene.h"
#include "platform/animation/CameraRail.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "protocol/league/League.h"
#include "protocol/mission/DayOfWeek.h"
#include "protocol/mission/HellMission.h"
#include "protocol/mission/Mission.h"
#include "protocol/rift/Rift.h"
#include "protocol/robot/RobotMission.h"
#include "protocol/tower/EventDungeon.h"
#include "protocol/tower/SeasonTower.h"
#include "protocol/tower/Tower.h"
#include "state/UserManager.h"
#include "ui/UIWindowManager.h"

#include <array>

namespace orvex {

REFLECT(UIAdventurePanel, Component)
{
    FIELDS(m_compPause, m_imgBlackScreen, m_compResult, m_objBossMark, m_objHellBossMark, m_fDelayWinResult);
    FIELDS(m_compMissionMeter, m_fFadeInDuration, m_compArenaMeter, m_compArenaResult, m_compDimRiftResult);
    METHODS(OnClickExit);
}

namespace {

constexpr float NextSceneFade = 0.1f;
constexpr float ShortestFade = 0.1f;
constexpr float VictoryLookSeconds = 0.7f;

// How the camera frames the winners.
constexpr float VictorZoomDistance = 0.9f;
constexpr float VictorZoomSeconds = 0.1f;
constexpr float VictorHeight = 0.3f;
constexpr float VictorVerticalAngle = -10;
/// The widest that a camera opens its view to show the party whole beside the result, in degrees, where it may draw
/// back no farther.
constexpr float VictorWidestView = 120;
/// The farthest that a rail's camera stands back beyond its ride's end, in metres, and the steps in which it tries how
/// far the scenery lets it; where the scenery behind hides the party, it rises over it by as much as a share of how far
/// it stands back.
constexpr float VictorMostRailDrawBack = 24;
constexpr float VictorRailDrawBackStep = 1;
constexpr float VictorMostRailRise = 0.5f;
/// How much higher than its framing stands it the rail's camera may rise to look down past a hero that stands hidden
/// behind another, in metres.
constexpr float VictorMostRailLift = 6;
/// The steps in which the follow camera's eye rises over its framing of a look of its own, in metres: finer than the
/// rail's, as it rises only until every face shows, to keep its own view as near as it can.
constexpr float VictorFollowLiftStep = 0.25f;
/// Before the leader, in metres, what stands nearer the camera is not drawn in the look at the winners; and past the
/// scenery that it cuts away so.
constexpr float VictorClearance = 0.5f;
/// The halvings of a line of sight in which the look finds where the last of the scenery before a hero stands on it.
constexpr int VictorSceneryHalvings = 10;
/// The farthest that the follow camera stands back in the look at the winners, in metres; it tries how far the
/// scenery lets it in the rail's steps, and rises over what stands behind as the rail's camera does.
constexpr float VictorMostFollowDistance = 24;
/// How high a hero's knees stand, as a share of its figure's height.
constexpr float VictorKnees = 0.25f;
/// How high a hero's middle and its chest stand, as shares of its figure's height.
constexpr float VictorMiddle = 0.5f;
constexpr float VictorChest = 0.75f;
/// How much of the band of a hero's figure on the screen from its middle to the top of its head, across the middle of
/// its width where its body stands, the bodies of nearer heroes may cover: beyond the first the view turns to show it,
/// and the turn, where it turns, finds it covered no more than the second.
constexpr float VictorHiddenShare = 0.34f;
constexpr float VictorClearShare = 0.17f;
/// How much more hidden than when its turn was found the party may stand, as a share of that band, as the heroes sway,
/// before the turn is sought again.
constexpr float VictorHiddenSway = 0.1f;
/// The share of a figure's width across its middle that its body fills, the rest of it its weapon's and its limbs'
/// sweep, and of its height from its feet, the rest of it the room of its bar; and the band of that body's height, as
/// shares of it from its feet, that holds its face.
constexpr float VictorBodyWidth = 0.6f;
constexpr float VictorBodyHeight = 0.85f;
constexpr float VictorFaceBandFoot = 0.6f;
constexpr float VictorFaceBandHeight = 0.35f;
/// The spots across and up that band at which the cover is sampled.
constexpr int VictorCoverSamples = 10;
/// The steps, in degrees, in which the follow camera turns about its rig, either way, up to the widest turn, to find a
/// view in which no hero stands hidden behind another.
constexpr float VictorTurnStep = 10;
constexpr float VictorWidestTurn = 60;
/// The turns of the rig for which the look keeps what the lines of sight found: each that it tries.
constexpr int VictorKeptTurnSights = 2 * int(VictorWidestTurn / VictorTurnStep) + 1;

/// Between the boss's banner and the boss, or the HUD's pieces, in pixels.
constexpr float BossMarkMarginPixels = 8;
/// Where the players' bar ends on a wide canvas, and the room that the result's record keeps below it, in units.
constexpr float ResultRecordBarFoot = 68;
constexpr float ResultRecordGap = 16;
/// The result's record is placed after the layout of the frame.
constexpr int AfterLayout = 100;
/// The least height, in units, of the result record's rows where they scroll above a result: one hero's row.
constexpr float ResultRecordLeastRows = 56;

/// How far, in metres, a hero or a place of the camera may move before the lines of sight between them are tested
/// again: further than the view that frames the heroes moves as they sway idly.
constexpr float VictorSway = 0.1f;

/// The middle and the head of each of `party`, to which the look at the winners tests its lines of sight.
List<Vector3> SpotsOf(const List<const ActorController*>& party)
{
    List<Vector3> spots;
    for (const ActorController* hero : party) {
        const Bounds figure = FollowCamera::FigureOf(*hero);
        spots.Add(figure.center);
        spots.Add(Vector3(figure.center.x, figure.max().y, figure.center.z));
    }
    return spots;
}

/// The heights up a hero's figure, as shares of its height, and the steps across it, as shares of its half width, which
/// its weapon's and its limbs' sweep widen, at which the look at the winners tests its lines of sight to it.
constexpr std::array VictorSightHeights{0.1f, VictorKnees, VictorMiddle, VictorChest};
constexpr std::array VictorSightSteps{-0.5f, -0.25f, 0.0f, 0.25f, 0.5f};

/// The spots of each of `party` that none of the scenery may stand before, seen from a camera whose right is `across`:
/// a grid over its figure from its feet to its chest, and its head.
List<Vector3> SightSpotsOf(const List<const ActorController*>& party, Vector3 across)
{
    List<Vector3> spots;
    for (const ActorController* hero : party) {
        const Bounds figure = FollowCamera::FigureOf(*hero);
        const Vector3 side = across * Math::Min(figure.extents.x, figure.extents.z);
        for (const float height : VictorSightHeights) {
            const Vector3 middle(figure.center.x, Math::Lerp(figure.min().y, figure.max().y, height), figure.center.z);
            for (const float step : VictorSightSteps)
                spots.Add(middle + side * step);
        }
        spots.Add(Vector3(figure.center.x, figure.max().y, figure.center.z));
    }
    return spots;
}

/// Whether `camera` shows the bar over each of `party`, with its marks, inside the window and clear of `result`.
bool AreTheBarsClear(const orvex::Camera& camera, const List<const ActorController*>& party, std::optional<Rect> result)
{
    const Rect window = camera.pixelRect();
    for (const ActorController* hero : party) {
        const std::optional<Rect> seen = FollowCamera::FigureAndBarOnScreen(camera, *hero, camera.nearClip());
        if (!seen || seen->xMin() < window.xMin() || seen->yMin() < window.yMin() || seen->xMax() > window.xMax() ||
            seen->yMax() > window.yMax() || (result && seen->Overlaps(*result)))
            return false;
    }
    return true;
}

/// Where each of `party` stands: its spots sway with its idle show-off, its feet stay.
List<Vector3> FeetOf(const List<const ActorController*>& party)
{
    List<Vector3> feet;
    for (const ActorController* hero : party)
        feet.Add(hero->position());
    return feet;
}

/// Where `camera` draws the body of `hero`: the middle of its figure's width; nothing where it stands behind the
/// camera.
std::optional<Rect> BodyOnScreen(const orvex::Camera& camera, const ActorController& hero)
{
    const std::optional<Rect> seen = FollowCamera::FigureOnScreen(camera, hero, camera.nearClip());
    if (!seen)
        return std::nullopt;
    const float aside = seen->width * (1 - VictorBodyWidth) / 2;
    return Rect(seen->x + aside, seen->y, seen->width - 2 * aside, seen->height * VictorBodyHeight);
}

/// How hidden behind one another `camera` shows `party`: for the hero that stands the most hidden, the share of its
/// chest and face that the bodies of nearer heroes cover; 0 where none stands before another.
// Mended: a hero counted as hidden only where its middle and chest stood within a few tenths of the middle of the one
// before it, so that one whose face and chest a nearer hero covered all the same stood there after a live resize.
float HowHiddenThePartyStands(const orvex::Camera& camera, const List<const ActorController*>& party)
{
    const auto depthOf = [&](const ActorController& hero) {
        return camera.WorldToScreenPoint(hero.transformCenter()->position()).z;
    };
    float most = 0;
    for (const ActorController* hero : party) {
        const std::optional<Rect> body = BodyOnScreen(camera, *hero);
        if (!body)
            continue;
        List<Rect> nearer;
        for (const ActorController* other : party) {
            if (other != hero && depthOf(*other) < depthOf(*hero)) {
                if (const std::optional<Rect> before = BodyOnScreen(camera, *other))
                    nearer.Add(*before);
            }
        }
        const Rect band(body->x, body->y + body->height * VictorFaceBandFoot, body->width,
                        body->height * VictorFaceBandHeight);
        int covered = 0;
        for (int across = 0; across < VictorCoverSamples; ++across) {
            for (int up = 0; up < VictorCoverSamples; ++up) {
                const Vector2 spot = band.min() + Vector2((float(across) + 0.5f) / VictorCoverSamples * band.width,
                                                          (float(up) + 0.5f) / VictorCoverSamples * band.height);
                covered += nearer.Exists([&](const Rect& before) { return before.Contains(spot); }) ? 1 : 0;
            }
        }
        most = Math::Max(most, float(covered) / float(VictorCoverSamples * VictorCoverSamples));
    }
    return most;
}

/// How high a camera stands risen over the scenery behind it, `back` metres beyond the nearest that it stands, where
/// `rises` holds its rise at each step back from there.
float RiseAlong(const List<float>& rises, float back)
{
    if (rises.IsEmpty())
        return 0;
    const float step = back / VictorRailDrawBackStep;
    const int below = Math::Clamp(Math::FloorToInt(step), 0, rises.Count() - 1);
    return Math::Lerp(rises[below], rises.Get(below + 1, rises[below]), step - float(below));
}

/// How far back the follow camera stands the winners at first: a lone figure at the camera's own distance, a party as
/// far back towards it as the camera need not rise over the scenery.
float UsualVictorDistance(const FollowCamera& follow, const List<float>& rises, float nearest, bool isAlone)
{
    if (isAlone)
        return follow.originalDistance();
    int level = 0;
    while (level + 1 < rises.Count() && rises[level + 1] == 0)
        ++level;
    return Math::Min(nearest + float(level) * VictorRailDrawBackStep, Math::Max(nearest, follow.originalDistance()));
}

/// How the framing stands the camera at a try of some change to its view, and how hidden behind one another it shows
/// the party there.
struct TrySeen {
    float value = 0;
    float hidden = 0;
};

/// Where one of the party stands hidden at the first of `tries`, the first of the others that shows every hero no more
/// covered than `clearShare`, or else the one that shows them the clearest, as `hiddenAt` frames and judges each; left
/// framed there.
TrySeen ClearestTry(const List<float>& tries, const std::function<float(float)>& hiddenAt,
                    float clearShare = VictorClearShare)
{
    TrySeen clearest{tries[0], hiddenAt(tries[0])};
    float tried = tries[0];
    if (clearest.hidden <= VictorHiddenShare)
        return clearest;
    for (int each = 1; each < tries.Count() && clearest.hidden > clearShare; ++each) {
        tried = tries[each];
        if (const float hidden = hiddenAt(tried); hidden < clearest.hidden)
            clearest = {tried, hidden};
    }
    if (tried != clearest.value)
        hiddenAt(clearest.value);
    return clearest;
}

/// The turns of the follow camera's rig that the look tries, in degrees: none, then ever wider either way.
List<float> VictorTurns()
{
    List<float> turns{0};
    for (float step = VictorTurnStep; step <= VictorWidestTurn; step += VictorTurnStep) {
        turns.Add(step);
        turns.Add(-step);
    }
    return turns;
}

/// The rises of a camera over its framing that the look tries, in metres: none, then ever higher by `step`.
List<float> VictorLifts(float step)
{
    List<float> lifts;
    for (float lift = 0; lift <= VictorMostRailLift; lift += step)
        lifts.Add(lift);
    return lifts;
}

} // namespace

/// Whom the look at the winners frames, and what it keeps them clear of: the result, the pieces beside the HUD's that
/// stand over them, and the living party, its leader first, with the others apart.
struct VictorsFrame {
    std::optional<Rect> result;
    List<Rect> over;
    List<const ActorController*> others;
    List<const ActorController*> party;
};

namespace {

/// The distances between which the follow camera draws back beside the result: the nearest, its usual one, and the
/// farthest that the scenery lets it stand.
struct VictorDistances {
    float nearest;
    float usual;
    float farthest;
};

/// Draws `follow` back beside the result as far as the party needs, first no farther than its usual distance and,
/// where the party or its bars do not stand clear there, on towards the farthest, risen. Whether the party stands
/// whole.
bool DrawBackBesideTheResult(FollowCamera& follow, const VictorsFrame& frame, VictorDistances distances,
                             const std::function<float(float)>& riseAt)
{
    const auto& [nearest, usual, farthest] = distances;
    const ActorController& leader = *frame.party[0];
    bool isWhole = follow.KeepTheFigureBeside(leader, frame.others, frame.result, nearest, usual, frame.over, riseAt);
    // Mended: a robot alone at a narrow phone's win stood whole up to the usual distance only without its bar, which
    // lay under the result; farther back, risen, the bar stands clear too.
    if ((!isWhole || !AreTheBarsClear(*follow.Camera(), frame.party, frame.result)) && farthest > usual) {
        const bool isWholeFarther =
            follow.KeepTheFigureBeside(leader, frame.others, frame.result, usual, farthest, frame.over, riseAt);
        if (isWhole && !isWholeFarther)
            follow.KeepTheFigureBeside(leader, frame.others, frame.result, nearest, usual, frame.over, riseAt);
        isWhole = isWhole || isWholeFarther;
    }
    return isWhole;
}

} // namespace

const List<Handle<MeshRenderer>>& UIAdventurePanel::VictorScenery()
{
    if (m_bVictorSceneryGathered)
        return m_lstVictorScenery;
    m_bVictorSceneryGathered = true;
    m_lstVictorScenery.Clear();
    if (const Handle<MapBase> map = SceneManager::FindComponent<MapBase>()) {
        for (const auto& part : map->mapObjects()) {
            for (const auto& drawn : part->GetComponentsInChildren<MeshRenderer>()) {
                if (drawn->mesh())
                    m_lstVictorScenery.Add(drawn);
            }
        }
    }
    return m_lstVictorScenery;
}

bool UIAdventurePanel::IsSceneryBetween(Vector3 eye, const List<Vector3>& spots)
{
    for (const auto& drawn : VictorScenery()) {
        if (!drawn)
            continue;
        const Handle<Node> place = drawn->node();
        const Ref<Mesh>& mesh = drawn->mesh();
        for (const Vector3 spot : spots) {
            if (mesh && mesh->Crosses(place->InverseTransformPoint(eye), place->InverseTransformPoint(spot)))
                return true;
        }
    }
    return false;
}

std::optional<float> UIAdventurePanel::FarthestSceneryBefore(const orvex::Camera& camera, const List<Vector3>& spots)
{
    const Vector3 eye = camera.node()->position();
    std::optional<float> farthest;
    for (const Vector3 spot : spots) {
        if (!IsSceneryBetween(eye, {spot}))
            continue;
        // The line from a place past the scenery's last piece before the spot crosses none of it.
        float crossing = 0, past = 1;
        for (int step = 0; step < VictorSceneryHalvings; ++step) {
            const float middle = (crossing + past) / 2;
            (IsSceneryBetween(Vector3::Lerp(eye, spot, middle), {spot}) ? crossing : past) = middle;
        }
        const float ahead = camera.WorldToScreenPoint(Vector3::Lerp(eye, spot, past)).z;
        farthest = farthest ? Math::Max(*farthest, ahead) : ahead;
    }
    return farthest;
}

// The lines of sight cost a test against every mesh of the map for each distance tried, so what they found is kept
// while the tried places of the camera and the party stand still: the follow camera's rig stands still through the
// look, and a hero only sways.
const List<float>& UIAdventurePanel::ClearRises(FollowCamera& follow, const List<const ActorController*>& party,
                                                float nearest)
{
    const float standing = follow.cameraDistance();
    const Handle<Node> eye = follow.Camera()->node();
    List<Vector3> places = FeetOf(party);
    follow.cameraDistance(nearest);
    places.Add(eye->position());
    for (const auto& seen : m_lstVictorFollowRises) {
        if (const List<float>* kept = seen.For(places, VictorSway)) {
            follow.cameraDistance(standing);
            return *kept;
        }
    }
    // Risen over what stands behind, the eye looks down past it at the heroes' middles and heads while it stands
    // before their legs: their knees too.
    List<Vector3> spots = SpotsOf(party);
    for (const ActorController* hero : party) {
        const Bounds figure = FollowCamera::FigureOf(*hero);
        spots.Add(Vector3(figure.center.x, Math::Lerp(figure.min().y, figure.max().y, VictorKnees), figure.center.z));
    }
    List<float> rises;
    float rise = 0;
    for (float back = 0; nearest + back <= VictorMostFollowDistance; back += VictorRailDrawBackStep) {
        follow.cameraDistance(nearest + back);
        const Vector3 from = eye->position();
        const auto isClear = [&] { return !IsSceneryBetween(from + Vector3::up * rise, spots); };
        while (!isClear() && rise + VictorRailDrawBackStep <= back * VictorMostRailRise)
            rise += VictorRailDrawBackStep;
        if (!isClear())
            break;
        rises.Add(rise);
    }
    follow.cameraDistance(standing);
    // One for each turn of the rig that the look tries, the oldest forgotten first.
    if (m_lstVictorFollowRises.Count() >= VictorKeptTurnSights)
        m_lstVictorFollowRises.RemoveAt(0);
    m_lstVictorFollowRises.Add({});
    return m_lstVictorFollowRises.Last().Keep(std::move(places), std::move(rises));
}

// Mended: the turn was judged from the camera's usual distance, the nearest, and the views in which the framing had
// stood the camera, not from the framing that the turn itself brings, which draws the camera back and raises it as the
// turned view needs: the view nearest the party, where a hero stands behind the leader at every turn, held it, and at
// the final framing a hero stood behind the leader, at a weekday dungeon's win after a live resize mid-fight from
// 800x600 to 2560x1080, and at a tower's win at 16:9. Each turn tried is framed and judged as it is drawn.
void UIAdventurePanel::TurnUntilEveryHeroIsSeen(FollowCamera& follow, const VictorsFrame& frame)
{
    const List<Vector3> places = FeetOf(frame.party);
    const auto hiddenAt = [&](float degrees) {
        TurnTheVictorRig(degrees);
        m_camVictor->fieldOfView(m_fVictorFieldOfView);
        FrameTheVictorsAtTheTurn(follow, frame);
        return HowHiddenThePartyStands(*m_camVictor, frame.party);
    };
    // The turn kept holds while it shows the party no more hidden than it did when it was found, or than the look
    // lets pass, so that a hero's sway does not send the view searching from frame to frame; and while the framing
    // there stands as it stood then: as the look's blend or a live resize moves it, what the turn showed goes with it.
    if (const KeptTurn* kept = m_victorTurn.For(places, VictorSway)) {
        const float hidden = hiddenAt(kept->degrees);
        if (hidden <= VictorHiddenShare ||
            (hidden <= kept->hidden + VictorHiddenSway && IsFramedAsWhenTurned(follow, *kept)))
            return;
    }
    const TrySeen found = ClearestTry(VictorTurns(), hiddenAt);
    m_victorTurn.Keep(places,
                      {found.value, found.hidden, follow.cameraDistance(), m_camVictor->fieldOfView(), Screen::size()});
}

bool UIAdventurePanel::IsFramedAsWhenTurned(const FollowCamera& follow, const KeptTurn& kept) const
{
    return Screen::size() == kept.window &&
           Math::Abs(follow.cameraDistance() - kept.distance) <= VictorRailDrawBackStep / 2 &&
           Math::Abs(m_camVictor->fieldOfView() - kept.fieldOfView) <= VictorTurnStep / 2;
}

void UIAdventurePanel::TurnTheVictorRig(float degrees)
{
    m_objVictorRig->localRotation(Quaternion::AngleAxis(degrees, Vector3::up) * m_qVictorRig);
}

const List<float>& UIAdventurePanel::ClearDrawBack(CameraRail& rail, const List<const ActorController*>& party)
{
    List<Vector3> places = FeetOf(party);
    places.Add(rail.PositionAt(rail.fraction()));
    if (const List<float>* kept = m_victorRises.For(places, VictorSway))
        return *kept;
    const List<Vector3> spots = SpotsOf(party);
    const float standing = rail.drawBack(), standingRise = rail.rise();
    List<float> rises;
    float rise = 0;
    for (float back = 0; back <= VictorMostRailDrawBack; back += VictorRailDrawBackStep) {
        const auto isClear = [&] {
            rail.drawBack(back, rise);
            return !IsSceneryBetween(rail.rider()->position(), spots);
        };
        while (!isClear() && rise + VictorRailDrawBackStep <= back * VictorMostRailRise)
            rise += VictorRailDrawBackStep;
        if (!isClear())
            break;
        rises.Add(rise);
    }
    rail.drawBack(standing, standingRise);
    return m_victorRises.Keep(std::move(places), std::move(rises));
}

void UIAdventurePanel::OnCreate()
{
    AdventureScene::onInitializedAdventure.Add(this, &UIAdventurePanel::OnInitAdventure);
    ArenaScene::onInitializedArena.Add(this, &UIAdventurePanel::OnInitArena);
    ArenaScene::onInitializedRift.Add(this, &UIAdventurePanel::OnInitRift);
    if (AdventureScene::currentAdventureScene()) {
        m_compPause->InitPause(&AdventureScene::GiveupAdventure);
    } else if (SceneObject::currentScene()) {
        m_compPause->InitPause(&ArenaScene::GiveUpArena);
    }
}

void UIAdventurePanel::OnDestroy()
{
    StopFramingTheVictor();
    AdventureScene::onInitializedAdventure.Remove(this, &UIAdventurePanel::OnInitAdventure);
    AdventureScene::onInitializedScene.Remove(this, &UIAdventurePanel::OnInitScene);
    AdventureScene::onNextScene.Remove(this, &UIAdventurePanel::OnNextScene);
    AdventureScene::onBossSpawn.Remove(this, &UIAdventurePanel::OnBossSpawn);
    AdventureScene::onResultMission.RemoveAll(this);
    AdventureScene::onResultHellMission.RemoveAll(this);
    AdventureScene::onResultTitanframeMission.RemoveAll(this);
    AdventureScene::onResultDayOfWeek.RemoveAll(this);
    AdventureScene::onResultEventDungeon.RemoveAll(this);
    AdventureScene::onResultTower.RemoveAll(this);
    AdventureScene::onResultSeasonTower.RemoveAll(this);
    ArenaScene::onInitializedArena.Remove(this, &UIAdventurePanel::OnInitArena);
    ArenaScene::onInitializedRift.Remove(this, &UIAdventurePanel::OnInitRift);
    ArenaScene::onFinishDimWar.Remove(this, &UIAdventurePanel::OnFinishedDimWar);
    ArenaScene::onFinishDimRift.Remove(this, &UIAdventurePanel::OnFinishDimRift);
}

void UIAdventurePanel::OnInitAdventure()
{
    AdventureScene::onInitializedScene.Add(this, &UIAdventurePanel::OnInitScene);
    AdventureScene::onNextScene.Add(this, &UIAdventurePanel::OnNextScene);
    AdventureScene::onBossSpawn.Add(this, &UIAdventurePanel::OnBossSpawn);
    AdventureScene::onResultMission.Add(this, [this](const P_MISSION_END_ACK& ack) { OnFinishedAdventure(ack); });
    AdventureScene::onResultHellMission.Add(this,
                                            [this](const P_HELL_MISSION_END_ACK& ack) { OnFinishedAdventure(ack); });
    AdventureScene::onResultTitanframeMission.Add(this, &UIAdventurePanel::OnFinishedTitanframeMission);
    AdventureScene::onResultDayOfWeek.Add(this, &UIAdventurePanel::OnFinishedDayOfWeek);
    AdventureScene::onResultEventDungeon.Add(this, &UIAdventurePanel::OnFinishedEventDungeon);
    AdventureScene::onResultTower.Add(this, &UIAdventurePanel::OnFinishedTower);
    AdventureScene::onResultSeasonTower.Add(this, &UIAdventurePanel::OnFinishedSeasonTower);
    InitColor(Black);
    InitMissionMeter(AdventureScene::currentDeckData());
}

void UIAdventurePanel::InitMissionMeter(const Ref<IDeck>& deck)
{
    m_compDamageMeter = m_compMissionMeter;
    UIPanelDmgMeter::SetCurrentMeter(m_compDamageMeter);
    if (m_compDamageMeter)
        m_compDamageMeter->InitPlayerDeck(deck, false);
}

void UIAdventurePanel::OnInitArena()
{
    ArenaScene::onFinishDimWar.Add(this, &UIAdventurePanel::OnFinishedDimWar);
    InitColor(Black);
    FadeColor(Clear, m_fFadeInDuration);
    InitArenaMeter(ArenaScene::playerDeck(), ArenaScene::enemyDeck());
}

void UIAdventurePanel::OnInitRift()
{
    ArenaScene::onFinishDimRift.Add(this, &UIAdventurePanel::OnFinishDimRift);
    InitColor(Black);
    FadeColor(Clear, m_fFadeInDuration);
}

void UIAdventurePanel::InitArenaMeter(const Ref<IDeck>& playerDeck, const Ref<IDeck>& enemyDeck)
{
    m_compDamageMeter = m_compArenaMeter;
    UIPanelDmgMeter::SetCurrentMeter(m_compDamageMeter);
    if (!m_compDamageMeter)
        return;
    m_compDamageMeter->InitPlayerDeck(playerDeck, true);
    m_compDamageMeter->InitEnemyDeck(enemyDeck, true);
}

void UIAdventurePanel::InitArenaDamageMeter()
{
    m_compDamageMeter = UIWindowManager::Open<UIPanelDmgMeter>(ARENA_RESULT_DAMAGE_METER);
    m_compResultMeter = m_compDamageMeter;
    UIPanelDmgMeter::SetCurrentMeter(m_compDamageMeter);
    if (!m_compDamageMeter)
        return;
    s_recording = this;
    m_compDamageMeter->InitInfo(UserManager::UserLevelName(), ArenaScene::EnemyLevelName(), m_bArenaWin);
    m_compDamageMeter->InitPlayerDeck(ArenaScene::playerDeck(), false);
    m_compDamageMeter->InitEnemyDeck(ArenaScene::enemyDeck(), false);
    // The window may open shown already, and a toggle would then hide it.
    if (!m_compDamageMeter->isVisible())
        m_compDamageMeter->Toggle();
}

// Mended: on a canvas narrower than the corners need the players' bar stacks below them and ends lower; the result's
// record kept the offset of a wide one and lay over the players' names and the clock.
void UIAdventurePanel::KeepTheResultRecordBelowTheBar()
{
    const Handle<UIPanelDmgMeter> meter = m_compResultMeter;
    if (!meter || !meter->node()->activeInHierarchy())
        return;
    const auto canvas = Canvas::RootOf(*meter->node());
    if (!canvas)
        return;
    const float scale = Math::Max(canvas->scaleFactor(), 0.001f);
    const Rect window = canvas->pixelRect();
    const Rect shown = Canvas::ScreenRectOf(*meter->node());
    float foot = ResultRecordBarFoot;
    for (const Rect& row : UIIngameHUD::TopRowsOnScreen()) {
        if (row.xMin() < shown.xMax() && row.xMax() > shown.xMin())
            foot = Math::Max(foot, (window.yMax() - row.yMin()) / scale);
    }
    const Vector2 at = meter->node()->anchoredPosition();
    if (at.y != -(foot + ResultRecordGap))
        meter->node()->anchoredPosition({at.x, -(foot + ResultRecordGap)});
    KeepTheResultRecordAboveTheResult(*meter, foot + ResultRecordGap);
}

// Mended: unfolded above a rift's result on a narrow phone, or beside a league's on a small 4:3 window, the record's
// rows ran below the bar as far as they needed and lay over the result's top; they scroll in the height left.
void UIAdventurePanel::KeepTheResultRecordAboveTheResult(UIPanelDmgMeter& meter, float top)
{
    const Handle<Node> decks = meter.node()->FindDescendant("Decks");
    const Handle<ScrollView> view = decks ? decks->GetComponent<ScrollView>() : nullptr;
    const Handle<LayoutItem> item = decks ? decks->GetOrAddComponent<LayoutItem>() : nullptr;
    const auto canvas = Canvas::RootOf(*meter.node());
    if (!view || !view->content() || !item || !canvas)
        return;
    const float scale = Math::Max(canvas->scaleFactor(), 0.001f);
    const Rect window = canvas->pixelRect();
    const Rect shown = Canvas::ScreenRectOf(*meter.node());
    float most = 0;
    const std::optional<Rect> result = ArenaResultOnScreen();
    if (result && decks->activeInHierarchy() && result->xMin() < shown.xMax() && result->xMax() > shown.xMin()) {
        // Units the record may take below its top before the gap above the result, less what stands around its rows.
        const float room = (window.yMax() - result->yMax()) / scale - top - ResultRecordGap;
        const float around = (shown.height - Canvas::ScreenRectOf(*decks).height) / scale;
        const float needed = Canvas::ScreenRectOf(*view->content()).height / scale;
        most = Math::Max(room - around, ResultRecordLeastRows);
        if (most >= needed)
            most = 0;
    }
    if (item->maxSize().y == most)
        return;
    item->maxSize({item->maxSize().x, most});
    Layout::Rebuild(*meter.node());
}

void UIAdventurePanel::OnInitScene()
{
    FadeColor(Clear, m_fFadeInDuration);
}

void UIAdventurePanel::OnNextScene()
{
    FadeColor(Black, NextSceneFade);
}

void UIAdventurePanel::OnBossSpawn(Handle<ActorController> boss)
{
    const Handle<Node> mark = AdventureScene::IsEnterHellMode() ? m_objHellBossMark : m_objBossMark;
    if (!mark)
        return;
    if (m_objShownBossMark)
        m_objShownBossMark->anchoredPosition(m_vBossMarkHome);
    m_objShownBossMark = mark;
    s_sweeping = this;
    m_vBossMarkHome = mark->anchoredPosition();
    m_ctrlMarkedBoss = boss;
    mark->SetActive(false);
    mark->SetActive(true);
}

// Mended: on a tall window, and on a wide one as the robot's foe came, the banner lay over the boss's face; and on a
// tall window over the heads of the monsters that came with it. It keeps clear of every fighter, the boss first.
void UIAdventurePanel::KeepTheBossMarkClear()
{
    const Handle<Node> mark = m_objShownBossMark;
    if (!mark || !mark->activeInHierarchy() || !m_ctrlMarkedBoss)
        return;
    // Once it has faded out it stays where it is.
    if (const auto fade = mark->GetComponent<GroupOpacity>(); fade && fade->alpha() <= 0)
        return;
    const auto canvas = Canvas::RootOf(*mark);
    const auto camera = HudContext::BattleCamera();
    if (!canvas || !camera || !mark->parent())
        return;
    const std::optional<Rect> boss = FollowCamera::FigureOnScreen(*camera, *m_ctrlMarkedBoss);
    if (!boss)
        return;
    m_lstFiguresOnScreen.Clear();
    for (const auto& actor : ActorManager::actors()) {
        if (actor && actor != m_ctrlMarkedBoss && !actor->IsDead()) {
            if (const auto figure = FollowCamera::FigureOnScreen(*camera, *actor))
                m_lstFiguresOnScreen.Add(*figure);
        }
    }
    // The banner's box at the end of its sweep, at its place.
    const float scale = canvas->scaleFactor();
    const Vector2 size = mark->sizeDelta() * scale;
    const Vector2 centre = Canvas::ScreenRectOf(*mark->parent()).center() + m_vBossMarkHome * scale;
    const auto boxAt = [&](float y) { return Rect(centre.x - size.x / 2, y - size.y / 2, size.x, size.y); };
    // How much of the boss's height it covers there, then of the others' heights, then how far it has moved; with its
    // margin, so that a fighter that walks up to it does not come into it before it moves.
    const auto covered = [&](float at, const Rect& figure) {
        const Rect shown = boxAt(at);
        const Rect box = Rect::MinMax(shown.min() - Vector2(BossMarkMarginPixels, BossMarkMarginPixels),
                                      shown.max() + Vector2(BossMarkMarginPixels, BossMarkMarginPixels));
        if (figure.xMin() >= box.xMax() || figure.xMax() <= box.xMin())
            return 0.0f;
        return Math::Max(0.0f, Math::Min(box.yMax(), figure.yMax()) - Math::Max(box.yMin(), figure.yMin()));
    };
    // Mended: on a narrow phone, where the steering buttons keep no place for a special skill that the deck lacks,
    // the boss that the rail's entrance draws large filled the band between the HUD's pieces, and the banner lay over
    // its face and feet; where it cannot stand clear of the boss it stands clear of those first, over the boss's back.
    const auto overFaceOrFeet = [&](float at) {
        const Rect shown = boxAt(at);
        const bool across = shown.xMin() < boss->xMax() && shown.xMax() > boss->xMin();
        const auto holds = [&](float line) {
            return line >= shown.yMin() - BossMarkMarginPixels && line <= shown.yMax() + BossMarkMarginPixels;
        };
        return across && (holds(boss->center().y) || holds(boss->yMin())) ? 1 : 0;
    };
    const auto cost = [&](float at) {
        float others = 0;
        for (const Rect& figure : m_lstFiguresOnScreen)
            others += covered(at, figure);
        return std::tuple(covered(at, *boss) > 0 ? overFaceOrFeet(at) : 0, covered(at, *boss), others,
                          Math::Abs(at - centre.y));
    };
    float y = centre.y;
    if (cost(y) > std::tuple(0, 0.0f, 0.0f, 0.0f)) {
        // Between the HUD's pieces above and below the banner, and inside the window.
        float floor = BossMarkMarginPixels, ceiling = Screen::size().y - BossMarkMarginPixels;
        const Rect across = boxAt(y);
        for (const Rect& piece : UIIngameHUD::FloorsOnScreen()) {
            if (piece.xMin() < across.xMax() && piece.xMax() > across.xMin())
                floor = Math::Max(floor, piece.yMax() + BossMarkMarginPixels);
        }
        for (const Rect& piece : UIIngameHUD::BarCeilingsOnScreen()) {
            if (piece.xMin() < across.xMax() && piece.xMax() > across.xMin())
                ceiling = Math::Min(ceiling, piece.yMin() - BossMarkMarginPixels);
        }
        const float lowest = floor + size.y / 2, highest = ceiling - size.y / 2;
        if (lowest <= highest) {
            // Just above or below a figure; where the room holds none clear of them all, where it covers the least.
            const auto consider = [&](float at) {
                at = Math::Clamp(at, lowest, highest);
                if (cost(at) < cost(y))
                    y = at;
            };
            const auto pass = [&](const Rect& figure) {
                consider(figure.yMax() + BossMarkMarginPixels + size.y / 2);
                consider(figure.yMin() - BossMarkMarginPixels - size.y / 2);
            };
            consider(y);
            pass(*boss);
            // Between the middle of the boss's figure and its top, and between its feet and its middle.
            consider(boss->center().y + BossMarkMarginPixels + size.y / 2);
            consider(boss->yMin() + BossMarkMarginPixels + size.y / 2);
            for (const Rect& figure : m_lstFiguresOnScreen)
                pass(figure);
        }
    }
    mark->anchoredPosition(m_vBossMarkHome + Vector2(0, (y - centre.y) / scale));
}

void UIAdventurePanel::OnClickExit()
{
    AdventureScene::ExitAdventure();
}

void UIAdventurePanel::OnUpdate()
{
    UpdateFade();
    FrameTheVictor();
}

// Once every camera has moved for the frame, as one that frames the fight again after a live resize does in its late
// update, so that the banner sees where they show the fighters now: a frame behind, it lay over them.
const FrameStep UIAdventurePanel::s_keepBossMarkClear(Phase::Effects, "boss banner", [] {
    if (s_sweeping)
        s_sweeping->KeepTheBossMarkClear();
});

// Once the layout has placed the players' bar at the window's shape, so that the look at the winners frames them clear
// of the record where it is drawn: placed in an update, before the layout, it stood where the bar ended at the shape
// before a live resize, and the heroes, kept clear of it a frame later, stood under it on a narrow phone.
const FrameStep UIAdventurePanel::s_keepResultRecordBelowTheBar(
    Phase::Layout, "result record",
    [] {
        if (s_recording)
            s_recording->KeepTheResultRecordBelowTheBar();
    },
    AfterLayout);

// ---- The black screen ----

void UIAdventurePanel::InitColor(Color color)
{
    m_destColor = color;
    m_imgBlackScreen->color(color);
}

void UIAdventurePanel::FadeColor(Color color, float fDuration)
{
    m_startColor = m_imgBlackScreen->color();
    m_destColor = color;
    if (fDuration < ShortestFade) {
        m_imgBlackScreen->color(color);
        return;
    }
    m_fFadeDuration = fDuration;
    m_fFadeStartTime = Time::time();
}

void UIAdventurePanel::UpdateFade()
{
    if (m_imgBlackScreen->color() == m_destColor)
        return;
    if (m_fFadeDuration <= 0) {
        m_imgBlackScreen->color(m_destColor);
        return;
    }
    const float t = (Time::time() - m_fFadeStartTime) / m_fFadeDuration;
    m_imgBlackScreen->color(Color::Lerp(m_startColor, m_destColor, t));
}

// ---- The results ----

void UIAdventurePanel::OnFinishedAdventure(const P_MISSION_END_ACK& ack)
{
    StartRoutine(CoShowClearInfo(ack, false));
}

void UIAdventurePanel::OnFinishedAdventure(const P_HELL_MISSION_END_ACK& ack)
{
    StartRoutine(CoShowClearInfo(ack));
}

void UIAdventurePanel::OnFinishedTitanframeMission(const P_TITANFRAME_MISSION_END_ACK& ack)
{
    // The result panel knows the robot mission's reply as a mission's.
    auto copy = P_MISSION_END_ACK::CreateBuilder()
                    .SetResult(ack.Result())
                    .SetMapId(ack.MapId())
                    .SetDifficult(ack.Difficult())
                    .SetClearGrade(ack.ClearGrade())
                    .SetIsWin(ack.IsWin())
                    .SetRewardGold(ack.RewardGold())
                    .SetRewardUserExp(ack.RewardUserExp())
                    .SetStamina(ack.Stamina())
                    .SetStaminaTime(ack.StaminaTime())
                    .AddRangeFirstClearReward(ack.FirstClearRewardList())
                    .AddRangeRewardList(ack.RewardListList())
                    .AddRangeUseItemList(ack.UseItemListList());
    StartRoutine(CoShowClearInfo(copy.BuildPartial(), true));
}

void UIAdventurePanel::OnFinishedDayOfWeek(const P_DOW_END_ACK& ack)
{
    StartRoutine(CoShowClearInfo(ack));
}

void UIAdventurePanel::OnFinishedEventDungeon(const P_EVENT_DUNGEON_END_ACK& ack)
{
    StartRoutine(CoShowClearInfo(ack));
}

void UIAdventurePanel::OnFinishedTower(const P_TOWER_END_ACK& ack)
{
    StartRoutine(CoShowClearInfo(ack));
}

void UIAdventurePanel::OnFinishedSeasonTower(const P_SEASON_TOWER_END_ACK& ack)
{
    StartRoutine(CoShowClearInfo(ack));
}

void UIAdventurePanel::OnFinishedDimWar(const P_DIM_WAR_END_ACK& ack)
{
    m_bArenaWin = ack.IsWin();
    StartRoutine(CoShowDimWarResult(ack));
}

void UIAdventurePanel::OnFinishDimRift(const P_DIM_RIFT_END_ACK& ack)
{
    m_bArenaWin = ack.IsWin();
    StartRoutine(CoShowDimRiftResult(ack));
}

Routine UIAdventurePanel::CoShowDimWarResult(P_DIM_WAR_END_ACK ack)
{
    if (!m_compArenaResult)
        co_return;
    co_await Seconds(m_fDelayWinResult);
    if (const auto meter = UIPanelDmgMeter::currentMeter()) {
        if (meter->isVisible())
            meter->Toggle();
        InitArenaDamageMeter();
    }
    m_compArenaResult->InitDimWarResult(ack);
    LookAtTheArenaVictors();
}

Routine UIAdventurePanel::CoShowDimRiftResult(P_DIM_RIFT_END_ACK ack)
{
    // The rift's record opens before the wait, the league's after it.
    if (const auto meter = UIPanelDmgMeter::currentMeter()) {
        if (meter->isVisible())
            meter->Toggle();
        InitArenaDamageMeter();
    }
    co_await Seconds(m_fDelayWinResult);
    if (m_compDimRiftResult)
        m_compDimRiftResult->InitDimRiftResult(ack);
    LookAtTheArenaVictors();
}

void UIAdventurePanel::LookAtTheArenaVictors()
{
    // Mended: the look at a league's or a rift's winners came close on the leader alone in the window's middle, behind
    // the result, with the others under the damage meter or cut by the window's edges; the whole living party is
    // framed beside them, as at a mission's end, following a live resize.
    StopFramingTheVictor();
    if (m_bArenaWin)
        TakeTheVictorCamera(HudContext::BattleCamera());
}

void UIAdventurePanel::LookAtTheVictorsAsTheyStand(bool isWin)
{
    // Mended: a dungeon's, a tower's or a robot mission's result stood over the party at every window wider than tall,
    // where only a mission's won the room beside it; the living party is framed beside the result as at a mission's
    // end, though with no close-up before the result, which a mission of the series alone has.
    StopFramingTheVictor();
    if (!isWin)
        return;
    const auto camera = HudContext::BattleCamera();
    TakeTheVictorCamera(camera);
    // With no look of its own, the framing may turn the rig.
    if (const auto follow = FollowCamera::currentCamera(); follow && camera && follow->Camera() == camera) {
        m_objVictorRig = follow->node();
        m_qVictorRig = m_objVictorRig->localRotation();
    }
}

std::optional<Rect> UIAdventurePanel::ArenaResultOnScreen() const
{
    for (const Handle<Node> panel : {m_compDimRiftResult ? m_compDimRiftResult->node() : nullptr,
                                     m_compArenaResult ? m_compArenaResult->node() : nullptr}) {
        if (!panel || !panel->activeInHierarchy())
            continue;
        if (const auto body = panel->FindDescendant("Body"); body && body->activeInHierarchy())
            return Canvas::ScreenRectOf(*body);
    }
    return std::nullopt;
}

Routine UIAdventurePanel::CoLookAtVictors(bool isWin)
{
    if (!isWin)
        co_return;
    if (AdventureScene::IsUseCameraPath()) {
        const auto scene = AdventureScene::currentAdventureScene();
        if (const auto rail = scene ? scene->currentCameraPath() : nullptr) {
            rail->fraction(0);
            rail->Play();
        }
    } else if (const auto camera = FollowCamera::currentCamera()) {
        camera->freezeAction(true);
        camera->SetLookTarget(ActorManager::partyLeader(), VictorZoomDistance, VictorZoomSeconds, VictorZoomSeconds,
                              VictorHeight, false, VictorVerticalAngle, 0, false);
    }
    // Mended: the look at the winners framed the leader in the middle of the window, where the result then stood over
    // its face, and on a tall window drew it so large that it filled the window behind the result.
    StopFramingTheVictor();
    TakeTheVictorCamera(HudContext::BattleCamera());
    co_await Seconds(VictoryLookSeconds);
}

void UIAdventurePanel::FrameTheVictor()
{
    if (!m_camVictor)
        return;
    const auto leader = ActorManager::partyLeader();
    VictorsFrame frame{VictorsResultOnScreen(), WhatStandsOverTheVictors()};
    KeepTheVictorsBarsOff(frame);
    if (!leader || (m_bVictorBesideResult && !frame.result))
        return StopFramingTheVictor();
    m_bVictorBesideResult = m_bVictorBesideResult || frame.result;
    FollowTheShownBattleCamera(bool(frame.result));
    // The framing judges the leader as the whole scene is drawn.
    m_camVictor->nearClip(m_fVictorNearClip);
    for (const auto& hero : ActorManager::partyMembers()) {
        if (hero && hero != leader && !hero->IsDead())
            frame.others.Add(&*hero);
    }
    frame.party = frame.others;
    frame.party.Insert(0, &*leader);
    m_camVictor->fieldOfView(m_fVictorFieldOfView);
    if (const auto follow = FollowCamera::currentCamera(); follow && follow->Camera() == m_camVictor)
        FrameTheVictorsOnTheFollowCamera(*follow, frame);
    else if (m_railVictor)
        FrameTheVictorsOnTheRail(frame);
    else
        WidenTheViewOverTheVictors(frame);
    ClipWhatStandsBeforeTheVictor(frame.party);
}

std::optional<Rect> UIAdventurePanel::VictorsResultOnScreen() const
{
    const std::optional<Rect> result = m_compResult ? m_compResult->BoxOnScreen() : std::nullopt;
    return result ? result : ArenaResultOnScreen();
}

List<Rect> UIAdventurePanel::WhatStandsOverTheVictors() const
{
    // A fight's record of damage, beside an arena's result, stands over the winners too.
    List<Rect> over;
    if (m_compDamageMeter && m_compDamageMeter->node()->activeInHierarchy())
        over.Add(Canvas::ScreenRectOf(*m_compDamageMeter->node()));
    return over;
}

void UIAdventurePanel::KeepTheVictorsBarsOff(const VictorsFrame& frame)
{
    // Moved apart, the winners' bars keep off what the framing keeps them clear of.
    if (const auto bars = UIFloatingCanvas::currentCanvas()) {
        List<Rect> keptOff = frame.over;
        if (frame.result)
            keptOff.Add(*frame.result);
        bars->KeepBarsOff(std::move(keptOff));
    }
}

void UIAdventurePanel::FollowTheShownBattleCamera(bool isBesideResult)
{
    // A switch of the battle's view between the rail and the follow camera takes the framing along.
    if (const auto shown = HudContext::BattleCamera(); shown && shown != m_camVictor) {
        StopFramingTheVictor();
        TakeTheVictorCamera(shown);
        m_bVictorBesideResult = isBesideResult;
    }
}

void UIAdventurePanel::FrameTheVictorsOnTheFollowCamera(FollowCamera& follow, const VictorsFrame& frame)
{
    // Mended: at a tower's win a hero who stood straight behind the leader from the camera was hidden by it; the view
    // turns about its rig as little as lets it see every hero. A look of its own turns the rig itself.
    if (frame.others.IsEmpty())
        FrameTheVictorsAtTheTurn(follow, frame);
    else if (m_objVictorRig)
        TurnUntilEveryHeroIsSeen(follow, frame);
    else
        LiftUntilEveryHeroIsSeen(follow, frame);
}

// Mended: the follow camera's look at a mission's winners, which holds its rig's turn, framed them with no eye for a
// hero that stood behind another, and on a tall window Pip stood before Lumi's face; where a nearer hero covers more
// than a third of one's face, it rises, looking down at the party, as the rail's camera does, but only as far as
// leaves each face no more than a third covered, so that the look keeps as near its own view as it can. Mended too: it
// rose only past two thirds, and at 1280x720 left Lumi's face 60% covered.
void UIAdventurePanel::LiftUntilEveryHeroIsSeen(FollowCamera& follow, const VictorsFrame& frame)
{
    const auto hiddenAt = [&](float lift) {
        m_camVictor->fieldOfView(m_fVictorFieldOfView);
        FrameTheVictorsAtTheTurn(follow, frame, lift);
        return HowHiddenThePartyStands(*m_camVictor, frame.party);
    };
    List<Vector3> places = FeetOf(frame.party);
    places.Add(follow.node()->position());
    LiftUntilSeen(m_victorFollowLift, std::move(places), hiddenAt,
                  {VictorHiddenShare, VictorHiddenShare, VictorFollowLiftStep});
}

void UIAdventurePanel::LiftUntilSeen(KeptSight<KeptLift>& kept, List<Vector3> places,
                                     const std::function<float(float)>& hiddenAt, LiftShares shares)
{
    // The lift found holds while the party stands as it stood and shows no more hidden than the look lets pass.
    if (const KeptLift* lift = kept.For(places, VictorSway); lift && Screen::size() == lift->window) {
        if (hiddenAt(lift->lift) <= Math::Max(VictorHiddenShare, lift->hidden + VictorHiddenSway))
            return;
    }
    if (const float unlifted = hiddenAt(0); unlifted <= shares.unlifted) {
        kept.Keep(std::move(places), {0, unlifted, Screen::size()});
        return;
    }
    const TrySeen found = ClearestTry(VictorLifts(shares.step), hiddenAt, shares.clear);
    kept.Keep(std::move(places), {found.value, found.hidden, Screen::size()});
}

void UIAdventurePanel::FrameTheVictorsAtTheTurn(FollowCamera& follow, const VictorsFrame& frame, float lift)
{
    // Mended: drawn back as far as the room beside the result needed, the view stood behind the hills at a road's
    // end, and the clip that let it see the party cut away the ground under them; it draws back only as far as the
    // scenery hides none of them, and from there widens its view as a rail's camera does. Mended too: it drew back no
    // farther than where the scenery behind it first hid one of the party, 6.5 metres on the second mission, and
    // widened its view to 90 degrees at 16:9 and 4:3, which stretched the party and the scenery; as the rail's camera
    // does, it rises over what stands behind, holding its view's angle, as far back as it needs.
    const auto arena = ArenaScene::currentArenaScene();
    const float nearest = arena ? arena->winZoomDistance() : VictorZoomDistance;
    // Mended: a robot that stood alone for the party at the win, too tall to stand whole at the usual distance, was
    // left there, cut by the window's edge and under the result and the cards; a lone figure draws back, and widens
    // the view, as the party does.
    const List<float>& rises = ClearRises(follow, frame.party, nearest);
    const auto riseAt = [&](float distance) { return RiseAlong(rises, distance - nearest) + lift; };
    const float usual = UsualVictorDistance(follow, rises, nearest, frame.others.IsEmpty());
    const float farthest = nearest + float(Math::Max(rises.Count() - 1, 0)) * VictorRailDrawBackStep;
    if (!DrawBackBesideTheResult(follow, frame, {nearest, usual, farthest}, riseAt))
        WidenTheViewOverTheVictors(frame);
}

void UIAdventurePanel::FrameTheVictorsOnTheRail(const VictorsFrame& frame)
{
    // Mended: the rail's camera opened its view to 120 degrees to hold the party beside the result, which stretched
    // the scenery and the heroes near the window's edges; it stands back along its look as far as the party needs and
    // the scenery, risen over what stands behind, lets it see them all, and only beyond that widens its view.
    const List<float>& rises = ClearDrawBack(*m_railVictor, frame.party);
    const float farthest = float(Math::Max(rises.Count() - 1, 0)) * VictorRailDrawBackStep;
    const auto hiddenAt = [&](float lift) {
        const auto standBack = [&](float metres) { m_railVictor->drawBack(metres, RiseAlong(rises, metres) + lift); };
        m_camVictor->fieldOfView(m_fVictorFieldOfView);
        if (!FollowCamera::FrameTheFigure(*m_camVictor, *frame.party[0], frame.others, frame.result, standBack, 0,
                                          farthest, frame.over))
            WidenTheViewOverTheVictors(frame);
        return frame.others.IsEmpty() ? 0.0f : HowHiddenThePartyStands(*m_camVictor, frame.party);
    };
    // Mended: the rail's camera framed the party with no eye for a hero that stood behind another, and at the second
    // mission's win after live resizes mid-fight from 1024x768 to 720x1280 and 1920x1080 the fifth hero stood behind
    // the leader's neighbour; it rises, looking down at the party, as little as shows every hero.
    List<Vector3> places = FeetOf(frame.party);
    places.Add(m_railVictor->PositionAt(m_railVictor->fraction()));
    LiftUntilSeen(m_victorRailLift, std::move(places), hiddenAt,
                  {VictorHiddenShare, VictorClearShare, VictorRailDrawBackStep});
}

void UIAdventurePanel::WidenTheViewOverTheVictors(const VictorsFrame& frame)
{
    const Handle<orvex::Camera> camera = m_camVictor;
    const auto widen = [&](float fieldOfView) { camera->fieldOfView(fieldOfView); };
    const float widest = Math::Max(m_fVictorFieldOfView, VictorWidestView);
    FollowCamera::FrameTheFigure(*camera, *frame.party[0], frame.others, frame.result, widen, m_fVictorFieldOfView,
                                 widest, frame.over);
}

void UIAdventurePanel::TakeTheVictorCamera(Handle<orvex::Camera> camera)
{
    m_camVictor = camera;
    m_railVictor = nullptr;
    m_bVictorSceneryGathered = false;
    m_lstVictorScenery.Clear();
    m_victorRises.Forget();
    m_lstVictorFollowRises.Clear();
    m_victorHidden.Forget();
    m_victorTurn.Forget();
    m_victorRailLift.Forget();
    m_victorFollowLift.Forget();
    m_objVictorRig = nullptr;
    if (camera) {
        m_fVictorFieldOfView = camera->fieldOfView();
        m_fVictorNearClip = camera->nearClip();
        const auto scene = AdventureScene::currentAdventureScene();
        if (const auto rail = scene ? scene->currentCameraPath() : nullptr; rail && rail->rider() == camera->node())
            m_railVictor = rail;
    }
}

// Mended: a view drawn back as far as a narrow phone's room needs stood behind a roof, which hid the leader.
// Mended: the clip before the leader cut off a hero who stood nearer, and the ground before the party where nothing
// of the scenery stood in the way; it clips before the nearest hero, and only where the scenery hides one.
void UIAdventurePanel::ClipWhatStandsBeforeTheVictor(const List<const ActorController*>& party)
{
    List<Vector3> places = FeetOf(party);
    places.Add(m_camVictor->node()->position());
    // Mended: a tree's trunk before a hero's side, or the crystal at a road's end before the leader's feet, stood in
    // the picture uncut, as the lines of sight went only to each hero's middle and head.
    const std::optional<float>* kept = m_victorHidden.For(places, VictorSway);
    const std::optional<float> hiding =
        kept ? *kept
             : m_victorHidden.Keep(
                   places, FarthestSceneryBefore(*m_camVictor, SightSpotsOf(party, m_camVictor->node()->right())));
    if (!hiding) {
        m_camVictor->nearClip(m_fVictorNearClip);
        return;
    }
    float nearest = std::numeric_limits<float>::max();
    for (const ActorController* hero : party) {
        const Bounds figure = FollowCamera::FigureOf(*hero);
        for (int corner = 0; corner < 8; ++corner) {
            nearest = Math::Min(nearest, m_camVictor
                                             ->WorldToScreenPoint({corner & 1 ? figure.max().x : figure.min().x,
                                                                   corner & 2 ? figure.max().y : figure.min().y,
                                                                   corner & 4 ? figure.max().z : figure.min().z})
                                             .z);
        }
    }
    // As little as cuts what hides them, so that the ground before the party, which the clip cuts away with it, is
    // drawn as far as it can be.
    const float clip = Math::Min(*hiding + VictorClearance, nearest - VictorClearance);
    m_camVictor->nearClip(Math::Max(m_fVictorNearClip, clip));
}

void UIAdventurePanel::StopFramingTheVictor()
{
    if (m_camVictor) {
        m_camVictor->lensShift(Vector2::zero);
        m_camVictor->fieldOfView(m_fVictorFieldOfView);
        m_camVictor->nearClip(m_fVictorNearClip);
    }
    if (m_railVictor)
        m_railVictor->drawBack(0);
    if (m_objVictorRig)
        m_objVictorRig->localRotation(m_qVictorRig);
    // The follow camera's eye back at its place, without the rise.
    if (const auto follow = FollowCamera::currentCamera(); follow && m_camVictor && follow->Camera() == m_camVictor)
        follow->cameraDistance(follow->cameraDistance());
    m_railVictor = nullptr;
    m_camVictor = nullptr;
    m_objVictorRig = nullptr;
    m_bVictorBesideResult = false;
}

Routine UIAdventurePanel::CoShowClearInfo(P_MISSION_END_ACK ack, bool isTitanframeMission)
{
    co_await Seconds(m_fDelayWinResult);
    if (isTitanframeMission)
        LookAtTheVictorsAsTheyStand(ack.IsWin());
    else
        co_await CoLookAtVictors(ack.IsWin());
    const auto scene = SceneObject::currentScene();
    m_compResult->ResultMission(ack, isTitanframeMission, scene ? scene->node() : nullptr);
}

Routine UIAdventurePanel::CoShowClearInfo(P_HELL_MISSION_END_ACK ack)
{
    co_await Seconds(m_fDelayWinResult);
    co_await CoLookAtVictors(ack.IsWin());
    const auto scene = SceneObject::currentScene();
    m_compResult->ResultMission(ack, scene ? scene->node() : nullptr);
}

Routine UIAdventurePanel::CoShowClearInfo(P_DOW_END_ACK ack)
{
    co_await Seconds(m_fDelayWinResult);
    LookAtTheVictorsAsTheyStand(ack.IsWin());
    m_compResult->ResultDayOfWeek(ack);
}

Routine UIAdventurePanel::CoShowClearInfo(P_EVENT_DUNGEON_END_ACK ack)
{
    co_await Seconds(m_fDelayWinResult);
    LookAtTheVictorsAsTheyStand(ack.IsWin());
    m_compResult->ResultEventDungeon(ack);
}

Routine UIAdventurePanel::CoShowClearInfo(P_TOWER_END_ACK ack)
{
    co_await Seconds(m_fDelayWinResult);
    LookAtTheVictorsAsTheyStand(ack.IsWin());
    m_compResult->ResultTower(ack);
}

Routine UIAdventurePanel::CoShowClearInfo(P_SEASON_TOWER_END_ACK ack)
{
    co_await Seconds(m_fDelayWinResult);
    LookAtTheVictorsAsTheyStand(ack.IsWin());
    m_compResult->ResultSeasonTower(ack);
}

} // namespace orvex
