#include "assets/BundleManager.h"
#include "assets/UtilFile.h"
#include "assets/WebDownloader.h"
#include "features/pvp/DimRiftManager.h"
#include "foundation/StringData.h"
#include "lobby/research/UIResearchSlotItem.h"
#include "modes/pve/AdventureScene.h"
#include "modes/pvp/ArenaScene.h"
#include "modes/raid/RaidScene.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/io/BackgroundWork.h"
#include "platform/io/Digest.h"
#include "platform/io/File.h"
#include "platform/io/Folders.h"
#include "platform/io/Preferences.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "protocol/social/SocialRecords.h"
#include "screens/heroes/UIScrollKestrelList.h"
#include "screens/stages/MissionSweepItem.h"
#include "screens/stages/UIPopupMissionSweep.h"
#include "screens/team/UIKestrelDeck.h"
#include "screens/team/UIPanelTeamSet.h"
#include "server/core/Database.h"
#include "server/game/Guilds.h"
#include "server/game/Turn.h"
#include "startup/EngineManager.h"
#include "startup/LoadingScene.h"
#include "startup/LobbyLoginManager.h"
#include "startup/SceneObject.h"
#include "state/ResearchManager.h"
#include "tests/support/Crash.h"
#include "tests/support/Journey.h"
#include "tests/support/League.h"
#include "tests/support/PlayerState.h"
#include "tests/support/RaidingGuild.h"
#include "tests/support/World.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

#include <gmock/gmock.h>

#include <bit>
#include <optional>
#include <vector>

#include <unistd.h>

namespace orvex {
namespace {

constexpr float BattleSeconds = 400;
const Target SweepButton = ByMethod("UIStageInfo.OnClickUseSweep");
/// The popup that a reconnection which took too long opens; its OK Tries again.
const Target RetryButton = InWindow("NetworkError", ByText("OK"));
const Target Ok = ByText("OK");
const Target Retry = ByText("Retry");
/// The rift's notice that the opponents offered are no longer those of the server.
Target RenewedOpponents()
{
    return ByText(StringData::GetLocalizedString("STRING_ERROR_RC_WRONG_MATCH_SECTION"));
}

int SweepRows()
{
    const auto popup = UIWindowManager::Find<UIPopupMissionSweep>(WindowNames::MISSION_SWEEP_WINDOW_NAME);
    return popup ? popup->GetComponentsInChildren<MissionSweepItem>().Count() : 0;
}

/// What the server keeps of the road, in counts that each step moves by at most one. Rewards are drawn at random, so
/// a step carried out twice shows in these counts, and a reward lost or granted twice in the client and the server
/// disagreeing.
struct Ledger {
    explicit Ledger(const server::Account& account, const server::GuildRaidSlot& raid = {})
        : attendance(account.dailyAttendance.days)
    {
        raidUnderway = raid.fighters.ContainsKey(account.number) ? 1 : 0;
        raidHealth = raid.health;
        raidDamage = raid.damage.Get(account.number);
        for (const auto& [id, stage] : account.stages)
            clears += stage.results[0].clears;
        for (const auto& [id, chain] : account.quests)
            quests.Add(id, Concat(chain.id, chain.isDone ? "+" : ""));
        for (const auto& [id, purchase] : account.purchases)
            purchases += purchase.count;
        shopBuys = account.staminaPurchases;
        for (const auto& [id, bought] : account.productsBoughtToday)
            shopBuys += bought;
        leagueUnderway = account.league.fighting != 0 ? 1 : 0;
        leagueBattles = account.league.wins + account.league.losses;
        riftUnderway = account.rift.fighting >= 0 ? 1 : 0;
        slotsSold = std::popcount(static_cast<unsigned>(account.itemShop.sold));
        researches = account.research.Count();
        mails = account.mails.Count();
    }

