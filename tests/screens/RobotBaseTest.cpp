#include "assets/ManagedObject.h"
#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/UIHubTopBar.h"
#include "lobby/hub/UILobbyScene.h"
#include "net/OrvexRPGNetwork.h"
#include "net/StandaloneServer.h"
#include "net/facade/Facade.h"
#include "platform/device/Screen.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Math.h"
#include "platform/ui/AfterLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/NarrowFold.h"
#include "platform/ui/Slider.h"
#include "protocol/robot/Robot.h"
#include "protocol/robot/RobotParts.h"
#include "screens/robots/RobotBaseView.h"
#include "screens/robots/UIPanelTitanframeHanger.h"
#include "screens/robots/UIPanelTitanframeLobby.h"
#include "screens/robots/UIPanelTitanframePartsUpgrade.h"
#include "screens/robots/UIPopupTitanframeLobbyDoor.h"
#include "screens/robots/UITitanframeHangerParts.h"
#include "screens/robots/UITitanframeLobbyItem.h"
#include "state/UserManager.h"
#include "support/WindowTest.h"
#include "tables/records/robots/TitanframePartsData.h"
#include "ui/WindowNames.h"

#include <gmock/gmock.h>

#include <limits>

namespace orvex {
namespace {

using LOBBY_MODE = UILobbyScene::LOBBY_MODE;
using BASE = UIPanelTitanframeLobby::ENUM_BASE_POSITION;

constexpr int Hearthguard = 303200000; // the leader robot of the test account
constexpr int Breakwater = 302700000;
/// The most pixels that the robot's idle motion moves its drawn drop in a few frames, with room to spare.
constexpr float IdleDrift = 0.5f;

/// The hub with its robot base over every window, on the offline test account that owns both robots.
class RobotBase : public WindowTest {
protected:
    RobotBase()
    {
        Screen::Resize(1280, 720);
        SpawnTestAccount();
        OrvexRPGNetwork::SetServerTime(ServerClock::CurrentTimeStamp());
        // The windows stand over the hub, as in the lobby.
        Destroy(windows);
        world.Step();
        StartHub();
    }

    void StartHub()
    {
        UILobbyScene::RestoreDefaults();
        hubNode = Spawn("010_Bundles/UI/Lobby/Hub");
        hub = hubNode->GetComponentInChildren<UILobbyScene>();
        windows = Spawn("010_Bundles/UI/Common/AllWindows");
        StandTheScreensUnderTheTopBar(*windows, *hubNode);
        world.RunFrames(3);
    }

    /// Through the door, which closes itself once its clip has played.
    void EnterBase()
    {
        hub->OpenTitanframeLobby(true);
        world.RunSeconds(3, 0.05f);
    }

    bool BaseShown() const { return hubNode->FindDescendant("RobotBase")->activeSelf(); }

    Handle<UIPanelTitanframeHanger> Hanger() const
    {
        return UIWindowManager::Find<UIPanelTitanframeHanger>(WindowNames::TITANFRAME_HANGER_WINDOW_NAME);
    }
    Handle<UIPanelTitanframeLobby> Lobby() const
    {
        return UIWindowManager::Find<UIPanelTitanframeLobby>(WindowNames::TITANFRAME_LOBBY_WINDOW_NAME);
    }
    static bool IsShown(const Handle<UIFocusWindow>& window) { return window && window->node()->activeInHierarchy(); }

    /// The robot whose model stands under a platform root, or 0.
    static int RobotOn(const Handle<Node>& root)
    {
        int robot = 0;
        for (int k = 0; k < root->childCount(); ++k) {
            const auto model = root->GetChild(k)->GetComponent<ManagedObject>();
            if (!model)
                continue;
            EXPECT_EQ(robot, 0) << "two models on " << root->name();
            robot = model->poolName().find("Breakwater") != std::string::npos ? Breakwater : Hearthguard;
        }
        return robot;
    }

    static std::string Text(const std::string& className, const std::string& field)
    {
        const auto nodes = ByField(className, field).find();
        if (nodes.IsEmpty())
            return "(none)";
        return nodes[0]->activeInHierarchy() ? nodes[0]->GetComponent<Label>()->text() : "(hidden)";
    }

    /// From the hangar to the robot lobby, and a tap on a robot's entry there.
    void RideTo(int robot)
    {
        player.Tap(ByMethod("UIPanelTitanframeHanger.OnClickTitanframeIcon"));
        world.RunSeconds(0.8f, 0.05f);
        ASSERT_TRUE(IsShown(Lobby()));
        const auto name = robot == Hearthguard ? "Hearthguard" : "Breakwater";
        player.Tap(InWindow(WindowNames::TITANFRAME_LOBBY_WINDOW_NAME, ByText(name)));
    }

