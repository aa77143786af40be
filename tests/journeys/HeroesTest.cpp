#include "foundation/StringData.h"
#include "platform/device/Screen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Canvas.h"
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

#include <span>
#include <vector>

namespace orvex {
namespace {

constexpr int ExpGem = 1006;
/// Sold in the hero shop.
constexpr int ShopHero = 103250000;
/// What the first levels of a skill take.
constexpr int SkillBook = 500050001;
/// The series shown first in the book.
constexpr int FirstSeries = 32;
/// What the hero shop asks for its hero.
constexpr auto ShopHeroPrice = "USD 9.99";

Handle<UIPanelCharacterInfo> InfoScreen()
{
    return UIWindowManager::Find<UIPanelCharacterInfo>(WindowNames::CHARACTER_WINDOW_NAME);
}

class HeroVisit;

/// A step of the visit, and what it changes of the player on the server, written out as `StateChanges` reads it.
struct HeroScene {
    const char* name;
    void (HeroVisit::*play)();
    const char* changes;
};

/// A veteran's round of the hero screens, played by taps; each scene's price is checked to the coin and the piece.
class HeroVisit {
public:
    HeroVisit(Driver& player, LocalServer& server, int64_t userNumber)
        : player(player), server(server), userNumber(userNumber)
    {}

    /// Plays each scene and compares what it changed of the player with what the scene says; the client then holds
    /// what the server does.
    void Play(std::span<const HeroScene> scenes)
    {
        for (const HeroScene& scene : scenes) {
            SCOPED_TRACE(scene.name);
            const PlayerState before = ServerState(Account());
            (this->*scene.play)();
            server.Settle();
            EXPECT_EQ(StateChanges(before, ServerState(Account())), scene.changes);
            EXPECT_EQ(StateChanges(ServerState(Account()), ClientState()), "");
        }
    }

    /// From the team screen, a long press on a listed hero's card.
    void OpenFromTheTeam()
    {
        player.Tap(ByText("Adventure"));
        player.Tap(ByMethod("UIStageInfo.OnClickStart"));
        const auto team = UIWindowManager::Find<UIPanelTeamSet>(WindowNames::TEAM_SETTING_WINDOW_NAME);
        player.WaitUntil("the team screen", [&] { return team && team->node()->activeInHierarchy(); });
        const auto& list = team->kestrelDeck()->scrollKestrel();
        ASSERT_FALSE(list->m_iKestrelList().IsEmpty());
        heroId = int(list->m_iKestrelList()[0]);
        player.Hold(list->cards()[0], 1);
        player.WaitUntil("the hero info", [] { return IsWindowShown(WindowNames::CHARACTER_WINDOW_NAME); });
        hero = InfoScreen()->shownKestrel();
        ASSERT_TRUE(hero);
        EXPECT_EQ(hero->charID(), heroId);
        player.Wait(1);
        player.Screenshot("heroes/journey-info");
    }

    /// Each step shows its result.
    void Upgrade()
    {
        player.Tap(ByMethod("UIPanelCharacterInfo.OnClickKestrelUpgrade"));
        player.WaitUntil("the growth result", [] { return IsWindowShown(WindowNames::UPGRADE_RESULT_WINDOW_NAME); });
        player.Wait(0.5f);
        player.Screenshot("heroes/journey-upgrade");
        EXPECT_EQ(hero->m_iUpgrade, 4);
        player.Tap(InWindow(WindowNames::UPGRADE_RESULT_WINDOW_NAME, ByText("OK")));
    }

    void UpgradeToTheTop()
    {
        player.Tap(ByMethod("UIPanelCharacterInfo.OnClickKestrelUpgrade"));
        player.WaitUntil("the step", [&] { return hero->m_iUpgrade == 5; });
        player.Tap(InWindow(WindowNames::UPGRADE_RESULT_WINDOW_NAME, ByText("OK")));
    }

    void Evolve()
    {
        player.Tap(ByMethod("UIPanelCharacterInfo.OnClickKestrelEvolve"));
        player.WaitUntil("the evolution", [&] { return hero->m_iEvolution == 3; });
        player.Wait(0.5f);
        player.Screenshot("heroes/journey-evolve");
        player.Tap(InWindow(WindowNames::UPGRADE_RESULT_WINDOW_NAME, ByText("OK")));
    }

