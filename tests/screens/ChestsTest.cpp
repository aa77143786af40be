/*
 * Drives the chest contents popup, the orb box and the chest and hero list cells the way a player
 * would, then checks what they show and which requests they queue. A test first puts item counts
 * or orbs into UserManager, because the windows and cells are filled from that state when they are
 * opened or updated. It then calls the window or taps a button, and reads nodes back by class and
 * field name. Table rows serve as test data, so several expectations depend on their contents.
 * Contents lists fill only after frames have run, while labels and switches are read straight
 * after the call.
 */
#include "foundation/StringData.h"
#include "net/StandaloneServer.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "protocol/item/ItemUse.h"
#include "screens/items/KestrelIcon.h"
#include "screens/items/UIPanelChestInvenItem.h"
#include "screens/items/UIPopupItemSetList.h"
#include "screens/orbs/UIPopupOrbBox.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/QueuedRequests.h"
#include "support/WeekdayWindowTest.h"
#include "support/WindowTest.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/items/OrbData.h"
#include "tables/records/rewards/RewardItem.h"
#include "tables/records/rewards/RewardPackData.h"
#include "tables/records/shops/PowerBallShopData.h"
#include "tables/records/shops/ShopBMData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UIItemIcon.h"
#include <gmock/gmock.h>

namespace orvex {
namespace {

constexpr int TreasureChest = 2001;
constexpr int OrbChest = 2011;
// A shop row, not an item id: it goes to the OpenChestItemSet call with a third argument, which
// says whether the draw is free.
constexpr int GoldChestRow = 41;

/// The offline test account with the chest windows a name away.
class Chests : public WindowTest {
protected:
    Chests() { SpawnTestAccount(); }

    // Gives the first match, or null when there is none. The helpers below dereference the result
    // at once, so the window that owns the field must have been opened first. Hidden nodes are
    // found too, which is what lets IsShown answer false.
    static Handle<Node> Field(const std::string& className, const std::string& field)
    {
        const auto found = ByField(className, field).find();
        return found.IsEmpty() ? nullptr : found[0];
    }

    static bool IsShown(const std::string& className, const std::string& field)
    {
        // Takes the parents into account: a node that is itself on still counts as hidden under a
        // parent that is off.
        return Field(className, field)->activeInHierarchy();
    }

    static std::string Text(const std::string& className, const std::string& field)
    {
        return Field(className, field)->GetComponent<Label>()->text();
    }

    /// The amounts that the contents show, in order.
    static std::vector<std::string> Amounts()
    {
        std::vector<std::string> amounts;
        // Icons that are switched off are skipped, so both the number of entries and their order
        // can be compared with what the player sees.
        for (const auto& icon : Field("UIPopupItemSetList", "m_itemList")->GetComponentsInChildren<UIItemIcon>()) {
            if (icon->node()->activeSelf())
                amounts.push_back(icon->node()->FindDescendant("Amount")->GetComponentInChildren<Label>(true)->text());
        }
        return amounts;
    }

