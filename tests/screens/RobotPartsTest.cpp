/*
 * Checks the popup that presents upgraded robot parts, the stat rows inside it, and the gauge that
 * paints a robot's energy cells. The popup tests write part levels into the client's state, let
 * the simulated world run and read the labels back as strings. The gauge is tested from the bottom
 * up: the static bands and quotas, then the mapping from pixel to cell, then the painted texture
 * sampled at the cell centres.
 */
#include "net/StandaloneServer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "protocol/robot/Robot.h"
#include "screens/robots/RobotEnergyText.h"
#include "screens/robots/RobotStatRows.h"
#include "screens/robots/UIPopupTitanframePartsUpgrade.h"
#include "screens/robots/UITitanframeEnergy.h"
#include "state/EnergyCells.h"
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
    // The member initialisers run before this body, so the popup is already open when the account
    // is spawned; a test gives it a robot later through InitPopup.
    RobotParts()
    {
        SpawnTestAccount();
        robot = UserManager::GetUserTitanframeInfo(Hearthguard);
    }

    /// Raises the part of a slot to a level, as an ended upgrade leaves it; gives its id.
    int RaisePart(int slot, int level) const
    {
        // The default equipment is keyed by slot number, the same number that is cast to
        // PARTS_TYPE below.
        const int part = robot->GetData()->m_dicDefaultEquip.Get(slot);
        robot->SetTitanframeParts(
            PARTS_TYPE(slot),
            S_TITANFRAME_PARTS::CreateBuilder().SetPartsId(part).SetPartsLv(level).SetEquip(true).Build());
        return part;
    }

    static std::string Field(const char* field)
    {
        // A missing label gives "(none)", so a comparison fails with readable text instead of
        // indexing an empty list.
        const auto nodes = ByField("UIPopupTitanframePartsUpgrade", field).find();
        return nodes.IsEmpty() ? "(none)" : nodes[0]->GetComponent<Label>()->plainText();
    }

    // Joins the name, value and gain of a row with single spaces. A row without a gain therefore
    // ends in a space, as in "HP 12 ", and expectations must keep that space.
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
    // The unknown id 777 stands between two real ones, to show that the popup gets past it to the
    // armor.
    popup->InitPopup(Hearthguard, List<int>{weapon, 777, armor});
    world.RunSeconds(0.3f, 0.05f);
    player.Screenshot("robots/parts-upgraded");

    // Weapon 3, armor 2 and four untouched parts at level 1 make 9, and one more gives 10.
    EXPECT_EQ(Field("m_txtTitanframeLevel"), "Lv. 10") << "one plus the levels of the six parts";
    EXPECT_EQ(Field("m_txtPartsLevel"), "Lv. 3 (+1)");
    const Texts weaponRows = Rows();
    ASSERT_FALSE(weaponRows.empty());
    // The pattern must match the whole row, so a row with an empty gain fails here.
    EXPECT_THAT(weaponRows[0], testing::MatchesRegex(R"(Physical Attack \S+ \+\S+)")) << "the weapon's attack rose";

    player.Tap(InWindow(WindowNames::TITANFRAME_PARTS_UPGRADE_POPUP_NAME, ByText("OK")));
    // The first OK steps onto 777: the count goes up but the labels keep the weapon's text. The
    // second OK brings the armor, and the third finds nothing left and closes the popup.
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
    // The values cover the rounding and the cases without a row. Attack 12.6 after 12 reads 13
    // with +1; HP 12.4 after 13 reads 12 and shows no loss; an unchanged dodge has no gain. Magic
    // attack gets no row even at 50, and physical defence gets none because its current value is
    // zero, whatever it was before.
    CharacterStats previous, current;
    current.m_fAttackPhysic = 12.6f;
    previous.m_fAttackPhysic = 12;
    current.m_fHP = 12.4f;
    previous.m_fHP = 13;
    current.m_fDodgeRate = 12;
    previous.m_fDodgeRate = 12;
    current.m_fAttackMagic = 50;
    previous.m_fDefencePhysic = 9;
    RobotStatRows::Fill(grid, current, previous);
    world.RunFrames(1);
    EXPECT_THAT(Rows(), testing::ElementsAre("Physical Attack 13 +1", "HP 12 ", "Dodge 12 "));

    // No frame runs before the rows are read, so the old ones must be gone as soon as Fill
    // returns.
    RobotStatRows::Fill(grid, CharacterStats{}, previous);
    EXPECT_THAT(Rows(), testing::IsEmpty());
}

