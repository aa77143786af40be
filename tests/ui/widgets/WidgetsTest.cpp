/*
 * Puts the small reusable parts of the UI into many states and checks what they show: texts,
 * active marks, drawn pixels and measured rectangles. A test on the shared fixture first spawns a
 * gallery scene, then fetches widgets from it by type and position, so the order of widgets in a
 * gallery is part of what these tests rely on. Simulated play time passes between setting a widget
 * up and reading it where pictures, models or counting numbers need frames to arrive. Selections,
 * the user's items and heroes, the language and the screen size are shared beyond a single test,
 * so whatever changes them has to put them back.
 */
#include "battle/actors/ActorObject.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "protocol/common/MakeReward.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/Pictures.h"
#include "support/ScreenFaults.h"
#include "support/WindowTest.h"
#include "tables/records/heroes/KestrelExpData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/monsters/SpawnInfo.h"
#include "tables/records/rewards/RewardItem.h"
#include "tables/records/skills/SkillData.h"
#include "ui/UIFlexibleTextBG.h"
#include "ui/UIGridRoot.h"
#include "ui/filters/UISeriesIconItem.h"
#include "ui/filters/UISortConditionIcon.h"
#include "ui/widgets/DelayValue.h"
#include "ui/widgets/UICharacterModel.h"
#include "ui/widgets/UICharacterRarity.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIKestrelIcon.h"
#include "ui/widgets/UIKestrelResult.h"
#include "ui/widgets/UIKestrelSpecialSkillItem.h"
#include "ui/widgets/UIMonsterIcon.h"
#include "ui/widgets/UIPriceListData.h"
#include "ui/widgets/UIResearchKestrelItem.h"
#include "ui/widgets/UIRewardIcon.h"
#include "ui/widgets/UIRewardPackData.h"
#include "ui/widgets/UISkillLevel.h"
#include "ui/widgets/UIStageClearGrade.h"
#include "ui/widgets/UITitanframeKestrelIcon.h"
#include "ui/widgets/UITowerPreferKestrelItem.h"

#include <map>

namespace orvex {
namespace {

using enum ERewardType;

constexpr int Tavi = 103210000;
constexpr int Maren = 103220000;
constexpr int Pip = 103230000;
constexpr int Lumi = 103250000;
constexpr int Vesper = 103510000;
constexpr int Iris = 103550000;
constexpr int Robot = 303200000;
constexpr int Ticket = 1004;
constexpr int Gears = 500010003;
constexpr int SomeOrb = 600103;
constexpr int Gloop = 12000100;

// Fixture for the gallery tests. Its constructor pins the server clock to the world's start time,
// and its destructor empties the static state that the tests fill.
class Widgets : public WindowTest {
protected:
    Widgets() { ServerClock::currentServerTime = World::StartTime(); }

    ~Widgets() override
    {
        // These live outside the fixture. Since a tap toggles the selection, a hero left selected
        // by one test would make the next test's first tap on that hero deselect it. The
        // destructor also runs when an ASSERT has left the test early.
        UIItemIcon::selectedItem(0);
        UIKestrelIcon::ClearSelectedKestrel();
        UISeriesIconItem::selectedItem(UISeriesIconItem::NoSeries);
        UserManager::ClearItems();
        UserManager::ClearCharacters();
    }

    // Has to run before All(), which searches beneath the gallery stored here.
    void Show(const std::string& name) { gallery = Spawn("010_Bundles/UI/Widgets/" + name); }

    // Collects the widgets under the named descendant, or under the whole gallery when no name is
    // given. Tests index the result directly, so a widget moved or inserted in a scene shifts
    // which one they address.
    template <class T>
    List<Handle<T>> All(const std::string& below = {}) const
    {
        return (below.empty() ? gallery : gallery->FindDescendant(below))->GetComponentsInChildren<T>();
    }

    /// What a widget's shown labels read, between blanks.
    static std::string TextOf(const Handle<Component>& widget)
    {
        std::string text;
        for (const auto& label : widget->GetComponentsInChildren<Label>()) {
            // Empty labels add no blank, so "Lv.60", "" and "+5" read "Lv.60 +5". The parentheses
            // matter: without them the conditional would swallow the label's text while the result
            // is still empty, and nothing would ever be added.
            if (!label->plainText().empty())
                text += (text.empty() ? "" : " ") + label->plainText();
        }
        return text;
    }

    // Asks for the state in the hierarchy, so a part that is itself on but lies under a hidden
    // parent counts as not shown. The part has to exist, as the lookup's result is used unchecked.
    static bool Shows(const Handle<Component>& widget, const std::string& part)
    {
        return widget->node()->FindDescendant(part)->activeInHierarchy();
    }

    static int PieceOf(int hero) { return KestrelData::GetTableData(hero)->pieceItemID(); }
    static void Give(int item, int amount) { UserManager::SetItem(item, item, amount, true, false); }

    // The same id goes into both leading arguments, so tests can compare what a card reports with
    // the table id. Evolution and upgrade default to 0.
    static Ref<Character> Hero(int id, int level = 1, int evolution = 0, int upgrade = 0)
    {
        return Character::CreateKestrelLevel(id, id, level, evolution, upgrade);
    }

