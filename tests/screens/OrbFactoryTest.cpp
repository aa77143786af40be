/*
 * Drives the orb fusion panel and its result popup through their own click handlers, then reads
 * back their labels, lists and node states. UserManager holds the orbs that the tests and the
 * panel share, so each test puts its orbs there first and then has InitOrbFactory read them. Orbs
 * are named by serial number throughout, while cells are named by index from 0. The last test uses
 * another fixture and looks at the request that a fusion queues instead of at the panel.
 */
#include "foundation/StringData.h"
#include "net/StandaloneServer.h"
#include "platform/device/Screen.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "protocol/item/Orb.h"
#include "screens/orbs/UIPanelOrbFactory.h"
#include "screens/orbs/UIPopupOrbUpgrade.h"
#include "state/UserManager.h"
#include "support/QueuedRequests.h"
#include "support/ScreenFaults.h"
#include "support/WeekdayWindowTest.h"
#include "support/WindowTest.h"
#include "tables/records/items/OrbData.h"
#include "ui/GlobalTopUI.h"

namespace orvex {
namespace {

/// An orb's table id: kind, slot (0 for a special orb) and grade.
constexpr int OrbId(int kind, int slot, int grade)
{
    // Kind 3, slot 2, grade 2 gives 600000 + 3000 + 200 + 2 = 603202. The parts stay apart only
    // while the slot is below 10 and the grade below 100.
    return 600000 + 1000 * kind + 100 * slot + grade;
}

/// The offline test account with only the given free orbs, numbered from 1, and the factory open on them.
class OrbFactory : public WindowTest {
protected:
    OrbFactory() { SpawnTestAccount(); }

    // Replaces all the account's orbs, so an orb's serial is its place in the list counted from 1,
    // and expected serials can be read straight off the call.
    Handle<UIPanelOrbFactory> OpenWith(const std::vector<int>& ids)
    {
        for (const int64_t serial : UserManager::UserOrbs().Keys())
            UserManager::RemoveOrb(serial, false);
        // Raised before use, so the first orb gets 1; 0 is what chosenSerials holds for an empty
        // cell.
        int64_t serial = 0;
        for (const int id : ids)
            UserManager::AddOrb(++serial, id, false);
        const auto factory = Open<UIPanelOrbFactory>("ORB_FACTORY");
        factory->InitOrbFactory();
        world.RunFrames(2);
        return factory;
    }