    int clears = 0;
    int attendance = 0;
    /// 1 while a battle has begun on the server and not ended.
    int leagueUnderway = 0;
    int leagueBattles = 0;
    int riftUnderway = 0;
    int raidUnderway = 0;
    int64_t raidHealth = 0;
    /// The player's, on the boss.
    int64_t raidDamage = 0;
    int slotsSold = 0;
    /// Of the special shop, for gems.
    int shopBuys = 0;
    int purchases = 0;
    int researches = 0;
    int mails = 0;
    /// Where each quest chain stands.
    Dictionary<int, std::string> quests;
};

/// What a step of the road does to the ledger, when it is carried out once.
struct Effect {
    int clears = 0;
    int attendance = 0;
    int questsClaimed = 0;
    int leagueStarted = 0;
    int leagueEnded = 0;
    int riftStarted = 0;
    int raidStarted = 0;
    /// A fight's damage that came off the boss's health once.
    int raidDamaged = 0;
    int slotsSold = 0;
    int shopBuys = 0;
    int purchases = 0;
    int researchesCollected = 0;
    int mailsClaimed = 0;
};

std::string Describe(const Effect& effect)
{
    return Concat("clears ", effect.clears, ", attendance ", effect.attendance, ", quests claimed ",
                  effect.questsClaimed, ", league started ", effect.leagueStarted, ", league ended ",
                  effect.leagueEnded, ", rift started ", effect.riftStarted, ", raid started ", effect.raidStarted,
                  ", raid damaged ", effect.raidDamaged, ", slots sold ", effect.slotsSold, ", shop buys ",
                  effect.shopBuys, ", purchases ", effect.purchases, ", researches collected ",
                  effect.researchesCollected, ", mails claimed ", effect.mailsClaimed);
}

Effect Difference(const Ledger& before, const Ledger& after)
{
    Effect effect{.clears = after.clears - before.clears,
                  .attendance = after.attendance - before.attendance,
                  .leagueStarted = after.leagueUnderway - before.leagueUnderway,
                  .leagueEnded = after.leagueBattles - before.leagueBattles,
                  .riftStarted = after.riftUnderway - before.riftUnderway,
                  .raidStarted = after.raidUnderway - before.raidUnderway,
                  .slotsSold = after.slotsSold - before.slotsSold,
                  .shopBuys = after.shopBuys - before.shopBuys,
                  .purchases = after.purchases - before.purchases,
                  .researchesCollected = before.researches - after.researches,
                  .mailsClaimed = before.mails - after.mails};
    const int64_t lost = before.raidHealth - after.raidHealth, dealt = after.raidDamage - before.raidDamage;
    effect.raidDamaged = lost == dealt ? (dealt > 0 ? 1 : 0) : 100;
    // A login adds the chains that the account lacked.
    for (const auto& [id, chain] : after.quests) {
        const std::string* former = before.quests.Find(id);
        effect.questsClaimed += former && *former != chain ? 1 : 0;
    }
    return effect;
}

/// How one request of the road goes wrong.
struct RoadFault {
    const char* name;
    server::EFault fault;
    /// When set, the game servers go down as the fault strikes, and come back this much later.
    float downSeconds = 0;
    /// When set, the player quits the game once the request has met the fault, and starts it again.
    bool restartsClient = false;

    void Strike(LocalServer& server, EPacketID request) const
    {
        if (downSeconds > 0)
            server.CrashAt(request, fault, TimeSpan::FromSeconds(downSeconds));
        else
            server.Spoil(request, fault);
    }
};

using enum server::EFault;

const RoadFault ConnectionFaults[] = {
    {"the connection is cut before the request reaches its rule", HANG_UP},
    {"the connection is cut halfway through the reply", CUT},
    {"the request is never answered", STALL},
    {"the request is carried out and its reply lost", DROP},
};

const RoadFault ServerCrashes[] = {
    {"the server restarts before the rule", STALL, 3},
    {"the server restarts after the rule", DROP, 3},
    {"the server is down for longer than the client waits", DROP, 25},
};

const RoadFault ClientRestarts[] = {
    {"the game is quit while the request waits", STALL, 0, true},
    {"the game is quit after the rule, before its reply", DROP, 0, true},
};

/// Thrown out of a step when the player quits the game in the middle of it.
struct GameQuit {};

/// A row's buy button, by the item or product it shows.
Target BuyButtonOf(const std::string& className, const std::string& method, int row)
{
    return Target("row " + std::to_string(row) + " of " + className, [=] {
        const auto buttons = ByMethod(className + "." + method).Shown();
        return row < buttons.Count() ? List<Handle<Node>>{buttons[row]} : List<Handle<Node>>{};
    });
}

constexpr int FinishedResearchSlot = 2;

ResearchSlot::STATUS StatusOfResearch(int slotNo)
{
    const auto slot = ResearchManager::Instance()->GetResearch(slotNo);
    return slot ? slot->status() : ResearchSlot::STATUS::EMPTY;
}

Handle<UIResearchSlotItem> ResearchCell(int slotNo)
{
    for (const auto& cell : SceneManager::FindComponents<UIResearchSlotItem>(false))
        if (cell->slotNo() == slotNo)
            return cell;
    return nullptr;
}

struct RoadStep;

/// A road from the lobby, played by taps, where each request can be spoilt.
class Road {
public:
    Road(Driver& player, LocalServer& server, int64_t userNumber, Relaunch game)
        : player(player), server(server), userNumber(userNumber), launch(std::move(game.launch)),
          waitForLobby(std::move(game.waitForLobby)), waitForScene(std::move(game.waitForScene))
    {}

    /// Which steps the road takes, and what the server readies for them before each walk's login.
    Road& Taking(std::span<const RoadStep> taken, std::function<void(server::Turn&)> readyDay = {})
    {
        steps = taken;
        ready = std::move(readyDay);
        return *this;
    }

    /// Walks the road once, with `fault` at each request. Each walk is a day of its own.
    void Walk(const RoadFault* fault);

    /// Walks the road once as it should go and once for each fault, and logs in once more.
    void WalkUnder(std::span<const RoadFault> faults)
    {
        Walk(nullptr);
        for (const RoadFault& fault : faults) {
            SCOPED_TRACE(fault.name);
            Walk(&fault);
        }
        launch();
        waitForLobby();
        EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
    }

    /// A login fails before the connection is worth keeping, so a fault there ends in a popup whose answer logs in
    /// again.
    void LogIn()
    {
        launch();
        Await("the lobby", [] {
            return LobbyLoginManager::loginProgress() == LOBBY_LOGIN_PROGRESS::FINISHED &&
                   OrvexRPGNetwork::m_bIsPreventDisconnect && !EngineManager::isSceneLoading() &&
                   !SceneManager::FindComponent<LoadingScene>();
        });
        waitForLobby();
    }

