/*
 * Takes a pooled actor through one use: it is bound to a character, given a model, ticked, and
 * stripped again for the next use. Both ways of loading end in `OnLoadComplete`, at once for
 * `LoadModel` and through polling in `UpdateModelAsync` for `LoadModelAsync`. Each load first
 * drops the old model and any pending request, so one actor never holds two. Frame updates drive
 * behaviour and navigation, while fixed updates drive model arrival, skills and buffs.
 */
#include "battle/actors/ActorController.h"

#include "assets/ObjectPoolManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/actors/EffectParent.h"
#include "battle/actors/behaviour/WaitActions.h"
#include "battle/combat/ActorSituationManager.h"
#include "battle/combat/HiddenSkill.h"
#include "battle/combat/SkillObject.h"
#include "battle/combat/aiming/Drawers.h"
#include "platform/navigation/NavAgent.h"
#include "platform/runtime/Format.h"
#include "state/character/Character.h"

namespace orvex {

REFLECT(ActorController, ManagedObject)
{
    FIELDS(m_navAgent, m_compEffects);
}

namespace {

/// An instance that is no model goes straight back.
Handle<ActorObject> AsModel(Handle<ManagedObject> instance)
{
    const auto model = Cast<ActorObject>(instance);
    if (!model)
        ObjectPoolManager::PushInstance(instance);
    return model;
}

void ReturnToPool(Handle<ActorObject> model)
{
    model->ClearActor();
    ObjectPoolManager::PushInstance(model);
}

} // namespace

ActorController::ActorController() = default;
ActorController::~ActorController() = default;

std::string ActorController::ToString() const
{
    if (!m_character)
        return DebugName();
    // Node "Actor", UID 7, name "Knight", charID 12 and profile "boss" give
    // `Actor(7):Knight(12,boss)`.
    return Format("{0}({1}):{2}({3},{4})", node()->name(), m_character->UID(), m_character->name(),
                  m_character->charID(), m_szFsmName);
}

void ActorController::OnCreate()
{
    if (!m_navAgent)
        m_navAgent = GetComponent<NavAgent>();
    // `ClearController` leaves this action in place, so it serves one character after another
    // until `OnDestroy`.
    m_actionPause = MakeRef<ActionPause>(this, MakeRef<FSMAction>(ACTION::PAUSE));
}

void ActorController::OnUpdate()
{
    UpdateFSM();
    UpdateNavi();
    UpdateSummon();
    UpdateUnfocusActor();
}

void ActorController::OnFixedUpdate()
{
    // Comes first, so that skills and buffs already find a model that arrived in this tick.
    UpdateModelAsync();
    UpdateSkill();
    UpdateBuff();
}

void ActorController::OnDestroy()
{
    ClearController();
    ManagedObject::OnDestroy();
    m_navAgent = nullptr;
    m_actionPause = nullptr;
    // `UnloadModel` returns early without a model, so the routine is stopped here in either case.
    hitStopMotionRoutine.Stop();
    hitStopMotionRoutine = nullptr;
}

// A null character is refused before any field changes. Neither loads a model nor starts the
// behaviour.
bool ActorController::InitController(const Ref<Character>& charData, BORN_TYPE eBornType, std::string_view szFsmName)
{
    if (!charData)
        return false;
    m_character = charData;
    m_eBornType = eBornType;
    m_bDead = false;
    AwakeFSM(szFsmName);
    m_fWeight = 0;
    m_bWeakPoint = false;
    m_bNoDamage = false;
    m_bNoRotation = false;
    StopSkillIndicator();
    return true;
}

void ActorController::ClearController()
{
    // Raised before anything is torn down, so listeners can still read the character, the model
    // and the target.
    onClear.Raise();
    // Nobody else would start the world again.
    if (s_ctrlFocusedActor == this)
        UnfocusActor(this);
    ClearCameraAnimation();
    // The object is reused, and listeners of this use must not hear the next one.
    for (AnyEvent* event :
         std::initializer_list<AnyEvent*>{&onClear, &onDie, &onDodge, &onAbsorb, &onDamage, &onHeal, &onCastSkill})
        event->Clear();

    ClearEffects();
    ClearBuff();
    ClearSkill();
    ClearNavi();
    SetEnableNavi(false);
    StopSkillIndicator();
    m_dicDistances.Clear();
    // Also cancels a pending load, so that no late model lands in an actor already back in the
    // pool.
    UnloadModelAndStopLoading();
    DestroyFSM();

    m_targetCtrl = nullptr;
    m_eBornType = BORN_TYPE::NONE;
    m_bDead = false;
    m_character = nullptr;
    m_fPauseEndTime = 0;

    m_fModelSettingScale = 1;
    m_fModelScale = 1;
    // Covers an actor without a model, for which `UnloadModel` returns before its own reset.
    if (m_bIsModelScaleChanged)
        ResetModelBaseScale();
    m_bShakeCameraOnDamagedBySkill = true;
    m_fWeight = 0;
    m_bWeakPoint = false;
    m_bNoDamage = false;
    m_bInvisible = false;
}

void ActorController::LoadModel(bool bIsClone)
{
    UnloadModelAndStopLoading();
    if (!m_character)
        return;
    const std::string& path = bIsClone ? m_character->cloneModelPath() : m_character->modelPath();
    OnLoadComplete(AsModel(ObjectPoolManager::PopInstance(path)));
}

void ActorController::LoadModelAsync(EventOnActor onLoadComplete)
{
    UnloadModelAndStopLoading();
    // Without a character the old model is gone all the same, and `isModelLoaded` stays false.
    if (!m_character)
        return;
    m_reqModel = ObjectRequest::PopInstanceAsync(m_character->modelPath());
    // With no request there is nothing to poll, so the load counts as ended and the callback is
    // dropped.
    if (m_reqModel)
        m_onLoadComplete = std::move(onLoadComplete);
    else
        m_bModelLoadCompleted = true;
}

void ActorController::UpdateModelAsync()
{
    if (!m_reqModel || !m_reqModel->isDone())
        return;
    // The callback may start the next load.
    const auto request = std::exchange(m_reqModel, nullptr);
    OnLoadComplete(AsModel(request->instance()));
}

void ActorController::OnLoadComplete(Handle<ActorObject> actorObject)
{
    // Taken out of the member before the call: if the callback starts another load, the new
    // callback stored there is not wiped.
    const EventOnActor onLoadComplete = std::exchange(m_onLoadComplete, nullptr);
    m_bModelLoadCompleted = true;
    if (m_actorObject)
        ReturnToPool(m_actorObject);
    m_actorObject = actorObject;
    if (!actorObject)
        return;

    actorObject->InitActor(this);
    if (isMonster())
        actorObject->SetMaterialByProperty();
    ApplyScale();
    // Called last, when the model is bound and scaled.
    onLoadComplete(this);
}

void ActorController::UnloadModel()
{
    m_bModelLoadCompleted = false;
    if (!m_actorObject)
        return;
    if (m_bIsModelScaleChanged)
        ResetModelBaseScale();
    // The model goes back whole, and the next one can be stopped again.
    hitStopMotionRoutine.Stop();
    ReturnToPool(m_actorObject);
    m_actorObject = nullptr;
}

void ActorController::UnloadModelAndStopLoading()
{
    // Once the request is dropped, `UpdateModelAsync` has nothing to deliver. The callback is
    // forgotten, not called.
    if (const auto request = std::exchange(m_reqModel, nullptr))
        request->Cancel();
    m_onLoadComplete = nullptr;
    UnloadModel();
}

void ActorController::Rise()
{
    InterruptWith(FSM::STATE_NAME_RISE);
}

void ActorController::UpdateSkill()
{
    // The local reference keeps the skill alive even if its own update clears `m_castingSkill`.
    // Passives rest while a cast runs and resume in the very tick it ends.
    if (const Ref<SkillObject> skill = m_castingSkill) {
        if (skill->UpdateCasting())
            return;
        skill->EndSkill(false);
        m_castingSkill = nullptr;
        // Raised after `m_castingSkill` is emptied, so buffs that react find no cast running.
        OnBuffAction(INVOKE_ACTION::END_ATTACK);
    }
    for (const auto& [id, skill] : m_dicSkill)
        skill->UpdatePassive();
}

void ActorController::ClearSkill()
{
    if (const Ref<SkillObject> skill = m_castingSkill)
        skill->EndSkill(false);
    m_castingSkill = nullptr;
    m_dicSkill.Clear();
    // Must precede dropping the reference, which is what names the listener to remove.
    if (m_hiddenSkill)
        ActorSituationManager::RemoveListener(m_hiddenSkill);
    m_hiddenSkill = nullptr;
}

void ActorController::StopSkillIndicator(const Ref<SkillObject>& /*skillObject*/)
{
    for (const auto& indicator : m_skillIndicatorList) {
        if (indicator)
            Destroy(indicator->node());
    }
    m_skillIndicatorList.Clear();
}

const List<Handle<ActorPartController>>& ActorController::subParts() const
{
    // The result is a reference, so the empty list has to outlive the call.
    static const List<Handle<ActorPartController>> none;
    return m_actorObject ? m_actorObject->subParts() : none;
}

void ActorController::isWeakPoint(bool value)
{
    // `exchange` stores the new value and yields the old one, so setting true twice raises once,
    // and listeners already read the new state. `InitController` and `ClearController` write the
    // field directly and raise nothing.
    if (std::exchange(m_bWeakPoint, value) != value)
        onWeakPoint.Raise(value);
}

Handle<Node> ActorController::GetNode(NODE eNode) const
{
    if (!m_actorObject)
        return node();
    switch (eNode) {
    case NODE::HEIGHT: return m_actorObject->nodeHeight();
    case NODE::CENTER: return m_actorObject->nodeCenter();
    case NODE::WEAPON_TOP: return m_actorObject->nodeWeaponTop();
    case NODE::WEAPON_BOTTOM: return m_actorObject->nodeWeaponBottom();
    // A value without a case of its own gives the root, as a missing model does.
    default: return node();
    }
}

} // namespace orvex
