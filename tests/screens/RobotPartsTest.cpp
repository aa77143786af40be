#include "net/StandaloneServer.h"
#include "platform/ui/Label.h"
#include "protocol/robot/Robot.h"
#include "screens/robots/RobotStatRows.h"
#include "screens/robots/UIPopupTitanframePartsUpgrade.h"
#include "state/TitanframeInfo.h"
#include "state/UserManager.h"
#include "support/WindowTest.h"
#include "tables/records/robots/TitanframeData.h"
#include "ui/UIGridRoot.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIUpgradeDescItem.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using Texts = std::vector<std::string>;
using PARTS_TYPE = TitanframeInfo::PARTS_TYPE;

/// The offline test account, whose first robot carries its default parts.
class RobotParts : public WindowTest {
protected:
    RobotParts()
    {
        Spawn("Resource/TestAccount");
        const auto server = StandaloneServer::Instance();
        server->ApplyTestAccount(server->userAccountInfo);
        robot = UserManager::GetUserTitanframeInfo(Hearthguard);
    }

    /// Raises the part of a slot to a level, as an ended upgrade leaves it; gives its id.
    int RaisePart(int slot, int level) const
    {
        const int part = robot->GetData()->m_dicDefaultEquip.Get(slot);
        robot->SetTitanframeParts(
            PARTS_TYPE(slot),
            S_TITANFRAME_PARTS::CreateBuilder().SetPartsId(part).SetPartsLv(level).SetEquip(true).Build());
        return part;
    }

    static std::string Field(const char* field)
    {
        const auto nodes = ByField("UIPopupTitanframePartsUpgrade", field).find();
        return nodes.IsEmpty() ? "(none)" : nodes[0]->GetComponent<Label>()->plainText();
    }

    Texts Rows() const
    {
        Texts rows;
        for (const auto& row : popup->GetComponentsInChildren<UIUpgradeDescItem>()) {
            const auto text = [&](const char* name) {
                return row->node()->FindDescendant(name)->GetComponent<Label>()->text();
            };
            rows.push_back(text("Name") + " " + text("Value") + " " + text("Gain"));
        }
        return rows;
    }

    static constexpr int Hearthguard = 303200000;
    Ref<TitanframeInfo> robot;
    Handle<UIPopupTitanframePartsUpgrade> popup =
        Open<UIPopupTitanframePartsUpgrade>(WindowNames::TITANFRAME_PARTS_UPGRADE_POPUP_NAME);
};

TEST_F(RobotParts, TheResultShowsEachPartInTurnAndClosesAfterTheLast)
{
    ASSERT_TRUE(robot);
    const int weapon = RaisePart(1, 3), armor = RaisePart(2, 2);
    popup->InitPopup(Hearthguard, List<int>{weapon, 777, armor});
    world.RunSeconds(0.3f, 0.05f);
    player.Screenshot("robots/parts-upgraded");

    EXPECT_EQ(Field("m_txtTitanframeLevel"), "Lv. 10") << "one plus the levels of the six parts";
    EXPECT_EQ(Field("m_txtPartsLevel"), "Lv. 3 (+1)");
    const Texts weaponRows = Rows();
    ASSERT_FALSE(weaponRows.empty());
    EXPECT_THAT(weaponRows[0], testing::MatchesRegex(R"(Physical Attack \S+ \+\S+)")) << "the weapon's attack rose";

    player.Tap(InWindow(WindowNames::TITANFRAME_PARTS_UPGRADE_POPUP_NAME, ByText("OK")));
    EXPECT_EQ(popup->shownCount(), 2) << "an id that the robot lacks is passed over";
    EXPECT_EQ(Field("m_txtPartsLevel"), "Lv. 3 (+1)") << "still the weapon";
    player.Tap(InWindow(WindowNames::TITANFRAME_PARTS_UPGRADE_POPUP_NAME, ByText("OK")));
    EXPECT_EQ(Field("m_txtPartsLevel"), "Lv. 2 (+1)");
    player.Tap(InWindow(WindowNames::TITANFRAME_PARTS_UPGRADE_POPUP_NAME, ByText("OK")));
    EXPECT_FALSE(popup->node()->activeInHierarchy());
}

TEST_F(RobotParts, StatRowsShowTheTenStatsAboveZeroWithTheirGains)
{
    const auto grid = popup->GetComponentInChildren<UIGridRoot>(true);
    CharacterStats previous, current;
    current.m_fAttackPhysic = 12.346f;
    previous.m_fAttackPhysic = 12;
    current.m_fHP = 12.5f;
    previous.m_fHP = 13;
    current.m_fDodgeRate = 12;
    previous.m_fDodgeRate = 12;
    current.m_fAttackMagic = 50;
    previous.m_fDefencePhysic = 9;
    RobotStatRows::Fill(grid, current, previous);
    world.RunFrames(1);
    EXPECT_THAT(Rows(), testing::ElementsAre("Physical Attack 12.35 +0.35", "HP 12.5 ", "Dodge 12 "));

    RobotStatRows::Fill(grid, CharacterStats{}, previous);
    EXPECT_THAT(Rows(), testing::IsEmpty());
}

} // namespace
} // namespace orvex
