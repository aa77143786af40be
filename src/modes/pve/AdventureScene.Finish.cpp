/*
 * Ends a battle and reports the outcome for the play mode at hand. A win, a loss and a give-up
 * each deal with the fighters in their own way, then meet in FinishAdventure, which lets one
 * finish through and hands it to the tutorial or to SendEndRequest. That gathers the fighters'
 * stats and picks the request by play mode, or passes an empty result straight to the mode's
 * result handler where data that the request needs is absent. The work runs on state shared by the
 * whole mode, so the running scene is looked up and checked where it is needed.
 */
#include "modes/pve/AdventureScene.h"
#include "battle/actors/ActorManager.h"
#include "battle/stage/effects/GlintHighlightingEffect.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "modes/AutoMissionManager.h"
#include "modes/SeasonTowerManager.h"
#include "net/OrvexRPGNetwork.h"
#include "protocol/common/BattleStats.h"
#include "protocol/mission/DayOfWeek.h"
#include "protocol/mission/HellMission.h"
#include "protocol/mission/Mission.h"
#include "protocol/robot/RobotMission.h"
#include "protocol/tower/EventDungeon.h"
#include "protocol/tower/SeasonTower.h"
#include "protocol/tower/Tower.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/monsters/MonsterData.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/stages/EventDungeonMapListData.h"

