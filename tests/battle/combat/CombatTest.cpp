/*
 * Checks combat rules one at a time: damage and healing, the choice of targets, buffs, skills,
 * projectiles, cooldowns and aiming. The fixture places a hero at the origin and a monster two
 * metres in front of it, and most tests call the combat functions directly instead of letting the
 * two fight. Give() and Hurt() apply a buff pack or plain damage in the hero's name, and Health()
 * reads the effect. Where something needs time, such as a buff, a bomb or a cast, the test runs
 * the world for a little longer than it should take.
 */
#include "battle/actors/behaviour/FSM.h"
#include "battle/combat/BuffObject.h"
#include "battle/combat/DamageMeter.h"
#include "battle/combat/HiddenSkill.h"
#include "battle/combat/SkillObject.h"
#include "battle/combat/aiming/Drawers.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "state/character/Character.h"
#include "support/Arena.h"
#include "tables/records/skills/BuffPack.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

using enum TargetCondition::TARGET;
using enum TargetCondition::TARGET_ORDER;
using enum TargetCondition::RANGE_SHAPE;
using REF = SkillEffectData::EFFECT_VALUE_REF;
using Point = TargetCondition::RANGE_POINT;

// Packs of the sample content.
constexpr int Burning = 830001;
constexpr int Stun = 830002;
constexpr int Shield = 830004;
constexpr int Slow = 830005;
constexpr int Sleep = 830006;
constexpr int Thorns = 830010;

/// A hero at the origin who faces a monster. Neither acts.
class CombatTest : public testing::Test, public Arena {
protected:
    CombatTest()
    {
        // The meter is reached through static calls and not owned by the arena, so totals of an
        // earlier test could otherwise be counted here.
        DamageMeter::ClearMeter();
        // Unrotated, the hero looks along +z, where the monster stands. The arc and square cases
        // and the shots depend on it.
        hero->node()->rotation(Quaternion::identity);
        world.RunFrames(3);
    }

    void Give(int pack, Handle<ActorController> to)
    {
        BuffObject::CreateBuff(pack, skill, hero, to, false);
        // Updates the buffs at once, so that a test can look at the result without running a
        // frame.
        to->UpdateBuff();
    }

    // Returns the damage that got through, which is less than what was dealt if a shield took part
    // of it.
    float Hurt(Handle<ActorController> actor, float damage)
    {
        return ActorController::BeDamagedPure(actor, damage, "", skill, hero->character(), hero, false);
    }

    static float Health(Handle<ActorController> actor) { return actor->character()->fCurHP; }

    // The hero is declared before the monster and so is added first.
    Handle<ActorController> hero = AddHero(Tavi, {0, 0, 0});
    Handle<ActorController> monster = AddMonster(Gloop, {0, 0, 2});
    Ref<const SkillData> skill = SkillData::GetTableData(103210, 1);
};

TEST_F(CombatTest, DamageFollowsTheFormula)
{
    // Elements: red (1) beats green (3), and loses to blue (4).
    struct Case {
        float attack, defence, penetration, reduction;
        bool isCritical;
        int attacker, defender;
        float damage, bonus, reduced;
    };
    // A plain hit is 100 - 30 - 5 = 65. Red against green adds 30 percent of that, 19.5, and red
    // against blue takes off 20 percent, 13. Damage never falls below 1: in 20 - 10 - 15 the
    // reduction can use only 9 of its 15, and the element bonus comes after this floor, giving
    // 1.3.
    for (const Case c : {Case{100, 30, 0, 5, false, -1, -1, 65, 0, 5},
                         {100, 30, 10, 5, true, -1, -1, 110, 0, 5},
                         {20, 10, 0, 15, false, -1, -1, 1, 0, 9},
                         {100, 30, 0, 5, false, 1, 3, 84.5f, 19.5f, 5},
                         {100, 30, 0, 5, false, 1, 4, 52, -13, 5},
                         {20, 10, 0, 15, false, 1, 3, 1.3f, 0.3f, 9}}) {
        float damage = 0, bonus = 0, reduced = 0;
        ActorController::GetDamageValues(c.attack, c.isCritical, 50, c.penetration, c.attacker, c.defence, c.reduction,
                                         c.defender, damage, bonus, reduced);
        EXPECT_FLOAT_EQ(damage, c.damage);
        EXPECT_NEAR(bonus, c.bonus, 1e-4);
        EXPECT_FLOAT_EQ(reduced, c.reduced);
    }

    monster->character()->fPhysicDmgReduceRate.Value(0.5f);
    float defence = 0;
    // The hit is only weakened, not warded off: the result is false, while the amount taken off,
    // 80 of the 200, comes back through the last argument.
    EXPECT_FALSE(ActorController::IsDamageDefenced(monster, nullptr, GameConstants::DAMAGE::PHYSIC, 200, defence));
    EXPECT_FLOAT_EQ(defence, 80);
}