    /// Next and previous come back to the same hero.
    void StepToTheNextHeroAndBack()
    {
        ASSERT_GT(UIScrollKestrelList::listedKestrels().Count(), 1);
        player.Tap(ByMethod("UIPanelCharacterInfo.OnClickNextKestrel"));
        EXPECT_NE(InfoScreen()->shownKestrel(), hero);
        player.Tap(ByMethod("UIPanelCharacterInfo.OnClickPrevKestrel"));
        EXPECT_EQ(InfoScreen()->shownKestrel(), hero);
    }

    /// A level with gems.
    void RefineALevel()
    {
        levelBefore = hero->m_iLevel;
        player.Tap(ByMethod("UIPanelCharacterInfo.OnClickExpRefinery"));
        player.WaitUntil("the refinery", [] { return IsWindowShown(WindowNames::EXP_REFINERY_WINDOW_NAME); });
        player.Tap(ByText("+1"));
        player.Wait(0.5f);
        player.Screenshot("heroes/journey-refinery");
        player.Tap(ByMethod("UIPanelExpRefinery.OnClickStartRefinery"));
        player.WaitUntil("the level", [&] { return hero->m_iLevel == levelBefore + 1; });
        player.Tap(InWindow(WindowNames::UPGRADE_RESULT_WINDOW_NAME, ByText("OK")));
        player.Back();
    }

    /// The first skill a level up, from its popup.
    void RaiseASkill()
    {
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
        player.Back();
    }

    /// Without the gold an upgrade is refused on the spot and nothing changes.
    void UpgradeWithoutGold()
    {
        player.WaitUntil("the hero info again", [] { return InfoScreen()->isFocused(); });
        UserManager::UserGold().Value(0);
        player.Tap(ByMethod("UIPanelCharacterInfo.OnClickKestrelUpgrade"));
        player.Wait(0.5f);
        player.Screenshot("heroes/journey-no-gold");
        EXPECT_EQ(hero->m_iUpgrade, 0);
        player.Tap(ByMethod("OnClickNoEvent"));
        UserManager::ApplyUserGold();
    }

    /// From the lobby: the heroes, one of them, and the book, whose gathered series is claimed.
    void ClaimTheBooksReward()
    {
        player.Tap(ByText("Heroes"));
        player.WaitUntil("the inventory", [] { return IsWindowShown(WindowNames::CHARACTER_INVEN_WINDOW_NAME); });
        player.Wait(0.5f);
        player.Screenshot("heroes/journey-inventory");
        // The first card is a hero not owned yet, whose tap offers to summon it.
        OpenFirstOwnedHero(player);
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
        player.Tap(InWindow(WindowNames::REWARD_INFO_WINDOW_NAME, ByText("OK")));
        // Back through the inventory to the hub.
        player.Back();
        player.WaitUntil("the inventory again", [] {
            return UIWindowManager::Find<UIPanelCharacterInven>(WindowNames::CHARACTER_INVEN_WINDOW_NAME)->isFocused();
        });
        player.Back();
    }

    /// The hub's hero shop sells a hero not owned yet, for the price that its row shows; the reward shows it.
    void BuyAHero()
    {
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
        const auto prices = ByField("UIKestrelShopItem", "m_txtPrice").Shown();
        const int price = prices.FindIndex(
            [&](const Handle<Node>& label) { return label->GetComponentInParent<UIKestrelShopItem>() == row; });
        ASSERT_GE(price, 0);
        EXPECT_EQ(prices[price]->GetComponent<Label>()->text(), ShopHeroPrice);
        player.Tap(rows[forSale]);
        player.Tap(ByMethod("OnClickYesEvent"));
        player.WaitUntil("the new hero", [&] { return bool(UserManager::GetCharacterID(bought)); });
        player.Wait(1);
        player.Screenshot("heroes/journey-shop-bought");
        EXPECT_EQ(Account().purchases.Get(product).count, 1);
        player.Tap(InWindow(WindowNames::KESTREL_REWARD_POPUP_NAME, ByText("OK")));
        player.Back();
    }

    /// The piece draw of the special shop: its free pull, and its first ball taken for nothing.
    void DrawPiecesForFree()
    {
        player.ScrollTo(ByText("Special shop"));
        player.Tap(ByText("Special shop"));
        player.Tap(ByText("Summons"));
        player.Tap(Target("the piece draw's free pull", [] {
            const auto buttons = ByField("UIShopChestItem", "m_objFreeGachaButton").Shown();
            return buttons.IsEmpty() ? List<Handle<Node>>{} : List<Handle<Node>>{buttons.First()};
        }));
        player.Tap(InWindow(WindowNames::ITEM_SET_LIST_WINDOW_NAME, ByMethod("UIPopupItemSetList.OnClickBuyItem")));
        player.WaitFor(ByWindow(WindowNames::PIECE_GACHA_POPUP_NAME));
        player.Wait(1);
        player.Screenshot("heroes/journey-piece-draw");
        TakeBall(0);
        player.WaitFor(ByField("UIPopupPieceGacha", "m_objResult"));
        player.Screenshot("heroes/journey-piece-draw-first");
        player.Tap(InWindow(WindowNames::PIECE_GACHA_POPUP_NAME, ByText("OK")));
    }

