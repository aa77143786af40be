/*
 * Takes a robot's part through its upgrade window: start, wait, collection and the popup with the
 * result. The fixture logs the offline server out, so requests stay in a queue where a test counts
 * them, and the helpers deliver the replies that a server would send. Time passes in two steps: a
 * test sets the server time, then runs a little over a second of frames so that the window
 * notices. The other tests cover the reasons why a start is refused, the crystal price of
 * finishing early, and a gallery panel that asks but sends nothing.
 */
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "net/StandaloneServer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "protocol/robot/Robot.h"
#include "protocol/robot/RobotParts.h"
#include "screens/robots/UIPanelTitanframePartsUpgrade.h"
#include "screens/robots/UIPopupTitanframePartsUpgrade.h"
#include "screens/robots/UITitanframeParts.h"
#include "screens/robots/UITitanframePartsSlot.h"
#include "state/GameItem.h"
#include "state/TitanframeInfo.h"
#include "state/UserManager.h"
#include "support/Pictures.h"
#include "support/QueuedRequests.h"
#include "support/WindowTest.h"
#include "tables/records/robots/TitanframeData.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIUpgradeDescItem.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using PARTS_TYPE = TitanframeInfo::PARTS_TYPE;

/// The offline test account's first robot in the part window, with the requests held for the test to answer.
class PartsUpgrade : public WindowTest {
protected:
    // The order matters. The account is spawned while the offline server is still logged in, and
    // after the logout the tests answer in its place. The window was opened by its member
    // initialiser before this body runs, but shows no part until OpenOn.
    PartsUpgrade()
    {
        SpawnTestAccount();
        StandaloneServer::Instance()->LogOut();
        OrvexRPGNetwork::SetServerTime(Now);
        robot = UserManager::GetUserTitanframeInfo(Hearthguard);
        Hold(OwnMaterial, 10);
        Hold(ForeignMaterial, 10);
        UserManager::crystalServer(100);
        world.RunFrames(1);
        // Throws away what the setup itself has queued, so that a test counts the requests of its
        // own taps.
        QueuedRequests::Take();
    }

    // Sets the amount outright instead of adding to it: 0 makes the account short of the item, and
    // a later 10 makes up for it.
    static void Hold(int item, int amount) { UserManager::SetItem(item, item, amount, true, false); }

    void OpenOn(PARTS_TYPE type)
    {
        window->InitWindow(robot, type);
        world.RunFrames(2);
    }

    /// Raises a part, as ended upgrades leave it.
    void SetLevel(int part, int level) const
    {
        // Levels are gained one at a time through the same step that completes an upgrade. A
        // target at or below the present level changes nothing, and the part must belong to the
        // robot, since the result is used unchecked.
        const Ref<TitanframeInfo::PartsInfo> info = robot->GetPartsIdByParts(part);
        while (info->PartsLevel() < level)
            info->UpgradeCompletePartsInfo();
    }

    // Reads the label without checking that it is on screen; use Shows where visibility matters.
    std::string Text(const char* field) const
    {
        const auto nodes = ByField("UIPanelTitanframePartsUpgrade", field).find();
        return nodes.IsEmpty() ? "(none)" : nodes[0]->GetComponent<Label>()->plainText();
    }

    // A field without a node counts as hidden. If a field gives several nodes, the first one
    // decides.
    bool Shows(const char* field) const
    {
        const auto nodes = ByField("UIPanelTitanframePartsUpgrade", field).find();
        return !nodes.IsEmpty() && nodes[0]->activeInHierarchy();
    }

    /// The shown buttons among start, in progress, collect and the disabled one.
    std::vector<std::string> Buttons() const
    {
        // Returning the whole list lets a test demand exactly one button: a second one left on by
        // mistake breaks ElementsAre.
        std::vector<std::string> shown;
        for (const auto& [field, name] : {std::pair{"m_objBtnResearchStart", "start"},
                                          {"m_objBtnResearching", "in progress"},
                                          {"m_objBtnResearchEnd", "collect"},
                                          {"m_objBtnResearchNone", "disabled"}})
            if (Shows(field))
                shown.push_back(name);
        return shown;
    }