TEST_F(CombatTest, LevelsAndRatesSetTheChanceToHit)
{
    hero->character()->fHitRate.Value(0);
    monster->character()->fDodgeRate.Value(49);
    // Level 10 is the even point here. Ten levels more cost the attacker 0.05 and ten fewer give
    // it as much, but 40 more cost 0.175 rather than 0.2, so the chance does not fall in a
    // straight line.
    for (const auto& [level, chance] : {std::pair{10, 0.5}, {20, 0.45}, {0, 0.55}, {50, 0.325}}) {
        monster->character()->m_iLevel.Value(level);
        // With 10000 tries the standard deviation of the share is at most 0.005, so the tolerance
        // of 0.02 leaves four of them and chance hardly ever fails the test.
        constexpr int Tries = 10000;
        int hits = 0;
        for (int i = 0; i < Tries; ++i)
            hits += !ActorController::CheckDodge(monster, hero, skill);
        EXPECT_NEAR(double(hits) / Tries, chance, 0.02) << level;
    }
}

TEST_F(CombatTest, EffectValuesReadTheirSource)
{
    hero->character()->fAttackPhysic.Value(100);
    monster->character()->fAttackPhysic.Value(120);
    SkillEffectData row;
    row.m_eEffectValueUnit = SkillEffectData::EFFECT_VALUE_UNIT::PERCENTAGE;
    row.m_dEffectValue1 = 50;
    // The effect asks for 50 percent of its source: half of the hero's 100, half of the target's
    // 120, half of the 200 damage handed in, and for the team half of 100 + 120, which is 110.
    for (const auto& [source, value] : {std::pair{REF::SELF_ATTACK_PHYSIC, 50.0f},
                                        {REF::TARGET_ATTACK_PHYSIC, 60},
                                        {REF::CASTER_ATTACK_PHYSIC, 0},
                                        {REF::SELF_DAMAGED_AFTER, 100},
                                        {REF::TEAM_ATTACK_PHYSIC, 110},
                                        {REF::NONE, 25},
                                        {REF::SELF_ATTACK_SPEED, 0}}) {
        row.m_eEffectValueRef = source;
        EXPECT_FLOAT_EQ(SkillEffectObject::GetEffectValue(row, hero->character(), {hero, monster}, monster->character(),
                                                          nullptr, 200),
                        value)
            << EnumName(source);
    }
}

TEST_F(CombatTest, HealingStopsAtFullHealthAndAtDeath)
{
    const float full = Health(monster);
    Hurt(monster, 30);
    ActorController::BeHealed(monster, 100, skill, hero->character(), false, false);
    EXPECT_FLOAT_EQ(Health(monster), full);
    // Only health actually restored counts for the meter: 30 of the 100 offered, since the rest
    // went beyond full health.
    EXPECT_NEAR(DamageMeter::GetMeterActor(hero->character())->AccumHeal(), 30, 0.01);

    // A critical heal adds the critical damage share of its power; the event carries all of it.
    hero->character()->fCriticalRate.Value(100);
    hero->character()->fCriticalDamage.Value(50);
    Hurt(monster, 100);
    float announced = 0;
    // The listener writes to a local variable and is registered Forever, so it must be cleared
    // before the variable goes out of scope.
    monster->onHeal.Add(Forever, [&](float power) { announced = power; });
    ActorController::BeHealed(monster, 40, skill, hero->character(), true, false);
    // Of the 100 lost, the critical heal returns 40 * 1.5 = 60, so 40 are still missing.
    EXPECT_NEAR(Health(monster), full - 40, 0.01);
    EXPECT_FLOAT_EQ(announced, 60);
    monster->onHeal.Clear();

    // Takes exactly the health that is left. The heal that follows must not bring the dead back.
    Hurt(monster, Health(monster));
    ActorController::BeHealed(monster, 100, skill, hero->character(), false, false);
    EXPECT_TRUE(monster->IsDead());
    EXPECT_EQ(Health(monster), 0);
}

