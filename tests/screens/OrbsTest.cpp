#include "foundation/StringData.h"
#include "net/StandaloneServer.h"
#include "platform/device/Screen.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "protocol/common/PacketId.h"
#include "screens/heroes/UIPanelCharacterInfo.h"
#include "screens/orbs/UIPanelOrbDetailInfo.h"
#include "screens/orbs/UIPanelOrbItem.h"
#include "screens/orbs/UIPanelOrbManage.h"
#include "screens/orbs/UIPanelOrbSlotItem.h"
#include "state/Orb.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/Pictures.h"
#include "support/QueuedRequests.h"
#include "support/ScreenFaults.h"
#include "support/ScrollViewsLook.h"
#include "support/WindowTest.h"
#include "tables/records/items/OrbData.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {
namespace {

using Requests = std::vector<EPacketID>;
constexpr int HeroId = 103210000;

/// An orb's table id: kinds 0, 3, 6, 8 and 9, slots 0 to 5, grades 1 to 6.
constexpr int OrbId(int kind, int slot, int grade)
{
    return 600000 + 1000 * kind + 100 * slot + grade;
}

/// The offline test account, whose heroes carry no orb, with a hero at evolution 5.
class Orbs : public WindowTest {
protected:
    Orbs()
    {
        SpawnTestAccount();
        hero = UserManager::GetCharacter(HeroId);
        hero->SetEvolution(5);
    }

    Ref<Orb> Give(int64_t serial, int orbId) const { return UserManager::AddOrb(serial, orbId, true); }

    void Wear(const Ref<Orb>& orb) const { UserManager::EquipOrb(orb, HeroId, true); }

    Handle<UIPanelOrbManage> OpenOrbs()
    {
        const auto screen = Open<UIPanelOrbManage>(WindowNames::ORB_MANAGE_WINDOW_NAME);
        screen->InitOrbManage(hero);
        world.RunSeconds(0.2f, 0.05f);
        return screen;
    }

    static Handle<UIPanelOrbSlotItem> SlotOf(const Handle<UIPanelOrbManage>& screen, int slot)
    {
        for (const auto& widget : screen->GetComponentsInChildren<UIPanelOrbSlotItem>()) {
            if (widget->slotNo() == slot)
                return widget;
        }
        return nullptr;
    }

    std::string CountText() const
    {
        return ByField("UIPanelOrbManage", "m_txtUserOrbCount").Shown()[0]->GetComponent<Label>()->text();
    }