    Handle<UIPopupItemSetList> contents() { return Open<UIPopupItemSetList>("ITEM_SET_LIST"); }
};

TEST_F(Chests, AChestItemListsItsPackAsRangesAndItsButtonOpensIt)
{
    int opened = 0;
    // The callback holds the counter by reference, so it may only run while this test body does;
    // the tap below is what calls it.
    contents()->OpenChestItemSet(TreasureChest, {Forever, [&] { ++opened; }});
    EXPECT_TRUE(Amounts().empty()) << "the list follows a frame later";
    world.RunFrames(2);
    // Gold and crystals first, then the items: two alloys and the experience gems.
    EXPECT_EQ(Amounts(), (std::vector<std::string>{"2000-5000", "x20", "3-5", "3-5", "5-10"}));
    // These two nodes tell the modes apart: an owned chest has the open button and no chances
    // guide, the shop row in the next test the reverse.
    EXPECT_TRUE(IsShown("UIPopupItemSetList", "m_objOpen"));
    EXPECT_FALSE(IsShown("UIPopupItemSetList", "m_objProbGuide"));
    player.Screenshot("items/contents");
    // Opening an owned chest and buying share one handler, so the callback passed in decides what
    // the tap does.
    player.Tap(ByMethod("OnClickBuyItem"));
    EXPECT_EQ(opened, 1);
    // A closed window can still be found, so closing is read from its switch and not from a null.
    EXPECT_FALSE(UIWindowManager::Find<UIPopupItemSetList>("ITEM_SET_LIST")->node()->activeSelf());
}

TEST_F(Chests, AShopChestShowsItsPriceOrThatItIsFreeAndItsChancesButton)
{
    const auto popup = contents();
    popup->OpenChestItemSet(GoldChestRow, {}, false);
    world.RunFrames(2);
    EXPECT_TRUE(IsShown("UIPopupItemSetList", "m_rootGameMoney"));
    EXPECT_FALSE(IsShown("UIPopupItemSetList", "m_rootRealMoney"));
    EXPECT_TRUE(IsShown("UIPopupItemSetList", "m_objProbGuide"));
    EXPECT_FALSE(IsShown("UIPopupItemSetList", "m_objOpen"));
    EXPECT_EQ(Amounts().size(), 6u) << "the six items of its one group";

    // A free draw is taken with a button that says so, over its "Buy".
    popup->OpenChestItemSet(GoldChestRow, {}, true);
    EXPECT_TRUE(IsShown("UIPopupItemSetList", "m_rootRealMoney"));
    EXPECT_EQ(Text("UIPopupItemSetList", "m_txtPriceRealMoney"), "Free");
    player.Screenshot("items/contents-free");
    // Looks among visible buttons only and needs exactly one, since the next check takes the first
    // as the parent of the text.
    const auto button = ByMethod("UIPopupItemSetList.OnClickBuyItem").Shown();
    ASSERT_EQ(button.Count(), 1);
    EXPECT_TRUE(Field("UIPopupItemSetList", "m_txtPriceRealMoney")->IsChildOf(button[0]))
        << "the free text stands on the button";

    // An item that holds no pack leaves the window as it was.
    popup->OpenChestItemSet(1001, {});
    // The guide is still on from the shop row. Had the call been handled as an owned chest, it
    // would have been switched off, as in the first test.
    EXPECT_TRUE(IsShown("UIPopupItemSetList", "m_objProbGuide"));
}

TEST_F(Chests, APaidProductShowsItsSecondDescriptionAndNoEmptyLineWithoutOne)
{
    constexpr int PieceDraw = 501;
    constexpr int CrystalPinch = 1;
    // One popup serves both products, so the second has to hide the line that the first one
    // showed.
    const auto popup = contents();
    popup->OpenShopBMItemSet(ShopBMData::GetTableData(PieceDraw), false);
    EXPECT_TRUE(IsShown("UIPopupItemSetList", "m_txtItemDesc"));
    EXPECT_EQ(Text("UIPopupItemSetList", "m_txtItemDesc"), StringData::GetLocalizedString("OFFER_DRAW_PICK"));

    // Guards the premise: if this row gained a second description, the test would stop here
    // instead of blaming the window.
    ASSERT_TRUE(ShopBMData::GetTableData(CrystalPinch)->m_szDesc2.empty());
    popup->OpenShopBMItemSet(ShopBMData::GetTableData(CrystalPinch), false);
    EXPECT_FALSE(IsShown("UIPopupItemSetList", "m_txtItemDesc"));
}

TEST_F(Chests, APowerBallRowColoursTheHeldBallsByWhetherTheyCover)
{
    const auto row = PowerBallShopData::GetTableData(2);
    // The row costs three balls. Holding 2 gives a red 2 before "/3", and holding 3 gives a green
    // 3, so an exact match counts as covered.
    for (const auto& [held, colour] : {std::pair{2, "#D60000FF"}, std::pair{3, "#00AB3AFF"}}) {
        UserManager::SetItem(row->m_iPriceItemID, row->m_iPriceItemID, held, true, false);
        contents()->OpenShopPowerBallItemSet(row, {});
        EXPECT_EQ(Text("UIPopupItemSetList", "m_txtPricePowerballCount"),
                  Format("<color={0}>{1}</color>/3", colour, held));
        EXPECT_TRUE(IsShown("UIPopupItemSetList", "m_rootPowerballPrice"));
        EXPECT_FALSE(IsShown("UIPopupItemSetList", "m_rootGameMoney"));
    }
}

TEST_F(Chests, EntriesOrderHeroPiecesFirstAndMergeIntoRanges)
{
    using Entry = UIPopupItemSetList::ChestRewardData;
    // Builds an entry from a bare reward. A most of 0 stands for a single amount, as with the
    // alloy's 5, while the piece's 3 and 6 form a range.
    const auto entry = [](ERewardType type, int id, int amount, int most) {
        RewardItem reward;
        reward.m_eType = type;
        reward.m_iItemID = id;
        reward.m_iAmount = amount;
        reward.m_iAmountMax = most;
        return Entry(reward);
    };
    const Entry piece = entry(ERewardType::RW_ITEM, 510321000, 3, 6);
    const Entry alloy = entry(ERewardType::RW_ITEM, 500010001, 5, 0);
    const Entry gold = entry(ERewardType::RW_GOLD, 0, 100, 300);
    // A negative result sorts the left entry first. Each pair is compared both ways round, because
    // a sort needs the two answers to agree.
    EXPECT_EQ(piece.CompareTo(alloy), -1);
    EXPECT_EQ(alloy.CompareTo(piece), 1);
    EXPECT_EQ(alloy.CompareTo(alloy), 0);
    EXPECT_EQ(gold.CompareTo(alloy), -1) << "no item row comes first";
    EXPECT_EQ(alloy.CompareTo(gold), 1);
    // Neither side has an item row here, and the result must still be 0, or equal entries would
    // each claim to come first.
    EXPECT_EQ(gold.CompareTo(gold), 0);

    Entry merged = alloy;
    // The alloy's 5 is already below 8, so the minimum stays; the next call raises the maximum to
    // 8, giving 5-8.
    merged.CheckAndReplaceMin(8);
    merged.CheckAndReplaceMax(8);
    EXPECT_EQ(std::pair(merged.iAmountMin, merged.iAmountMax), std::pair(5, 8));
}

// ---- Orb chests ----

TEST_F(Chests, AnOrbChestShowsTheOrbsThatItsSlotTypeAllows)
{
    // The expected icons are five kinds times the slots allowed: 5 means one slot, 25 five slots
    // and 30 six, while type 4 allows none.
    struct Case {
        int slotType;
        int icons;
    };
    // Five kinds are shown.
    for (const auto& [slotType, icons] : {Case{1, 5}, Case{2, 25}, Case{3, 30}, Case{4, 0}}) {
        // A copy of the row, so that changing its group leaves the table that other tests read
        // untouched.
        const auto chest = MakeRef<ItemData>(*ItemData::GetTableData(OrbChest));
        chest->m_iGroupID = slotType;
        const auto box = Open<UIPopupOrbBox>("POPUP_ORB_BOX");
        box->InitOrbBox(chest, {});
        const auto cells = Field("UIPopupOrbBox", "m_gridRoot")->GetComponentsInChildren<UIAsyncSprite>();
        int shown = 0;
        // A visible sprite adds 1 and a switched-off one 0, so leftover cells do not count.
        for (const auto& cell : cells)
            shown += cell->node()->activeSelf();
        EXPECT_EQ(shown, icons) << slotType;
    }
    // The single slot of type 1 is not slot 1, and the five slots of type 2 take in 5 but leave
    // out 0.
    EXPECT_FALSE(UIPopupOrbBox::IsAvailableOrbSlot(1, 1));
    EXPECT_TRUE(UIPopupOrbBox::IsAvailableOrbSlot(2, 5));
    EXPECT_FALSE(UIPopupOrbBox::IsAvailableOrbSlot(2, 0));
}

/// Its icons' badges read 2 to 6, which a player took for grades: they are the slots, and every orb is of the named
/// grade.
TEST_F(Chests, AnOrbChestGivesOrbsOfTheGradeThatItNamesAndSaysWhatTheBadgesAre)
{
    for (const int id : {2011, 2012, 2013}) {
        SCOPED_TRACE(id);
        const auto chest = ItemData::GetTableData(id);
        // The chest's item row names its reward pack, whose groups list rewards, and each reward's
        // item id is in turn an orb row.
        const auto pack = RewardPackData::GetTableData(chest->m_iRewardId);
        ASSERT_TRUE(pack);
        for (const auto& group : pack->groups()) {
            for (const auto& reward : group->items()) {
                const auto orb = OrbData::GetTableData(reward->m_iItemID);
                ASSERT_TRUE(orb) << reward->m_iItemID;
                EXPECT_EQ(orb->m_iGrade, chest->m_iGrade);
                // Ties the pack to the slot rule checked above, so that a chest cannot give an orb
                // for a slot its type leaves out.
                EXPECT_TRUE(UIPopupOrbBox::IsAvailableOrbSlot(chest->m_iGroupID, orb->m_iSlotNo));
            }
        }
        // The grade in the text comes from the same row as the one checked against the orbs, so
        // description and contents cannot drift apart.
        EXPECT_EQ(StringData::GetLocalizedString(chest->m_szDesc),
                  Format("Holds one orb of grade {0}.", chest->m_iGrade));
    }
    Open<UIPopupOrbBox>("POPUP_ORB_BOX")->InitOrbBox(ItemData::GetTableData(2013), {});
    player.Step();
    player.Screenshot("chests/orb-box-rare");
    EXPECT_TRUE(player.Sees(ByText("The number on an orb is the slot that it fits.")));
}

TEST_F(Chests, AnOrbChestOpensOnlyThroughItsOpenButtonAndNotWithAFullBag)
{
    int opened = 0;
    const auto box = Open<UIPopupOrbBox>("POPUP_ORB_BOX");
    box->InitOrbBox(ItemData::GetTableData(TreasureChest), {Forever, [&] { ++opened; }});
    player.Tap(ByMethod("UIPopupOrbBox.OnClickOpen"));
    EXPECT_EQ(opened, 0) << "not an orb chest: no action is kept";

    box->InitOrbBox(ItemData::GetTableData(OrbChest), {Forever, [&] { ++opened; }});
    // Shows the box again explicitly, as the first tap may have closed it and the next one needs a
    // visible button.
    box->node()->SetActive(true);
    player.Tap(ByMethod("UIPopupOrbBox.OnClickOpen"));
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(box->node()->activeSelf());
}

// ---- Cells ----

class ChestCells : public WeekdayWindowTest {
protected:
    // Set up after the base class, whose world it is spawned into, and anew for each test, so no
    // cell state carries over between tests.
    Handle<UIPanelChestInvenItem> cell = Spawn("010_Bundles/UI/Lobby/ChestCell")->GetComponent<UIPanelChestInvenItem>();

