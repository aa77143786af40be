/*
 * Drives the windows around a hero's weapon slot and checks what the player sees, which requests
 * go out and how the hero changes. The fixture spawns an offline account and keeps one of its
 * heroes. A test then raises the weapon's grade, sets the materials held, opens a window and lets
 * a few frames pass before it looks. Grades run on across evolutions, six to each: grade / 6
 * counts the evolutions done and grade % 6 is the step shown, so 11 reads "+5" and 12 starts the
 * third. Several tests draw a scene twice and compare pixels, with one node hidden in between.
 */
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "net/StandaloneServer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "protocol/common/MakeReward.h"
#include "protocol/common/PacketId.h"
#include "protocol/hero/HeroGrowth.h"
#include "screens/equipment/UIEquipIcon.h"
#include "screens/equipment/UIEquipLevel.h"
#include "screens/equipment/UIEquipTooltip.h"
#include "screens/equipment/UIPopupEquipEvolution.h"
#include "screens/equipment/UIPopupEquipInfo.h"
#include "screens/equipment/UIPopupLevelUp.h"
#include "screens/heroes/UIPanelCharacterInfo.h"
#include "screens/heroes/UIPopupUpgrade.h"
#include "state/EnchantManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/Pictures.h"
#include "support/QueuedRequests.h"
#include "support/WindowTest.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"
#include "ui/UIGridRoot.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIUpgradeDescItem.h"

namespace orvex {
namespace {

using Requests = std::vector<EPacketID>;
using State = UIEquipLevel::EquipState;

constexpr int HeroId = 103210000;
// The alloys have consecutive ids from here. The weapon's step from grade 0 to 1 spends one of
// this first alloy.
constexpr int FirstAlloy = 500010001;

/// The offline test account, whose heroes stand at evolution 2 with every slot at grade 0.
class Equipment : public WindowTest {
protected:
    Equipment()
    {
        // The account has to exist before the lookup, which takes the hero from it.
        SpawnTestAccount();
        hero = UserManager::GetCharacter(HeroId);
    }

    // Only raises: a grade at or below the present one leaves the weapon as it is, so a test that
    // uses several grades must go through them in rising order.
    void SetWeaponGrade(int grade) const
    {
        while (hero->GetEquipGrade(KESTREL_EQUIP::WEAPON) < grade)
            hero->IncreaseEquipGrade(KESTREL_EQUIP::WEAPON);
    }

    // Sets the amount held to exactly this number by adding the difference. With 10 held and 0
    // wanted it adds -10; an item not held counts as 0.
    static void Hold(int itemId, int amount)
    {
        const auto held = UserManager::GetItemID(itemId);
        UserManager::AddItem(itemId, itemId, amount - (held ? held->amount() : 0), true, false);
    }

    // Covers six alloys, ids 500010001 to 500010006, so that a test at a higher grade has its
    // material too.
    static void HoldAlloys(int amount)
    {
        for (int grade = 0; grade < 6; ++grade)
            Hold(FirstAlloy + grade, amount);
    }

    // InitToggleInfo fills the popup from the hero, so a grade meant to show at opening is set
    // before this call. The short run gives the window some frames before a test reads or captures
    // it.
    Handle<UIPopupEquipInfo> OpenInfo()
    {
        const auto popup = Open<UIPopupEquipInfo>(WindowNames::EQUIP_INFO_WINDOW_NAME);
        popup->InitToggleInfo(hero, KESTREL_EQUIP::WEAPON);
        world.RunSeconds(0.2f, 0.05f);
        return popup;
    }

    // Entry i belongs to the step from grade i to i + 1 within the evolution.
    static List<State> StatesOf(const Handle<UIPopupEquipInfo>& popup)
    {
        List<State> states;
        for (const auto& toggle : popup->levelToggles())
            states.Add(toggle->eEquipLevelState);
        return states;
    }

