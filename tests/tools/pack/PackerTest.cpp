/*
 * Packs small pieces of content in a scratch workshop and reads the results back: bundles,
 * manifest, information files, pictures and sounds, as well as the errors for faulty input. A test
 * writes its content first and then calls Open, Pack or Errors, which work on what has been
 * written by then. Served names a file in the Android output, which is also where Open without a
 * platform puts its bundles. Content written later takes effect at the next such call, which the
 * tests of caching and pending names rely on.
 */
#include "platform/audio/AudioClip.h"
#include "platform/content/BundleManifest.h"
#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"
#include "platform/io/Compression.h"
#include "platform/io/Digest.h"
#include "platform/io/File.h"
#include "platform/io/Json.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "support/Workshop.h"

#include <gmock/gmock.h>

#include <cstring>

namespace orvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PackerTest : public testing::Test {
protected:
    void WriteSmallGame()
    {
        workshop.Write("content/bundles.yaml", "base: {delivery: builtin, paths: [Base/*]}\n"
                                               "ship: {delivery: packaged, paths: [Ship/*]}\n"
                                               "late: {delivery: background, paths: [Late/*]}\n"
                                               "icons: {delivery: preload, paths: [Icon/*]}\n");
        workshop.Write("content/pictures/a.yaml", "Icon: {red: {size: 4, fill: red}, blue: {size: 4, fill: blue}}");
        // The wall uses a material that uses a picture, and the three lie in different bundles:
        // late, common and icons. "Red paint.mat" matches none of the paths above and therefore
        // ends up in common.
        workshop.Write("content/a.xml", R"(<Content>
            <Asset class="Material" name="Base/Logo.mat" texture="Icon/blue.png"/>
            <Asset class="Material" name="Red paint.mat" texture="Icon/red.png"/>
            <Template name="Late/Wall"><MeshRenderer material="Red paint.mat"/></Template>
            <Text name="Ship/Note.txt">Ahoy</Text>
        </Content>)");
    }

    std::string Served(const std::string& file) const { return workshop.Output("served/Android/" + file); }

    // The world has to be declared before the workshop, which is built from it and must be
    // destroyed first.
    World world;
    Workshop workshop{world};
};

TEST_F(PackerTest, TheInformationFilesDescribeTheBundles)
{
    WriteSmallGame();
    const auto manifest = workshop.Open("Android")->Load<BundleManifest>(BundleManifest::Path);
    // The wall links directly to the material in common alone; the icons are found by following
    // that material's own link.
    EXPECT_THAT(manifest->DirectDependencies("late"), ElementsAre("common"));
    EXPECT_THAT(manifest->AllDependencies("late"), ElementsAre("common", "icons"));

    // The .dat file is the .txt file under bzip2, so both have to be written from the same bytes.
    const Bytes text = BZip2::Decompress(File::ReadAllBytes(Served("BundleInfo.dat")));
    EXPECT_EQ(text, File::ReadAllBytes(Served("BundleInfo.txt")));
    const Json info = Json::Parse(AsText(text));
    // The base bundle is not listed, since built-in content travels with the application and is
    // not served.
    ASSERT_THAT(manifest->bundleNames(), ElementsAre("common", "icons", "late", "ship", "tesmo_assetinfo"));
    for (const std::string& name : manifest->bundleNames()) {
        const Bytes bytes = File::ReadAllBytes(Served(name));
        EXPECT_EQ(info[name]["size"].AsLong(), int64_t(bytes.size()));
        EXPECT_EQ(info[name]["crc"].AsLong(), Crc32(bytes));
        EXPECT_EQ(Hash128::Parse(info[name]["hash"].AsString()), Hash128::Of(bytes));
        EXPECT_EQ(manifest->HashOf(name), Hash128::Of(bytes));
        // What is neither background nor packaged is preloaded, including common and the asset
        // list, which have no entry in bundles.yaml.
        EXPECT_EQ(info[name]["preload"].AsBool(), name != "late" && name != "ship");
    }

    // A packaged bundle is listed here and also copied into the application, where the next line
    // opens it.
    EXPECT_EQ(File::ReadAllText(Served("BundleListInfo.txt")), R"({"streamingBundleList":["ship"]})");
    EXPECT_TRUE(Bundle::Open(workshop.Output("app/Tesmo/AssetBundles/Android/ship"))->Contains("Ship/Note.txt"));
    const Json assets = Json::Parse(Bundle::Open(Served("tesmo_assetinfo"))->Load<TextAsset>("AssetInfo.txt")->text());
    // The key has no extension, while the path inside the bundle keeps its own.
    EXPECT_EQ(assets["Late/Wall"].ToString(),
              R"({"bundleName":"late","assetPath":"Late/Wall.prefab","managedName":"Late/Wall"})");
    EXPECT_FALSE(assets.Contains("Base/Logo.mat"));
}