    Handle<Node> hubNode;
    Handle<UILobbyScene> hub;
};

TEST_F(RobotBase, TheDoorOpensTheHangarOnTheLeaderRobotAndTheBackButtonLeavesThroughIt)
{
    hub->OpenTitanframeLobby(true);
    const auto door = UIWindowManager::Find<UIPopupTitanframeLobbyDoor>(WindowNames::POPUP_TITANFRAME_LOBBY_DOOR_NAME);
    ASSERT_TRUE(IsShown(door));
    EXPECT_FLOAT_EQ(door->closeDelay(), 2.4f);
    world.RunSeconds(0.5f, 0.05f);
    EXPECT_FALSE(BaseShown()) << "the base changes behind the closed door";
    world.RunSeconds(0.5f, 0.05f);
    EXPECT_TRUE(BaseShown());
    ASSERT_TRUE(IsShown(Hanger()));
    player.Screenshot("robots/base-door");
    world.RunSeconds(1.5f, 0.05f);
    EXPECT_FALSE(IsShown(door));

    EXPECT_EQ(hub->LobbyMode(), LOBBY_MODE::TITANFRAME_HANGER);
    EXPECT_EQ(Hanger()->titanframeInfo()->TitanframeId(), Hearthguard);
    EXPECT_EQ(RobotOn(hub->TitanframeRootLeft()), Hearthguard);
    EXPECT_EQ(Text("UIPanelTitanframeHanger", "m_txtTitanframeName"), "Hearthguard");
    EXPECT_EQ(Text("UILobbyScene", "m_txtWindowTitle"), "HANGAR");
    EXPECT_TRUE(hub->tfCamera()->localPosition() == UIPanelTitanframeHanger::CAM_POSITION);
    player.Screenshot("robots/hangar-16x9");
    player.ScreenshotShapes("robots/hangar", {{720, 1280, "tall"}, {1024, 768, "4x3"}}, {}, 12);

    // A second entry while the hangar is shown opens no door; a second tap on back is harmless.
    player.Tap(ByMethod("UILobbyScene.OnClickBackButton"));
    EXPECT_FALSE(IsShown(Hanger()));
    world.RunSeconds(1, 0.05f);
    EXPECT_FALSE(BaseShown());
    EXPECT_EQ(hub->LobbyMode(), LOBBY_MODE::LOBBY_2D);
    world.RunSeconds(2, 0.05f);
    EXPECT_FALSE(IsShown(door));

    // Coming back shows the robot held without asking again.
    EnterBase();
    EXPECT_EQ(Hanger()->titanframeInfo()->TitanframeId(), Hearthguard);
    EXPECT_EQ(RobotOn(hub->TitanframeRootLeft()), Hearthguard);
}

TEST_F(RobotBase, TheLobbyListsOwnedRobotsByIdAndRidesTheRailToTheChosenOne)
{
    EnterBase();
    RideTo(Breakwater);
    // The list: both robots, the lower id first, the base's robot marked.
    const auto items = Lobby()->node()->GetComponentsInChildren<UITitanframeLobbyItem>();
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items[0]->titanframeInfo()->TitanframeId(), Breakwater);
    EXPECT_FALSE(items[0]->node()->FindDescendant("Selected")->activeSelf());
    EXPECT_TRUE(items[1]->node()->FindDescendant("Selected")->activeSelf());
    EXPECT_TRUE(UIPanelTitanframeLobby::s_bIsMoveAnimation);
    EXPECT_EQ(hub->LobbyMode(), LOBBY_MODE::TITANFRAME_LOBBY);
    EXPECT_EQ(Text("UILobbyScene", "m_txtWindowTitle"), "ROBOTS");
    EXPECT_EQ(Text("UITitanframeLobbyItem", "m_txtTitanframeName"), "Breakwater");

    // The back button waits for the move, which a lower id takes to the left; the hub's bar lies over the window's
    // touch block.
    world.RunSeconds(0.8f, 0.05f);
    player.Screenshot("robots/rail-move");
    player.Tap(ByMethod("UILobbyScene.OnClickBackButton"));
    EXPECT_TRUE(IsShown(Lobby()));
    EXPECT_EQ(RobotOn(hub->TitanframeRootLeft()), Breakwater);
    EXPECT_EQ(RobotOn(hub->TitanframeRootRight()), Hearthguard);
    EXPECT_EQ(Lobby()->basePosition(), BASE::RIGHT);
    world.RunSeconds(2, 0.05f);
    EXPECT_FALSE(UIPanelTitanframeLobby::s_bIsMoveAnimation);
    EXPECT_FALSE(IsShown(Lobby()));
    ASSERT_TRUE(IsShown(Hanger()));
    EXPECT_EQ(Hanger()->titanframeInfo()->TitanframeId(), Breakwater);
    EXPECT_TRUE(hub->TitanframeContainerRoot()->localPosition() == UIPanelTitanframeLobby::CONTAINER_ROOT_POS_LEFT);
    player.Screenshot("robots/hangar-after-move");

    // A higher id rides right: the shown robot keeps its platform and the new one takes the other.
    RideTo(Hearthguard);
    world.RunSeconds(3, 0.05f);
    EXPECT_EQ(RobotOn(hub->TitanframeRootLeft()), Breakwater);
    EXPECT_EQ(RobotOn(hub->TitanframeRootRight()), Hearthguard);
    EXPECT_EQ(Lobby()->basePosition(), BASE::LEFT);
    EXPECT_TRUE(hub->TitanframeContainerRoot()->localPosition() == UIPanelTitanframeLobby::CONTAINER_ROOT_POS_RIGHT);
    EXPECT_EQ(Hanger()->titanframeInfo()->TitanframeId(), Hearthguard);

    // The robot shown already: no ride, the hangar is back once the list has gone.
    RideTo(Hearthguard);
    world.RunSeconds(0.4f, 0.05f);
    EXPECT_TRUE(IsShown(Hanger()));
    EXPECT_FALSE(UIPanelTitanframeLobby::s_bIsMoveAnimation);
    EXPECT_EQ(RobotOn(hub->TitanframeRootRight()), Hearthguard);

