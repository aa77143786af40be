/*
 * Checks the texts and reward icons of the mission briefing popup for the two things it can
 * announce, the first clear of a stage and a quest. The fixture opens the popup before a test's
 * body runs, and each test then sets that one popup up several times, so a later setup must also
 * replace what an earlier one left behind. Expected icon counts are read from the reward table, so
 * they follow the table's data.
 */
#include "platform/ui/Label.h"
#include "screens/stages/UIPopupMissionBriefing.h"
#include "support/WindowTest.h"
#include "tables/records/rewards/RewardPackData.h"
#include "ui/UIGridRoot.h"

namespace orvex {
namespace {

// The first clear's packs are numbered from this id: plus 10, 11 and 12 for difficulties 0, 1 and
// 2, so Hard expects pack 601030011.
constexpr int Stage13 = 601030000;

class MissionBriefing : public WindowTest {
protected:
    static std::string TextOf(const std::string& field)
    {
        return ByField("UIPopupMissionBriefing", field).Shown()[0]->GetComponent<Label>()->text();
    }

    static int IconCount()
    {
        return ByField("UIPopupMissionBriefing", "m_gridRoot").Shown()[0]->GetComponent<UIGridRoot>()->itemCount();
    }

    // Adds up the items of every group, so a pack with groups of 3 and 1 items counts 4. The pack
    // must exist, since its record is used unchecked.
    static int EntriesOf(int pack)
    {
        int count = 0;
        const auto record = RewardPackData::GetTableData(pack);
        for (const auto& group : record->groups())
            count += group->items().Count();
        return count;
    }

    Handle<UIPopupMissionBriefing> popup = Open<UIPopupMissionBriefing>("MISSION_BRIEFING");
};

TEST_F(MissionBriefing, AStagesFirstClearNamesItsAreaStageAndDifficulty)
{
    struct Case {
        int difficulty;
        std::string stage, title, content;
        int pack;
    };
    // A stage of "1", without a dash, reads as 1-0 in the content. An empty stage leaves both
    // texts blank, and its pack of 0 stands for no icons.
    const Case cases[] = {
        {0, "1-3", "Area 1 reward (Normal)", "Your reward for clearing stage 1-3 on Normal.", Stage13 + 10},
        {1, "1-3", "Area 1 reward (Hard)", "Your reward for clearing stage 1-3 on Hard.", Stage13 + 11},
        {2, "1-3", "Area 1 reward (Hell)", "Your reward for clearing stage 1-3 on Hell.", Stage13 + 12},
        {0, "1", "Area 1 reward (Normal)", "Your reward for clearing stage 1-0 on Normal.", Stage13 + 10},
        {0, "", "", "", 0},
    };
    for (const auto& [difficulty, stage, title, content, pack] : cases) {
        SCOPED_TRACE(stage + " on " + std::to_string(difficulty));
        popup->InitMissionBriefing(Stage13, difficulty, stage);
        world.RunFrames(1);
        EXPECT_EQ(TextOf("m_txtMissionTitle"), title);
        EXPECT_EQ(TextOf("m_txtMissionContent"), content);
        // Stops the test before EntriesOf would read a record that is not there; pack 0 has none
        // to look up.
        ASSERT_TRUE(pack == 0 || RewardPackData::GetTableData(pack));
        EXPECT_EQ(IconCount(), pack == 0 ? 0 : EntriesOf(pack));
    }
    popup->InitMissionBriefing(Stage13, 2, "1-3");
    player.Screenshot("stages/briefing");
    player.Tap(ByMethod("UIPopupMissionBriefing.OnClickConfirm"));
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(MissionBriefing, AQuestShowsItsTextsAndEveryEntryOfItsPack)
{
    const auto quest = MakeRef<QuestData>();
    quest->SetName("STRING_CODE_STAGE_CLEAR_REWARD_TITLE");
    quest->SetDesc("Collect five heroes of a series.");
    quest->SetQuestRewardID(Stage13 + 10);
    popup->InitMissionBriefing(quest);
    world.RunFrames(1);
    // The quest's name goes through the text table but gets no arguments, so the placeholders that
    // a stage's briefing fills stay visible.
    EXPECT_EQ(TextOf("m_txtMissionTitle"), "Area {0} reward ({1})") << "an id shows its text";
    EXPECT_EQ(TextOf("m_txtMissionContent"), "Collect five heroes of a series.") << "other text shows as it is";
    EXPECT_EQ(IconCount(), EntriesOf(Stage13 + 10));

    // A quest without a pack must drop the icons of the setup before it and still keep its
    // description.
    quest->SetQuestRewardID(0);
    popup->InitMissionBriefing(quest);
    EXPECT_EQ(IconCount(), 0);
    EXPECT_EQ(TextOf("m_txtMissionContent"), "Collect five heroes of a series.");

    // A null quest is accepted and blanks the title.
    popup->InitMissionBriefing(Ref<const QuestData>());
    EXPECT_EQ(TextOf("m_txtMissionTitle"), "");
}

} // namespace
} // namespace orvex