    void ClaimAttendance()
    {
        player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
        TakeRewards("the attendance reward");
        AnswerGreetings(player);
    }

    void Sweep()
    {
        // A tap while the lobby is still taking the focus back goes unheard, and the player taps again.
        for (int taps = 0; taps < 3 && !player.CanTap(SweepButton); ++taps) {
            player.Tap(ByText("Adventure"));
            player.Wait(1);
        }
        player.Tap(SweepButton);
        player.Tap(ByText("Sweep once"));
        Await("a sweep", [] { return SweepRows() == 1; });
        player.Back();
    }

    void StartBattle()
    {
        player.Tap(ByMethod("UIStageInfo.OnClickStart"));
        player.WaitUntil("the team", [] { return IsWindowShown(WindowNames::TEAM_SETTING_WINDOW_NAME); });
        player.Tap(ByMethod("OnClickStartMission"));
        Await("the battle", [] { return static_cast<bool>(AdventureScene::currentAdventureScene()); });
        waitForScene(GameConstants::SCENE_NAME_ADVENTURE);
    }

    void FinishBattle()
    {
        Await("the result", &IsBattleResultShown, BattleSeconds);
        // The rewards are revealed one by one.
        player.Wait(3);
        player.Tap(ByMethod("UIPanelResult.OnClickLobby"));
        waitForScene(GameConstants::SCENE_NAME_LOBBY);
        // The battles of the road raise the player's level now and then.
        player.Wait(1);
        if (player.Sees(ByName("UserLevelUp")))
            player.Back();
        AnswerGreetings(player);
    }

    void ClaimQuest()
    {
        player.Tap(ByText("Quests"));
        player.Tap(ByText("Daily"));
        player.Tap(InWindow(WindowNames::QUEST_RE_WINDOW_NAME, ByText("Claim")));
        TakeRewards("the quest reward");
        player.Back();
    }

private:
    /// Until `condition` holds, answering the popups that a fault leaves on the way: each must lead on.
    void Await(const std::string& what, const std::function<bool()>& condition, float limitSeconds = 90)
    {
        // While the server is down, each answer meets the same popup again.
        constexpr int MostPopups = 10;
        const auto popup = [this] {
            for (const Target& answer : {RetryButton, Ok, Retry}) {
                if (player.CanTap(answer))
                    return std::optional(answer);
            }
            return std::optional<Target>();
        };
        const auto isQuitDue = [this] { return quitting && server.FaultsWaitingFor(*quitting) == 0; };
        for (int popups = 0;; ++popups) {
            try {
                player.WaitUntil(
                    what, [&] { return condition() || popup() || isQuitDue(); }, limitSeconds);
            } catch (...) {
                // What the player was left looking at.
                player.Screenshot(Concat("faults/stuck-", walks - 1, "-", what));
                throw;
            }
            if (isQuitDue())
                throw GameQuit();
            if (condition())
                return;
            ASSERT_LT(popups, MostPopups) << "the popups lead nowhere";
            // As long as a player takes to read it; some go by themselves meanwhile.
            player.Wait(4);
            if (const auto answer = popup()) {
                if (!picture.empty())
                    player.Screenshot(std::exchange(picture, {}));
                player.Tap(*answer);
            }
        }
    }

    Driver& player;
    LocalServer& server;
    int64_t userNumber;
    std::function<void()> launch;
    std::function<void()> waitForLobby;
    std::function<void(const std::string&)> waitForScene;
    std::span<const RoadStep> steps;
    std::function<void(server::Turn&)> ready;
    /// The request after whose fault the player quits the game, until it has struck.
    std::optional<EPacketID> quitting;
    int walks = 0;
    /// For the first popup of a step.
    std::string picture;

public:
    void BuyForGold()
    {
        player.Tap(ByText("Shop"));
        Buy(BuyButtonOf("UIShopRandomItem", "OnClickBuyItem", 0), "the slot's goods");
    }

    void BuyForGems()
    {
        player.Tap(ByText("Special shop"));
        player.Tap(ByText("Stamina"));
        Buy(BuyButtonOf("UIShopItem", "OnClickBuy", 0), "the stamina");
    }

    /// The stand-in store takes the payment; the server delivers the crystals as it takes the receipt.
    void BuyFromStore()
    {
        player.Tap(ByText("Special shop"));
        player.Tap(ByText("Crystals"));
        // The calendars and funds come first.
        Buy(BuyButtonOf("UIShopBMItem", "OnClickBuyItem", 4), "the crystals");
    }

    void CollectResearch()
    {
        player.Tap(ByText("Research"));
        waitForScene(GameConstants::SCENE_NAME_RESEARCH);
        player.WaitUntil("the finished research",
                         [] { return StatusOfResearch(FinishedResearchSlot) == ResearchSlot::STATUS::COMPLETE; });
        player.Tap(ResearchCell(FinishedResearchSlot));
        TakeRewards("the research's rewards");
        player.Tap(ByMethod("UIResearchHUD.OnClickExit"));
        waitForLobby();
        AnswerGreetings(player);
    }

