/*
 * Drives the item popups as a player would and reads their labels, flags, sliders and rows back
 * from the node tree. Most tests put stock into the account, open a window by its key, fill it
 * through its Init method, and then tap or change the stock again. The offline fixtures have
 * requests answered at once, while the online one leaves them in a queue where their content can
 * be checked. The item being sought is static state of the guide popup, so it can be set and read
 * without a window at hand.
 */
#include "foundation/ColorSetData.h"
#include "foundation/StringData.h"
#include "net/StandaloneServer.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "protocol/item/Inventory.h"
#include "screens/items/UIPopupInformation.h"
#include "screens/items/UIPopupItemFind.h"
#include "screens/items/UIPopupItemInfo.h"
#include "screens/items/UIPopupItemSell.h"
#include "screens/items/UIPopupItemSetList.h"
#include "screens/items/UIPopupItemTooltip.h"
#include "screens/items/UIPopupPropertyInfo.h"
#include "screens/items/UIPopupRiftTierUp.h"
#include "screens/orbs/UIPopupOrbBox.h"
#include "screens/stages/UIItemGetItem.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/QueuedRequests.h"
#include "support/WeekdayWindowTest.h"
#include "support/WindowTest.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/items/OrbData.h"
#include "tables/records/versus/DimRiftStageData.h"
#include "ui/GlobalTopUI.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIKestrelIcon.h"
#include <gmock/gmock.h>

namespace orvex {
namespace {

// Each grade is the crafting material of the next, three for one. The gem cannot be crafted.
constexpr int Alloy1 = 500010001;
constexpr int Alloy2 = 500010002;
constexpr int Alloy3 = 500010003;
constexpr int ExpGem = 1006;

/// The offline test account with the item windows a name away.
class Items : public WindowTest {
protected:
    Items() { SpawnTestAccount(); }

    // Sets the stack rather than adding to it: holding 3 and then 9 of an alloy gives a craft
    // range of 3, where a sum of 12 would give 4.
    static void Hold(int itemId, int amount) { UserManager::SetItem(itemId, itemId, amount, true, false); }

    // The index picks one of several matches. The result is null when there is none, and the
    // helpers below use it unchecked.
    static Handle<Node> Field(const std::string& className, const std::string& field, int index = 0)
    {
        const auto found = ByField(className, field, index).find();
        return found.IsEmpty() ? nullptr : found[0];
    }

    static std::string Text(const std::string& className, const std::string& field)
    {
        return Field(className, field)->GetComponent<Label>()->text();
    }

    // Counts a field as hidden when one of its parents is switched off, even if its own flag is
    // on.
    static bool IsShown(const std::string& className, const std::string& field)
    {
        return Field(className, field)->activeInHierarchy();
    }

    /// The amount that an icon shows.
    static std::string AmountOf(const Handle<Node>& icon)
    {
        return icon->FindDescendant("Amount")->GetComponentInChildren<Label>(true)->text();
    }

    // Builds the text that an icon should show. Only the held number is coloured, and an exact
    // match counts as enough: 3 of 3 takes the same colour as 4 of 3, while 2 of 3 takes the
    // other.
    static std::string HeldOf(int held, int need)
    {
        const char* colorSet = held >= need ? "cAmountEnough" : "cAmountNotEnough";
        return Format("{0}/{1}", ColorSetData::FormatStringWithColorTag(colorSet, held), need);
    }

    // Filling comes after opening, and two frames run before the caller reads or taps anything. A
    // need of 0 stands for no need.
    Handle<UIPopupItemInfo> OpenInfo(int itemId, int need = 0)
    {
        const auto popup = Open<UIPopupItemInfo>("ITEM_INFO");
        popup->InitItemInfo(itemId, need);
        world.RunFrames(2);
        return popup;
    }

    Handle<Slider> slider() const { return Field("UIPopupItemInfo", "m_sliderCraftAmount")->GetComponent<Slider>(); }

