/*
 * Drives battles through taps on the running game and interrupts them while a skill is being aimed
 * or its caster chosen. Three tests give the battle up from the pause panel, in the tower, the
 * league and a guild raid; two call the robot in instead. Each sets its deck up before it requests
 * the battle, waits for the fight, opens the aim or the choice, interrupts it, and then checks
 * that neither the aim or choice nor the stop of time is left. The server's and the client's state
 * are shared through the Journey fixture, so the order of set-up, launch and request matters.
 */
#include "battle/actors/ActorManager.h"
#include "features/pvp/DimWarManager.h"
#include "hud/cards/UISpecialSkillIcon.h"
#include "modes/pve/AdventureScene.h"
#include "modes/pvp/ArenaScene.h"
#include "net/NetworkManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "server/game/Guilds.h"
#include "server/game/Turn.h"
#include "startup/EngineManager.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/GameContent.h"
#include "support/Journey.h"
#include "support/League.h"
#include "support/RaidingGuild.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/skills/SkillData.h"

namespace orvex {
namespace {

constexpr int FirstRobotStage = 660010001;
constexpr int RaidBoss = 2;
constexpr int64_t RaidBossHealth = 400'000;

using DECK_NO = AdventureDeck::DECK_NO;

/// Battles in which the player stops time while something else changes the clock.
class StoppedBattles : public Journey {
protected:
    /// Until the battle is set up and its fight has begun, which the player then plays by hand.
    void WaitForTheFightByHand()
    {
        WaitForBattle();
        WaitForTheFight();
        // The button is tapped only while auto play is on, so that a fight which already starts by
        // hand is left alone.
        if (SceneObject::IsAutoPlay())
            player.Tap(ByMethod("OnClickAutoPlay"));
    }
};

/// A special skill that the deck's heroes share, or 0.
int SharedSpecialSkill(const Ref<AdventureDeck>& deck)
{
    // The ids of the whole deck are gathered before any skill is looked at, because a skill of the
    // hero in slot 0 may need the hero in slot 2. Empty slots add nothing.
    List<int> heroes;
    for (int slot = 0; slot < AdventureDeck::SIZE; ++slot) {
        if (const auto hero = UserManager::GetCharacter(deck->GetCharacterId(slot)))
            heroes.Add(hero->charID());
    }
    for (int slot = 0; slot < AdventureDeck::SIZE; ++slot) {
        const auto hero = UserManager::GetCharacter(deck->GetCharacterId(slot));
        if (!hero)
            continue;
        for (const int id : hero->m_kestrelData()->m_lstSpecialSkillID) {
            const auto skill = SkillData::GetTableData(id, 1);
            // A skill fits when no hero that it needs is absent from the deck: needing 7 and 9, it
            // fits a deck of 5, 7 and 9 but not one of 5 and 7. An empty list would pass that test
            // too, so it is ruled out first as a skill that is not shared.
            if (skill && !skill->m_lstSpecialSkillNeedKestrelID.IsEmpty() &&
                !skill->m_lstSpecialSkillNeedKestrelID.Exists([&](int needed) { return !heroes.Contains(needed); }))
                return id;
        }
    }
    return 0;
}

TEST_F(StoppedBattles, AFloorGivenUpDuringAnAimEndsInItsResult)
{
    PrepareReturningPlayer();
    GameContent::FillBundleCache();
    Launch();
    WaitForLobby();
    CopyMissionDeck(AdventureDeck::GetDeck(DECK_NO::TOWER));
    NetworkManager::RequestTowerStart(1);
    WaitForTheFightByHand();
    // The aim is still open when the pause panel is tapped, which is the state under test; letting
    // the skill go first would leave nothing to clean up.
    AimTheFirstReadySkill();
    player.Tap(ByMethod("UIIngameHUD.OnClickOption"));
    player.Tap(ByMethod("UIPanelPause.OnClickQuit"));
    player.WaitUntil("the result", &IsBattleResultShown, 60);
    // Checked while the result is still up, so that the change of scene to the lobby cannot hide
    // an aim or a stop that outlived the fight.
    EXPECT_FALSE(IsAiming());
    EXPECT_FALSE(EngineManager::isTimeStopped());
    player.Tap(ByMethod("UIPanelResult.OnClickLobby"));
    WaitForLobby();
    EXPECT_GT(Time::timeScale(), 0);
}

TEST_F(StoppedBattles, ALeagueBattleGivenUpDuringAnAimLeavesNoStopUnderItsResult)
{
    EnterLobby();
    const auto league = DimWarManager::Instance();
    // The league's info is asked for and settled before the attack deck is filled, so that its
    // answer does not arrive in the middle of the set-up.
    NetworkManager::RequestDimWarInfo();
    server.Settle();
    player.Wait(0.5f);
    const auto mission = AdventureDeck::GetDeck();
    for (int slot = 0; slot < AdventureDeck::SIZE; ++slot)
        league->GetAttackDeck()->SetCharacter(slot, mission->GetCharacterId(slot));
    FetchLeagueOpponents();
    NetworkManager::RequestStartPvP(league->GetAttackDeck(), 1);
    WaitForScene(GameConstants::SCENE_NAME_ARENA);
    player.Tap(player.WaitFor(ByMethod("UIArenaHUD.OnClickStart")));
    // The arena has a play status of its own, so the fight is awaited through it and not through
    // WaitForTheFightByHand.
    player.WaitUntil(
        "the fight", [] { return ArenaScene::playStatus() == ArenaScene::PLAY_STATUS::FIGHTING; }, 10);
    AimTheFirstReadySkill();
    player.Tap(ByMethod("UIIngameHUD.OnClickOption"));
    player.Tap(ByMethod("UIPanelPause.OnClickQuit"));
    player.WaitFor(ByMethod("UIPanelArenaResult.OnClickContinue"), 20);
    EXPECT_FALSE(IsAiming());
    EXPECT_FALSE(EngineManager::isTimeStopped());
    player.Tap(ByMethod("UIPanelArenaResult.OnClickContinue"));
    WaitForLobby();
}

TEST_F(StoppedBattles, AGuildRaidGivenUpDuringAnAimLeavesNoStopUnderItsResult)
{
    PrepareReturningPlayer(EAccount::VETERAN);
    // The guild and its open raid are put into the account before the launch, so the client finds
    // them when it first loads. Raid 0 is the one opened, and the first raid slot shown is the one
    // tapped below.
    server.Edit(userNumber, [](server::Turn& turn) {
        FoundGuild(turn, "Ember Wardens", [&](server::Guild& guild) {
            guild.raidStamina = 40;
            OpenRaid(guild.raids[0], turn.now, RaidBoss, RaidBossHealth);
        });
    });
    GameContent::FillBundleCache();
    Launch();
    WaitForLobby();
    AnswerGreetings();
    player.ScrollTo(ByMethod("UILobbyScene.OnClickGuildRaid"));
    player.Tap(ByMethod("UILobbyScene.OnClickGuildRaid"));
    player.WaitFor(ByMethod("UIPanelGuildRaid.OnClickRaidSlot"));
    player.Wait(1);
    player.Tap(ByMethod("UIPanelGuildRaid.OnClickRaidSlot").Shown()[0]);
    player.Tap(ByMethod("UIPanelGuildRaidReady.OnClickRaidReady"));
    player.WaitFor(ByMethod("UIPanelTeamSet.OnClickStartGuildRaid"));
    // A fatal failure inside a helper returns only from that helper; the wrapper ends the test
    // here too, instead of starting a raid with a team half picked.
    ASSERT_NO_FATAL_FAILURE(PickFirstHeroes(player, AdventureDeck::SIZE));
    StartGuildRaidOnAuto();
    AimTheFirstReadySkill();
    player.Tap(ByMethod("UIIngameHUD.OnClickOption"));
    player.Tap(ByMethod("UIPanelPause.OnClickQuit"));
    player.WaitFor(ByText("Attempt over"));
    EXPECT_FALSE(IsAiming());
    EXPECT_FALSE(EngineManager::isTimeStopped());
    player.Tap(ByMethod("UIRaidPanel.OnClickExit"));
    WaitForLobby();
}

TEST_F(StoppedBattles, TheRobotTakingThePartysPlaceEndsTheChoiceOfTheSpecialSkillsCaster)
{
    EnterLobby();
    const auto robot = UserManager::InitTitanframe();
    ASSERT_TRUE(robot);
    // The mission's heroes, grown far enough for a special skill that they share.
    const auto deck = AdventureDeck::GetDeck(DECK_NO::TITANFRAME_MISSION);
    const auto mission = AdventureDeck::GetDeck();
    // The evolution is only ever raised: if the skill opened at 3, a hero at 1 would become 3 and
    // one at 5 would stay at 5. An empty slot is copied as it is and has no hero to raise.
    for (int slot = 0; slot < AdventureDeck::SIZE; ++slot) {
        deck->SetCharacter(slot, mission->GetCharacterId(slot));
        if (const auto hero = UserManager::GetCharacter(mission->GetCharacterId(slot)))
            hero->m_iEvolution.Value(std::max(hero->m_iEvolution.Value(), KestrelData::SPECIAL_SKILL_OPEN_EVOLUTION));
    }
    // Has to follow the loop, since the search reads the heroes out of this deck's slots.
    deck->SetSpecialSkill(SharedSpecialSkill(deck));
    NetworkManager::RequestStartTitanframeMission(FirstRobotStage, ToInt(DECK_NO::TITANFRAME_MISSION), 0,
                                                  robot->charID());
    WaitForTheFightByHand();
    const auto special = SceneManager::FindComponent<UISpecialSkillIcon>();
    ASSERT_TRUE(special && special->IsActive());
    const Handle<Node> ready = special->node()->Find("Icon/Ready");
    player.WaitUntil(
        "the special skill", [&] { return ready->activeSelf(); }, 60);
    player.Tap(special->node()->Find("Icon"));
    // Without this the check after the robot's entrance would pass even if the tap had opened no
    // choice.
    ASSERT_TRUE(UISpecialSkillIcon::IsSelectSkillKestrel());

    player.Tap(ByMethod("UITitanframeIcon.OnClickIcon"));
    player.WaitUntil("the robot", &AdventureScene::isTitanframeSummoned, 30);
    // The robot may count as summoned while its entrance still holds time, so the end of the stop
    // is awaited separately before the choice is checked.
    player.WaitUntil(
        "time to run again", [] { return !EngineManager::isTimeStopped(); }, 30);
    EXPECT_FALSE(UISpecialSkillIcon::IsSelectSkillKestrel());
    player.WaitUntil("the result", &IsBattleResultShown, 400);
}

/// The robot called while a hero's skill is aimed: its entrance gives the aim up, as the hero leaves the field for it.
TEST_F(StoppedBattles, TheRobotTakingThePartysPlaceGivesUpTheAim)
{
    EnterLobby();
    const auto robot = UserManager::InitTitanframe();
    ASSERT_TRUE(robot);
    const auto deck = AdventureDeck::GetDeck(DECK_NO::TITANFRAME_MISSION);
    // The heroes are taken over as they are, without growth or a special skill, since this test
    // aims an ordinary skill from a card.
    for (int slot = 0; slot < AdventureDeck::SIZE; ++slot)
        deck->SetCharacter(slot, AdventureDeck::GetDeck()->GetCharacterId(slot));
    NetworkManager::RequestStartTitanframeMission(FirstRobotStage, ToInt(DECK_NO::TITANFRAME_MISSION), 0,
                                                  robot->charID());
    WaitForTheFightByHand();
    AimTheFirstReadySkill();
    player.Tap(ByMethod("UITitanframeIcon.OnClickIcon"));
    player.WaitUntil("the robot", &AdventureScene::isTitanframeSummoned, 30);
    player.WaitUntil(
        "time to run again", [] { return !EngineManager::isTimeStopped(); }, 30);
    EXPECT_FALSE(IsAiming());
    // Playing on to the result shows that the battle was not left stuck once the aim was given up.
    player.WaitUntil("the result", &IsBattleResultShown, 400);
}

} // namespace
} // namespace orvex
