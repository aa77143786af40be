#include "battle/stage/tutorial/TutorialSteps.h"

#include "battle/actors/ActorController.h"
#include "battle/actors/ActorManager.h"
#include "battle/combat/SkillObject.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "battle/stage/StageContext.h"
#include "battle/stage/maps/MapManager.h"
#include "battle/stage/maps/SceneMonsters.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "battle/stage/tutorial/UITutorialCanvas.h"
#include "hud/UIControlHUD.h"
#include "net/legacy/Records.h"
#include "platform/runtime/Reflect.h"
#include "startup/SceneObject.h"
#include "state/character/Character.h"

namespace orvex {

REFLECT(TutorialDialog, Beat)
{
    FIELDS(m_szImage, m_szName, m_szText, m_arAction, m_fEnemyReach, m_iEnemiesInReach, m_bWhileASkillRecharges);
}

REFLECT(TutorialStep)
{
    FIELDS(m_eTutorialStep, m_arDialogs);
}

REFLECT(TutorialDeck)
{
    FIELDS(m_ideckNo, m_arrUIDs, m_specialSkillID);
}

REFLECT(TutorialStage::Scene)
{
    FIELDS(m_bAuto, m_bSpeedUp, m_bAllControl, m_deck);
}

REFLECT(TutorialStage, TutorialStep)
{
    FIELDS(m_iStageID, m_bBlockInputOnStart, m_arConditions, m_arCharacters, m_arScenes);
}

REFLECT(TutorialLobbyStep, TutorialStep)
{
    FIELDS(m_iContinueDialog, m_iLobbyHomeDialog);
}

REFLECT(TutorialMissionResult, TutorialStep) {}

namespace {

bool IsAimingOrCasting()
{
    const bool aiming = SkillCastManager::IsInstantiated() && SkillCastManager::Instance()->IsStartCast();
    return aiming || ActorManager::IsPartySkillCasting();
}

} // namespace

// ---- TutorialDialog ----

bool TutorialDialog::isActivated() const
{
    return UITutorialCanvas::currentDialogData().get() == this;
}

bool TutorialDialog::CheckConditions()
{
    const auto manager = TutorialManager::Existing();
    if (!(manager && manager->SkipCheckSkillCast) && IsAimingOrCasting())
        return false;
    // Mended: a line that came with a boss held its entrance under the speech box, over the boss's warning.
    if (StageContext::IsBossAppearing())
        return false;
    // Mended: Pip's line on the dial that shows how long a used skill recharges came while every button was drawn
    // ready, as where no skill had been used or each had recharged already.
    return Beat::CheckConditions() && HasItsEnemiesInReach() && (!m_bWhileASkillRecharges || IsASkillRecharging());
}

bool TutorialDialog::IsASkillRecharging()
{
    // Less than this left, the dial, which turns on under the line while the party fights, is gone before the line
    // is read.
    constexpr float LeastSecondsShown = 1;
    const auto recharging = [](const Ref<SkillObject>& skill) {
        return skill && skill->RemainCoolTime() >= LeastSecondsShown;
    };
    return ActorManager::partyMembers().Exists([&](const Handle<ActorController>& hero) {
        return hero && !hero->IsDead() &&
               (recharging(hero->GetSkillObjectManual()) || recharging(hero->GetSkillObjectManual2()));
    });
}

bool TutorialDialog::HasItsEnemiesInReach() const
{
    // Mended: Pip's line that asks for a bomb on the monsters at the back came as a wave arrived far up the road while
    // the player led the party elsewhere, and spoke of monsters that were all off the screen.
    const Handle<ActorController> leader = ActorManager::partyLeader();
    if (m_fEnemyReach <= 0 || !leader)
        return true;
    const auto alive = [](Handle<ActorController> enemy) { return enemy && !enemy->IsDead(); };
    const auto inReach = [&](Handle<ActorController> enemy) {
        return alive(enemy) && Vector3::Distance(enemy->position(), leader->position()) <= m_fEnemyReach;
    };
    // Mended: the stage's loader was taken as there, and a line checked once it was gone raised an error at each
    // frame. Without it no wave is known to come.
    const Handle<MapManager> maps = MapManager::Instance();
    const bool moreToCome = maps && !SceneMonsters::IsLastMonsters(maps->currentSceneIndex());
    return ActorManager::enemies().CountIf(inReach) >=
           EnemiesAwaited(m_iEnemiesInReach, ActorManager::enemies().CountIf(alive), moreToCome);
}

int TutorialDialog::EnemiesAwaited(int wanted, int alive, bool moreToCome)
{
    // Mended: where fewer were left alive than the line waits for, as when one of a wave of three fell before they
    // came up, the line waited for ever, or until the next wave, and held every later line with it. It waits for all
    // that are left, two at least while more are still to come, and one where the last wave has come: a lone monster
    // left of a wave that more will follow is no monsters at the back.
    constexpr int WhileMoreComeAtLeast = 2;
    return Math::Min(wanted, Math::Max(alive, moreToCome ? WhileMoreComeAtLeast : 1));
}

void TutorialDialog::ActiveDialog()
{
    UITutorialCanvas::BlockScreen(false);
    // A dialog that is passed over is left inside this call, before its pause and its actors start.
    UITutorialCanvas::ShowDialog(this);
    StartPause();
    StartActors();
}

void TutorialDialog::RunActions()
{
    m_action.DoAction();
    for (auto& action : m_arAction)
        action.DoAction();
}

void TutorialDialog::ActionDialog(const Ref<TutorialDialog>& nextDialog)
{
    RunActions();
    ContinuePause(nextDialog);
    ReleaseActors();
    UITutorialCanvas::BlockScreen(m_bBlockInputUntilNext);
}

// ---- TutorialStep ----

bool TutorialStep::ActiveDialog(int index)
{
    const auto dialog = m_arDialogs.Get(index);
    if (!dialog || dialog->isActivated() || !dialog->CheckConditions())
        return false;
    dialog->ActiveDialog();
    return true;
}

bool TutorialStep::GivesWay(int index)
{
    const auto dialog = m_arDialogs.Get(index);
    const auto next = m_arDialogs.Get(index + 1);
    return dialog && dialog->m_bWhileASkillRecharges && next && !next->isActivated() && next->CheckConditions();
}

void TutorialStep::ActionDialog(int index)
{
    if (const auto dialog = m_arDialogs.Get(index))
        dialog->ActionDialog(m_arDialogs.Get(index + 1));
}

void TutorialStep::RunActions(int index)
{
    if (const auto dialog = m_arDialogs.Get(index))
        dialog->RunActions();
}

void TutorialStep::UpdateDialog(int index)
{
    if (const auto dialog = m_arDialogs.Get(index))
        dialog->UpdateDialog();
}

// ---- TutorialDeck ----

Ref<Character> TutorialDeck::GetCharacter(int iIndex) const
{
    const auto manager = TutorialManager::Existing();
    if (!manager || !m_arrUIDs.HasIndex(iIndex))
        return nullptr;
    return manager->GetCharacter(m_arrUIDs[iIndex]);
}

void TutorialDeck::SetCharacter(int iIndex, int64_t lUID)
{
    if (m_arrUIDs.HasIndex(iIndex))
        m_arrUIDs[iIndex] = lUID;
}

void TutorialDeck::ClearDeck()
{
    for (auto& uid : m_arrUIDs)
        uid = 0;
}

// ---- TutorialStage ----

TutorialStage::TutorialStage() = default;
TutorialStage::~TutorialStage() = default;

bool TutorialStage::IsTutorialStage(int iStage)
{
    if (m_iStageID != iStage)
        return false;
    for (auto& condition : m_arConditions) {
        if (!condition.CheckCondition(false))
            return false;
    }
    return true;
}

void TutorialStage::InitStage()
{
    for (auto& condition : m_arConditions)
        condition.InitCondition();
    for (const auto& dialog : m_arDialogs) {
        if (dialog)
            dialog->InitDialog();
    }
}

bool TutorialStage::SetTutorialScene(int iSceneIndex) const
{
    UITutorialCanvas::BlockScreen(m_bBlockInputOnStart);
    if (!IsSceneExist(iSceneIndex))
        return false;
    const auto& scene = m_arScenes[iSceneIndex];
    if (SceneObject::IsAutoPlay() != scene.m_bAuto)
        SceneObject::ToggleAutoPlay();
    if (SceneObject::IsSpeedUp() != scene.m_bSpeedUp)
        SceneObject::ToggleSpeedUp();
    UIControlHUD::SetAllControl(scene.m_bAllControl, false);

    ActorManager::CreateParty(scene.m_deck);
    for (const auto& member : ActorManager::partyMembersCopyEnumerator()) {
        if (!member)
            continue;
        if (const auto character = member->character())
            character->isPlayerCharacter(true);
        member->SetGlobalCool(GLOBAL_COOL_TYPE::PARTY);
    }
    return true;
}

} // namespace orvex
