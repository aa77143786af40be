/*
 * Carries out how an actor comes onto the field, leaves it and dies. Each action starts its clip
 * in BeginDerivedAction, follows it in UpdateAction with stored times, and settles what becomes of
 * the actor in EndDerivedAction. The drop of a summoned robot also takes over camera, interface or
 * slow motion through BattleContext, and m_bCameraAnimation remembers which of these must be given
 * back. A robot's drop therefore needs its end, even when it is cut off.
 */
#include "battle/actors/behaviour/EntranceActions.h"

#include "battle/BattleContext.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/actors/Cues.h"
#include "platform/scene/Time.h"
#include "state/character/Character.h"
#include "tables/records/robots/TitanframeData.h"

namespace orvex {
namespace {

constexpr auto DeathEffect = "010_Bundles/Effect/Etc/fx_monster_death.prefab";
constexpr auto JumpSound = "010_Bundles/Sound/Effect/ef_kestrel_jump.wav";
constexpr std::array JumpVoices{"010_Bundles/Sound/Voice/Male_Jump.wav", "010_Bundles/Sound/Voice/Female_Jump.wav"};
constexpr float JumpSoundDelay = 0.4f;

/// A robot that answers or ends a summon, rather than travelling with the party to the next map.
bool IsSummonedRobot(const ActorController& actor)
{
    return actor.bornType() == BORN_TYPE::TITANFRAME && BattleContext::HasAdventure() &&
           !BattleContext::IsJumpingToNext();
}

// Null without a character or when its data is of another kind, so callers test it.
Ref<const TitanframeData> RobotRecord(const ActorController& actor)
{
    return actor.character() ? Cast<const TitanframeData>(actor.character()->characterData()) : nullptr;
}

/// The party's sounds come from one hero only.
bool IsLeadingHero(const ActorController& actor)
{
    return ActorManager::partyLeader() == &actor && actor.bornType() != BORN_TYPE::TITANFRAME;
}

void ShowInterface(bool show)
{
    BattleContext::ShowHud(show);
    BattleContext::ShowFloatingCanvas(show);
}

} // namespace

void ActorController::ActionDrop::BeginDerivedAction()
{
    ActorController& self = actor();
    self.ShowModel(true);
    // The model is out of sight until the clip has given it its first pose.
    self.SetFlyAway();
    // The first UpdateAction clears this, or EndDerivedAction if no update came before.
    m_bFlyAway = true;
    self.PlayAnimation(ACTION::DROP);

    const bool isRobot = IsSummonedRobot(self);
    const bool shakes = isRobot || self.bornType() == BORN_TYPE::NONE || BattleContext::IsJumpingToNext();
    // A drop begun at 10 touches down just after 10.4. With 0 TouchDown never runs, so neither
    // does the leader's jump sound.
    m_fCameraShakingTime = shakes ? Time::time() + CAMERA_SHAKING_DELAY : 0;
    if (isRobot)
        BeginRobotEntrance();
    BattleContext::WakeMissionCamera(HELL_MISSION_DISTANCE);
}

void ActorController::ActionDrop::BeginRobotEntrance()
{
    // The action object serves one entrance after another, so a flag from an earlier one must not
    // survive a missing record.
    m_bCameraAnimation = false;
    const auto record = RobotRecord(actor());
    if (!record)
        return;
    Cues::PlayAt(record->m_szDropFxPath, actor().position());
    Cues::PlaySound(record->m_szDropSoundPath);
    m_bCameraAnimation = actor().PlayCameraAnimation(CAMERA_ANI_DROP_STATE_HASH);
    if (m_bCameraAnimation)
        ShowInterface(false);
}

void ActorController::ActionDrop::UpdateAction()
{
    EndFlyAway();
    if (m_fCameraShakingTime > 0 && m_fCameraShakingTime < Time::time()) {
        // Cleared first, so one drop touches down once.
        m_fCameraShakingTime = 0;
        TouchDown();
    }
}

void ActorController::ActionDrop::EndFlyAway()
{
    if (std::exchange(m_bFlyAway, false))
        actor().RestoreFlyAway();
}

void ActorController::ActionDrop::TouchDown()
{
    if (IsSummonedRobot(actor())) {
        // Without a camera move the robot gets slow motion instead, which EndRobotEntrance lifts
        // by the same flag.
        if (!m_bCameraAnimation)
            BattleContext::SlowDownFor(m_ownerCtrl);
        BattleContext::ShowBoss(false);
    } else {
        BattleContext::ShakeForLanding();
    }
    if (IsLeadingHero(actor()))
        Cues::PlaySound(JumpSound);
}

void ActorController::ActionDrop::EndDerivedAction()
{
    // A drop that is cut off in its first frame would leave the model in the sky.
    EndFlyAway();
    if (IsSummonedRobot(actor()))
        EndRobotEntrance();
    else
        actor().m_iSummonFinishSkill = 0;

    actor().m_bInvisible = false;
    BattleContext::AllowPartyTargetMarks();
    // Comes after the robot test above, since IsSummonedRobot depends on whether the party is
    // jumping.
    BattleContext::EndJumpToNext();
}

void ActorController::ActionDrop::EndRobotEntrance()
{
    ActorController& self = actor();
    const bool isHell = BattleContext::IsHellMode();
    if (m_bCameraAnimation)
        self.StopCameraAnimation();
    else
        BattleContext::SlowDownFor(nullptr);
    // A hell robot that landed without a camera move never lost energy, so its stage could not be lost that way.
    if (isHell) {
        BattleContext::SwitchToHellHud();
        BattleContext::StartHellRobotTimer();
    }
    if (m_bCameraAnimation)
        ShowInterface(true);
    if (isHell)
        BattleContext::InitRobotDurability();
    BattleContext::HideSummonEffects();

    if (!isHell) {
        // The target is in place before the start skill is reserved.
        self.targetController(self.GetSummonSkillTarget());
        self.ReserveSkill(self.SkillIndexToID(TitanframeData::SKILL_INDEX_START_SKILL), true);
        self.m_iSummonFinishSkill = self.SkillIndexToID(TitanframeData::SKILL_INDEX_FINISH_SKILL);
    }
    self.character()->PlaySummon();
}

void ActorController::ActionRise::BeginDerivedAction()
{
    ActorController& self = actor();
    if (const auto record = IsSummonedRobot(self) ? RobotRecord(self) : nullptr) {
        Cues::PlayAt(record->m_szRiseFxPath, self.position());
        Cues::PlaySound(record->m_szRiseSoundPath);
    }
    self.PlayAnimation(ACTION::RISE);
    self.StopMove();
    self.StopSkillCasting(false);
    // Begun at 10, the rise counts as finished after 11.2 even if the clip is still playing.
    m_fRiseEndTime = Time::time() + RISE_END_TIME;
    m_fRiseTime = 0;
}

void ActorController::ActionRise::UpdateAction()
{
    if (m_fRiseTime < 0 || !IsLeadingHero(actor()))
        return;
    // With frames of 0.25 seconds the time grows to 0.25, then 0.5, and the third update plays the
    // sounds.
    if (m_fRiseTime <= JumpSoundDelay) {
        m_fRiseTime += Time::deltaTime();
        return;
    }
    m_fRiseTime = -1;
    Cues::PlaySound(JumpSound);
    for (const char* voice : JumpVoices)
        Cues::PlaySound(voice);
}

bool ActorController::ActionRise::IsFinishedAction()
{
    return !actor().IsPlayAnimation(ACTION::RISE) || m_fRiseEndTime < Time::time();
}

void ActorController::ActionRise::EndDerivedAction()
{
    ActorController& self = actor();
    // A clone is destroyed unless its character is summoned; that one is hidden and kept like a
    // hero.
    if (IsSummonedRobot(self)) {
        BattleContext::ReleaseRobot();
    } else if (self.isClone() && !(self.character() && self.character()->isSummoned())) {
        ActorManager::DestroyActor(m_ownerCtrl);
    } else {
        self.ShowModel(false);
        self.SetEnableNavi(false);
        // Navigation is switched off before the node goes far outside the field.
        self.node()->position(NO_WHERE);
    }
}

void ActorController::ActionDie::BeginDerivedAction()
{
    ActorController& self = actor();
    m_animator = self.actorObject() ? self.actorObject()->OwnAnimator() : nullptr;
    // 0 tells UpdateAction to wait for the clip; without an animator the fixed 2 seconds start
    // now.
    m_fTimeToDestroy = m_animator ? 0 : Time::time() + DURATION_DEAD;

    self.PlayAnimation(ACTION::DIE);
    self.StopMove();
    self.StopSkillCasting(false);
    if (const auto character = self.character())
        Cues::PlayAt(character->characterData()->m_szDieEffectPath, self.position());
}

void ActorController::ActionDie::UpdateAction()
{
    // Once set, the time is final, so later frames do not push the end back.
    if (m_fTimeToDestroy > 0)
        return;
    // A hidden model takes no orders, and would never begin to die.
    if (!m_animator || !m_animator->isInitialized())
        m_fTimeToDestroy = Time::time() + DURATION_DEAD;
    else if (const AnimatorStateInfo state = m_animator->GetCurrentState(); state.IsName("DIE"))
        m_fTimeToDestroy = Time::time() + state.length;
    else
        actor().PlayAnimation(ACTION::DIE);
}

bool ActorController::ActionDie::IsFinishedAction()
{
    // The first test keeps a length that is not known yet from reading as long past.
    return m_fTimeToDestroy > 0 && m_fTimeToDestroy < Time::time();
}

void ActorController::ActionDie::EndDerivedAction()
{
    // The effect needs the actor's position, so it comes before the actor is destroyed.
    Cues::PlayAt(DeathEffect, actor().position());
    ActorManager::DestroyActor(m_ownerCtrl);
}

} // namespace orvex