    // Looked up anew on each call, because a tap on the icon moves the popup to another item with
    // another material. It needs a craftable item on show, or the grid may have no first icon.
    Handle<Node> materialIcon() const
    {
        return Field("UIPopupItemInfo", "m_gridCraftItemRoot")->GetComponentsInChildren<UIItemIcon>()[0]->node();
    }
};

TEST_F(Items, TheCraftRangeIsWhatTheHeldMaterialMakesAndAnEmptyOneDisablesCrafting)
{
    struct Case {
        int heldMaterial;
        float most;
    };
    // Three alloys of grade 1 make one of grade 2.
    for (const auto& [heldMaterial, most] : {Case{10, 3}, Case{2, 0}, Case{0, 0}}) {
        // Another item first, so that a range that was not refilled shows.
        Hold(Alloy2, 30);
        OpenInfo(Alloy3);
        Hold(Alloy1, heldMaterial);
        OpenInfo(Alloy2);
        SCOPED_TRACE(heldMaterial);
        EXPECT_TRUE(IsShown("UIPopupItemInfo", "m_objCraftInfo"));
        // Whole units only: 10 / 3 gives 3, and 2 / 3 gives 0.
        EXPECT_EQ(slider()->maxValue(), most);
        EXPECT_EQ(slider()->value(), 0);
        EXPECT_EQ(Text("UIPopupItemInfo", "m_txtMaxCraftAmount"), Format("{0}", int(most)));
        EXPECT_TRUE(IsShown("UIPopupItemInfo", "m_objDisableCraft")) << "nothing chosen yet";
        // With nothing chosen, the icon shows the full stock against the need of a single unit.
        EXPECT_EQ(AmountOf(materialIcon()), HeldOf(0 < heldMaterial ? heldMaterial : 0, 3)) << "this item's material";
    }
    OpenInfo(ExpGem);
    EXPECT_FALSE(IsShown("UIPopupItemInfo", "m_objCraftInfo")) << "it is not crafted";
}

TEST_F(Items, ChoosingAnAmountShowsWhatIsLeftAndWhatWillBeHeld)
{
    Hold(Alloy1, 10);
    Hold(Alloy2, 4);
    // The need of 5 lies between the 4 held now and the 6 held after the craft, so the item's own
    // count has to change colour as well as number.
    OpenInfo(Alloy2, 5);
    player.Tap(ByMethod("OnClickIncCraftAmount"));
    player.Tap(ByMethod("OnClickIncCraftAmount"));
    EXPECT_EQ(Text("UIPopupItemInfo", "m_txtCurrCraftAmount"), "2");
    // Two units take 2 * 3 = 6 of the ten, which leaves 4. The need beside it stays that of one
    // unit.
    EXPECT_EQ(AmountOf(materialIcon()), HeldOf(10 - 6, 3));
    EXPECT_EQ(AmountOf(Field("UIPopupItemInfo", "m_compItemIcon")), HeldOf(4 + 2, 5));
    EXPECT_FALSE(IsShown("UIPopupItemInfo", "m_objDisableCraft"));
    player.Screenshot("items/item-info");

    // The third tap reaches the limit and the fourth must change nothing.
    player.Tap(ByMethod("OnClickIncCraftAmount"));
    player.Tap(ByMethod("OnClickIncCraftAmount"));
    EXPECT_EQ(slider()->value(), 3) << "the most that ten make";
    // One tap more than the three steps down, to show that the amount stops at zero.
    for (int tap = 0; tap < 4; ++tap)
        player.Tap(ByMethod("OnClickDecCraftAmount"));
    EXPECT_EQ(slider()->value(), 0);
    EXPECT_TRUE(IsShown("UIPopupItemInfo", "m_objDisableCraft"));
}

TEST_F(Items, AnUnaffordableCraftStaysDisabled)
{
    Hold(Alloy1, 10);
    // The material would allow three units, so from the second one on it is the gold alone that
    // disables the craft.
    UserManager::UserGold().Value(150);
    OpenInfo(Alloy2);
    player.Tap(ByMethod("OnClickIncCraftAmount"));
    EXPECT_FALSE(IsShown("UIPopupItemInfo", "m_objDisableCraft")) << "one costs 100 gold";
    player.Tap(ByMethod("OnClickIncCraftAmount"));
    EXPECT_TRUE(IsShown("UIPopupItemInfo", "m_objDisableCraft")) << "two cost 200";
}

TEST_F(Items, PressingAMaterialShowsItAndClosingGoesBackThroughTheHistory)
{
    Hold(Alloy1, 10);
    Hold(Alloy2, 10);
    // Opened without a need, which is the value that must come back when the history returns to
    // this item.
    const auto popup = OpenInfo(Alloy3);
    player.Tap(materialIcon());
    EXPECT_EQ(popup->shownItemId(), Alloy2);
    EXPECT_EQ(popup->needAmount(), 3) << "a unit's need";
    player.Tap(materialIcon());
    EXPECT_EQ(popup->shownItemId(), Alloy1);

    // The back key and the close button take the same path: each goes one item back while there is
    // history.
    player.Back();
    EXPECT_EQ(popup->shownItemId(), Alloy2);
    player.Tap(ByMethod("UIPopupItemInfo.OnClickClose"));
    EXPECT_EQ(popup->shownItemId(), Alloy3);
    // The need is restored together with the item, replacing the 3 that the material had.
    EXPECT_EQ(popup->needAmount(), 0);
    // The history is used up by now, so this press really closes the window.
    player.Tap(ByMethod("UIPopupItemInfo.OnClickClose"));
    EXPECT_FALSE(popup->node()->activeSelf());

    // A close by name forgets the history, so the next opening closes at once.
    OpenInfo(Alloy3);
    player.Tap(materialIcon());
    UIWindowManager::Close("ITEM_INFO");
    OpenInfo(ExpGem);
    // Had the close by name kept the earlier entry, the press below would go back to the third
    // alloy instead of closing.
    EXPECT_EQ(popup->historyDepth(), 0);
    player.Tap(ByMethod("UIPopupItemInfo.OnClickClose"));
    EXPECT_FALSE(popup->node()->activeSelf());
}

TEST_F(Items, AnItemChangeRefillsTheFocusedPopupAndAFinishedCraftPlaysItsEffect)
{
    Hold(Alloy1, 3);
    OpenInfo(Alloy2);
    EXPECT_EQ(slider()->maxValue(), 1);
    // The popup is neither reopened nor filled by hand here; the change of stock alone has to
    // widen the range from 1 to 3.
    Hold(Alloy1, 9);
    EXPECT_EQ(slider()->maxValue(), 3);

    const auto popup = UIWindowManager::Find<UIPopupItemInfo>("ITEM_INFO");
    const Handle<Node> effect = Field("UIPopupItemInfo", "m_objCraftEffect");
    // The effect's copy is placed beside its template, so the parent's child count tells how many
    // copies there are.
    const int children = effect->parent()->childCount();
    popup->OnCraftFinished();
    popup->OnCraftFinished();
    world.RunFrames(1);
    EXPECT_EQ(effect->parent()->childCount(), children + 1) << "one copy at a time";
    EXPECT_FALSE(effect->activeSelf()) << "the template stays hidden";
}

TEST_F(Items, TheFindButtonOpensTheGuideForTheShownItemAndNeed)
{
    Hold(Alloy2, 1);
    OpenInfo(Alloy2, 4);
    player.Tap(ByMethod("OnClickFindItem"));
    const auto guide = UIWindowManager::Find<UIPopupItemFind>("ITEM_FIND");
    ASSERT_TRUE(guide && guide->node()->activeSelf());
    // The search is published in static members, where item icons can read it as well as the
    // guide.
    EXPECT_EQ(UIPopupItemFind::FindingItemId(), Alloy2);
    EXPECT_EQ(UIPopupItemFind::FindingItemNeedAmount(), 4);
}

// ---- Tooltip ----

TEST_F(Items, TheTooltipShowsTheHeldAmountAgainstANeedAndTheHeroesThatUseTheItem)
{
    // Without a need there is no second number, only the amount with a thousands separator.
    Hold(ExpGem, 1'250);
    UIPopupItemTooltip::OpenItemTooltip(ItemData::GetTableData(ExpGem), 0);
    EXPECT_EQ(Text("UIPopupItemTooltip", "m_txtAmount"), "x1,250");

    Hold(Alloy1, 3);
    // The second pair is the boundary: a stack that just meets the need takes the colour for
    // enough.
    for (const auto& [need, held] : {std::pair{5, 3}, std::pair{3, 3}}) {
        UIPopupItemTooltip::OpenItemTooltip(ItemData::GetTableData(Alloy1), need);
        EXPECT_EQ(
            Text("UIPopupItemTooltip", "m_txtAmount"),
            Format("{0}/<color=#ffffff>{1}</color>",
                   ColorSetData::FormatStringWithColorTag(held >= need ? "cAmountEnough" : "cAmountNotEnough", held),
                   need));
    }
}

TEST_F(Items, AHeroPieceNeedsItsHerosNextStepAndListsOnlyThatHero)
{
    const Ref<Character> owned = UserManager::GetCharacterID(103210000);
    ASSERT_TRUE(owned);
    const auto piece = ItemData::GetTableData(owned->m_kestrelData()->pieceItemID());
    // The caller passes no need. For a hero's piece the tooltip works it out from the hero, so the
    // number after the slash is the hero's own.
    UIPopupItemTooltip::OpenItemTooltip(piece, 0);
    world.RunFrames(2);
    EXPECT_THAT(Text("UIPopupItemTooltip", "m_txtAmount"),
                testing::EndsWith(Format("/<color=#ffffff>{0}</color>", owned->needPieceAmount())));
    const auto cards = Field("UIPopupItemTooltip", "m_gridKestrelIcon")->GetComponentsInChildren<UIKestrelIcon>();
    ASSERT_EQ(cards.Count(), 1) << "only the piece's hero";
    player.Screenshot("items/tooltip");
    EXPECT_TRUE(cards[0]->IsSameKestrelData(owned));

    const auto other = KestrelData::GetTableData(103510000);
    // The case depends on the account not having this hero, so that is checked first.
    ASSERT_TRUE(other && !UserManager::GetCharacterID(103510000));
    UIPopupItemTooltip::OpenItemTooltip(ItemData::GetTableData(other->pieceItemID()), 0);
    // A hero that is not owned has no next step to read, and the need comes from the table record
    // instead.
    EXPECT_THAT(Text("UIPopupItemTooltip", "m_txtAmount"),
                testing::EndsWith(Format("/<color=#ffffff>{0}</color>", other->m_iKestrelPiece)));
    // The list is drawn from the owned heroes, so this piece leaves it empty.
    EXPECT_TRUE(Field("UIPopupItemTooltip", "m_gridKestrelIcon")->GetComponentsInChildren<UIKestrelIcon>().IsEmpty());
}

TEST_F(Items, PressingAnIconThatExplainsItselfOpensTheTooltip)
{
    Hold(Alloy1, 2);
    const auto guide = Open<UIPopupItemFind>("ITEM_FIND");
    guide->InitItemFindInfo(ItemData::GetTableData(Alloy1), 0);
    player.Tap(Field("UIPopupItemFind", "m_compItemIcon"));
    const auto tooltip = UIWindowManager::Find<UIPopupItemTooltip>("POPUP_ITEM_TOOLTIP");
    ASSERT_TRUE(tooltip && tooltip->node()->activeSelf());
    EXPECT_EQ(tooltip->itemData()->TID, Alloy1);
}

// ---- Acquisition guide ----

class ItemGuide : public Items {
protected:
    /// An item found in these packs.
    static Ref<ItemData> ItemIn(List<int> packs, int id = Alloy1)
    {
        // A copy, since the id and the packs are changed below and the table's own record is
        // shared with everything else that reads it. The id decides which shops list the item, the
        // packs decide which missions do.
        const auto item = MakeRef<ItemData>(*ItemData::GetTableData(Alloy1));
        item->TID = id;
        item->m_lstRewardPackIds = std::move(packs);
        return item;
    }

    // Returns each row as "kind id option". The guide builds its rows over several frames, so they
    // are read only once it has finished; a build that takes longer than the limit fails the
    // expectation.
    std::vector<std::string> Search(const Ref<const ItemData>& item, int need)
    {
        const auto guide = Open<UIPopupItemFind>("ITEM_FIND");
        guide->InitItemFindInfo(item, need);
        EXPECT_TRUE(world.RunUntil([&] { return !guide->isBuilding(); }, 5));
        std::vector<std::string> rows;
        for (const auto& row : guide->rows())
            rows.push_back(Format("{0} {1} {2}", int(row->ContentType()), row->ContentId(), row->ContentOption()));
        return rows;
    }
};

TEST_F(ItemGuide, ShopsComeFirstThenOpenMissionsThenLockedOnesByDifficultyAndStage)
{
    // The first stage at three difficulties, and the first of area 2; only the first one is open to a newcomer. The
    // item and honour shops (10 and 11) sell the first alloy.
    const auto rows = Search(ItemIn({601010000, 601010001, 601010002, 602010000}), 0);
    // Open missions are 30 and locked ones 40; the higher difficulty first, then the stage.
    EXPECT_EQ(rows, (std::vector<std::string>{"10 0 0", "11 0 0", "30 601010000 0", "40 601010000 2", "40 601010000 1",
                                              "40 602010000 0"}));
    EXPECT_TRUE(IsShown("UIPopupItemFind", "m_objGrid"));
    EXPECT_TRUE(IsShown("UIPopupItemFind", "m_objSweepTicket"));
    player.Screenshot("items/guide");
    EXPECT_EQ(Text("UIPopupItemFind", "m_txtSweepTicketCount"), "50");
    EXPECT_EQ(GlobalTopUI::isWaiting(), false) << "the named wait is let go";
}

TEST_F(ItemGuide, TheFirstRowStandsClearOfTheListsTopInEveryShape)
{
    // The check below measures the first row, so there has to be one.
    ASSERT_FALSE(Search(ItemIn({601010000, 602010000}), 0).empty());
    ExpectFirstRowClearOfTheTop(ByField("UIPopupItemFind", "m_compController"));
}

TEST_F(ItemGuide, AnItemFoundNowhereShowsNoListAndAnEmptySearchMarksNoIcon)
{
    // The first alloy would still get its two shop rows with no packs at all, so an item that no
    // shop sells is needed for an empty list.
    constexpr int SoldNowhere = 1007;
    EXPECT_TRUE(Search(ItemIn({}, SoldNowhere), 3).empty());
    EXPECT_FALSE(IsShown("UIPopupItemFind", "m_objGrid"));
    EXPECT_FALSE(IsShown("UIPopupItemFind", "m_objSweepTicket"));

    Hold(Alloy1, 2);
    // The icon reads the published search, not an argument: 2 held against 3 needed switches its
    // marker on.
    UIPopupItemFind::SetFindingItem(Alloy1, 3);
    const auto guideIcon = Field("UIPopupItemFind", "m_compItemIcon")->GetComponent<UIItemIcon>();
    guideIcon->InitItemData(Alloy1, 2);
    guideIcon->ShowFindingItemInfo();
    EXPECT_TRUE(guideIcon->node()->FindDescendant("Finding")->activeSelf()) << "needed 3";
    // The held number is coloured by whether it suffices, the need is plain white, the same form
    // as in the tooltip.
    EXPECT_EQ(UIPopupItemFind::GetItemCountString(),
              ColorSetData::FormatStringWithColorTag("cAmountNotEnough", 2) + "/<color=#ffffff>3</color>");

    // The item stays the same and only the need drops to zero, which must be enough to hide the
    // marker.
    UIPopupItemFind::SetFindingItem(Alloy1, 0);
    guideIcon->ShowFindingItemInfo();
    EXPECT_FALSE(guideIcon->node()->FindDescendant("Finding")->activeSelf()) << "no need, no marker";

    // Closing clears the static search; otherwise icons elsewhere would go on marking an item that
    // nobody seeks.
    player.Tap(ByMethod("UIPopupItemFind.OnClickClose"));
    EXPECT_EQ(UIPopupItemFind::FindingItemId(), 0);
}

TEST_F(ItemGuide, AnOrbIsSoughtOnlyInRobotMissionsAndUserItemMakesAnEmptyStack)
{
    // The robot missions drop orbs of every kind, in other slots too: the better the difficulty, the better the grade.
    // Only the first robot mission is open to a newcomer.
    const struct {
        int orb;
        std::vector<std::string> rows;
    } cases[] = {
        {600101, {"30 660010001 0", "40 660020001 0"}}, // the first grade, of the first slot
        {606006, {"40 660030001 2"}},                   // the best grade, of the special slot
    };
    // One open guide serves both searches, so rows left from the first orb would show up in the
    // second list.
    const auto guide = Open<UIPopupItemFind>("ITEM_FIND");
    for (const auto& [orb, expected] : cases) {
        guide->InitOrbFind(OrbData::GetTableData(orb));
        EXPECT_TRUE(world.RunUntil([&] { return !guide->isBuilding(); }, 5));
        std::vector<std::string> rows;
        for (const auto& row : guide->rows())
            rows.push_back(Format("{0} {1} {2}", int(row->ContentType()), row->ContentId(), row->ContentOption()));
        EXPECT_EQ(rows, expected) << orb;
        EXPECT_TRUE(IsShown("UIPopupItemFind", "m_objGrid")) << orb << ": its places are shown, not an empty well";
    }
    player.Screenshot("items/orb-guide");
    // The static search holds items only, and an orb must not leave an id there.
    EXPECT_EQ(UIPopupItemFind::FindingItemId(), 0) << "an orb search publishes nothing";

    // With the account emptied, reading the sought item's stack has to create one with amount 0.
    UserManager::ClearItems();
    UIPopupItemFind::SetFindingItem(Alloy3, 2);
    ASSERT_TRUE(UIPopupItemFind::UserItem());
    EXPECT_EQ(UIPopupItemFind::UserItem()->amount(), 0);
    // The created stack is part of the account from then on, not a passing object of the guide.
    EXPECT_TRUE(UserManager::GetItem(Alloy3)) << "the stack stays";
}

TEST_F(ItemGuide, ClosingTheGuideWhileItBuildsLetsGoOfTheWait)
{
    const auto guide = Open<UIPopupItemFind>("ITEM_FIND");
    guide->InitItemFindInfo(ItemIn({601010000, 601010001, 601010002}), 0);
    // A single frame starts the build without finishing it. The assertion after it makes sure that
    // the close really falls in the middle.
    world.RunFrames(1);
    ASSERT_TRUE(guide->isBuilding());
    EXPECT_TRUE(GlobalTopUI::isWaiting());
    UIWindowManager::Close("ITEM_FIND");
    // The rest of the build never runs, so the close itself has to release the wait, or the
    // waiting state would stay on.
    EXPECT_FALSE(GlobalTopUI::isWaiting());
}

} // namespace
} // namespace orvex

namespace orvex {
namespace {

/// The test account online, whose requests wait in the queue.
class OnlineItems : public WeekdayWindowTest {};

TEST_F(OnlineItems, CraftingAsksForTheChosenAmountOfTheMaterial)
{
    // Seven make two units with one left over, so two taps choose the most that is possible.
    UserManager::SetItem(Alloy1, Alloy1, 7, true, false);
    const auto popup = Open<UIPopupItemInfo>("ITEM_INFO");
    popup->InitItemInfo(Alloy2, 0);
    world.RunFrames(2);
    player.Tap(ByMethod("OnClickIncCraftAmount"));
    player.Tap(ByMethod("OnClickIncCraftAmount"));
    player.Tap(ByMethod("OnClickCraft"));
    const auto sent = QueuedRequests::TakeOf<P_ITEM_COMBINE_AT_ONCE_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ItemId(), Alloy1) << "the request names the material";
    // Counted in units to craft, not in material: 2, although six alloys are used up.
    EXPECT_EQ(sent[0].Count(), 2);
}

} // namespace
} // namespace orvex