    // Lets half a second pass first, the same pause other tests here take before they read
    // pictures from the screen.
    void Shoot(const std::string& name)
    {
        player.Wait(0.5f);
        player.Screenshot("widgets/" + name);
    }

    Handle<Node> gallery;
};

TEST_F(Widgets, ItemsAndRewardsShowEveryState)
{
    Show("ItemGallery");
    // Two pieces feed two expectations: icon 0 reads "x2", and icon 3, which asks for 5, reads
    // "2/5" and reports that the material is not enough.
    Give(Gears, 2);
    const auto icons = All<UIItemIcon>("Items");
    icons[0]->InitUserItem(UserManager::GetItemID(Gears));
    icons[1]->InitItemDataRange(Ticket, 3, 7);
    icons[1]->SetInGameEventBonus(true);
    // An amount of -1 leaves the icon without a count, and the new mark adds no text either.
    icons[2]->InitItemData(1006, -1);
    icons[2]->ShowNewMark(true);
    icons[3]->InitMaterial(ItemData::GetTableData(Gears), 5);
    icons[4]->InitItemData(PieceOf(Lumi), 10);
    icons[5]->InitReward(MakeReward(RW_KESTREL, Iris, 6));
    icons[6]->InitReward(RewardItem::CreateRewardItem(RW_KESTREL, Tavi, 1, 0));
    // The 9 is not a count: the expected text for this icon is "x1".
    icons[7]->InitReward(RW_ORB, SomeOrb, 9);
    icons[8]->InitReward(RW_GOLD, 0, 1250000);
    // The amount of 0 is replaced by the percentage, so the icon reads "+20%" alone.
    icons[9]->InitMoneyItem(PRICE_TYPE::CRYSTAL, 0);
    icons[9]->SetPercentage(20);
    icons[10]->InitItemType(ToInt(RW_STAMINA), 30, 0, "");
    icons[11]->ClearData();
    // The only tap among these icons, which is why exactly one of them may show "Chosen" below.
    player.Tap(icons[1]);

    // One text for each icon, in gallery order. The two hero rewards, at positions 5 and 6, expect
    // no text; what they show is a picture and, for the second, a grade.
    const List<std::string> texts = {"x2", "3-7 Bonus", "",           "2/5",  "x10", "",
                                     "",   "x1",        "x1,250,000", "+20%", "x30", ""};
    EXPECT_EQ(icons.Map(TextOf), texts);
    EXPECT_FALSE(icons[3]->IsEnoughMaterial());
    EXPECT_TRUE(Shows(icons[6], "Grade"));
    EXPECT_EQ(icons.Map([](auto icon) { return Shows(icon, "Chosen"); }).CountIf(std::identity()), 1);

    for (const auto& icon : All<UIItemIcon>("Sizes"))
        icon->InitItemData(Gears, 120);
    // The icon sizes, this pack, the clear grade and the price lists have no expectation of their
    // own here; they are filled for the picture taken at the end.
    All<UIRewardPackData>()[0]->InitRewardPackData(601010000, true);

    const auto rewards = All<UIRewardIcon>("Rewards");
    // The same 10 and 20 read "10-20" for gold but "x10" for honor on the next icon, so the range
    // is shown depending on the reward's type.
    rewards[0]->InitReward(RewardItem::CreateRewardItem(RW_GOLD, 0, 10, 20));
    rewards[1]->InitReward(RewardItem::CreateRewardItem(RW_HONOR, 0, 10, 20));
    // The explicit 8 wins over the reward's own range of 1 to 3, giving "x8", and the first-clear
    // flag adds "First".
    rewards[2]->InitReward(RewardItem::CreateRewardItem(RW_ITEM, Ticket, 1, 3), 8);
    rewards[2]->SetMissionFirstClearReward(true);
    rewards[3]->InitReward(MakeReward(RW_FRIENDPOINT, 0, 5));
    // A hero reward keeps its "Item" part hidden unless the last argument is true. The same icon
    // is set up twice, so the second call also shows that the part comes back.
    rewards[4]->InitReward(MakeReward(RW_KESTREL, Vesper, 2));
    EXPECT_FALSE(Shows(rewards[4], "Item"));
    rewards[4]->InitReward(MakeReward(RW_KESTREL, Vesper, 2), true);
    EXPECT_TRUE(Shows(rewards[4], "Item"));
    rewards[5]->InitRewardDimWarScore(-3);
    rewards[6]->InitRewardDimWarScore(5);
    rewards[7]->SetTextReward(5, 9);
    player.Step();
    EXPECT_EQ(rewards.Map(TextOf), (List<std::string>{"10-20", "x10", "x8 First", "x5", "", "-3", "+5", "+5 ~ +9"}));

    const auto monsters = All<UIMonsterIcon>();
    // Each monster gets its own id, property and boss type from its position. The mark is expected
    // for type 1 alone, so neither 0 nor a type from 2 up may show it.
    for (int i = 0; i < monsters.Count(); ++i) {
        const auto spawn = MakeRef<SpawnInfo>();
        spawn->m_iMonID = Gloop + 100 * i;
        spawn->m_iPropertyID = 4 - i;
        spawn->m_iBossType = i;
        monsters[i]->InitMonster(spawn, 0.6f);
        EXPECT_EQ(Shows(monsters[i], "Boss"), i == 1);
    }
    All<UIStageClearGrade>()[0]->InitClearGrade(2);
    for (const auto& price : All<UIPriceListData>())
        price->InitPriceList(GameConstants::PRICE_LIST_ID_GUILD_CREATE);
    Shoot("items");
}

TEST_F(Widgets, AReusedItemIconForgetsItsLoadsAndItsCallback)
{
    Show("ItemGallery");
    const auto icon = All<UIItemIcon>()[0];
    // Adds one more than the amount, so that even a call with 0 would be noticed. One click on a
    // need of 5 gives 6, and a later call to the old callback would push it past that.
    int need = 0;
    icon->InitMaterial(ItemData::GetTableData(PieceOf(Tavi)), 5,
                       {Forever, [&](int, int amount) { need += amount + 1; }});
    icon->OnClickItem();
    // Reuses the icon with no time in between, so that a picture still loading for the hero's
    // piece would arrive during the wait that follows. The tap then goes to an icon that should
    // have dropped the old callback.
    icon->InitItemData(Ticket, 1);
    player.Wait(0.5f);
    player.Tap(icon);

    EXPECT_EQ(need, 6);
    EXPECT_FALSE(Shows(icon, "Grade"));
    // Compares with the ticket's own sprite, which a late hero picture would have replaced.
    EXPECT_EQ(icon->node()->FindDescendant("Picture")->GetComponent<Image>()->sprite(),
              LoadSprite(ItemData::GetTableData(Ticket)->m_szIconPath));
}

/// A hero's portrait in an item icon stands within the icon's frame: the hair, horns and weapons at the portrait's
/// edges leave the rim whole, in a shop's cell and under a mission's rewards alike.
TEST_F(Widgets, AHerosPortraitLeavesItsIconsFrameWhole)
{
    Show("ItemGallery");
    const auto icons = All<UIItemIcon>("Items");
    // Four routes lead to a hero's portrait: a piece item, a reward, a reward item and a bare item
    // type. Each has to keep the rim clear.
    icons[0]->InitItemData(PieceOf(Tavi), 1);
    icons[1]->InitReward(MakeReward(RW_KESTREL, Iris, 6));
    icons[2]->InitReward(RewardItem::CreateRewardItem(RW_KESTREL, Lumi, 1, 0));
    icons[3]->InitItemType(ToInt(RW_KESTREL), 1, Maren, "");
    // An item's own picture is its frame, rim and all: it is drawn whole, also in an icon that showed a hero before.
    icons[4]->InitItemData(PieceOf(Pip), 1);
    icons[4]->InitItemData(Gears, 1);
    player.Wait(0.5f);
    // The rim is 3 of the icon's 96 units.
    const auto rim = [](const Handle<UIItemIcon>& icon) {
        const Handle<Node> face = icon->node()->FindDescendant("Face");
        return EdgeBandOf(*face, 3 * Canvas::ScreenRectOf(*face).width / 96);
    };
    constexpr int Portraits = 4;
    // The rim is sampled with the picture on and again with it off, so a differing pixel can only
    // come from the picture. The loops run to Portraits inclusive to take in icon 4, the item that
    // serves as the counterpart.
    List<List<Color>> withPictures;
    for (int i = 0; i <= Portraits; ++i)
        withPictures.Add(rim(icons[i]));
    for (int i = 0; i <= Portraits; ++i)
        icons[i]->node()->FindDescendant("Picture")->SetActive(false);
    player.Step();
    for (int i = 0; i < Portraits; ++i)
        EXPECT_EQ(DifferingPixels(withPictures[i], rim(icons[i])), 0) << "pixels of the rim of icon " << i;
    // Shows that the comparison can see a picture on the rim at all; otherwise the zeros above
    // would prove nothing.
    EXPECT_GT(DifferingPixels(withPictures[Portraits], rim(icons[Portraits])), 0) << "the item's own rim";
}

TEST_F(Widgets, HeroCardsShowEveryState)
{
    Show("HeroGallery");
    UserManager::AddKestrelCharacter(Hero(Tavi, 60, 6, 5), false);
    Give(PieceOf(Maren), 4);
    Give(PieceOf(Iris), 30);

    const auto cards = All<UIKestrelIcon>("Cards");
    cards[0]->InitKestrel(UserManager::GetCharacterID(Tavi));
    // This hero is owned, so the card's text is made of level, upgrade, "MAX" and the new count,
    // where 12 is cut to "9+".
    cards[0]->SetPieceInfo(KestrelData::GetTableData(Tavi), true);
    cards[0]->SetNewCount(12);
    cards[1]->InitKestrel(Hero(Lumi, 12, 2, 1));
    cards[2]->InitKestrelData(KestrelData::GetTableData(Maren));
    cards[2]->SetPieceInfo(KestrelData::GetTableData(Maren), false);
    cards[2]->SetDisable(true);
    cards[3]->InitKestrelData(KestrelData::GetTableData(Iris));
    cards[3]->SetPieceInfo(KestrelData::GetTableData(Iris), false);
    cards[4]->InitKestrel(Hero(Vesper, 35, 4, 3));
    cards[4]->SetPushRewardCount(10);
    cards[5]->InitKestrel(Hero(Pip, 48, 5));
    cards[5]->SetDead(true);
    cards[6]->InitFriendKestrel(Hero(Maren, 20, 3));
    cards[7]->ClearKestrel();
    player.Tap(cards[1]);
    // Owned pieces stand before the needed ones: Maren has 4 of 10. Iris has all 30, and her card
    // then carries two more labels, "5,000" and "1".
    EXPECT_EQ(TextOf(cards[0]), "Lv.60 +5 MAX 9+");
    EXPECT_EQ(TextOf(cards[2]), "4/10");
    EXPECT_EQ(TextOf(cards[3]), "30/30 5,000 1");

    const auto wounded = Hero(Maren, 30, 4, 2);
    // A hero at 60% health is shown on four card layouts. Its last free rift entry equals the
    // current server time, and the rift card must then report a value above 0.
    wounded->SetCurHP(wounded->fMaxHP * 0.6f);
    wounded->SetLastFreeRiftEnterTime(ServerClock::currentServerTime);
    for (const auto* name : {"Deck", "Rift", "Small", "Large"})
        All<UIKestrelIcon>(name)[0]->InitKestrel(wounded);
    All<UIKestrelIcon>("Deck")[0]->SetSkillIcon();
    EXPECT_GT(All<UIKestrelIcon>("Rift")[0]->ShowRiftPEnergyInfo(), 0);

    const auto veteran = Hero(Pip, 1, 2);
    veteran->SetExp(400);
    All<UIKestrelResult>()[0]->SetResult(veteran, 110, true);
    All<UIKestrelResult>()[1]->SetResult(veteran, 0, false);

    const auto thumbs = All<UIKestrelIcon>("Thumbs");
    // Ids step by 10000 through five heroes: i = 1 gives Maren at level 15, evolution 3 and
    // upgrade 1, while i = 5 is back at Tavi with level 55, evolution 2 and upgrade 5.
    for (int i = 0; i < thumbs.Count(); ++i)
        thumbs[i]->InitKestrel(Hero(Tavi + 10000 * (i % 5), 10 * i + 5, i % 5 + 2, i % 6));
    All<UITitanframeKestrelIcon>()[0]->InitKestrelData(KestrelData::GetTableData(Vesper));
    All<UIResearchKestrelItem>()[0]->InitKestrel(Tavi, {});
    All<UIKestrelSpecialSkillItem>()[0]->InitKestrelIcon(KestrelData::GetTableData(Tavi));
    All<UIKestrelSpecialSkillItem>()[1]->InitKestrelIcon(KestrelData::GetTableData(Iris));
    All<UITowerPreferKestrelItem>()[0]->SetKestrelIcon(KestrelData::GetTableData(Pip)->m_szIconPath);
    All<UITowerPreferKestrelItem>()[0]->SetPreferRate("42%");
    Shoot("heroes");

    // Only Tavi was added to the user's heroes, and Iris is there as pieces alone, so the click
    // asks to recruit her. It comes after the picture, which keeps the message out of it.
    All<UIKestrelSpecialSkillItem>()[1]->OnClickItem();
    player.WaitFor(ByText("Recruit Iris to use this special skill."), 1);
}

/// An icon's count reads at the smallest text size however small the icon is drawn, and where it fits within the
/// icon's frame its outline stands clear of the frame's rim, where a chest's range "2000-5000" lay on the rim at either
/// side. The rim is 3 of the icon's 96 units, and from 64 up the count keeps a unit more. Under 72 a count longer than
/// that room widens its plate about the icon's middle, no more than 6 units past the frame, where "2000-5000" at 48,
/// 56 and 64 and "x150,000" at 48 and 56 shrank below 12 units; from 72 a long count shrinks within the room.
TEST_F(Widgets, AnItemIconsCountReadsAtTheSmallestTextSizeAndKeepsOffTheRimWhereItFits)
{
    constexpr float Rim = 3, Clear = 1, LargeIcon = 64, SmallestText = 12, MostPastTheFrame = 6;
    Show("ItemGallery");
    List<Handle<UIItemIcon>> icons = All<UIItemIcon>("Sizes");
    icons.Add(All<UIItemIcon>("Items")[0]);
    // The plate's width, in the units that the icon is drawn in, at 48, 56 and 64: the room within the rim for a
    // count that fits it, else the count's own.
    const struct {
        // A most of 0 means a single amount. A count that fits gets 86 of the icon's 96 units
        // below 64, and 84 from there: 48 * 86 / 96 = 43, 56 * 86 / 96 = 50.1667 and 64 * 84 / 96
        // = 56.
        int least, most;
        std::map<int, float> plates;
    } counts[] = {
        {20, 0, {{48, 43}, {56, 50.1667f}, {64, 56}}},
        {3, 5, {{48, 43}, {56, 50.1667f}, {64, 56}}},
        {2000, 0, {{48, 43}, {56, 50.1667f}, {64, 56}}},
        {20000, 0, {{48, 45}, {56, 50.1667f}, {64, 56}}},
        {150000, 0, {{48, 52}, {56, 53.0833f}, {64, 57.3333f}}},
        {2000, 5000, {{48, 59}, {56, 60.0833f}, {64, 65.3333f}}},
    };
    for (const auto& [least, most, plates] : counts) {
        for (const Handle<UIItemIcon>& icon : icons)
            icon->InitMoneyItem(PRICE_TYPE::GOLD, least, most);
        player.Wait(0.5f);
        for (const Handle<UIItemIcon>& icon : icons) {
            const Handle<Label> count = icon->node()->FindDescendant("Amount")->GetComponentInChildren<Label>();
            // Two scales meet here: side is the icon's size in layout units, while the rectangles
            // below are in screen pixels. Mixing them up goes unnoticed only where both happen to
            // be equal.
            const float side = icon->node()->size().x;
            SCOPED_TRACE(count->plainText() + " at " + std::to_string(int(side)));
            const Rect drawn = Canvas::ScreenRectOf(*icon->node()->FindDescendant("Face"));
            const float unit = drawn.width / 96;
            // The label's font size is in the icon's 96 units, so an icon of 48 needs a size of 24
            // to read at 12.
            EXPECT_GE(count->shownFontSize() * side / 96, SmallestText - 0.01f);
            const Rect plate = Canvas::ScreenRectOf(*count->node());
            const float plateWidth = plate.width * side / drawn.width;
            // Exact widths are listed for three sides only; other icons are held just to the
            // general rules.
            if (const auto expected = plates.find(int(side)); expected != plates.end())
                EXPECT_NEAR(plateWidth, expected->second, 0.01f);
            // The outline lies outside the measured ink, so it is taken off the gap at either
            // side.
            const Rect ink = OnScreen(*count->node(), count->InkArea());
            const float outline = count->outline() * unit;
            // A plate no wider than its parent counts as fitting and must clear the rim by 3
            // units, or 4 from a side of 64. A wider one is held to the icon's middle and to side
            // + 12: "2000-5000" at 48 is 59 wide, under the limit of 60.
            if (plate.width <= Canvas::ScreenRectOf(*count->node()->parent()).width + 0.01f) {
                const float clear = (Rim + (side >= LargeIcon ? Clear : 0)) * unit - 0.01f;
                EXPECT_GE(ink.xMin() - outline - drawn.xMin(), clear);
                EXPECT_GE(drawn.xMax() - ink.xMax() - outline, clear);
            } else {
                EXPECT_NEAR(plate.center().x, drawn.center().x, 0.01f) << "a widened plate stands about the middle";
                EXPECT_LE(plateWidth, side + 2 * MostPastTheFrame + 0.01f);
            }
        }
    }
    player.Screenshot("widgets/item-counts");
}

/// In a view of small icons whose gap is under the 12 units that two widened counts would take, as the season tower's
/// floor rewards at 52 units and a gap of 4, each count's plate keeps to its half of the gap and within the view, where
/// two neighbours' "2000-5000" ran into each other and the first icon's was cut at the view's edge.
TEST_F(Widgets, LongCountsOfNeighbouringSmallIconsKeepApartAndWithinTheirView)
{
    Show("ItemGallery");
    const List<Handle<UIItemIcon>> icons = All<UIItemIcon>("Tight");
    ASSERT_EQ(icons.Count(), 3);
    const Rect view = Canvas::ScreenRectOf(*gallery->FindDescendant("Tight"));
    const struct {
        int least, most;
    } counts[] = {{2000, 5000}, {150000, 0}};
    for (const auto& [least, most] : counts) {
        for (const Handle<UIItemIcon>& icon : icons)
            icon->InitMoneyItem(PRICE_TYPE::GOLD, least, most);
        player.Wait(0.5f);
        // Far to the left, so that the first icon passes the neighbour check. The loop needs the
        // icons in order from left to right.
        float previousRight = -1e9f;
        for (const Handle<UIItemIcon>& icon : icons) {
            const Handle<Label> count = icon->node()->FindDescendant("Amount")->GetComponentInChildren<Label>();
            SCOPED_TRACE(count->plainText());
            const Rect drawn = Canvas::ScreenRectOf(*icon->node());
            const Rect plate = Canvas::ScreenRectOf(*count->node());
            // Half of the gap of 4 is 2 of the icon's 52 units, so a plate may be 56 units wide at
            // most.
            const float halfGap = 2 * drawn.width / 52;
            EXPECT_LE(plate.width, drawn.width + 2 * halfGap + 0.01f);
            EXPECT_GE(plate.xMin(), previousRight - 0.01f);
            EXPECT_GE(plate.xMin(), view.xMin() - 0.01f);
            EXPECT_LE(plate.xMax(), view.xMax() + 0.01f);
            previousRight = plate.xMax();
        }
    }
    player.Screenshot("widgets/item-counts-tight");
}

/// A thumbnail's level, its word and its number, reads at the smallest text size however small the thumbnail is drawn,
/// in every language, and lies clear of the class mark, the upgrade and the stars.
TEST_F(Widgets, AThumbnailsLevelKeepsItsWordAtTheSmallestTextSizeHoweverSmallItIsDrawn)
{
    Show("HeroGallery");
    const auto thumbs = All<UIKestrelIcon>("Thumbs");
    const float sides[] = {36, 48, 64, 72, 88, 112};
    // Stops the test on a mismatch, since the loops index sides by the thumbnail's position.
    ASSERT_EQ(thumbs.Count(), int(std::size(sides)));
    const struct {
        LANGUAGE language;
        std::string level;
    } words[] = {{LANGUAGE::ENGLISH, "Lv.48"},    {LANGUAGE::FRENCH, "Niv.48"}, {LANGUAGE::KOREAN, "Lv.48"},
                 {LANGUAGE::INDONESIAN, "Lv.48"}, {LANGUAGE::TAIWAN, "Lv.48"},  {LANGUAGE::THAI, "Lv.48"}};
    for (const auto& word : words) {
        // The language is set before the cards are filled, so that each pass writes its own word
        // for the level.
        StringData::currentLanguage(word.language);
        for (int i = 0; i < thumbs.Count(); ++i)
            thumbs[i]->InitKestrel(Hero(Tavi, 48, 3, 5));
        Canvas::UpdateAll();
        for (int i = 0; i < thumbs.Count(); ++i) {
            SCOPED_TRACE(EnumName(word.language) + " " + std::to_string(int(sides[i])));
            const Handle<Node> face = thumbs[i]->node()->FindDescendant("Face");
            const Handle<Label> level = face->FindDescendant("Level")->GetComponent<Label>();
            const Handle<Label> upgrade = face->FindDescendant("Upgrade")->GetComponent<Label>();
            EXPECT_EQ(thumbs[i]->node()->size().x, sides[i]);
            EXPECT_EQ(level->plainText(), word.level);
            EXPECT_EQ(upgrade->plainText(), "+5");
            EXPECT_GE(DrawnFontSize(*level), 12);
            EXPECT_GE(DrawnFontSize(*upgrade), 12);
            EXPECT_FALSE(upgrade->overflows());
            // "Niv.48" at 12 units is 37 units wide, wider than the whole 36-unit picture: there it runs past the foot.
            if (word.language != LANGUAGE::FRENCH || sides[i] > 36)
                EXPECT_FALSE(level->overflows());
            const Rect box = Canvas::ScreenRectOf(*level->node());
            // The intersection equals the box only if the whole level label lies within the face.
            EXPECT_EQ(Canvas::ScreenRectOf(*face).Intersection(box), box);
            for (const Node* mark :
                 {face->FindDescendant("Class").get(), face->GetComponentInChildren<UICharacterRarity>()->node().get(),
                  upgrade->node().get()})
                EXPECT_FALSE(box.Overlaps(Canvas::ScreenRectOf(*mark))) << mark->path();
        }
    }
    // The fixture does not reset the language. A failed EXPECT does not leave the test, so this is
    // reached after failures in the loop as well.
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

/// An emptied card shows nothing of the hero it held: a fallen raid hero's mark stayed on the empty cell that the raid
/// team's list leaves at its end once the hero is put in the team.
TEST_F(Widgets, AnEmptiedCardShowsNoFallenMark)
{
    Show("HeroGallery");
    const auto card = All<UIKestrelIcon>("Cards")[0];
    card->InitKestrel(Hero(Pip, 48, 5));
    card->SetDead(true);
    // A null hero empties the card, and the mark set just before has to go with it.
    card->InitKestrel(nullptr);
    EXPECT_FALSE(Shows(card, "Dead"));
}

TEST_F(Widgets, ACardTogglesTheSelectionButNotAfterAHoldOrADrag)
{
    Show("HeroGallery");
    const auto cards = All<UIKestrelIcon>("Cards");
    cards[0]->InitKestrel(Hero(Tavi));

    // The first tap selects, the second clears the selection to 0, which stands for no hero.
    player.Tap(cards[0]);
    EXPECT_EQ(UIKestrelIcon::selectedKestrel(), Tavi);
    player.Tap(cards[0]);
    EXPECT_EQ(UIKestrelIcon::selectedKestrel(), 0);
    EXPECT_FALSE(cards.Exists([](auto card) { return Shows(card, "Chosen"); }));

    // The selection is 0 before both gestures, so either one being taken for a tap would show up
    // as Tavi.
    player.Drag(cards[0], {0, 60});
    EXPECT_EQ(UIKestrelIcon::selectedKestrel(), 0);
    player.Hold(cards[0], 0.7f);
    EXPECT_EQ(UIKestrelIcon::selectedKestrel(), 0);
}

TEST_F(Widgets, AResultCardCountsUpToTheLevelThatWasReached)
{
    Show("HeroGallery");
    const auto result = All<UIKestrelResult>()[0];
    const auto bar = result->GetComponentInChildren<Slider>();
    const auto hero = Hero(Tavi);
    // Exactly on a boundary, where a sum of steps may fall short.
    hero->SetExp(KestrelExpData::GetFromLevel(3)->m_iExpTotal);

    // A null hero is accepted, and the real result set right after must still start properly.
    result->SetResult(nullptr, 0, false);
    // The gain leaves 25 experience as the starting point. Level 1 takes 50, so the bar starts at
    // 0.5 before a frame has passed.
    result->SetResult(hero, hero->m_iExp - 25, false);
    EXPECT_EQ(TextOf(result), "Lv.1 +275");
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    // The way to the start of level 4 is 2.5 bars in 2 seconds. After one second 1.25 bars are
    // added to 0.5, which is level 2 with 0.75 filled.
    player.Wait(1);
    EXPECT_EQ(TextOf(result), "Lv.2 +275 Level up!");
    EXPECT_NEAR(bar->value(), 0.75f, 0.03f);
    // Brings the total to 2.1 seconds, just past the end, where level and bar must match the hero
    // exactly.
    player.Wait(1.1f);
    EXPECT_EQ(TextOf(result), Format("Lv.{0} +275 Level up!", hero->m_iLevel));
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(Widgets, AResultBarThatIsExactlyFullKeepsItsLevelUntilTheNextStep)
{
    Show("HeroGallery");
    const auto result = All<UIKestrelResult>()[0];
    const auto bar = result->GetComponentInChildren<Slider>();
    // From the start of level 1 to the start of level 3: a quarter of a bar in each frame of 0.25 s.
    const auto hero = Hero(Tavi);
    hero->SetExp(KestrelExpData::GetFromLevel(2)->m_iExpTotal);
    result->SetResult(hero, hero->m_iExp, false);

    // A full bar in the middle of the count, frame 4, still shows level 1, and the level changes
    // one frame later. At the very end, frame 8, the full bar turns into level 3 at 0 at once.
    const struct {
        const char* text;
        float bar;
    } frames[] = {
        {"Lv.1 +150", 0.25f},           {"Lv.1 +150", 0.5f},
        {"Lv.1 +150", 0.75f},           {"Lv.1 +150", 1},
        {"Lv.2 +150 Level up!", 0.25f}, {"Lv.2 +150 Level up!", 0.5f},
        {"Lv.2 +150 Level up!", 0.75f}, {"Lv.3 +150 Level up!", 0},
    };
    for (int frame = 1; const auto& [text, value] : frames) {
        // Steps the world directly by 0.25, which a float holds exactly, so the bar can be
        // compared without a tolerance.
        world.Step(0.25f);
        EXPECT_EQ(TextOf(result), text) << "frame " << frame;
        EXPECT_EQ(bar->value(), value) << "frame " << frame;
        ++frame;
    }
}

TEST_F(Widgets, AModelTurnsWhenDraggedAndRecoversFromBeingUnavailable)
{
    Show("ModelGallery");
    const auto slots = All<UICharacterModel>();
    slots[0]->InitCharacter(Hero(Maren));
    // Replaces the first hero before its model has been waited for; the count of one actor below
    // checks that no second figure stays in the slot.
    slots[0]->InitCharacter(Hero(Tavi, 24, 4, 2));
    slots[1]->InitCharacter(KestrelData::GetTableData(Lumi), 1, 2, 0);
    // Set while the model may still be loading, and undone at the end of the test, where the
    // figure has to start its idle motion within 2 seconds.
    slots[1]->SetAvailableState(false);
    slots[2]->InitTitanframe(Robot, false, true);
    player.WaitUntil("the models", [&] { return !slots.Exists([](auto slot) { return !slot->actorObject(); }); });
    EXPECT_EQ(slots[0]->GetComponentsInChildren<ActorObject>().Count(), 1);

    const auto hero = Hero(Tavi, 60);
    // With the skill at level 2, the tabs for levels 1 and 2 are learned, the one for level 3 is
    // neither learned nor locked, and the one for level 4 is locked.
    hero->SetSkillLevel(1, 2);
    const auto tabs = All<UISkillLevel>();
    for (int i = 0; i < tabs.Count(); ++i) {
        const auto level = MakeRef<SkillData>();
        level->m_iSkillLevel = i + 1;
        tabs[i]->Init({}, hero, level, i, 1);
        EXPECT_EQ(Shows(tabs[i], "Learned"), i < 2);
        EXPECT_EQ(Shows(tabs[i], "Locked"), i == 3);
    }
    CommonUI::SeriesIcon series{.m_gridSeriesIcon = All<UIGridRoot>()[0], .m_bUseAllButton = true};
    series.InitSeriesIcon(2, {});
    player.Tap(tabs[2]);
    player.Tap(ByName("Elements/Red"));
    player.Wait(2);
    Shoot("models");

    // The text card takes its size from the template, and its edge mark that of the padding.
    const auto card = All<UIFlexibleTextBG>()[0]->node();
    EXPECT_EQ(card->sizeDelta(), Vector2(360, 64));
    EXPECT_EQ(card->GetComponentsInChildren<Image>().Last()->node()->sizeDelta(), Vector2(40, 20));

    // A drag of 100 to the right turns the figure by -40 degrees, 0.4 for each unit.
    player.Drag(slots[0], {100, 0});
    EXPECT_NEAR(slots[0]->actorObject()->node()->localEulerAngles().y, slots[0]->modelRotation.y - 40, 0.5f);

    slots[1]->SetAvailableState(true);
    player.WaitUntil(
        "its idle motion", [&] { return slots[1]->actorObject()->IsPlayAction(ACTOR_ACTION::WAIT); }, 2);
}

/// A tall window's empty bands count a figure as large as it is drawn, where its whole place counted as shown and a
/// small figure in a tall place left no band.
TEST_F(Widgets, AnEmptyBandReachesDownAPlaceToTheFiguresHead)
{
    Screen::Resize(720, 1280);
    Show("TallPlaceGallery");
    const auto slot = All<UICharacterModel>()[0];
    slot->InitCharacter(Hero(Maren));
    player.WaitUntil("the model", [&] { return bool(slot->actorObject()); });
    player.Step();
    // The figure, under two metres at 60 units a metre, stands at the foot of its place 1000 units tall.
    const EmptyBand band = LargestEmptyBand(*gallery);
    // The place is 1000 tall and the figure at most 2 * 60 = 120, so with 10 to spare the band has
    // to exceed 870. It stays under 1000 because the figure does count as shown.
    EXPECT_GT(band.height, 1000 - 2 * 60 - 10);
    EXPECT_LT(band.height, 1000);
    EXPECT_EQ(band.where, "between two things it shows");
    // Puts back the size that other tests expect, as the fixture does not do it.
    Screen::Resize(1280, 720);
}

TEST_F(Widgets, FiltersReportWhatWasChosen)
{
    Show("ModelGallery");
    List<int> reported;
    CommonUI::SeriesIcon series{.m_gridSeriesIcon = All<UIGridRoot>()[0]};
    // Of three numbers only two give an entry; 7777 is left out. The final 2 preselects the second
    // entry and is reported at once, which is why 2 stands before the tap's 3.
    const auto entries = series.InitSeriesIcon({35, 7777, 27}, true, {Forever, [&](int no) { reported.Add(no); }}, 2);
    ASSERT_EQ(entries.Count(), 2);
    EXPECT_TRUE(Shows(entries[1], "Chosen"));
    player.Tap(entries[0]);
    EXPECT_EQ(reported, (List<int>{2, 3}));
    EXPECT_FALSE(Shows(entries[1], "Chosen"));

    std::string orders;
    const auto keys = All<UISortConditionIcon>();
    for (const auto& key : keys)
        key->InitSortConditionIcon({Forever, [&](auto by, bool down) { orders += Concat(by, down ? "-" : "+"); }});
    // A second tap on the same key turns its direction round. Coming back to key 0 from key 1
    // keeps the "-" it had, so each key remembers its own direction.
    for (const int key : {0, 0, 1, 0})
        player.Tap(keys[key]);
    EXPECT_EQ(orders, "POWER+POWER-LEVEL+POWER-");

    const Handle<Node> row = gallery->FindDescendant("Elements");
    CommonUI::CharacterPropertyIcon elements;
    elements.m_objIconRed = row->Find("Red");
    elements.m_objIconBlue = row->Find("Blue");
    // The covers are children of the icons they dim, and they are checked in the hierarchy, so
    // Blue's cover shows only if Blue itself is on.
    elements.m_objIconDisableRed = row->Find("Red/Cover");
    elements.m_objIconDisableBlue = row->Find("Blue/Cover");
    elements.SetEntryPropertyIcons(List{CHARACTER_PROPERTY::RED});
    EXPECT_EQ(elements.GetActivePropertyList(), List{CHARACTER_PROPERTY::RED});
    elements.ShowDisabledPropertyIcon();
    EXPECT_FALSE(elements.m_objIconDisableRed->activeInHierarchy());
    EXPECT_TRUE(elements.m_objIconDisableBlue->activeInHierarchy());
}

TEST(DelayValue, RollsAndFlashesALittleLonger)
{
    World world;
    const auto label = Node::Create()->AddComponent<Label>();
    CommonUI::DelayValue number;
    const auto after = [&](float seconds) {
        // The step of 1/16 second is exact in a float, so 0.5 is eight whole steps. The number is
        // updated once, after the whole stretch has run.
        world.RunSeconds(seconds, 0.0625f);
        number.UpdateValue(label);
        number.UpdateColor(label);
        return label->text();
    };

    // Rolls from 2000 to 1000 in one second: halfway it reads 1,500. At 1.125 seconds the value
    // has arrived but is still yellow, and at 1.25 the colour is back to white.
    number.SetDelayValue(2000, 1000, 1);
    EXPECT_EQ(after(0.5f), "1,500");
    EXPECT_EQ(after(0.625f), "1,000");
    EXPECT_EQ(label->color(), Color::yellow);
    after(0.125f);
    EXPECT_EQ(label->color(), Color::white);
}

} // namespace
} // namespace orvex
