#include "modes/raid/RaidScene.h"

#include "battle/actors/ActorManager.h"
#include "battle/stage/maps/MapManager.h"
#include "battle/stage/maps/SceneMonsters.h"
#include "features/guild/GuildManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Label.h"
#include "protocol/guild/GuildRaid.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/Journey.h"
#include "tables/records/monsters/MonsterSpawnListData.h"

namespace orvex {
namespace {

using PLAY_STATUS = RaidScene::PLAY_STATUS;

constexpr int Slot = 1;
constexpr int Boss = 1;

/// The raid's scene, entered as the start reply enters it, with the guild's boss in slot 1 and the mission team as the
/// raid team.
class RaidBattle : public Journey {
protected:
    void SetUp() override
    {
        EnterLobby();
        const auto mission = AdventureDeck::GetDeck();
        const auto raid = AdventureDeck::GetDeck(AdventureDeck::DECK_NO::GUILD_RAID);
        for (int slot = 0; slot < AdventureDeck::SIZE; ++slot)
            raid->SetCharacter(slot, mission->GetCharacterId(slot));
    }

    static void OpenBoss(int64_t health, int boss = Boss)
    {
        GuildManager::Instance()->SetRaidMonster(S_GUILD_RAID_MONSTER_INFO::CreateBuilder()
                                                     .SetRaidNo(Slot)
                                                     .SetId(boss)
                                                     .SetEndTime(int(OrvexRPGNetwork::CurrentLocalTimeStamp()) + 3600)
                                                     .SetCurrHp(health)
                                                     .Build());
    }

    void Enter()
    {
        ASSERT_TRUE(RaidScene::EnterGuildRaid(Slot, Boss));
        WaitForScene(GameConstants::SCENE_NAME_RAID);
    }

    void WaitForStatus(PLAY_STATUS status, float seconds = 30)
    {
        player.WaitUntil(
            ToText(status), [status] { return RaidScene::playStatus() == status; }, seconds);
    }
};

TEST_F(RaidBattle, AnotherBossOfTheSlotLoadsNothing)
{
    OpenBoss(80000, 2);
    EXPECT_FALSE(RaidScene::EnterGuildRaid(Slot, Boss));
    EXPECT_FALSE(RaidScene::EnterGuildRaid(2, 2)) << "An empty slot";
    EXPECT_EQ(RaidScene::raidNo(), 0);
    EXPECT_FALSE(RaidScene::characterRaidBoss());
    player.Wait(1);
    EXPECT_FALSE(SceneManager::FindScene(GameConstants::SCENE_NAME_RAID));
    EXPECT_FALSE(RaidScene::currentRaidScene());
}

TEST_F(RaidBattle, WavesLeftByAnEarlierBattleNeverComeOutInTheRaid)
{
    // A battle that was left before its first wave, which waits for nothing, came out.
    MapManager::SceneData left;
    left.listSpawnLists.Add({MonsterSpawnListData::GetTableData(11001)->PickSpawnInfo()});
    SceneMonsters::CreateMapMonsters({left});
    ASSERT_TRUE(SceneMonsters::IsExistNextGroup(0, false));

    OpenBoss(80000);
    Enter();
    EXPECT_EQ(RaidScene::playStatus(), PLAY_STATUS::APPEAR);
    WaitForStatus(PLAY_STATUS::FIGHTING);
    player.Wait(3);
    player.Screenshot("raid/fight");
    ASSERT_EQ(ActorManager::enemies().Count(), 1) << "The boss alone";
    EXPECT_EQ(ActorManager::enemies()[0], RaidScene::raidBoss());
    EXPECT_EQ(RaidScene::raidBoss()->character()->fMaxHP.Value(), 100000) << "The raid's own health";
    EXPECT_EQ(ActorManager::partyMembers().Count(), 5);
}

} // namespace
} // namespace orvex