namespace orvex {
namespace {

// Offline account for the sale popup. The element and help popups are tested on it too, as they
// need no stock.
class ItemSale : public WindowTest {
protected:
    ItemSale() { SpawnTestAccount(); }
};

TEST_F(ItemSale, TheAmountStaysBetweenOneAndTheHeldAmountUpTo999)
{
    constexpr int Alloy = 500010002;
    struct Case {
        int held;
        int most;
    };
    // The first stack is far above the cap and the second below it, so each limit is reached once:
    // 5000 stops at 999, and 4 stops at 4.
    for (const auto& [held, most] : {Case{5'000, 999}, Case{4, 4}}) {
        UserManager::SetItem(Alloy, Alloy, held, true, false);
        const auto popup = Open<UIPopupItemSell>("POPUP_ITEM_SELL");
        popup->InitItemSell(UserManager::GetItem(Alloy));
        EXPECT_EQ(popup->sellAmount(), 1);
        player.Tap(ByMethod("OnClickMax"));
        EXPECT_EQ(popup->sellAmount(), most) << held;
        // One press beyond the top, and further down one below the bottom, must both leave the
        // amount as it is.
        player.Tap(ByMethod("OnClickIncrease"));
        EXPECT_EQ(popup->sellAmount(), most);
        player.Tap(ByMethod("OnClickMin"));
        player.Tap(ByMethod("OnClickDecrease"));
        EXPECT_EQ(popup->sellAmount(), 1);
    }
}

TEST_F(ItemSale, SellingTheWholeStackClosesThePopupAndAnUnsoldItemNeverOpensIt)
{
    constexpr int Alloy = 500010002;
    UserManager::SetItem(Alloy, Alloy, 3, true, false);
    const auto popup = Open<UIPopupItemSell>("POPUP_ITEM_SELL");
    popup->InitItemSell(UserManager::GetItem(Alloy));
    // The popup starts at an amount of 1, so the whole stack has to be chosen before the sale.
    player.Tap(ByMethod("OnClickMax"));
    player.Tap(ByMethod("OnClickSell"));
    EXPECT_EQ(UserManager::GetItemCount(Alloy), 0) << "offline, the sale is answered at once";
    EXPECT_FALSE(popup->node()->activeSelf());

    UserManager::SetItem(1001, 1001, 3, true, false);
    const auto again = Open<UIPopupItemSell>("POPUP_ITEM_SELL");
    // The window is already open at this point; the fill finds no price and closes it again.
    again->InitItemSell(UserManager::GetItem(1001));
    EXPECT_FALSE(again->node()->activeSelf()) << "it has no sell price";
}

TEST_F(ItemSale, TheElementPopupShowsOneElementOrNoneAndBothRatesOnFocus)
{
    const auto popup = Open<UIPopupPropertyInfo>("PROPERTY_INFO");
    popup->InitPopup(CHARACTER_PROPERTY::RED);
    world.RunFrames(1);
    EXPECT_TRUE(popup->node()->FindDescendant("Red")->activeSelf());
    EXPECT_FALSE(popup->node()->FindDescendant("Blue")->activeSelf());
    EXPECT_THAT(ByField("UIPopupPropertyInfo", "m_txtIncreaseInfo").find()[0]->GetComponent<Label>()->text(),
                testing::HasSubstr("25%"));
    // The words sit two levels below the well, and the gap between their left edges is the room
    // that the element's mark takes up.
    const Handle<Node> words = ByField("UIPopupPropertyInfo", "m_txtIncreaseInfo").find()[0];
    const Handle<Node> well = words->parent()->parent();
    const auto room = [&] { return Canvas::ScreenRectOf(*words).xMin() - Canvas::ScreenRectOf(*well).xMin(); };
    const float besideTheMark = room();
    popup->InitPopup(CHARACTER_PROPERTY::NONE);
    EXPECT_FALSE(popup->node()->FindDescendant("Red")->activeSelf());
    // The new layout has to go through a frame before positions are measured, as it did after the
    // first fill.
    world.RunFrames(1);
    // Compared with the earlier gap rather than with a fixed number, so a change of padding does
    // not break the test.
    EXPECT_LT(room(), besideTheMark / 2) << "with no element the words kept an empty square beside them";
}

TEST_F(ItemSale, AHelpButtonOpensItsTopicAndATopicWithoutAPageShowsNothing)
{
    const auto popup = Open<UIPopupInformation>("POPUP_INFORMATION");
    popup->InitInfoPopup(HelpInfoData::EInfoType::INFORMATION_ORB_FACTORY);
    EXPECT_EQ(ByField("UIPopupInformation", "m_txtTitle").find()[0]->GetComponent<Label>()->text(), "Orb Fusion");
    // Filled right after a real topic, so a title that was not cleared would still read as the old
    // one.
    popup->InitInfoPopup(HelpInfoData::EInfoType::MAX);
    EXPECT_EQ(ByField("UIPopupInformation", "m_txtTitle").find()[0]->GetComponent<Label>()->text(), "");
    EXPECT_EQ(ByField("UIPopupInformation", "m_txtContent").find()[0]->GetComponent<Label>()->text(), "");
}

} // namespace
} // namespace orvex

namespace orvex {
namespace {

/// Each item window, filled, on the three shapes of screen; the screenshot fails on anything cut off or spilling.
class ItemShapes : public WindowTest {
protected:
    ItemShapes()
    {
        SpawnTestAccount();
        // Stock for the windows below: ten of the first alloy can be crafted from, and four of the
        // second fall short of the need of 5 that the info window is given.
        UserManager::SetItem(500010001, 500010001, 10, true, false);
        UserManager::SetItem(500010002, 500010002, 4, true, false);
    }

