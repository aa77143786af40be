/*
 * Spawns the league's result panel and the rift's result block from their layouts and checks what
 * a player would see on them. Each test first writes the standing before and after a battle into
 * the league's or rift's manager, then hands the view an end reply and reads nodes by name through
 * Shows, TextOf and LineOf. The order counts, since the views take old values from the managers
 * and not from the reply. Parts of the league panel appear over time, so its tests run the world
 * for set spans between checks.
 */
#include "features/pvp/DimRiftManager.h"
#include "features/pvp/DimWarManager.h"
#include "foundation/StringData.h"
#include "hud/results/UIDimRiftResult.h"
#include "hud/results/UIDimRiftWinProgress.h"
#include "hud/results/UIDimWarResult.h"
#include "hud/results/UIPanelArenaResult.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Destruction.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "protocol/league/League.h"
#include "protocol/rift/Rift.h"
#include "support/Content.h"
#include "support/GameContent.h"
#include "ui/UIGridRoot.h"

namespace orvex {
namespace {

Handle<Node> MakeCanvas()
{
    const Handle<Node> canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    return canvas;
}

/// Each name of the path is looked for among the descendants of the one before.
Handle<Node> Find(Handle<Node> node, const std::string& path)
{
    // A name that is not found leaves node null and the rest of the path is skipped, so the result
    // is null. Names need not be direct children: "Upgrade/New" finds New at any depth below
    // Upgrade.
    for (const auto& name : Text::Split(path, "/")) {
        if (node)
            node = node->FindDescendant(name);
    }
    return node;
}

bool Shows(const Handle<Node>& root, const std::string& path)
{
    const auto node = Find(root, path);
    // A missing node counts as not shown, so a false answer does not prove that the layout has the
    // node.
    return node && node->activeInHierarchy();
}

std::string TextOf(const Handle<Node>& root, const std::string& path)
{
    // The node and its label must exist, as neither is checked. The text is read even while the
    // node is hidden.
    return Find(root, path)->GetComponent<Label>()->text();
}

/// What the shown labels below the node read, in their order.
std::string LineOf(const Handle<Node>& root, const std::string& path)
{
    List<std::string> words;
    for (const auto& label : Find(root, path)->GetComponentsInChildren<Label>()) {
        if (label->node()->activeInHierarchy())
            words.Add(label->text());
    }
    return Text::Join(" ", words);
}

TEST(LeagueShare, TheShareOfRankedPlayersRisesToTheNextTenth)
{
    struct Case {
        int rank, users;
        std::optional<float> share;
    };
    // 37 of 1200 is 3.083 percent and rises to 3.1, and 1 of 3 is 33.33 and rises to 33.4, while 5
    // of 200 is exactly 2.5 and stays. Without players there is no share at all, which also avoids
    // a division by zero.
    for (const auto& [rank, users, share] :
         {Case{37, 1200, 3.1f}, Case{1, 3, 33.4f}, Case{5, 200, 2.5f}, Case{1, 1, 100}, Case{3, 0, std::nullopt}}) {
        EXPECT_EQ(UIDimWarResult::RankShare(rank, users), share) << rank << " of " << users;
    }
}

/// The league's result panel with its block, filled as the battle overlay fills it.
class LeagueResult : public GameContentTest {
protected:
    // Hidden from the start, so what Shows finds later was brought up by InitDimWarResult.
    LeagueResult() { panel->SetActive(false); }

    /// The standing before the battle, and the reply that changes it as the handler does.
    P_DIM_WAR_END_ACK Standing(int pointsBefore, int points, int rankBefore, int rank, int users, bool isWin)
    {
        // The old value is written before the new one because the panel compares the two, and the
        // reply carries no former rank. As the call stands in the argument of InitDimWarResult,
        // the manager is up to date before the panel reads it.
        const auto league = DimWarManager::Instance();
        league->point().Value(pointsBefore);
        league->point().Value(points);
        league->rank().Value(rankBefore);
        league->rank().ResetPrevalue();
        league->rank().Value(rank);
        league->userCount().Value(users);
        return P_DIM_WAR_END_ACK::CreateBuilder()
            .SetIsWin(isWin)
            .SetGainPoint(points - pointsBefore)
            .SetPoint(points)
            .SetRank(rank)
            .SetUserCount(users)
            .BuildPartial();
    }