TEST_F(PackerTest, LinksLeadIntoOtherBundlesAndBuiltInAssetsNeedNone)
{
    WriteSmallGame();
    const Ref<Bundle> common = workshop.Open();
    ASSERT_TRUE(Resources::Open(workshop.Output("app")));
    // This comes before the icons bundle is opened below, which shows that a built-in material
    // brings its picture along. The name is given without .mat, and asking for it as another type
    // finds nothing.
    EXPECT_EQ(Resources::Load<Material>("Base/Logo")->mainTexture()->GetPixel(1, 1), Color::blue);
    EXPECT_FALSE(Resources::Load<Sprite>("Base/Logo"));

    // The bundle that holds the picture is opened before the material that links to it is loaded.
    const Ref<Bundle> icons = Bundle::Open(Served("icons"));
    const Ref<AssetLoad> load = common->LoadAsync("Red paint.mat", TypeOf<Material>());
    // An asynchronous load finishes in a step of the world, never within the call itself.
    EXPECT_FALSE(load->isDone());
    world.Step();
    ASSERT_TRUE(load->isDone());
    // Both ways of loading give the same object, and the link below leads to the very texture that
    // icons hands out, not to a copy.
    EXPECT_EQ(load->asset(), common->Load<Material>("Red paint.mat"));
    EXPECT_EQ(Cast<Material>(load->asset())->mainTexture(), icons->Load<Texture>("Icon/red.png"));
}

TEST_F(PackerTest, OnlyWhatChangedIsMadeAgainAndTheBytesRepeat)
{
    WriteSmallGame();
    // Two things are made, the red and the blue picture.
    EXPECT_EQ(workshop.Pack().madeCount, 2u);
    const Bytes first = File::ReadAllBytes(Served("BundleInfo.txt"));
    const pack::Outcome idle = workshop.Pack();
    EXPECT_EQ(idle.madeCount + idle.writtenCount, 0u);

    workshop.Write("content/pictures/a.yaml", "Icon: {red: {size: 4, fill: orange}, blue: {size: 4, fill: blue}}");
    // Emptying this file leaves late without content, and its old bundle must vanish from the
    // output. Blue is unchanged, so orange is the one picture made.
    workshop.Write("content/a.xml", "<Content/>");
    EXPECT_EQ(workshop.Pack().madeCount, 1u);
    EXPECT_FALSE(File::Exists(Served("late")));

    WriteSmallGame();
    // Cached files that cannot be read are made again and not trusted: both pictures count as made
    // although their recipes are known, and the result equals the first run byte for byte.
    for (const std::string& file : Directory::Files(workshop.Output("cache")))
        File::WriteAllText(file, "damaged");
    EXPECT_EQ(workshop.Pack().madeCount, 2u);
    EXPECT_EQ(File::ReadAllBytes(Served("BundleInfo.txt")), first);
}