TEST_F(CombatTest, TargetRulesPickTheirActors)
{
    const auto ally = AddHero(Maren, {-2, 0, 0});
    const auto far = AddMonster(Gloop, {0, 0, 6});
    const auto behind = AddMonster(Gloop, {0, 0, -3});
    // The wound makes this enemy the one with the lowest health, which the LOW_HP case needs.
    Hurt(behind, 10);
    // Actors were added since the last frame, so the distances are brought up to date by hand
    // before targets are ranked by them.
    ActorManager::UpdateDistances();

    // Builds a condition from the fields that the cases vary and leaves the rest at zero. For an
    // arc, span is the angle in degrees.
    const auto area = [](auto side, auto order, Point point, auto shape, float size, float span = 0) {
        return TargetCondition{side, order, point, shape, 0, 0, size, span, 0, {}};
    };
    const struct {
        // A size of 0 sets no limit to the range. Around the hero a circle of 4 takes in the
        // enemies at 2 and 3 metres and leaves out the one at 6.
        TargetCondition condition;
        // With -1 whoever fits is taken; with 0 nobody is, even if a target is given.
        int count;
        // Ranked by DISTANCE, a given target goes first: far comes before the nearer monster.
        // FAR_DISTANCE and LOW_HP rank anew and can pass the given one over. A range around the
        // target finds nobody when none is given.
        Handle<IActorController> given;
        TargetList expected;
    } cases[] = {
        {area(SELF, DISTANCE, Point::SELF, CIRCLE, 1), 1, monster, {hero}},
        {area(PARTY, DISTANCE, Point::SELF, CIRCLE, 0), -1, nullptr, {ally}},
        {area(PARTY_SELF, DISTANCE, Point::SELF, CIRCLE, 0), -1, nullptr, {hero, ally}},
        {area(ENEMY, DISTANCE, Point::SELF, CIRCLE, 4), -1, nullptr, {monster, behind}},
        {area(ENEMY, DISTANCE, Point::SELF, CIRCLE, 0), 2, far, {far, monster}},
        {area(ENEMY, FAR_DISTANCE, Point::SELF, CIRCLE, 0), 1, monster, {far}},
        {area(ENEMY, LOW_HP, Point::SELF, CIRCLE, 0), 1, monster, {behind}},
        {area(ENEMY, DISTANCE, Point::TARGET, CIRCLE, 4.5f), -1, far, {far, monster}},
        {area(ENEMY_WITH_TARGET, DISTANCE, Point::TARGET, CIRCLE, 9), -1, ally, {}},
        {area(ALL, DISTANCE, Point::TARGET, CIRCLE, 9), -1, nullptr, {}},
        {area(ENEMY, DISTANCE, Point::SELF, ARC, 9, 90), -1, nullptr, {monster, far}},
        {area(ENEMY, DISTANCE, Point::SELF, SQUARE, 2, 5), -1, nullptr, {monster}},
        {area(ENEMY, DISTANCE, Point::SELF, RANDOM_FRONT_SQUARE, 9), -1, monster, {}},
        {area(ENEMY, DISTANCE, Point::SELF, CIRCLE, 9), 0, monster, {}},
    };
    for (const auto& c : cases) {
        SkillEffectData row;
        row.m_targetCondition = c.condition;
        row.m_iTargetCount = c.count;
        // The difference of the addresses is the index of the case, which names the failing row.
        EXPECT_TRUE(SkillEffectObject::GetTargetListInRange(row, hero, c.given, nullptr) == c.expected) << &c - cases;
    }
}