    int RewardIcons() const
    {
        // Needs the reward grid in the layout, so a test that destroys the grid cannot call this.
        return panel->node()->FindDescendant("Body")->GetComponentInChildren<UIGridRoot>()->itemCount();
    }

    // The order of these members matters: the panel is spawned under the canvas, and root is taken
    // from the panel.
    Handle<Node> canvas = MakeCanvas();
    Handle<UIPanelArenaResult> panel = Spawn<UIPanelArenaResult>("010_Bundles/UI/Ingame/ArenaResultPanel", canvas);
    Handle<Node> root = panel->node();
};

TEST_F(LeagueResult, AWinOfNoPointsShowsTheWinAndNoRewardAndAFirstRankNoChange)
{
    // A former rank of 0 stands for unranked. Equal points before and after make a gain of 0,
    // which is neither gained nor lost and earns no icon.
    panel->InitDimWarResult(Standing(500, 500, 0, 12, 40, true));
    // Long enough for the timed parts to have appeared, so what is still hidden now is hidden for
    // good reason and not merely late.
    world.RunSeconds(2.5f);
    EXPECT_TRUE(Shows(root, "Win"));
    EXPECT_FALSE(Shows(root, "Lose"));
    EXPECT_FALSE(Shows(root, "Gained"));
    EXPECT_FALSE(Shows(root, "Lost"));
    EXPECT_EQ(RewardIcons(), 0);
    EXPECT_EQ(TextOf(root, "Before"), "12") << "Unranked before: only the new place";
    EXPECT_FALSE(Shows(root, "Changed"));
}

/// An unchanged place stands in the not-improved pair, and reads once, where the line read "Ranking 13 13 (100%)".
TEST_F(LeagueResult, AnUnchangedPlaceReadsOnceWithItsShareAndWithoutTheChangeMark)
{
    panel->InitDimWarResult(Standing(0, 20, 13, 13, 13, true));
    world.RunSeconds(0.1f);
    EXPECT_EQ(TextOf(root, "Before"), "13");
    // Looks at the node's own switch, not at its parents', so the choice between the pair can be
    // checked whether or not the parents are shown yet.
    EXPECT_TRUE(Find(root, "Down")->activeSelf());
    EXPECT_FALSE(Find(root, "Up")->activeSelf());
    EXPECT_EQ(TextOf(root, "Down"), "13");
    EXPECT_FALSE(Shows(root, "Changed"));
    // Before and Down both hold 13, but the shown labels read it once. Place 13 of 13 players
    // makes the 100%.
    EXPECT_EQ(LineOf(root, "Ranking"), "Ranking 13 (100%)");
}

TEST_F(LeagueResult, ALossShowsWhatItCostAndTheBarRespansOnceItFallsBelowTheRank)
{
    // League 3 starts at 120 points and league 2 at 55.
    panel->InitDimWarResult(Standing(125, 110, 30, 37, 1200, false));
    EXPECT_TRUE(Shows(root, "Lose"));
    EXPECT_TRUE(Shows(root, "Upgrade/New"));
    EXPECT_EQ(TextOf(root, "Lost"), "(-15)");
    EXPECT_EQ(TextOf(root, "Before"), "30");
    EXPECT_TRUE(Shows(root, "Down"));
    EXPECT_FALSE(Shows(root, "Up"));
    EXPECT_EQ(TextOf(root, "Down"), "37");
    EXPECT_EQ(TextOf(root, "DownShare"), "(3.1%)");
    EXPECT_TRUE(Shows(root, "Changed"));

    world.RunSeconds(1.05f);
    EXPECT_EQ(LineOf(root, "Ranking"), "Ranking 30 37 (3.1%)");
    // The slider is fetched once and read again later, as the same bar changes its span from
    // 120–195 to 55–120 when the count drops from 125 to 110 and passes 120.
    const auto bar = Find(root, "League")->GetComponentInChildren<Slider>();
    EXPECT_EQ(bar->minValue(), 120) << "From the start of the rank of the points before the battle";
    EXPECT_EQ(bar->maxValue(), 195) << "To the start of the next";
    world.RunSeconds(0.1f);
    EXPECT_EQ(RewardIcons(), 1) << "A loss shows its points as well";
    EXPECT_FALSE(Shows(root, "RankUp"));
    world.RunSeconds(1.5f);
    EXPECT_TRUE(Shows(root, "RankUp")) << "The count fell below league 3";
    EXPECT_EQ(bar->minValue(), 55);
    EXPECT_EQ(bar->maxValue(), 120);
    EXPECT_EQ(TextOf(root, "Points"), "110");
    // The progress is the points against the start of the next league, which after the fall is
    // league 3 at 120.
    EXPECT_EQ(TextOf(root, "Progress"), "110 / 120");
}

/// The rift's result block, over the rift's state as the end reply's handler leaves it.
class RiftResult : public GameContentTest {
protected:
    /// Each value, then what the battle made of it.
    static void Move(ObInt& value, int before, int after)
    {
        value.Value(before);
        value.ResetPrevalue();
        value.Value(after);
    }

