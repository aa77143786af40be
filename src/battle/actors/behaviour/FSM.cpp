/*
 * Loads and unloads behaviour profiles, tests the conditions of an action and indexes a profile's
 * states by name.
 */
#include "battle/actors/behaviour/FSM.h"

#include "assets/AssetManager.h"
#include "platform/runtime/Format.h"

namespace orvex {

REFLECT(FSMAction)
{
    FIELDS(m_eAction, m_szActionValue, m_iLimitCount, m_fLimitTime, m_bLimitPerState, m_listConditions);
}

REFLECT(FSMState)
{
    FIELDS(m_szStateName, m_lstActions);
}

REFLECT(FSM, Asset)
{
    FIELDS(m_lstFSM, m_startState);
}

bool FSMAction::CheckAction(Handle<ActorController> actorCtrl) const
{
    // An empty list passes. A target set by an early condition stays even if a later one fails.
    return !m_listConditions.Exists([&](const auto& condition) { return !condition->CheckCondition(actorCtrl); });
}

Ref<FSM> FSM::LoadFSM(std::string_view szFsmName)
{
    return szFsmName.empty() ? nullptr : AssetManager::LoadAsset<FSM>(Concat(FSM_RES_PATH, szFsmName, FSM_RES_EXT));
}

void FSM::UnloadFSM(std::string_view szFsmName)
{
    // Must build the same path as LoadFSM: "player" gives 200_PlayData/Character/FSM/player.asset
    // in both.
    if (!szFsmName.empty())
        AssetManager::Unload(Concat(FSM_RES_PATH, szFsmName, FSM_RES_EXT));
}

const Dictionary<std::string, Ref<FSMState>>& FSM::dictStates() const
{
    // Filled only while empty, so states added to m_lstFSM later are not found.
    if (m_dicFSM.IsEmpty()) {
        for (const auto& state : m_lstFSM) {
            if (state)
                m_dicFSM.Set(state->name(), state);
        }
    }
    return m_dicFSM;
}

} // namespace orvex