    // Looked up anew on every call. The index is the slot number minus one, so 0 is the weapon, 1
    // the armor and 2 the core.
    List<Handle<UITitanframePartsSlot>> Tabs() const
    {
        return window->GetComponentsInChildren<UITitanframePartsSlot>();
    }

    // Reads the mark's own switch, not its visibility, and joins the names in the fixed order of
    // the list, as in "CanStart Selected".
    static std::string Marks(const Handle<UITitanframePartsSlot>& tab)
    {
        std::string marks;
        for (const char* mark : {"CanStart", "Upgrading", "Finished", "Selected"})
            if (tab->node()->FindDescendant(mark)->activeSelf())
                marks += std::string(marks.empty() ? "" : " ") + mark;
        return marks;
    }

    int Materials() const
    {
        return window->node()->FindDescendant("Upgrade")->GetComponentsInChildren<UIItemIcon>().Count();
    }

    // Plays the server's answer to a start. Times are in seconds of server time, and the reply
    // names the materials used, one of each, from which the client takes its new amounts.
    static void Started(int part, int start, int end)
    {
        auto reply = P_TITANFRAME_PARTS_ENCHANT_START_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS);
        reply.SetPartsId(part).SetTitanframeId(Hearthguard).SetStartTime(start).SetEndTime(end).SetIsTutorial(false);
        reply.AddUseItemList(S_ITEM::CreateBuilder().SetId(OwnMaterial).SetCount(1));
        reply.AddUseItemList(S_ITEM::CreateBuilder().SetId(ForeignMaterial).SetCount(1));
        OrvexRPGNetwork::Deliver(reply.Build());
    }

    // Plays the server's answer to an end. With no price it is the free collection of a finished
    // upgrade; a positive price marks it as paid and is what the client deducts.
    static void Ended(int part, int price = 0)
    {
        auto reply = P_TITANFRAME_PARTS_ENCHANT_END_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS);
        reply.SetPartsId(part).SetTitanframeId(Hearthguard).SetIsPaid(price > 0);
        if (price > 0)
            reply.SetPrice(S_PRICE::CreateBuilder().SetPriceType(int(EPriceType::PT_GEM)).SetPriceCount(price));
        OrvexRPGNetwork::Deliver(reply.Build());
    }

    // A fixed start in seconds, so that every end time is a plain offset. The largest one used,
    // Now + 7200, still fits in an int.
    static constexpr int Now = 1'800'000'000;
    static constexpr int Hearthguard = 303200000, Breakwater = 302700000;
    // A part's id is its robot's id plus 100 plus the slot: 303200000 + 100 + 1 is the weapon. The
    // loop that fills the upgrade limit relies on this.
    static constexpr int Weapon = 303200101, Armor = 303200102, Core = 303200103;
    static constexpr int OwnMaterial = 500060001, ForeignMaterial = 500060002;
    Ref<TitanframeInfo> robot;
    Handle<UIPanelTitanframePartsUpgrade> window =
        Open<UIPanelTitanframePartsUpgrade>(WindowNames::TITANFRAME_PARTS_WINDOW_NAME);
};