    Ref<Character> hero;
};

TEST_F(Orbs, TheListSortsFreeOrbsByGradeSlotKindAndIdAndLeavesWornOnesOut)
{
    Give(1, OrbId(0, 2, 3));
    Give(2, OrbId(3, 1, 3));
    Give(3, OrbId(0, 1, 3));
    Give(4, OrbId(9, 4, 5));
    Give(5, OrbId(6, 1, 1));
    Wear(Give(6, OrbId(8, 3, 6)));
    const auto screen = OpenOrbs();
    player.Screenshot("orbs/manage");
    EXPECT_EQ(screen->listedOrbs(), (List<int64_t>{4, 2, 3, 1, 5}));
    EXPECT_EQ(CountText(), "(5/100)");

    // The kind filter, and a chosen slot on top of it.
    screen->OnDropdownOrbKind(1);
    EXPECT_EQ(screen->listedOrbs(), (List<int64_t>{3, 1}));
    screen->OnClickOrbSlot(1);
    EXPECT_EQ(screen->listedOrbs(), (List<int64_t>{3}));
    screen->OnClickOrbSlot(1);
    EXPECT_EQ(screen->listedOrbs(), (List<int64_t>{3, 1})) << "the same slot again closes the comparison";

    Give(7, OrbId(0, 5, 2));
    EXPECT_EQ(CountText(), "(6/100)") << "after a change the count keeps its brackets";
}

TEST_F(Orbs, TheSpecialSlotStaysLockedBelowEvolutionFive)
{
    hero->SetEvolution(4);
    Give(1, OrbId(0, 0, 1));
    const auto screen = OpenOrbs();
    const auto special = SlotOf(screen, 0);
    ASSERT_TRUE(special);
    EXPECT_TRUE(special->IsLocked());
    special->OnClickSlot();
    EXPECT_EQ(screen->selectedSlot(), -1);
    screen->OnClickInvenOrb(1);
    EXPECT_FALSE(special->isSelected()) << "a locked slot never shows its frame";

    hero->SetEvolution(5);
    UserManager::onKestrelUpdated.Raise();
    EXPECT_FALSE(special->IsLocked());
}

TEST_F(Orbs, AFreeOrbIsComparedWithTheOneInItsSlotAndASecondTapReturnsToTheSummary)
{
    Wear(Give(1, OrbId(0, 2, 1)));
    Give(2, OrbId(3, 2, 4));
    const auto screen = OpenOrbs();
    EXPECT_TRUE(player.Sees(InWindow("ORB_MANAGE", ByName("Summary"))));
    screen->OnClickInvenOrb(2);
    world.RunSeconds(0.1f, 0.05f);
    player.Screenshot("orbs/compare");
    EXPECT_TRUE(player.Sees(InWindow("ORB_MANAGE", ByName("Comparison"))));
    EXPECT_EQ(screen->selectedSlot(), 2);
    EXPECT_TRUE(SlotOf(screen, 2)->isSelected());
    const auto blocks = ByField("UIPanelOrbManage", "m_compEquippedOrb").Shown();
    ASSERT_FALSE(blocks.IsEmpty());
    EXPECT_EQ(blocks[0]->GetComponent<UIPanelOrbDetailInfo>()->userOrb()->SerialNo(), 1);
    const auto marked = [&] {
        List<int64_t> serials;
        for (const auto& cell : screen->GetComponentsInChildren<UIPanelOrbItem>()) {
            if (cell->isMarked())
                serials.Add(cell->SerialNo());
        }
        return serials;
    };
    EXPECT_EQ(marked(), List<int64_t>{2});

    screen->OnClickInvenOrb(2);
    EXPECT_TRUE(player.Sees(InWindow("ORB_MANAGE", ByName("Summary"))));
    EXPECT_EQ(screen->selectedSlot(), -1);
    EXPECT_EQ(marked(), List<int64_t>{});
}

/// On a narrow phone the comparison shows both orbs side by side, each with its name and main stat in sight, and both
/// whole, their buttons too, where its half of the height showed about 150 pixels of them, which scrolled: the free
/// orbs give it their room down to a line of cells.
TEST_F(Orbs, ANarrowPhoneComparesBothOrbsInSight)
{
    Wear(Give(1, OrbId(0, 2, 1)));
    Give(2, OrbId(3, 2, 4));
    Screen::Resize(432, 768);
    const auto screen = OpenOrbs();
    screen->OnClickInvenOrb(2);
    world.RunSeconds(0.1f, 0.05f);
    player.Screenshot("orbs/compare-narrow");
    const Rect view = Canvas::ScreenRectOf(*ByName("Comparison/Viewport").Shown()[0]);
    for (const char* block : {"m_compSelectedOrb", "m_compEquippedOrb"}) {
        const auto detail = ByField("UIPanelOrbManage", block).Shown()[0]->GetComponent<UIPanelOrbDetailInfo>();
        for (const char* field : {"m_txtOrbName", "m_txtMainStat"}) {
            const Rect text =
                Canvas::ScreenRectOf(*ByField("UIPanelOrbDetailInfo", field).Shown().Find([&](const auto& node) {
                    return node->template GetComponentInParent<UIPanelOrbDetailInfo>() == detail;
                }));
            EXPECT_TRUE(view.Contains(text.min()) && view.Contains(text.max() - Vector2(1, 1)))
                << block << "." << field << " lies out of the view";
        }
    }
    const auto comparison = ByName("Comparison").Shown()[0]->GetComponent<ScrollView>();
    EXPECT_LE(comparison->content()->size().y, comparison->viewport()->size().y + 1) << "the comparison scrolls";
    const Handle<Node> list = ByField("UIPanelOrbManage", "m_gridOrbItems").Shown()[0];
    const auto cells = list->GetComponentsInChildren<UIPanelOrbItem>();
    ASSERT_FALSE(cells.IsEmpty());
    const Rect seen = Canvas::ScreenRectOf(*list);
    const Rect cell = Canvas::ScreenRectOf(*cells[0]->node());
    EXPECT_TRUE(seen.Contains(cell.min() + Vector2(1, 1)) && seen.Contains(cell.max() - Vector2(1, 1)))
        << "the free orbs show no whole line of cells";
    Screen::Resize(1280, 720);
}

/// On a short window between a phone's width and the design's the orbs carried and the comparison stand above the free
/// orbs beside the hero, where the three panels side by side ran past the right edge with the free orbs' filter.
TEST_F(Orbs, OnAShortWindowThePanelsAndTheFilterStandWhole)
{
    for (int serial = 1; serial <= 24; ++serial)
        Give(serial, OrbId(3, 1 + serial % 5, 1 + serial % 6));
    const auto screen = OpenOrbs();
    player.ExpectWholeOnShortWindows("orbs/manage-short", "OrbManage");
    screen->OnClickInvenOrb(2);
    world.RunSeconds(0.1f, 0.05f);
    player.ExpectWholeOnShortWindows("orbs/compare-short", "OrbManage");
}

/// The free orbs fill their list's width at every shape, where a line of cells left some 50 units empty at its end.
/// Where the panels stand one above the other, the free orbs take two shares of the height to the summary's one,
/// where an empty summary left them two rows, and as much as the comparison of two orbs while it is open, where that
/// leaves the comparison room for both orbs: a narrow phone's free orbs give it more.
TEST_F(Orbs, TheFreeOrbsFillTheirWidthAndShareATallOrNarrowScreensHeight)
{
    for (int serial = 1; serial <= 24; ++serial)
        Give(serial, OrbId(3, 1 + serial % 5, 1 + serial % 6));
    const auto screen = OpenOrbs();
    const auto heightOf = [](const char* panel) { return InWindow("ORB_MANAGE", ByName(panel)).Shown()[0]->size().y; };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{720, 1280},
                                        std::pair{432, 768}, std::pair{2560, 1080}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        world.RunSeconds(0.1f, 0.05f);
        const auto grid =
            ByField("UIPanelOrbManage", "m_gridOrbItems").Shown()[0]->GetComponentInChildren<GridLayout>();
        EXPECT_NEAR(EmptyAtLineEnd(*grid, grid->cellSize().x), 0, 1)
            << "the free orbs leave an empty band at the end of their line";
        if (height < width)
            continue;
        EXPECT_NEAR(heightOf("Inventory"), 2 * heightOf("Middle"), 1) << "beside the summary";
        screen->OnClickInvenOrb(2);
        world.RunSeconds(0.1f, 0.05f);
        if (height > 768)
            EXPECT_NEAR(heightOf("Inventory"), heightOf("Middle"), 1) << "beside the comparison";
        else
            EXPECT_LT(heightOf("Inventory"), heightOf("Middle")) << "beside the comparison";
        screen->OnClickCloseOrbDetail();
        world.RunSeconds(0.1f, 0.05f);
    }
    Screen::Resize(432, 768);
    world.RunSeconds(0.1f, 0.05f);
    player.Screenshot("orbs/manage-narrow");
    Screen::Resize(1280, 720);
}

