#include "assets/EncryptPrefs.h"
#include "foundation/Settings.h"
#include "foundation/SoundManager.h"
#include "foundation/StringData.h"
#include "lobby/account/UIOptionWindow.h"
#include "platform/render/Quality.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "startup/EngineManager.h"
#include "tables/Vorn5DataManager.h"
#include "tests/support/ScreenFaults.h"
#include "tests/support/WindowTest.h"

namespace orvex {

namespace {

class OptionWindow : public WindowTest {
protected:
    /// With its mixer, which the volumes are written to.
    Handle<Node> sound = Spawn("Resource/SoundManager");

    Handle<UIOptionWindow> OpenOptions() { return Open<UIOptionWindow>("OPTION"); }

    static Handle<Slider> SliderOf(const std::string& field)
    {
        return ByField("UIOptionWindow", field).Shown()[0]->GetComponent<Slider>();
    }
};

} // namespace

// The sliders of the template stand at these levels; a device at them made closing apply level 0.
TEST_F(OptionWindow, ClosingKeepsTheLevelsThatThePlayerDidNotTouch)
{
    Quality::level(5);
    EngineManager::SetFrameRate(4);
    EngineManager::SetScreenResolution(3);
    EncryptPrefs::DeleteKey("KEY_FRAME_RATE");

    OpenOptions();
    player.Screenshot("lobby/options-game");
    player.Back();

    EXPECT_EQ(Quality::level(), 5);
    EXPECT_EQ(EngineManager::frameRateLevel(), 4);
    EXPECT_EQ(EngineManager::ScreenResolutionLevel(), 3);
    EXPECT_EQ(EncryptPrefs::GetInt("KEY_FRAME_RATE", -1), 4);
}

TEST_F(OptionWindow, AFrameRateIsOnlyChosenUntilTheWindowCloses)
{
    EngineManager::SetFrameRate(4);
    const auto options = OpenOptions();
    player.Drag(ByField("UIOptionWindow", "m_sliderFrame"), {-90, 0});
    options->OnSliderFrameRates(2.9f);
    EXPECT_EQ(options->selectedFrameRate(), 2);
    EXPECT_EQ(EngineManager::frameRateLevel(), 4);
    EXPECT_TRUE(player.Sees(ByText("Medium")));

    player.Tap(ByMethod("UIOptionWindow.OnClickClose"));
    EXPECT_EQ(EngineManager::frameRateLevel(), 2);
    EXPECT_EQ(EncryptPrefs::GetInt("KEY_FRAME_RATE", -1), 2);
}

TEST_F(OptionWindow, MusicChangesAtOnceAndTheBackKeySavesItLikeTheCloseButton)
{
    player.Step(); // The mixer takes the stored volumes on its first frame.
    const auto sound = SoundManager::Instance();
    OpenOptions();
    SliderOf("m_sliderBGM")->value(0.755f);
    EXPECT_NEAR(sound->volumeBGM(), 0.755f, 0.01f);
    EXPECT_TRUE(player.Sees(ByText("75")));
    EXPECT_FALSE(EncryptPrefs::HasKey(SoundManager::PREFS_KEY_VOLUME_BGM));

    player.Back();
    EXPECT_NEAR(EncryptPrefs::GetFloat(SoundManager::PREFS_KEY_VOLUME_BGM), 0.755f, 0.01f);
}

TEST_F(OptionWindow, LevelsAreNamedFromVeryLowToUltra)
{
    struct Case {
        int level;
        std::string quality;
        std::string frameRate;
    };
    for (const auto& [level, quality, frameRate] : {Case{0, "Very low", "Very low"}, Case{1, "Very low", "Low"},
                                                    Case{4, "High", "Ultra"}, Case{5, "Ultra", "Ultra"}}) {
        EXPECT_EQ(UIOptionWindow::GraphicQualityName(level), quality) << level;
        EXPECT_EQ(UIOptionWindow::LevelName(level), frameRate) << level;
    }
}

TEST_F(OptionWindow, SwitchesAndTheLanguageApplyAtOnce)
{
    Vorn5DataManager::isIdleSuggestionOn(true);
    EngineManager::SetScreenResolution(3);
    const auto options = OpenOptions();
    player.Tap(ByField("UIOptionWindow", "m_toggleIdleSuggestion"));
    EXPECT_FALSE(Vorn5DataManager::isIdleSuggestionOn());
    EXPECT_TRUE(player.Sees(ByField("UIOptionWindow", "m_txtIdleSuggestionOff")));

    player.Tap(ByText("Language"));
    EXPECT_EQ(options->category(), UIOptionWindow::CATEGORY::LANGUAGE);
    player.Screenshot("lobby/options-language");
    const auto languages = ByField("UIOptionWindow", "m_dropLanguage").Shown()[0]->GetComponent<Dropdown>();
    EXPECT_EQ(languages->options().Count(), 6);
    languages->value(languages->options().FindIndex([](const std::string& name) { return name == "FRANÇAIS"; }));
    EXPECT_EQ(StringData::currentLanguage(), LANGUAGE::FRENCH);
    EXPECT_TRUE(player.Sees(ByText("Langue")));
    // The level names that the code writes follow as well.
    player.Tap(ByText("Jeu"));
    EXPECT_TRUE(player.Sees(ByText("Haute")));
    EXPECT_FALSE(player.Sees(ByText("High")));
    player.Tap(ByText("Langue"));

    languages->value(languages->options().FindIndex([](const std::string& name) { return name == "ENGLISH"; }));
    player.Tap(ByText("Account"));
    player.Screenshot("lobby/options-account");
    // The build label, and the number that the login screen shows beside it.
    EXPECT_TRUE(player.Sees(ByText(Settings::current().buildLabel)));
    EXPECT_TRUE(player.Sees(ByText("v" + Vorn5DataManager::BundleVersion().ToString())));
    player.Tap(ByMethod("UIOptionWindow.OnClickCopy"));
    EXPECT_TRUE(player.Sees(ByText("Your game ID has been copied.")));
}

/// Each slider's reading keeps its size at every level in every language, a long one taking a second line, where the
/// Indonesian "Sangat rendah" beside "Ultra" and "Tinggi" was drawn smaller to fit its box.
TEST_F(OptionWindow, EveryReadingKeepsItsSizeAtEveryLevelInEveryLanguage)
{
    struct Reading {
        const char* slider;
        const char* label;
        int levels;
    };
    constexpr Reading Readings[] = {{"m_sliderGraphic", "m_txtGraphic", 5},
                                    {"m_sliderFrame", "m_txtFrame", 4},
                                    {"m_sliderResolution", "m_txtResolution", 4}};
    OpenOptions();
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH, LANGUAGE::KOREAN, LANGUAGE::INDONESIAN,
                                    LANGUAGE::TAIWAN, LANGUAGE::THAI}) {
        StringData::currentLanguage(language);
        SCOPED_TRACE(EnumName(language));
        player.ScreenshotShapes("", {{1280, 720}, {432, 768}}, [&](int, int) {
            for (const auto& [slider, field, levels] : Readings) {
                for (int level = 0; level <= levels; ++level) {
                    SliderOf(slider)->value(static_cast<float>(level));
                    player.Step(2);
                    const auto label = ByField("UIOptionWindow", field).Shown()[0]->GetComponent<Label>();
                    EXPECT_EQ(label->shownFontSize(), label->fontSize()) << '"' << label->plainText() << "\" shrinks";
                    EXPECT_FALSE(label->overflows()) << '"' << label->plainText() << "\" runs past its box";
                }
            }
        });
    }
    StringData::currentLanguage(LANGUAGE::INDONESIAN);
    SliderOf("m_sliderGraphic")->value(0);
    player.ScreenshotShapes("lobby/options-very-low-indonesian", {{1280, 720}, {432, 768}}, [](int, int) {});
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