    // The fill runs again for every shape, so it must be repeatable. The 0.3 seconds that follow,
    // in steps of 0.05, give the window six updates before its picture is taken.
    void OnEachShape(const std::string& name, const std::function<void()>& fill)
    {
        const auto filled = [&](int, int) {
            fill();
            world.RunSeconds(0.3f, 0.05f);
        };
        player.ScreenshotShapes("items/" + name, {{1280, 720, "16x9"}, {1024, 768, "4x3"}, {720, 1280, "tall"}}, filled,
                                0);
    }
};

TEST_F(ItemShapes, TheItemWindowsFitEveryShape)
{
    // Each window is closed before the next one opens, so that a picture holds only the window it
    // is named after.
    OnEachShape("info", [&] { Open<UIPopupItemInfo>("ITEM_INFO")->InitItemInfo(500010002, 5); });
    UIWindowManager::Close("ITEM_INFO");
    OnEachShape("find",
                [&] { Open<UIPopupItemFind>("ITEM_FIND")->InitItemFindInfo(ItemData::GetTableData(500010001), 3); });
    UIWindowManager::Close("ITEM_FIND");
    // The tooltip needs no opening beforehand, since its static method opens and fills it in one
    // call.
    OnEachShape("tooltip", [&] { UIPopupItemTooltip::OpenItemTooltip(ItemData::GetTableData(500010001), 5); });
    UIWindowManager::Close("POPUP_ITEM_TOOLTIP");
    OnEachShape("contents", [&] { Open<UIPopupItemSetList>("ITEM_SET_LIST")->OpenChestItemSet(41, {}, false); });
    UIWindowManager::Close("ITEM_SET_LIST");
    OnEachShape("orb-box", [&] { Open<UIPopupOrbBox>("POPUP_ORB_BOX")->InitOrbBox(ItemData::GetTableData(2011), {}); });
    UIWindowManager::Close("POPUP_ORB_BOX");
    OnEachShape("sell",
                [&] { Open<UIPopupItemSell>("POPUP_ITEM_SELL")->InitItemSell(UserManager::GetItem(500010002)); });
    UIWindowManager::Close("POPUP_ITEM_SELL");
    OnEachShape("elements", [&] { Open<UIPopupPropertyInfo>("PROPERTY_INFO")->InitPopup(CHARACTER_PROPERTY::BLUE); });
    UIWindowManager::Close("PROPERTY_INFO");
    OnEachShape("help", [&] {
        Open<UIPopupInformation>("POPUP_INFORMATION")->InitInfoPopup(HelpInfoData::EInfoType::INFORMATION_DOW);
    });
}

} // namespace
} // namespace orvex

namespace orvex {
namespace {

// Needs no account: the popup tested here is filled from a stage number and the tables alone.
class SmallPopups : public WindowTest {};

TEST_F(SmallPopups, TheRiftTierUpNamesTheStagesByTheDirectionOfTheMove)
{
    const auto popup = Open<UIPopupRiftTierUp>("POPUP_DIM_RIFT_TIER_UP");
    // Both lambdas search again on each call and take the first match unchecked, so the field has
    // to exist on the open popup.
    const auto label = [](const char* field) {
        return ByField("UIPopupRiftTierUp", field).find()[0]->GetComponent<Label>()->text();
    };
    const auto shown = [](const char* field) { return ByField("UIPopupRiftTierUp", field).find()[0]->activeSelf(); };
    // Expected names come from the same table and the same language as the popup's, so the test
    // does not depend on wording.
    const auto name = [](int stage) {
        return StringData::GetLocalizedString(DimRiftStageData::GetTableData(stage)->m_szName);
    };
    // The argument picks both the stages and the direction: 3 shows a move from 3 to 4, with the
    // arrow to the right.
    popup->InitRiftTierUp(3);
    EXPECT_EQ(label("m_txtPrevStage"), name(3));
    EXPECT_EQ(label("m_txtCurrStage"), name(4));
    EXPECT_TRUE(shown("m_objLeftToRight"));
    EXPECT_FALSE(shown("m_objRightToLeft"));

    // Here the move goes the other way, from 5 to 4, and the arrow turns with it.
    popup->InitRiftTierUp(4);
    EXPECT_EQ(label("m_txtPrevStage"), name(5));
    EXPECT_EQ(label("m_txtCurrStage"), name(4));
    EXPECT_TRUE(shown("m_objRightToLeft"));

    // The last stage has no next one: the names stay, the arrow follows the stage.
    popup->InitRiftTierUp(5);
    // This is still the name written by the call with 4, as no new one was filled in.
    EXPECT_EQ(label("m_txtCurrStage"), name(4));
    EXPECT_TRUE(shown("m_objLeftToRight"));

    // There is no stage 0 to name, so the popup closes itself instead of showing an empty move.
    popup->InitRiftTierUp(0);
    EXPECT_FALSE(popup->node()->activeSelf());
}

} // namespace
} // namespace orvex
