/*
 * Runs an arena battle from the countdown to the end request, driven by the play status. WAITING
 * makes OnPlayStatus call PlayArena, which sets the start and penalty clocks; UpdateArenaStatus
 * compares them with the game's time and moves on to FIGHTING. From then on UpdateFighting looks
 * for a beaten side and sets WIN or LOSE, which OnPlayStatus turns into RequestFinish. PlayArena
 * has to run before the clocks are read, and the actors of both sides come from ActorManager
 * throughout.
 */
#include "modes/pvp/ArenaScene.h"

#include "battle/BattleContext.h"
#include "battle/actors/ActorManager.h"
#include "battle/combat/BuffObject.h"
#include "battle/stage/cameras/CameraMission.h"
#include "battle/stage/cameras/FinalSlowAction.h"
#include "battle/stage/maps/MapArena.h"
#include "battle/stage/maps/MapBase.h"
#include "features/pvp/DimRiftDeckInfo.h"
#include "features/pvp/DimRiftManager.h"
#include "features/pvp/DimWarUser.h"
#include "foundation/StringData.h"
#include "modes/pve/AdventureScene.h"
#include "net/NetworkManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/device/Screen.h"
#include "platform/scene/Time.h"
#include "protocol/common/BattleStats.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelComboData.h"