TEST_F(CombatTest, BuffsEndInTheirOwnWays)
{
    const float speed = monster->character()->fSpeed;
    const struct {
        int pack;
        // Ends the buff, each in another way: by time, by being purified, by a shortened duration,
        // by the skill that gave it, by waking, or by being used up. The shield takes 12 percent
        // of the hero's full health, so a hit 10 larger lets just 10 through.
        std::function<void()> end;
    } cases[] = {
        {Slow, [&] { world.RunSeconds(4.1f); }},
        {Slow, [&] { monster->PurifyBuff(0, BuffSide::Debuffs); }},
        {Slow, [&] { monster->AddBuffDuration(-1e9f); }},
        {Slow, [&] { monster->DeactiveBuffs(skill->TID()); }},
        {Sleep, [&] { Hurt(monster, 1), Hurt(monster, 1); }},
        {Shield, [&] { EXPECT_NEAR(Hurt(monster, hero->character()->fMaxHP * 0.12f + 10), 10, 0.01); }},
        {Burning, [&] { world.RunSeconds(4.1f); }},
    };
    int endings = 0;
    monster->onDelBuff.Add(Forever, [&] { ++endings; });
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Set back before the buff is given, not after. The second copy replaces or renews the
        // first, and if that were announced as an ending, the count below would be 2.
        endings = 0;
        Give(c.pack, monster);
        Give(c.pack, monster);
        ASSERT_EQ(monster->listBuffs().Count(), 1);
        c.end();
        // Lets the monster drop a buff that has ended just now, before the ending is counted and
        // the speed compared.
        monster->UpdateBuff();
        EXPECT_EQ(endings, 1);
        EXPECT_NEAR(monster->character()->fSpeed, speed, 0.001);
        monster->DestroyFSM();
    }
    // The listener refers to a local counter and must not outlive this test body.
    monster->onDelBuff.Clear();
}

TEST_F(CombatTest, AStackHoldsOneCopyMoreThanItsCount)
{
    constexpr int Might = 810001;
    const Ref<const BuffData> row = BuffPack::GetTableData(Might)->listBuffs()[0];
    ASSERT_EQ(row->m_eOverlap, BuffData::OVERLAP::STACK_BUFF);
    // Gives three copies more than the count, of which two are too many. With a count of 5, eight
    // would be given and six would stay.
    for (int i = 0; i < row->m_iOverlapCount + 3; ++i)
        BuffObject::CreateBuff(Might, skill, hero, monster, false);
    EXPECT_EQ(monster->GetBuffCount(row->m_iBuffIndex, row->m_iBuffID), row->m_iOverlapCount + 1);
}

TEST_F(CombatTest, AnActorWakesWithItsLastState)
{
    Give(Stun, monster);
    Give(Sleep, monster);
    world.RunSeconds(2);
    EXPECT_EQ(monster->GetAbnormalStateText(), "SLEEP");
    // Sleep holds the actor in the same state as a stun, so the state name alone does not tell
    // them apart; the text does.
    EXPECT_TRUE(monster->IsCurrentState(FSM::STATE_NAME_STUN));
    Hurt(monster, 1);
    EXPECT_FALSE(monster->IsCurrentState(FSM::STATE_NAME_STUN));
}

TEST_F(CombatTest, AReflectedHitIsNotReflectedAgain)
{
    Give(Thorns, hero);
    Give(Thorns, monster);
    hero->targetController(monster);
    monster->targetController(hero);
    const float heroHealth = Health(hero);
    const float monsterHealth = Health(monster);
    Hurt(monster, 100);
    // Both sides carry thorns. The 30 thrown back at the hero must not set off the hero's own, or
    // the monster would lose more than the 100.
    EXPECT_NEAR(Health(monster), monsterHealth - 100, 0.01);
    EXPECT_NEAR(Health(hero), heroHealth - 30, 0.01);
}