/// The first frame after a live resize shares the height between the comparison and the free orbs as it settles, where
/// the share came from the former shape's layout for a frame as the panels came to stand one above the other.
TEST_F(Orbs, TheFirstFrameAfterALiveResizeSharesTheHeightSettled)
{
    Wear(Give(1, OrbId(0, 2, 1)));
    Give(2, OrbId(3, 2, 4));
    const auto screen = OpenOrbs();
    screen->OnClickInvenOrb(2);
    world.RunSeconds(0.1f, 0.05f);
    const auto look = [&] {
        std::string panels;
        for (const char* name : {"Inventory", "Middle", "Comparison"}) {
            const Rect rect = Canvas::ScreenRectOf(*InWindow("ORB_MANAGE", ByName(name)).Shown()[0]);
            panels += Format("{0} at {1} {2}, {3} by {4}\n", name, rect.x, rect.y, rect.width, rect.height);
        }
        return panels + ScrollViewsLook(*screen->node());
    };
    const auto settled = [&](int, int) {
        const std::string first = look();
        player.Step(3);
        EXPECT_EQ(first, look());
    };
    player.ScreenshotShapes({}, {{432, 768}, {1280, 720}, {720, 1280}, {2560, 1080}, {432, 768}}, settled, 1);
}

TEST_F(Orbs, EquippingIntoAnEmptySlotSendsAtOnceAndOverAnotherOrbAsksFirst)
{
    Give(1, OrbId(0, 2, 1));
    Give(2, OrbId(3, 2, 4));
    const auto screen = OpenOrbs();
    screen->OnClickInvenOrb(1);
    player.Tap(InWindow("ORB_MANAGE", ByMethod("UIPanelOrbDetailInfo.OnClickEquip")));
    EXPECT_EQ(UserManager::GetOrb(1)->EquippedKestrelID(), HeroId);
    EXPECT_EQ(hero->GetEquippedOrb(2)->SerialNo(), 1);
    EXPECT_TRUE(player.Sees(InWindow("ORB_MANAGE", ByName("EquipEffect"))));
    EXPECT_EQ(screen->listedOrbs(), List<int64_t>{2});

    StandaloneServer::Instance()->LogOut();
    QueuedRequests::Take();
    screen->OnClickInvenOrb(2);
    player.Tap(InWindow("ORB_MANAGE", ByMethod("UIPanelOrbDetailInfo.OnClickEquip")));
    EXPECT_EQ(QueuedRequests::Take(), Requests{}) << "it asks first";
    player.Tap(ByMethod("OnClickNoEvent"));
    EXPECT_EQ(QueuedRequests::Take(), Requests{});
    player.Tap(InWindow("ORB_MANAGE", ByMethod("UIPanelOrbDetailInfo.OnClickEquip")));
    player.Tap(ByMethod("OnClickYesEvent"));
    EXPECT_EQ(QueuedRequests::Take(), Requests{EPacketID::PID_ORB_ITEM_EQUIP_REQ});
}

