/*
 * Drives the skill popups and the special skill picker with an offline account, and checks both
 * what they show and what they change in the hero or the deck. The fixture spawns the account,
 * keeps one of its heroes, and has helpers that open the skill popup and read back its selected
 * level and the cover on its button. Where a test alters the account's state directly, it opens or
 * initialises the popup afterwards, so that the popup takes its contents from the new state.
 * Levels count from 1 and their toggles from 0, so toggle 1 stands for level 2.
 */
#include "foundation/StringData.h"
#include "net/StandaloneServer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "screens/heroes/UIPanelCharacterInfo.h"
#include "screens/skills/UIPopupSkillInfo.h"
#include "screens/skills/UIPopupSpecialSkillInfo.h"
#include "screens/skills/UIPopupSpecialSkillItem.h"
#include "screens/skills/UIPopupSpecialSkillSelect.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/Pictures.h"
#include "support/WindowTest.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/skills/SkillData.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIKestrelSpecialSkillItem.h"
#include "ui/widgets/UISkillLevel.h"

namespace orvex {
namespace {

constexpr int HeroId = 103210000;
/// Slot 1's skill of that hero; level n needs hero level 5n - 3, n x n x 1000 gold and scrolls.
constexpr int SlotOneSkill = 103211;
// Decides whether slot 1's skill can reach level 2 here: with none held the upgrade is refused,
// with five it goes through.
constexpr int FirstScroll = 500050001;

/// The offline test account, whose heroes stand at level 9 and evolution 2 with every skill at level 1.
class Skills : public WindowTest {
protected:
    Skills()
    {
        SpawnTestAccount();
        // The account has to be spawned first, because the hero is looked up among its characters.
        hero = UserManager::GetCharacter(HeroId);
    }

    // Slots count from 1 here. The popup gets 0.2 s, in four steps of 0.05 s, before a test reads
    // it.
    Handle<UIPopupSkillInfo> OpenSkill(int slot)
    {
        const auto popup = Open<UIPopupSkillInfo>(WindowNames::SKILL_INFO_WINDOW_NAME);
        popup->InitSkill(hero, hero->GetSkillData(slot), slot);
        world.RunSeconds(0.2f, 0.05f);
        return popup;
    }

    // Returns the index of the first toggle that is both shown and on, or -1 if there is none; a
    // hidden toggle is passed over even when it is on.
    static int SelectedOf(const Handle<UIPopupSkillInfo>& popup)
    {
        for (int i = 0; i < popup->levelToggles().Count(); ++i) {
            if (popup->levelToggles()[i]->node()->activeSelf() &&
                popup->levelToggles()[i]->GetComponent<Toggle>()->isOn())
                return i;
        }
        return -1;
    }

    /// Which of the button's covers shows, and what it says.
    std::string CoverOf() const
    {
        if (player.Sees(InWindow("SKILL_INFO", ByName("LearnedCover"))))
            return "learned";
        const auto covers = InWindow("SKILL_INFO", ByName("LockedCover")).Shown();
        // With neither cover in sight the button is free to press, which the tests compare as an
        // empty text.
        if (covers.IsEmpty())
            return "";
        return covers[0]->GetComponentInChildren<Label>()->text();
    }

    // Brings the held count to exactly `amount`. AddItem takes a difference, so holding 3 and
    // asking for 5 adds 2, asking for 0 adds -3, and an item without a record counts as 0.
    static void Hold(int itemId, int amount)
    {
        const auto held = UserManager::GetItemID(itemId);
        UserManager::AddItem(itemId, itemId, amount - (held ? held->amount() : 0), true, false);
    }

