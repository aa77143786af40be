/*
 * Finds or copies a team's formation, hangs it under a target node and looks up its layouts by
 * name.
 */
#include "battle/stage/maps/PartyFormation.h"

#include "assets/AssetManager.h"
#include "battle/stage/maps/MapBase.h"
#include "platform/runtime/Reflect.h"
#include "startup/SceneObject.h"

namespace orvex {

REFLECT(PartyFormation, Component)
{
    FIELDS(m_lstFormation);
}

namespace {

// Copies the source because InitFormation moves the formation's node, which would otherwise take
// the original out of its place.
Handle<PartyFormation> CopyFormation(Handle<Node> source)
{
    return source ? Instantiate(source)->GetComponent<PartyFormation>() : nullptr;
}

} // namespace

Handle<PartyFormation> PartyFormation::LoadFormation(Handle<MapBase> mapBase)
{
    if (const auto own = mapBase ? mapBase->GetComponentInChildren<PartyFormation>() : nullptr)
        return own;
    // The current scene's formation is tried only when no shared instance can be made.
    if (const Handle<Node> shared = AssetManager::CreateInstance(PATH_FORMATION_RES))
        return shared->GetComponent<PartyFormation>();
    const Handle<SceneObject> scene = SceneObject::currentScene();
    return scene ? CopyFormation(scene->m_Formation) : nullptr;
}

Handle<PartyFormation> PartyFormation::LoadHellFormation(Handle<Node> objHellFormation)
{
    return CopyFormation(objHellFormation);
}

std::optional<FormationData> PartyFormation::InitFormation(std::string_view szFormationName, Handle<Node> transTarget)
{
    node()->SetParent(transTarget, false);
    return GetFormation(szFormationName);
}

// The name must match exactly, and the first match wins over later duplicates. The caller gets a
// copy, so changing it leaves m_lstFormation as it was.
std::optional<FormationData> PartyFormation::GetFormation(std::string_view szFormationName) const
{
    for (const FormationData& formation : m_lstFormation) {
        if (formation.formationName == szFormationName)
            return formation;
    }
    return std::nullopt;
}

} // namespace orvex