    // Back from the lobby returns to the hangar, from the hangar out through the door.
    player.Tap(ByMethod("UIPanelTitanframeHanger.OnClickTitanframeIcon"));
    world.RunSeconds(0.5f, 0.05f);
    player.Tap(ByMethod("UILobbyScene.OnClickBackButton"));
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_TRUE(IsShown(Hanger()));
    EXPECT_EQ(hub->LobbyMode(), LOBBY_MODE::TITANFRAME_HANGER);
}

TEST_F(RobotBase, TheHomeButtonDuringARideLeavesTheBaseAndTheNextRideStillTakesATap)
{
    EnterBase();
    RideTo(Breakwater);
    world.RunSeconds(1.2f, 0.05f);
    hub->OnClickHomeButton();
    world.RunSeconds(3, 0.05f);
    EXPECT_FALSE(UIPanelTitanframeLobby::s_bIsMoveAnimation);
    EXPECT_FALSE(BaseShown());

    // Back in the base, the hangar's robot stands where the camera looks.
    EnterBase();
    EXPECT_EQ(RobotOn(hub->TitanframeRootLeft()), Hearthguard);
    EXPECT_TRUE(hub->TitanframeContainerRoot()->localPosition() == UIPanelTitanframeLobby::CONTAINER_ROOT_POS_LEFT)
        << hub->TitanframeContainerRoot()->localPosition().x;
    RideTo(Breakwater);
    world.RunSeconds(3, 0.05f);
    ASSERT_TRUE(IsShown(Hanger()));
    EXPECT_EQ(Hanger()->titanframeInfo()->TitanframeId(), Breakwater);
}

TEST_F(RobotBase, ALogOutDuringARailMoveLeavesTheBackButtonAliveAfterTheNextLogin)
{
    EnterBase();
    RideTo(Breakwater);
    world.RunSeconds(0.5f, 0.05f);
    ASSERT_TRUE(UIPanelTitanframeLobby::s_bIsMoveAnimation);

    // The log-out takes the lobby's windows and hub with it, in the middle of the ride.
    Destroy(hubNode);
    Destroy(windows);
    world.Step();
    EXPECT_FALSE(UIPanelTitanframeLobby::s_bIsMoveAnimation);

    StartHub();
    EnterBase();
    ASSERT_TRUE(IsShown(Hanger()));
    player.Tap(ByMethod("UILobbyScene.OnClickBackButton"));
    world.RunSeconds(3, 0.05f);
    EXPECT_FALSE(IsShown(Hanger()));
    EXPECT_FALSE(BaseShown());
    EXPECT_EQ(hub->LobbyMode(), LOBBY_MODE::LOBBY_2D);
}

/// The upright box on the screen around a box's corners.
Rect BoxOnScreen(const Camera& camera, const Bounds& box)
{
    constexpr float far = std::numeric_limits<float>::max();
    Vector2 low{far, far}, high{-far, -far};
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 offset{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        const Vector3 seen = camera.WorldToScreenPoint(box.center + Vector3::Scale(box.extents, offset));
        low = Vector2::Min(low, {seen.x, seen.y});
        high = Vector2::Max(high, {seen.x, seen.y});
    }
    return Rect::MinMax(low, high);
}

/// What the robot base's camera shows of the robot on a platform.
class RobotInView {
public:
    RobotInView(const Handle<UILobbyScene>& hub, const Handle<Node>& platform)
        : m_camera(hub->tfCamera()->GetComponent<Camera>())
    {
        for (const auto& renderer : platform->GetComponentsInChildren<MeshRenderer>())
            m_pieces.Add(renderer->bounds());
    }

    /// The middle of the picture falls on one of the robot's pieces: of what a part's view draws below the top bar.
    bool IsLookedAt() const
    {
        const Ray middle = m_camera->ScreenPointToRay(m_camera->pixelRect().center());
        return !m_pieces.IsEmpty() && m_pieces.Exists([&](const Bounds& piece) { return piece.Raycast(middle); });
    }

    /// Every piece of the robot stands in the picture, and the robot fills a good part of its height.
    bool IsWhole() const
    {
        if (m_pieces.IsEmpty())
            return false;
        float lowest = 1, highest = 0;
        for (const Bounds& piece : m_pieces) {
            const Vector3 seen = m_camera->WorldToViewportPoint(piece.center);
            if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1)
                return false;
            lowest = std::min(lowest, seen.y);
            highest = std::max(highest, seen.y);
        }
        return highest - lowest > MinShare;
    }

    /// The names of the window's nodes whose rectangle lies over one of the robot's pieces on the screen.
    std::vector<std::string> CoveredBy(const List<Handle<Node>>& nodes) const
    {
        std::vector<std::string> covering;
        for (const Bounds& piece : m_pieces) {
            const Rect seen = OnScreen(piece);
            for (const auto& node : nodes) {
                if (node->activeInHierarchy() && Canvas::ScreenRectOf(*node).Overlaps(seen) &&
                    std::ranges::find(covering, node->name()) == covering.end())
                    covering.push_back(node->name());
            }
        }
        return covering;
    }

    /// The upright box on the screen around all the robot's pieces.
    Rect Box() const
    {
        Rect box = OnScreen(m_pieces[0]);
        for (const Bounds& piece : m_pieces) {
            const Rect seen = OnScreen(piece);
            box = Rect::MinMax(Vector2::Min(box.min(), seen.min()), Vector2::Max(box.max(), seen.max()));
        }
        return box;
    }

private:
    Rect OnScreen(const Bounds& piece) const { return BoxOnScreen(*m_camera, piece); }

    /// Of the picture's height, between the robot's lowest and highest pieces: at 432x768, under the top bar's two
    /// lines and the folded panels, Hearthguard's span 0.196 of it.
    static constexpr float MinShare = 0.18f;

    Handle<Camera> m_camera;
    List<Bounds> m_pieces;
};

/// The lamps along the hangar's far wall whose glow the picture's edge cuts, each as the box around its largest glow on
/// the screen: a lamp stands whole in the picture at rest, or out of it.
std::vector<std::string> LampsCutByThePicturesEdge(const Node& hub, const Camera& camera)
{
    std::vector<std::string> cut;
    const Rect picture{0, 0, float(Screen::width()), float(Screen::height())};
    for (const auto& lamp : hub.GetComponentsInChildren<ParticleSystem>()) {
        if (lamp->node()->name().rfind("Lamp", 0) != 0 || !lamp->node()->activeInHierarchy())
            continue;
        const Node& node = *lamp->node();
        const float radius = lamp->startSize.y * lamp->endScale / 2;
        const Vector3 centre = camera.WorldToScreenPoint(node.position());
        const Vector3 side = camera.WorldToScreenPoint(node.TransformPoint({radius, 0, 0}));
        const float reach = std::abs(side.x - centre.x);
        const Rect glow{centre.x - reach, centre.y - reach, 2 * reach, 2 * reach};
        if (glow.Overlaps(picture) && !(glow.xMin() >= picture.xMin() && glow.xMax() <= picture.xMax() &&
                                        glow.yMin() >= picture.yMin() && glow.yMax() <= picture.yMax()))
            cut.push_back(node.name());
    }
    return cut;
}

/// On a small window wider than tall the folded panels stand beside the robot's head: the robot stands between their
/// feet and the parts, filling that room's height and in its middle, where it stood small and high, above an empty
/// band that took a fifth of the room.
void ExpectInTheMiddleOfTheRoomBelowTheFoldedPanels(const Rect& robot, const Handle<Node>& hangar)
{
    const Rect panels = Canvas::ScreenRectOf(*hangar->FindDescendant("Panels"));
    const float feet = std::min(Canvas::ScreenRectOf(*hangar->FindDescendant("Robot")).yMin(),
                                Canvas::ScreenRectOf(*hangar->FindDescendant("Energy")).yMin());
    const Rect room = Rect::MinMax(panels.min(), {panels.xMax(), feet});
    // The box stands still through the robot's idle motion, which moves its pieces by a few pixels within it.
    constexpr float slack = 2;
    EXPECT_GE(robot.yMin(), room.yMin() - slack);
    EXPECT_LE(robot.yMax(), room.yMax() + slack);
    EXPECT_NEAR(robot.center().y, room.center().y, 0.04f * room.height);
    EXPECT_GT(robot.height, 0.85f * room.height);
}