namespace orvex {

namespace {

constexpr float VictoryPoseDelay = 1;

// Keeps the lowest 32 bits and drops the rest, so a value beyond the range wraps instead of being
// capped: 5,000,000,000 becomes 705,032,704 and 3,000,000,000 becomes -1,294,967,296.
int32_t Low32(int64_t value)
{
    return static_cast<int32_t>(static_cast<uint64_t>(value) & 0xffffffffu);
}

// The numbers come from the table record and not from the actor in battle, so damage or buffs
// taken during the fight don't show in them.
S_MONSTER_STATS MonsterStats(const MonsterData& monster)
{
    return S_MONSTER_STATS::CreateBuilder()
        .SetMonsterId(monster.TID)
        .SetHp(Low32(monster.m_lHP))
        .SetPAtk(monster.m_iAtkPhysic)
        .SetMAtk(monster.m_iAtkMagic)
        .SetPDef(monster.m_iDefPhysic)
        .SetMDef(monster.m_iDefMagic)
        .Build();
}

// Holds one entry, or none when the table has no robot of this id.
List<S_TITANFRAME_STATS> RobotStats(int robotId)
{
    List<S_TITANFRAME_STATS> robots;
    if (const auto robot = TitanframeData::GetTableData(robotId)) {
        robots.Add(S_TITANFRAME_STATS::CreateBuilder()
                       .SetTitanframeId(robot->TID)
                       .SetPAtk(robot->m_iAtkPhysic)
                       .SetMAtk(robot->m_iAtkMagic)
                       .SetPDef(robot->m_iDefPhysic)
                       .SetMDef(robot->m_iDefMagic)
                       .SetHp(Low32(robot->m_lHP))
                       .Build());
    }
    return robots;
}

// Keeps the deck's slot order and always gives AdventureDeck::SIZE entries, with 0 for an empty
// slot: heroes in the first and third slots give id, 0, id, and so on. A null deck gives zeros
// throughout.
List<int> DeckHeroIds(const Ref<IDeck>& deck)
{
    List<int> ids;
    for (int slot = 0; slot < AdventureDeck::SIZE; ++slot) {
        const auto hero = deck ? deck->GetCharacter(slot) : nullptr;
        ids.Add(hero ? hero->charID() : 0);
    }
    return ids;
}

} // namespace

// The finish is requested first and the pose follows as a routine of the scene, so the request
// doesn't wait for the pose.
void AdventureScene::WinAdventure()
{
    FinishAdventure(FINISH_TYPE::WIN);
    if (const auto scene = currentAdventureScene())
        scene->StartRoutine(scene->CoVictoryPose());
}

// Freezes the living before the finish is requested; the dead are passed over here, whereas a
// give-up pauses them too.
void AdventureScene::FailAdventure()
{
    for (const auto& actor : ActorManager::actorsCopyEnumerator()) {
        if (actor && !actor->IsDead())
            actor->Pause(ActorController::EndlessPause);
    }
    FinishAdventure(FINISH_TYPE::LOSE);
}

void AdventureScene::GiveupAdventure()
{
    // A tutorial battle has no end request, so a give-up would leave its frozen party on screen for good. It is left
    // as its skip leaves it.
    if (TutorialManager::getTutorialStage())
        return TutorialManager::Existing()->RequestNextStep();
    // A tower stays in the scene after a give-up, so the play loop and its time limit must stop here.
    if (const auto scene = currentAdventureScene(); scene && !scene->m_bFinishedAdventure) {
        // The flag also guards the clear time, which is taken once: a battle already marked as
        // finished keeps the time it has.
        scene->m_bFinishedAdventure = true;
        s_fClearTime = playTime();
    }
    for (const auto& actor : ActorManager::actorsCopyEnumerator()) {
        if (actor)
            actor->Pause(ActorController::EndlessPause);
    }
    // Of the three ways to end a battle, this is the one that itself switches the auto mode off.
    if (UserManager::MissionAutoMode())
        AutoMissionManager::Instance()->SetAutoMode(false);
    FinishAdventure(FINISH_TYPE::GIVEUP);
}

// The guard comes before every side effect, so a give-up after a win changes nothing and sends
// nothing. It holds until s_eReqFinishType is NONE again, which a new battle therefore depends on.
void AdventureScene::FinishAdventure(FINISH_TYPE eFinishType)
{
    // A battle ends once: a give-up or a time-out after its end would send a second end request.
    if (s_eReqFinishType != FINISH_TYPE::NONE || eFinishType == FINISH_TYPE::NONE)
        return;
    GlintHighlightingEffect::GlobalActive(false);
    // Mended: a battle that ended while a boss entered, as when its party fell or its time ran out, kept the look at
    // the boss widened, and the entrance running, for good, the HUD's buttons blocked, the bars hidden and the
    // recharges paused, as only the entrance's end, which such a battle never reaches, gave them back.
    if (const auto scene = currentAdventureScene())
        scene->EndTheEntrancesHold();
    // This comes before the tutorial branch, so a tutorial battle has its finish type noted as
    // well, although it sends no request.
    requestedFinishType(eFinishType);
    s_fTitanframeEnergyReduceIntervalTime = 0;
    // A tutorial battle is played before there is an account, so no server would answer an end request and the party
    // would wait in its victory pose for good. The tutorial leads it to its end.
    if (TutorialManager::getTutorialStage())
        return TutorialManager::FinishStageBattle(eFinishType == FINISH_TYPE::WIN);
    SendEndRequest(eFinishType);
}

// Gives two entries at most, the first monster before the boss, and an empty list when no scene is
// running.
NetworkManager::MonsterStats AdventureScene::CreateMonsterStatsList()
{
    NetworkManager::MonsterStats monsters;
    if (const auto scene = currentAdventureScene()) {
        if (scene->m_monsterDataFirstMonster)
            monsters.Add(MonsterStats(*scene->m_monsterDataFirstMonster));
        if (scene->m_monsterDataBoss)
            monsters.Add(MonsterStats(*scene->m_monsterDataBoss));
    }
    return monsters;
}

// Each mode checks only what its own request reads: the tower needs neither map nor deck, the
// event dungeon needs a map and a difficulty of at least 1, and the others need both map and deck.
void AdventureScene::SendEndRequest(FINISH_TYPE eFinishType)
{
    const auto heroes = CreateKestrelStatsList(s_curDeckData);
    const auto monsters = CreateMonsterStatsList();
    const auto& map = s_curMapData;
    const auto& deck = s_curDeckData;
    switch (s_ePlayMode) {
    case PLAY_MODE::MISSION:
        if (!map || !deck)
            return ResultMission({});
        if (isHellMission()) {
            const int grade = CalculateClearGrade(eFinishType);
            return NetworkManager::RequestFinishHellStage(map->TID, deck, s_curTitanframeID, eFinishType, grade,
                                                          CalculateUsedTitanframeEnergy(), heroes, monsters,
                                                          RobotStats(s_curTitanframeID));
        }
        return NetworkManager::RequestFinishStage(map->TID, deck, uint8_t(s_curMapDifficulty), eFinishType,
                                                  CalculateClearGrade(eFinishType), heroes, monsters);
    case PLAY_MODE::DAY_OF_WEEK:
        if (!map || !deck)
            return ResultDayOfWeek({});
        return NetworkManager::RequestFinishDayGame(map->TID, deck, eFinishType, CalculateClearGrade(eFinishType),
                                                    heroes, monsters);
    case PLAY_MODE::TOWER: return NetworkManager::RequestTowerEnd(eFinishType, s_iTowerFloor, heroes, monsters);
    case PLAY_MODE::ENVENT_DUNGEON: {
        if (!map || s_curMapDifficulty < 1)
            return ResultEventDungeon({});
        NetworkManager::RequestEventDungeonEnd(map->TID, s_curMapDifficulty, eFinishType, heroes, monsters);
        // The effect is played after the request has been made and whatever the finish type,
        // provided that the map is an event dungeon's record that names one and there is a leader
        // to play it on.
        const auto dungeon = Cast<const EventDungeonMapListData>(map);
        const auto leader = ActorManager::partyLeader();
        if (dungeon && !dungeon->m_szResultEffect.empty() && leader)
            leader->PlayEffect(dungeon->m_szResultEffect, ActorController::NODE::NONE, -1, 1);
        return;
    }
    case PLAY_MODE::TITANFRAME_MISSION:
        if (!map || !deck)
            return ResultMission({});
        return NetworkManager::RequestFinishTitanframeStage(map->TID, deck, uint8_t(s_curMapDifficulty), eFinishType,
                                                            CalculateClearGrade(eFinishType), heroes, monsters);
    case PLAY_MODE::SEASON_TOWER:
        if (!map || !deck || !s_seasonTowerInfo)
            return ResultSeasonTower({});
        // The floor sent is the one above the last cleared: with 11 cleared it is 12. The outcome
        // goes as a plain yes or no, so a loss and a give-up look the same here.
        return OrvexRPGNetwork::Instance()->SEND_P_SEASON_TOWER_END_REQ(
            UserManager::UserNo().Value(), s_seasonTowerInfo->SeasonId(), s_seasonTowerInfo->LastClearFloor() + 1,
            eFinishType == FINISH_TYPE::WIN, heroes, monsters, DeckHeroIds(deck));
    case PLAY_MODE::NONE: return;
    }
}

// Empty slots and heroes not found are left out, so the list can be shorter than the deck and its
// positions don't match the slots, unlike DeckHeroIds.
NetworkManager::HeroStats AdventureScene::CreateKestrelStatsList(const Ref<const IDeck>& kestrelDeck)
{
    NetworkManager::HeroStats heroes;
    if (!kestrelDeck)
        return heroes;
    for (const int64_t uid : kestrelDeck->charUIDs()) {
        const auto hero = uid != 0 ? UserManager::GetCharacter(uid) : nullptr;
        if (!hero)
            continue;
        const auto& stats = hero->defaultStat();
        heroes.Add(S_KESTREL_STATS::CreateBuilder()
                       .SetKestrelId(Low32(uid))
                       .SetPAtk(stats.m_fAttackPhysic)
                       .SetMAtk(stats.m_fAttackMagic)
                       .SetPenetrate(stats.m_fPenetrate)
                       .SetHit(stats.m_fHitRate)
                       .SetCritical(stats.m_fCriticalRate)
                       .SetHp(stats.m_fHP)
                       .SetPDef(stats.m_fDefencePhysic)
                       .SetMDef(stats.m_fDefenceMagic)
                       .SetResist(stats.m_fDmgReduce)
                       .SetDodge(stats.m_fDodgeRate)
                       .Build());
    }
    return heroes;
}

// Changes the stored grade as well as returning it, so it must run once per finish: with 2 stored
// and both an own hero and a friend alive, the first call makes 3 and another would add one more,
// up to the maximum. A finish other than a win returns 0 and leaves the stored grade as it was.
int AdventureScene::CalculateClearGrade(FINISH_TYPE eFinishType)
{
    if (eFinishType != FINISH_TYPE::WIN)
        return 0;
    bool ownHeroAlive = false;
    bool friendAlive = false;
    for (const auto& member : ActorManager::partyMembers()) {
        if (!member || member->IsDead())
            continue;
        ownHeroAlive = ownHeroAlive || member->bornType() == BORN_TYPE::NONE;
        // A friend counts in the MISSION mode alone; elsewhere a surviving friend adds nothing.
        friendAlive = friendAlive || (s_ePlayMode == PLAY_MODE::MISSION && member->bornType() == BORN_TYPE::FRIEND);
    }
    if (ownHeroAlive) {
        // A negative stored grade counts as 0 before the friend's point is added; the clamp below
        // then lifts a 0 to 1, so a win is worth at least 1.
        s_iClearGrade = std::max(s_iClearGrade, 0) + (friendAlive ? 1 : 0);
    } else if (friendAlive) {
        s_iClearGrade = 1;
    }
    s_iClearGrade = std::clamp(s_iClearGrade, 1, GameConstants::MAX_STAGE_CLEAR_GRADE);
    return s_iClearGrade;
}

void AdventureScene::SaveLastClearedSceneName()
{
    Vorn5DataManager::lastClearedSceneName(s_szLastLoadedScene);
}

// The party is looked at after the wait, so a member who dies during it gets no pose. The state
// machine is destroyed last, once the pose has been started, and also for a member without a
// hero's record, who gets no pose.
Routine AdventureScene::CoVictoryPose()
{
    co_await Seconds(VictoryPoseDelay);
    for (const auto& member : ActorManager::partyMembersCopyEnumerator()) {
        if (!member || member->IsDead())
            continue;
        member->PurifyBuff(BuffSide::Debuffs);
        if (const auto hero =
                member->character() ? Cast<const KestrelData>(member->character()->characterData()) : nullptr)
            member->ForcePlayAttackAnimation(hero->m_iDefaultAnimation);
        member->DestroyFSM();
    }
}

} // namespace orvex
