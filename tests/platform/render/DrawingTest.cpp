/*
 * Draws small scenes and compares single pixels of the result with the expected colours. The
 * fixture sets up the screen, one camera and one canvas, and helpers add squares to the world or
 * panels to the canvas. At() draws a new frame on each call, so a change to the scene shows in the
 * very next check without a step of the world. The world is stepped only where time matters, as
 * for trails, particles and movies.
 */
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/CameraEffects.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Movie.h"
#include "platform/render/Projector.h"
#include "platform/render/Quality.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WeaponTrail.h"
#include "tests/support/Outliner.h"
#include "tests/support/World.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using testing::Not;

constexpr Color Yellow{1, 1, 0};

// The difference is measured over the channels together, which allows for rounding: 0.03 off in
// one channel passes, but 0.03 off in two makes 0.042 and fails.
MATCHER_P(Is, expected, "is " + expected.ToString())
{
    *result_listener << arg.ToString();
    return (arg - expected).ToVector().magnitude() < 0.04f;
}

/// A square of side 1 that faces the camera.
Ref<Mesh> Square()
{
    const auto mesh = MakeRef<Mesh>();
    mesh->vertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    mesh->triangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateNormals();
    return mesh;
}

// One pixel is enough for a plain colour; the size matters only where a sprite or movie takes its
// shape from it.
Ref<Texture> Plain(Color color, int width = 1, int height = 1)
{
    const auto texture = MakeRef<Texture>(width, height);
    texture->Fill(color);
    return texture;
}

/// A screen of 100 x 100 pixels, and a camera for which a unit of the world is a pixel.
class Drawing : public testing::Test {
protected:
    Drawing()
    {
        Screen::Resize(100, 100);
        camera = AddCamera();
        // The canvas joins the frame only once AddPanel() has given it geometry, so tests without
        // panels draw none.
        Graphics::onCollectCanvases.Add(&m_owner, [this](std::vector<CanvasDraw>& out) {
            if (canvas.geometry)
                out.push_back(canvas);
        });
    }

    // The orthographic size is half the height, so 50 shows 100 units on 100 pixels. With the
    // camera at (50, 50), the world's origin falls on the lower left corner of the screen. Smaller
    // z is nearer.
    static Handle<Camera> AddCamera()
    {
        const auto added = Node::Create()->AddComponent<Camera>();
        added->node()->position({50, 50, -100});
        added->orthographic(true);
        added->orthographicSize(50);
        added->backgroundColor(Color::black);
        return added;
    }

    static Handle<MeshRenderer> AddSquare(Vector3 center, float side, Color color, const char* shader = "Unlit")
    {
        const auto renderer = Node::Create()->AddComponent<MeshRenderer>();
        renderer->node()->position(center);
        renderer->node()->localScale(Vector3::one * side);
        renderer->mesh(Square());
        renderer->material(MakeRef<Material>(shader));
        // The colour goes to the renderer's own copy of the material, so squares do not affect
        // each other.
        renderer->material()->color(color);
        return renderer;
    }

    // Returns the new batch so that a test can add a clip, texture, material or models. The
    // reference points into a vector and holds only until the next panel is added.
    CanvasBatch& AddPanel(Rect rect, Color color)
    {
        const auto first = static_cast<uint32_t>(geometry.vertices.size());
        geometry.vertices.resize(first + 4);
        FillQuad(std::span(geometry.vertices).subspan(first), rect.center(), {rect.width / 2, 0, 0},
                 {0, rect.height / 2, 0}, color);
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
            geometry.indices.push_back(first + corner);
        canvas.geometry = &geometry;
        // Each panel takes 4 vertices and 6 indices. For the third one, first is 8 and its indices
        // begin at 8 / 4 * 6 = 12.
        return geometry.batches.emplace_back(CanvasBatch{.firstIndex = first / 4 * 6, .indexCount = 6});
    }

    static Color At(int x, int y) { return Graphics::CaptureScreen()->GetPixel(x, y); }