TEST_F(PackerTest, NamesInTheCodeMustExistOrBePending)
{
    workshop.Borrow("content/checks.yaml");
    workshop.Write("content/a.xml", "<Content><Text name='Resource/Here.txt'/></Content>");
    workshop.Write("src/game/Shop.cpp", R"(// "STRING_IN_A_COMMENT"
        Show('"', 1'000, "STRING_TITLE", "STRING_PART" + id, "STRING_PREFIX_", "Resource/Here.txt");
        UIWindowManager::Open<UIShop>(
            "SHOP")->Load("Resource/Later on.png");)");
    EXPECT_EQ(workshop.Errors(), "src/game/Shop.cpp:2: there is no text 'STRING_TITLE'\n"
                                 "src/game/Shop.cpp:4: there is no asset 'Resource/Later on.png'\n"
                                 "src/game/Shop.cpp:4: there is no window 'SHOP'\n");
    // Errors keep the output from being written. Packing with true turns the same three into
    // warnings and writes it.
    EXPECT_FALSE(File::Exists(Served("Android")));
    EXPECT_EQ(workshop.Pack(true).warnings.size(), 3u);
    EXPECT_TRUE(File::Exists(Served("Android")));

    // The first three lines excuse names that are still missing. The fourth names an asset that
    // exists, which is itself an error, so the list cannot keep stale entries.
    workshop.Write("content/pending.txt",
                   "text STRING_TITLE\nwindow SHOP\nasset Resource/Later on.png\nasset Resource/Here.txt\n");
    EXPECT_EQ(workshop.Errors(), "content/pending.txt:4: asset Resource/Here.txt exists by now; remove this line\n");
}

TEST_F(PackerTest, PicturesComeInSeriesWithTheirGlyphsAndSlices)
{
    // The two lists under each are combined: the named entry sky fills {0} and the range fills
    // {1}, keeping its leading zero, which gives panel_sky09 and panel_sky10.
    workshop.Write("content/pictures/a.yaml", R"(
styles: {panel: {size: [32, 48], radius: 10, slice: [1, 2, 3, 4], stroke: white}}
Art:
  panel_{0}{1}: {like: panel, each: [{sky: {fill: [blue, black]}}, 09..10]}
  heart: {size: 32, emoji: 💚}
  box: {size: 32, icon: square, color: red})");
    const Ref<Bundle> bundle = workshop.Open();
    EXPECT_THAT(bundle->paths(),
                ElementsAre("Art/box.png", "Art/heart.png", "Art/panel_sky09.png", "Art/panel_sky10.png"));

    const Ref<Sprite> panel = bundle->Load<Sprite>("Art/panel_sky10.png");
    // A slice of 1, 2, 3, 4 becomes a border of 1, 4, 3, 2: the second and fourth numbers change
    // places.
    EXPECT_EQ(panel->border(), Vector4(1, 4, 3, 2));
    // Rows count from the foot of the picture. The rounded corner is clear, the middle of the left
    // edge shows the stroke, and the fill runs from blue near the top at 43 to black near the foot
    // at 4.
    EXPECT_EQ(panel->texture()->GetPixel(0, 0).a, 0);
    EXPECT_EQ(panel->texture()->GetPixel(0, 24), Color::white);
    EXPECT_GT(panel->texture()->GetPixel(16, 43).b, 0.8f);
    EXPECT_LT(panel->texture()->GetPixel(16, 4).b, 0.2f);

    const Color heart = bundle->Load<Texture>("Art/heart.png")->GetPixel(16, 16);
    EXPECT_GT(heart.g, heart.b + 0.2f);
    EXPECT_EQ(bundle->Load<Texture>("Art/box.png")->GetPixel(16, 16), Color::red);
}

TEST_F(PackerTest, NotesSoundAtTheirPitchAndALoopIsAsLongAsItsPattern)
{
    // At tempo 60 a step of one beat lasts a second, so the four signs make four seconds: A3, the
    // same note held by the dash, a rest for the dot, then A4.
    workshop.Write("content/sounds/a.yaml",
                   "Tune: {loop: {loop: true, tempo: 60, layers: [{step: 1, notes: A3 - . A4}]}}");
    const Ref<AudioClip> clip = workshop.Open()->Load<AudioClip>("Tune/loop.wav");
    ASSERT_EQ(clip->length(), 4);

    // The clip keeps raw bytes, two to a sample.
    std::vector<int16_t> samples(clip->samples.size() / 2);
    std::memcpy(samples.data(), clip->samples.data(), clip->samples.size());
    const auto cyclesIn = [&](size_t second) {
        int cycles = 0;
        // Counts the upward crossings of zero, one for each cycle. It starts one sample in, so
        // that i - 1 stays within the same second.
        for (size_t i = second * size_t(clip->sampleRate) + 1; i < (second + 1) * size_t(clip->sampleRate); ++i)
            cycles += samples[i - 1] < 0 && samples[i] >= 0;
        return cycles;
    };
    // A cycle cut by the border of a second may be missed or added, hence the tolerance of one
    // around 220 and 440.
    EXPECT_NEAR(cyclesIn(1), 220, 1);
    EXPECT_LT(cyclesIn(2), 20);
    EXPECT_NEAR(cyclesIn(3), 440, 1);
}

TEST_F(PackerTest, ABrokenRecipeIsNamedWithItsLine)
{
    // In the sixth case both passes of 1..2 would make a picture of the same name, as b has no
    // place for the number.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"pictures", "b: {fil: red}", "fil: unknown key"},
        {"pictures", "b: {fill: reddish}", "'reddish' is no colour"},
        {"pictures", "b: {size: 0}", "is no number from 1"},
        {"pictures", "b: {icon: no-such-icon}", "the icon font has no"},
        {"pictures", "b: {like: nothing}", "unknown style"},
        {"pictures", "b: {each: 1..2}", "is already made at"},
        {"sounds", "b: {notes: C4 H4}", "'H4' is no note"},
        {"sounds", "b: {wave: sine]", "flow"},
    };
    for (const auto& [kind, recipe, reason] : cases) {
        const std::string file = "content/" + kind + "/a.yaml";
        // The recipe under test stands on the third line, below a correct one, which is where the
        // message has to point.
        workshop.Write(file, "Folder:\n  a: {}\n  " + recipe);
        EXPECT_THAT(workshop.Errors(), AllOf(testing::StartsWith(file + ":3: "), HasSubstr(reason)));
        // Clears the fault, or the last broken picture would still be reported when the cases move
        // on to sounds.
        workshop.Write(file, "{}");
    }
}

} // namespace
} // namespace orvex
