#pragma once

#include "battle/actors/behaviour/FSMCondition.h"
#include "platform/runtime/Dictionary.h"
#include "platform/scene/Asset.h"

namespace orvex {

/// Something that a state may have its actor do. Skills use the same record for their casting conditions.
class FSMAction final : public Object {
public:
    using Condition = FSMCondition;

    static void Describe(Type<FSMAction>& type);
    explicit FSMAction(ACTOR_ACTION eAction = ACTOR_ACTION::NONE) : m_eAction(eAction) {}

    ACTOR_ACTION ActionType() const { return m_eAction; }
    const std::string& ActionValue() const { return m_szActionValue; }
    int LimitCount() const { return m_iLimitCount; }
    float LimitTime() const { return m_fLimitTime; }
    bool isLimitPerState() const { return m_bLimitPerState; }

    /// Tests the conditions in order, up to the first that fails. They may change the actor's target.
    bool CheckAction(Handle<ActorController> actorCtrl) const;

    ACTOR_ACTION m_eAction;
    /// Each kind of action reads it in its own way.
    std::string m_szActionValue;
    /// How often it may start; 0 or less for no limit.
    int m_iLimitCount = 0;
    /// Seconds after a start in which it may not start again.
    float m_fLimitTime = 0;
    /// Both limits begin anew whenever the state is entered.
    bool m_bLimitPerState = false;
    List<Ref<Condition>> m_listConditions;
};

class FSMState final : public Object {
public:
    using FSMAction = orvex::FSMAction;

    static void Describe(Type<FSMState>& type);

    const std::string& name() const { return m_szStateName; }
    /// The first that can start is taken.
    const List<Ref<FSMAction>>& listActions() const { return m_lstActions; }

    std::string m_szStateName;
    List<Ref<FSMAction>> m_lstActions;
};

/// A behaviour profile: named states, each a list of candidate actions. All actors of a profile share it.
class FSM final : public Asset {
public:
    using FSMState = orvex::FSMState;

    static constexpr std::string_view STATE_NAME_DIE = "die";
    static constexpr std::string_view STATE_NAME_IDLE = "idle";
    static constexpr std::string_view STATE_NAME_MANUAL = "manual";
    static constexpr std::string_view STATE_NAME_STUN = "stun";
    static constexpr std::string_view STATE_NAME_RISE = "rise";
    static constexpr std::string_view STATE_NAME_DROP = "drop";
    static constexpr std::string_view STATE_NAME_PAUSE = "pause";
    static constexpr std::string_view STATE_NAME_HOLD = "hold";

    static constexpr std::string_view FSM_NAME_PLAYER = "player";
    static constexpr std::string_view FSM_NAME_PLAYER_DASH = "player_dash";
    static constexpr std::string_view FSM_NAME_PLAYER_MANUAL = "player_manual";
    static constexpr std::string_view FSM_NAME_PLAYER_MANUAL_RAID = "player_manual_raid";
    static constexpr std::string_view FSM_NAME_PARTY = "party";
    static constexpr std::string_view FSM_NAME_PARTY_DASH = "party_dash";
    static constexpr std::string_view FSM_NAME_DUMMY = "monster_dummy";
    static constexpr std::string_view FSM_NAME_RESEARCHER = "researcher";
    static constexpr std::string_view FSM_NAME_LOBBY = "lobby_char";
    static constexpr std::string_view FSM_NAME_PLAYER_CLONE = "player_clone";
    static constexpr std::string_view FSM_NAME_HELL_TITANFRAME = "hell_titanframe";
    static constexpr std::string_view FSM_NAME_HELL_BOSS = "hell_boss";

    static void Describe(Type<FSM>& type);

    /// Nothing for an empty or unknown name.
    static Ref<FSM> LoadFSM(std::string_view szFsmName);
    static void UnloadFSM(std::string_view szFsmName);
    static Ref<FSM> LoadGlobalFSM() { return LoadFSM(FSM_NAME_GLOBAL); }
    static void UnloadGlobalFSM() { UnloadFSM(FSM_NAME_GLOBAL); }

    /// By name, indexed on first use. Of two states with one name the later counts.
    const Dictionary<std::string, Ref<FSMState>>& dictStates() const;
    const std::string& startStateName() const { return m_startState; }

    List<Ref<FSMState>> m_lstFSM;
    /// One of its own states.
    std::string m_startState;

private:
    static constexpr std::string_view FSM_RES_PATH = "200_PlayData/Character/FSM/";
    static constexpr std::string_view FSM_RES_EXT = ".asset";
    static constexpr std::string_view FSM_NAME_GLOBAL = "global";

    mutable Dictionary<std::string, Ref<FSMState>> m_dicFSM;
};

} // namespace orvex