    void ClaimMail()
    {
        player.Tap(ByMethod("UILobbyScene.OnClickPostBox"));
        player.Tap(player.WaitFor(ByMethod("UIPostItem.OnClickPost")));
        TakeRewardsAndLeave("the mail's attachments");
    }

    /// Into the league's match screen, choosing the week's reward hero and the defence team when they are not set.
    void OpenLeague()
    {
        player.ScrollTo(ByText("League"));
        player.Tap(ByText("League"));
        const Target findOpponents = ByText("Find opponents");
        const Target seasonReward = InWindow(WindowNames::DIM_WAR_SEASON_REWARD_NAME, ByText("OK"));
        const auto isPicking = [] { return IsWindowShown(WindowNames::DIM_WAR_REWARD_SELECT_POPUP_NAME); };
        // The league opens on what its week asks first, once its list has come.
        player.WaitUntil("the league", [&] { return player.Sees(findOpponents) || isPicking(); });
        player.Wait(1.5f);
        if (player.CanTap(seasonReward)) {
            player.Tap(seasonReward);
            player.Wait(1.5f);
        }
        if (isPicking())
            ChooseRewardHero(player);
        player.WaitFor(findOpponents);
        player.Wait(1);
        if (server.AccountOf(userNumber).league.defence.IsEmpty()) {
            player.Tap(ByText("Defence team"));
            FillTeamIfEmpty();
            player.Back();
            server.Settle();
            player.Wait(1);
        }
        player.Tap(findOpponents);
    }

    void StartLeague()
    {
        player.TapFirstOnceSettled(InWindow(WindowNames::DIM_WAR_MATCH_WINDOW_NAME, ByText("Fight")));
        FillTeamIfEmpty();
        player.Tap(InWindow(WindowNames::TEAM_SETTING_WINDOW_NAME, ByMethod("OnClickStart")));
        Await("the arena", [] { return ArenaScene::playStatus() == ArenaScene::PLAY_STATUS::POSITIONING; });
    }

    /// The player gives the match up as soon as it has begun.
    void FinishLeague()
    {
        player.WaitFor(ByMethod("UIArenaHUD.OnClickStart"));
        player.Wait(1);
        player.Tap(ByMethod("UIArenaHUD.OnClickStart"));
        player.WaitUntil("the fight", [] { return ArenaScene::playStatus() == ArenaScene::PLAY_STATUS::FIGHTING; });
        player.Wait(2);
        player.Tap(ByMethod("OnClickOption"));
        player.Tap(ByMethod("UIPanelPause.OnClickQuit"));
        AnswerYesIfAsked(player);
        ContinueToLobby("the league's result", "UIPanelArenaResult.OnClickContinue");
    }

    void EnterRift()
    {
        player.ScrollTo(ByText("Rift"));
        player.Tap(ByText("Rift"));
        const Target enter = InWindow(WindowNames::DIM_RIFT_SELECT_WINDOW_NAME, ByText("Enter"));
        player.WaitFor(enter);
        player.Wait(1);
        // The first visit after a rift has ended shows what it paid.
        const Target previous = InWindow(WindowNames::DIM_RIFT_REWARD_POPUP_NAME, ByMethod("OnClickConfirm"));
        if (player.CanTap(previous)) {
            player.Tap(previous);
            player.Wait(1);
        }
        player.Tap(enter.Shown()[0]);
        player.WaitUntil("the rift's opponents", [] { return !DimRiftManager::Instance()->listEnemies().IsEmpty(); });
        player.Wait(1);
        // Opponents that the game kept from a rift before, or from a start whose reply it never read, are no longer
        // offered: the server's notice finds new ones.
        if (server.AccountOf(userNumber).rift.opponentNicks.IsEmpty()) {
            player.Tap(ByMethod("OnClickStartBattle"));
            AnswerYesIfAsked(player);
            player.WaitFor(RenewedOpponents());
            player.Tap(Ok);
            player.WaitUntil("the new opponents",
                             [this] { return !server.AccountOf(userNumber).rift.opponentNicks.IsEmpty(); });
            player.Wait(1);
        }
    }

    void StartRift()
    {
        const auto isFighting = [] { return ArenaScene::playStatus() == ArenaScene::PLAY_STATUS::FIGHTING; };
        for (int tries = 0; tries < 3; ++tries) {
            player.WaitUntil("the rift's opponents",
                             [] { return !DimRiftManager::Instance()->listEnemies().IsEmpty(); });
            player.Wait(1);
            player.Tap(ByMethod("OnClickStartBattle"));
            AnswerYesIfAsked(player);
            Await("the rift fight", [&] { return isFighting() || player.Sees(RenewedOpponents()); });
            if (isFighting())
                return;
            player.Tap(Ok);
        }
        FAIL() << "the rift offers no opponent that it lets the player fight";
    }

    void FinishRift() { ContinueToLobby("the rift's result", "UIPanelDimRiftResult.OnClickContinue", BattleSeconds); }