// A minute costs about one crystal, rounded up: at level 2, 60 s cost 1 and 61 s cost 2. The level
// shifts the rate, so an hour costs 61 at level 1 and 59 at level 10, and a day at level 30 costs
// 1153 for its 1440 minutes. No time left, or less than none, costs nothing.
TEST(PartsImmediatelyPrice, GrowsWithTheLevelInSinglePrecision)
{
    struct Case {
        float seconds;
        int level, price;
    };
    for (const Case c : {Case{3600, 1, 61}, Case{120, 2, 2}, Case{3600, 10, 59}, Case{119, 1, 2}, Case{60, 2, 1},
                         Case{61, 2, 2}, Case{0, 5, 0}, Case{-1, 1, 0}, Case{86'400, 30, 1153}})
        EXPECT_EQ(UIPanelTitanframePartsUpgrade::GetPartsImmediatelyPrice(c.seconds, c.level), c.price)
            << c.seconds << " s at level " << c.level;
}

TEST_F(PartsUpgrade, AnUpgradeStartsRunsOutAndIsCollectedIntoTheResult)
{
    ASSERT_TRUE(robot);
    OpenOn(PARTS_TYPE::WEAPON);
    player.Screenshot("robots/parts-upgrade");
    EXPECT_EQ(Text("m_txtPartsLevel"), "Lv. 1");
    EXPECT_EQ(Text("m_txtPartsName"), StringData::GetLocalizedString("PART_NAME_303200101"));
    EXPECT_EQ(Text("m_txtPartsEnchantCount"), "0 / 12");
    EXPECT_EQ(Materials(), 2);
    EXPECT_THAT(Buttons(), testing::ElementsAre("start"));
    ASSERT_EQ(Tabs().Count(), 6);
    EXPECT_EQ(Marks(Tabs()[0]), "CanStart Selected");
    EXPECT_EQ(Marks(Tabs()[1]), "CanStart");

    player.Tap(ByMethod("UIPanelTitanframePartsUpgrade.OnClickEnchantStart"));
    player.WaitFor(ByText(StringData::FormatLocalizedString(
        "STRING_CODE_TITANFRAME_PARTS_UPGRADE_POPUP_START", StringData::GetLocalizedString("PART_NAME_303200101"),
        StringData::FormatTimeCount(120, StringData::TIME_FORMAT::DD_HH_MM_SS))));
    player.Tap(ByText("OK"));
    // The confirmation, not the tap on the start button, sends the request.
    const auto starts = QueuedRequests::TakeOf<P_TITANFRAME_PARTS_ENCHANT_START_REQ>();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].PartsId(), Weapon);
    EXPECT_EQ(starts[0].TitanframeId(), Hearthguard);
    EXPECT_EQ(starts[0].PartsTpye(), ETitanframePartsType::TF_WEAPON);
    EXPECT_FALSE(starts[0].IsTutorial());

    // The window moves on with this reply: the button, the count, the tab's mark and the materials
    // change from here.
    Started(Weapon, Now, Now + 120);
    EXPECT_THAT(Buttons(), testing::ElementsAre("in progress"));
    player.ScreenshotShapes("robots/parts-upgrading", {{720, 1280, "tall"}, {1024, 768, "4x3"}, {1280, 720, "16x9"}},
                            {}, 6);
    EXPECT_EQ(Text("m_txtPartsEnchantCount"), "1 / 12");
    EXPECT_TRUE(Shows("m_txtSliderRemainTime"));
    EXPECT_NE(Text("m_txtSliderRemainTime"), StringData::FormatTimeCount(0, StringData::TIME_FORMAT::DD_HH_MM_SS));
    EXPECT_EQ(Marks(Tabs()[0]), "Upgrading Selected");
    // One of the ten was named as used in the reply.
    EXPECT_EQ(UserManager::GetItemCount(OwnMaterial), 9);

    OrvexRPGNetwork::SetServerTime(Now + 30);
    // Runs past a full second, since the window's clock moves by the second.
    world.RunSeconds(1.1f, 0.1f);
    const auto slider =
        ByField("UIPanelTitanframePartsUpgrade", "m_sliderUpgradeTime").find()[0]->GetComponent<Slider>();
    EXPECT_EQ(slider->maxValue(), 120);
    // 30 s were set and up to about one more has run, so the value is given a small range.
    EXPECT_THAT(slider->value(), testing::AllOf(testing::Ge(30), testing::Le(32))) << "the time gone";
    // The expected text is worked out from the slider itself, so both must come from the same
    // tick: at 31 s gone, 89 s are left.
    EXPECT_EQ(Text("m_txtSliderRemainTime"),
              StringData::FormatTimeCount(int(120 - slider->value()), StringData::TIME_FORMAT::DD_HH_MM_SS));

    // The time runs out while the window is shown: the slider fills and collect replaces the hurry button.
    OrvexRPGNetwork::SetServerTime(Now + 121);
    world.RunSeconds(1.1f, 0.1f);
    EXPECT_EQ(Text("m_txtSliderRemainTime"), StringData::FormatTimeCount(0, StringData::TIME_FORMAT::DD_HH_MM_SS));
    // At least 121 s have passed since the start, but the slider stops at its maximum of 120.
    EXPECT_EQ(slider->value(), 120);
    EXPECT_THAT(Buttons(), testing::ElementsAre("collect"));
    EXPECT_EQ(Marks(Tabs()[0]), "Finished Selected");

    // Two taps make one request; a refusal lets the button be pressed again.
    player.Tap(ByMethod("UIPanelTitanframePartsUpgrade.OnClickEnchantEnd"));
    player.Tap(ByMethod("UIPanelTitanframePartsUpgrade.OnClickEnchantEnd"));
    EXPECT_EQ(QueuedRequests::TakeOf<P_TITANFRAME_PARTS_ENCHANT_END_REQ>().size(), 1u);
    // The refusal carries a result code and no part, and the OK below dismisses its message.
    OrvexRPGNetwork::Deliver(P_TITANFRAME_PARTS_ENCHANT_END_ACK::CreateBuilder()
                                 .SetResult(EResultCode::RC_TITANFRAME_PARTS_ENCHANT_ENDTIME)
                                 .Build());
    player.Tap(ByText("OK"));
    EXPECT_THAT(Buttons(), testing::ElementsAre("collect"));
    player.Tap(ByMethod("UIPanelTitanframePartsUpgrade.OnClickEnchantEnd"));
    const auto ends = QueuedRequests::TakeOf<P_TITANFRAME_PARTS_ENCHANT_END_REQ>();
    ASSERT_EQ(ends.size(), 1u);
    // The time has run out, so the collection must not be marked as paid.
    EXPECT_FALSE(ends[0].IsPaid());
    EXPECT_EQ(ends[0].PartsId(), Weapon);
    Ended(Weapon);
    world.RunFrames(2);
    const auto result =
        UIWindowManager::Find<UIPopupTitanframePartsUpgrade>(WindowNames::TITANFRAME_PARTS_UPGRADE_POPUP_NAME);
    ASSERT_TRUE(result && result->node()->activeInHierarchy());
    player.Screenshot("robots/parts-upgrade-result");
    {
        // The result's glow stands behind the part's icon, where it was drawn over it.
        const Rect middle = MiddleOf(*ByField("UIPopupTitanframePartsUpgrade", "m_compPartsIcon").Shown()[0]);
        // Compares the icon's pixels with the glow on and off. If hiding the glow changes none of
        // them, it was not drawn over the icon.
        const auto lit = PixelsWithin(middle);
        for (const auto& glow : InWindow(WindowNames::TITANFRAME_PARTS_UPGRADE_POPUP_NAME, ByName("Effect")).Shown())
            glow->SetActive(false);
        // A frame has to be drawn without the glow before the pixels are read again.
        player.Step();
        EXPECT_EQ(DifferingPixels(lit, PixelsWithin(middle)), 0);
    }
    player.Tap(InWindow(WindowNames::TITANFRAME_PARTS_UPGRADE_POPUP_NAME, ByText("OK")));
    EXPECT_EQ(Text("m_txtPartsLevel"), "Lv. 2");
    EXPECT_EQ(Text("m_txtPartsEnchantCount"), "0 / 12");
    EXPECT_THAT(Buttons(), testing::ElementsAre("start"));

    // A later upgrade of the same part, finished, is collected again without reopening.
    Started(Weapon, Now + 130, Now + 140);
    // One second past the end of the second upgrade.
    OrvexRPGNetwork::SetServerTime(Now + 141);
    world.RunSeconds(1.1f, 0.1f);
    player.Tap(ByMethod("UIPanelTitanframePartsUpgrade.OnClickEnchantEnd"));
    // After the first tap on collect, further taps are held back until a reply comes. A request
    // here shows that a successful reply lifts that hold, just as the refusal did.
    EXPECT_EQ(QueuedRequests::TakeOf<P_TITANFRAME_PARTS_ENCHANT_END_REQ>().size(), 1u);
}

TEST_F(PartsUpgrade, TheButtonSaysWhyAnUpgradeCannotStart)
{
    // A short material: the reason stands alone, and no tab offers a start.
    Hold(ForeignMaterial, 0);
    OpenOn(PARTS_TYPE::WEAPON);
    player.Screenshot("robots/parts-upgrade-short");
    EXPECT_THAT(Buttons(), testing::ElementsAre("disabled"));
    // The button's text is compared through its string key, so the test holds whatever the wording
    // is.
    EXPECT_EQ(Text("m_txtBtnResearchNone"),
              StringData::GetLocalizedString("STRING_CODE_TITANFRAME_PARTS_UPGRADE_BTN_NEED_ITEM"));
    EXPECT_EQ(Materials(), 2) << "a short material is still shown";
    EXPECT_EQ(Marks(Tabs()[0]), "Selected");

    // The highest level: no next column, no materials.
    Hold(ForeignMaterial, 10);
    // 30 is the highest level, from which no further upgrade is offered.
    SetLevel(Armor, 30);
    player.Tap(Tabs()[1]);
    EXPECT_EQ(window->partsType(), PARTS_TYPE::ARMOR);
    EXPECT_EQ(Text("m_txtPartsLevel"), "Lv. 30");
    EXPECT_THAT(Buttons(), testing::ElementsAre("disabled"));
    EXPECT_EQ(Text("m_txtBtnResearchNone"),
              StringData::GetLocalizedString("STRING_CODE_TITANFRAME_PARTS_UPGRADE_BTN_MAX_LEVEL"));
    EXPECT_FALSE(Shows("m_arNextStatObjects"));
    EXPECT_EQ(Materials(), 0);
    EXPECT_EQ(Marks(Tabs()[1]), "Selected");

    // Twelve upgrades elsewhere: a part without one says so, a part whose own runs offers the hurry.
    for (const int robotId : {Hearthguard, Breakwater})
        for (int slot = 1; slot <= 6; ++slot)
            if (robotId + 100 + slot != Core)
                UserManager::AddUpgradeParts(robotId + 100 + slot);
    // The loop has added eleven entries, two robots with six slots each but without the core. This
    // reply adds the core as the twelfth and, unlike the others, gives it a start and an end time.
    Started(Core, Now, Now + 600);
    EXPECT_EQ(UserManager::PartsEnchantCount(), 12);
    player.Tap(Tabs()[0]);
    // The weapon's id is among the twelve, but no reply gave it a running time, so the window
    // treats it as a part without an upgrade.
    EXPECT_THAT(Buttons(), testing::ElementsAre("disabled"));
    EXPECT_EQ(Text("m_txtBtnResearchNone"),
              StringData::GetLocalizedString("STRING_CODE_TITANFRAME_PARTS_UPGRADE_BTN_MAX_ENCHANT_COUNT"));
    EXPECT_EQ(Text("m_txtPartsEnchantCount"), "12 / 12");
    // The full limit must not hide the progress of a part that is already being upgraded.
    player.Tap(Tabs()[2]);
    EXPECT_THAT(Buttons(), testing::ElementsAre("in progress"));
}

TEST_F(PartsUpgrade, TheHurryButtonsPriceFollowsTheTimeLeft)
{
    // Delivered before the window is given its part, so it has to pick up an upgrade that is
    // already running.
    Started(Weapon, Now, Now + 7200);
    OpenOn(PARTS_TYPE::WEAPON);
    // A crystal buys about a minute; the price is rounded up, and the clock moves on by the second.
    for (const auto& [left, price] : {std::pair{7200, "121"}, {3590, "60"}, {70, "2"}, {30, "1"}}) {
        // The times left go down from row to row, so the clock only moves forward. The frames that
        // follow use up about another second: 70 s become some 69, still more than a minute, and
        // cost 2.
        OrvexRPGNetwork::SetServerTime(Now + 7200 - left);
        world.RunSeconds(1.1f, 0.1f);
        EXPECT_EQ(Text("m_txtBtnResearchingPrice"), price) << left << " s left";
    }
}

TEST_F(PartsUpgrade, FinishingNowAsksTheCrystalsThatTheTimeLeftCosts)
{
    Started(Weapon, Now, Now + 3600);
    OpenOn(PARTS_TYPE::WEAPON);
    // The button carries the price that a tap asks.
    EXPECT_EQ(Text("m_txtBtnResearchingPrice"), "61");
    // One crystal short of the price, the closest case that must lead to the offer to buy
    // crystals.
    UserManager::crystalServer(60);
    player.Tap(ByMethod("UIPanelTitanframePartsUpgrade.OnClickResearchImmediately"));
    // 61 crystals for the hour, which the player lacks.
    player.WaitFor(ByText(StringData::GetLocalizedString("STRING_CODE_ASK_BUY_CRYSTAL")));
    player.Screenshot("robots/parts-upgrade-no-crystals");
    player.Tap(ByText("Cancel"));
    // Cancelling leaves the upgrade running and sends nothing.
    EXPECT_TRUE(QueuedRequests::TakeOf<P_TITANFRAME_PARTS_ENCHANT_END_REQ>().empty());

    // Exactly the price is enough.
    UserManager::crystalServer(61);
    player.Tap(ByMethod("UIPanelTitanframePartsUpgrade.OnClickResearchImmediately"));
    player.WaitFor(
        ByText(StringData::FormatLocalizedString("STRING_CODE_TITANFRAME_PARTS_UPGRADE_POPUP_IMMEDIATELY",
                                                 StringData::GetLocalizedString("PART_NAME_303200101"), 61)));
    player.Tap(ByText("OK"));
    const auto ends = QueuedRequests::TakeOf<P_TITANFRAME_PARTS_ENCHANT_END_REQ>();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0].IsPaid());
    Ended(Weapon, 61);
    // The 61 crystals go when the reply names them as its price.
    EXPECT_EQ(UserManager::crystalServer(), 0);
    // A paid end raises the level just as a collection does.
    EXPECT_EQ(robot->GetPartsIdByParts(Weapon)->PartsLevel(), 2);
}

/// The research panels of the gallery, which no window fills: without a research they offer its start, which asks
/// and sends nothing.
TEST_F(WindowTest, APartResearchPanelOffersItsStartAndOnlyAsks)
{
    // Uses the plain window fixture, so there is no account and no upgrade behind the panels.
    const Handle<Node> gallery = Spawn("010_Bundles/UI/Widgets/RobotGallery");
    const auto panels = gallery->GetComponentsInChildren<UITitanframeParts>();
    ASSERT_EQ(panels.Count(), 3);
    world.RunFrames(1);
    for (const char* button : {"Start", "Research", "End", "None"})
        EXPECT_EQ(panels[0]->node()->FindDescendant(button)->activeSelf(), std::string(button) == "Start") << button;
    player.Tap(panels[0]->node()->FindDescendant("Start"));
    player.WaitFor(ByText(StringData::GetLocalizedString("연구를 시작 하시겠습니까?")));
    // Takes the gallery's widgets out of the way before the dialog's OK is tapped.
    gallery->SetActive(false);
    player.Tap(ByText("OK"));
    // Takes the whole queue instead of one kind of request, so that a request of any sort fails
    // the test.
    EXPECT_TRUE(QueuedRequests::Take().empty());
}

} // namespace
} // namespace orvex