/// The gallery's gauges, which paint the robot's cells.
class EnergyGauge : public WindowTest {
protected:
    /// How many cells of each colour the painted picture shows: one pixel at the centre of each cell.
    std::array<int, 3> Painted(const UITitanframeEnergy& gauge) const
    {
        // Four columns by five rows give 20 samples. A pixel of another colour adds to no count,
        // so a sum below 20 reveals an unpainted cell.
        std::array<int, 3> counts{};
        const auto& painted = gauge.paintedTexture();
        for (const int x : {35, 79, 132, 185}) {
            for (const int y : {34, 75, 125, 176, 227}) {
                const Color pixel = painted->GetPixel(x, y);
                counts[0] += pixel == EnergyCells::RedCell;
                counts[1] += pixel == EnergyCells::YellowCell;
                counts[2] += pixel == EnergyCells::GreenCell;
            }
        }
        return counts;
    }

    // Must stay declared before the gauges, which are looked up in it during initialisation.
    Handle<Node> gallery = Spawn("010_Bundles/UI/Widgets/RobotGallery");
    List<Handle<UITitanframeEnergy>> gauges = gallery->GetComponentsInChildren<UITitanframeEnergy>();
};

// State and label colour change at different energies: at 25 the label turns orange while the
// state stays VERY_LOW, and at 30 the state becomes LOW while the label stays orange. The three
// quotas of a row add up to the gauge's 20 cells, as in 13 + 5 + 2, and energies below 0 or above
// 100 fall into the end states.
TEST(EnergyBands, QuotasAndLabelColoursFollowTheirOwnBounds)
{
    using STATE = UITitanframeEnergy::STATE;
    using C = UITitanframeEnergy::eCOLOR;
    struct Case {
        int energy;
        STATE state;
        int red, yellow, green;
        Color label;
    };
    using namespace RobotEnergyText;
    const Case cases[] = {
        {-5, STATE::EMPTY, 20, 0, 0, COLOR_DURABILITY_FONT_RED},
        {0, STATE::EMPTY, 20, 0, 0, COLOR_DURABILITY_FONT_RED},
        {24, STATE::VERY_LOW, 17, 3, 0, COLOR_DURABILITY_FONT_RED},
        {25, STATE::VERY_LOW, 17, 3, 0, COLOR_DURABILITY_FONT_ORANGE},
        {29, STATE::VERY_LOW, 17, 3, 0, COLOR_DURABILITY_FONT_ORANGE},
        {30, STATE::LOW, 13, 5, 2, COLOR_DURABILITY_FONT_ORANGE},
        {49, STATE::LOW, 13, 5, 2, COLOR_DURABILITY_FONT_ORANGE},
        {50, STATE::MID, 4, 10, 6, COLOR_DURABILITY_FONT_YELLOW},
        {74, STATE::HIGH, 1, 6, 13, COLOR_DURABILITY_FONT_YELLOW},
        {75, STATE::HIGH, 1, 6, 13, COLOR_DURABILITY_FONT_GREEN},
        {100, STATE::FULL, 0, 0, 20, COLOR_DURABILITY_FONT_GREEN},
        {120, STATE::FULL, 0, 0, 20, COLOR_DURABILITY_FONT_GREEN},
    };
    for (const Case& c : cases) {
        const STATE state = UITitanframeEnergy::GetState(c.energy);
        EXPECT_EQ(state, c.state) << c.energy;
        EXPECT_EQ(UITitanframeEnergy::GetColorCount(state, C::RED), c.red) << c.energy;
        EXPECT_EQ(UITitanframeEnergy::GetColorCount(state, C::YELLOW), c.yellow) << c.energy;
        EXPECT_EQ(UITitanframeEnergy::GetColorCount(state, C::GREEN), c.green) << c.energy;
        EXPECT_EQ(UITitanframeEnergy::GetColorCount(state, C::NONE), 0);
        EXPECT_EQ(FontColorOf(c.energy), c.label) << c.energy;
    }
}