    void StartRaid()
    {
        player.ScrollTo(ByMethod("UILobbyScene.OnClickGuildRaid"));
        player.Tap(ByMethod("UILobbyScene.OnClickGuildRaid"));
        player.Tap(ByMethod("UIPanelGuildRaid.OnClickRaidSlot").Shown()[0]);
        player.Tap(ByMethod("UIPanelGuildRaidReady.OnClickRaidReady"));
        player.WaitFor(ByMethod("UIPanelTeamSet.OnClickStartGuildRaid"));
        player.Wait(1);
        const auto screen = UIWindowManager::Find<UIPanelTeamSet>(WindowNames::TEAM_SETTING_WINDOW_NAME);
        if (screen && screen->kestrelDeck()->GetDeckKestrelCount() == 0) {
            const auto list = SceneManager::FindComponent<UIScrollKestrelList>();
            for (int card = 0; card < 5; ++card)
                player.Tap(list->cards()[card]);
        }
        player.Tap(ByMethod("UIPanelTeamSet.OnClickStartGuildRaid"));
        Await("the raid", [] { return RaidScene::playStatus() == RaidScene::PLAY_STATUS::FIGHTING; });
    }

    /// The player deals some damage and gives the fight up.
    void FinishRaid()
    {
        if (!SceneObject::IsAutoPlay())
            player.Tap(ByMethod("UIControlHUD.OnClickAutoPlay"));
        player.WaitUntil("some damage", [] {
            const auto scene = RaidScene::currentRaidScene();
            return scene && scene->dealtDamage() > 0;
        });
        player.Tap(ByMethod("UIIngameHUD.OnClickOption"));
        player.Tap(ByMethod("UIPanelPause.OnClickQuit"));
        Await("the raid's result", [this] { return player.CanTap(ByMethod("UIRaidPanel.OnClickExit")); });
        player.Wait(1);
        player.Tap(ByMethod("UIRaidPanel.OnClickExit"));
        waitForLobby();
        AnswerGreetings(player);
    }

    void StartRaidIfQuit()
    {
        if (!RaidScene::currentRaidScene())
            StartRaid();
    }

    /// A battle that the player left with the game is begun again.
    void StartLeagueIfQuit()
    {
        if (!SceneManager::FindComponent<ArenaScene>()) {
            OpenLeague();
            StartLeague();
        }
    }

    void StartRiftIfQuit()
    {
        if (!SceneManager::FindComponent<ArenaScene>()) {
            EnterRift();
            StartRift();
        }
    }

private:
    Ledger LedgerNow()
    {
        const server::Account account = server.AccountOf(userNumber);
        server::GuildRaidSlot raid;
        if (account.guild != 0)
            server.Edit(userNumber,
                        [&](server::Turn& turn) { raid = server::Guilds(turn).Get(account.guild).raids[0]; });
        return Ledger(account, raid);
    }

    /// Until an arena's result shows `continueMethod`, which leads back to the lobby once the result has been read.
    void ContinueToLobby(const std::string& what, const std::string& continueMethod, float limitSeconds = 90)
    {
        Await(
            what, [&] { return !ByMethod(continueMethod).Shown().IsEmpty(); }, limitSeconds);
        player.Wait(3);
        player.Tap(ByMethod(continueMethod));
        waitForLobby();
        AnswerGreetings(player);
    }

    void FillTeamIfEmpty()
    {
        player.WaitUntil("the team screen", [] { return IsWindowShown(WindowNames::TEAM_SETTING_WINDOW_NAME); });
        player.Wait(1);
        const auto screen = UIWindowManager::Find<UIPanelTeamSet>(WindowNames::TEAM_SETTING_WINDOW_NAME);
        if (screen->kestrelDeck()->GetDeckKestrelCount() > 0)
            return;
        for (int slot = 0; slot < 5; ++slot) {
            player.Tap(screen->kestrelDeck()->scrollKestrel()->cards()[0]);
            player.Tap(
                InWindow(WindowNames::TEAM_SETTING_WINDOW_NAME, ByField("UIKestrelDeck", "m_arrDeckSlot", slot)));
        }
        player.Wait(0.5f);
    }

    void TakeRewards(const std::string& what)
    {
        Await(what, [] { return IsWindowShown(WindowNames::REWARD_INFO_WINDOW_NAME); });
        player.Tap(InWindow(WindowNames::REWARD_INFO_WINDOW_NAME, ByText("OK")));
    }

    /// `TakeRewards`, and back out of the window that gave them to the hub.
    void TakeRewardsAndLeave(const std::string& what)
    {
        TakeRewards(what);
        player.Back();
        AnswerGreetings(player);
    }

