#pragma once

#include "platform/runtime/List.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Reflect.h"

#include <string>

namespace orvex {

class Node;

/// The points of a scene on which a team stands, by deck position. Set in the scene, not in a table.
struct FormationData {
    static void Describe(Type<FormationData>& type);

    static constexpr int MAX_FORMATION_SIZE = 8;

    int Length() const { return arrTransforms.Count(); }
    /// Nothing for a position that the formation lacks.
    Handle<Node> GetTransform(int iPosIndex) const;

    std::string formationName;
    Array<Handle<Node>> arrTransforms = List<Handle<Node>>::Filled(MAX_FORMATION_SIZE);
};

} // namespace orvex
