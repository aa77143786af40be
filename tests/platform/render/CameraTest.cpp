#include "platform/render/Camera.h"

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

    for (const bool orthographic : {false, true}) {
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