    // Leaves exactly count orbs by emptying the bag first; without that, going from 100 to 99
    // would still leave 100. The orbs share one id and differ only by serial.
    static void FillOrbs(int count)
    {
        for (const int64_t serial : UserManager::UserOrbs().Keys())
            UserManager::RemoveOrb(serial, false);
        for (int serial = 1; serial <= count; ++serial)
            UserManager::AddOrb(serial, 600101, false);
    }
};

TEST_F(ChestCells, ATreasureChestShowsItsContentsAndItsOpenButtonAsksTheServer)
{
    UserManager::SetItem(TreasureChest, TreasureChest, 3, true, false);
    cell->UpdateContent(UserManager::GetItem(TreasureChest));
    EXPECT_EQ(ByField("UIPanelChestInvenItem", "m_txtChestAmount").find()[0]->GetComponent<Label>()->text(), "3");
    cell->OnClickChest();
    ASSERT_TRUE(UIWindowManager::Find<UIPopupItemSetList>("ITEM_SET_LIST"));
    // Taking also empties the queue, so the request found after the tap can only come from that
    // tap.
    EXPECT_TRUE(QueuedRequests::Take().empty()) << "nothing is asked before the contents are seen";
    player.Tap(ByMethod("OnClickBuyItem"));
    const auto sent = QueuedRequests::TakeOf<P_ITEM_USE_TREASURE_CHEST_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ItemId(), TreasureChest);
}

TEST_F(ChestCells, AnOrbChestIsRefusedWithAFullBagAndOtherwiseShowsItsOrbs)
{
    UserManager::SetItem(OrbChest, OrbChest, 1, true, false);
    cell->UpdateContent(UserManager::GetItem(OrbChest));
    // 100 orbs are refused and 99 further down are accepted, which pins the limit from both sides.
    FillOrbs(100);
    cell->OnClickChest();
    player.WaitFor(ByText(StringData::GetLocalizedString("STRING_CODE_ORB_INVENTORY_MAIL_FULL")));
    // Has to come before the second half, since a box that was opened once could be found from
    // then on.
    EXPECT_FALSE(UIWindowManager::Find<UIPopupOrbBox>("POPUP_ORB_BOX"));
    // Clears the message away so that it does not stand over the box for the tap below.
    GlobalTopUI::CloseOkPopup();

    FillOrbs(99);
    cell->OnClickChest();
    const auto box = UIWindowManager::Find<UIPopupOrbBox>("POPUP_ORB_BOX");
    ASSERT_TRUE(box && box->node()->activeSelf());
    player.Tap(ByMethod("UIPopupOrbBox.OnClickOpen"));
    const auto sent = QueuedRequests::TakeOf<P_ITEM_USE_ORB_CHEST_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ItemId(), OrbChest);
}

