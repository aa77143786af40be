#pragma once

#include "platform/scene/Component.h"
#include "tables/records/characters/FormationData.h"

namespace orvex {

class MapBase;

/// Named sets of places for a team, laid out around this node.
class PartyFormation final : public Component {
public:
    static constexpr auto PATH_FORMATION_RES = "010_Bundles/Maps/Formation";

    static void Describe(Type<PartyFormation>& type);

    /// The map's own, or else a new copy of the shared one, or else of the current scene's.
    static Handle<PartyFormation> LoadFormation(Handle<MapBase> mapBase);
    static Handle<PartyFormation> LoadHellFormation(Handle<Node> objHellFormation);

    /// Moves the formations under the target, whether or not there is one of this name.
    std::optional<FormationData> InitFormation(std::string_view szFormationName, Handle<Node> transTarget);
    std::optional<FormationData> GetFormation(std::string_view szFormationName) const;

    List<FormationData> m_lstFormation;
};

} // namespace orvex
