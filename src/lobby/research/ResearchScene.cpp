/*
 * Builds the research lab's actors slot by slot and keeps them in step with the research manager.
 * The loaded scene starts the map load, the loaded map supplies the formation and resets the slot
 * counter, and each update then starts the next slot once the one before it is done. Slot events
 * enter through the same OnResearchSlot, so first builds and rebuilds share one routine, whose
 * handle in m_arrSlotRoutine marks the slot as busy. The static s_bEndResearch is apart from any
 * one lab object and decides whether the next scene load builds the lab or destroys it.
 */
#include "lobby/research/ResearchScene.h"

#include "battle/actors/ActorController.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/behaviour/FSM.h"
#include "battle/stage/cameras/ResearchCamera.h"
#include "battle/stage/maps/MapBase.h"
#include "battle/stage/maps/MapManager.h"
#include "battle/stage/maps/PartyFormation.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "foundation/GameConstants.h"
#include "lobby/scene/LobbyScene.h"
#include "platform/scene/Engine.h"
#include "startup/EngineManager.h"
#include "startup/LoadingScene.h"
#include "state/ResearchManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/characters/FormationData.h"
#include "tables/records/research/ResearchSubjetData.h"
#include "ui/UIPopupQuestNotice.h"

namespace orvex {

REFLECT(ResearchScene, SceneObject)
{
    FIELDS(m_camResearch, m_transContentsTutorial);
}

namespace {

using STATUS = ResearchSlot::STATUS;
using KIND = TutorialLobby::KIND;

// A new slot with three new researchers takes at least 0.1 + 3 * 0.2 = 0.7 seconds, plus a frame
// for each model that is not loaded yet.
constexpr float SubjectWait = 0.1f;
constexpr float ResearcherWait = 0.2f;

const FrameStep restoreDefaults(Phase::Shutdown, "research lab", &ResearchScene::RestoreDefaults);

} // namespace

void ResearchScene::RestoreDefaults()
{
    s_bEndResearch = false;
}

// ---- Entering and leaving ----

void ResearchScene::EnterResearch()
{
    // Cleared before the scene is requested: OnSceneLoaded tests this flag first and would
    // otherwise destroy the lab instead of loading its map.
    s_bEndResearch = false;
    LoadingScene::RequestSceneAsync(GameConstants::SCENE_NAME_RESEARCH, GameConstants::BUNDLE_NAME_SCENE_INGAME);
    UIPopupQuestNotice::PauseNotice();
}

// Leaves the lab in a fixed order: routines, actors, flag, lobby. The flag has to be set before
// the lobby is entered, because the next scene load reads it. Logging out passes false and so
// requests no lobby.
void ResearchScene::ExitResearch(bool bGotoLobbyScene)
{
    // The slot routines stop before the actors are cleared, so that none resumes from a wait and
    // works on actors that are gone.
    if (const auto lab = current())
        lab->StopAllRoutines();
    ActorManager::Clear();
    s_bEndResearch = true;
    if (bGotoLobbyScene)
        LobbyScene::EnterLobby();
    UIPopupQuestNotice::ResumeNotice();
}

Handle<ResearchScene> ResearchScene::current()
{
    return Cast<ResearchScene>(SceneObject::currentScene());
}

// Does nothing unless the slot is researching, its subject stands in the lab and the lab is the
// current scene. The camera goes to the subject's spawn location, not to where it may have moved
// since.
void ResearchScene::FocusResearchSlot(int iSlotNo)
{
    const auto slot = ResearchManager::Instance()->GetResearch(iSlotNo);
    if (!slot || slot->status() != STATUS::RESEARCHING)
        return;
    const auto subject = ActorManager::GetEnemy(iSlotNo);
    const auto lab = current();
    if (!subject || !lab)
        return;
    if (const auto camera = lab->GetComponentInChildren<ResearchCamera>())
        camera->WarpTo(subject->posSpawnLocation);
}

// ---- Life ----

void ResearchScene::OnCreate()
{
    SceneObject::OnCreate();
    // Each subscription made here has its counterpart in OnDestroy; a new one needs both.
    EngineManager::onSceneLoaded.Add(this, &ResearchScene::OnSceneLoaded);
    EngineManager::onLogOut.Add(this, &ResearchScene::OnLogOut);
    if (ResearchManager::Instance())
        ResearchManager::Instance()->onResearchSlot.Add(this, &ResearchScene::OnResearchSlot);
}

void ResearchScene::OnDestroy()
{
    SceneObject::OnDestroy();
    EngineManager::onSceneLoaded.Remove(this, &ResearchScene::OnSceneLoaded);
    EngineManager::onLogOut.Remove(this, &ResearchScene::OnLogOut);
    if (ResearchManager::Instance())
        ResearchManager::Instance()->onResearchSlot.Remove(this, &ResearchScene::OnResearchSlot);
}

void ResearchScene::OnDisable()
{
    ClearResearchSlotInit();
}

void ResearchScene::OnLogOut()
{
    ExitResearch(false);
}

void ResearchScene::OnSceneLoaded(const std::string& sceneName)
{
    // The constructor sets isManualDestroy, and the object ends itself here. The flag is tested
    // before the name, so after an exit any loaded scene ends the lab, whichever it is.
    if (s_bEndResearch)
        SceneObject::DestroyScene();
    else if (sceneName == GameConstants::SCENE_NAME_RESEARCH)
        LoadMap();
}

void ResearchScene::LoadMap()
{
    MapManager::Instance()->LoadScene(MapName, false, {this, &ResearchScene::OnMapLoaded});
}

void ResearchScene::OnMapLoaded(Handle<MapBase> mapBase)
{
    m_curMapBase = mapBase;
    m_formationData = PartyFormation::LoadFormation(mapBase);
    InitResearch();
}

void ResearchScene::InitResearch()
{
    // The lab's own OnStart is empty, so the base class's start is run from here, once the map
    // load has reported back.
    SceneObject::OnStart();
    // The list tutorial is due only between two marks: the research tutorial is done and the list
    // tutorial is not. The lobby's tutorial must be finished as well.
    if (UserManager::DidTutorialKind(KIND::RESEARCH) && !UserManager::DidTutorialKind(KIND::RESEARCH_LIST) &&
        TutorialLobby::s_bLobbyTutorialFinished)
        TutorialLobby::SetTutorialLobbyByKind(m_transContentsTutorial, KIND::RESEARCH_LIST, false);
    ActorManager::Clear();
    ActorManager::Instance()->InitActorManager(false, true);
    if (!m_curMapBase)
        return;
    if (m_camResearch)
        m_camResearch->InitLookAt(m_curMapBase->node()->Find("LookAt"));
    ActorController::SetMoveSpeed(ResearcherSpeed);
    // Updates that ran before the map came have already advanced the counter, since OnResearchSlot
    // returns without a map. Starting again from 0 makes every slot get built.
    m_iInitCount = 0;
}

void ResearchScene::OnUpdate()
{
    if (ResearchManager::Instance())
        UpdateResearchSlot();
    _UpdateResearcherTarget();
}

// ---- Building the slots ----

void ResearchScene::UpdateResearchSlot()
{
    // Counts 0 to 4 build slots 1 to 5, and a count of 5 ends the building. While the previous
    // slot's routine still holds its mark, nothing is started, so the slots appear one after
    // another.
    if (m_iInitCount > SlotCount - 1 || (m_iInitCount > 0 && IsSlotInitializing(m_iInitCount - 1)))
        return;
    OnResearchSlot(m_iInitCount + 1, ResearchManager::Instance()->slots().Get(m_iInitCount));
    ++m_iInitCount;
}

void ResearchScene::OnResearchSlot(int iSlotNo, Ref<ResearchSlot> slotInfo)
{
    // Slot numbers start at 1 and indices at 0: slot 5 is index 4, while slot 0 gives -1 and is
    // dropped.
    const int index = iSlotNo - 1;
    if (index < 0 || index >= SlotCount)
        return;
    // An earlier build of this slot is stopped first, or two routines would create and move the
    // same actors.
    ClearResearchSlotInit(index, true);
    if (!m_curMapBase)
        return;
    const RoutineHandle routine =
        StartRoutine(CoInitResearchSlot(slotInfo, m_curMapBase->GetStartTransform(index), m_formationData));
    // Only a routine that is still waiting is marked. One that has already ended has passed its
    // own clearing, so a mark set now would stay and hold up the next slot for good.
    if (routine.isRunning())
        m_arrSlotRoutine[index] = routine;
}

Routine ResearchScene::CoInitResearchSlot(Ref<ResearchSlot> slot, Handle<Node> tranSlot,
                                          Handle<PartyFormation> formation)
{
    if (!slot || !tranSlot || !formation) {
        // Without a slot the index is -1, which the clearing ignores.
        ClearResearchSlotInit(slot ? slot->slotIndex() : -1, false);
        co_return;
    }
    Handle<ActorController> target = ActorManager::GetEnemy(slot->slotNo());
    // Mended: the fallen subject of a collected research counted as the new research's, which thus never appeared.
    if (target && target->IsDead() && slot->status() == STATUS::RESEARCHING) {
        ActorManager::DestroyActor(target);
        // Emptied so that the branch below takes the slot as having no subject and creates a new
        // one.
        target = nullptr;
    }
    // In any other status a living subject dies and a dead one is left as it is. Only a
    // researching slot creates a subject, and one that is already alive is kept untouched.
    if (slot->status() != STATUS::RESEARCHING) {
        if (target && !target->IsDead())
            target->Die();
    } else if (!target) {
        target = ActorManager::CreateEnemyAsync(slot->targetCharacter(), BORN_TYPE::ENEMY, FSM::FSM_NAME_DUMMY, 1.0f,
                                                {this, &ResearchScene::OnModelLoadComplete});
        if (!target) {
            co_await Seconds(SubjectWait);
        } else {
            target->ShowModel(false);
            target->isNoDamage(true);
            target->node()->localScale(Vector3::one * slot->researchData()->m_fResearchModelScale);
            target->node()->rotation(tranSlot->rotation());
            target->SetSpawnLocation(tranSlot->position());
            target->SetTargetLocation(tranSlot->position(), tranSlot->rotation());
            // Waits one frame at most, then goes on whether or not the model is there;
            // OnModelLoadComplete shows it when it arrives.
            if (!target->isModelLoaded())
                co_await NextFrame();
            target->StartFSM();
            if (m_camResearch)
                m_camResearch->WarpTo(target->posSpawnLocation);
            co_await Seconds(SubjectWait);
        }
    }
    // Researchers stay for every status but EMPTY, so they still stand by the subject after its
    // death. An empty slot loses both.
    if (slot->status() != STATUS::EMPTY) {
        const auto places = formation->InitFormation(RESEARCH_FORMATION_NAME, tranSlot);
        co_await CoInitResearchers(slot->listKestrels(), places, target);
    } else {
        for (const auto& hero : slot->listKestrels()) {
            if (const auto researcher = ActorManager::GetPartyMember(hero->UID()))
                ActorManager::DestroyActor(researcher);
        }
        // The list is cleared last, since the loop above needs its heroes to find the actors.
        slot->ClearKestrelList();
    }
    // Releases the mark so that UpdateResearchSlot can go on to the next slot. It passes false
    // because the routine is ending by itself and must not stop itself.
    ClearResearchSlotInit(slot->slotIndex(), false);
}

// Gives hero i the formation's place i and skips heroes without one. An actor that already exists
// is only moved and given the new target; a new one also gets its rotation and state machine,
// followed by a pause before the next hero.
Routine ResearchScene::CoInitResearchers(List<Ref<Character>> researchers, std::optional<FormationData> formation,
                                         Handle<ActorController> target)
{
    if (!formation)
        co_return;
    for (int i = 0; i < researchers.Count(); ++i) {
        const Handle<Node> place = formation->GetTransform(i);
        if (!place)
            continue;
        Handle<ActorController> actor = ActorManager::GetPartyMember(researchers[i]->UID());
        bool isNew = false;
        if (!actor) {
            actor = ActorManager::CreatePartyAsync(researchers[i], BORN_TYPE::NONE, FSM::FSM_NAME_RESEARCHER, 0,
                                                   {this, &ResearchScene::OnModelLoadComplete});
            if (actor)
                actor->ShowModel(false);
            isNew = true;
        }
        if (!actor)
            continue;
        actor->isNoDamage(true);
        actor->SetSpawnLocation(place->position());
        actor->SetTargetLocation(place->position(), place->rotation());
        if (!actor->isModelLoaded())
            co_await NextFrame();
        // The actor may have been destroyed during the frame waited, so its handle is tested
        // again.
        if (!actor)
            continue;
        actor->targetController(target);
        if (isNew) {
            actor->node()->rotation(place->rotation());
            actor->StartFSM();
            co_await Seconds(ResearcherWait);
        }
    }
}

void ResearchScene::OnModelLoadComplete(Handle<ActorController> actor)
{
    if (actor)
        actor->ShowModel(true);
}

void ResearchScene::_UpdateResearcherTarget()
{
    if (!ResearchManager::Instance())
        return;
    for (const auto& slot : ResearchManager::Instance()->slots()) {
        if (!slot)
            continue;
        const auto subject = ActorManager::GetEnemy(slot->slotNo());
        for (const auto& hero : slot->listKestrels()) {
            const auto researcher = ActorManager::GetPartyMember(hero->UID());
            if (!researcher || !subject)
                continue;
            // Sealed is tested before dead, so a subject that is both leaves its researchers idle
            // with their state machines intact.
            if (subject->IsSealed()) {
                researcher->SetState("idle");
            } else if (subject->IsDead()) {
                researcher->PlayAnimation(ACTOR_ACTION::WAIT);
                researcher->DestroyFSM();
            } else {
                researcher->targetController(subject);
            }
        }
    }
}

// ---- Marks ----

bool ResearchScene::IsSlotInitializing(int iSlotIndex) const
{
    return iSlotIndex >= 0 && iSlotIndex < SlotCount && m_arrSlotRoutine[iSlotIndex].has_value();
}

// Stopped routines never reach the clearing at their end, so their marks are emptied here too; a
// leftover mark would keep its slot busy.
void ResearchScene::ClearResearchSlotInit()
{
    StopAllRoutines();
    for (auto& routine : m_arrSlotRoutine)
        routine.reset();
}

// Pass true to replace a build from outside, false when the routine reports its own end. An index
// out of range or without a mark is ignored.
void ResearchScene::ClearResearchSlotInit(int iSlotIndex, bool bStop)
{
    if (!IsSlotInitializing(iSlotIndex))
        return;
    if (bStop)
        m_arrSlotRoutine[iSlotIndex]->Stop();
    m_arrSlotRoutine[iSlotIndex].reset();
}

} // namespace orvex
