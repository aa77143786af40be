/*
 * Sets up a guild raid attempt, takes it down again, and answers what the fight and the HUD ask
 * about it in between. Entering first makes the checks that can refuse, then fills the shared
 * statics and requests the scene, whose code reads them after the load. A change of play status is
 * announced through an event, so giving up is no more than setting the end status. The damage
 * dealt is derived on demand from the boss's health, not added up hit by hit.
 */
#include "modes/raid/RaidScene.h"

#include "battle/actors/ActorManager.h"
#include "battle/combat/DamageMeter.h"
#include "battle/stage/cameras/FollowCamera.h"
#include "battle/stage/maps/MapManager.h"
#include "battle/stage/maps/SceneMonsters.h"
#include "foundation/GameConstants.h"
#include "lobby/scene/LobbyScene.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "protocol/guild/GuildRaid.h"
#include "startup/LoadingScene.h"
#include "state/AdventureDeck.h"
#include "state/character/Character.h"
#include "state/guild/GuildManager.h"
#include "state/guild/GuildRaid.h"
#include "tables/records/guild/GuildRaidData.h"

#include <cmath>

namespace orvex {

REFLECT(RaidScene, SceneObject)
{
    FIELDS(m_transContentsTutorial);
}

Ref<const GuildRaidData> RaidScene::s_mapData;
Ref<IDeck> RaidScene::s_deckData;
Ref<Character> RaidScene::s_charBoss;

namespace {

constexpr auto PathActorFloating = "010_Bundles/UI/Ingame/UIActorFloating.prefab";
constexpr auto PathActorPartFloating = "010_Bundles/UI/Ingame/UIActorPartFloating.prefab";

// How the camera closes in on a hero who casts a skill of focus.
constexpr float FocusDistance = 3;
constexpr float FocusZoomSeconds = 0.3f;
constexpr float FocusActionSeconds = 0.3f;
constexpr float FocusTargetOffset = 0.3f;

// Nothing uses this object by name; constructing it ties RestoreDefaults to the shutdown phase.
const FrameStep restoreDefaults(Phase::Shutdown, "raid", &RaidScene::RestoreDefaults);

Ref<GuildRaid> RaidInSlot(int iRaidNo)
{
    return GuildManager::IsInstantiated() ? GuildManager::Instance()->GetRaidMonster(iRaidNo) : nullptr;
}

/// The boss counts as one more actor.
int PrecacheActors(const Ref<IDeck>& deck, const Ref<Character>& boss)
{
    int count = 1;
    // Empty slots are skipped and not counted: three heroes in a deck of five slots give 4 with
    // the boss, and a null deck gives 1.
    for (int slot = 0; deck && slot < deck->charUIDs().Count(); ++slot) {
        if (const auto hero = deck->GetCharacter(slot)) {
            Character::PrecacheActor(hero);
            ++count;
        }
    }
    Character::PrecacheActor(boss);
    return count;
}

} // namespace

// ---- Entering ----

bool RaidScene::EnterGuildRaid(int iRaidNo, int iMonsterId)
{
    const Ref<GuildRaid> raid = RaidInSlot(iRaidNo);
    // The slot may hold another boss than the one the caller chose, so slot and id must agree.
    if (!raid || raid->monsterId() != iMonsterId)
        return false;
    const Ref<Character> boss = Character::CreateGuildRaidBoss(iMonsterId);
    if (!boss)
        return false;
    // The boss starts from the health left in the guild's slot, not from a full bar.
    boss->SetCurHP(float(raid->currentHp()));
    const Ref<const GuildRaidData> map = MapManager::Instance()->InitGuildRaidMap(iMonsterId);
    if (!map)
        return false;
    // No refusal lies below this point, so a false return leaves this class's statics as they
    // were.
    s_charBoss = boss;
    s_mapData = map;
    // The raid has no waves of its own; those of an earlier battle that was lost or left would come out here.
    SceneMonsters::ClearMapMonsters();
    ActorController::SetFocusModeCamera(&RaidScene::FocusCamera);
    DamageMeter::ClearMeter();
    s_deckData = AdventureDeck::GetDeck(AdventureDeck::DECK_NO::GUILD_RAID);

    const int count = PrecacheActors(s_deckData, s_charBoss);
    LoadingScene::AddPrecacheList(ActorManager::PATH_ACTOR_PREFAB, count);
    LoadingScene::AddPrecacheList(PathActorFloating, count);
    LoadingScene::AddPrecacheList(PathActorPartFloating, count);

    s_iRaidNo = iRaidNo;
    // Only requests the load: true means that it was asked for, not that the scene is up.
    LoadingScene::RequestSceneAsync(GameConstants::SCENE_NAME_RAID, GameConstants::BUNDLE_NAME_SCENE_INGAME);
    return true;
}

void RaidScene::GiveUpRaid()
{
    // A second give-up does nothing, since the setter ignores the status it already holds.
    playStatus(PLAY_STATUS::END);
}

// ---- Leaving ----

void RaidScene::ExitRaid()
{
    ActorManager::Clear();
    s_mapData = nullptr;
    s_deckData = nullptr;
    s_charBoss = nullptr;
    s_iRaidNo = 0;
    LobbyScene::EnterLobby();
}

void RaidScene::ResultRaid(const P_GUILD_RAID_END_ACK& endInfo, int64_t lDamage, int64_t lAccureDamage,
                           float fClearTime)
{
    // Runs before the event is raised, so listeners find the heroes' health already saved. It is
    // kept as a share of the maximum: 300 of 1200 is saved as 0.25.
    for (int slot = 0; s_deckData && slot < s_deckData->charUIDs().Count(); ++slot) {
        const auto hero = s_deckData->GetCharacter(slot);
        // A hero with a maximum of 0 is passed over, as the share would divide by zero.
        if (hero && hero->fMaxHP.Value() > 0)
            hero->SaveGuildRaidHP(hero->fCurHP.Value() / hero->fMaxHP.Value());
    }
    onResultGuildRaid.Raise(endInfo, lDamage, lAccureDamage, fClearTime);
}

void RaidScene::RestoreDefaults()
{
    s_iRaidNo = 0;
    s_mapData = nullptr;
    s_deckData = nullptr;
    s_charBoss = nullptr;
    // Written directly instead of through the setter, so no listener is called during shutdown.
    s_ePlayStatus = PLAY_STATUS::NONE;
    s_fWaitDuration = 0;
    s_bShowTutorial = false;
}

// ---- The attempt's data ----

Handle<RaidScene> RaidScene::currentRaidScene()
{
    return Cast<RaidScene>(SceneObject::currentScene());
}

void RaidScene::playStatus(PLAY_STATUS value)
{
    if (value == s_ePlayStatus)
        return;
    // Stored before the event, so a listener that reads the status back gets the new value.
    s_ePlayStatus = value;
    onPlayStatus.Raise(value);
}

RaidScene::Actor RaidScene::raidBoss()
{
    return ActorManager::GetEnemy(Character::ENEMY_ACTOR_ID_RAID_BOSS);
}

float RaidScene::playTime() const
{
    // A clear time of 0 means that the clock still runs. Started at 100 and asked at 130, it gives
    // 30; a clear time of 45.5 would be returned from then on.
    return m_fClearTime > 0 ? m_fClearTime : Time::time() - m_fPlayStartedTime;
}

// A start health of 1000 against 899.5 now gives ceil(100.5) = 101. The method is const yet
// refreshes the mutable memory that it falls back on once the boss is gone.
int64_t RaidScene::dealtDamage() const
{
    const Actor boss = raidBoss();
    // A fallen boss's actor goes, and with it what it lost, so that the deal gauge read 0 behind the result: what was
    // last measured stays.
    if (!boss || !boss->character())
        return m_lLastDealt;
    // In doubles, so that a boss of more than 2^24 health loses no damage to rounding.
    m_lLastDealt = int64_t(std::ceil(double(m_fStartedBossHp) - double(boss->character()->fCurHP.Value())));
    return m_lLastDealt;
}

// EnterGuildRaid hands this function to ActorController, which is how these distances and times
// reach a hero's focus.
Handle<FollowCamera> RaidScene::FocusCamera(Actor ctrlActor)
{
    return FollowCamera::FocusOn(ctrlActor, FocusDistance, FocusZoomSeconds, FocusActionSeconds, FocusTargetOffset);
}

} // namespace orvex
