#pragma once

#include "battle/actors/ActorManager.h"
#include "support/GameContent.h"

namespace orvex {

/// Real actors on a round meadow, without a battle scene or a display. Actors are placed but stand still until
/// `Start`, so a test of rules can set up any situation.
class Arena {
public:
    static constexpr int Tavi = 103210000;
    static constexpr int Maren = 103220000;
    static constexpr int Pip = 103230000;
    static constexpr int Sorrel = 103240000;
    static constexpr int Lumi = 103250000;
    static constexpr int Gloop = 12000100;
    static constexpr int Monolith = 12001200;
    static constexpr int Strawman = 12999900;
    static constexpr int Hearthguard = 303200000;

    explicit Arena(uint64_t seed = 1);
    ~Arena();

    Handle<ActorController> AddHero(int id, Vector3 position, int level = 10);
    Handle<ActorController> AddMonster(int id, Vector3 position, int level = 10);
    /// A hero on the enemies' side, as the league and the rift field an opponent's team.
    Handle<ActorController> AddEnemyHero(int id, Vector3 position, int level = 10);
    /// Ranks of heroes on one side and of monsters on the other, drawn from the tables with the world's dice.
    void AddRandomTeams(int heroCount, int monsterCount);

    /// Elects a leader and starts everybody's behaviour.
    void Start();
    /// One side has nobody left alive.
    static bool IsDecided();

    World world;
    GameContent content{world};

private:
    int64_t m_lastUID = 100;
};

} // namespace orvex
