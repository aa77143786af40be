/*
 * Carries a skill through one use and fires passive skills. CastSkill fixes the target, starts the
 * cool-downs and either waits out a warning, which UpdateCasting ends, or goes straight to
 * StartCast. StartCast applies the rows timed for the start and then plays the animation;
 * HitTiming applies the rows whose timing matches its index. Hit counts and the list of reached
 * targets belong to one use, so CastSkill clears them before the first hit. EndSkill brings back
 * the co-casters and releases focus, camera and indicator.
 */
#include "battle/combat/SkillObject.h"
#include "battle/BattleContext.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/Cues.h"
#include "battle/actors/behaviour/FSM.h"
#include "battle/combat/DamageMeter.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Time.h"
#include "state/character/Character.h"
#include "tables/Vorn5DataManager.h"

namespace orvex {

namespace {

/// Rows with this timing apply as the cast starts, before any animation.
constexpr int StartTiming = -1;

} // namespace

void SkillObject::CastSkill()
{
    if (!m_casterCtrl)
        return;
    m_targetCtrl = m_casterCtrl->targetController();
    // The character is kept beside its controller so that castingTarget can tell when that
    // controller has come to play somebody else.
    m_targetCharacter = m_targetCtrl ? m_targetCtrl->character() : nullptr;
    m_lstSkillTargetCtrls.Clear();
    // The cool-down runs from here, not from the end of the warning: with a cool-down of 10 and a
    // warning of 2, about 8 remain when the animation starts.
    StartCoolDown();
    m_arrHitCount = {};

    if (m_skillData->m_fWarnTime > 0) {
        for (const auto& actor : m_lstCasterCtrl.IsEmpty() ? ActorList{m_casterCtrl} : m_lstCasterCtrl) {
            if (actor)
                actor->PlayCastingAction(m_iSkillIndex);
        }
        m_fStartCastTime = Time::time() + m_skillData->m_fWarnTime;
    } else {
        StartCast();
    }

    // These follow StartCast, so without a warning the start rows are checked and applied before
    // the shared slot cools and this cast is recorded.
    StartGlobalCooldown();
    if (m_skillCondition)
        m_skillCondition->RecordCast();
}

bool SkillObject::UpdateCasting()
{
    if (m_fStartCastTime <= 0)
        return isSkillPlayed();
    // StartCast sets the time back to 0, so this runs once per warning and the next call asks
    // about the animation instead.
    if (m_fStartCastTime < Time::time()) {
        m_casterCtrl->PlayAnimation(ACTOR_ACTION::ATTACK);
        StartCast();
    }
    return true;
}

bool SkillObject::isSkillPlayed() const
{
    return m_casterCtrl && m_casterCtrl->IsPlayAttackAnimation(m_iAnimationNo);
}

void SkillObject::StartCast()
{
    m_fStartCastTime = 0;
    // HitTiming takes the focus off the caster, so it has to run before the caster is focused
    // below.
    HitTiming(StartTiming);
    // The focus comes before the effect, because PlayOnCaster picks the layer by who is focused.
    // Normal attacks and special skills take no focus here.
    if (m_arrGlobalCooltimes && (m_eSkillType == CAST_TYPE::MANUAL_SKILL || m_eSkillType == CAST_TYPE::AUTO_SKILL))
        ActorController::FocusActor(m_casterCtrl);

    PlayOnCaster(m_skillData->m_szSkillFx, 1);
    Cues::PlaySound(m_skillData->m_szSkillFxSound);
    Cues::PlaySound(m_skillData->m_szSkillFxVoice);

    if (m_iSkillIndex == KestrelData::SKILL_INDEX_SPECIAL_SKILL)
        BeginSpecialScene();
    else
        DrawAnimation();
    m_casterCtrl->PlayAttackAnimation(m_iAnimationNo);
    m_bPlayingCameraAnimation = m_casterCtrl->PlaySkillCameraAni(m_iAnimationNo);
}

// Draws at random but limits runs of one animation. With choices 3 and 5, two draws of 3 bring the
// count to 2, so the third call takes 5 and sets the count to 1.
void SkillObject::DrawAnimation()
{
    const List<int>& choices = m_skillData->m_lstAnimationIndexes;
    if (choices.Count() < 2) {
        m_iAnimationNo = choices.Get(0, -1);
    } else if (m_iAnimationPlayCount < MAX_RANDOM_ANI_PLAY_COUNT) {
        const int drawn = choices[Random::Range(0, choices.Count())];
        m_iAnimationPlayCount = drawn == m_iAnimationNo ? m_iAnimationPlayCount + 1 : 1;
        m_iAnimationNo = drawn;
    } else {
        const int other = choices.FindIndex([this](int choice) { return choice != m_iAnimationNo; });
        m_iAnimationNo = choices.Get(other, m_iAnimationNo);
        m_iAnimationPlayCount = 1;
    }
}

// The caster has the stage to itself; the others leave until `EndSpecialSkill`.
void SkillObject::BeginSpecialScene()
{
    const Ref<Character> character = m_casterCtrl->character();
    const Ref<const KestrelData> hero = character ? character->m_kestrelData() : nullptr;
    // The place in the hero's list picks the clip: the first skill gives 10, the second 11. A
    // skill that is not in the list, or a missing hero, gives -1.
    const int position = hero ? hero->m_lstSpecialSkillID.IndexOf(skillID()) : -1;
    m_iAnimationNo = position < 0 ? -1 : MAX_KESTREL_SKILL_ANIMATION_INDEX + position;

    m_casterCtrl->HideEffects();
    m_casterCtrl->onShowHPGuageForce.Raise(false);
    for (const auto& partner : m_lstCasterCtrl) {
        if (!partner || partner == m_casterCtrl)
            continue;
        partner->Rise();
        if (partner == ActorManager::partyLeader())
            ActorManager::SetPartyLeader(m_casterCtrl, false);
        else
            partner->Invisible(true);
    }
}

void SkillObject::PlaySkillEffect(std::string_view effectName)
{
    if (m_casterCtrl)
        PlayOnCaster(effectName, m_fPlayRate);
}

void SkillObject::PlayOnCaster(std::string_view effectName, float playRate)
{
    // The camera hides the effect layer during a close-up.
    const int layer = ActorController::focusedActor() == m_casterCtrl ? Vorn5DataManager::LAYER_DEFAULT : -1;
    m_casterCtrl->PlayEffect(effectName, ACTOR_NODE::BOTTOM, layer, playRate);
}

Handle<IActorController> SkillObject::castingTarget()
{
    // Once dropped, the target stays empty until the next CastSkill, so later hits of this use go
    // without it.
    if (m_targetCtrl && (m_targetCharacter != m_targetCtrl->character() || m_targetCtrl->IsSealed()))
        m_targetCtrl = nullptr;
    return m_targetCtrl;
}

// A row applies on an exact timing match and at most m_iEffectCount times: with a count of 2, a
// third hit of the same timing passes it over.
bool SkillObject::IsEffectDue(int iRow, int iTiming) const
{
    const auto effect = effectAt(iRow);
    return effect && effect->m_iEffectTiming == iTiming && m_arrHitCount[iRow] < effect->m_iEffectCount;
}

void SkillObject::HitTiming(int iIndex)
{
    if (!m_casterCtrl)
        return;
    if (iIndex == 0)
        m_casterCtrl->StopSkillIndicator(this);
    ActorController::UnfocusActor(m_casterCtrl);

    // Both rows are judged before the first can change what the second asks about.
    for (int row = 0; m_skillCondition && row < SkillData::MAX_EFFECT_COUNT; ++row) {
        if (IsEffectDue(row, iIndex))
            m_skillCondition->CheckEffect(m_casterCtrl, row, false);
    }

    const bool checkHit = !m_skillData->m_bUnconditionalHit;
    // std::exchange empties this in the loop, so only the first row that searches for its own
    // targets carries the throw; a second search gets an empty one.
    Knockback knockback = Knockback::From(m_skillData->GetThrowTarget(iIndex));
    std::optional<TargetList> targets;
    for (int row = 0; row < SkillData::MAX_EFFECT_COUNT; ++row) {
        if (!IsEffectDue(row, iIndex) || (m_skillCondition && !m_skillCondition->ActionEffect(row)))
            continue;
        ++m_arrHitCount[row];
        const auto effect = effectAt(row);
        // Only targets found earlier in this call are shared. If the first row was not due or its
        // condition failed, the second searches for itself.
        if (targets && m_bSameEffectTarget) {
            SkillEffectObject::ApplyEffects(effect, m_casterCtrl, {}, checkHit, m_skillData, *targets);
        } else {
            targets =
                SkillEffectObject::ApplyEffects(effect, m_casterCtrl, m_lstCasterCtrl, castingTarget(),
                                                std::exchange(knockback, {}), checkHit, m_skillData, reachCheck());
        }
        if (targets)
            NoteReached(*targets);
        PlayLaunch(*effect);
    }

    // The dash depends on the timing alone, so the caster moves even when no row applied.
    if (const auto& dashData = m_skillData->m_throwCaster; dashData && dashData->m_iTiming == iIndex) {
        const Knockback dash = Knockback::From(dashData);
        m_casterCtrl->BeThrown(m_casterCtrl->node()->forward(), dash.fThrowDistance, dash.fThrowDuration, false);
    }
}

// A target gets BE_ATTACKED once, as it enters the list, however many rows and hits reach it
// before CastSkill empties the list.
void SkillObject::NoteReached(const TargetList& targets)
{
    for (const auto& target : targets) {
        if (!target || m_lstSkillTargetCtrls.Contains(target))
            continue;
        m_lstSkillTargetCtrls.Add(target);
        if (const auto actor = target->mainController())
            actor->OnBuffAction(BuffData::INVOKE_ACTION::BE_ATTACKED);
    }
}

void SkillObject::PlayLaunch(const SkillEffectData& effect)
{
    // A bomb plays its effect and sound when it explodes.
    if (!effect.m_bProjectile || effect.projectileSpeed() >= 0) {
        Handle<IActorController> stage = m_casterCtrl;
        if (effect.m_targetCondition.m_eRangePoint == TargetCondition::RANGE_POINT::TARGET) {
            stage = m_casterCtrl->GetDummyController();
            if (!stage)
                stage = m_casterCtrl->CastingSkillTarget();
        }
        if (stage) {
            // With indexes 3 and 5, animation 3 takes m_szLaunchFx; 5, or a number outside the
            // list, takes m_szLaunchFx2.
            const bool isFirstAnimation = m_skillData->m_lstAnimationIndexes.IndexOf(m_iAnimationNo) == 0;
            stage->PlayEffect(isFirstAnimation ? effect.m_szLaunchFx : effect.m_szLaunchFx2,
                              effect.m_bProjectile ? ACTOR_NODE::WEAPON_TOP : ACTOR_NODE::BOTTOM, -1, 1);
        }
        Cues::PlaySound(effect.m_szLaunchFxSound);
    }
    Cues::PlaySound(effect.m_szLaunchFxVoice);
}

void SkillObject::EndSkill(bool bIsFocus)
{
    EndSpecialSkill(bIsFocus);
    EndSkillCast();
}

void SkillObject::EndSpecialSkill(bool bIsFocus)
{
    if (m_skillData->m_eSkillType != SkillData::TYPE::SPECIAL || m_lstCasterCtrl.IsEmpty() || !m_casterCtrl)
        return;

    Vector3 lastGoodPlace = m_casterCtrl->position();
    const List<Vector3> places = BattleContext::FormationAround(m_casterCtrl->node());
    int nextPlace = 1;
    for (const auto& actor : m_lstCasterCtrl) {
        if (!actor)
            continue;
        actor->StopMove();
        // Place 0 is kept for the caster wherever it stands in the list: for B, the caster and C
        // the places are 1, 0 and 2. An actor beyond the last place is not moved but still changes
        // state.
        if (const int place = actor == m_casterCtrl ? 0 : nextPlace++; places.HasIndex(place)) {
            if (actor->SetSpawnLocation(places[place]))
                lastGoodPlace = actor->posSpawnLocation;
            else
                actor->SetSpawnLocation(lastGoodPlace);
        }
        if (bIsFocus) {
            actor->ShowModel(true);
            actor->Invisible(false);
        }
        actor->SetState(bIsFocus ? FSM::STATE_NAME_IDLE : FSM::STATE_NAME_DROP);
    }
    m_casterCtrl->ShowEffects();
    m_casterCtrl->onShowHPGuageForce.Raise(true);
}

void SkillObject::EndSkillCast()
{
    // Ends a warning that is still running, so UpdateCasting cannot start the cast later. This and
    // the camera flag are cleared before the null check, so they are reset even when the caster is
    // gone.
    m_fStartCastTime = 0;
    const bool hadCamera = std::exchange(m_bPlayingCameraAnimation, false);
    if (!m_casterCtrl)
        return;
    ActorController::UnfocusActor(m_casterCtrl);
    if (hadCamera)
        m_casterCtrl->StopCameraAnimation();
    m_casterCtrl->StopSkillIndicator(this);
}

void SkillObject::UpdatePassive()
{
    if (!isPassive() || !m_casterCtrl)
        return;
    if (!m_skillCondition) {
        // It fires once, so it waits until the caster knows who is on the field.
        if (!m_bPassiveActivated && !m_casterCtrl->actorDistances().IsEmpty()) {
            m_bPassiveActivated = true;
            TriggerPassive();
        }
        return;
    }

    m_bPassiveActiveCondition = m_skillCondition->CheckCast(m_casterCtrl);
    if (!m_bPassiveActiveCondition) {
        // With a condition, only toggles set this flag. Their buffs are taken off once, when the
        // condition stops holding, and the passive may then fire again.
        if (std::exchange(m_bPassiveActivated, false))
            m_casterCtrl->DeactiveBuffs(skillID());
    } else if (!m_bPassiveActivated) {
        // A toggle fires once for each stretch in which its condition holds, with row 0 counted
        // anew. Other passives leave the flag unset and trigger at each update that passes
        // CheckCast.
        if (m_skillCondition->isToggleCondition()) {
            m_bPassiveActivated = true;
            m_arrHitCount[0] = 0;
        }
        m_skillCondition->RecordCast();
        TriggerPassive();
    }
}

void SkillObject::TriggerPassive()
{
    DamageMeter::RecordSkill(m_casterCtrl->character(), m_skillData);
    // Only rows with timing 0 apply when a passive fires.
    HitTiming(0);
}

} // namespace orvex