/// A part's close-up draws the base's picture up to the foot of the hub's top bar and no further, where the robot's
/// sword and horn stood over the bar's balances and title. The whole part stands in the middle of the room between the
/// part's panel and the upgrade's, beside each other or one above the other, as large as that room holds it with a
/// margin: the part stood in the middle of the picture, which the panels partly covered, and then the middle half of
/// the 16:9 picture filled the room, so that the weapon's blade ran out of the view's top at 16:9, 4:3 and 5:4.
void ExpectThePartInTheRoomBetweenThePanels(const UILobbyScene& hub, TitanframePartsData::PARTS_TYPE type)
{
    // Of the screen's height: at 432x540 the room is 95 pixels high with the part's figures folded, where it was 45
    // with them shown; at 540x540 and 600x540 the upgrade's panel ran past the screen's right edge.
    constexpr float MinRoomShare = 0.15f;
    const Camera& camera = *hub.tfCamera()->GetComponent<Camera>();
    const Rect bar = Canvas::ScreenRectOf(*hub.node()->GetComponentInChildren<UIHubTopBar>()->node());
    EXPECT_NEAR(camera.pixelRect().yMax(), bar.yMin(), 0.5f) << "the top of the picture";
    const Handle<Node> panels = ByField("UIPanelTitanframePartsUpgrade", "m_trPanels").Shown()[0];
    const Rect row = Canvas::ScreenRectOf(*panels);
    const Rect part = Canvas::ScreenRectOf(*panels->GetChild(0));
    const Rect upgrade = Canvas::ScreenRectOf(*panels->GetChild(panels->childCount() - 1));
    const bool stacked = upgrade.yMax() <= part.yMin();
    const Rect room = stacked ? Rect::MinMax({row.xMin(), upgrade.yMax()}, {row.xMax(), part.yMin()})
                              : Rect::MinMax({part.xMax(), row.yMin()}, {upgrade.xMin(), row.yMax()});
    const List<Vector3> piece = RobotBaseView::PartOfTheRobot(*hub.TitanframeRootLeft(), type, camera);
    ASSERT_FALSE(piece.IsEmpty());
    Rect seen = BoxOnScreen(camera, Bounds(piece[0], Vector3::zero));
    for (const Vector3& point : piece) {
        const Vector2 at = camera.WorldToScreenPoint(point).xy();
        seen = Rect::MinMax(Vector2::Min(seen.min(), at), Vector2::Max(seen.max(), at));
    }
    EXPECT_NEAR(seen.center().x, room.center().x, 1) << "across the room";
    EXPECT_NEAR(seen.center().y, room.center().y, 1) << "up the room";
    EXPECT_GE(seen.xMin(), room.xMin());
    EXPECT_LE(seen.xMax(), room.xMax());
    EXPECT_GE(seen.yMin(), room.yMin()) << "the part's foot";
    EXPECT_LE(seen.yMax(), room.yMax()) << "the part's head";
    EXPECT_NEAR(std::max(seen.width / room.width, seen.height / room.height), 0.9f, 0.01f)
        << "the part as large as the room holds it";
    EXPECT_GT(room.height, MinRoomShare * Screen::size().y) << "the room between the panels";
}