    Ref<Character> hero;
};

TEST_F(Skills, TheNextLearnableLevelIsSelectedAndEachLevelSaysWhyItWaitsOrThatItIsLearned)
{
    const auto popup = OpenSkill(1);
    player.Screenshot("skills/info");
    EXPECT_EQ(SelectedOf(popup), 1) << "level 2 needs hero level 7";
    EXPECT_EQ(CoverOf(), "");

    // Toggle 0 is level 1, already learned. Toggle 2 is level 3, which needs hero level 5 x 3 - 3
    // = 12, and toggle 9 is level 10, which needs 47; the hero stands at 9.
    const struct {
        int toggle;
        std::string cover;
    } cases[] = {
        {0, "learned"},
        {2, StringData::FormatLocalizedString("STRING_CODE_SKILL_LEVELUP_NEED_KESTRELLEVEL", 12)},
        {9, StringData::FormatLocalizedString("STRING_CODE_SKILL_LEVELUP_NEED_KESTRELLEVEL", 47)},
    };
    for (const auto& c : cases) {
        popup->levelToggles()[c.toggle]->GetComponent<Toggle>()->isOn(true);
        EXPECT_EQ(CoverOf(), c.cover) << "toggle " << c.toggle;
    }

    // With level 2 learned, level 3 waits for hero level 12: the learned level shows.
    hero->m_iSkillLevel[1].Value(2);
    popup->InitSkill(hero, hero->GetSkillData(1), 1);
    EXPECT_EQ(SelectedOf(popup), 1);
    // Toggle 1 was selected before the level was learned too, so the index alone cannot tell the
    // two states apart; the cover does.
    EXPECT_EQ(CoverOf(), "learned");
}

TEST_F(Skills, ASlotAboveTheHerosEvolutionNamesTheEvolutionOnEveryLevel)
{
    const auto popup = OpenSkill(3);
    const std::string needed = StringData::FormatLocalizedString("STRING_CODE_SKILL_NEED_KESTREL_EVOLUTION", 3);
    for (const auto& toggle : popup->levelToggles()) {
        if (!toggle->node()->activeSelf())
            continue;
        // The first toggle counts as well: its level 1 is learned, yet the evolution text has to
        // show there and not the learned cover.
        toggle->GetComponent<Toggle>()->isOn(true);
        EXPECT_EQ(CoverOf(), needed);
    }
}

TEST_F(Skills, ALevelUpTakesItsScrollsAndSelectsTheNextLevelAndAShortageClosesThePopup)
{
    Hold(FirstScroll, 0);
    auto popup = OpenSkill(1);
    player.Tap(ByMethod("UIPopupSkillInfo.OnClickUpgrade"));
    EXPECT_EQ(hero->GetActiveSkillLevelBySkillIndex(1), 1);
    EXPECT_FALSE(popup->node()->activeInHierarchy());
    EXPECT_TRUE(player.Sees(ByText(StringData::GetLocalizedString("STRING_CODE_NOT_ENOUGH_ITEM"))));

    Hold(FirstScroll, 5);
    // The refused upgrade closed the popup, so it is opened anew with the scrolls in hand.
    popup = OpenSkill(1);
    popup->OnClickUpgrade();
    EXPECT_EQ(hero->GetActiveSkillLevelBySkillIndex(1), 2);
    EXPECT_TRUE(player.Sees(InWindow("SKILL_INFO", ByName("LevelUpEffect"))));
    EXPECT_EQ(popup->skillData()->m_iSkillLevel, 2) << "level 3 waits for hero level 12";
}

/// A level learned lights the skill from behind its icon, and the light is gone within a second, where it lay over the
/// icon until the popup closed.
TEST_F(Skills, ALevelLearnedLightsTheSkillFromBehindItsIconForAMoment)
{
    Hold(FirstScroll, 5);
    const auto popup = OpenSkill(1);
    popup->OnClickUpgrade();
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_EQ(InWindow("SKILL_INFO", ByName("LevelUpEffect")).Shown().Count(), 1);
    world.RunSeconds(1, 0.05f);
    EXPECT_TRUE(InWindow("SKILL_INFO", ByName("LevelUpEffect")).Shown().IsEmpty());

    // Lit again, as the reply's handler lights it, and looked at without the light.
    popup->OnSkillLevelUp(hero, popup->skillData(), 1);
    world.RunSeconds(0.2f, 0.05f);
    const Rect icon = MiddleOf(*ByField("UIPopupSkillInfo", "m_iconSkill").Shown()[0]);
    // Taken while the light still burns; if the light lay over the icon, hiding it would change
    // these pixels.
    const auto lit = PixelsWithin(icon);
    const auto glow = InWindow("SKILL_INFO", ByName("LevelUpEffect")).Shown();
    ASSERT_EQ(glow.Count(), 1);
    glow[0]->SetActive(false);
    // One step draws the popup again without the light, before the second look.
    player.Step();
    EXPECT_EQ(DifferingPixels(lit, PixelsWithin(icon)), 0) << "the icon stands in front of its light";
}

TEST_F(Skills, TheHeroScreenOpensTheSkillAndTheSpecialSkillOfItsSlots)
{
    const auto screen = Open<UIPanelCharacterInfo>(WindowNames::CHARACTER_WINDOW_NAME);
    screen->InitUserKestrelInfo(hero);
    world.RunSeconds(0.2f, 0.05f);
    // The screen's buttons count from 0 while the hero's slots count from 1, so button 0 opens
    // slot 1's skill.
    screen->OnClickSkill(0);
    const auto skill = UIWindowManager::Find<UIPopupSkillInfo>(WindowNames::SKILL_INFO_WINDOW_NAME);
    ASSERT_TRUE(skill && skill->node()->activeInHierarchy());
    EXPECT_EQ(skill->skillData()->TID(), SlotOneSkill);
    skill->OnClickClose();

    screen->OnClickSpecialSkill(0);
    EXPECT_TRUE(player.Sees(ByWindow("SPECIAL_SKILL_INFO")));
    player.Screenshot("skills/special");
}

TEST_F(Skills, TheSpecialSkillIsReadyOnceEveryNeededHeroIsOwnedWhateverItsEvolution)
{
    const auto special = SkillData::GetTableData(hero->m_kestrelData()->m_lstSpecialSkillID[0], 1);
    ASSERT_TRUE(special);
    const auto popup = Open<UIPopupSpecialSkillInfo>(WindowNames::SPECIALSKILL_INFO_WINDOW_NAME);
    popup->InitSkill(hero, special);
    // The needed heroes are still at the account's evolution 2, which does not matter here, unlike
    // in the picker.
    EXPECT_TRUE(player.Sees(InWindow("SPECIAL_SKILL_INFO", ByName("Ready"))));
    EXPECT_EQ(popup->GetComponentsInChildren<UIKestrelSpecialSkillItem>().Count(),
              special->m_lstSpecialSkillNeedKestrelID.Count());

    UserManager::userKestrels().Remove(special->m_lstSpecialSkillNeedKestrelID[0]);
    popup->InitSkill(hero, special);
    EXPECT_TRUE(player.Sees(InWindow("SPECIAL_SKILL_INFO", ByName("Locked"))));
}

TEST_F(Skills, ThePickerOffersOnlySkillsWhoseHeroesAllStandInTheDeckAtTheTopEvolution)
{
    const Ref<AdventureDeck> deck = AdventureDeck::GetDeck(AdventureDeck::DECK_NO::DOW_1);
    const int64_t team[] = {103210000, 103220000, 103230000, 103240000};
    for (int i = 0; i < 4; ++i)
        deck->SetCharacter(i, team[i]);
    const auto evolve = [](std::initializer_list<int64_t> heroes) {
        for (const int64_t id : heroes)
            UserManager::GetCharacter(id)->SetEvolution(Character::MAX_EVOLUTION_COUNT);
    };
    // Opens and fills the picker afresh at each call, so its list follows the evolutions set just
    // before. The last call leaves the window open for the taps below.
    const auto offered = [&] {
        const auto popup = Open<UIPopupSpecialSkillSelect>(WindowNames::TEAM_SETTING_SPECIAL_SKILL_SELECT);
        popup->initPopup(deck);
        List<int> ids;
        for (const auto& [index, item] : popup->items())
            ids.Add(item->skillId());
        return ids;
    };
    // The first hero's skill needs the second and third; the others' skills need nobody, so they come with their
    // hero alone.
    EXPECT_EQ(offered(), List<int>{});
    evolve({103210000, 103220000});
    EXPECT_EQ(offered(), List<int>{103228}) << "the third is at evolution 2";
    evolve({103230000});
    // The third hero completes the first one's skill and brings its own. The fourth stays at
    // evolution 2, so its skill is still left out.
    EXPECT_EQ(offered(), (List<int>{103218, 103228, 103238}));

    const auto popup = UIWindowManager::Find<UIPopupSpecialSkillSelect>(WindowNames::TEAM_SETTING_SPECIAL_SKILL_SELECT);
    world.RunSeconds(0.2f, 0.05f);
    player.Screenshot("skills/picker");
    // Entry 1 is the second skill offered, 103228.
    player.Tap(popup->items()[1]);
    EXPECT_EQ(popup->selectNo(), 1);
    player.Tap(ByMethod("UIPopupSpecialSkillSelect.OnClickSelect"));
    EXPECT_EQ(deck->specialSkillID(), 103228);
    // Fetching the deck again shows that the choice reached the stored deck and not just the
    // reference held here.
    EXPECT_EQ(AdventureDeck::GetDeck(AdventureDeck::DECK_NO::DOW_1)->specialSkillID(), 103228);
    EXPECT_FALSE(popup->node()->activeInHierarchy());
}

} // namespace
} // namespace orvex