class HeroCells : public WeekdayWindowTest {
protected:
    Handle<KestrelIcon> cell = Spawn("010_Bundles/UI/Lobby/HeroListCell")->GetComponent<KestrelIcon>();

    std::string Text(const std::string& field) const
    {
        return ByField("KestrelIcon", field).find()[0]->GetComponent<Label>()->text();
    }
    // Reads the node's own switch, whatever its parents are, unlike the helper of the same name in
    // Chests.
    bool IsShown(const std::string& field) const { return ByField("KestrelIcon", field).find()[0]->activeSelf(); }
};

TEST_F(HeroCells, AnOwnedHeroShowsItsPiecesAndARecycledCellForgetsThemForAnUnownedOne)
{
    const Ref<Character> owned = UserManager::GetCharacterID(103210000);
    ASSERT_TRUE(owned);
    const Ref<const KestrelData> hero = owned->m_kestrelData();
    const int needed = hero->m_iKestrelPiece;
    struct Case {
        int held;
        float share;
        bool full;
    };
    // Half is an integer division, so the share of 0.5 holds only for an even need: 10 gives 5/10,
    // but 5 would give 2/5 and 0.4. Holding exactly the need already counts as full.
    for (const auto& [held, share, full] : {Case{needed / 2, 0.5f, false}, Case{needed, 1, true}}) {
        UserManager::SetItem(hero->pieceItemID(), hero->pieceItemID(), held, true, false);
        cell->UpdateContent(hero);
        EXPECT_FLOAT_EQ(ByField("KestrelIcon", "m_sliderPiece").find()[0]->GetComponent<Slider>()->value(), share);
        EXPECT_EQ(Text("m_txtPieceCount"), Format("{0}/{1}", held, needed));
        EXPECT_EQ(IsShown("m_objPieceFull"), full);
        EXPECT_EQ(IsShown("m_objKestrelGet"), full);
    }
    // Read after the loop, while the cell is still in its full state with the m_objKestrelGet node
    // on.
    EXPECT_EQ(Text("m_txtKestrelGetPrice"), "5,000");

    const Ref<const KestrelData> stranger = KestrelData::GetTableData(103510000);
    ASSERT_FALSE(UserManager::GetCharacterID(stranger->TID));
    // The same cell is reused straight from that full state, so each node found hidden below was
    // switched off by this update.
    cell->UpdateContent(stranger);
    EXPECT_FALSE(cell->ownedHero());
    EXPECT_EQ(Text("m_txtLevel"), StringData::FormatLevelString(1));
    for (const auto* field : {"m_sliderPiece", "m_txtPieceCount", "m_objPieceFull", "m_objKestrelGet"})
        EXPECT_FALSE(IsShown(field)) << field;
}

} // namespace
} // namespace orvex