    /// A shop's buy button, confirmed, and what it bought taken.
    void Buy(const Target& button, const std::string& what)
    {
        player.Tap(button);
        player.Tap(ByMethod("OnClickYesEvent"));
        TakeRewardsAndLeave(what);
    }
};

struct RoadStep {
    const char* name;
    EPacketID request;
    void (Road::*play)();
    Effect effect;
    /// When unset, the step is always played as it should go.
    bool isSpoilt = true;
    /// The game hands the request in again at its next start when it was quit while the request waited.
    bool isResentAtStart = false;
    /// Played before the step, as it should go: what leads back to where the step begins after the game was quit.
    void (Road::*comeBack)() = nullptr;
    /// The request only asks leave for what the step goes on to do, so a quit there leaves nothing done.
    bool isOnlyAsking = false;
};

const RoadStep MissionSteps[] = {
    {"the login", EPacketID::PID_LOGIN_REQ, &Road::LogIn},
    {"a list of the login", EPacketID::PID_MISSION_LIST_REQ, &Road::LogIn},
    {"the lobby's events", EPacketID::PID_INGAME_EVENT_REQ, &Road::LogIn},
    {"the day's attendance", EPacketID::PID_ATTENDANCE_REWARD_REQ, &Road::ClaimAttendance, {.attendance = 1}},
    {"a sweep", EPacketID::PID_MISSION_SWEEP_ITEM_REQ, &Road::Sweep, {.clears = 1}},
    {"the battle's start", EPacketID::PID_MISSION_START_REQ, &Road::StartBattle},
    {"the battle's end", EPacketID::PID_MISSION_END_REQ, &Road::FinishBattle, {.clears = 1}},
    {"the quest reward", EPacketID::PID_QUEST_REWARD_REQ, &Road::ClaimQuest, {.questsClaimed = 1}},
};

const RoadStep FeatureSteps[] = {
    {"the login", EPacketID::PID_LOGIN_REQ, &Road::LogIn, {}, false},
    {"the day's attendance", EPacketID::PID_ATTENDANCE_REWARD_REQ, &Road::ClaimAttendance, {.attendance = 1}, false},
    {"a slot of the item shop for gold", EPacketID::PID_ITEM_SHOP_BUY_REQ, &Road::BuyForGold, {.slotsSold = 1}},
    {"stamina of the special shop for gems", EPacketID::PID_SHOP_BUY_REQ, &Road::BuyForGems, {.shopBuys = 1}},
    {"the store's check before the payment",
     EPacketID::PID_BM_SHOP_BUY_CHECK_REQ,
     &Road::BuyFromStore,
     {.purchases = 1},
     true,
     false,
     nullptr,
     true},
    {"crystals of the store", EPacketID::PID_BM_SHOP_BUY_REQ, &Road::BuyFromStore, {.purchases = 1}, true, true},
    {"a research's collection", EPacketID::PID_RESEARCH_END_REQ, &Road::CollectResearch, {.researchesCollected = 1}},
    {"a mail's claim", EPacketID::PID_MAIL_RECV_REQ, &Road::ClaimMail, {.mailsClaimed = 1}},
    {"a league match's start",
     EPacketID::PID_DIM_WAR_START_REQ,
     &Road::StartLeague,
     {.leagueStarted = 1},
     true,
     false,
     &Road::OpenLeague},
    {"a league match's result",
     EPacketID::PID_DIM_WAR_END_REQ,
     &Road::FinishLeague,
     {.leagueStarted = -1, .leagueEnded = 1},
     true,
     false,
     &Road::StartLeagueIfQuit},
    {"a rift fight's start",
     EPacketID::PID_DIM_RIFT_START_REQ,
     &Road::StartRift,
     {.riftStarted = 1},
     true,
     false,
     &Road::EnterRift},
    {"a rift fight's result",
     EPacketID::PID_DIM_RIFT_END_REQ,
     &Road::FinishRift,
     {.riftStarted = -1},
     true,
     false,
     &Road::StartRiftIfQuit},
};

/// A quit game never sends the end of a battle that it left open, so the next login counts it as given up: a league
/// match as lost.
void GiveUpOpenBattles(const Ledger& before, Effect& effect)
{
    if (before.leagueUnderway + effect.leagueStarted > 0) {
        --effect.leagueStarted;
        ++effect.leagueEnded;
    }
    if (before.riftUnderway + effect.riftStarted > 0)
        --effect.riftStarted;
}

/// What the newer features' steps need on each day: a fresh item shop, a finished research, a mail and no battle.
void ReadyFeatures(server::Turn& turn)
{
    // A battle that a quit game left open would end at the login; the day's walk starts without one.
    turn.account.league.fighting = 0;
    turn.account.rift.fighting = -1;
    // The player's own guild, whose raid boss stands in its first slot all day with its health whole.
    constexpr int RaidBoss = 2;
    constexpr int64_t RaidBossHealth = 400'000;
    if (turn.account.guild == 0)
        FoundGuild(turn, "Ember Wardens");
    server::Guilds guilds(turn);
    server::Guild guild = guilds.Get(turn.account.guild);
    guild.raidStamina = 40;
    guild.raids[0] = {};
    OpenRaid(guild.raids[0], turn.now, RaidBoss, RaidBossHealth);
    guilds.Save(guild);
    turn.account.itemShop = {};
    turn.account.researchSlots = std::max(turn.account.researchSlots, FinishedResearchSlot);
    turn.account.research.Set(
        FinishedResearchSlot,
        {.subject = 1, .startTime = turn.now - 3600, .endTime = turn.now - 1, .heroes = List<int>::Filled(8, 0)});
    turn.account.mails.Clear();
    turn.account.mails.Add(++turn.account.lastMailSerial, {static_cast<int>(EMailCode::MC_LAUNCHING_SPEACIAL_REWARD),
                                                           turn.now,
                                                           {{static_cast<int>(ERewardType::RW_GOLD), 0, 500}}});
}

void Road::Walk(const RoadFault* fault)
{
    if (walks++ > 0)
        WallClock::Advance(TimeSpan::FromDays(1));
    // The day's quests start over before the walk, not inside its login.
    server.Edit(userNumber, [this](server::Turn& turn) {
        if (ready)
            ready(turn);
    });
    for (int number = 0; const RoadStep& step : steps) {
        SCOPED_TRACE(step.name);
        picture = Concat("faults/", walks - 1, "-", ++number);
        if (step.comeBack)
            (this->*step.comeBack)();
        const Ledger before = LedgerNow();
        const RoadFault* spoilt = step.isSpoilt ? fault : nullptr;
        if (spoilt)
            spoilt->Strike(server, step.request);
        Effect expected = step.effect;
        if (spoilt && spoilt->restartsClient) {
            quitting = step.request;
            // Quit before the rule, only what the game hands in again at its start is carried out.
            if ((spoilt->fault == STALL && !step.isResentAtStart) || step.isOnlyAsking)
                expected = {};
            GiveUpOpenBattles(before, expected);
        }
        try {
            (this->*step.play)();
        } catch (const GameQuit&) {
            quitting.reset();
            LogIn();
            AnswerGreetings(player);
        }
        ASSERT_FALSE(quitting) << "the request met the fault only after the step";
        server.Settle();
        EXPECT_EQ(server.FaultsWaitingFor(step.request), 0) << "the fault was met";
        player.WaitUntil(
            "the wait layer to go", [] { return !GlobalTopUI::isWaiting(); }, 5);

        const server::Account account = server.AccountOf(userNumber);
        EXPECT_EQ(Describe(Difference(before, LedgerNow())), Describe(expected));
        EXPECT_EQ(StateChanges(ServerState(account), ClientState()), "") << "the client holds what the server does";
    }
}

} // namespace

/// The road is walked once as it should go, and then once for each kind of fault: after every spoilt request the
/// player goes on, by a reconnection or through popups, and the server has carried the request out once. The next
/// login finds what the server confirmed.
TEST_F(Journey, Faults)
{
    PrepareDownloadedPlayer();
    Road(player, server, userNumber, OwnRelaunch()).Taking(MissionSteps).WalkUnder(ConnectionFaults);
}

/// The same, with the game servers going down as a request arrives.
TEST_F(Journey, FaultsOfTheServer)
{
    PrepareDownloadedPlayer();
    Road(player, server, userNumber, OwnRelaunch()).Taking(MissionSteps).WalkUnder(ServerCrashes);
}

/// The newer features' requests, a purchase of each kind, a research's collection and a mail's claim, under each
/// fault of the connection.
TEST_F(Journey, FaultsOfTheNewFeatures)
{
    PrepareDownloadedPlayer();
    Road(player, server, userNumber, OwnRelaunch()).Taking(FeatureSteps, &ReadyFeatures).WalkUnder(ConnectionFaults);
}

/// The same, with the game servers going down as a request arrives, and with the game quit in the middle of a step.
TEST_F(Journey, FaultsOfTheNewFeaturesOnRestarts)
{
    PrepareDownloadedPlayer();
    Road road(player, server, userNumber, OwnRelaunch());
    road.Taking(FeatureSteps, &ReadyFeatures);
    std::vector<RoadFault> faults(std::begin(ServerCrashes), std::end(ServerCrashes));
    faults.insert(faults.end(), std::begin(ClientRestarts), std::end(ClientRestarts));
    road.WalkUnder(faults);
}

namespace {

/// The kills land at as many points along each write.
constexpr int KillRounds = 12;
/// Large enough that a save takes many writes.
constexpr int64_t Padding = 256 * 1024;

std::string PaddingOf(int step)
{
    return std::string(Padding, static_cast<char>('a' + step % 26));
}

/// Of the bytes that a step writes, where the kill of this round lands.
int64_t KillPoint(int round, int64_t stepSize)
{
    return stepSize * round / (KillRounds + 1);
}

TEST(Crashes, AKilledSaveOfThePreferencesLeavesTheLastOneWhole)
{
    World world;
    for (int round = 1; round <= KillRounds; ++round) {
        SCOPED_TRACE(round);
        const int saved = KillDuring(KillRounds, [round](const Confirm& confirm) {
            for (int step = Preferences::GetInt("step") + 1;; ++step) {
                Preferences::SetInt("step", step);
                Preferences::SetString("padding", PaddingOf(step));
                Preferences::Save();
                confirm(step);
                DieOnWritingPast(KillPoint(round, Padding));
            }
        });
        EXPECT_THAT(world.CaptureErrors(Preferences::Reload), testing::ElementsAre()) << "nothing was set aside";
        EXPECT_EQ(Preferences::GetInt("step"), saved);
        EXPECT_TRUE(Preferences::GetString("padding") == PaddingOf(saved))
            << "the step and its padding were saved as one";
    }
}

int StepOf(server::Database& database, const std::string& kind)
{
    const auto record = database.Read(kind, 1);
    return record ? (*record)["step"].AsInt() : 0;
}

TEST(Crashes, AKilledServerKeepsEveryTurnThatItCommitted)
{
    World world;
    const std::string file = world.folder() + "/server.sqlite";
    for (int round = 1; round <= KillRounds; ++round) {
        SCOPED_TRACE(round);
        const int committed = KillDuring(KillRounds, [&](const Confirm& confirm) {
            server::Database database(file);
            for (int step = StepOf(database, "account") + 1;; ++step) {
                // As a rule's turn saves the account and the answer to its request.
                database.Transact([&] {
                    database.Write("account", 1, Json::Object({{"step", step}, {"padding", PaddingOf(step)}}));
                    database.Write("session", 1, Json::Object({{"step", step}}));
                });
                confirm(step);
                DieOnWritingPast(File::Size(file + "-wal") + KillPoint(round, Padding));
            }
        });
        server::Database database(file);
        const int step = StepOf(database, "account");
        EXPECT_EQ(step, committed);
        EXPECT_EQ(StepOf(database, "session"), step) << "a turn is saved whole or not at all";
        EXPECT_TRUE((*database.Read("account", 1))["padding"].AsText() == PaddingOf(step));
    }
}

/// Where the downloader puts a bundle, and the meta file that vouches for it.
struct CachedBundle {
    static constexpr auto Name = "hall";