TEST_F(CombatTest, ASpecialSkillWithAFallenPartnerIsRefusedWhole)
{
    const auto partner = AddHero(Maren, {-2, 0, 0});
    // Both partners share one skill object, made without a caster; the hero is named as its caster
    // once both have it.
    const auto special = SkillObject::CreateSkill(KestrelData::SKILL_INDEX_SPECIAL_SKILL, 103218, nullptr);
    hero->AddSpecialSkill(special);
    partner->AddSpecialSkill(special);
    special->SetCasterCtrl(hero);
    partner->Die();
    EXPECT_FALSE(hero->CastSkill(103218));
    // The refusal has to come before anything has begun: the hero may not be left casting alone.
    EXPECT_FALSE(hero->isSkillCasting());
}

TEST_F(CombatTest, ThePreviewUsesUpNoCondition)
{
    const auto limited = MakeRef<FSMAction>();
    limited->m_iLimitCount = 2;
    // Works on a copy of the row, since the changes below must not reach the table that other
    // tests read.
    const auto row = MakeRef<SkillData>(*SkillData::GetTableData(103211, 1));
    const_cast<Dictionary<int, Ref<FSMAction>>&>(row->dicConditions()).Set(1, limited);
    row->m_bUnconditionalHit = true;
    row->m_arrEffects.Resize(1);
    const auto aimed = MakeRef<SkillObject>(1, row, CAST_TYPE::MANUAL_SKILL, hero);
    // Casts and hits at once, without running the world, and tells by the lost health whether the
    // effect was applied.
    const auto cast = [&] {
        const float before = Health(monster);
        aimed->CastSkill();
        aimed->HitTiming(0);
        return Health(monster) < before;
    };
    // Gives the monster enough health to outlive the casts, so that a missing loss means the limit
    // and not a death.
    monster->character()->SetCurHP(1e6f);
    hero->targetController(monster);
    EXPECT_TRUE(cast());
    TargetList preview;
    // Asking for the targets evaluates the same condition but must not use it up. If it counted,
    // the limit of 2 would be reached here and the next cast would fail, instead of the one after
    // it.
    EXPECT_EQ(aimed->GetTargetListInRange(hero, monster, preview).Count(), 1);
    EXPECT_TRUE(cast());
    EXPECT_FALSE(cast());
}

TEST_F(CombatTest, TheAimingDummyGoesWithItsReservation)
{
    const int before = ActorManager::actors().Count();
    const auto aim = SkillCastManager::Instance();
    aim->BeginCast(hero, 1, 0);
    // The point is held within the reach of the skill: 30 metres to the side become 3 in the same
    // direction.
    EXPECT_EQ(aim->GetDummyPosition(hero->position() + Vector3(30, 0, 0)), hero->position() + Vector3(3, 0, 0));
    // Ending the aim turns it into a reservation, which keeps the dummy on the field as its
    // target. The stun drops the reservation, and the number of actors is back where it began.
    aim->EndCast();
    EXPECT_EQ(hero->GetReservedSkill(), 103211);
    EXPECT_EQ(ActorManager::actors().Count(), before + 1);
    hero->Stun();
    EXPECT_EQ(ActorManager::actors().Count(), before);
}

TEST_F(CombatTest, AimingChoosesTheEnemyUnderTheFinger)
{
    const auto brawler = AddHero(103540000, {0, 0, -1});
    const auto aside = AddMonster(Gloop, {2, 0, 0});
    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->node()->position({2, 10, -3});
    camera->node()->LookAt(aside->position());
    // Starts with another target, so that the one found at the end can only come from aiming.
    brawler->targetController(monster);
    world.Step();

    const auto aim = SkillCastManager::Instance();
    aim->BeginCast(brawler, 1, 0);
    // Aims at the enemy's centre as the camera sees it, which stands for the place the finger
    // touches.
    aim->AimAt(*camera, camera->WorldToScreenPoint(aside->transformCenter()->position()).xy());
    aim->EndCast();
    EXPECT_TRUE(brawler->targetController() == aside);
}