/// Putting an orb on and taking it off each light the hero's panel behind its slots, and the light is gone within a
/// second, where a glow over the whole screen stayed until the next one.
TEST_F(Orbs, PuttingAnOrbOnOrOffLightsTheHerosPanelBehindItsSlotsForAMoment)
{
    Give(1, OrbId(0, 2, 1));
    const auto screen = OpenOrbs();
    const Rect slot = MiddleOf(*SlotOf(screen, 2)->node());
    for (const bool on : {true, false}) {
        const std::string flash = on ? "EquipEffect" : "UnEquipEffect";
        SCOPED_TRACE(flash);
        if (on) {
            screen->OnClickInvenOrb(1);
            player.Tap(InWindow("ORB_MANAGE", ByMethod("UIPanelOrbDetailInfo.OnClickEquip")));
        } else {
            screen->OnClickOrbSlot(2);
            player.Tap(InWindow("ORB_MANAGE", ByMethod("UIPanelOrbDetailInfo.OnClickUnEquip")));
            player.Tap(ByMethod("OnClickYesEvent"));
        }
        world.RunSeconds(0.3f, 0.05f);
        EXPECT_EQ(InWindow("ORB_MANAGE", ByName(flash)).Shown().Count(), 1);
        world.RunSeconds(1, 0.05f);
        EXPECT_TRUE(InWindow("ORB_MANAGE", ByName(flash)).Shown().IsEmpty());

        // Lit again, as the reply's handler lights it, and looked at without the light.
        on ? screen->OnEquipOrb() : screen->OnUnEquipOrb();
        world.RunSeconds(0.2f, 0.05f);
        const auto lit = PixelsWithin(slot);
        const auto glow = InWindow("ORB_MANAGE", ByName(flash)).Shown();
        ASSERT_EQ(glow.Count(), 1);
        glow[0]->SetActive(false);
        player.Step();
        EXPECT_EQ(DifferingPixels(lit, PixelsWithin(slot)), 0) << "the slot stands in front of the light";
    }
}

