/*
 * Opens the gacha result popup with draws of 7, 2 and 12 rewards in turn and counts the visible
 * icons, so that leftovers of a longer draw and the limit of ten both show.
 */
#include "features/shop/UIPopupNormalGacha.h"
#include "protocol/common/MakeReward.h"
#include "support/WindowTest.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {
namespace {

class NormalGacha : public WindowTest {
protected:
    static List<S_REWARD> Golds(int count)
    {
        List<S_REWARD> rewards;
        // Amounts rise by 100, so a text names its reward: x200 is the second, x700 the seventh
        // and x1,100 the eleventh, the first past the limit.
        for (int i = 1; i <= count; ++i)
            rewards.Add(MakeReward(ERewardType::RW_GOLD, 0, 100 * i));
        return rewards;
    }

    static int ShownIcons() { return ByEntries("UIPopupNormalGacha", "m_arCompRewardItem").Shown().Count(); }
};

TEST_F(NormalGacha, EachResultHasItsIconAndAShorterDrawHidesTheIconsOfTheLongerOneBefore)
{
    UIPopupNormalGacha::Open(Golds(7));
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_EQ(ShownIcons(), 7);
    player.Screenshot("shop/gacha-result");

    UIPopupNormalGacha::Open(Golds(2));
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_EQ(ShownIcons(), 2);
    EXPECT_TRUE(player.Sees(ByText("x200")));
    EXPECT_FALSE(player.Sees(ByText("x700")));

    // The popup holds ten; the rest of a longer list is not shown.
    UIPopupNormalGacha::Open(Golds(12));
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_EQ(ShownIcons(), 10);
    EXPECT_FALSE(player.Sees(ByText("x1,100")));
}

} // namespace
} // namespace orvex
