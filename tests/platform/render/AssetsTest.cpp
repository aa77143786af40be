/*
 * Checks two rules about assets: a renderer changes its own copy of a material and not the shared
 * one, and a texture comes through PNG encoding unchanged.
 */
#include "platform/render/MeshRenderer.h"
#include "tests/support/World.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

TEST(Material, ARendererCopiesItsMaterialOnceAndItsCloneCopiesAgain)
{
    World world;
    const auto shared = MakeRef<Material>("Character/Hero");
    const auto renderer = Node::Create()->AddComponent<MeshRenderer>();
    renderer->sharedMaterial(shared);
    renderer->material()->SetFloat("_Cube_intensity", 5);
    // The clone makes its own copy, so its 7 does not reach the first renderer's 5, and the shared
    // material keeps 1.
    Instantiate(renderer)->material()->SetFloat("_Cube_intensity", 7);

    EXPECT_EQ(renderer->material()->GetFloat("_Cube_intensity"), 5);
    EXPECT_EQ(shared->GetFloat("_Cube_intensity"), 1);
    EXPECT_TRUE(shared->HasProperty("_Cube_intensity"));
    EXPECT_FALSE(shared->HasProperty("_GlowPower"));
}

TEST(Texture, SurvivesPngTheRightWayUpAndRefusesADamagedFile)
{
    Texture picture(3, 2);
    picture.SetPixel(2, 0, Color::red);
    // Column 3 is outside a width of 3 and has to be ignored. Written by plain index, it would
    // land on (0, 1), which is checked below.
    picture.SetPixel(3, 0, Color::green);
    Bytes file = picture.EncodePng();

    const Ref<Texture> decoded = Texture::Decode(file);
    EXPECT_TRUE(decoded->GetPixels() == picture.GetPixels());
    // Reading outside clamps to the edge, so (9, -1) gives the pixel at (2, 0).
    EXPECT_TRUE(decoded->GetPixel(9, -1) == Color::red);
    EXPECT_TRUE(decoded->GetPixel(0, 1) == Color::clear);

    file.resize(file.size() / 2);
    EXPECT_FALSE(Texture::Decode(file));
}

} // namespace
} // namespace orvex