namespace orvex {

namespace {

/// The frames framed again after the window takes a new shape.
constexpr int ArenaLookRefits = 3;
constexpr float SpeedUpScale = 1.5f;
constexpr auto PenaltyTextId = "STRING_CODE_SCT_DESC_ARENA_PENALTY";

// True for an empty list as well, and a null handle counts as dead. A side that was never created
// is therefore beaten in the first frame of fighting.
bool AreAllDead(const ActorList& actors)
{
    return std::ranges::all_of(actors, [](const auto& actor) { return !actor || actor->IsDead(); });
}

void PauseAllFSM(const ActorList& actors, float seconds)
{
    for (const auto& actor : actors) {
        if (actor)
            actor->PauseFSM(seconds, true);
    }
}

// Gives each actor the buffs of its own character, with itself as both giver and receiver. Actors
// of another born type are passed over, so a list that holds mixed types buffs only the type asked
// for.
void ApplyOrbBuffs(const ActorList& actors, BORN_TYPE bornType)
{
    for (const auto& actor : actors) {
        if (!actor || actor->bornType() != bornType || !actor->character())
            continue;
        for (const int pack : actor->character()->GetActiveBuffIds())
            BuffObject::CreateBuff(pack, nullptr, actor, actor, true);
    }
}

} // namespace

// ---- The countdown ----

void ArenaScene::PlayArena()
{
    if (m_curMapArena)
        m_curMapArena->SetActiveWall(false);
    s_fArenaStartedTime = Time::time() + m_fStartDelay;
    // The first penalty falls due when ARENA_PENALTY_REMAIN_TIME is left of the limit: with a
    // limit of 90 and 30 remaining, 60 seconds after the fight starts, the start delay not
    // counted.
    s_fArenaPenaltyTime = s_fArenaStartedTime + ARENA_LIMIT_TIME - ARENA_PENALTY_REMAIN_TIME;
    PauseAllFSM(ActorManager::partyMembersCopyEnumerator(), m_fStartDelay);
    // Only the player's side fights with combinations.
    if (const auto leader = ActorManager::partyLeader(); leader && s_playerDeck) {
        // The combinations come from the whole deck, but the leader alone receives their skills.
        // Without a leader none are added.
        for (const auto& combo : KestrelComboData::GetComboList(s_playerDeck.get())) {
            if (combo)
                leader->AddSkill(-1, combo->m_iComboSkillID);
        }
    }
    ApplyOrbBuffs(ActorManager::partyMembersCopyEnumerator(), BORN_TYPE::NONE);
    ApplyOrbBuffs(ActorManager::enemiesCopyEnumerator(), BORN_TYPE::ENEMY);
    PauseAllFSM(ActorManager::enemiesCopyEnumerator(), m_fStartDelay);
    // Undoes what LookAtArena set for the placing: the offset, the target and the freeze. Another
    // kind of camera fails the cast and is left as it is.
    if (const auto camera = Cast<CameraMission>(FollowCamera::currentCamera())) {
        // The placing's look, held on where it opened, is not the fight's.
        camera->SetZoomOffset(Vector3::zero);
        camera->SetFollowTarget(ActorManager::partyLeader());
        camera->freezeAction(false);
    }
}

// ---- Each frame ----

void ArenaScene::UpdateArenaStatus()
{
    switch (s_ePlayStatus) {
    case PLAY_STATUS::POSITIONING:
        PauseSkillCoolDown(true);
        // The camera's picture and the HUD's rows take on a new shape of window over a frame or two, and each frame
        // of them is framed again.
        if (m_vArenaLookWindow != Vector2::zero && m_vArenaLookWindow != Screen::size()) {
            m_vArenaLookWindow = Screen::size();
            m_iArenaLookRefits = ArenaLookRefits;
        }
        // The frame that notices a new shape already uses one refit: the count is set to 3, drops
        // to 2 and frames at once, then two more frames follow. A further change on the way starts
        // again from 3.
        if (m_iArenaLookRefits > 0) {
            --m_iArenaLookRefits;
            LookAtArena(true);
        }
        return;
    case PLAY_STATUS::WAITING:
        if (Time::time() < s_fArenaStartedTime) {
            PauseSkillCoolDown(true);
            return;
        }
        // The settings are loaded first because ApplySpeedUp and ApplyAutoPlay read them. The
        // switch is then left by break, not return, so the first fighting frame already checks for
        // a beaten side.
        LoadAutoPlay();
        LoadSpeedUp();
        playStatus(PLAY_STATUS::FIGHTING);
        ApplySpeedUp();
        ApplyAutoPlay(true);
        PauseSkillCoolDown(false);
        ResetSkillCoolDown();
        break;
    case PLAY_STATUS::FIGHTING: break;
    default: return;
    }
    if (!UpdateFighting())
        return;
    if (s_ePlayStatus == PLAY_STATUS::FIGHTING && Time::time() > s_fArenaPenaltyTime) {
        // The due time moves on by the interval from its old value, not from now, so a late frame
        // does not push back later penalties. The rate grows before it is applied: from 0 with a
        // step of d, three penalties take d, 2d and 3d, 6d of the maximum health in all.
        s_fArenaPenaltyTime += ARENA_PENALTY_INTERVAL;
        s_fArenaPenaltyHPRate += ARENA_PENALTY_HP_DECREASE_RATE;
        ApplyTimeOverPenalty();
    }
}

// False once a side is beaten and the status has been changed, so that the caller applies no
// penalty in that frame. The survivors are sent to formation slots, around the last enemy noted or
// around the party's leader.
bool ArenaScene::UpdateFighting()
{
    // The party's defeat counts first, so that a fight in which both sides fall is lost.
    if (AreAllDead(ActorManager::partyMembers())) {
        if (const auto camera = FollowCamera::currentCamera())
            camera->SetFollowTarget(m_ctrlLastEnemy);
        if (m_ctrlLastEnemy)
            SetPartyFormation(m_ctrlLastEnemy->node(), ActorManager::enemiesCopyEnumerator());
        playStatus(PLAY_STATUS::LOSE);
        return false;
    }
    if (AreAllDead(ActorManager::enemies())) {
        if (const auto leader = ActorManager::partyLeader())
            SetPartyFormation(leader->node(), ActorManager::partyMembersCopyEnumerator());
        playStatus(PLAY_STATUS::WIN);
        return false;
    }
    // Noted only while both sides still stand, so after the deciding blow it keeps the enemy of
    // the frame before, which the camera and the finish then use.
    m_ctrlLastEnemy = ActorManager::enemies().IsEmpty() ? nullptr : ActorManager::enemies().First();
    return true;
}

void ArenaScene::ApplyTimeOverPenalty()
{
    // The clock hurts only the player's side, which would otherwise wait out a stronger defence.
    const std::string text = StringData::GetLocalizedString(PenaltyTextId);
    for (const auto& member : ActorManager::partyMembersCopyEnumerator()) {
        if (!member || member->IsDead() || !member->character())
            continue;
        // A share of the maximum health, not of what is left: at a rate of 0.1 a hero with a
        // maximum of 5000 takes 500, however hurt already.
        const float damage = member->character()->fMaxHP * s_fArenaPenaltyHPRate;
        ActorController::BeDamagedPure(member, damage, text, nullptr, nullptr, nullptr, false);
    }
    onApplyTimePenalty.Raise();
}

void ArenaScene::PauseSkillCoolDown(bool isPause)
{
    for (const auto& member : ActorManager::partyMembersCopyEnumerator()) {
        if (member)
            member->PauseSkillCoolDown(isPause);
    }
    for (const auto& enemy : ActorManager::enemiesCopyEnumerator()) {
        if (enemy)
            enemy->PauseSkillCoolDown(isPause);
    }
}

void ArenaScene::ResetSkillCoolDown()
{
    for (const auto& member : ActorManager::partyMembersCopyEnumerator()) {
        if (member)
            member->ResetSkillCoolDown(true);
    }
    for (const auto& enemy : ActorManager::enemiesCopyEnumerator()) {
        if (enemy)
            enemy->ResetSkillCoolDown(true);
    }
}

// InitArena sets the scale to 1 for the placing, so a stored speed-up takes hold when the fight
// starts. SaveSpeedUpSetting calls this too, whatever the status.
void ArenaScene::ApplySpeedUp()
{
    EngineManager::baseTimeScale.Value(IsSpeedUp() ? SpeedUpScale : 1.0f);
    EngineManager::ApplyGameSpeed();
}

// Only the leader is switched between manual and automatic play. The start of the fight forces the
// change; a change of the setting during the fight does not.
void ArenaScene::ApplyAutoPlay(bool bForce)
{
    if (const auto leader = ActorManager::partyLeader())
        leader->SetManualPlay(!IsAutoPlay(), bForce);
}

// ---- The finish ----

void ArenaScene::OnPlayStatus(PLAY_STATUS eStatus)
{
    switch (eStatus) {
    case PLAY_STATUS::WIN: RequestFinish(true, m_ctrlLastEnemy); break;
    case PLAY_STATUS::LOSE:
    case PLAY_STATUS::GIVEUP: RequestFinish(false, ActorManager::partyLeader()); break;
    case PLAY_STATUS::POSITIONING:
        if (m_curMapArena)
            m_curMapArena->SetActiveWall(true);
        break;
    case PLAY_STATUS::WAITING: PlayArena(); break;
    default: break;
    }
}

// The slow motion starts without waiting for the server's reply, and also in modes that send no
// request. A defeat or a surrender shows the party's leader, a victory the last enemy noted.
void ArenaScene::RequestFinish(bool bWin, Actor ctrlLastActor)
{
    // One battle sends one end request, whatever ends it.
    if (s_bFinishRequested)
        return;
    s_bFinishRequested = true;
    s_fArenaEndTime = Time::time();
    switch (s_ePlayMode) {
    case PLAY_MODE::DIM_RIFT:
        if (DimRiftManager::IsInstantiated()) {
            const auto rift = DimRiftManager::Instance();
            const auto myDeck = DimRiftDeckInfo::RiftMyDeckInfoToServer(Cast<DimRiftDeck>(s_playerDeck));
            const auto enemyDeck = DimRiftDeckInfo::RiftDeckInfoToServer(s_enemyRiftDeckInfo);
            // A deck that cannot be converted is sent as an empty one, so the result still reaches
            // the server.
            OrvexRPGNetwork::Instance()->SEND_P_DIM_RIFT_END_REQ(
                UserManager::UserNo().Value(), bWin, rift->CurrRiftNo(), myDeck.value_or(S_DIM_RIFT_DECK()),
                enemyDeck.value_or(S_DIM_RIFT_DECK()), AdventureScene::CreateKestrelStatsList(s_playerDeck));
        }
        break;
    case PLAY_MODE::GUILD_WAR: NetworkManager::RequestFinishGuildBattle(bWin, s_lEnemyUID); break;
    case PLAY_MODE::DIMENSION_WAR:
        NetworkManager::RequestFinishPvP(bWin, s_enemyDeck ? s_enemyDeck->deckNo() : 0,
                                         s_enemyInfo ? s_enemyInfo->Guid() : 0);
        break;
    case PLAY_MODE::DWAR_POSITIONING:
    case PLAY_MODE::NONE: break;
    }
    if (m_compFinalSlowAction) {
        // Only a victory passes the callback, so the close-up of the leader in
        // OnFinishedFinalAction never follows a defeat.
        if (bWin)
            m_compFinalSlowAction->StartAction(ctrlLastActor, {this, &ArenaScene::OnFinishedFinalAction});
        else
            m_compFinalSlowAction->StartAction(ctrlLastActor);
    }
    ActorManager::ReleaseCloneActor();
}

void ArenaScene::OnFinishedFinalAction()
{
    const auto camera = FollowCamera::currentCamera();
    if (!camera)
        return;
    camera->SetLookTarget(ActorManager::partyLeader(), m_fWinZoomDistance, m_fWinZoomDuration, m_fWinZoomDuration, 0,
                          false, 0, 0, false);
    camera->freezeAction(true);
    // So close, the bars, skill names and numbers over the heroes' heads lay over their faces.
    BattleContext::ShowFloatingCanvas(false);
}

} // namespace orvex
