#include "platform/ui/Label.h"
#include "screens/heroes/UIPanelCharacterInfo.h"
#include "screens/heroes/UIPanelCharacterInven.h"
#include "screens/heroes/UIPanelExpRefinery.h"
#include "screens/heroes/UIPanelKestrelShop.h"
#include "screens/heroes/UIPopupUpgrade.h"
#include "screens/heroes/UIScrollKestrelList.h"
#include "screens/team/UIKestrelDeck.h"
#include "screens/team/UIPanelTeamSet.h"
#include "server/game/Turn.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/shops/ShopBMData.h"
#include "tests/support/Journey.h"
#include "tests/support/PlayerState.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {
namespace {

constexpr int ExpGem = 1006;
/// Sold in the hero shop.
constexpr int ShopHero = 103250000;
/// What the first levels of a skill take.
constexpr int SkillBook = 500050001;
/// The series shown first in the book.
constexpr int FirstSeries = 32;

Handle<UIPanelCharacterInfo> InfoScreen()
{
    return UIWindowManager::Find<UIPanelCharacterInfo>(WindowNames::CHARACTER_WINDOW_NAME);
}

} // namespace

/// A veteran opens a hero from the team screen, upgrades and evolves it, steps to the next hero and back, levels it in
/// the refinery and a skill in its popup, is refused an upgrade without gold, and finds all of it again after a fresh
/// login; then claims a book reward, buys a hero in the hero shop, draws in the piece draw, and looks at a hero of the
/// league's reward choice.
TEST_F(Journey, Heroes)
{
    PrepareReturningPlayer();
    server.Edit(userNumber, [](server::Turn& turn) {
        for (auto& [id, hero] : turn.account.heroes) {
            hero.evolution = 2;
            hero.step = 3;
            // Past the level that the second level of a skill asks for.
            hero.exp = std::max(hero.exp, 2000);
            turn.account.items.Set(turn.tables["CONTENT_KESTREL"].Get(id).Int("m_iKestrelPieceID"), 40);
        }
        turn.account.items.Set(ExpGem, 300);
        turn.account.items.Set(SkillBook, 10);
        // The first series' heroes are all gathered, so its book quest waits for its reward.
        turn.RaiseQuests("KESTREL_COLLECT_SERIES_COUNT", 5, FirstSeries);
        turn.account.gold = 500'000;
        // A hero of the hero shop that is still to be bought.
        if (turn.account.leader != ShopHero) {
            turn.account.heroes.Remove(ShopHero);
            for (auto& [serial, orb] : turn.account.orbs) {
                if (orb.wearer == ShopHero)
                    orb.wearer = 0;
            }
        }
    });
    Launch();
    WaitForLobby();
    player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();

    // From the team screen, a long press on a listed hero's card.
    player.Tap(ByText("Adventure"));
    player.Tap(ByMethod("UIStageInfo.OnClickStart"));
    const auto team = UIWindowManager::Find<UIPanelTeamSet>(WindowNames::TEAM_SETTING_WINDOW_NAME);
    player.WaitUntil("the team screen", [&] { return team && team->node()->activeInHierarchy(); });
    const auto& list = team->kestrelDeck()->scrollKestrel();
    ASSERT_FALSE(list->m_iKestrelList().IsEmpty());
    const int heroId = int(list->m_iKestrelList()[0]);
    player.Hold(list->cards()[0], 1);
    player.WaitUntil("the hero info", [] { return IsWindowShown(WindowNames::CHARACTER_WINDOW_NAME); });
    const Ref<Character> hero = InfoScreen()->shownKestrel();
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->charID(), heroId);
    player.Wait(1);
    player.Screenshot("heroes/journey-info");

    // Upgrade to the top step, then evolve; each shows its result.
    const int goldBefore = server.AccountOf(userNumber).gold;
    player.Tap(ByMethod("UIPanelCharacterInfo.OnClickKestrelUpgrade"));
    player.WaitUntil("the growth result", [] { return IsWindowShown(WindowNames::UPGRADE_RESULT_WINDOW_NAME); });
    player.Wait(0.5f);
    player.Screenshot("heroes/journey-upgrade");
    EXPECT_EQ(hero->m_iUpgrade, 4);
    player.Tap(InWindow(WindowNames::UPGRADE_RESULT_WINDOW_NAME, ByText("OK")));
    player.Tap(ByMethod("UIPanelCharacterInfo.OnClickKestrelUpgrade"));
    player.WaitUntil("the step", [&] { return hero->m_iUpgrade == 5; });
    player.Tap(InWindow(WindowNames::UPGRADE_RESULT_WINDOW_NAME, ByText("OK")));
    player.Tap(ByMethod("UIPanelCharacterInfo.OnClickKestrelEvolve"));
    player.WaitUntil("the evolution", [&] { return hero->m_iEvolution == 3; });
    player.Wait(0.5f);
    player.Screenshot("heroes/journey-evolve");
    player.Tap(InWindow(WindowNames::UPGRADE_RESULT_WINDOW_NAME, ByText("OK")));
    server.Settle();
    EXPECT_EQ(server.AccountOf(userNumber).heroes[heroId].evolution, 3);
    EXPECT_EQ(server.AccountOf(userNumber).heroes[heroId].step, 0);
    EXPECT_LT(server.AccountOf(userNumber).gold, goldBefore);

    // Next and previous come back to the same hero.
    if (UIScrollKestrelList::listedKestrels().Count() > 1) {
        player.Tap(ByMethod("UIPanelCharacterInfo.OnClickNextKestrel"));
        EXPECT_NE(InfoScreen()->shownKestrel(), hero);
        player.Tap(ByMethod("UIPanelCharacterInfo.OnClickPrevKestrel"));
        EXPECT_EQ(InfoScreen()->shownKestrel(), hero);
    }

    // A level with gems.
    const int levelBefore = hero->m_iLevel;
    player.Tap(ByMethod("UIPanelCharacterInfo.OnClickExpRefinery"));
    player.WaitUntil("the refinery", [] { return IsWindowShown(WindowNames::EXP_REFINERY_WINDOW_NAME); });
    player.Tap(ByText("+1"));
    player.Wait(0.5f);
    player.Screenshot("heroes/journey-refinery");
    player.Tap(ByMethod("UIPanelExpRefinery.OnClickStartRefinery"));
    player.WaitUntil("the level", [&] { return hero->m_iLevel == levelBefore + 1; });
    player.Tap(InWindow(WindowNames::UPGRADE_RESULT_WINDOW_NAME, ByText("OK")));
    player.Back();
    server.Settle();
    EXPECT_EQ(server.AccountOf(userNumber).heroes[heroId].exp, hero->m_iExp);

    // The first skill a level up, from its popup.
    player.WaitUntil("the hero info again", [] { return InfoScreen()->isFocused(); });
    const auto skillLevels = [&] {
        std::vector<int> levels;
        for (int slot = 0; slot < hero->m_iSkillLevel.Count(); ++slot)
            levels.push_back(hero->GetActiveSkillLevelBySkillIndex(slot));
        return levels;
    };
    const std::vector<int> skillsBefore = skillLevels();
    player.Tap(ByMethod("UIPanelCharacterInfo.OnClickSkill(0)"));
    player.WaitUntil("the skill", [] { return IsWindowShown(WindowNames::SKILL_INFO_WINDOW_NAME); });
    player.Wait(0.5f);
    player.Screenshot("heroes/journey-skill");
    player.Tap(ByMethod("UIPopupSkillInfo.OnClickUpgrade"));
    player.WaitUntil("the skill's level", [&] { return skillLevels() != skillsBefore; });
    player.Wait(0.5f);
    player.Screenshot("heroes/journey-skill-up");
    std::vector<int> skillsAfter = skillsBefore;
    const int raised = int(std::ranges::mismatch(skillsBefore, skillLevels()).in1 - skillsBefore.begin());
    ++skillsAfter[raised];
    EXPECT_EQ(skillLevels(), skillsAfter) << "one skill, one level";
    server.Settle();
    EXPECT_EQ(server.AccountOf(userNumber).heroes[heroId].skills[raised - 1], skillsAfter[raised]);
    player.Back();

    // Without the gold an upgrade is refused on the spot and nothing changes.
    player.WaitUntil("the hero info again", [] { return InfoScreen()->isFocused(); });
    UserManager::UserGold().Value(0);
    player.Tap(ByMethod("UIPanelCharacterInfo.OnClickKestrelUpgrade"));
    player.Wait(0.5f);
    player.Screenshot("heroes/journey-no-gold");
    EXPECT_EQ(hero->m_iUpgrade, 0);
    player.Tap(ByMethod("OnClickNoEvent"));
    UserManager::ApplyUserGold();

    // A fresh login finds what the screens showed.
    Launch();
    WaitForLobby();
    AnswerGreetings();
    EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
    const Ref<Character> again = UserManager::GetCharacterID(heroId);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->m_iEvolution, 3);
    EXPECT_EQ(again->m_iLevel, levelBefore + 1);

    // From the lobby: the heroes, one of them, and the book, whose gathered series is claimed.
    player.Tap(ByText("Heroes"));
    player.WaitUntil("the inventory", [] { return IsWindowShown(WindowNames::CHARACTER_INVEN_WINDOW_NAME); });
    player.Wait(0.5f);
    player.Screenshot("heroes/journey-inventory");
    // The first card is a hero not owned yet, whose tap offers to summon it.
    const auto inven = UIWindowManager::Find<UIPanelCharacterInven>(WindowNames::CHARACTER_INVEN_WINDOW_NAME);
    const auto shelf = inven->node()->GetComponentInChildren<UIScrollKestrelList>();
    const int owned =
        shelf->m_iKestrelList().FindIndex([](int64_t id) { return bool(UserManager::GetCharacterID(int(id))); });
    ASSERT_GE(owned, 0);
    player.Tap(shelf->cards()[owned]);
    player.WaitUntil("a hero from the inventory", [] { return IsWindowShown(WindowNames::CHARACTER_WINDOW_NAME); });
    player.Back();
    player.Tap(ByText("Hero Book"));
    player.WaitUntil("the book", [] { return IsWindowShown(WindowNames::KESTREL_BOOK_WINDOW_NAME); });
    player.Wait(2);
    player.Screenshot("heroes/journey-book");
    ASSERT_EQ(SeriesData::GetSeries(1)->TID, FirstSeries);
    const int collect = 750000001 + 100 * FirstSeries;
    ASSERT_TRUE(UserManager::IsQuestWaitReward(collect, false));
    player.Tap(
        InWindow(WindowNames::KESTREL_BOOK_WINDOW_NAME, ByField("UIPanelKestrelBook", "m_compKestrelRewardItem")));
    server.Settle();
    player.Wait(1);
    player.Screenshot("heroes/journey-book-claimed");
    EXPECT_TRUE(UserManager::IsQuestComplete(collect));
    EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
    player.Tap(InWindow(WindowNames::REWARD_INFO_WINDOW_NAME, ByText("OK")));
    // Back through the inventory to the hub.
    player.Back();
    player.WaitUntil("the inventory again", [] {
        return UIWindowManager::Find<UIPanelCharacterInven>(WindowNames::CHARACTER_INVEN_WINDOW_NAME)->isFocused();
    });
    player.Back();

    // The hub's hero shop sells a hero not owned yet; the reward shows it, and its card opens it.
    const Target heroShop = ByMethod("UILobbyScene.OnClickKestrelShop");
    player.ScrollTo(heroShop);
    player.Tap(heroShop);
    player.WaitUntil("the hero shop", [] { return IsWindowShown(WindowNames::KESTREL_SHOP_WINDOW_NAME); });
    player.Wait(0.5f);
    player.Screenshot("heroes/journey-shop");
    const auto rows = ByMethod("UIKestrelShopItem.OnClickPurchase").Shown();
    const int forSale = rows.FindIndex([](const Handle<Node>& button) {
        const auto row = button->GetComponentInParent<UIKestrelShopItem>();
        return row && row->kestrelData() && !UserManager::GetCharacterID(row->kestrelData()->TID);
    });
    ASSERT_GE(forSale, 0) << "every hero of the shop is owned";
    const auto row = rows[forSale]->GetComponentInParent<UIKestrelShopItem>();
    const int bought = row->kestrelData()->TID;
    const int product = row->product()->m_iId;
    // Its price is the store's.
    const auto prices = ByField("UIKestrelShopItem", "m_txtPrice").Shown();
    const int price = prices.FindIndex(
        [&](const Handle<Node>& label) { return label->GetComponentInParent<UIKestrelShopItem>() == row; });
    ASSERT_GE(price, 0);
    EXPECT_NE(prices[price]->GetComponent<Label>()->text(), "");
    player.Tap(rows[forSale]);
    player.Tap(ByMethod("OnClickYesEvent"));
    player.WaitUntil("the new hero", [&] { return bool(UserManager::GetCharacterID(bought)); });
    player.Wait(1);
    player.Screenshot("heroes/journey-shop-bought");
    EXPECT_TRUE(server.AccountOf(userNumber).heroes.ContainsKey(bought));
    EXPECT_EQ(server.AccountOf(userNumber).purchases.Get(product).count, 1);
    player.Tap(InWindow(WindowNames::KESTREL_REWARD_POPUP_NAME, ByText("OK")));
    player.Back();

    // The piece draw of the special shop: its free pull, its first ball taken for nothing and the next for crystals.
    player.ScrollTo(ByText("Special shop"));
    player.Tap(ByText("Special shop"));
    player.Tap(ByText("Summons"));
    const int crystalsBeforeDraw = server.AccountOf(userNumber).crystals;
    player.Tap(Target("the piece draw's free pull", [] {
        const auto buttons = ByField("UIShopChestItem", "m_objFreeGachaButton").Shown();
        return buttons.IsEmpty() ? List<Handle<Node>>{} : List<Handle<Node>>{buttons.First()};
    }));
    player.Tap(InWindow(WindowNames::ITEM_SET_LIST_WINDOW_NAME, ByMethod("UIPopupItemSetList.OnClickBuyItem")));
    player.WaitFor(ByWindow(WindowNames::PIECE_GACHA_POPUP_NAME));
    player.Wait(1);
    player.Screenshot("heroes/journey-piece-draw");
    const auto ball = [](int i) { return ByField("UIPopupPieceGacha", "m_arGachaObjects", i); };
    const auto takeBall = [&](int i) {
        player.Tap(ball(i));
        player.Tap(ByMethod("UIPopupPieceGacha.OnClickGetReward"));
    };
    takeBall(0);
    player.WaitFor(ByField("UIPopupPieceGacha", "m_objResult"));
    player.Screenshot("heroes/journey-piece-draw-first");
    player.Tap(InWindow(WindowNames::PIECE_GACHA_POPUP_NAME, ByText("OK")));
    server.Settle();
    EXPECT_EQ(server.AccountOf(userNumber).crystals, crystalsBeforeDraw) << "the free pull and its first ball are free";
    const int crystalsBeforePick = server.AccountOf(userNumber).crystals;
    takeBall(1);
    player.Tap(ByMethod("OnClickYesEvent"));
    player.WaitFor(ByField("UIPopupPieceGacha", "m_objResult"));
    player.Screenshot("heroes/journey-piece-draw-second");
    player.Tap(InWindow(WindowNames::PIECE_GACHA_POPUP_NAME, ByText("OK")));
    server.Settle();
    EXPECT_LT(server.AccountOf(userNumber).crystals, crystalsBeforePick);
    player.Tap(ByMethod("UIPopupPieceGacha.OnClickClose"));
    player.Back();
    EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");

    // A hero of the league's reward choice opens for a look, and closing it goes back to the league.
    player.ScrollTo(ByText("League"));
    player.Tap(ByText("League"));
    player.WaitFor(ByWindow(WindowNames::DIM_WAR_REWARD_SELECT_POPUP_NAME));
    player.Wait(1);
    const auto rewardCards = UIWindowManager::Find<UIFocusWindow>(WindowNames::DIM_WAR_REWARD_SELECT_POPUP_NAME)
                                 ->GetComponentsInChildren<UIKestrelIcon>()
                                 .FindAll([&](const Handle<UIKestrelIcon>& card) {
                                     return card->node()->activeInHierarchy() && player.CanTap(card);
                                 });
    ASSERT_FALSE(rewardCards.IsEmpty());
    player.Hold(rewardCards[0], 1);
    player.WaitUntil("the reward's hero", [] { return IsWindowShown(WindowNames::CHARACTER_WINDOW_NAME); });
    player.Wait(0.5f);
    player.Screenshot("heroes/journey-reward-hero");
    EXPECT_EQ(InfoScreen()->shownKestrel()->charID(), rewardCards[0]->KestrelID());
    player.Back();
    player.WaitUntil("the league", [] { return !IsWindowShown(WindowNames::CHARACTER_WINDOW_NAME); });
    player.Screenshot("heroes/journey-reward-hero-closed");
}

} // namespace orvex
