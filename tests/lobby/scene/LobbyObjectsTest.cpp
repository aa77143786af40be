/*
 * Checks what the lobby shows as its camera moves: obstacles, one-sided pieces, name tags and
 * content buttons. Most tests place a piece, hand it a camera position, direction or plane, and
 * read whether its root or node is active. The camera data goes straight into the piece's own
 * method, except in the shared root test, where it travels through the static camera event to the
 * manager and on to the wall. The last test feeds user levels to a content button in place of
 * camera data.
 */
#include "battle/actors/ActorController.h"
#include "battle/stage/cameras/LobbyCamera.h"
#include "lobby/scene/LobbyObjBase.h"
#include "lobby/scene/LobbyOneSidedObjManager.h"
#include "lobby/scene/UILobbyContentMenu.h"
#include "lobby/scene/UILobbyContentNameTag.h"
#include "platform/physics/Collider.h"
#include "tests/support/World.h"

#include <gtest/gtest.h>

namespace orvex {

namespace {

/// The camera at the origin looking along +z; its plane constant is the dot product of its position with its
/// direction, so a piece is in front where z >= 0.
constexpr Vector3 Forward{0, 0, 1};
constexpr float PlaneD = 0;

class LobbyObjects : public testing::Test {
protected:
    /// A piece at `position` whose root is a child of its own.
    template <class T>
    Handle<T> Piece(Vector3 position, bool withCollider = false)
    {
        const Handle<Node> node = Node::Create("Piece");
        node->position(position);
        // The collider goes on the piece's own node, where GetComponent on the piece finds it, and
        // not on the root that is shown and hidden.
        if (withCollider)
            node->AddComponent<BoxCollider>();
        const Handle<T> piece = node->AddComponent<T>();
        piece->m_objRoot = Node::Create("Root", node);
        return piece;
    }

    /// A one-sided piece whose flattened forward makes `degrees` with the camera's direction.
    Handle<LobbyOneSidedObj> FacingAt(float degrees)
    {
        // At z = 5 the piece is in front of the camera plane, so the angle alone decides whether
        // it shows.
        const auto piece = Piece<LobbyOneSidedObj>({0, 0, 5});
        // Turning about the up axis keeps the forward level, so flattening it does not change the
        // angle.
        piece->node()->rotation(Quaternion::AngleAxis(degrees, Vector3::up));
        return piece;
    }

