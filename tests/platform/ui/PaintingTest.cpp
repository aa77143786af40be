#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/Mask.h"
#include "tests/platform/ui/UiFixture.h"

namespace orvex {
namespace {

class UiPainting : public UiFixture {
protected:
    size_t BatchCount()
    {
        world.Step();
        return screen->GetComponent<Canvas>()->Paint().geometry->batches.size();
    }
};

TEST_F(UiPainting, ShapesShareABatchOnlyWhereTheOrderCannotShow)
{
    for (const float x : {-200.0f, 0.0f, 200.0f})
        MakeLabel(Make<Image>(screen, {100, 50}, {x, 0})->node(), "Text");
    EXPECT_EQ(BatchCount(), 2U);
    Make<Image>(screen, {100, 50});
    EXPECT_EQ(BatchCount(), 3U) << "it must stay over the text";
}

TEST_F(UiPainting, MasksFillsAndOpacityReachThePicture)
{
    const auto ground = Make<Image>(screen, {1280, 720});
    ground->color(Color::black);
    Make<Image>(Make<Mask>(screen, {50, 50}, {-300, 0})->node(), {200, 200})->node()->localEulerAngles({0, 0, 45});
    const auto group = Make<GroupOpacity>(screen);
    group->alpha(0.5f);
    Make<Image>(group->node(), {100, 100});
    const auto dial = Make<Image>(screen, {100, 100}, {300, 0});
    dial->fill(ImageFill::Clockwise);
    dial->fillAmount(0.25f);
    const auto bar = Make<Image>(screen, {100, 100}, {0, 200});
    bar->fill(ImageFill::FromRight);
    bar->fillAmount(0.25f);

    const struct {
        int x, y;
        float brightness;
    } probes[] = {{-280, 20, 1}, {-270, 0, 0}, {0, 0, 0.5f}, {345, 45, 1},
                  {320, -5, 0},  {295, 20, 0}, {30, 200, 1}, {20, 200, 0}};
    const auto canvas = screen->GetComponent<Canvas>();
    canvas->camera(Node::Create("Camera")->AddComponent<Camera>());
    for (const CanvasMode mode : {CanvasMode::Overlay, CanvasMode::Camera, CanvasMode::World}) {
        canvas->mode(mode);
        const Ref<Texture> picture = Graphics::CaptureScreen();
        for (const auto& [x, y, brightness] : probes) {
            EXPECT_NEAR(picture->GetPixel(640 + x, 360 + y).r, brightness, 0.01f)
                << EnumName(mode) << " at " << x << " " << y;
        }
    }
}

} // namespace
} // namespace orvex