TEST_F(RobotBase, TheHangarAndTheRobotLobbySeeTheWholeRobotAndEachPartsViewLooksAtIt)
{
    const std::vector<WindowShape> shapes{{1280, 720, "16x9"},  {1024, 768, "4x3"},       {720, 1280, "tall"},
                                          {432, 768, "narrow"}, {800, 600, "small"},      {864, 648, "864"},
                                          {900, 700, "900"},    {2560, 1080, "ultrawide"}};
    // A part's close-up on a short window's too, from a short phone's to one between a phone's width and the design's.
    std::vector<WindowShape> partShapes = shapes;
    partShapes.insert(partShapes.end(), {{432, 540, "short"},
                                         {432, 640, "short-tall"},
                                         {540, 540, "square"},
                                         {600, 540, "short-600"},
                                         {675, 540, "short-5x4"}});
    EnterBase();
    const Handle<Node> hangar = Hanger()->node();
    const List<Handle<Node>> panels{hangar->FindDescendant("Robot"), hangar->FindDescendant("Energy"),
                                    hangar->FindDescendant("Parts")};
    for (const int robot : {Hearthguard, Breakwater}) {
        SCOPED_TRACE(robot);
        if (robot == Breakwater) {
            RideTo(Breakwater);
            world.RunSeconds(3, 0.05f);
        }
        ASSERT_EQ(RobotOn(hub->TitanframeRootLeft()), robot);
        // On a narrow phone the panels fold above its head, where they stood over all but its legs, on a tall phone
        // the robot stands below them, where its sword reached into the stats' foot at 720x1280, and on a small
        // window wider than tall they fold beside it, where their corners reached its sword, shoulder and hammer.
        // Unfolded on a wider screen they stand beside it, where the boxes around its turned pieces, larger than the
        // pieces, reach under their edges.
        const auto whole = [&](int width, int height) {
            const RobotInView view(hub, hub->TitanframeRootLeft());
            EXPECT_TRUE(view.IsWhole());
            if (height > width || width < 1024)
                EXPECT_THAT(view.CoveredBy(panels), testing::IsEmpty());
            if (hangar->FindDescendant("Panels")->GetComponent<NarrowFold>()->isFolded())
                ExpectInTheMiddleOfTheRoomBelowTheFoldedPanels(view.Box(), hangar);
            EXPECT_THAT(LampsCutByThePicturesEdge(*hubNode, *hub->tfCamera()->GetComponent<Camera>()),
                        testing::IsEmpty());
        };
        player.ScreenshotShapes("robots/hangar-" + std::to_string(robot), shapes, whole);
        // A short phone's window, as 432x540 and 432x640, stands the six parts in one line below the robot, where its
        // feet stood behind two lines of them.
        const std::vector<WindowShape> shortWindows{{432, 540, "short"}, {432, 640, "short-tall"}};
        player.ScreenshotShapes("robots/hangar-" + std::to_string(robot), shortWindows, [&](int, int) {
            EXPECT_THAT(RobotInView(hub, hub->TitanframeRootLeft()).CoveredBy(panels), testing::IsEmpty());
        });

        // Each part's view, once the camera has glided there.
        for (int type = 1; type <= 6; ++type) {
            SCOPED_TRACE(Format("part type {0}", type));
            player.Tap(ByField("UIPanelTitanframeHanger", "m_partsObject", type - 1));
            world.RunSeconds(2.5f, 0.05f);
            ASSERT_TRUE(IsShown(UIWindowManager::Find<UIFocusWindow>(WindowNames::TITANFRAME_PARTS_WINDOW_NAME)));
            EXPECT_TRUE(RobotInView(hub, hub->TitanframeRootLeft()).IsLookedAt());
            // Of the two, only Breakwater stands turned away from the part views.
            const auto model = hub->TitanframeRootLeft()->GetComponentInChildren<ManagedObject>();
            ASSERT_TRUE(model);
            EXPECT_TRUE(model->node()->localRotation() ==
                        (robot == Breakwater ? Quaternion::Euler(0, 35, 0) : Quaternion::identity));
            player.ScreenshotShapes(Format("robots/parts-view-{0}-{1}", robot, type), partShapes, [&](int, int) {
                ExpectThePartInTheRoomBetweenThePanels(*hub, TitanframePartsData::PARTS_TYPE(type));
            });
            player.Tap(ByMethod("UILobbyScene.OnClickBackButton"));
            world.RunFrames(2);
        }

        // Straight from a part's view through the hangar to the robot lobby, before the hangar's glide has ended.
        player.Tap(ByMethod("UIPanelTitanframeHanger.OnClickTitanframeIcon"));
        world.RunSeconds(0.5f, 0.05f);
        ASSERT_TRUE(IsShown(Lobby()));
        EXPECT_TRUE(hub->tfCamera()->localRotation() == Quaternion::identity) << "the robot lobby's camera is turned";
        EXPECT_TRUE(RobotInView(hub, hub->TitanframeRootLeft()).IsWhole()) << "the robot lobby";
        player.Screenshot("robots/lobby-after-parts-" + std::to_string(robot));
        player.Tap(ByMethod("UILobbyScene.OnClickBackButton"));
        world.RunSeconds(1, 0.05f);
    }
}

/// What a frame draws of the hangar where a live resize moves it: the hub's top bar, the panels and the parts below it,
/// and the rest view's framing of the robot in the room that they leave, its scale in hundredths, which the robot's
/// idle motion leaves as it is.
std::string HangarLook(const Node& hub, const Node& hangar, const Camera& camera)
{
    std::string look;
    for (const Handle<Node>& node : {hub.FindDescendant("TopBar"), hangar.FindDescendant("Robot"),
                                     hangar.FindDescendant("Energy"), hangar.FindDescendant("Parts")}) {
        const Rect rect = Canvas::ScreenRectOf(*node);
        look += Format("{0} at {1} {2}, {3} by {4}\n", node->name(), rect.x, rect.y, rect.width, rect.height);
    }
    return look + Format("robot drawn at {0}%", Math::RoundToInt(100 * camera.pictureScale()));
}

/// How many pixels lower the rest view draws the robot, which its idle motion moves by some hundredths of a pixel.
float RobotDrop(const Camera& camera)
{
    return -camera.lensShift().y * camera.pixelRect().height;
}

/// The first frame after a live resize draws the hangar as it settles, also where the top bar takes another line and
/// moves the screens: at 432x768 the robot stood at the former shape's size for a frame, and over the parts for the
/// next, framed in the room that the panels left it before the bar moved them.
TEST_F(RobotBase, TheFirstFrameAfterALiveResizeDrawsTheHangarSettled)
{
    EnterBase();
    const Handle<Node> hangar = Hanger()->node();
    const Camera& camera = *hub->tfCamera()->GetComponent<Camera>();
    const std::vector<WindowShape> shapes{{432, 768},  {432, 540}, {432, 768}, {432, 640},   {1280, 720}, {432, 540},
                                          {720, 1280}, {800, 600}, {432, 768}, {2560, 1080}, {1024, 768}};
    const auto settled = [&](int width, int height) {
        const std::string first = HangarLook(*hubNode, *hangar, camera);
        const float firstDrop = RobotDrop(camera);
        player.SavePicture(Format("robots/hangar-first-frame-{0}x{1}", width, height));
        player.Step(3);
        EXPECT_EQ(first, HangarLook(*hubNode, *hangar, camera));
        // Where the parts took the old lines, the robot stood tens of pixels off its settled drop.
        EXPECT_NEAR(firstDrop, RobotDrop(camera), IdleDrift);
    };
    player.ScreenshotShapes({}, shapes, settled, 1);
}

TEST_F(RobotBase, TheHangarOpenedAgainUnderAPopupStopsFramingTheRobotOnceClosed)
{
    EnterBase();
    const int withTheHangar = AfterLayout::onLaidOut.Count();
    Open<UIFocusWindow>(WindowNames::POPUP_TITANFRAME_SKILL_INFO_NAME);
    world.RunFrames(3);
    // The popup listens too, to draw its window on a tall screen.
    const int withThePopup = AfterLayout::onLaidOut.Count();
    UIWindowManager::Open<UIFocusWindow>(WindowNames::TITANFRAME_HANGER_WINDOW_NAME);
    world.RunFrames(3);
    EXPECT_EQ(AfterLayout::onLaidOut.Count(), withThePopup) << "the hangar opened again listens twice";

    UIWindowManager::Close(WindowNames::POPUP_TITANFRAME_SKILL_INFO_NAME);
    UIWindowManager::Close(WindowNames::TITANFRAME_HANGER_WINDOW_NAME);
    world.RunSeconds(1, 0.05f);
    ASSERT_FALSE(IsShown(Hanger()));
    EXPECT_EQ(AfterLayout::onLaidOut.Count(), withTheHangar - 1);
    player.ScreenshotShapes({}, {{720, 1280}}, [&](int, int) {
        const Camera& camera = *hub->tfCamera()->GetComponent<Camera>();
        EXPECT_EQ(camera.pictureScale(), 1) << "the closed hangar frames the robot";
        EXPECT_EQ(camera.lensShift().y, 0);
    });
}

