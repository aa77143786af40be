/*
 * Drives four sort keys through two checks: first the size of their words in three languages and
 * five shapes, then, at phone size, that a tap leaves exactly one key on. The language and the
 * screen are shared state, so they are set before the taps and the screen is widened again at the
 * end.
 */
#include "support/SortKeys.h"

#include "foundation/StringData.h"
#include "platform/device/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "ui/filters/UISortConditionIcon.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvex {

void ExpectTheFourSortKeysKeepTheirSizeAndStayOneGroup(Driver& player, const Component& root,
                                                       const std::string& picture)
{
    const auto keys = root.GetComponentsInChildren<UISortConditionIcon>();
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_EQ(keys.Count(), 4);
    // Compares each label with its own set size, so the shape's width and height are not needed.
    const auto atTheirSize = [&](int, int) {
        for (const auto& key : keys)
            for (const auto& label : key->GetComponentsInChildren<Label>())
                EXPECT_EQ(label->shownFontSize(), float(label->fontSize()))
                    << '"' << label->plainText() << "\" shrinks";
    };
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH, LANGUAGE::INDONESIAN}) {
        SCOPED_TRACE(EnumName(language));
        StringData::currentLanguage(language);
        player.ScreenshotShapes(language == LANGUAGE::FRENCH ? picture : "",
                                {{1280, 720}, {432, 768}, {390, 844}, {432, 540}, {540, 540}}, atTheirSize);
    }
    StringData::currentLanguage(LANGUAGE::ENGLISH);
    Screen::Resize(390, 844);
    player.Step(2);
    const auto on = [&] {
        // Lists all four states in tree order, so a comparison catches a second key left on as
        // well as a wrong one.
        std::vector<bool> states;
        for (const auto& key : keys)
            states.push_back(key->GetComponent<Toggle>()->isOn());
        return states;
    };
    player.Tap(ByText(StringData::GetLocalizedString("STRING_TEAM_SERIES")));
    EXPECT_EQ(on(), (std::vector<bool>{false, false, false, true})) << "a key of the second line left the first on";
    player.Tap(ByText(StringData::GetLocalizedString("STRING_TEAM_POWER")));
    EXPECT_EQ(on(), (std::vector<bool>{true, false, false, false}));
    Screen::Resize(1280, 720);
    player.Step(2);
}

} // namespace orvex