/// From an enemy that has closed on the shooter to one at the far end of the shot's reach: a bomb thrown at an enemy
/// 2 to 4 metres ahead once fell behind it and missed.
TEST_F(CombatTest, BulletsAndBombsReachAnEnemyAhead)
{
    constexpr int Bolt = 103230, PipsBomb = 103231, GoldBomb = 102731;
    const struct {
        int id;
        float ahead;
    } cases[] = {{Bolt, 2},        {Bolt, 7},     {PipsBomb, 2}, {PipsBomb, 3},   {PipsBomb, 4},
                 {PipsBomb, 6.5f}, {GoldBomb, 2}, {GoldBomb, 4}, {GoldBomb, 6.5f}};
    // The fixture's monster stands at 2 metres, in the way of the shots, and would catch them in
    // place of the victim.
    ActorManager::DestroyActor(monster);
    for (const auto& [id, ahead] : cases) {
        SCOPED_TRACE(testing::Message() << id << " at " << ahead << " m");
        const auto victim = AddMonster(Strawman, {0, 0, ahead});
        const auto row = SkillData::GetTableData(id, 1);
        const float before = Health(victim);
        // Raises the hit rate, so that a dodge is not mistaken for a shot that fell short.
        hero->character()->fHitRate.Value(100);
        SkillEffectObject::ShootProjectile(row->m_arrEffects[0], hero, row);
        // Shooting does no damage by itself; that comes when the projectile arrives, within the
        // second that follows.
        EXPECT_EQ(Health(victim), before);
        world.RunSeconds(1);
        EXPECT_LT(Health(victim), before);
        ActorManager::DestroyActor(victim);
        // Lets the removal settle before the next victim is placed on the same line.
        world.Step();
    }
}

TEST_F(CombatTest, ClonesAndSummonsJoinTheirSide)
{
    // The clone maker joins the field while this list is built, before the first count is taken,
    // so it is not mistaken for one of the two actors that each skill adds.
    for (const auto& [caster, id] : {std::pair{AddHero(102740000, {2, 0, 0}), 102744}, {monster, 12001202}}) {
        const int before = ActorManager::actors().Count();
        const auto row = SkillData::GetTableData(id, 1);
        SkillEffectObject::ApplyEffects(row->m_arrEffects[0], caster, {}, nullptr, {}, false, row, nullptr);
        EXPECT_EQ(ActorManager::actors().Count(), before + 2);
        // The actor added last is one of the two new ones and must be on the side of its caster,
        // hero or monster.
        EXPECT_FALSE(caster->IsEnemy(ActorManager::actors().Last()));
    }
}

/// How far ahead of its caster a skill strikes: a bomb where it falls, anything else close at hand.
float WhereItLands(const SkillData& skill)
{
    constexpr float CloseAtHand = 2;
    const auto& flight = skill.m_arrEffects[0]->m_targetCondition;
    // A negative projectile speed is not a speed but the distance of the throw with its sign
    // turned: -6 means that the bomb falls 6 metres ahead.
    return skill.m_arrEffects[0]->m_bProjectile && flight.projectileSpeed() < 0 ? -flight.projectileSpeed()
                                                                                : CloseAtHand;
}

TEST_F(CombatTest, EveryActiveHeroSkillPlaysToItsEndAndLands)
{
    // Removes the fixture's own pair, which could be struck in place of the victim or disturb the
    // cast.
    ActorManager::Clear();
    for (const int series : {32, 27, 35}) {
        for (int n = 1; n <= 5; ++n) {
            // Builds the character id from series and number: 32 and 1 give 100000000 + 3200000 +
            // 10000 = 103210000.
            const auto caster = AddHero(100000000 + 100000 * series + 10000 * n, {0, 0, 0});
            caster->character()->SetCurHP(100);
            for (const int slot : {0, 1, 4}) {
                const int id = caster->SkillIndexToID(slot);
                SCOPED_TRACE(id);
                caster->AddSkill(slot, id);
                // The victim stands where this very skill comes down, since a bomb passes over
                // somebody close at hand.
                const auto victim = AddMonster(Strawman, {0, 0, WhereItLands(*SkillData::GetTableData(id, 1))});
                caster->LookAt(victim->position());
                caster->targetController(victim);
                world.RunFrames(2);

                ASSERT_TRUE(caster->CastSkill(id));
                ASSERT_TRUE(world.RunUntil([&] { return !caster->isSkillCasting(); }, 3));
                // Casting can be over before the effect has arrived, so a projectile gets time to
                // land before the hits are looked up.
                world.RunSeconds(0.6f);
                EXPECT_GT(DamageMeter::GetMeterActor(caster->character())->GetSkill(id)->hitRate(), 0);
                // Clears the victim after each skill, so that the next one finds only its own.
                ActorManager::ClearEnemies();
            }
            ActorManager::Clear();
        }
    }
}

