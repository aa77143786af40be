#include "battle/actors/ActorManager.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "hud/results/UIPanelResult.h"
#include "modes/pve/AdventureScene.h"
#include "net/NetworkManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "startup/EngineManager.h"
#include "state/AdventureDeck.h"
#include "support/GameContent.h"
#include "support/Journey.h"

namespace orvex {
namespace {

using DECK_NO = AdventureDeck::DECK_NO;

/// Battles in which the player stops time while something else changes the clock.
class StoppedBattles : public Journey {
protected:
    static bool IsResultShown()
    {
        const auto panel = SceneManager::FindComponent<UIPanelResult>();
        return panel && panel->node()->activeInHierarchy();
    }

    static bool Aims() { return SkillCastManager::IsInstantiated() && SkillCastManager::Instance()->IsStartCast(); }

    void WaitForTheFight()
    {
        WaitForBattle();
        player.WaitUntil(
            "the fight", [] { return AdventureScene::playStatus() == PLAY_STATUS::FIGHTING; }, 60);
        if (SceneObject::IsAutoPlay())
            player.Tap(ByMethod("OnClickAutoPlay"));
    }

    /// The first skill that is ready takes the aim.
    void AimTheFirstReadySkill()
    {
        for (int attempt = 0; attempt < 40 && !Aims(); ++attempt) {
            for (const char* button : {"Skills/Skill1", "Skills/Skill2"}) {
                for (const auto& skill : ByName(button).Shown()) {
                    if (!Aims() && player.CanTap(skill))
                        player.Tap(skill);
                }
            }
            if (!Aims())
                player.Wait(0.25f);
        }
        ASSERT_TRUE(Aims()) << "No hero has a skill to aim";
    }
};

TEST_F(StoppedBattles, AFloorGivenUpDuringAnAimEndsInItsResult)
{
    PrepareReturningPlayer();
    GameContent::FillBundleCache();
    Launch();
    WaitForLobby();
    const auto deck = AdventureDeck::GetDeck(DECK_NO::TOWER);
    for (int slot = 0; slot < AdventureDeck::SIZE; ++slot)
        deck->SetCharacter(slot, AdventureDeck::GetDeck()->GetCharacterId(slot));
    NetworkManager::RequestTowerStart(1);
    WaitForTheFight();
    AimTheFirstReadySkill();
    player.Tap(ByMethod("UIIngameHUD.OnClickOption"));
    player.Tap(ByMethod("UIPanelPause.OnClickQuit"));
    player.WaitUntil("the result", &IsResultShown, 60);
    EXPECT_FALSE(Aims());
    EXPECT_FALSE(EngineManager::isTimeStopped());
    player.Tap(ByMethod("UIPanelResult.OnClickLobby"));
    WaitForLobby();
    EXPECT_GT(Time::timeScale(), 0);
}

} // namespace
} // namespace orvex