    // Declared first, so that the world exists before the camera is created and goes after the
    // other members.
    World world;
    Handle<Camera> camera;
    CanvasGeometry geometry;
    CanvasDraw canvas;

private:
    Object m_owner;
};

TEST_F(Drawing, OpaqueThingsHideByDepthAndBlendedOnesByOrderThenDistance)
{
    AddSquare({50, 50, 0}, 20, Color::red);
    // Blue is added later but lies farther away, so red stays on top in the middle and blue shows
    // only around it.
    AddSquare({50, 50, 10}, 40, Color::blue);
    EXPECT_THAT(At(50, 50), Is(Color::red));
    EXPECT_THAT(At(35, 50), Is(Color::blue));

    AddSquare({50, 50, -20}, 10, Color::green, "Unlit/Transparent");
    // Blended squares are drawn from far to near, so the green one at -20 covers this one at -10.
    // A higher sorting order then outweighs the distance.
    const auto farther = AddSquare({50, 50, -10}, 10, Yellow, "Unlit/Transparent");
    EXPECT_THAT(At(50, 50), Is(Color::green));
    farther->sortingOrder(1);
    EXPECT_THAT(At(50, 50), Is(Yellow));
}

TEST_F(Drawing, CamerasStackByDepthWithinTheirViewportsAndMasks)
{
    AddSquare({50, 50, 0}, 100, Color::red);
    AddSquare({50, 50, 50}, 20, Color::green)->node()->layer(5);
    // Mask 1 is layer 0 alone, so this camera leaves out the green square on layer 5.
    camera->cullingMask(1);
    const auto top = AddCamera();
    top->depth(1);
    top->cullingMask(1 << 5);
    // Only the depth is cleared: the red picture stays, yet the green square shows although it
    // lies behind the red one.
    top->clearMode(ClearMode::Depth);
    // The right half is 50 pixels wide, and the camera's middle falls on x = 75. The green square
    // covers 65 to 85 there.
    top->viewport({0.5f, 0, 0.5f, 1});
    EXPECT_THAT(At(75, 50), Is(Color::green));
    EXPECT_THAT(At(75, 90), Is(Color::red));
    EXPECT_THAT(At(45, 50), Is(Color::red));

    // Now this camera draws first, and the other one paints over it.
    top->depth(-1);
    EXPECT_THAT(At(75, 50), Is(Color::red));
}

TEST_F(Drawing, EqualMaterialCopiesShareADrawCallAndUnseenMeshesCostNothing)
{
    List<Handle<MeshRenderer>> parts;
    for (int i = 0; i < 50; ++i)
        parts.Add(AddSquare({float(i * 2), 50, 0}, 2, Color::white, "Character/Glow"));
    // This square is far outside the view and must add neither a draw call nor triangles; the 50
    // visible ones make 100.
    AddSquare({500, 50, 0}, 2, Color::red);
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);
    EXPECT_EQ(Graphics::statistics().triangles, 100);

    // The square at x = 50 now differs from the rest and needs a call of its own. The other 49
    // still share one, although it stands in their middle.
    parts[25]->material()->SetColor("_GlowColor", Color::red);
    parts[25]->material()->SetFloat("_GlowPower", 1);
    parts[25]->material()->SetColor("_SpecularColor", Color::black);
    EXPECT_THAT(At(50, 50), Is(Color::red));
    EXPECT_EQ(Graphics::statistics().drawCalls, 2);
}

