/*
 * Sets up fights between real actors on a meadow, with no battle scene around them. The
 * constructor spawns the ground and resets the actor manager, the `Add` methods create characters
 * and put them on free ground, and `Start` sets them moving. The actor manager is shared by the
 * whole process, so it is cleared both before and after an arena's life.
 */
#include "support/Arena.h"

#include "battle/actors/behaviour/FSM.h"
#include "platform/runtime/Random.h"
#include "startup/SceneObject.h"
#include "state/character/Character.h"
#include "support/Content.h"
#include "tables/records/monsters/ActorSpawnData.h"
#include "tables/records/monsters/MonsterData.h"

namespace orvex {
namespace {

constexpr int RankWidth = 5;

template <class Record>
List<int> IdsOf()
{
    List<int> ids;
    for (const auto& row : Record::GetEnumerator())
        ids.Add(row->TID);
    return ids;
}

/// `side` is -1 or 1.
Vector3 PlaceInRanks(int index, float side)
{
    // Five to a rank, centred on x = 0, with ranks 1.6 apart and the first one 4 from the middle.
    // Index 7 is column 2 of the second rank: x = (2 - 2) * 1.6 = 0 and z = side * 5.6.
    return {float(index % RankWidth - RankWidth / 2) * 1.6f, 0, side * (4 + float(index / RankWidth) * 1.6f)};
}

Handle<ActorController> Place(Handle<ActorController> actor, Vector3 position)
{
    // The meadow has a few obstacles.
    for (int Tries = 0; !actor->SetSpawnLocation(position); ++Tries) {
        // The place asked for and ten more, each 0.5 further along x, are tried before giving up,
        // so an actor may stand up to 5 beside it.
        if (Tries == 10)
            Fail("There is no ground near this place");
        position.x += 0.5f;
    }
    // The target is the place that was found, which may differ from the one asked for.
    actor->SetTargetLocation(actor->position(), Quaternion::identity);
    return actor;
}

} // namespace

Arena::Arena(uint64_t seed) : world(seed)
{
    Spawn("Landscapes/Meadow");
    ActorManager::Clear();
    ActorManager::Instance()->InitActorManager(true, true);
    ActorController::SetMoveSpeed(1);
}

Arena::~Arena()
{
    ActorManager::Clear();
}

Handle<ActorController> Arena::AddHero(int id, Vector3 position, int level)
{
    // Evolution rises by one every five levels up to the maximum: level 4 gives 1 and level 10
    // gives 3.
    const int evolution = Math::Min(1 + level / 5, Character::MAX_EVOLUTION_COUNT);
    return Place(ActorManager::CreateParty(Character::CreateKestrelLevel(++m_lastUID, id, level, evolution, 0), false),
                 position);
}

Handle<ActorController> Arena::AddEnemyHero(int id, Vector3 position, int level)
{
    const int evolution = Math::Min(1 + level / 5, Character::MAX_EVOLUTION_COUNT);
    const auto hero = Character::CreateKestrelLevel(++m_lastUID, id, level, evolution, 0);
    return Place(ActorManager::CreateEnemy(hero, BORN_TYPE::ENEMY, FSM::FSM_NAME_PARTY, 0), position);
}

Handle<ActorController> Arena::AddMonster(int id, Vector3 position, int level)
{
    const auto monster = Character::CreateMonsterLevel(++m_lastUID, id, level, level / 3, 0);
    return Place(ActorManager::CreateEnemy(MakeRef<ActorSpawnData>(monster, id == Monolith, 0.0f), false), position);
}

void Arena::AddRandomTeams(int heroCount, int monsterCount)
{
    const List<int> heroes = IdsOf<KestrelData>();
    List<int> monsters = IdsOf<MonsterData>();
    monsters.Remove(Strawman);

    // One level serves both sides. Level, heroes and monsters are drawn in this fixed order, so a
    // draw added in between changes the teams that a seed gives.
    const int level = Random::Range(1, 30);
    const auto draw = [](const List<int>& ids) { return ids[Random::Range(0, ids.Count())]; };
    for (int i = 0; i < heroCount; ++i)
        AddHero(draw(heroes), PlaceInRanks(i, -1), level);
    for (int i = 0; i < monsterCount; ++i)
        AddMonster(draw(monsters), PlaceInRanks(i, 1), level);
}

void Arena::Start()
{
    SceneObject::ResetFlags(/*isAutoPlay=*/true);
    // The leader is chosen before any behaviour starts, so that the first actor to start already
    // finds one.
    ActorManager::ElectPartyLeader();
    for (const auto& actor : ActorManager::actors())
        actor->StartFSM();
}

bool Arena::IsDecided()
{
    // A party without members also counts as beaten, since no living member exists in it.
    return ActorManager::isAllEnemyDead() ||
           !ActorManager::partyMembers().Exists([](const auto& member) { return !member->IsDead(); });
}

} // namespace orvex
