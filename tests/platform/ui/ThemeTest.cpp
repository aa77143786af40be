/*
 * Plays through the gallery of themed controls as a user would, with taps, drags and typing, and
 * checks what the controls show and report. The controls come from a bundle, so the tests find
 * them by node name or visible text, and renaming either there breaks them here. A test adds its
 * listeners first, acts through `player`, and then compares what the listeners gathered.
 */
#include "platform/device/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "support/Content.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using testing::ElementsAre;

class Theme : public testing::Test {
protected:
    // Looks at any depth below the gallery, so the name has to be there.
    template <class T>
    Handle<T> Get(std::string_view name)
    {
        return gallery->FindDescendant(name)->GetComponent<T>();
    }

    // Declared first because `player` is built on it. Each test gets a new world and gallery, so
    // no choice or scroll carries over.
    World world;
    Driver player{world};
    Handle<Node> gallery = Spawn("010_Bundles/UI/Theme/Gallery");
};

TEST_F(Theme, GalleryIsWholeOnScreensOfEveryShape)
{
    // The test yields five pictures and asserts nothing itself.
    player.Screenshot("theme/gallery");
    player.Tap(ByName("Language"));
    player.Screenshot("theme/dropdown");
    player.TapAt({5, 5});

    gallery->Find("Popup")->SetActive(true);
    player.Screenshot("theme/popup");
    // The popup stays open through both sizes, whose ratios of 1.33 and about 2.17 lie to either
    // side of the 1.78 of 1280 x 720.
    Screen::Resize(1024, 768);
    player.Screenshot("theme/popup-narrow");
    Screen::Resize(1920, 886);
    player.Screenshot("theme/popup-wide");
}

TEST_F(Theme, DropdownOpensOverEverythingAndReportsOnlyAChange)
{
    const Handle<Dropdown> dropdown = Get<Dropdown>("Language");
    std::vector<int> chosen;
    dropdown->onValueChanged.Add(Forever, [&](int value) { chosen.push_back(value); });

    player.Tap(dropdown);
    // The open list keeps taps from the button beneath it.
    EXPECT_FALSE(player.CanTap(ByText("Battle")));
    player.ScrollTo(ByText("Español"));
    player.Tap(ByText("Español"));
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_EQ(dropdown->caption()->text(), "Español");

    // Español is option 7 and already chosen, so picking it again reports nothing, and neither
    // does asking for 99. Only the change to 1 adds to the log.
    player.Tap(dropdown);
    player.Tap(ByText("Español"));
    dropdown->value(99);
    dropdown->value(1);
    EXPECT_THAT(chosen, ElementsAre(7, 1));
}

/// A list that is no longer in front, hidden or left out of the drawing, does not hold the dropdown open:
/// the next tap on the field opens a list that takes a choice. A settings dropdown stopped opening for good so.
TEST_F(Theme, DropdownOpensAgainWhateverBecameOfItsList)
{
    const Handle<Dropdown> dropdown = Get<Dropdown>("Language");
    const std::vector<std::pair<const char*, std::function<void(Node&)>>> fates = {
        {"hidden", [](Node& list) { list.SetActive(false); }},
        {"not drawn", [](Node& list) { list.GetComponent<Canvas>()->enabled(false); }},
    };
    for (const auto& [fate, befall] : fates) {
        SCOPED_TRACE(fate);
        player.Tap(dropdown);
        const Handle<Node> list = dropdown->node()->Find("Open list");
        ASSERT_TRUE(list);
        befall(*list);
        // Lets a frame pass between the list's fate and the next tap.
        player.Step(1);
        player.Tap(dropdown);
        EXPECT_TRUE(dropdown->isOpen());
        player.ScrollTo(ByText("Deutsch"));
        player.Tap(ByText("Deutsch"));
        EXPECT_FALSE(dropdown->isOpen());
        EXPECT_EQ(dropdown->caption()->text(), "Deutsch");
        // Moves the choice off Deutsch, so that the caption check of the next round cannot pass on
        // what this one left.
        dropdown->value(0);
        // The handle is empty if the list has already gone. One that is left would still answer to
        // "Open list" in the next round.
        if (list)
            Destroy(list);
    }
}