/// Each tab's page stands in a window as tall as it needs, up to the screen's, so that a narrow phone shows the game's
/// switches and the tutorial's button without scrolling, where its window of 600 units scrolled with a third of the
/// screen unused, and the language's page is not left mostly empty below its few lines.
TEST_F(OptionWindow, EachTabTakesTheHeightItNeedsUpToTheScreens)
{
    constexpr float MostEmptyBand = 80;
    OpenOptions();
    player.ScreenshotShapes("lobby/options", {{432, 768}, {720, 1280}, {1280, 720}, {1024, 768}}, [&](int, int) {
        EXPECT_TRUE(player.CanTap(ByMethod("UIOptionWindow.OnClickTutorial"))) << "the game's page scrolls";
        // The tutorial's button reads at the size of the switches' names above it, where it was drawn smaller.
        const auto tutorial = ByMethod("UIOptionWindow.OnClickTutorial").Shown()[0]->GetComponentInChildren<Label>();
        EXPECT_EQ(tutorial->shownFontSize(), ByText("Lobby hints").Shown()[0]->GetComponent<Label>()->shownFontSize());
        for (const char* tab : {"Game", "Language", "Account"}) {
            SCOPED_TRACE(tab);
            player.Tap(ByText(tab));
            EXPECT_LE(LargestEmptyBand("OPTION").height, MostEmptyBand) << LargestEmptyBand("OPTION").where;
        }
        player.Tap(ByText("Game"));
    });
}

} // namespace orvex