TEST_F(EnergyGauge, TheCellsFollowTheColumnsAndRowsOfTheEndCorner)
{
    const UITitanframeEnergy& gauge = *gauges[0];
    struct Case {
        int x, y, cell;
    };
    // The cases walk down the diagonal in pairs, the last pixel of one cell and the first of the
    // next: (52, 49) is still in cell 19, (53, 50) already in cell 11. The indices do not run row
    // by row, so a change to the layout has to keep this order.
    for (const Case c : {Case{18, 18, 19}, Case{52, 49, 19}, Case{53, 50, 11}, Case{105, 100, 11}, Case{106, 101, 3},
                         Case{158, 150, 3}, Case{159, 151, 1}, Case{211, 201, 1}, Case{211, 202, 0}, Case{18, 252, 13}})
        EXPECT_EQ(gauge.CellIndexOf(c.x, c.y), c.cell) << c.x << ", " << c.y;
}

TEST_F(EnergyGauge, PaintsTheRobotsArrangementOnItsOwnCopyAndRepaintsOverIt)
{
    ASSERT_EQ(gauges.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const int energy = std::array{0, 49, 100}[i];
        gauges[i]->InitEnergy(energy, UITitanframeEnergy::GetColorArray(energy));
    }
    world.RunFrames(1);
    player.Screenshot("robots/energy");

    // Painted compares how many cells have a colour, not where they are, so the arrangement may
    // place them freely.
    EXPECT_EQ(Painted(*gauges[0]), (std::array{20, 0, 0}));
    EXPECT_EQ(Painted(*gauges[1]), (std::array{13, 5, 2}));
    EXPECT_EQ(Painted(*gauges[2]), (std::array{0, 0, 20}));
    const auto percent = [&](int i) { return gauges[i]->node()->FindDescendant("Percent")->GetComponent<Label>(); };
    EXPECT_EQ(percent(1)->text(), "49%");
    // The text colour follows the label's own bands, while the outline takes a cell colour: at 49
    // the text is orange and the outline red.
    EXPECT_EQ(percent(1)->color(), RobotEnergyText::COLOR_DURABILITY_FONT_ORANGE);
    EXPECT_EQ(percent(1)->outlineColor(), EnergyCells::RedCell);
    EXPECT_EQ(percent(2)->outlineColor(), EnergyCells::GreenCell);

    // A second arrangement replaces the first wholly; the art itself stays blank.
    gauges[0]->InitEnergy(75, UITitanframeEnergy::GetColorArray(75));
    // Read without running a frame, so InitEnergy itself has to repaint the texture.
    EXPECT_EQ(Painted(*gauges[0]), (std::array{1, 6, 13}));
    // An empty arrangement still updates the percentage, but leaves the last picture standing.
    gauges[0]->InitEnergy(10, {});
    EXPECT_EQ(Painted(*gauges[0]), (std::array{1, 6, 13})) << "no arrangement, no painting";
    EXPECT_EQ(percent(0)->text(), "10%");
    EXPECT_NE(gauges[0]->paintedTexture(), gauges[1]->paintedTexture());
    // This is the centre of the first cell that Painted samples, read here from the loaded art
    // instead of a gauge's copy.
    const Color blank = LoadPacked<Texture>("010_Bundles/UI/Lobby/Robots/energy_gauge.png")->GetPixel(35, 34);
    EXPECT_GT(blank.r, 0.5f) << "the shared art keeps its light cells";
}

} // namespace
} // namespace orvex