/// The base's camera follows the robot screen in front alone: a parts' view opened over the hangar, with the hangar
/// shown under it, glides to its own viewpoint and frames the picture below the bar, where the hangar's glide pulled
/// the camera back toward its own each frame; closed, it gives the camera back to the hangar, which glides home.
TEST_F(RobotBase, TheScreenInFrontDrivesTheBasesCameraAndGivesItBackAsItCloses)
{
    EnterBase();
    const auto parts = Open<UIPanelTitanframePartsUpgrade>(WindowNames::TITANFRAME_PARTS_WINDOW_NAME);
    parts->InitWindow(Hanger()->titanframeInfo(), TitanframePartsData::PARTS_TYPE::LEGS);
    world.RunSeconds(3, 0.05f);
    ASSERT_TRUE(IsShown(Hanger())) << "the hangar stands under the parts' view";
    const Node& eye = *hub->tfCamera();
    const Camera& camera = *eye.GetComponent<Camera>();
    const Vector3 legs = UIPanelTitanframePartsUpgrade::CAM_POSITION[ToInt(TitanframePartsData::PARTS_TYPE::LEGS) - 1];
    EXPECT_LT(Vector3::Distance(eye.localPosition(), legs), 0.01f);
    EXPECT_LT(camera.viewport().height, 1) << "the parts' view cuts the picture at the bar";

    UIWindowManager::Close(WindowNames::TITANFRAME_PARTS_WINDOW_NAME);
    world.RunSeconds(3, 0.05f);
    EXPECT_LT(Vector3::Distance(eye.localPosition(), RobotBaseView::RestPosition), 0.01f);
    EXPECT_EQ(camera.viewport().height, 1);
}