TEST_F(Drawing, LightAndFogReachLitSurfacesAlsoWhenMirrored)
{
    const auto wall = AddSquare({50, 50, 0}, 50, Color::gray, "Lit");
    const auto sun = Node::Create()->AddComponent<Light>();
    const Color lit = At(50, 50);
    // A negative scale turns the winding of the triangles around. The wall must neither vanish nor
    // be lit from its back.
    wall->node()->localScale({-50, 50, 50});
    EXPECT_THAT(At(50, 50), Is(lit));
    // The light now comes from behind the wall, which loses its direct share.
    sun->node()->eulerAngles({0, 180, 0});
    EXPECT_LT(At(50, 50).r, lit.r - 0.2f);

    // The wall is 100 away from the camera, beyond the fog's end at 90, so with fog on it takes
    // the fog's colour entirely. The pixel at (5, 5) is beside the wall and shows the sky.
    Node::Create()->AddComponent<Environment>()->atmosphere() = {
        .skyHorizon = Color::blue, .fogColor = Color::green, .fogStart = 10, .fogEnd = 90};
    EXPECT_THAT(At(5, 5), Is(Color::blue));
    EXPECT_THAT(At(50, 50), Not(Is(Color::green)));
    Environment::fog(true);
    EXPECT_THAT(At(50, 50), Is(Color::green));
}

TEST_F(Drawing, GreyScaleAndStippleFollowTheirKeywords)
{
    const Ref<Material> material = AddSquare({50, 50, 0}, 100, Color::red)->material();
    material->SetFloat("_Transparency", 0.25f);
    // The share of the 10,000 pixels on which some red is drawn.
    const auto shownShare = [] {
        return Graphics::CaptureScreen()->GetPixels().CountIf([](Color pixel) { return pixel.r > 0; }) / 1e4;
    };
    // The transparency has no effect until the stipple keyword is on, which then leaves about a
    // quarter of the pixels.
    EXPECT_EQ(shownShare(), 1);
    material->EnableKeyword("_USE_STIPPLE");
    EXPECT_NEAR(shownShare(), 0.25, 0.02);
    material->DisableKeyword("_USE_STIPPLE");
    material->EnableKeyword("_USE_GRAY_SCALE");
    // Pure red weighs about 0.3 in the usual grey formula.
    EXPECT_THAT(At(50, 50), Is(Color(0.3f, 0.3f, 0.3f)));
}

TEST_F(Drawing, ChangedMeshesAndTexturesAreDrawnAnew)
{
    const auto square = AddSquare({50, 50, 0}, 100, Color::white);
    const Ref<Texture> texture = Plain(Color::red);
    square->material()->mainTexture(texture);
    EXPECT_THAT(At(90, 10), Is(Color::red));
    // The texture object stays the same, so its changed content has to be noticed and sent to the
    // graphics card again.
    texture->SetPixel(0, 0, Color::blue);
    EXPECT_THAT(At(90, 10), Is(Color::blue));

    // The mesh has 4 vertices, so the triangles that name 99 and -1 are left out. The one that
    // remains covers the upper left half, and the lower right turns black.
    square->mesh()->triangles({0, 1, 2, 0, 2, 99, -1, 0, 3});
    EXPECT_THAT(At(10, 90), Is(Color::blue));
    EXPECT_THAT(At(90, 10), Is(Color::black));
}

TEST_F(Drawing, CanvasBatchesAreClippedAndTakeCoverageTexturesAndMaterials)
{
    // The panel is 100 wide, but its clip ends at x = 50.
    AddPanel({0, 0, 100, 30}, Color::red).clip = Rect(0, 0, 50, 100);
    // An alpha texture gives only coverage: 0.5 of the panel's green over black makes 0.5.
    const auto glyphs = MakeRef<Texture>(1, 1, PixelFormat::Alpha);
    glyphs->Fill(Color::white.WithAlpha(0.5f));
    AddPanel({0, 30, 100, 30}, Color::green).texture = glyphs;
    const auto faded = AddPanel({0, 60, 100, 30}, Color::green).material = MakeRef<Material>("UI/Default");
    // Green weighs about 0.59 as grey, and half of that over black is 0.29.
    faded->SetFloat("_GrayscaleRate", 1);
    faded->SetFloat("_Transparency", 0.5f);

    EXPECT_THAT(At(25, 15), Is(Color::red));
    EXPECT_THAT(At(75, 15), Is(Color::black));
    EXPECT_THAT(At(75, 45), Is(Color(0, 0.5f, 0)));
    EXPECT_THAT(At(75, 75), Is(Color(0.29f, 0.29f, 0.29f)));
}

