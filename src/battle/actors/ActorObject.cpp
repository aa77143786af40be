/*
 * Ties a pooled model to the actor that owns it for a while. PlayAction and PlayAttack note the
 * hash of the wanted state and then drive the animator; AnimatorState reports entries and exits
 * back, and the flags set there decide whether a request still counts as playing. Clip events such
 * as hits and steps go the other way, to the owner, and are dropped when there is none. InitActor
 * sets the owner on the model and its parts, and ClearActor takes it away again before the model
 * can serve another.
 */
#include "battle/actors/ActorObject.h"

#include "battle/BattleContext.h"
#include "battle/actors/ActorPartController.h"
#include "battle/actors/Cues.h"
#include "battle/stage/effects/GlintHighlightingEffect.h"
#include "battle/stage/effects/ICompMaterial.h"
#include "battle/stage/effects/ShadowProjector.h"
#include "platform/render/WeaponTrail.h"
#include "platform/runtime/Format.h"
#include "state/character/Character.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/guild/GuildRaidMonsterData.h"

namespace orvex {

REFLECT(ActorObject, ManagedObject)
{
    FIELDS(m_animator, m_trHeight, m_trCenter, m_trWeaponTop, m_trWeaponBottom, m_fRadius, m_arrParts, m_compTrails);
    METHODS(Hit, Atk, WeakOn, WeakOff, Landing, Step, ActiveTrail, DeactiveTrail, ActiveSpecialSkillTrail,
            ActiveInvisible, DeactiveInvisible, Summon_Raid_Boss, PlayCutScene, PlaySkillEffect, PlaySkillSound);
}

REFLECT(AnimatorState, StateBehaviour) {}

namespace {

constexpr std::string_view BundleFolder = "010_Bundles/";

/// By `ACTION`.
constexpr std::array s_arrHashAnimStates{AnimationHash("NONE"),   AnimationHash("STATE"), AnimationHash("WAIT"),
                                         AnimationHash("MOVE"),   AnimationHash("CHASE"), AnimationHash("DIE"),
                                         AnimationHash("ATTACK"), AnimationHash("HEAL"),  AnimationHash("STUN"),
                                         AnimationHash("HIT"),    AnimationHash("RISE"),  AnimationHash("DROP")};

// Built once, so that AttackToHash is a plain lookup. Index 9 gives "ATTACK_10", index 10 gives 10
// - 10 + 101 = 101, and the last, 19, gives "ATTACK_110".
const auto s_arrHashAnimAttacks = [] {
    constexpr int CommonAttacks = 10;
    constexpr int FirstSpecial = 101;
    std::array<int, ActorObject::AttackCount> hashes{};
    for (int index = 0; index < ActorObject::AttackCount; ++index) {
        const int number = index < CommonAttacks ? index + 1 : index - CommonAttacks + FirstSpecial;
        hashes[index] = AnimationHash("ATTACK_" + std::to_string(number));
    }
    return hashes;
}();

/// Clips also play in victory poses and on screens, where their effects and sounds would be out of place.
bool MayPlayCue(std::string_view name)
{
    return !name.empty() && (BattleContext::IsTestMode() || ActorObject::IsFightingStatus());
}

} // namespace

Handle<IActorController> ActorObject::GetController(Handle<Node> obj)
{
    if (!obj)
        return nullptr;
    // A model without an owner ends the search with null; parts are looked for only on nodes that
    // carry no ActorObject.
    if (const auto model = obj->GetComponent<ActorObject>())
        return model->m_actorCtrl;
    return obj->GetComponent<ActorPartController>();
}

void ActorObject::OnCreate()
{
    if (!m_animator)
        m_animator = GetComponent<Animator>();
    m_compMaterials = node()->GetComponents<ICompMaterial>();
    m_compOutline = GetComponent<GlintHighlightingEffect>();
}

void ActorObject::OnEnable()
{
    // RequestAnimState refuses 0, so 0 here means that nothing has been requested since the model
    // was enabled.
    m_hashPlayReqState = m_hashEnterState = 0;
    m_bIsEnterReqState = m_bIsExitReqState = false;
    MakeOriginalMaterials();
}

void ActorObject::OnDisable()
{
    // Leaves nothing of this use on the model: the next one starts with its own colours and
    // materials, no outline and normal speed.
    RestoreColor();
    RestoreMaterials();
    SetActiveOutline(false);
    SetAniSpeed(1);
}

void ActorObject::OnDestroy()
{
    ClearActor();
    ManagedObject::OnDestroy();
    m_animator = nullptr;
    if (m_shadowProjector)
        Destroy(m_shadowProjector->node());
    m_shadowProjector = nullptr;
}

// The actor must not be null, as its side and node are read at once. The parts get the same owner,
// since they answer most questions through it.
void ActorObject::InitActor(Handle<ActorController> actorCtrl)
{
    m_bIgnoreClientConfig = false;
    m_actorCtrl = actorCtrl;
    SetLayer(actorCtrl->isMonster() ? Vorn5DataManager::LAYER_MONSTER : Vorn5DataManager::LAYER_PLAYER);
    node()->SetParent(actorCtrl->node(), false);
    for (const auto& part : m_arrParts) {
        if (part)
            part->SetMainController(actorCtrl);
    }
}

void ActorObject::ClearActor()
{
    ClearMaterials();
    // Clearing a part's owner also raises its `onClear`, and does so on every call, even if the
    // part had no owner. This happens while m_actorCtrl is still set, so listeners can reach the
    // actor.
    for (const auto& part : m_arrParts) {
        if (!part)
            continue;
        part->ClearEffects();
        part->SetMainController(nullptr);
    }
    m_bIgnoreClientConfig = false;
    RestoreColor();
    m_actorCtrl = nullptr;
}

Ref<Character> ActorObject::character() const
{
    return m_actorCtrl ? m_actorCtrl->character() : nullptr;
}

void ActorObject::SetWeakPoint(std::string_view szName, bool bOn)
{
    if (szName.empty()) {
        if (m_actorCtrl)
            m_actorCtrl->isWeakPoint(bOn);
        return;
    }
    // All parts of that name are switched; a name that matches none changes nothing.
    for (const auto& part : m_arrParts) {
        if (part && part->node()->name() == szName)
            part->isWeakPoint(bOn);
    }
}

int ActorObject::ActionToHash(ACTION eAction)
{
    const int index = ToInt(eAction);
    // The lower bound keeps negative actions such as HOLD (-3) from indexing the table, and the
    // upper one stops FORCE_WAIT (100), as the table ends with DROP at 11. The table must keep the
    // order of the enumeration.
    const bool hasState = eAction >= ACTION::WAIT && index < std::ssize(s_arrHashAnimStates) &&
                          eAction != ACTION::ATTACK && eAction != ACTION::HEAL;
    return hasState ? s_arrHashAnimStates[index] : 0;
}

int ActorObject::AttackToHash(int iIndex)
{
    return iIndex >= 0 && iIndex < AttackCount ? s_arrHashAnimAttacks[iIndex] : 0;
}

// The integer is set even when the action has no state: ATTACK hashes to 0, so the former request
// stands, but the animator still receives 6.
void ActorObject::PlayAction(ACTION eAction)
{
    RequestAnimState(ActionToHash(eAction));
    SetAnimInteger(ANIM_HASH_ACTION, ToInt(eAction));
}

void ActorObject::PlayAttack(int iIndex)
{
    // One hash serves as both state and trigger, so the two must bear the same name in the
    // animator. The request is noted first, so that an entry reported in answer to the trigger
    // finds it.
    if (const int hash = AttackToHash(iIndex)) {
        RequestAnimState(hash);
        SetAnimTrigger(hash);
    }
}

void ActorObject::RequestAnimState(int hash)
{
    if (hash == 0)
        return;
    m_hashPlayReqState = hash;
    m_bIsExitReqState = false;
    // If the wanted state is the one entered last, it counts as entered already. Otherwise, should
    // the animator stay in it and report no new entry, its exit would be ignored and the request
    // would never end.
    m_bIsEnterReqState = hash == m_hashEnterState;
}

bool ActorObject::IsPlayAttack(int iIndex) const
{
    const int hash = AttackToHash(iIndex);
    // Without the check for 0, an index out of range would match the empty request and count as
    // playing.
    return hash != 0 && IsPlayingAnimState(hash);
}

void ActorObject::SetAnimInteger(int hash, int value)
{
    // A value that comes before the animator is initialised is dropped, not kept for later.
    if (m_animator && m_animator->isInitialized())
        m_animator->SetInteger(hash, value);
}

void ActorObject::SetAnimTrigger(int hash)
{
    if (m_animator && m_animator->isInitialized())
        m_animator->SetTrigger(hash);
}

void ActorObject::SetAniSpeed(float fSpeed)
{
    if (m_animator)
        m_animator->speed(fSpeed);
}

void ActorObject::SetUpdateMode(AnimatorClock eMode)
{
    if (m_animator)
        m_animator->clock(eMode);
}

void ActorObject::OnStateEnter(int hash)
{
    m_hashEnterState = hash;
    if (hash == m_hashPlayReqState)
        m_bIsEnterReqState = true;
}

void ActorObject::OnStateExit(int hash)
{
    // Only the requested state's exit, after its entry, ends the request. If MOVE is requested
    // during WAIT, the exit of WAIT has another hash and is passed over.
    if (hash == m_hashPlayReqState && m_bIsEnterReqState)
        m_bIsExitReqState = true;
}

void ActorObject::Hit(int iIndex)
{
    if (m_actorCtrl)
        m_actorCtrl->HitTiming(iIndex);
}

void ActorObject::Atk(int iIndex)
{
    if (m_actorCtrl)
        m_actorCtrl->AtkTiming(iIndex);
}

void ActorObject::Landing()
{
    if (m_actorCtrl)
        m_actorCtrl->EventDropLanding();
}

void ActorObject::Step()
{
    if (m_actorCtrl)
        m_actorCtrl->EventFootStep();
}

void ActorObject::ActiveInvisible()
{
    if (m_actorCtrl)
        m_actorCtrl->Invisible(true);
}

void ActorObject::DeactiveInvisible()
{
    if (m_actorCtrl)
        m_actorCtrl->Invisible(false);
}

void ActorObject::Summon_Raid_Boss()
{
    // A character is only there with an owner, so m_actorCtrl can be used below. Other kinds of
    // character data give null and play nothing.
    if (const auto boss = character() ? Cast<const GuildRaidMonsterData>(character()->characterData()) : nullptr)
        Cues::PlayAt(boss->m_szAppearEffectPath, m_actorCtrl->position());
}

void ActorObject::PlayCutScene(std::string_view effectPrefab)
{
    // An empty name must be stopped here: with "_Enemy" added it would no longer be empty and
    // would pass the check in PlaySkillEffect.
    if (!m_actorCtrl || effectPrefab.empty())
        return;
    // Only ENEMY itself gets the suffix; an ENEMY_BOSS or ENEMY_CLONE plays the plain effect.
    const bool isEnemySpecial = m_actorCtrl->isSpecialSkillCasting() && m_actorCtrl->bornType() == BORN_TYPE::ENEMY;
    PlaySkillEffect(Concat(effectPrefab, isEnemySpecial ? "_Enemy" : ""));
}

void ActorObject::PlaySkillEffect(std::string_view effectPrefab)
{
    if (m_actorCtrl && MayPlayCue(effectPrefab))
        m_actorCtrl->PlaySkillEffect(Concat(BundleFolder, effectPrefab, ".prefab"));
}

void ActorObject::PlaySkillSound(std::string_view soundFilename)
{
    // Needs no owner, and the name must bring its own extension, as none is added.
    if (MayPlayCue(soundFilename))
        Cues::PlaySound(Concat(BundleFolder, soundFilename));
}

bool ActorObject::IsFightingStatus()
{
    return BattleContext::IsFighting();
}

void AnimatorState::OnStateEnter(Animator& animator, int nameHash)
{
    // The model is looked up on the animator's own node, so the two must sit together for requests
    // to be seen to end.
    if (const auto model = animator.GetComponent<ActorObject>())
        model->OnStateEnter(nameHash);
}

void AnimatorState::OnStateExit(Animator& animator, int nameHash)
{
    if (const auto model = animator.GetComponent<ActorObject>())
        model->OnStateExit(nameHash);
}

} // namespace orvex