    /// The next ball is asked for crystals.
    void DrawAnotherBall()
    {
        TakeBall(1);
        player.Tap(ByMethod("OnClickYesEvent"));
        player.WaitFor(ByField("UIPopupPieceGacha", "m_objResult"));
        player.Screenshot("heroes/journey-piece-draw-second");
        player.Tap(InWindow(WindowNames::PIECE_GACHA_POPUP_NAME, ByText("OK")));
        player.Tap(ByMethod("UIPopupPieceGacha.OnClickClose"));
        player.Back();
    }

    /// A hero of the league's reward choice opens for a look, and closing it goes back to the league.
    void LookAtALeagueReward()
    {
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

    int heroId = 0;
    int levelBefore = 0;

private:
    server::Account Account() const { return server.AccountOf(userNumber); }

    void TakeBall(int ball)
    {
        player.Tap(ByField("UIPopupPieceGacha", "m_arGachaObjects", ball));
        player.Tap(ByMethod("UIPopupPieceGacha.OnClickGetReward"));
    }

    Driver& player;
    LocalServer& server;
    int64_t userNumber;
    Ref<Character> hero;
};

// What each scene costs and brings: the growth of the first hero of the team, its pieces and gold; the store's hero,
// paid in the store, comes at its second evolution with its skills at their first level; the piece draw's second ball
// takes 75 crystals, and what a draw gives is the server's draw under the journey's seed.
const HeroScene HeroGrowth[] = {
    {"a hero opened from the team screen", &HeroVisit::OpenFromTheTeam, ""},
    {"an upgrade step", &HeroVisit::Upgrade, "gold-5000 hero.102740000.step+1 item.510274000-4"},
    {"the top step", &HeroVisit::UpgradeToTheTop, "gold-6000 hero.102740000.step+1 item.510274000-4"},
    {"an evolution", &HeroVisit::Evolve, "gold-20000 hero.102740000.evolution+1 hero.102740000.step-5"},
    {"the next hero and back", &HeroVisit::StepToTheNextHeroAndBack, ""},
    {"a level in the refinery", &HeroVisit::RefineALevel, "gold-2000 hero.102740000.exp+2000 item.1006-20"},
    {"a skill's level", &HeroVisit::RaiseASkill, "gold-4000 hero.102740000.skill.1+1 item.500050001-2"},
    {"an upgrade without gold, refused", &HeroVisit::UpgradeWithoutGold, ""},
};

const HeroScene HeroShops[] = {
    {"the book's reward for a gathered series", &HeroVisit::ClaimTheBooksReward, "crystals+200"},
    {"a hero of the hero shop", &HeroVisit::BuyAHero,
     "hero.103250000.evolution+2 hero.103250000.skill.1+1 hero.103250000.skill.2+1 hero.103250000.skill.3+1 "
     "hero.103250000.skill.4+1 hero.103250000.skill.5+1 hero.103250000.skill.6+1"},
    {"the piece draw's free pull and first ball", &HeroVisit::DrawPiecesForFree, "item.510351000+5"},
    {"the piece draw's next ball", &HeroVisit::DrawAnotherBall, "crystals-75 item.510272000+7"},
    {"a hero of the league's reward choice, looked at", &HeroVisit::LookAtALeagueReward, ""},
};

} // namespace

/// A veteran opens a hero from the team screen, upgrades and evolves it, steps to the next hero and back, levels it in
/// the refinery and a skill in its popup, is refused an upgrade without gold, and finds all of it again after a fresh
/// login; then claims a book reward, buys a hero in the hero shop, draws in the piece draw, and looks at a hero of the
/// league's reward choice. Each scene's price is checked to the coin and the piece.
/// On a narrow phone the hero's screen opens with its skills' names and kinds in sight.
TEST_F(Journey, ANarrowPhoneShowsTheHerosSkillsWithoutScrolling)
{
    EnterLobby();
    AnswerGreetings();
    Screen::Resize(432, 768);
    player.Wait(0.5f);
    player.Tap(ByMethod("UILobbyScene.OnClickKestrels"));
    OpenFirstOwnedHero(player);
    player.Wait(0.5f);
    player.Screenshot("heroes/narrow-info");
    const Rect page =
        Canvas::ScreenRectOf(*InWindow(WindowNames::CHARACTER_WINDOW_NAME, ByName("Page/Viewport")).Shown()[0]);
    const Rect skills =
        Canvas::ScreenRectOf(*InWindow(WindowNames::CHARACTER_WINDOW_NAME, ByName("Pages/Skills")).Shown()[0]);
    EXPECT_GE(skills.min().y, page.min().y) << "the skills' names lie below the page's edge";
    // The figure shrinks with the shorter card, its hair below its name.
    const Handle<Node> slot = ByField("UIPanelCharacterInfo", "m_compKestrelModel").Shown()[0];
    const Rect name = Canvas::ScreenRectOf(*slot->FindDescendant("Name"));
    const auto renderers = slot->GetComponentsInChildren<MeshRenderer>();
    ASSERT_FALSE(renderers.IsEmpty());
    const float origin = Canvas::LocalToScreen(*slot, {}).y;
    for (const auto& renderer : renderers)
        EXPECT_LE(origin + renderer->bounds().max().y - slot->position().y, name.yMin())
            << renderer->node()->name() << " reaches into the name";

    // Shorter still, the card keeps the height of its equipment, and the page scrolls.
    Screen::Resize(432, 640);
    player.Wait(0.5f);
    const auto shown = [](const char* name) {
        return Canvas::ScreenRectOf(*InWindow(WindowNames::CHARACTER_WINDOW_NAME, ByName(name)).Shown()[0]);
    };
    const auto equipment = InWindow(WindowNames::CHARACTER_WINDOW_NAME, ByName("Hero/Equipment/Pieces")).Shown()[0];
    const Rect lastPiece = Canvas::ScreenRectOf(equipment->childAt(equipment->childCount() - 1));
    EXPECT_LE(shown("Row/Hero").min().y, lastPiece.min().y) << "the equipment runs out of the card";
    Screen::Resize(1280, 720);
}

/// A hero's price, which the store gives, keeps within its button's padding in every shape and language, where in
/// French its words ran to the button's edges.
TEST_F(Journey, TheHeroShopsPricesKeepWithinTheirButtons)
{
    constexpr float ButtonWidth = 176, Padding = 12;
    EnterLobby();
    AnswerGreetings();
    const Target shop = ByMethod("UILobbyScene.OnClickKestrelShop");
    player.ScrollTo(shop);
    player.Tap(shop);
    player.WaitUntil("the hero shop",
                     [] { return bool(UIWindowManager::Find<UIFocusWindow>(WindowNames::KESTREL_SHOP_WINDOW_NAME)); });
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH, LANGUAGE::INDONESIAN}) {
        SCOPED_TRACE(ToText(language));
        StringData::currentLanguage(language);
        UIWindowManager::Find<UIPanelKestrelShop>(WindowNames::KESTREL_SHOP_WINDOW_NAME)->RefreshKestrelList();
        player.Wait(0.5f);
        const auto within = [](int, int) {
            const auto buttons = ByMethod("UIKestrelShopItem.OnClickPurchase").Shown();
            ASSERT_FALSE(buttons.IsEmpty());
            for (const auto& button : buttons) {
                const Rect frame = Canvas::ScreenRectOf(*button);
                const float inset = Padding * frame.width / ButtonWidth;
                for (const auto& label : button->GetComponentsInChildren<Label>()) {
                    const Rect words = Canvas::ScreenRectOf(*label->node());
                    EXPECT_GE(words.xMin(), frame.xMin() + inset) << label->text();
                    EXPECT_LE(words.xMax(), frame.xMax() - inset) << label->text();
                }
            }
        };
        player.ScreenshotShapes(Concat("heroes/shop-prices-", ToText(language)),
                                {{1280, 720}, {720, 1280, "tall"}, {432, 768, "narrow"}}, within, 12);
    }
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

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
    HeroVisit visit(player, server, userNumber);
    visit.Play(HeroGrowth);

    // A fresh login finds what the screens showed.
    Launch();
    WaitForLobby();
    AnswerGreetings();
    EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
    const Ref<Character> again = UserManager::GetCharacterID(visit.heroId);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->m_iEvolution, 3);
    EXPECT_EQ(again->m_iLevel, visit.levelBefore + 1);

    visit.Play(HeroShops);
    EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
}

} // namespace orvex