TEST_F(CombatTest, CooldownsPauseAndShareTheirSlot)
{
    const auto partner = AddHero(Maren, {-2, 0, 0});
    for (const auto& actor : {hero, partner}) {
        // Both heroes get the same kind of shared cooldown. Without it, the start on one would not
        // reach the other.
        actor->SetGlobalCool(GLOBAL_COOL_TYPE::PARTY);
        actor->ResetSkillCoolDown(false);
    }
    const auto leap = hero->GetSkillObjectManual();
    leap->StartCoolDown();
    // Starts the shared cooldown apart from the skill's own. It blocks the partner's skill in the
    // same slot but leaves the one at index 0 free.
    leap->StartGlobalCooldown();
    EXPECT_TRUE(partner->GetSkillObjectManual()->IsCoolDown());
    EXPECT_FALSE(partner->GetSkillObjectFromIndex(0)->IsCoolDown());

    hero->PauseSkillCoolDown(true);
    world.RunSeconds(2);
    hero->PauseSkillCoolDown(false);
    // The pause held the skill's own cooldown, so 9 seconds still remain after 2 have passed. The
    // shared one went on running for the partner and is over.
    EXPECT_NEAR(leap->RemainCoolTime(), 9, 0.01);
    EXPECT_FALSE(partner->GetSkillObjectManual()->IsCoolDown());
}

TEST_F(CombatTest, AHiddenSkillWaitsForItsSituation)
{
    const auto hidden = MakeRef<HiddenSkill>(hero, SkillData::GetTableData(103217, 1));
    ActorSituationManager::AddListener(hidden);
    int id = 0;
    // A hundred hits on the monster must not wake the skill, while the same number on the hero
    // must. The order shows that the first round has not been counted for the second.
    for (const auto& victim : {monster, hero}) {
        for (int i = 0; i < 100; ++i)
            Hurt(victim, 1);
        EXPECT_EQ(hidden->TryGetUsableHiddenSkill(id), victim == hero);
    }
    EXPECT_EQ(id, 103217);
    // A successful try uses the situation up, so asking again right away finds nothing.
    EXPECT_FALSE(hidden->TryGetUsableHiddenSkill(id));
}

TEST_F(CombatTest, IndicatorsAndEffectsDraw)
{
    const auto eye = Node::Create("Camera")->AddComponent<Camera>()->node();
    eye->position({0, 13, -9});
    eye->LookAt({0, 0, 2});
    const auto archer = AddHero(Sorrel, {-6, 0, -2});
    const auto knight = AddHero(103520000, {6, 0, 0});
    for (const auto& actor : ActorManager::partyMembers())
        actor->character()->isPlayerCharacter(true);
    world.RunFrames(3); // Passives fire, which clears indicators.
    for (const auto& [actor, id] : {std::pair{hero, 103214}, {archer, 103244}, {knight, 103521}, {monster, 103534}}) {
        actor->PlaySkillIndicator(0, SkillObject::CreateSkill(-1, id, actor), false, false);
        // The indicator hangs below the actor as a drawer component, which is how its presence and
        // its removal are told.
        EXPECT_TRUE(actor->GetComponentInChildren<DrawerBase>());
    }
    Give(Shield, hero);
    Give(Stun, monster);
    world.RunSeconds(0.6f);
    knight->PlayEffect("010_Bundles/Effect/Skill/Blast_Fire.prefab", ACTOR_NODE::BOTTOM, -1, 1);
    // Runs on for a moment, so that the picture shows the effect under way and not its first
    // frame.
    world.RunSeconds(0.2f);
    Graphics::SaveScreenshot(ORVEX_BUILD_DIR "/screenshots/indicators.png");

    hero->StopSkillIndicator();
    // The drawer is gone from the actor once a frame has passed, so the check waits for one.
    world.Step();
    EXPECT_FALSE(hero->GetComponentInChildren<DrawerBase>());
}

} // namespace
} // namespace orvex