    // Gives the index of the first toggle that is on. With none on it gives -1, which matches no
    // expected index and so fails the comparison.
    static int SelectedOf(const Handle<UIPopupEquipInfo>& popup)
    {
        for (int i = 0; i < popup->levelToggles().Count(); ++i) {
            if (popup->levelToggles()[i]->toggle()->isOn())
                return i;
        }
        return -1;
    }

    // The account's own character, not a copy: an upgrade reply that raises the slot shows here,
    // and a grade raised here shows in the windows.
    Ref<Character> hero;
};

/// The icon's "+3" stands within its frame, where it lay on the rim and on the line inside it.
TEST_F(Equipment, TheIconsGradeStandsWithinItsFrame)
{
    SetWeaponGrade(3);
    const auto icon = OpenInfo()->GetComponentsInChildren<UIEquipIcon>()[0];
    const Handle<Node> face = icon->node()->FindDescendant("Face");
    const Handle<Node> grade = icon->node()->FindDescendant("Upgrade");
    // With the label hidden already, hiding it below would change no pixel and the comparison
    // would prove nothing.
    ASSERT_TRUE(grade->activeInHierarchy());
    // The frame reaches 12 of the icon's 96 units in.
    const float frame = 12 * Canvas::ScreenRectOf(*face).width / 96;
    // The band scales with the icon on screen: a face 192 pixels wide gives a band of 24. A label
    // that reached into it would make the two captures differ.
    const auto withGrade = EdgeBandOf(*face, frame);
    grade->SetActive(false);
    // The hidden label leaves the picture only once another frame is drawn.
    player.Step();
    EXPECT_EQ(DifferingPixels(withGrade, EdgeBandOf(*face, frame)), 0) << "pixels of the frame";
}

TEST_F(Equipment, TheStepTogglesMarkDoneAndLaterStepsAndSelectTheNext)
{
    // The selected index is grade % 6, held at 4 because there are five toggles: 3 gives 3, 5
    // gives 4 and 6 gives 0. The rows stand in rising order, as SetWeaponGrade cannot go back.
    const struct {
        int grade;
        List<State> states;
        int selected;
    } cases[] = {
        {0, {State::NONE, State::LOCK, State::LOCK, State::LOCK, State::LOCK}, 0},
        {3, {State::CHECK, State::CHECK, State::CHECK, State::NONE, State::LOCK}, 3},
        // At the top step every toggle is done and the last stays selected.
        {5, {State::CHECK, State::CHECK, State::CHECK, State::CHECK, State::CHECK}, 4},
        // The next evolution starts over.
        {6, {State::NONE, State::LOCK, State::LOCK, State::LOCK, State::LOCK}, 0},
    };
    for (const auto& c : cases) {
        SetWeaponGrade(c.grade);
        const auto popup = OpenInfo();
        EXPECT_EQ(StatesOf(popup), c.states) << "grade " << c.grade;
        EXPECT_EQ(SelectedOf(popup), c.selected) << "grade " << c.grade;
    }
}

TEST_F(Equipment, APreviewedStepShowsItsStatsMaterialsAndPriceAndCoversTheButtonAwayFromTheNext)
{
    SetWeaponGrade(3);
    const auto popup = OpenInfo();
    player.Screenshot("equipment/info");
    // Counts anew at each call, in the order done, later, enchanting, so one comparison also
    // proves that the other two covers are gone.
    const auto covers = [&] {
        return std::tuple{InWindow("EQUIP_INFO", ByName("Done")).Shown().Count(),
                          InWindow("EQUIP_INFO", ByName("Later")).Shown().Count(),
                          InWindow("EQUIP_INFO", ByName("Enchanting")).Shown().Count()};
    };
    const auto materials = [&] { return popup->GetComponentsInChildren<UIItemIcon>().Count(); };
    EXPECT_EQ(covers(), std::tuple(0, 0, 0)) << "the next step";
    EXPECT_EQ(materials(), 1);

    // A done step shows its cover and no materials; a later one its cover with its materials.
    // A cover hides the button beneath it whole: the price of the next step once showed through "Step done".
    const auto opaque = [&](const char* cover) {
        // Needs the cover to be shown, since it takes the first match. Any alpha below 1 would let
        // the button show through.
        return InWindow("EQUIP_INFO", ByName(cover)).Shown()[0]->GetComponent<Image>()->color().a == 1;
    };
    // At grade 3 the toggle at index 1, from grade 1 to 2, lies behind. The check follows with no
    // frame run in between, so the popup must refill within this call.
    popup->levelToggles()[1]->toggle()->isOn(true);
    EXPECT_EQ(covers(), std::tuple(1, 0, 0));
    EXPECT_EQ(materials(), 0);
    EXPECT_TRUE(opaque("Done"));
    player.Screenshot("equipment/info-done");
    // Index 4 is the step from grade 4 to 5, one beyond the next step at index 3.
    popup->levelToggles()[4]->toggle()->isOn(true);
    EXPECT_EQ(covers(), std::tuple(0, 1, 0));
    EXPECT_EQ(materials(), 1);
    EXPECT_TRUE(opaque("Later"));

    // The lines show the stats after step 5 with their gain over grade 0.
    const auto lines = popup->GetComponentsInChildren<UIUpgradeDescItem>();
    ASSERT_FALSE(lines.IsEmpty());
    // The previewed step ends at grade 5, hence the 5 here while the weapon itself stands at 3.
    const Character::Stats after = hero->GetEquipStats(KESTREL_EQUIP::WEAPON, 5);
    int listed = 0;
    // The comparison adds 1 for a stat above 0 and nothing otherwise, as the popup gives no line
    // to a stat that the weapon lacks.
    for (const auto& line : UIUpgradeDescItem::StatLines)
        listed += after.*line.stat > 0;
    EXPECT_EQ(lines.Count(), listed);
}

TEST_F(Equipment, AfterALoginTheHeroScreenLearnsTheSlotsSoThatAPartUnderEnchantCoversItsUpgrade)
{
    // The offline slots hold this hero for a step of its weapon.
    const Ref<Character> training = UserManager::GetCharacter(103220000);
    ASSERT_TRUE(training);
    // The manager must not be ready yet, or the hero screen could not be shown to have prepared
    // it. IsInstantiated comes first so that the check does not itself call Instance() when there
    // is none.
    ASSERT_FALSE(EnchantManager::IsInstantiated() && EnchantManager::Instance()->IsInitialized());
    Open<UIPanelCharacterInfo>(WindowNames::CHARACTER_WINDOW_NAME)->InitUserKestrelInfo(training);
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_TRUE(EnchantManager::Instance()->IsInitialized());

    const auto popup = Open<UIPopupEquipInfo>(WindowNames::EQUIP_INFO_WINDOW_NAME);
    popup->InitToggleInfo(training, KESTREL_EQUIP::WEAPON);
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_TRUE(player.Sees(InWindow("EQUIP_INFO", ByName("Enchanting"))));
    // The same popup is filled again for another slot of the same hero, which shows that the cover
    // follows the slot and not the hero.
    popup->InitToggleInfo(training, KESTREL_EQUIP::HELMET);
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_FALSE(player.Sees(InWindow("EQUIP_INFO", ByName("Enchanting")))) << "another part";
}

TEST_F(Equipment, TheUpgradeButtonChecksTheTopStepAndEachMaterialButNotTheGold)
{
    const auto popup = OpenInfo();
    // From here the test reads the requests from the queue. Each Take must also empty it, since
    // the last one expects nothing after an earlier click has sent a request.
    GoOnline();

    Hold(FirstAlloy, 0);
    popup->OnClickUpgrade();
    EXPECT_EQ(QueuedRequests::Take(), Requests{}) << "no alloy";
    EXPECT_TRUE(player.Sees(ByText(StringData::GetLocalizedString("STRING_CODE_NOT_ENOUGH_ITEM"))));

    Hold(FirstAlloy, 1);
    // With the one alloy in hand and no gold the request still goes out, so the client does not
    // stop the click for gold.
    UserManager::UserGold().Value(0);
    popup->OnClickUpgrade();
    EXPECT_EQ(QueuedRequests::Take(), Requests{EPacketID::PID_KESTREL_EQUIP_ITEM_ENCHANT_REQ})
        << "the server judges gold";

    // The popup stays open while the grade changes beneath it, so the click has to judge the
    // hero's present grade and not the one at opening.
    SetWeaponGrade(5);
    popup->OnClickUpgrade();
    EXPECT_EQ(QueuedRequests::Take(), Requests{}) << "top step";
    EXPECT_TRUE(player.Sees(ByText(StringData::GetLocalizedString("STRING_CODE_CANT_UPGRADE_EQUIP_ANYMORE"))));
}

TEST_F(Equipment, AnUpgradeReplyRaisesTheSlotAndMovesTheSelectionToTheNextStep)
{
    HoldAlloys(10);
    const auto popup = OpenInfo();
    // The offline server answers within the tap: the lines below expect the new grade and
    // selection without running the world.
    player.Tap(ByMethod("UIPopupEquipInfo.OnClickUpgrade"));
    EXPECT_EQ(hero->GetEquipGrade(KESTREL_EQUIP::WEAPON), 1);
    EXPECT_EQ(SelectedOf(popup), 1);
    EXPECT_EQ(StatesOf(popup)[0], State::CHECK);
    // The step costs one alloy, 10 - 1 = 9.
    EXPECT_EQ(UserManager::GetItemID(FirstAlloy)->amount(), 9);

    // A refusal changes nothing.
    OrvexRPGNetwork::Deliver(P_KESTREL_EQUIP_ITEM_ENCHANT_ACK::CreateBuilder()
                                 .SetResult(EResultCode::RC_NOT_ENOUGH_GOLD)
                                 .SetKestrelId(HeroId)
                                 .SetEquipType(EEquipType(1))
                                 .Build());
    // Still the 1 from the tap above: a reply for the same hero raises the slot only when its
    // result is a success.
    EXPECT_EQ(hero->GetEquipGrade(KESTREL_EQUIP::WEAPON), 1);
}

/// An upgrade's glow stands behind the icon that it glows around, where it was drawn over it.
TEST_F(Equipment, AnUpgradesGlowStandsBehindTheIcon)
{
    HoldAlloys(10);
    const auto popup = OpenInfo();
    player.Tap(ByMethod("UIPopupEquipInfo.OnClickUpgrade"));
    world.RunSeconds(0.2f, 0.05f);
    const auto glow = InWindow("EQUIP_INFO", ByName("Effect")).Shown();
    ASSERT_EQ(glow.Count(), 1);
    // Only the icon's middle is compared, because the glow may well show around its edge.
    const Rect middle = MiddleOf(*popup->GetComponentsInChildren<UIEquipIcon>()[0]->node());
    const auto lit = PixelsWithin(middle);
    // If the glow were drawn over the icon, taking it away would change these pixels.
    glow[0]->SetActive(false);
    player.Step();
    EXPECT_EQ(DifferingPixels(lit, PixelsWithin(middle)), 0);
}

/// The upgrade that does the last step offers the evolution in its place, where the icon would have had to be tapped
/// again; at the top step of the hero's own evolution there is none to offer.
TEST_F(Equipment, TheLastStepOffersTheEvolutionAtOnce)
{
    HoldAlloys(10);
    // Leaves a single step, from 4 to 5, so one tap reaches the top.
    SetWeaponGrade(4);
    const auto popup = OpenInfo();
    const auto evolve = ByMethod("UIPopupEquipInfo.OnClickEvolve");
    EXPECT_FALSE(player.Sees(evolve));
    player.Tap(ByMethod("UIPopupEquipInfo.OnClickUpgrade"));
    ASSERT_EQ(hero->GetEquipGrade(KESTREL_EQUIP::WEAPON), 5);
    world.RunSeconds(0.2f, 0.05f);
    player.Screenshot("equipment/last-step");
    player.Tap(evolve);
    EXPECT_FALSE(popup->node()->activeInHierarchy());
    const auto evolution = UIWindowManager::Find<UIPopupEquipEvolution>(WindowNames::EQUIP_EVOLUTION_WINDOW_NAME);
    ASSERT_TRUE(evolution && evolution->node()->activeInHierarchy());
    EXPECT_EQ(evolution->kestrelUID(), HeroId);

    // Closed so that the second half starts from the info popup alone.
    UIWindowManager::Close(WindowNames::EQUIP_EVOLUTION_WINDOW_NAME);
    // Leaving grade 5 needs hero evolution 2, which this hero has; leaving 11 needs 3, so here the
    // popup only says that the step is done.
    SetWeaponGrade(11);
    OpenInfo();
    EXPECT_TRUE(player.Sees(ByText("Step done")));
    EXPECT_FALSE(player.Sees(evolve));
}

TEST_F(Equipment, TheIconOpensTheEvolutionOnlyAtTheTopStepBelowTheHerosEvolution)
{
    const auto screen = Open<UIPanelCharacterInfo>(WindowNames::CHARACTER_WINDOW_NAME);
    screen->InitUserKestrelInfo(hero);
    world.RunSeconds(0.2f, 0.05f);
    ASSERT_TRUE(player.Sees(InWindow("CHARACTER", ByName("Equipment"))));
    player.Screenshot("equipment/hero-info");

    const struct {
        int grade;
        const char* opens;
    } cases[] = {{0, "EQUIP_INFO"}, {5, "EQUIP_EVOLUTION"}, {11, "EQUIP_INFO"}};
    for (const auto& c : cases) {
        SetWeaponGrade(c.grade);
        // Fills the screen again so that its icon takes up the new grade before the click.
        screen->InitUserKestrelInfo(hero);
        // Both windows are closed first, or one left open by the case before could pass for the
        // one this click opens.
        UIWindowManager::Close("EQUIP_INFO");
        UIWindowManager::Close("EQUIP_EVOLUTION");
        screen->GetComponentsInChildren<UIEquipIcon>()[0]->OnClick();
        const auto opened = UIWindowManager::FindInstance(c.opens);
        EXPECT_TRUE(opened && opened->activeInHierarchy()) << "grade " << c.grade;
    }
}

TEST_F(Equipment, AnUnownedHerosSlotIsLockedAndOnlyExplainsItself)
{
    const auto screen = Open<UIPanelCharacterInfo>(WindowNames::CHARACTER_WINDOW_NAME);
    Ref<const KestrelData> stranger;
    // Searches the hero table for a record that the account does not own. The loop runs on, so the
    // last such record is used.
    for (const auto& [id, row] : KestrelData::dataDictionary()) {
        if (!UserManager::GetCharacterID(id))
            stranger = row;
    }
    ASSERT_TRUE(stranger);
    screen->InitKestrelInfo(stranger);
    world.RunSeconds(0.2f, 0.05f);
    const auto icon = screen->GetComponentsInChildren<UIEquipIcon>()[0];
    EXPECT_TRUE(player.Sees(InWindow("CHARACTER", ByName("Locked"))));
    icon->OnClick();
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_TRUE(player.Sees(ByText(StringData::GetLocalizedString(UIEquipIcon::LockTextId))));
    const auto info = UIWindowManager::FindInstance("EQUIP_INFO");
    // A popup that was never created and one that is hidden both count as not opened.
    EXPECT_FALSE(info && info->activeInHierarchy());
}

TEST_F(Equipment, TheEvolutionPopupComparesBothGradesAndCoversItsButtonWhileShort)
{
    // Evolution 3 is what a weapon at grade 11 needs to go on to 12; without it the evolve tap
    // would be refused.
    hero->SetEvolution(3);
    SetWeaponGrade(11);
    HoldAlloys(0);
    const auto popup = Open<UIPopupEquipEvolution>(WindowNames::EQUIP_EVOLUTION_WINDOW_NAME);
    popup->InitPopup(hero, KESTREL_EQUIP::WEAPON);
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_TRUE(player.Sees(InWindow("EQUIP_EVOLUTION", ByName("Short")))) << "no alloy";

    // Items that arrive while it is open lift the cover by themselves.
    HoldAlloys(10);
    // The popup listens to this event, so it is raised by hand once the amounts have changed, and
    // InitPopup is not called again.
    UserManager::onItemUpdated.Raise();
    world.RunSeconds(0.1f, 0.05f);
    player.Screenshot("equipment/evolution");
    const auto icons = popup->GetComponentsInChildren<UIEquipIcon>();
    ASSERT_EQ(icons.Count(), 2);
    // The first icon shows the present grade: 11 % 6 = 5.
    EXPECT_EQ(icons[0]->node()->FindDescendant("Upgrade")->GetComponentInChildren<Label>()->text(), "+5");

    player.Tap(ByMethod("UIPopupEquipEvolution.OnClickEvolve"));
    EXPECT_EQ(hero->GetEquipGrade(KESTREL_EQUIP::WEAPON), 12);
    EXPECT_FALSE(popup->node()->activeInHierarchy()) << "closed for the result";
    const auto result = UIWindowManager::Find<UIPopupUpgrade>(WindowNames::UPGRADE_RESULT_WINDOW_NAME);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->node()->activeInHierarchy());
    EXPECT_EQ(result->type(), UIPopupUpgrade::TYPE::EQUIP);
}

TEST_F(Equipment, AnEvolutionUpToTheHerosOwnNamesTheEvolutionItNeeds)
{
    SetWeaponGrade(11);
    // With alloys enough, the hero's evolution of 2 is the one thing that holds the weapon at 11.
    HoldAlloys(10);
    const auto popup = Open<UIPopupEquipEvolution>(WindowNames::EQUIP_EVOLUTION_WINDOW_NAME);
    popup->InitPopup(hero, KESTREL_EQUIP::WEAPON);
    popup->OnClickEvolve();
    EXPECT_EQ(hero->GetEquipGrade(KESTREL_EQUIP::WEAPON), 11);
    EXPECT_TRUE(player.Sees(ByText(StringData::FormatLocalizedString("STRING_CODE_NOT_ENOUGH_EVOLUTION_TO_EQUIP", 3))));
}

TEST_F(Equipment, TheLevelUpPopupListsOnlyRisenStatsAndASecondFillReplacesTheFirst)
{
    const auto popup = Open<UIPopupLevelUp>(WindowNames::LEVEL_UP_POPUP_NAME);
    // A copy, so the changes below alter the earlier values and leave the hero's own stats alone.
    Character::Stats earlier = hero->characterStat();
    popup->SetLevelUpInfo(hero, earlier);
    EXPECT_TRUE(popup->GetComponentsInChildren<UIUpgradeDescItem>().IsEmpty());
    earlier.m_fHP -= 10;
    earlier.m_fAttackPhysic -= 2;
    // An earlier speed above the present one means that speed fell, so it gets no line. Health
    // rose by 10 and attack by 2, which makes two lines.
    earlier.m_fSpeed += 1;
    popup->SetLevelUpInfo(hero, earlier);
    // Filling twice with the same values would leave four lines if the second fill added to the
    // first.
    popup->SetLevelUpInfo(hero, earlier);
    EXPECT_EQ(popup->GetComponentsInChildren<UIUpgradeDescItem>().Count(), 2);
}

TEST_F(Equipment, TheEquipmentTooltipHidesItselfAfterTwoSeconds)
{
    UIEquipTooltip::ShowTooltip(4, Vector3());
    EXPECT_TRUE(player.Sees(ByText(StringData::FormatLocalizedString("STRING_CODE_NOT_ENOUGH_EVOLUTION_TO_EQUIP", 4))));
    // Looks at 1.9 seconds and again at 2.1, just before and just after the limit, with steps
    // short enough to keep the two apart.
    world.RunSeconds(1.9f, 0.05f);
    EXPECT_TRUE(player.Sees(ByWindow("EQUIP_TOOLTIP")));
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_FALSE(player.Sees(ByWindow("EQUIP_TOOLTIP")));
}

} // namespace
} // namespace orvex
