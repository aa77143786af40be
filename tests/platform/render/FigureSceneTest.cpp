#include "tests/support/FigureScene.h"

#include "platform/render/Graphics.h"
#include "tests/support/World.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

TEST(FigureScene, TenFiguresCrossTheMeadowInAFewDrawCalls)
{
    World world;
    const FigureScene scene(10);
    world.RunSeconds(FigureScene::BusiestMoment);
    Graphics::SaveScreenshot(ORVEX_BUILD_DIR "/screenshots/figures.png");
    EXPECT_LE(Graphics::statistics().drawCalls, 40);

    // The outline is the one pure yellow thing, and shows that packed figures, hooks and layers work together.
    const auto isOutline = [](Color pixel) { return pixel.r > 0.98f && pixel.g > 0.9f && pixel.b < 0.1f; };
    EXPECT_GT(Graphics::CaptureScreen()->GetPixels().CountIf(isOutline), 100);

    const auto isWalking = [](const Handle<NavAgent>& agent) { return agent->remainingDistance() > 0.5f; };
    EXPECT_EQ(scene.agents.CountIf(isWalking), 10);
    EXPECT_TRUE(world.RunUntil([&] { return !scene.agents.Exists(isWalking); }, 15));
}

} // namespace
} // namespace orvex