TEST_F(Drawing, AModelOnACanvasStandsBetweenItsControlsAndNowhereElse)
{
    // The model belongs to this batch, so it is drawn after the blue panel and before the green
    // one. Its depth in the world, 500, does not matter for that.
    AddPanel({0, 0, 100, 100}, Color::blue.WithAlpha(0.5f)).models = {AddSquare({50, 50, 500}, 60, Color::red)};
    geometry.batches.back().clip = Rect(0, 0, 100, 60);
    AddPanel({0, 0, 40, 100}, Color::green);

    for (const CanvasPlacement placement : {CanvasPlacement::Overlay, CanvasPlacement::Camera}) {
        canvas.placement = placement;
        canvas.camera = camera;
        EXPECT_THAT(At(60, 50), Is(Color::red));
        EXPECT_THAT(At(30, 50), Is(Color::green));
        // The model reaches up to y = 80, but the batch's clip ends at 60. Black here also proves
        // that the scene's camera does not draw the model a second time.
        EXPECT_THAT(At(60, 70), Is(Color::black));
    }
}

TEST_F(Drawing, AWorldCanvasIsHiddenByNearerModelsAndByItsLayer)
{
    AddPanel({0, 0, 100, 100}, Color::blue);
    // The panel lies at z = 0 in the world, between the red squares at -10 and 10, so it hides
    // just the farther one.
    canvas.placement = CanvasPlacement::World;
    canvas.layer = 5;
    AddSquare({25, 50, -10}, 20, Color::red);
    AddSquare({75, 50, 10}, 20, Color::red);
    EXPECT_THAT(At(25, 50), Is(Color::red));
    EXPECT_THAT(At(75, 50), Is(Color::blue));
    // Without layer 5 the camera drops the canvas, and the square behind it appears.
    camera->cullingMask(1);
    EXPECT_THAT(At(75, 50), Is(Color::red));
}

TEST_F(Drawing, AWorldCanvasOverTheSceneIsHiddenByNothingNearerButByItsLayer)
{
    AddPanel({0, 0, 100, 100}, Color::blue);
    canvas.placement = CanvasPlacement::World;
    // Both squares are nearer than the canvas, one opaque and one blended, and still neither may
    // cover it. The layer mask goes on working as before.
    canvas.overScene = true;
    canvas.layer = 5;
    AddSquare({25, 50, -10}, 20, Color::red);
    AddSquare({75, 50, -10}, 20, Color::green, "Unlit/Transparent");
    EXPECT_THAT(At(25, 50), Is(Color::blue));
    EXPECT_THAT(At(75, 50), Is(Color::blue));
    camera->cullingMask(1);
    EXPECT_THAT(At(25, 50), Is(Color::red));
}

TEST_F(Drawing, ARenderTextureIsDrawnFirstAndKeepsItsTransparency)
{
    AddSquare({50, 75, 0}, 50, Color::red)->node()->layer(9);
    // The main camera shows no layer at all, so any red on the screen must have come through the
    // texture.
    camera->cullingMask(0);
    camera->backgroundColor(Color::blue);
    const auto studio = AddCamera();
    // By its depth this camera would draw last, but the panel needs its texture in the same frame,
    // so texture cameras have to go first.
    studio->depth(10);
    // The clear background has to survive in the texture, so that the main camera's blue shows
    // through the panel.
    studio->backgroundColor(Color::clear);
    studio->targetTexture(MakeRef<RenderTexture>(32, 32));
    AddPanel({0, 0, 100, 100}, Color::white).texture = studio->targetTexture();

    EXPECT_THAT(At(50, 75), Is(Color::red));
    EXPECT_THAT(At(50, 25), Is(Color::blue));
    const Ref<Texture> picture = Graphics::Capture(*studio);
    // The texture has 32 pixels for the same 100 units: row 24 is at height 75, inside the square,
    // and row 8 is at 25, below it.
    EXPECT_THAT(picture->GetPixel(16, 24), Is(Color::red));
    EXPECT_THAT(picture->GetPixel(16, 8), Is(Color::clear));
}

