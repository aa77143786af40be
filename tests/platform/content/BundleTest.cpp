/*
 * Builds small bundles in memory, damages them and checks what loading gives. Damage to the
 * finished file must keep it from opening, while damage to an asset before it is packed must get
 * as far as the decoder and end there in an error. The last test follows dependencies through a
 * manifest.
 */
#include "platform/content/Bundle.h"

#include "platform/content/AssetCodec.h"
#include "platform/content/BundleFile.h"
#include "platform/content/BundleManifest.h"
#include "platform/content/TextAsset.h"
#include "platform/io/Compression.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "support/World.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

Bytes BundleWith(ByteView encoded)
{
    return BundleFile::Write("test", {{"A note.txt", Zstd::Compress(encoded)}});
}

TEST(Bundle, ACutOrAlteredFileOpensAsNothing)
{
    const World world;
    const Bytes whole = BundleWith(EncodeAsset(TextAsset(ToBytes("Hello"))).bytes);
    // Shows that the intact bytes open, without which the refusals below would prove nothing.
    EXPECT_EQ(Bundle::FromBytes(whole)->Load<TextAsset>("A note.txt")->text(), "Hello");
    EXPECT_FALSE(Bundle::Open(world.folder() + "/missing"));

    // Flips one bit in each byte in turn, and cuts the file to each shorter length, from empty to
    // one byte less than whole.
    for (size_t i = 0; i < whole.size(); ++i) {
        Bytes altered = whole;
        altered[i] ^= 0x10;
        EXPECT_FALSE(Bundle::FromBytes(altered)) << i;
        EXPECT_FALSE(Bundle::FromBytes(Bytes(whole.begin(), whole.begin() + ptrdiff_t(i)))) << i;
    }
}

TEST(Bundle, ADamagedAssetInASoundFileGivesAnErrorAndNoCrash)
{
    World world;
    const Ref<Node> root = Node::CreateDormant("Root");
    const Handle<Button> button = Node::Create("Child", root)->AddComponent<Button>();
    // Points at the button itself and at the root, so the encoded bytes hold references to damage
    // too.
    button->onClick.bindings.Add({.target = button, .method = "Press", .nodeArgument = root});
    const Bytes encoded = EncodeAsset(Template(root)).bytes;

    for (size_t i = 0; i < encoded.size(); ++i) {
        for (const uint8_t mask : Bytes{0x01, 0x02, 0xff}) {
            // Altered before BundleWith compresses and wraps it, so the file around the asset
            // stays sound.
            Bytes altered = encoded;
            altered[i] ^= mask;
            Ref<Asset> asset;
            const auto errors =
                world.CaptureErrors([&] { asset = Bundle::FromBytes(BundleWith(altered))->Load<Asset>("A note.txt"); });
            // Some changes still decode to an asset, and then there must be no error; otherwise
            // there must be exactly one.
            EXPECT_EQ(errors.Count(), asset ? 0 : 1) << i;
        }
    }
}

TEST(Bundle, BundlesThatNeedEachOtherDoNotNeedThemselves)
{
    BundleManifest manifest;
    manifest.Add("a", {}, {"b"});
    // Closes a circle: from a the search reaches b, then a again and c. It has to end, and leave
    // out the a it began with.
    manifest.Add("b", {}, {"a", "c"});
    EXPECT_THAT(manifest.AllDependencies("a"), testing::ElementsAre("b", "c"));
}

} // namespace
} // namespace orvex