    World world;
};

} // namespace

TEST_F(LobbyObjects, AnObstacleHidesBehindTheCameraOrWhenItIsInTheWay)
{
    const auto onPlane = Piece<LobbyObstacleObj>({3, 0, 0});
    EXPECT_TRUE(onPlane->CheckActive(Forward, PlaneD, nullptr)) << "a point on the camera plane counts as in front";

    // Its dot product with the camera's direction is -2, below the plane constant of 0. The hit
    // list is empty, so the plane alone hides it.
    const auto behind = Piece<LobbyObstacleObj>({0, 0, -2}, true);
    const List<Handle<Collider>> none;
    EXPECT_FALSE(behind->CheckActive(Forward, PlaneD, &none));
    EXPECT_FALSE(behind->m_objRoot->activeSelf());

    const auto inTheWay = Piece<LobbyObstacleObj>({0, 0, 4}, true);
    // The same obstacle is checked with its collider in the list and then without it: it hides
    // first and shows again, so being hit leaves no lasting mark.
    const List<Handle<Collider>> hits{inTheWay->GetComponent<Collider>()};
    EXPECT_FALSE(inTheWay->CheckActive(Forward, PlaneD, &hits));
    EXPECT_TRUE(inTheWay->CheckActive(Forward, PlaneD, &none));

    const auto bare = Piece<LobbyObstacleObj>({0, 0, 4});
    EXPECT_TRUE(bare->CheckActive(Forward, PlaneD, &hits)) << "without a collider the hit list does not matter";
}

TEST_F(LobbyObjects, AOneSidedPieceShowsOnlyWhileItFacesTheCamera)
{
    struct Case {
        float degrees;
        bool shown;
    };
    // The limit of 75 degrees is exclusive: 75 stays hidden and 75.01 shows. At 180 the piece
    // looks straight back at the camera, and at 0 it looks the same way as the camera and turns
    // its back to it.
    for (const auto [degrees, shown] : {Case{75, false}, Case{75.01f, true}, Case{180, true}, Case{0, false}}) {
        const auto piece = FacingAt(degrees);
        piece->OnChangedCameraTransform(Forward, PlaneD, Vector3::up, 75);
        EXPECT_EQ(piece->m_objRoot->activeSelf(), shown) << degrees;
    }
    // Turned by 180 degrees this piece would show in front of the camera, so its place behind the
    // plane must be what hides it.
    const auto behind = Piece<LobbyOneSidedObj>({0, 0, -5});
    behind->node()->rotation(Quaternion::AngleAxis(180, Vector3::up));
    behind->OnChangedCameraTransform(Forward, PlaneD, Vector3::up, 75);
    EXPECT_FALSE(behind->m_objRoot->activeSelf());
}

TEST_F(LobbyObjects, AnObstacleFollowsTheHiddenFaceThatSharesItsRoot)
{
    // The wall has to exist before the manager, whose count of 1 confirms that it holds the wall
    // by the time the obstacle is matched against it.
    const auto wall = FacingAt(0);
    const auto manager = Node::Create("Manager")->AddComponent<LobbyOneSidedObjManager>();
    ASSERT_EQ(manager->oneSidedObjs().Count(), 1);

    const auto obstacle = Piece<LobbyObstacleObj>({0, 0, 5});
    // Sharing the root is the link between the two: CheckOneSidedObj can pair the obstacle with
    // the wall only after this assignment.
    obstacle->m_objRoot = wall->m_objRoot;
    obstacle->CheckOneSidedObj(manager);

    Vector3 position;
    Vector3 direction = Forward;
    Vector3 up = Vector3::up;
    const List<Handle<Collider>> none;
    // The wall faces away at 0 degrees, so the event hides it and with it the shared root.
    LobbyCamera::s_onCameraTransform.Raise(position, direction, PlaneD, up, nullptr, none);
    EXPECT_FALSE(wall->m_objRoot->activeSelf());
    // At z = 5 and with no hit list the obstacle would count as visible on its own, so the false
    // answer comes from the hidden wall.
    EXPECT_FALSE(obstacle->CheckActive(Forward, PlaneD, nullptr));
    EXPECT_FALSE(obstacle->m_objRoot->activeSelf()) << "it keeps its last state";
}

TEST_F(LobbyObjects, ANameTagHidesUpCloseAndCirclesItsHallTowardTheCamera)
{
    const Handle<Node> hall = Node::Create("Hall");
    hall->position({0, 0, 10});
    const Handle<Node> attach = Node::Create("Attach", hall);
    // Puts the attach point at z = 10 - 3 = 7, on a circle of radius 3 round the hall and 2 above
    // it.
    attach->localPosition({0, 2, -3});
    const auto tag = Node::Create("Tag")->AddComponent<UILobbyContentNameTag>();
    tag->InitNameTag(attach, "미 션", UILobbyContentMenu::CONTENT_TYPE::MISSION);
    EXPECT_FALSE(tag->activeSelf());

    // The tag stands at z = 7: 6 in front of a camera at z = 1 is too close, 6.5 in front is not.
    tag->OnChangedCameraTransform({0, 2, 1}, Forward, 6, false);
    EXPECT_FALSE(tag->activeSelf());
    tag->OnChangedCameraTransform({0, 2, 0.5f}, Forward, 6, false);
    EXPECT_TRUE(tag->activeSelf());
    EXPECT_NEAR(Vector3::Distance(attach->position(), {0, 2, 7}), 0, 1e-4f) << "the camera stands on its side already";

    // From the far side the attach point swings round by half a turn.
    tag->OnChangedCameraTransform({0, 2, 30}, -Forward, 6, false);
    // Half a turn round the hall at z = 10 takes the point from 7 to 13 and keeps its height of 2.
    EXPECT_NEAR(Vector3::Distance(attach->position(), {0, 2, 13}), 0, 1e-3f);
    // This camera is back on the near side, where a free tag would return to z = 7. The last
    // argument, true, holds it at 13.
    tag->OnChangedCameraTransform({0, 2, -30}, Forward, 6, true);
    EXPECT_NEAR(Vector3::Distance(attach->position(), {0, 2, 13}), 0, 1e-3f) << "a fixed tag stays";
}

/// A far tag grows until its smallest text is drawn at the least height; a near one keeps its own size.
TEST(LobbyNameTag, GrowsOnlyUntilItsSmallestTextReadsAtTheLeastHeight)
{
    struct Case {
        const char* tag;
        float pixelsPerUnit;
        float smallestFontSize;
        float leastPixels;
        float scale;
    };
    // The drawn height is pixels per unit times font size, and the scale is the least height
    // divided by it, but not below 1. For example 0.3125 * 16 = 5 and 9 / 5 = 1.8, while 1.5 * 16
    // = 24 already exceeds 12 and stays at 1. A drawn height of 0 cannot be divided by and gives
    // 1.
    for (const Case& at : {
             Case{"near, its 16-unit lock drawn 24 high", 1.5f, 16, 12, 1},
             Case{"drawn exactly at the least height", 0.75f, 16, 12, 1},
             Case{"far, its lock drawn 5 high of 9", 0.3125f, 16, 9, 1.8f},
             Case{"far and open, its 20-unit name drawn 6 high of 18", 0.3f, 20, 18, 3},
             Case{"edge on, drawn nothing high", 0, 16, 12, 1},
         }) {
        SCOPED_TRACE(at.tag);
        EXPECT_NEAR(UILobbyContentNameTag::ReadableScale(at.pixelsPerUnit, at.smallestFontSize, at.leastPixels),
                    at.scale, 1e-5f);
    }
}

TEST_F(LobbyObjects, AContentOpensAtItsLevelAndAContentWithoutLevelNeverLocks)
{
    const auto button = Node::Create("Button")->AddComponent<UILobbyContent2D>();
    button->Content_Type(UILobbyContentMenu::CONTENT_TYPE::TOWNER);
    button->InitContent();
    // Asking for the level keeps the test valid when the level changes. One below it is still
    // locked, and the level itself opens the content.
    const int level = UILobbyContentMenu::OpenLevelOf(UILobbyContentMenu::CONTENT_TYPE::TOWNER);
    EXPECT_TRUE(button->isContentsLocked());
    button->OnChangedUserLevel(level - 1);
    EXPECT_TRUE(button->isContentsLocked());
    button->OnChangedUserLevel(level);
    EXPECT_FALSE(button->isContentsLocked());

    // The same button is used for each type, so a new type must not inherit the lock state or text
    // of the one before.
    for (const auto type : {UILobbyContentMenu::CONTENT_TYPE::WORLD_RAID, UILobbyContentMenu::CONTENT_TYPE::MISSION}) {
        button->Content_Type(type);
        EXPECT_FALSE(button->InitContent().empty());
        button->OnChangedUserLevel(1);
        EXPECT_FALSE(button->isContentsLocked());
        button->OnClickMenu();
    }
    button->Content_Type(UILobbyContentMenu::CONTENT_TYPE::NONE);
    EXPECT_TRUE(button->InitContent().empty());
}

} // namespace orvex