    static std::string Text(const std::string& field)
    {
        return ByField("UIPanelOrbFactory", field).find()[0]->GetComponent<Label>()->text();
    }
    static bool IsShown(const std::string& field)
    {
        // Looks the node up with find(), which also returns nodes switched off, and reads the
        // node's own flag, so a hidden parent would not show here.
        return ByField("UIPanelOrbFactory", field).find()[0]->activeSelf();
    }
};

TEST_F(OrbFactory, TheFirstOrbFixesGradeAndSortAndTheLastOneOutReleasesThem)
{
    // Serials 1, 2 and 5 are normal orbs of grade 2, 3 is a special orb of that grade, and 4 is of
    // grade 3, so choosing 1 must drop both 3 and 4 from the list.
    const auto factory = OpenWith({OrbId(0, 1, 2), OrbId(3, 2, 2), OrbId(0, 0, 2), OrbId(6, 1, 3), OrbId(8, 4, 2)});
    EXPECT_EQ(factory->listedSerials().Count(), 5);
    EXPECT_FALSE(IsShown("m_txtUpgradeSuccessRate"));
    player.Screenshot("items/factory");

    factory->OnClickInvenOrb(1);
    EXPECT_EQ(factory->fixedGrade(), 2);
    EXPECT_EQ(factory->listedSerials(), (List<int64_t>{2, 5})) << "the other normal orbs of grade 2, by slot";
    // Grade 2: 950,000 - 2 x 150,000 millionths, and 50,000 for a special orb.
    EXPECT_EQ(Text("m_txtUpgradeSuccessRate"), "Chance of the next grade: 65%");
    EXPECT_EQ(Text("m_txtSpecialUpgradeRate"), "Chance of a special orb: 5%");
    EXPECT_TRUE(IsShown("m_objUpgradeLock"));

    // The argument is a serial and not a place in the list, which by now holds only two orbs.
    factory->OnClickInvenOrb(2);
    factory->OnClickInvenOrb(5);
    EXPECT_FALSE(IsShown("m_objUpgradeLock"));
    EXPECT_TRUE(IsShown("m_fxSelect"));
    EXPECT_EQ(factory->chosenSerials(), (List<int64_t>{1, 2, 5}));
    // A fourth orb meets full cells: the panel answers with a message and leaves the choice as it
    // was.
    factory->OnClickInvenOrb(3);
    player.WaitFor(ByText("All three orbs are chosen. Take one out first."));
    GlobalTopUI::CloseOkPopup();
    EXPECT_EQ(factory->chosenSerials(), (List<int64_t>{1, 2, 5}));

    // Each cell is emptied in turn; with the last one the grade returns to 0 and all five orbs are
    // listed again.
    for (const int cell : {0, 1, 2})
        factory->OnClickOrbSlot(cell);
    EXPECT_EQ(factory->fixedGrade(), 0);
    EXPECT_FALSE(IsShown("m_txtUpgradeSuccessRate"));
    EXPECT_EQ(factory->listedSerials().Count(), 5);
}

TEST_F(OrbFactory, ASpecialOrbGoesOnlyWithSpecialOnesAndHidesAChanceOfNone)
{
    // All three are of grade 6, so only the sort can keep serial 3 out of the list.
    const auto factory = OpenWith({OrbId(0, 0, 6), OrbId(3, 0, 6), OrbId(0, 1, 6)});
    factory->OnClickInvenOrb(1);
    EXPECT_EQ(factory->listedSerials(), (List<int64_t>{2}));
    EXPECT_EQ(Text("m_txtUpgradeSuccessRate"), "Chance of the next grade: 0%");
    EXPECT_FALSE(IsShown("m_txtSpecialUpgradeRate"));
}

TEST_F(OrbFactory, TheAutomaticChoiceTakesTheLowestGradeWithThreeOrbsOfOneSort)
{
    struct Case {
        const char* what;
        std::vector<int> orbs;
        // In ascending order, to match the sorted copy of the choice below.
        List<int64_t> chosen;
    };
    const Case cases[] = {
        {"a lone grade 2 is passed over", {OrbId(0, 1, 2), OrbId(0, 1, 3), OrbId(3, 2, 3), OrbId(6, 5, 3)}, {2, 3, 4}},
        {"only grade 6", {OrbId(0, 1, 6), OrbId(3, 1, 6), OrbId(8, 2, 6)}, {1, 2, 3}},
        // Mended: the first orb fixed the sort to normal and the three special orbs of its grade were never tried.
        {"the other sort of the same grade",
         {OrbId(0, 1, 2), OrbId(0, 0, 2), OrbId(3, 0, 2), OrbId(8, 0, 2)},
         {2, 3, 4}},
    };
    for (const auto& [what, orbs, chosen] : cases) {
        // Every case starts from a fresh set numbered from 1. In the first, grade 2 has only
        // serial 1, so the choice moves up to grade 3 and takes 2, 3 and 4.
        const auto factory = OpenWith(orbs);
        factory->OnClickAutoSelect();
        List<int64_t> picked = factory->chosenSerials();
        // The order in which the cells are filled is not part of this check.
        picked.Sort();
        EXPECT_EQ(picked, chosen) << what;
    }
}

TEST_F(OrbFactory, WithoutThreeOfASortTheChoiceSaysSoAndWornOrbsNeverCount)
{
    const auto factory = OpenWith({OrbId(0, 1, 2), OrbId(3, 1, 2), OrbId(0, 0, 2), OrbId(8, 1, 2)});
    // Serials 1, 2 and 4 would make three normal orbs of grade 2. With 4 worn, two normal ones and
    // a special one are left, which is no set of three.
    UserManager::EquipOrb(UserManager::GetOrb(4), 103210000, false);
    // Run again so that the panel takes in the orb just put on.
    factory->InitOrbFactory();
    factory->OnClickAutoSelect();
    player.WaitFor(ByText("No grade has three free orbs of one sort to fuse."));
    EXPECT_EQ(factory->chosenSerials(), (List<int64_t>{0, 0, 0}));
}

/// Mended: with the cells holding the last free orbs of their grade and sort, the list stood empty under the count of
/// every free orb with no word saying why.
TEST_F(OrbFactory, AListThatTheChoiceLeavesEmptySaysWhy)
{
    // Serials 1, 3 and 4 are normal and 2 is special, so a full choice uses up every normal orb of
    // the grade.
    const auto factory = OpenWith({OrbId(0, 1, 1), OrbId(0, 0, 1), OrbId(3, 2, 1), OrbId(6, 3, 1)});
    EXPECT_FALSE(IsShown("m_objNoOtherOrb")) << "nothing is chosen";
    factory->OnClickInvenOrb(1);
    EXPECT_FALSE(IsShown("m_objNoOtherOrb")) << "two more normal orbs of grade 1 are listed";
    factory->OnClickAutoSelect();
    world.RunFrames(2);
    EXPECT_TRUE(factory->listedSerials().IsEmpty()) << "the special orb is of the other sort";
    // The count still includes the three orbs in the cells, though the list is empty.
    EXPECT_EQ(Text("m_txtUserOrbCount"), "(4/100)");
    EXPECT_TRUE(IsShown("m_objNoOtherOrb"));
    player.WaitFor(ByText("No other free orb of this grade and sort. Tap a chosen orb to take it out."));
    player.Screenshot("items/factory-none-left");

    // Empties the middle cell. The two orbs left still hold the grade and sort, so only the orb
    // taken out is listed, and not the special one.
    factory->OnClickOrbSlot(1);
    EXPECT_EQ(factory->listedSerials().Count(), 1);
    EXPECT_FALSE(IsShown("m_objNoOtherOrb"));
}

TEST_F(OrbFactory, TheKindFilterNarrowsTheListAndReopeningGoesBackToAllKinds)
{
    const auto factory = OpenWith({OrbId(0, 1, 2), OrbId(3, 1, 2), OrbId(3, 2, 2)});
    const auto dropdown = ByField("UIPanelOrbFactory", "m_dropDownList").find()[0]->GetComponent<Dropdown>();
    // The entry's index is asked for by kind, so the test does not depend on the order of the
    // drop-down.
    const int kind3 = OrbData::GetDropDownIndex(OrbData::EOrbKind::ORB_KIND_3);
    dropdown->value(kind3);
    EXPECT_EQ(factory->listedSerials(), (List<int64_t>{2, 3}));
    // Leaves an orb chosen, so that the next call has both a filter and a choice to clear.
    factory->OnClickInvenOrb(2);
    factory->InitOrbFactory();
    EXPECT_EQ(factory->kindFilter(), OrbData::EOrbKind::All);
    EXPECT_EQ(dropdown->value(), OrbData::GetDropDownIndex(OrbData::EOrbKind::All)) << "mended: it showed kind 3";
    EXPECT_EQ(factory->listedSerials().Count(), 3);
    EXPECT_EQ(factory->chosenSerials(), (List<int64_t>{0, 0, 0}));
}

/// The free orbs fill their grid's width at every shape, where on a narrow phone four columns left 84 units empty at
/// the end of each line.
TEST_F(OrbFactory, TheFreeOrbsFillTheirGridsWidthInEveryShape)
{
    // Twenty different orbs of kind 3: the slot repeats after 5 and the grade after 6, so a pair
    // comes back only after 30. For i = 7 the slot is 3 and the grade 2, giving 603302.
    std::vector<int> ids;
    for (int i = 0; i < 20; ++i)
        ids.push_back(OrbId(3, 1 + i % 5, 1 + i % 6));
    OpenWith(ids);
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{720, 1280},
                                        std::pair{2560, 1080}, std::pair{432, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        // Lets the layout follow the new size before the grid is measured.
        world.RunFrames(2);
        const auto grid =
            ByField("UIPanelOrbFactory", "m_gridOrbItems").Shown()[0]->GetComponentInChildren<GridLayout>();
        EXPECT_NEAR(EmptyAtLineEnd(*grid, grid->cellSize().x), 0, 1)
            << "the free orbs leave an empty band at the end of their line";
    }
    player.Screenshot("items/factory-narrow");
    // The size is set on Screen itself and not on this window, so it is put back at the end.
    Screen::Resize(1280, 720);
}

/// On a short window between a phone's width and the design's the fusion and the free orbs stand whole side by side,
/// the filter under the heading and the count, where the filter ran past the right edge and the heading and the count
/// shrank to the smallest text.
TEST_F(OrbFactory, OnAShortWindowTheFusionAndTheFilterStandWhole)
{
    std::vector<int> ids;
    for (int i = 0; i < 20; ++i)
        ids.push_back(OrbId(3, 1 + i % 5, 1 + i % 6));
    OpenWith(ids);
    player.ExpectWholeOnShortWindows("items/factory-short", "OrbFactory");
}

TEST_F(OrbFactory, TheResultTitleAndEffectFollowHowTheFusionTurnedOut)
{
    OpenWith({OrbId(0, 1, 3)});
    const auto popup = Open<UIPopupOrbUpgrade>("ORB_UPGRADE");
    for (const auto& [result, title] :
         {std::pair{0, "STRING_CODE_UI_SUCCESS"}, std::pair{1, "STRING_CODE_UI_GREAT_SUCCESS(ORB)"},
          std::pair{2, "STRING_CODE_UI_GREAT_SUCCESS(ORB)"}}) {
        // Serial 1 is the orb given above. The result also picks which of the three grade objects
        // is on, and the other two must be off.
        popup->InitOrbUpgrade(1, result);
        world.RunFrames(1);
        EXPECT_EQ(ByField("UIPopupOrbUpgrade", "m_txtTitle").find()[0]->GetComponent<Label>()->text(),
                  StringData::GetLocalizedString(title));
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(ByField("UIPopupOrbUpgrade", "m_arObjGrade", index).find()[0]->activeSelf(), index == result);
    }
    // No orb has serial 0, and the popup must then end up switched off.
    popup->InitOrbUpgrade(0, 1);
    EXPECT_FALSE(popup->node()->activeSelf());
}

class OnlineOrbFactory : public WeekdayWindowTest {};

TEST_F(OnlineOrbFactory, FusingAsksForTheThreeChosenOrbsInCellOrder)
{
    for (const int64_t serial : UserManager::UserOrbs().Keys())
        UserManager::RemoveOrb(serial, false);
    // This fixture has no OpenWith, so the orbs are given here: serials 1 to 3 in slots 1 to 3,
    // all normal and of grade 2, which may be fused together.
    for (int serial = 1; serial <= 3; ++serial)
        UserManager::AddOrb(serial, OrbId(0, serial, 2), false);
    const auto factory = Open<UIPanelOrbFactory>("ORB_FACTORY");
    factory->InitOrbFactory();
    factory->OnClickUpgrade();
    EXPECT_TRUE(QueuedRequests::TakeOf<P_ORB_ITEM_UPGRADE_REQ>().empty()) << "no orb chosen";
    // Chosen out of ascending order, so a request that sorted its serials would fail the
    // comparison.
    for (const int64_t serial : {3, 1, 2})
        factory->OnClickInvenOrb(serial);
    player.Tap(ByMethod("OnClickUpgrade"));
    const auto sent = QueuedRequests::TakeOf<P_ORB_ITEM_UPGRADE_REQ>();
    // Stops the test here if the count is wrong, since sent[0] is read next.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ((std::vector{sent[0].OrbSerialNo1(), sent[0].OrbSerialNo2(), sent[0].OrbSerialNo3()}),
              (std::vector<int64_t>{3, 1, 2}));
}

} // namespace
} // namespace orvex