TEST_F(Orbs, TakingAnOrbOffNamesItsPriceAndPaysIt)
{
    // Price list 300003, of a grade-3 orb.
    constexpr int UnequipGold = 1'500;
    Wear(Give(1, OrbId(0, 2, 3)));
    const auto screen = OpenOrbs();
    const int gold = UserManager::UserGold();
    screen->OnClickOrbSlot(2);
    player.Tap(InWindow("ORB_MANAGE", ByMethod("UIPanelOrbDetailInfo.OnClickUnEquip")));
    const std::string cost = "[" + StringData::FormatNumberWithCommaString(UnequipGold) + " " +
                             StringData::GetTextMoneyName(PRICE_TYPE::GOLD) + "]";
    EXPECT_TRUE(player.Sees(ByText(StringData::FormatLocalizedString("UI_ORB_오브관리_오브 해제 안내", cost))));
    player.Tap(ByMethod("OnClickYesEvent"));
    EXPECT_EQ(UserManager::GetOrb(1)->EquippedKestrelID(), 0);
    EXPECT_FALSE(hero->GetEquippedOrb(2));
    EXPECT_EQ(UserManager::UserGold(), gold - UnequipGold);

    // Without the gold nothing is asked.
    Wear(UserManager::GetOrb(1));
    UserManager::UserGold().Value(0);
    screen->OnClickOrbSlot(2);
    player.Tap(InWindow("ORB_MANAGE", ByMethod("UIPanelOrbDetailInfo.OnClickUnEquip")));
    EXPECT_TRUE(player.Sees(ByText(StringData::GetLocalizedString("STRING_CODE_ASK_BUY_GOLD"))));
    EXPECT_EQ(UserManager::GetOrb(1)->EquippedKestrelID(), HeroId);
}

TEST_F(Orbs, TheSetLinesLightTheBonusInForce)
{
    const auto lit = [&] {
        const auto screen = OpenOrbs();
        const auto block = screen->GetComponentsInChildren<UIPanelOrbDetailInfo>()[0];
        List<bool> lines;
        for (const auto& line : block->GetComponentsInChildren<Label>(true)) {
            if (line->node()->name() == "SetLine")
                lines.Add(line->color() == block->colorActiveSet());
        }
        return lines;
    };
    Wear(Give(11, OrbId(3, 1, 1)));
    EXPECT_EQ(lit(), (List<bool>{false, false})) << "one orb of the kind";
    Wear(Give(12, OrbId(3, 2, 1)));
    EXPECT_EQ(lit(), (List<bool>{true, false}));
    Wear(Give(13, OrbId(3, 3, 1)));
    Wear(Give(14, OrbId(3, 4, 1)));
    EXPECT_EQ(lit(), (List<bool>{false, true})) << "four of the kind";
}

TEST_F(Orbs, AReopenedScreenListsAllKindsAndItsDropDownSaysSo)
{
    Give(1, OrbId(0, 2, 1));
    Give(2, OrbId(3, 2, 1));
    auto screen = OpenOrbs();
    const auto dropDown = ByField("UIPanelOrbManage", "m_dropDownList").Shown()[0]->GetComponent<Dropdown>();
    dropDown->value(2);
    EXPECT_EQ(screen->kindFilter(), OrbData::EOrbKind::ORB_KIND_3);
    screen->OnClickClose();
    screen = OpenOrbs();
    EXPECT_EQ(screen->kindFilter(), OrbData::EOrbKind::All);
    EXPECT_EQ(dropDown->value(), 0);
    EXPECT_EQ(screen->listedOrbs().Count(), 2);
}

TEST_F(Orbs, ABlockFilledFromATableRowAloneDrawsTheRowsOwnIcon)
{
    const auto screen = OpenOrbs();
    const auto block = screen->GetComponentsInChildren<UIPanelOrbDetailInfo>(true)[0];
    block->InitOrbDetailInfo(OrbData::GetTableData(OrbId(9, 3, 2)));
    EXPECT_FALSE(block->userOrb());
    const auto picture = block->GetComponentInChildren<UIPanelOrbItem>(true);
    EXPECT_EQ(picture->SerialNo(), 0);
}

TEST_F(Orbs, TheHeroScreenShowsTheSlotsFromEvolutionThreeAndOpensTheOrbScreen)
{
    Wear(Give(1, OrbId(0, 2, 1)));
    const auto info = Open<UIPanelCharacterInfo>(WindowNames::CHARACTER_WINDOW_NAME);
    info->InitUserKestrelInfo(hero);
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_TRUE(player.Sees(InWindow("CHARACTER", ByName("OrbSlots/Slot2/Orb"))));
    player.Tap(ByMethod("UIPanelCharacterInfo.OnClickManageOrb"));
    EXPECT_TRUE(player.Sees(ByWindow("ORB_MANAGE")));
}

} // namespace
} // namespace orvex