TEST_F(Theme, DropdownShowsAPictureBesideTheOptionsThatHaveOne)
{
    const Handle<Dropdown> dropdown = Get<Dropdown>("Language");
    const auto picture = MakeRef<Sprite>();
    dropdown->AddOption("Esperanto", picture);
    dropdown->AddOption("Latin");
    // The two lists run side by side, so an option without a picture still takes a place among the
    // pictures.
    ASSERT_EQ(dropdown->optionPictures().Count(), dropdown->options().Count()) << "The template's options have none";

    player.Tap(dropdown);
    // Goes from the option's label up to its row and down to the picture. It takes the first label
    // shown, so the list must be open.
    const auto pictureOf = [](const std::string& option) {
        return ByText(option).Shown()[0]->parent()->Find("Picture");
    };
    player.ScrollTo(ByText("Latin"));
    EXPECT_TRUE(pictureOf("Esperanto")->activeSelf());
    EXPECT_EQ(pictureOf("Esperanto")->GetComponent<Image>()->sprite(), picture);
    EXPECT_FALSE(pictureOf("Latin")->activeSelf());
    EXPECT_FALSE(pictureOf("Deutsch")->activeSelf());
}

TEST_F(Theme, InputFieldEditsByCharacterWithinItsLimit)
{
    const Handle<InputField> field = Get<InputField>("Nickname");
    std::vector<std::string> ended;
    field->onEndEdit.Add(Forever, [&](std::string text) { ended.push_back(text); });

    // Twelve characters stay: 3 of the opening tag, 2 Hangul, 4 of the closing tag and 3 of " an".
    // Tags count as plain text, and a Hangul syllable counts once despite its three bytes.
    player.Type(field, "<b>불꽃</b> and more");
    EXPECT_EQ(field->textLabel()->plainText(), "<b>불꽃</b> an");
    EXPECT_FALSE(field->placeholder()->enabled());

    player.Type(field, "불꽃a");
    // The caret moves between 꽃 and a, so Backspace takes away 꽃 whole and leaves "불a". Enter ends
    // this edit, and the tap on another control ends the next.
    player.Press(Key::Left);
    player.Press(Key::Backspace);
    player.Press(Key::Enter);
    player.Type(field, "Mira");
    player.Tap(ByText("Battle"));
    EXPECT_THAT(ended, ElementsAre("불a", "Mira"));
}

TEST_F(Theme, SliderFollowsThePointerAndItsHandleFollowsTheValue)
{
    const Handle<Slider> slider = Get<Slider>("Volume");
    player.Tap(slider);
    EXPECT_NEAR(slider->value(), 0.5f, 0.01f);
    EXPECT_NEAR(slider->handleNode()->position().x, slider->node()->position().x, 1);
    // A pull this long reaches the end of the slider, where the value is exactly 1.
    player.Drag(slider, {600, 0});
    EXPECT_EQ(slider->value(), 1);
}

TEST_F(Theme, DraggingAListOverAButtonScrollsWithoutClicking)
{
    const Handle<ScrollView> view = Get<ScrollView>("Letters");
    int clicks = 0;
    Get<Button>("Take 2")->onClick.Add(Forever, [&] { ++clicks; });
    EXPECT_FALSE(player.CanTap(ByName("Take 9")));
    // 1 is the top of the list and 0 the bottom.
    EXPECT_FLOAT_EQ(view->verticalPosition(), 1);

    player.Drag(ByName("Take 2"), {0, -150});
    EXPECT_GT(view->verticalPosition(), 1.05f) << "pulled past the top";
    player.Wait(1);
    EXPECT_NEAR(view->verticalPosition(), 1, 0.001f);

    // Quick enough to leave the list with some speed. Both drags begin on the button, which must
    // still count no click.
    player.Drag(ByName("Take 2"), {0, 100}, 0.1f);
    const float released = view->verticalPosition();
    player.Wait(0.2f);
    EXPECT_LT(view->verticalPosition(), released) << "it coasts";
    EXPECT_EQ(clicks, 0);

    view->verticalScrollbar()->value(0);
    EXPECT_TRUE(player.CanTap(ByName("Take 9")));
}

} // namespace
} // namespace orvex
