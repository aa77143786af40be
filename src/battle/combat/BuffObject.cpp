/*
 * Creates buffs and runs them from start to end. CreateBuff filters the rows of a pack and hands
 * each new buff to its target, or starts and ends it on the spot if it has no duration. OnAddBuff
 * applies the effect and the stats, Update repeats the effect and reports the end, and OnDelBuff
 * undoes what was applied. Buffs with an invoke action skip the effect and stats at the start and
 * wait for OnInvokeAction or OnInvokeBeDamaged. The stat changes are worked out once, in the
 * constructor, so that adding and removing use the same numbers.
 */
#include "battle/combat/BuffObject.h"

#include "battle/actors/ActorController.h"
#include "battle/actors/Cues.h"
#include "battle/combat/ActorSituationManager.h"
#include "battle/combat/DamageMeter.h"
#include "battle/combat/SkillEffectObject.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Time.h"
#include "state/character/Character.h"
#include "tables/records/skills/BuffPack.h"

namespace orvex {

namespace {

using EFFECT_TYPE = SkillEffectData::EFFECT_TYPE;
using REF = SkillEffectData::EFFECT_VALUE_REF;
using IMMUNE_BIT = SkillEffectData::IMMUNE_BIT;
using ESituation = ActorSituationManager::ESituation;

// Any negative end time counts as endless, so real end times must not fall below 0.
constexpr float Endless = -1;
// As an invoke time this is not reached by the clock, so Update does not tick the buff.
constexpr float Never = std::numeric_limits<float>::max();

/// Lives while damage is being sent back at an attacker.
class Reflection {
public:
    static bool isRunning() { return s_isRunning; }
    Reflection() { s_isRunning = true; }
    ~Reflection() { s_isRunning = false; }

private:
    // One flag for all buffs, since the hit sent back is handled by a buff of another actor. The
    // destructor clears it on every way out, so a second Reflection must not be made while one is
    // alive.
    static inline bool s_isRunning = false;
};

bool TakesHold(const BuffData& row, IActorController& target)
{
    if (!row.IsTakenBuff() || (!row.m_bAvailableBoss && target.bornType() == BORN_TYPE::ENEMY_BOSS))
        return false;
    const IMMUNE_BIT immunity =
        row.m_buffEffect ? BuffObject::ImmunityAgainst(*row.m_buffEffect) : IMMUNE_BIT::IMMUNE_NONE;
    return !target.IsImmune(immunity, true);
}

/// Applies the stacking rule, and tells whether another copy is to be added.
bool MakeRoom(const BuffData& row, const IActorController& target)
{
    // Only copies of the same row count, by index and ID together.
    const int copies = target.GetBuffCount(row.m_iBuffIndex, row.m_iBuffID);
    if (copies == 0)
        return true;
    if (row.m_eOverlap == BuffData::OVERLAP::INIT_DURATION)
        target.GetBuff(row.m_iBuffIndex, row.m_iBuffID)->InitDuration();
    // The first copy is let in above, so m_iOverlapCount limits the copies beyond it. With a count
    // of 2, one or two copies let another in and three do not. Under INIT_DURATION the old copy
    // has been refreshed and the new one is dropped.
    return row.m_eOverlap == BuffData::OVERLAP::STACK_BUFF && copies <= row.m_iOverlapCount;
}

} // namespace

void BuffObject::CreateBuff(int iBuffID, const Ref<const SkillData>& skillData, Handle<ActorController> casterCtrl,
                            Handle<IActorController> targetCtrl, bool bIsOrbBuff)
{
    const auto pack = BuffPack::GetTableData(iBuffID);
    if (!targetCtrl || !pack)
        return;
    for (const auto& row : pack->listBuffs()) {
        // Each row is judged by itself, so one that is warded off does not stop the rest of the
        // pack.
        if (!TakesHold(*row, *targetCtrl) || !MakeRoom(*row, *targetCtrl))
            continue;
        const auto buff = MakeRef<BuffObject>(row, skillData, casterCtrl, targetCtrl, bIsOrbBuff);
        // A duration of 5 is added and ends after 5 seconds, and a negative one is added and is
        // endless. Exactly 0 never joins the target's buffs: it takes effect once and is released
        // at once.
        if (row->m_fDuration != 0) {
            targetCtrl->AddBuff(buff);
        } else {
            buff->OnAddBuff(targetCtrl);
            buff->OnDelBuff(targetCtrl);
        }
    }
}

BuffObject::BuffObject(Ref<const BuffData> buffData, Ref<const SkillData> skillData, Handle<ActorController> casterCtrl,
                       Handle<IActorController> targetCtrl, bool bIsOrbBuff)
    : m_buffData(std::move(buffData)), m_skillData(std::move(skillData)), m_casterCtrl(casterCtrl),
      m_casterChar(casterCtrl ? casterCtrl->character() : nullptr)
{
    InitDuration();
    const float tick = m_buffData->m_fInvokeTick;
    // The first timed tick comes a full interval after the start, because OnAddBuff already
    // applies the effect once. With a tick of 2 the effect falls at 0, 2, 4 and so on.
    m_fInvokeTime = hasInvokeAction() || tick == 0 ? Never : Time::time() + tick;

    if (const auto& effect = m_buffData->m_buffEffect) {
        const Ref<Character> bearer = targetCtrl->character();
        // Set for an orb's buff too, as only the stat changes below are left out for it.
        m_fMaxDamageAbsorb = m_fCurDamageAbsorb = SkillEffectObject::GetDamageAbsorb(*effect, m_casterChar, bearer);
        if (!bIsOrbBuff) {
            const auto opponent = targetCtrl->targetController();
            SkillEffectObject::GetStatsEffect(*effect, m_statAdded, m_statMultiply, bearer,
                                              opponent ? opponent->character() : nullptr, m_casterChar);
        }
    }
    // ImmunityAgainst knows only taunts and states, so a slow that comes as a stat change is dealt
    // with here. Only the loss of speed is taken away: -0.3 becomes 0, while 0.2 and the other
    // stats stay.
    if (targetCtrl->IsImmune(IMMUNE_BIT::IMMUNE_SLOW, true)) {
        m_statAdded.m_fSpeed = Math::Max(m_statAdded.m_fSpeed, 0.0f);
        m_statMultiply.m_fSpeed = Math::Max(m_statMultiply.m_fSpeed, 0.0f);
    }
}

IMMUNE_BIT BuffObject::ImmunityAgainst(const SkillEffectData& effect)
{
    if (effect.m_eEffectType == EFFECT_TYPE::TAUNT)
        return IMMUNE_BIT::IMMUNE_TAUNT;
    const REF state = effect.m_eEffectValueRef;
    // The range check keeps the offset below within the immunities that match a state. The state
    // two places after STATE_STUN gives the immunity two places after IMMUNE_STUN, so a new state
    // needs its immunity at the same place.
    if (effect.m_eEffectType != EFFECT_TYPE::STATE || state < REF::STATE_STUN || state > REF::STATE_DAZZLE)
        return IMMUNE_BIT::IMMUNE_NONE;
    // The states and their immunities stand in the same order.
    return static_cast<IMMUNE_BIT>(ToInt(IMMUNE_BIT::IMMUNE_STUN) + ToInt(state) - ToInt(REF::STATE_STUN));
}

std::string BuffObject::ToString() const
{
    return Format("{0}({1})", m_buffData->m_szName, m_buffData->m_iBuffID);
}

bool BuffObject::IsOfSide(BuffSide side) const
{
    return m_buffData->m_eType == (side == BuffSide::Debuffs ? BuffData::TYPE::DEBUFF : BuffData::TYPE::BUFF);
}

bool BuffObject::IsEffected(EFFECT_TYPE eType) const
{
    return m_buffData->m_buffEffect && m_buffData->IsEffected(eType);
}

bool BuffObject::IsEffected(REF eRef) const
{
    return m_buffData->m_buffEffect && m_buffData->IsEffected(eRef);
}

bool BuffObject::IsImmune(IMMUNE_BIT eType) const
{
    return m_buffData->m_buffEffect && m_buffData->IsImmnune(eType, true);
}

float BuffObject::duration() const
{
    // An endless buff gives 0 here, so ask isEndless before taking 0 for finished.
    return Math::Max(m_fEndTime - Time::time(), 0.0f);
}

float BuffObject::durationRate() const
{
    // Clamped because AddDuration can leave more than the row's own duration: of 10 seconds, 4
    // left give 0.4 and 15 left give 1. Rows without a positive duration count as full.
    return m_buffData->m_fDuration > 0 ? Math::Clamp01(duration() / m_buffData->m_fDuration) : 1;
}

bool BuffObject::IsFinished(float now) const
{
    // A used-up shield ends even an endless buff. The maximum is tested as well, since a buff that
    // never had a shield also stands at 0.
    return (m_fMaxDamageAbsorb > 0 && m_fCurDamageAbsorb <= 0) || (!isEndless() && now >= m_fEndTime);
}

void BuffObject::InitDuration()
{
    m_fEndTime = m_buffData->m_fDuration > 0 ? Time::time() + m_buffData->m_fDuration : Endless;
}

void BuffObject::AddDuration(float fTime)
{
    // Adding to the negative mark could turn an endless buff into one that ends.
    if (isEndless())
        return;
    if (fTime > MAX_BUFF_DURATION)
        InitDuration();
    else
        m_fEndTime = Math::Max(m_fEndTime + fTime, 0.0f); // Below 0 it would never end.
}

float BuffObject::AbsorbDamage(float fDamage)
{
    if (m_fCurDamageAbsorb <= 0)
        return fDamage;
    // A shield of 50 against a hit of 80 absorbs 50 and lets 30 through; against a hit of 20 it
    // keeps 30 and lets nothing through.
    const float absorbed = Math::Min(fDamage, m_fCurDamageAbsorb);
    m_fCurDamageAbsorb -= absorbed;
    // What the shield takes is credited to the caster as healing. No patient is given, so nobody's
    // recovery grows.
    DamageMeter::RecordHeal(nullptr, m_casterChar, m_skillData, absorbed);
    return fDamage - absorbed;
}

void BuffObject::OnAddBuff(Handle<IActorController> targetCtrl)
{
    const Handle<ActorController> actor = targetCtrl->mainController();
    m_instBuffFx.Set(actor, actor->PlayEffect(m_buffData->m_szBuffFx, m_buffData->m_eFxPos, -1, 1));
    Cues::PlaySound(m_buffData->m_szBuffFxSound);
    if (!hasInvokeAction()) {
        ApplyTickEffect(actor);
        ApplyStatEffect(actor);
    }
    ActorSituationManager::SendBuff(ESituation::BUFF_START, m_casterCtrl, targetCtrl, this);
}

void BuffObject::OnDelBuff(Handle<IActorController> targetCtrl)
{
    const Handle<ActorController> actor = targetCtrl->mainController();
    // The same test as in OnAddBuff, so that stats are taken back only where they were given.
    if (!hasInvokeAction())
        RestoreStatEffect(actor);
    // Done with or without an invoke action, as such a buff may have been triggered in the
    // meantime.
    ReleaseEffect(targetCtrl);
    if (const auto effect = m_instBuffFx.Get(actor))
        actor->RemoveEffect(effect);
    m_instBuffFx.Remove(actor);
    ActorSituationManager::SendBuff(ESituation::BUFF_END, m_casterCtrl, targetCtrl, this);
}

bool BuffObject::Update(Handle<ActorController> targetCtrl)
{
    const float now = Time::time();
    if (now >= m_fInvokeTime) {
        // Counted from the time that was due and not from now, so late frames do not add up: a
        // tick due at 10 that runs at 10.3 is followed by one at 11. A call applies one tick at
        // most, and ticks missed in a long frame follow in the next calls.
        m_fInvokeTime += m_buffData->m_fInvokeTick;
        ApplyTickEffect(targetCtrl);
    }
    // Tested after the tick, so a tick due at the very end still takes effect.
    return IsFinished(now);
}

void BuffObject::OnInvokeAction(Handle<ActorController> targetCtrl, BuffData::INVOKE_ACTION eAction)
{
    // Counts as a use of the skill only if the effect was applied. The ticks from Update are not
    // counted.
    if (eAction == m_buffData->m_eInvokeAction && ApplyTickEffect(targetCtrl))
        DamageMeter::RecordSkill(m_casterChar, m_skillData);
}

void BuffObject::OnInvokeBeDamaged(Handle<ActorController> targetCtrl, Handle<ActorController> enemyCtrl, float fDamage)
{
    if (m_buffData->m_eInvokeAction != BuffData::INVOKE_ACTION::BE_DAMAGED)
        return;
    // Lives until the method returns, so the flag is up during ApplyBuffEffects. Effects that
    // neither damage nor drain do not need it, and still work while another hit is being sent
    // back.
    std::optional<Reflection> reflection;
    if (IsEffected(EFFECT_TYPE::DAMAGE) || IsEffected(EFFECT_TYPE::VAMPIRIC)) {
        // Two actors that reflect damage would send one hit back and forth for ever.
        if (Reflection::isRunning())
            return;
        reflection.emplace();
    }
    if (SkillEffectObject::ApplyBuffEffects(m_buffData->m_buffEffect, targetCtrl, m_casterCtrl, m_casterChar,
                                            m_skillData, enemyCtrl, fDamage)) {
        DamageMeter::RecordSkill(m_casterChar, m_skillData);
        ActorSituationManager::SendBuff(ESituation::BUFF_DAMAGE, m_casterCtrl, targetCtrl, this);
    }
}

bool BuffObject::ApplyTickEffect(Handle<ActorController> targetCtrl)
{
    if (!SkillEffectObject::ApplyBuffEffects(m_buffData->m_buffEffect, targetCtrl, m_casterCtrl, m_casterChar,
                                             m_skillData, nullptr, 0))
        return false;
    ActorSituationManager::SendBuff(ESituation::BUFF_TICK, m_casterCtrl, targetCtrl, this);
    return true;
}

void BuffObject::ApplyStatEffect(Handle<ActorController> targetCtrl) const
{
    ChangeStats(targetCtrl, &Character::ApplyBuffStats);
}

void BuffObject::RestoreStatEffect(Handle<ActorController> targetCtrl) const
{
    ChangeStats(targetCtrl, &Character::RestoreBuffStats);
}

void BuffObject::ChangeStats(Handle<ActorController> actor, StatChange change) const
{
    const Ref<Character> character = actor ? actor->character() : nullptr;
    if (!character)
        return;
    ((*character).*change)(m_statAdded, m_statMultiply);
    // Follows the change of stats, so that the actor works from the new values, and runs on
    // restoring too, as the buff's own numbers have not changed.
    if (m_statAdded.m_fAttackSpeed != 0 || m_statMultiply.m_fAttackSpeed != 0)
        actor->ApplyAttackSpeed();
}

void BuffObject::ReleaseEffect(Handle<IActorController> targetCtrl) const
{
    SkillEffectObject::ReleaseEffect(m_buffData->m_buffEffect, m_casterCtrl, targetCtrl, m_skillData);
}

} // namespace orvex
