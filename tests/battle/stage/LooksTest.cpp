/*
 * Stages hits, outlines, shadows, cutscenes and landscapes in a small arena and checks what
 * reaches the materials, the camera and the captured picture. A test starts an effect on the
 * fixture's hero or on a node of its own, steps the arena's world by known times and reads the
 * state back at moments worked out from the effect's durations. The saved screenshots are not
 * compared with anything here.
 */
#include "battle/actors/ActorObject.h"
#include "battle/stage/cutscenes/TitanframeTransformationHandler.h"
#include "battle/stage/cutscenes/TransformationCutSceneManager.h"
#include "battle/stage/effects/CompMatDiffuse.h"
#include "battle/stage/effects/GlintCharacterGlowEffect.h"
#include "battle/stage/effects/GlintHighlightingEffect.h"
#include "battle/stage/effects/GlintOneHandHeroEffect.h"
#include "battle/stage/effects/ShadowProjector.h"
#include "battle/stage/maps/MapBase.h"
#include "platform/render/Environment.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "support/Arena.h"
#include "support/CameraRig.h"
#include "support/Content.h"
#include "tables/records/monsters/MapSpawnData.h"

namespace orvex {
namespace {

void Screenshot(const std::string& name)
{
    Graphics::SaveScreenshot(ORVEX_BUILD_DIR "/screenshots/" + name + ".png");
}

// The members build on one another in declaration order, arena to hero to model to glow, so that
// order must stay.
class Looks : public testing::Test {
protected:
    Arena arena;
    Handle<ActorController> hero = arena.AddHero(Arena::Tavi, {0, 0, -6});
    Handle<ActorObject> model = hero->actorObject();
    Handle<GlintCharacterGlowEffect> glow = model->GetComponent<GlintCharacterGlowEffect>();
};

TEST_F(Looks, AHitFlashesWhiteAndFadesToTheOwnLookWhileTimeStands)
{
    // Reads the renderer's material, not the effect's own record. The own colour is taken before
    // the blue blend, so the last check can tell a return to it from a return to blue.
    const auto shown = [&] { return glow->TargetRenderers().Last()->material()->GetColor("_DiffuseColor"); };
    const Color own = shown();
    model->BlendColor(Color::blue, 0.1f, false);
    arena.world.RunSeconds(0.2f);
    EXPECT_EQ(shown(), Color::blue);

    Time::timeScale(0);
    // White shows at once, then red fades to the own colour over 0.2 s. The step of 0.1 s is half
    // of that, hence the blend at 0.5, and it counts although the time scale is 0.
    model->HitGlowEffect(false, 0.2f, Color::red, true);
    EXPECT_EQ(shown(), Color::white);
    arena.world.Step(0.1f);
    EXPECT_EQ(shown(), Color::Lerp(Color::red, own, 0.5f));
    arena.world.RunSeconds(0.2f);
    EXPECT_EQ(shown(), own);
    EXPECT_EQ(glow->GlowPower(), 0);
}

TEST_F(Looks, ALoopOfStepsWithoutLengthDoesNotHangTheFrame)
{
    const Color own = glow->DiffuseColor();
    // The only step lasts 0 seconds, so a loop that waits for its steps to use up time would never
    // finish. The call has to return and leave no red behind.
    glow->BlendDiffuseColors(true, false, 0, {{Color::red, 0}});
    EXPECT_EQ(glow->DiffuseColor(), own);
}

TEST_F(Looks, TheHeroShadersGreyToneEndsWithAHit)
{
    const auto effect = Node::Create()->AddComponent<GlintOneHandHeroEffect>();
    effect->SetGrayscale(Color::gray);
    EXPECT_EQ(effect->CubeIntensity(), 0);
    // The rim climbs evenly from -10 to 5 in 0.2 s: after 0.1 s it has covered half of the 15,
    // which gives -2.5, and after 0.3 s it rests at 5.
    effect->HitGlowEffect(false, 0.2f, Color::red, false);
    EXPECT_EQ(effect->CubeIntensity(), 1);
    EXPECT_EQ(effect->RimIntensity(), -10);
    arena.world.Step(0.1f);
    EXPECT_FLOAT_EQ(effect->RimIntensity(), -2.5f);
    arena.world.RunSeconds(0.2f);
    EXPECT_EQ(effect->RimIntensity(), 5);
}

TEST_F(Looks, PlainMaterialsBlendThroughTheirStepsAndBack)
{
    const auto renderer = Node::Create()->AddComponent<MeshRenderer>();
    renderer->sharedMaterial(MakeRef<Material>());
    // The steps take 1, 0 and 1 s. At 1.5 s green was reached in no time and the blend is halfway
    // on to blue, so both read 0.5. At 2.75 s, 0.75 s beyond the last step, the material is white
    // again.
    renderer->node()->AddComponent<CompMatDiffuse>()->BlendColors(
        0.5f, {{Color::red, 1}, {Color::green, 0}, {Color::blue, 1}});
    arena.world.RunSeconds(1.5f, 0.25f);
    EXPECT_NEAR(renderer->material()->color().g, 0.5f, 0.01f);
    EXPECT_NEAR(renderer->material()->color().b, 0.5f, 0.01f);
    arena.world.RunSeconds(1.25f, 0.25f);
    EXPECT_EQ(renderer->material()->color(), Color::white);
}

TEST_F(Looks, AnOutlineBlinksAsOftenAsAskedAndEndsOff)
{
    const auto outline = model->GetComponent<GlintHighlightingEffect>();
    model->BlinkOutline(Color::green, true, 0.5f, 5);
    int blinks = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const bool wasShown = outline->isShown();
        arena.world.Step();
        // Counts a blink as the outline goes out, which also catches one already lit before the
        // first step.
        blinks += wasShown && !outline->isShown();
    }
    EXPECT_EQ(blinks, 5);
    EXPECT_FALSE(outline->isShown());
}

TEST_F(Looks, AnActorGetsOneBlobShadowThatFollowsTheSwitch)
{
    ShadowProjector::AttachShadowProjector(hero);
    ShadowProjector::AttachShadowProjector(hero);
    ASSERT_EQ(hero->GetComponentsInChildren<ShadowProjector>().Count(), 1);
    for (const bool isOn : {true, false}) {
        ShadowProjector::EnableShadowProjector(isOn);
        EXPECT_EQ(model->m_shadowProjector->GetComponent<Projector>()->enabled(), isOn);
    }
}

TEST_F(Looks, GlowOutlineAndGreyAreDrawn)
{
    const auto flashing = arena.AddHero(Arena::Maren, {-2, 0, -6});
    const auto grey = arena.AddHero(Arena::Pip, {2, 0, -6});
    MakeBattleCamera(4)->SetFollowTarget(hero);
    arena.world.Step();
    const int layer = model->node()->layer();
    // No step runs between this picture and the next two, so a differing pixel can come only from
    // the outline and not from movement.
    const auto plain = Graphics::CaptureScreen();

    model->ShowOutline(Color::green, 0, false);
    const auto outlined = Graphics::CaptureScreen();
    EXPECT_EQ(model->node()->layer(), layer);
    GlintHighlightingEffect::GlobalActive(false);
    EXPECT_TRUE(std::ranges::equal(Graphics::CaptureScreen()->pixels(), plain->pixels()));
    EXPECT_FALSE(std::ranges::equal(outlined->pixels(), plain->pixels()));

    GlintHighlightingEffect::GlobalActive(true);
    flashing->HitGlowEffect(false, 0.2f, Color::red, true);
    grey->actorObject()->EnableGrayScale(true);
    arena.world.RunFrames(3);
    Screenshot("glow-outline-grey");
}

TEST_F(Looks, ATransformationTakesTheStageAndGivesItBack)
{
    const auto camera = MakeBattleCamera();
    const auto cutscenes = TransformationCutSceneManager::Instance();
    int ends = 0;
    TransformationCutSceneManager::OnCutSceneFinished.Add(camera, [&] { ++ends; });

    // The first round plays to its end and the second is skipped, which also shows that the same
    // manager can be set up again.
    for (const bool isSkipped : {false, true}) {
        cutscenes->Init(Arena::Hearthguard, false);
        cutscenes->PauseActorController(hero);
        cutscenes->Play();
        arena.world.RunSeconds(0.9f);
        EXPECT_FALSE(camera->Camera()->enabled());
        EXPECT_FALSE(Environment::fog());
        EXPECT_TRUE(hero->isPaused());
        if (isSkipped) {
            SceneManager::FindComponent<TitanframeTransformationHandler>()->OnClickSkip();
        } else {
            Screenshot("transformation-1");
            arena.world.RunSeconds(1.1f);
            Screenshot("transformation-2");
        }
        // A skip has to end within 0.1 s; the full play gets up to 3 s more after the 2 s already
        // run.
        ASSERT_TRUE(arena.world.RunUntil([&] { return !cutscenes->IsPlay(); }, isSkipped ? 0.1f : 3));
        EXPECT_TRUE(Environment::fog());
        EXPECT_FALSE(hero->isPaused());
    }
    EXPECT_EQ(ends, 2);
}

TEST_F(Looks, TheFollowCameraShowsTheLandscapes)
{
    DestroyImmediate(SceneManager::FindNode("Meadow"));
    const auto camera = MakeBattleCamera(11);
    for (const std::string name : {"Millbrook", "SporeHollow", "Crater"}) {
        const Handle<Node> land = Spawn("Landscapes/" + name);
        const auto map = land->AddComponent<MapBase>();
        map->LoadSpawnData({{0, "START", 0, 0, 6, 0, 0, 0, 1}});
        map->CreatePortal();
        hero->SetSpawnLocation({0, 0, 2});
        camera->SetFollowTarget(hero);
        camera->SetCameraMode(PLAY_STATUS::MOVING);
        arena.world.RunSeconds(3, 0.1f);
        const Vector3 seen = camera->Camera()->WorldToViewportPoint(hero->position());
        // Viewport coordinates run from 0 to 1 across the picture, so the hero must stand within
        // 0.05 of the middle and above the bottom tenth.
        EXPECT_NEAR(seen.x, 0.5f, 0.05f);
        EXPECT_GT(seen.y, 0.1f);
        Screenshot("map-" + name);
        DestroyImmediate(SceneManager::FindNode("fx_portal_blue"));
        DestroyImmediate(land);
    }
}

} // namespace
} // namespace orvex