    static P_DIM_RIFT_END_ACK Reply(bool isWin, int energy)
    {
        // Sets just the two fields the tests vary, and BuildPartial accepts a message whose other
        // fields are unset.
        return P_DIM_RIFT_END_ACK::CreateBuilder().SetIsWin(isWin).SetGainDEnergy(energy).BuildPartial();
    }

    List<bool> Marks(const std::string& progress, const std::string& kind) const
    {
        // Asks for all five pips of the layout, whatever the number of matches. An empty kind asks
        // whether the pip itself shows, otherwise the mark of that name below it.
        List<bool> marks;
        for (int pip = 0; pip < 5; ++pip)
            marks.Add(Shows(root, progress + "/Pip" + std::to_string(pip) + (kind.empty() ? "" : "/" + kind)));
        return marks;
    }

    Handle<Node> canvas = MakeCanvas();
    Handle<UIDimRiftResult> block = Spawn<UIDimRiftResult>("010_Bundles/UI/Ingame/RiftResultBlock", canvas);
    Handle<Node> root = block->node();
    Handle<DimRiftManager> rift = DimRiftManager::Instance();
};

TEST(RiftResultText, TheEnergyEarnedCarriesOneSignAndCommas)
{
    EXPECT_EQ(UIDimRiftResult::SignedAmount(1234), "+1,234");
    // Zero takes the plus sign too, so only a negative amount goes without it.
    EXPECT_EQ(UIDimRiftResult::SignedAmount(0), "+0");
    EXPECT_EQ(UIDimRiftResult::SignedAmount(-56), "-56");
}

TEST_F(RiftResult, AProgressOfNoneOfThreeMarksTheFirstMatch)
{
    // Shows needs all parents active, so with the block hidden each mark would read false.
    // InitProgress is called directly here, without a reply or the manager's state.
    block->SetActive(true);
    const auto progress = Find(root, "Normal")->GetComponent<UIDimRiftWinProgress>();
    progress->InitProgress(0, 3);
    EXPECT_EQ(Marks("Normal", ""), (List<bool>{true, true, true, false, false}));
    EXPECT_EQ(Marks("Normal", "Now"), (List<bool>{true, false, false, false, false}));
    EXPECT_EQ(Marks("Normal", "Won"), (List<bool>{false, false, false, false, false}));
    const auto line = Find(root, "Normal/Line")->GetComponent<Slider>();
    // Three pips have two gaps between them, so the line runs from 0 to 2.
    EXPECT_EQ(line->maxValue(), 2);
    EXPECT_EQ(line->value(), 0);
    EXPECT_NE(TextOf(root, "Normal/Caption").find("0/3"), std::string::npos);
    EXPECT_FALSE(Shows(root, "Normal/NoWin"));
}

TEST_F(RiftResult, ALossFromNoWinsShowsTheZeroProgressAndALostSeriesItsFailedMatch)
{
    // Normal wins stay at 0 and no series is under way, so the loss is shown on the normal
    // progress.
    Move(rift->RiftStageNo(), 2, 2);
    Move(rift->NormalWinCount(), 0, 0);
    Move(rift->PromotionWinCount(), 0, 0);
    block->InitDimRiftResult(Reply(false, -20));
    EXPECT_TRUE(Shows(root, "Normal"));
    EXPECT_FALSE(Shows(root, "Promotion/Series"));
    EXPECT_TRUE(Shows(root, "Normal/NoWin"));
    EXPECT_EQ(Marks("Normal", "Now"), (List<bool>{false, false, false, false, false})) << "No match stands next";
    EXPECT_EQ(TextOf(root, "Earned"), "-20");

    // The second match of a series of two is lost with one won: only its mark shows.
    Move(rift->NormalWinCount(), 3, 0);
    // One match was won before the series was lost, so the failed one is the second, which is
    // index 1 and Fail1.
    Move(rift->PromotionWinCount(), 1, 0);
    block->InitDimRiftResult(Reply(false, 5));
    EXPECT_FALSE(Shows(root, "Normal"));
    EXPECT_TRUE(Shows(root, "Promotion/Series"));
    List<bool> failed;
    for (int match = 0; match < 5; ++match)
        failed.Add(Shows(root, "Promotion/Failed/Fail" + std::to_string(match)));
    EXPECT_EQ(failed, (List<bool>{false, true, false, false, false}));
}

/// The caption of the quest's reward stands the quest's name, which commands, after the word for the reward, so that
/// it reads in every language.
TEST_F(RiftResult, TheQuestsRewardIsCaptionedWithTheQuestsNameAsItStands)
{
    const struct {
        LANGUAGE language;
        const char* caption;
    } cases[] = {
        {LANGUAGE::ENGLISH, "Reward: Gather 10,000 rift energy"},
        {LANGUAGE::FRENCH, "Récompense : Rassemblez 10\u202f000 d'énergie de faille"},
        {LANGUAGE::INDONESIAN, "Hadiah: Kumpulkan 10.000 energi celah"},
        {LANGUAGE::KOREAN, "균열 에너지 10,000 모으기 보상"},
    };
    Move(rift->RiftStageNo(), 2, 2);
    rift->CurrRiftDEnergyQuestId().Value(1);
    for (const auto& [language, caption] : cases) {
        // The language is set before the block is filled, because the caption is composed during
        // InitDimRiftResult.
        StringData::currentLanguage(language);
        block->InitDimRiftResult(Reply(true, 30));
        EXPECT_EQ(TextOf(root, "Next"), caption);
    }
    // The language is static and would carry over to later tests.
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

TEST_F(LeagueResult, ALayoutWithoutItsRewardGridStillShowsTheOutcome)
{
    // Removed at once and before the panel is filled, so the panel already has to do without the
    // grid. The 30 points gained would otherwise put an icon there.
    DestroyImmediate(root->FindDescendant("Body")->GetComponentInChildren<UIGridRoot>()->node());
    panel->InitDimWarResult(Standing(500, 530, 20, 12, 40, true));
    world.RunSeconds(2.5f);
    EXPECT_TRUE(Shows(root, "Win"));
    EXPECT_EQ(TextOf(root, "Points"), "530");
}

TEST_F(RiftResult, ALayoutWithoutItsPointIconStillShowsTheOutcome)
{
    Move(rift->RiftStageNo(), 2, 2);
    Move(rift->NormalWinCount(), 0, 1);
    // The reply below grants 5 rift points, so the block has a reason to look for the icon that is
    // gone.
    DestroyImmediate(Find(root, "RiftPoints"));
    block->SetActive(true);
    block->InitDimRiftResult(
        P_DIM_RIFT_END_ACK::CreateBuilder().SetIsWin(true).SetGainDEnergy(30).SetGainDimRiftPoint(5).BuildPartial());
    // Lets the timed part run as well, since a missing icon could matter there and not just while
    // the block is filled.
    world.RunSeconds(2);
    EXPECT_EQ(TextOf(root, "Earned"), "+30");
    EXPECT_TRUE(Shows(root, "Normal"));
}

} // namespace
} // namespace orvex