TEST_F(Drawing, AReplacementShaderOutlinesAShapeAtAnyResolution)
{
    // Two pyramids, base to base: an outline is made of the faces that look away.
    const auto gem = AddSquare({50, 50, 0}, 20, Color::red);
    // The corners are at 1 instead of 0.5, so at a scale of 20 the shape reaches from y = 30 to y
    // = 70. The pixel at 76 is outside it, in the outline.
    gem->mesh()->vertices({{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 1}});
    gem->mesh()->triangles({0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4, 1, 0, 5, 2, 1, 5, 3, 2, 5, 0, 3, 5});
    gem->mesh()->RecalculateNormals();
    const auto outliner = gem->node()->AddComponent<Outliner>();
    outliner->color = Color::green;
    outliner->width = 1.5f;

    for (const int resolution : {100, 50}) {
        // The same pixels are expected at half the resolution, so the outline's width must follow
        // the screen and not the pixels drawn.
        Screen::SetResolution(resolution, resolution);
        EXPECT_THAT(At(50, 50), Is(Color::red));
        EXPECT_THAT(At(50, 76), Is(Color::green));
        EXPECT_THAT(At(50, 95), Is(Color::black));
    }
}

TEST_F(Drawing, CameraEffectsWorkWhileEnabledAndAllowed)
{
    const auto lamp = AddSquare({50, 50, 0}, 20, Color::white);
    // The lamp ends at x = 60, so light at 62 can come only from an effect.
    const auto besideLamp = [] { return At(62, 50).r; };

    const auto bloom = camera->node()->AddComponent<Bloom>();
    bloom->threshold = 0.2f;
    EXPECT_GT(besideLamp(), 0.05f);
    // The lowest quality level switches the bloom off although the component is still enabled.
    Quality::level(0);
    EXPECT_EQ(besideLamp(), 0);
    // Left on, the bloom would brighten the pixels measured below once the level rises.
    bloom->enabled(false);

    // Level 3 has the blurs without multisampling, which takes another way through the compositor.
    for (const int level : {3, 5}) {
        Quality::level(level);
        const auto lens = camera->node()->AddComponent<DepthOfField>();
        // With the focus on the lamp, the pixel just inside its edge stays white. Moved back and
        // without a focus, the lamp blurs and that pixel mixes with the black around it.
        lens->focus = lamp->node();
        EXPECT_THAT(At(59, 50), Is(Color::white));
        lamp->node()->position({50, 50, 50});
        lens->focus = nullptr;
        EXPECT_THAT(At(59, 50), Not(Is(Color::white)));
        DestroyImmediate(lens);

        const auto blur = camera->node()->AddComponent<MotionBlur>();
        // This check also draws the frame that the blur remembers. With the lamp off, the next
        // frame is black plus that white times the amount.
        EXPECT_THAT(At(50, 50), Is(Color::white));
        lamp->enabled(false);
        EXPECT_NEAR(At(50, 50).r, blur->amount, 0.02);
        lamp->enabled(true);
        DestroyImmediate(blur);
    }
}

TEST_F(Drawing, SeeThroughShowsOnlyTheHiddenPartOfACharacter)
{
    AddSquare({50, 50, 10}, 40, Color::red, "Character/Hero");
    AddSquare({25, 50, 0}, 50, Color::gray);
    // Taken before the effect is added, since the expected colour depends on the character's
    // shader.
    const Color inTheOpen = At(60, 50);
    camera->node()->AddComponent<SeeThrough>()->color = Color::cyan;
    // The grey square covers x up to 50 and is nearer, so the character is hidden at 40 and in the
    // open at 60.
    EXPECT_THAT(At(40, 50), Is(Color::cyan));
    EXPECT_THAT(At(60, 50), Is(inTheOpen));
}

