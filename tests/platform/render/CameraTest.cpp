#include "platform/render/Camera.h"

#include "platform/device/Screen.h"
#include "platform/render/CameraEffects.h"
#include "platform/render/View.h"
#include "tests/support/World.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

TEST(Camera, ConversionsAndRaysAgreeWithWhatIsDrawn)
{
    World world;
    const auto camera = Node::Create()->AddComponent<Camera>();
    camera->node()->position({3, 8, -9});
    camera->node()->eulerAngles({40, -15, 5});
    camera->node()->localScale({2, 2, 2});
    camera->viewport({0.25f, 0, 0.5f, 1});
    const Vector3 point{1, 0.5f, 2};

    for (const Vector2 shift : {Vector2::zero, Vector2{0.1f, -0.25f}})
        for (const bool orthographic : {false, true}) {
            SCOPED_TRACE(testing::Message() << "shift " << shift.y << (orthographic ? " orthographic" : ""));
            camera->lensShift(shift);
            camera->pictureScale(shift == Vector2::zero ? 1 : 0.8f);
            camera->orthographic(orthographic);
            const Vector3 onScreen = camera->WorldToScreenPoint(point);
            const Vector3 drawn = View::Of(*camera).toClip.MultiplyPoint(point);
            EXPECT_NEAR(onScreen.x, 640 + drawn.x * 320, 0.01);
            EXPECT_NEAR(onScreen.y, 360 + drawn.y * 360, 0.01);
            EXPECT_LT(Vector3::Distance(camera->ScreenToWorldPoint(onScreen), point), 1e-3f);

            const Ray ray = camera->ScreenPointToRay(onScreen.xy());
            EXPECT_LT(Vector3::Distance(ray.GetPoint(Vector3::Distance(ray.origin, point)), point), 1e-3f);
        }
}

/// A shifted picture keeps its angles: what stood at the middle stands lower by the shift's share of the screen.
TEST(Camera, AShiftedPictureMovesWithoutWidening)
{
    World world;
    const auto camera = Node::Create()->AddComponent<Camera>();
    camera->fieldOfView(40);
    const Vector3 ahead{0, 0, 10};
    const Vector3 above{0, std::tan(20 * Math::DegToRad) * 10, 10};
    camera->lensShift({0, -0.25f});
    EXPECT_NEAR(camera->WorldToScreenPoint(ahead).y, 360 - 180, 0.01f);
    EXPECT_NEAR(camera->WorldToScreenPoint(above).y, 720 - 180, 0.01f);
    EXPECT_NEAR(camera->shownFieldOfView(), 40, 1e-4f);
}

/// A picture drawn smaller widens its angles about its middle, where a shift still moves it.
TEST(Camera, APictureDrawnSmallerWidensAboutItsMiddle)
{
    World world;
    const auto camera = Node::Create()->AddComponent<Camera>();
    camera->fieldOfView(40);
    camera->pictureScale(0.8f);
    const Vector3 above{0, std::tan(20 * Math::DegToRad) * 10, 10};
    EXPECT_NEAR(camera->WorldToScreenPoint(above).y, 360 + 360 * 0.8f, 0.01f);
    EXPECT_NEAR(camera->shownFieldOfView(), 2 * std::atan(std::tan(20 * Math::DegToRad) / 0.8f) * Math::RadToDeg,
                1e-4f);
    camera->lensShift({0, -0.25f});
    EXPECT_NEAR(camera->WorldToScreenPoint(above).y, 360 + 360 * 0.8f - 180, 0.01f);
}

/// A view that keeps its width widens its vertical angle on a taller screen, so that what it shows at the sides stays.
TEST(Camera, AViewThatKeepsItsWidthWidensOnATallerScreen)
{
    World world;
    const auto camera = Node::Create()->AddComponent<Camera>();
    camera->fieldOfView(60);
    camera->minAspect(1.6f);
    struct Case {
        int width, height;
        float shown;
    };
    // Wider than 1.6 keeps 60; narrower, tan(shown / 2) = tan(30) * 1.6 / aspect.
    for (const Case& at : {Case{1280, 720, 60}, Case{1920, 1080, 60}, Case{1280, 800, 60}, Case{1024, 768, 69.43f},
                           Case{720, 1280, 117.32f}}) {
        SCOPED_TRACE(at.width);
        Screen::Resize(at.width, at.height);
        EXPECT_NEAR(camera->shownFieldOfView(), at.shown, 0.01f);
        // What lies at the edge of the 1.6 view's width is at the screen's edge in every narrower shape.
        const Vector3 edge{std::tan(30 * Math::DegToRad) * 1.6f * 10, 0, 10};
        if (static_cast<float>(at.width) / static_cast<float>(at.height) <= 1.6f)
            EXPECT_NEAR(camera->WorldToScreenPoint(edge).x, static_cast<float>(at.width), 0.5f);
    }
    camera->minAspect(0);
    EXPECT_EQ(camera->shownFieldOfView(), 60);
    Screen::Resize(1280, 720);
}

/// A limit stops the widening, and never narrows the view below its own angle.
TEST(Camera, TheWideningStopsAtItsLimit)
{
    World world;
    const auto camera = Node::Create()->AddComponent<Camera>();
    camera->fieldOfView(40);
    camera->minAspect(16.0f / 9);
    struct Case {
        int width, height;
        float limit, shown;
    };
    // tan(shown / 2) = tan(20) * 16 / 9 / aspect, up to the limit; a limit below the angle itself keeps the angle.
    for (const Case& at : {Case{1280, 720, 52, 40}, Case{1024, 768, 52, 51.77f}, Case{720, 1280, 52, 52},
                           Case{720, 1280, 0, 98.0f}, Case{720, 1280, 30, 40}}) {
        SCOPED_TRACE(testing::Message() << at.width << "x" << at.height << " limit " << at.limit);
        Screen::Resize(at.width, at.height);
        camera->maxFieldOfView(at.limit);
        EXPECT_NEAR(camera->shownFieldOfView(), at.shown, 0.01f);
    }
    Screen::Resize(1280, 720);
}

TEST(Camera, TheMainCameraIsTaggedAndEnabledAndShakesWithoutMoving)
{
    World world;
    const auto other = Node::Create()->AddComponent<Camera>();
    const auto camera = Node::Create()->AddComponent<Camera>();
    EXPECT_FALSE(Camera::main());
    camera->node()->tag("MainCamera");
    EXPECT_TRUE(Camera::main() == camera);

    Node::Create()->AddComponent<CameraShake>()->Shake();
    world.Step();
    EXPECT_FALSE(View::Of(*camera).position == Vector3::zero);
    EXPECT_TRUE(View::Of(*other).position == Vector3::zero);
    EXPECT_TRUE(camera->node()->position() == Vector3::zero);
    world.RunSeconds(1);
    EXPECT_TRUE(View::Of(*camera).position == Vector3::zero);

    camera->enabled(false);
    EXPECT_FALSE(Camera::main());
}

} // namespace
} // namespace orvex
