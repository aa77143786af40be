/*
 * Turns parsed YAML and sculpted shapes into the values that figures and maps are built from. The
 * readers take a node with its source, so that some wrong input can be refused with a SourceError
 * at its place. WithLikeness builds on Merge, and hands back an entry as it is when nothing is
 * borrowed.
 */
#include "tools/pack/models/Models.h"

#include "tools/pack/models/Choice.h"

namespace orvex::pack {

namespace {

// Changes win, and recursion applies that inside nested maps: {a: 1, b: {x: 1, y: 2}} changed by
// {b: {y: 3}} gives b {y: 3, x: 1} and a 1. Lists are replaced whole.
YAML::Node Merge(const YAML::Node& base, const YAML::Node& changes)
{
    YAML::Node merged(YAML::NodeType::Map);
    for (const auto& entry : changes) {
        const YAML::Node former = base[entry.first.Scalar()];
        // The first test must stay first, since asking a missing node for its type throws.
        const bool areMaps = former && former.IsMap() && entry.second.IsMap();
        merged.force_insert(entry.first, areMaps ? Merge(former, entry.second) : entry.second);
    }
    for (const auto& entry : base) {
        // Inserting by force does not look for an existing key, so skipping the changed ones here
        // prevents duplicates.
        if (!changes[entry.first.Scalar()])
            merged.force_insert(entry.first, entry.second);
    }
    return merged;
}

} // namespace

Ref<Mesh> ToMesh(const Sculpt& shape)
{
    const auto vertices = List<Sculpt::Vertex>::From(shape.vertices());
    const Ref<Mesh> mesh = MakeRef<Mesh>();
    mesh->vertices(vertices.Map([](const Sculpt::Vertex& vertex) { return vertex.position; }));
    mesh->normals(vertices.Map([](const Sculpt::Vertex& vertex) { return vertex.normal; }));
    mesh->colors(vertices.Map([](const Sculpt::Vertex& vertex) { return vertex.color; }));
    mesh->triangles(List<int>::From(shape.triangles()));
    return mesh;
}

Handle<Node> AddChild(Handle<Node> parent, std::string name, Vector3 position)
{
    const Ref<Node> child = Node::CreateDormant(std::move(name));
    child->SetParent(parent, false);
    child->localPosition(position);
    return child;
}

Vector3 ReadVector(const Source& source, const YAML::Node& node)
{
    if (node.IsScalar())
        return {node.as<float>(), 0, 0};
    if (!node.IsSequence() || node.size() > 3)
        throw SourceError(PlaceOf(source, node), "expected up to three numbers");
    Vector3 vector;
    for (int axis = 0; axis < int(node.size()); ++axis)
        vector[axis] = node[axis].as<float>();
    return vector;
}

void ReadColors(const Source& source, const YAML::Node& map, const std::map<std::string, Color*>& places)
{
    if (!map)
        return;
    for (const auto& entry : map) {
        const std::optional<Color> color = Color::Parse("#" + entry.second.Scalar());
        if (!color)
            throw SourceError(PlaceOf(source, entry.first), "expected a colour such as ffb83d, without a '#'");
        *Choose(places, entry.first.Scalar(), "colour") = *color;
    }
}

YAML::Node WithLikeness(const Source& source, const YAML::Node& entry, const std::map<std::string, YAML::Node>& earlier)
{
    if (!entry["like"])
        return entry;
    const auto model = earlier.find(entry["like"].Scalar());
    // Only entries already in the map can be borrowed from, which rules out circles.
    if (model == earlier.end())
        throw SourceError(PlaceOf(source, entry), "no earlier entry is named '" + entry["like"].Scalar() + "'");
    return Merge(model->second, entry);
}

} // namespace orvex::pack
