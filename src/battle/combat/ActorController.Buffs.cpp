/*
 * Keeps an actor's buffs in m_lstBuffs and answers what they do to it. AddBuff and DelBuff change
 * the list first, then run the buff's own hook, then raise the event, so hooks and listeners find
 * the list already up to date. UpdateBuff works on a second list, m_lstUpdateBuffs, which
 * OnBuffAction and OnBeDamagedAction walk too. A buff added after an update therefore gets no such
 * calls until the next UpdateBuff takes it over.
 */
#include "battle/actors/ActorController.h"
#include "battle/combat/BuffObject.h"

namespace orvex {

namespace {

using REF = SkillEffectData::EFFECT_VALUE_REF;
using Buffs = List<Ref<BuffObject>>;

/// In the order in which they are named over an actor's head, after a taunt.
constexpr std::pair<REF, const char*> States[] = {{REF::STATE_STUN, "STUN"},
                                                  {REF::STATE_SILENCE, "SILENCE"},
                                                  {REF::STATE_SLEEP, "SLEEP"},
                                                  {REF::STATE_SEAL, "SEAL"},
                                                  {REF::STATE_DAZZLE, "DAZZLE"}};

// A taunt counts whatever is passed as harmless. With STATE_SILENCE as harmless, a silenced actor
// gives false, but one that is silenced and stunned gives true.
bool HasStateOtherThan(const ActorController& actor, REF harmless)
{
    return actor.IsBuffEffected(SkillEffectData::EFFECT_TYPE::TAUNT) ||
           std::ranges::any_of(
               States, [&](const auto& state) { return state.first != harmless && actor.IsBuffEffected(state.first); });
}

/// Removes the newest buffs that allow it; with a count below 1, all of them.
void Purify(ActorController& actor, int count, std::optional<BuffSide> side)
{
    // The matches go into a list of their own, because DelBuff changes the actor's list during the
    // loop below. Without a side, buffs of either side match.
    Buffs doomed = actor.listBuffs().FindAll(
        [&](const auto& buff) { return buff->data()->m_bAvailablePurify && (!side || buff->IsOfSide(*side)); });
    // AddBuff appends, so reversing puts the newest first and the cut below keeps those. With five
    // removable buffs and a count of 2, the last two added go.
    doomed.Reverse();
    if (count > 0 && count < doomed.Count())
        doomed.Resize(count);
    for (const auto& buff : doomed)
        actor.DelBuff(buff);
}

// Index and ID must both match. The lambda captures them by value because it outlives this call.
auto OfKind(int index, int id)
{
    return [=](const auto& buff) { return buff->data()->m_iBuffIndex == index && buff->data()->m_iBuffID == id; };
}

} // namespace

void ActorController::AddBuff(const Ref<BuffObject>& newBuff)
{
    if (!newBuff)
        return;
    m_lstBuffs.Add(newBuff);
    newBuff->OnAddBuff(this);
    onAddBuff.Raise(newBuff);
    if (newBuff->maxDamageAbsorb() > 0)
        onAbsorb.Raise();
}

// The buff is taken by value, so it stays alive for the hook and the events even if the list held
// the last reference.
void ActorController::DelBuff(Ref<BuffObject> buff)
{
    // A buff that is no longer listed ends here, so its hook and events do not run twice, for
    // example when a finished buff was already removed during the UpdateBuff loop.
    if (!m_lstBuffs.Remove(buff))
        return;
    buff->OnDelBuff(this);
    onDelBuff.Raise(buff);
    if (buff->maxDamageAbsorb() > 0)
        onAbsorb.Raise();
}

void ActorController::DelBuff(int index)
{
    DelBuff(m_lstBuffs.Get(index));
}

void ActorController::ClearBuff()
{
    // A copy is walked because a hook may change the list. onDelBuff and onAbsorb are not raised
    // here; listeners learn of the loss through onClearBuff alone.
    for (const auto& buff : Buffs(m_lstBuffs))
        buff->OnDelBuff(this);
    m_lstBuffs.Clear();
    m_lstUpdateBuffs.Clear();
    m_lstTempBuffs.Clear();
    onClearBuff.Raise();
}

void ActorController::CopyBuffList(Handle<ActorController> other)
{
    if (!other)
        return;
    // AddBuff appends to this actor's list, which is the very list being read if other is this
    // actor, hence the copy.
    for (const auto& buff : Buffs(other->m_lstBuffs))
        AddBuff(buff);
}

void ActorController::UpdateBuff()
{
    m_lstUpdateBuffs = m_lstBuffs;
    m_lstTempBuffs.Clear();
    // Here and below each buff is held by value, as its effect may empty the list.
    for (Ref<BuffObject> buff : m_lstUpdateBuffs) {
        // Finished buffs are collected first and removed after the loop, so every buff gets its
        // update before any is dropped for having ended.
        if (buff->Update(this))
            m_lstTempBuffs.Add(buff);
    }
    for (const auto& finished : m_lstTempBuffs)
        DelBuff(finished);
    // Taken again so that the action hooks no longer reach the buffs just removed.
    m_lstUpdateBuffs = m_lstBuffs;
}

void ActorController::OnBuffAction(INVOKE_ACTION eAction)
{
    for (Ref<BuffObject> buff : m_lstUpdateBuffs)
        buff->OnInvokeAction(this, eAction);
}

void ActorController::OnBeDamagedAction(Handle<ActorController> enemyCtrl, float fDamage, bool bAction)
{
    for (Ref<BuffObject> buff : m_lstUpdateBuffs) {
        // Damage ends sleep even when bAction is false. With bAction set, the sleep buff still
        // gets its damage call after it has been removed.
        if (buff->IsEffected(REF::STATE_SLEEP))
            DelBuff(buff);
        if (bAction)
            buff->OnInvokeBeDamaged(this, enemyCtrl, fDamage);
    }
}

void ActorController::PurifyBuff()
{
    Purify(*this, 1, std::nullopt);
}

void ActorController::PurifyBuff(int iCount)
{
    Purify(*this, iCount, std::nullopt);
}

void ActorController::PurifyBuff(BuffSide side)
{
    Purify(*this, 1, side);
}

void ActorController::PurifyBuff(int iCount, BuffSide side)
{
    Purify(*this, iCount, side);
}

bool ActorController::DeactiveBuff(int iSkillID)
{
    const auto given = m_lstBuffs.Find([=](const auto& buff) { return buff->IsBuffedBySkillID(iSkillID); });
    // AddBuff lets no null into the list, so an empty search result makes DelBuff return without
    // effect.
    DelBuff(given);
    return static_cast<bool>(given);
}

void ActorController::DeactiveBuffs(int iSkillID)
{
    // The search starts afresh after each removal, so a removal hook may change the list in
    // between.
    while (DeactiveBuff(iSkillID)) {
    }
}

void ActorController::AddBuffDuration(float fTime)
{
    for (const auto& buff : m_lstBuffs)
        buff->AddDuration(fTime);
}

void ActorController::AddBuffDuration(float fTime, BuffSide side)
{
    for (const auto& buff : m_lstBuffs) {
        if (buff->IsOfSide(side))
            buff->AddDuration(fTime);
    }
}

bool ActorController::IsBuffEffected(EFFECT_TYPE eType) const
{
    return m_lstBuffs.Exists([=](const auto& buff) { return buff->IsEffected(eType); });
}

bool ActorController::IsBuffEffected(EFFECT_VALUE_REF eType) const
{
    return m_lstBuffs.Exists([=](const auto& buff) { return buff->IsEffected(eType); });
}

bool ActorController::IsImmune(IMMUNE_BIT eType, bool bNotice)
{
    // With bNotice false this is a silent query; IsDamageDefenced uses it that way because it
    // shows a text of its own.
    const bool isImmune = m_lstBuffs.Exists([=](const auto& buff) { return buff->IsImmune(eType); });
    if (isImmune && bNotice)
        onImmuneDebuff.Raise(eType);
    return isImmune;
}

int ActorController::GetBuffCount(int iBuffIndex, int iBuffID) const
{
    return m_lstBuffs.CountIf(OfKind(iBuffIndex, iBuffID));
}

Ref<BuffObject> ActorController::GetBuff(int iBuffIndex, int iBuffID) const
{
    return m_lstBuffs.Find(OfKind(iBuffIndex, iBuffID));
}

float ActorController::AbsorbDamage(float fDamage)
{
    for (const auto& buff : m_lstBuffs) {
        if (fDamage <= 0)
            break;
        // Shields are used up in list order, oldest first. If the first turns 100 into 70 and the
        // second 70 into 20, the result is 20.
        fDamage = buff->AbsorbDamage(fDamage);
    }
    return fDamage;
}

float ActorController::CurDamageAbsorbRate() const
{
    float left = 0;
    float capacity = 0;
    for (const auto& buff : m_lstBuffs) {
        left += buff->curDamageAbsorb();
        capacity += buff->maxDamageAbsorb();
    }
    // Shields are pooled: 30 of 100 and 50 of 100 give 80 / 200 = 0.4. Without any capacity the
    // rate is 0, which also avoids a division by zero.
    return capacity > 0 ? left / capacity : 0;
}

bool ActorController::IsAbnormalState() const
{
    return HasStateOtherThan(*this, REF::NONE);
}

// True for an actor without any state as well as for one that is merely silenced.
bool ActorController::IsMovableAbnormalState() const
{
    return !HasStateOtherThan(*this, REF::STATE_SILENCE);
}

bool ActorController::IsTargetableAbnormalState() const
{
    return !HasStateOtherThan(*this, REF::STATE_DAZZLE);
}

std::string ActorController::GetAbnormalStateText() const
{
    if (IsBuffEffected(EFFECT_TYPE::TAUNT))
        return "TAUNT";
    for (const auto& [state, text] : States) {
        if (IsBuffEffected(state))
            return text;
    }
    return {};
}

} // namespace orvex