    std::string file = BundleManager::LOCAL_BUNDLE_PATH() + "/" + Name;
    std::string meta = file + "." + BundleManager::BUNDLE_META_EXT;

    /// The CRC that the meta file vouches for; nothing when there is no readable meta file.
    std::optional<uint32_t> vouchedCrc() const
    {
        const std::optional<Json> json = Json::TryParse(UtilFile::ReadOrEmpty(meta));
        const Json* crc = json ? json->Find("crc") : nullptr;
        return crc ? Text::TryParse<uint32_t>(crc->AsText()) : std::nullopt;
    }
};

constexpr int64_t BundleSize = 2 * 1024 * 1024;

/// Two editions of a bundle, each in a folder of its own.
List<std::string> PublishEditions(const std::string& folder)
{
    List<std::string> paths;
    for (const uint32_t edition : {1u, 2u}) {
        Bytes bytes(BundleSize);
        uint32_t noise = edition;
        for (uint8_t& byte : bytes) {
            noise = noise * 1664525u + 1013904223u;
            byte = static_cast<uint8_t>(noise >> 24);
        }
        const std::string path = Path::Combine(Path::Combine(folder, std::to_string(edition)), CachedBundle::Name);
        Directory::Create(Path::Parent(path));
        File::WriteAllBytes(path, bytes);
        paths.Add(path);
    }
    return paths;
}

/// As a managed bundle does when its cached file is not current.
void Download(const std::string& url, const CachedBundle& cached)
{
    File::Delete(cached.meta);
    const auto download =
        MakeRef<WebDownloader>(url, BundleManager::LOCAL_BUNDLE_PATH(), 0, &BundleManager::CreateBundleMetaFile, "");
    while (!download->isDone()) {
        BackgroundWork::WaitUntilIdle();
        BackgroundWork::BeginFrame();
    }
    if (!download->error().empty())
        Fail(download->error());
}

std::vector<std::string> DraftsIn(const std::string& folder)
{
    std::vector<std::string> drafts = Directory::Files(folder);
    std::erase_if(drafts, [](const std::string& file) { return !file.ends_with(".tmp"); });
    return drafts;
}

TEST(Crashes, AKilledDownloadIsNeverTakenForAWholeBundle)
{
    World world;
    const List<std::string> editions = PublishEditions(world.folder() + "/served");
    const List<uint32_t> crcs = editions.Map([](const std::string& path) { return Crc32(File::ReadAllBytes(path)); });
    Directory::Create(BundleManager::LOCAL_BUNDLE_PATH());
    const CachedBundle cached;

    for (int round = 1; round <= KillRounds; ++round) {
        SCOPED_TRACE(round);
        const int downloaded = KillDuring(KillRounds, [&](const Confirm& confirm) {
            for (int step = 1;; ++step) {
                Download(Url::OfFile(editions[step % 2]), cached);
                confirm(step);
                DieOnWritingPast(KillPoint(round, BundleSize));
            }
        });
        EXPECT_EQ(downloaded, 1);
        const std::vector<std::string> drafts = DraftsIn(BundleManager::LOCAL_BUNDLE_PATH());
        ASSERT_EQ(drafts.size(), 1) << "the kill came halfway through the next download";
        EXPECT_LT(File::Size(drafts[0]), BundleSize);
        EXPECT_EQ(cached.vouchedCrc(), std::nullopt) << "nothing vouches for a half-written file";
        File::DeleteAbandonedDrafts(BundleManager::LOCAL_BUNDLE_PATH());
        EXPECT_EQ(DraftsIn(BundleManager::LOCAL_BUNDLE_PATH()), std::vector<std::string>()) << "the killed one's";
    }

    // Once it is whole, it is vouched for.
    KillDuring(1, [&](const Confirm& confirm) {
        Download(Url::OfFile(editions[0]), cached);
        confirm(1);
        for (;;)
            pause();
    });
    EXPECT_EQ(cached.vouchedCrc(), crcs[0]);
    EXPECT_EQ(Crc32(File::ReadAllBytes(cached.file)), crcs[0]);

    // A running client's draft, as this process's, is its own.
    const std::string running = File::DraftName(cached.file);
    File::WriteAllText(running, "half");
    File::DeleteAbandonedDrafts(BundleManager::LOCAL_BUNDLE_PATH());
    EXPECT_TRUE(File::Exists(running));
}

} // namespace
} // namespace orvex