/// The hangar's details fold on a narrow phone and on a small 4:3 window, where they stood over the robot, and its
/// buttons stay: the chevron unfolds them, and a live resize keeps what the player chose.
TEST_F(RobotBase, OnANarrowPhoneTheHangarFoldsItsDetailsUntilTheChevronOpensThem)
{
    EnterBase();
    const Handle<Node> hangar = Hanger()->node();
    const auto shows = [&](const char* name) { return hangar->FindDescendant(name)->activeInHierarchy(); };
    struct Step {
        const char* what;
        int width, height;
        bool tap;
        bool chevron, details;
    };
    const Step steps[] = {
        {"a wide window shows them and no chevron", 1280, 720, false, false, true},
        {"a narrow phone folds them", 432, 768, false, true, false},
        {"the chevron unfolds them", 432, 768, true, true, true},
        {"a wide window keeps them", 1280, 720, false, false, true},
        {"back on the phone they stay unfolded", 432, 768, false, true, true},
        {"the chevron folds them again", 432, 768, true, true, false},
        {"a tall window is wide enough for them", 720, 1280, false, false, true},
        {"a small 4:3 window folds them too", 800, 600, false, true, false},
        {"a 4:3 screen is wide enough for them", 1024, 768, false, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Screen::Resize(step.width, step.height);
        world.RunFrames(2);
        if (step.tap) {
            player.Tap(ByName("Unfold"));
            world.RunFrames(2);
            player.Screenshot(Format("robots/hangar-{0}-narrow", step.details ? "unfolded" : "folded"));
        }
        EXPECT_EQ(shows("Unfold"), step.chevron);
        for (const char* folded : {"Details", "Stats", "Upgrades"})
            EXPECT_EQ(shows(folded), step.details) << folded;
        // The energy keeps its name and its gauge folded too, where "100%" stood alone: the window check judges what
        // a window shows, and a folded heading is none of it.
        for (const char* kept : {"ToLobby", "Heading", "Cells", "Percent", "Refill", "CollectAll"})
            EXPECT_TRUE(shows(kept)) << kept;
    }
    Screen::Resize(1280, 720);
}

/// The hangar on a fixed noon, far from the day's refill.
class RobotHangar : public RobotBase {
protected:
    RobotHangar() { OrvexRPGNetwork::SetServerTime(Noon); }

    static constexpr int Noon = 1781092800; // 2026-06-10 12:00
    static int Now() { return ServerClock::CurrentTimeStamp(); }

    /// Into the base while the part in the second slot, an arm, is halfway through its upgrade.
    Ref<TitanframeInfo::PartsInfo> EnterWhileTheArmUpgrades()
    {
        const auto arm = robot->GetPartsTypeByEquipParts(TitanframeInfo::PARTS_TYPE(2));
        if (!arm)
            Fail("The robot has no arm");
        arm->SetUpgradeTime(Now() - 60, Now() + 60);
        EnterBase();
        world.Step();
        return arm;
    }

    Ref<TitanframeInfo> robot = UserManager::GetUserTitanframeInfo(Hearthguard);
};

TEST_F(RobotHangar, TheCountdownRunsToTheNextEnergyPointAndHidesAtFull)
{
    struct Case {
        int energy;
        int sincePoint;
        const char* countdown;
    };
    EnterBase();
    // The clock runs on between the fill and the countdown's first run, and the seconds left are cut to whole ones.
    for (const auto& c : {Case{100, 0, "(hidden)"}, Case{60, 100, "13:19"}, Case{99, 898, "00:01"}}) {
        SCOPED_TRACE(c.energy);
        robot->SetTitanframeEnergy(c.energy);
        robot->SetTitanframeEnergyTime(Now() - c.sincePoint);
        Hanger()->InitWindow(robot);
        world.Step();
        EXPECT_EQ(Text("UIPanelTitanframeHanger", "m_txtEnergyTime"), c.countdown);
        EXPECT_EQ(Hanger()->IsInvoking(&UIPanelTitanframeHanger::RefreshEnergy), c.energy < 100);
        EXPECT_EQ(Hanger()->node()->FindDescendant("Clock")->activeInHierarchy(), c.energy < 100)
            << "a clock with no time beside it";
    }
    // The countdown beside the gauge, which a narrow phone's fold draws in one line with its heading over it.
    player.ExpectFitsEveryShape("robots/hangar-countdown");

    // At full the hidden countdown holds the zero clock.
    robot->SetTitanframeEnergy(100);
    Hanger()->InitWindow(robot);
    EXPECT_EQ(ByField("UIPanelTitanframeHanger", "m_txtEnergyTime").find()[0]->GetComponent<Label>()->text(), "00:00");

    // A point that has fallen due, which the state has not added yet, shows a whole wait. The state adds it within a
    // second, so the countdown's step is called here at once.
    robot->SetTitanframeEnergy(60);
    Hanger()->InitWindow(robot);
    robot->SetTitanframeEnergyTime(Now() - 1000);
    Hanger()->RefreshEnergy();
    EXPECT_EQ(Text("UIPanelTitanframeHanger", "m_txtEnergyTime"), "15:00");
}

/// Every part shows its bar: empty under a part that no upgrade runs on, and the time gone of the one that runs.
TEST_F(RobotHangar, EachPartShowsItsBarEmptyUnlessAnUpgradeRunsOnIt)
{
    const auto arm = EnterWhileTheArmUpgrades();
    const auto bars = ByField("UITitanframeHangerParts", "m_sliderTime").find();
    ASSERT_EQ(bars.Count(), 6);
    // The arm's upgrade began 60 s before the base was entered, and its clock has run since.
    const float armGone = VornDefines::GetRemainTime(ServerClock::currentServerTime, arm->PartsEnchantStartTime());
    ASSERT_GE(armGone, 60);
    const float gone[] = {0, armGone, 0, 0, 0, 0};
    for (int slot = 0; slot < bars.Count(); ++slot) {
        const auto bar = bars[slot]->GetComponent<Slider>();
        EXPECT_TRUE(bars[slot]->activeInHierarchy()) << slot;
        EXPECT_NEAR(bar->value(), gone[slot], 1) << slot;
    }
    EXPECT_NEAR(bars[1]->GetComponent<Slider>()->maxValue(), 120, 1);
    player.Screenshot("robots/hangar-one-part-upgrading");
}

/// A slot filled again with a part that no upgrade runs on stops the clock of the upgrade it showed before, which
/// would otherwise tick on under the idle part and call that upgrade's end once more.
TEST_F(RobotHangar, APartFilledAgainWithoutAnUpgradeStopsItsClock)
{
    const auto arm = EnterWhileTheArmUpgrades();
    const auto slots = Hanger()->node()->GetComponentsInChildren<UITitanframeHangerParts>();
    ASSERT_EQ(slots.Count(), 6);
    ASSERT_TRUE(slots[1]->IsInvoking(&UITitanframeHangerParts::RefreshEnchantTime));

    arm->SetUpgradeTime(0, 0);
    UserManager::onRefreshHanderParts.Raise();
    world.Step();
    EXPECT_FALSE(slots[1]->IsInvoking(&UITitanframeHangerParts::RefreshEnchantTime));
    EXPECT_EQ(ByField("UITitanframeHangerParts", "m_sliderTime").find()[1]->GetComponent<Slider>()->value(), 0);
}

TEST_F(RobotHangar, ARefillIsConfirmedThenPaidAndARefusedOneCanBeAskedAgainAtOnce)
{
    robot->SetTitanframeEnergy(40);
    robot->SetTitanframeEnergyTime(Noon);
    EnterBase();
    const int crystals = UserManager::UserCrystal().Value();
    EXPECT_EQ(Text("UIPanelTitanframeHanger", "m_txtChargePrice"), "30");
    player.Tap(ByMethod("UIPanelTitanframeHanger.OnClickEnergyCharge"));
    EXPECT_TRUE(player.Sees(ByText("Charge Hearthguard for 30? It gains 50% energy. Charges so far: 0.")));
    player.Screenshot("robots/hangar-refill");
    player.Tap(ByMethod("OnClickYesEvent"));
    // The server's answer: the first price of the list, for half the energy.
    facade::DeliverOffline(
        P_TITANFRAME_ENERGY_CHARGE_ACK::CreateBuilder()
            .SetResult(EResultCode::RC_SUCCESS)
            .SetTitanframeId(Hearthguard)
            .SetPrice(S_PRICE::CreateBuilder().SetPriceType(int(EPriceType::PT_GEM)).SetPriceCount(30))
            .SetTitanframeEnergy(90)
            .SetTitanframeEnergyTime(Noon)
            .SetChargeCount(1)
            .Build());
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_EQ(robot->TitanframeEnergy(), 90);
    EXPECT_EQ(robot->TitanframeChargeConut(), 1);
    EXPECT_EQ(UserManager::UserCrystal().Value(), crystals - 30);
    EXPECT_EQ(Text("UIPanelTitanframeHanger", "m_txtChargePrice"), "60");

    // The server refuses: its message, and the button answers the next tap.
    facade::DeliverOffline(
        P_TITANFRAME_ENERGY_CHARGE_ACK::CreateBuilder().SetResult(EResultCode::RC_ENOUGH_TITANFRAME_ENERGY).Build());
    world.RunSeconds(0.1f, 0.05f);
    ASSERT_TRUE(player.Sees(ByText("The robot's energy is full.")));
    player.Tap(ByMethod("OnClickOkEvent"));
    player.Tap(ByMethod("UIPanelTitanframeHanger.OnClickEnergyCharge"));
    EXPECT_TRUE(player.Sees(ByText("Charge Hearthguard for 60? It gains 50% energy. Charges so far: 1.")));
}

/// A full robot's refill is covered, as Collect all is while nothing waits, and uncovered once a point is short.
TEST_F(RobotHangar, AtFullEnergyTheRefillIsCoveredAndOffersNoPrice)
{
    const Target refill = ByMethod("UIPanelTitanframeHanger.OnClickEnergyCharge");
    const auto covered = [this] {
        return Hanger()->node()->FindDescendant("Charge")->FindDescendant("Cover")->activeSelf();
    };
    robot->SetTitanframeEnergy(100);
    robot->SetTitanframeEnergyTime(Noon);
    EnterBase();
    EXPECT_TRUE(covered());
    EXPECT_FALSE(player.CanTap(refill));
    // A press already on its way as the energy filled is told so, and asks no price.
    Hanger()->OnClickEnergyCharge();
    EXPECT_TRUE(player.Sees(ByText("The robot's energy is full.")));
    EXPECT_TRUE(ByMethod("OnClickYesEvent").Shown().IsEmpty());
    player.Tap(ByMethod("OnClickOkEvent"));

    robot->SetTitanframeEnergy(99);
    Hanger()->InitWindow(robot);
    player.WaitWhileSettling();
    EXPECT_FALSE(covered());
    EXPECT_TRUE(player.CanTap(refill));

    // The last point comes while the hangar is shown.
    robot->SetTitanframeEnergy(100);
    robot->SetTitanframeEnergyTime(Now() - 1000);
    Hanger()->RefreshEnergy();
    EXPECT_TRUE(covered());
}

TEST_F(RobotHangar, AnUpgradeThatEndsWhileShownUncoversCollectAllWhichLevelsThePartUp)
{
    const auto weapon = robot->GetPartsTypeByEquipParts(TitanframeInfo::PARTS_TYPE(1));
    ASSERT_TRUE(weapon);
    EnterBase();
    weapon->SetUpgradeTime(Now() - 58, Now() + 2);
    UserManager::AddUpgradeParts(weapon->PartsId());
    Hanger()->InitWindow(robot);
    const auto cover = ByField("UIPanelTitanframeHanger", "m_objAllUpgradeDisable").find()[0];
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_EQ(Text("UIPanelTitanframeHanger", "m_txtTitanframeUpgradeInfo"), "1 / 12");
    world.RunSeconds(3, 0.05f);
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_TRUE(Hanger()->node()->FindDescendant("Part1")->FindDescendant("Ended")->activeSelf());
    EXPECT_FALSE(Hanger()->node()->FindDescendant("Part2")->FindDescendant("Ended")->activeSelf());

    const int level = weapon->PartsLevel();
    const std::string power = Text("UIPanelTitanframeHanger", "m_txtTitanframeCombatPower");
    player.Tap(ByMethod("UIPanelTitanframeHanger.OnClickAllUpgrade"));
    player.Tap(ByMethod("OnClickYesEvent"));
    facade::DeliverOffline(P_TITANFRAME_PARTS_ENCHANT_ALL_END_ACK::CreateBuilder()
                               .SetResult(EResultCode::RC_SUCCESS)
                               .SetTitanframeId(Hearthguard)
                               .AddPartsList(weapon->PartsId())
                               .Build());
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_EQ(weapon->PartsLevel(), level + 1);
    EXPECT_NE(Text("UIPanelTitanframeHanger", "m_txtTitanframeCombatPower"), power) << "the stronger robot's power";
    EXPECT_EQ(UserManager::PartsEnchantCount(), 0);
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_TRUE(IsShown(UIWindowManager::Find<UIFocusWindow>(WindowNames::TITANFRAME_PARTS_UPGRADE_POPUP_NAME)));

    // Twelve upgrades over all robots fill the counter.
    for (const int robotId : {Hearthguard, Breakwater}) {
        for (int slot = 1; slot <= 6; ++slot)
            UserManager::AddUpgradeParts(robotId + 100 + slot);
    }
    Hanger()->InitWindow(robot);
    EXPECT_EQ(Text("UIPanelTitanframeHanger", "m_txtTitanframeUpgradeInfo"), "12 / 12");
}

TEST_F(RobotHangar, AnEntryBringsItsRobotsEnergyUpToDateAndMarksItsPartUpgrades)
{
    // Yesterday's energy is refilled by the day's reset before the entry shows it.
    const auto other = UserManager::GetUserTitanframeInfo(Breakwater);
    other->SetTitanframeEnergy(30);
    other->SetTitanframeEnergyTime(Noon - 86'400);
    const auto weapon = robot->GetPartsTypeByEquipParts(TitanframeInfo::PARTS_TYPE(1));
    const auto armor = robot->GetPartsTypeByEquipParts(TitanframeInfo::PARTS_TYPE(2));
    weapon->SetUpgradeTime(Noon - 60, Noon + 600);
    armor->SetUpgradeTime(Noon - 600, Noon - 1);
    EnterBase();
    player.Tap(ByMethod("UIPanelTitanframeHanger.OnClickTitanframeIcon"));
    world.RunSeconds(0.8f, 0.05f);
    const auto items = Lobby()->node()->GetComponentsInChildren<UITitanframeLobbyItem>();
    ASSERT_EQ(items.Count(), 2);
    const auto shown = [](const Handle<UITitanframeLobbyItem>& item, const char* mark) {
        return item->node()->FindDescendant(mark)->activeSelf();
    };
    EXPECT_EQ(items[0]->node()->FindDescendant("Energy")->GetComponentInChildren<Label>()->text(), "100%");
    EXPECT_FALSE(shown(items[0], "Upgrading"));
    EXPECT_FALSE(shown(items[0], "Upgraded"));
    EXPECT_TRUE(shown(items[1], "Upgrading"));
    EXPECT_TRUE(shown(items[1], "Upgraded"));
    EXPECT_EQ(UITitanframeLobbyItem::GetBigIconPath(Hearthguard),
              "010_Bundles/UI/Lobby/Robots/Lobby/tf_lobby_303200000.png");
    EXPECT_EQ(UITitanframeLobbyItem::GetBigIconPath(999), "");
    player.Screenshot("robots/lobby-16x9");
    Screen::Resize(720, 1280);
    world.RunSeconds(0.2f, 0.05f);
    player.Screenshot("robots/lobby-tall");
    Screen::Resize(1024, 768);
    world.RunSeconds(0.2f, 0.05f);
    player.Screenshot("robots/lobby-4x3");

    // Three entries or fewer never move the arrows.
    Lobby()->OnChangeScrollView({0, 0});
    Lobby()->OnChangeScrollView({1, 0});
    EXPECT_FALSE(Lobby()->node()->FindDescendant("Prev")->activeSelf());
    EXPECT_FALSE(Lobby()->node()->FindDescendant("Next")->activeSelf());
}

} // namespace
} // namespace orvex
