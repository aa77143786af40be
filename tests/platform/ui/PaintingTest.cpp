#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/render/WeaponTrail.h"
#include "platform/scene/Layers.h"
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

TEST_F(UiPainting, APictureOfItsOwnKeepsItsNeighboursInTheirBatches)
{
    // Cards in a row: a plate, a portrait of its own, a frame over the portrait's foot and a name above.
    constexpr int Cards = 5;
    const auto PictureOf = [](Color color) {
        const auto texture = MakeRef<Texture>(4, 4);
        texture->Fill(color);
        return MakeRef<Sprite>(texture);
    };
    const auto frame = PictureOf(Color::green);
    for (int i = 0; i < Cards; ++i) {
        const auto plate = Make<Image>(screen, {100, 140}, {float(i) * 120 - 240, 0});
        plate->color(Color::blue);
        Make<Image>(plate->node(), {80, 80})->sprite(PictureOf(Color::red));
        Make<Image>(plate->node(), {90, 30}, {0, -40})->sprite(frame);
        MakeLabel(plate->node(), "Name", {90, 30})->node()->anchoredPosition({0, 55});
    }
    // The plates, each portrait, the frames and the names.
    EXPECT_EQ(BatchCount(), size_t(Cards + 3));

    const Ref<Texture> picture = Graphics::CaptureScreen();
    for (int i = 0; i < Cards; ++i) {
        const int x = 640 + i * 120 - 240;
        EXPECT_EQ(picture->GetPixel(x, 360 + 20), Color::red) << "the portrait of card " << i;
        EXPECT_EQ(picture->GetPixel(x, 360 - 30), Color::green) << "the frame over it";
    }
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

/// A canvas that sorts itself in front, as a dropdown's open list, is drawn wherever its root is, whatever layer its
/// own nodes kept: under a root drawn in the world by a camera that sees the interface's layer alone, a list made
/// under nodes of the default layer was left out of the picture, though it took taps.
TEST_F(UiPainting, ACanvasInFrontOfItsRootIsDrawnWhereverTheRootIs)
{
    screen->layer(Layers::UI);
    const auto canvas = screen->GetComponent<Canvas>();
    const Handle<Camera> camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->cullingMask(1 << Layers::UI);
    canvas->camera(camera);
    const Handle<Node> popup = Node::Create("Popup");
    popup->SetParent(screen, false);
    popup->sizeDelta({400, 400});
    const auto list = Make<Canvas>(popup);
    list->overrideSorting(true);
    list->sortingOrder(30000);
    Make<Image>(list->node(), {100, 100})->color(Color::red);

    for (const CanvasMode mode : {CanvasMode::Overlay, CanvasMode::Camera, CanvasMode::World}) {
        canvas->mode(mode);
        EXPECT_EQ(Graphics::CaptureScreen()->GetPixel(640, 360), Color::red) << EnumName(mode);
    }
}

/// Every renderer of a model that stands among the controls is drawn with them, within the mask around it: a weapon's
/// trail beside its blade was left to the camera, which drew it over the whole screen, past the mask of a figure's
/// place.
TEST_F(UiPainting, EachRendererOfAModelIsDrawnWithinTheMaskAroundIt)
{
    const Handle<Node> weapon = Node::Create("Weapon", Make<Mask>(screen, {100, 100})->node());
    weapon->layer(Layers::UI);
    const Handle<Renderer> blade = weapon->AddComponent<MeshRenderer>();
    const Handle<Renderer> trail = weapon->AddComponent<WeaponTrail>();
    world.Step();
    std::vector<Handle<Renderer>> clipped;
    for (const CanvasBatch& batch : screen->GetComponent<Canvas>()->Paint().geometry->batches) {
        if (batch.clip)
            clipped.insert(clipped.end(), batch.models.begin(), batch.models.end());
    }
    EXPECT_THAT(clipped, testing::ElementsAre(blade, trail));
}

} // namespace
} // namespace orvex