TEST_F(Drawing, SpritesLinesTrailsParticlesAndShadowsAppearWhereTheyAre)
{
    const auto sprite = Node::Create()->AddComponent<SpriteRenderer>();
    // At 0.5 pixels per unit, 10 pixels become 20 units. The pivot is the lower left corner, so
    // the sprite covers 0 to 20 and ends before 22.
    sprite->sprite(MakeRef<Sprite>(Plain(Color::red, 10, 10), Rect(0, 0, 10, 10), Vector2::zero, 0.5f));
    const auto line = Node::Create()->AddComponent<LineRenderer>();
    line->positions({{0, 90, 0}, {50, 90, 0}, {100, 90, 0}});
    line->SetWidth(6, 6);
    line->SetColors(Color::green, Color::green);
    const auto sparks = Node::Create()->AddComponent<ParticleSystem>();
    sparks->node()->position({80, 20, 0});
    // One still particle of size 10 around (80, 20) covers 75 to 85 across, so the place to check
    // is known.
    static_cast<ParticleSettings&>(*sparks) = {.burst = 1,
                                               .speed = {},
                                               .startSize = {10, 10},
                                               .color = Color::blue,
                                               .endTint = Color::white,
                                               .look = ParticleLook::Square};
    const auto trail = Node::Create()->AddComponent<WeaponTrail>();
    trail->SetBlade({0, 40, 0}, {0, 60, 0});
    trail->Activate();
    // The trail needs two positions of the blade: this step records it at x = 0 and the next at x
    // = 50. The strip between them is what the check at x = 40 sees.
    world.Step();
    trail->node()->position({50, 0, 0});
    world.Step();

    EXPECT_THAT(At(18, 18), Is(Color::red));
    EXPECT_THAT(At(22, 18), Is(Color::black));
    EXPECT_THAT(At(75, 91), Is(Color::green));
    EXPECT_THAT(At(83, 23), Is(Color::blue));
    EXPECT_GT(At(40, 58).b, 0.3f);
    trail->StopSmoothly(0.5f);
    world.RunSeconds(0.6f);
    EXPECT_FALSE(trail->isEmitting());

    camera->backgroundColor(Color::white);
    // The camera moves far from everything drawn so far and looks straight down from a height of
    // 100.
    camera->node()->position({500, 100, 0});
    camera->node()->eulerAngles({90, 0, 0});
    const auto shadow = Node::Create()->AddComponent<Projector>();
    shadow->node()->position({500, 0, 0});
    shadow->diameter(40);
    // The shadow has a radius of 20 around the middle. It darkens white by its alpha there and
    // leaves the pixel 25 away untouched.
    EXPECT_NEAR(At(50, 50).r, 1 - shadow->color().a, 0.04);
    EXPECT_THAT(At(75, 50), Is(Color::white));
}

TEST_F(Drawing, AMovieCoversEverythingUntilItEndsOrIsTouched)
{
    AddPanel({0, 0, 100, 100}, Color::blue);
    // Frames twice as wide as high fill the square screen's width but only half its height, so
    // black bars cover the canvas at y = 10.
    const List<Ref<Sprite>> frames{MakeRef<Sprite>(Plain(Color::red, 2, 1)), MakeRef<Sprite>(Plain(Yellow, 2, 1))};
    const auto movie = MakeRef<Movie>(frames, 1.0f);
    Movie::PlayFullScreen(movie);
    EXPECT_THAT(At(5, 50), Is(Color::red));
    EXPECT_THAT(At(50, 10), Is(Color::black));
    // Each frame lasts a second: at 1.5 the second one shows, and at 2.1 the movie is over and the
    // canvas is visible again.
    world.RunSeconds(1.5f);
    EXPECT_THAT(At(50, 50), Is(Yellow));
    world.RunSeconds(0.6f);
    EXPECT_THAT(At(50, 50), Is(Color::blue));

    Movie::PlayFullScreen(movie);
    // The touch takes effect with the next step, long before the movie would end by itself.
    Input::Push(PointerInput{PointerInput::Action::Down});
    world.Step();
    EXPECT_FALSE(Movie::isPlaying());
}

} // namespace
} // namespace orvex
