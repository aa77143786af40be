/*
 * Turns each entry of a map source into a template with its meshes and navigation. An entry is
 * merged with the map it is like, read into a Landscape, and built into a tree of nodes that link
 * to assets by path. Meshes and navigation are handed to the pack as functions, together with a
 * recipe made from the merged design. Those functions share one constant Landscape, which
 * therefore has to be complete, scattered props included, before the tree is built.
 */
#include "platform/navigation/NavSurface.h"
#include "platform/physics/Collider.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Layers.h"
#include "tools/pack/Maker.h"
#include "tools/pack/models/Choice.h"
#include "tools/pack/models/Landscape.h"
#include "tools/pack/models/Models.h"

#include <memory>

namespace orvex::pack {

namespace {

const std::string kFolder = "Landscapes/";
constexpr float GroundThickness = 1;
constexpr float FogStart = 30;
constexpr float FogEnd = 100;
constexpr Vector3 kSunAngles{52, -35, 0};

void ReadFloor(const Source& source, const YAML::Node& shapes, Landscape& land)
{
    for (const YAML::Node& shape : shapes) {
        ExpectKeys(source, shape, {"at", "path", "width"});
        // A missing width reads as 0 and is refused below. A width of 6 gives a radius of 3.
        const float radius = ReadOr(shape["width"], 0.0f) / 2;
        // The two are equal when both or neither are given, and both cases are errors.
        if (radius <= 0 || bool(shape["at"]) == bool(shape["path"]))
            throw SourceError(PlaceOf(source, shape), "a piece of floor has a width, and either 'at' or 'path'");
        if (shape["at"]) {
            // A strip with equal ends is a disc.
            const Vector2 center = ReadVector(source, shape["at"]).xy();
            land.floor.push_back({center, center, radius});
            continue;
        }
        const YAML::Node path = shape["path"];
        // A path of n points gives n - 1 strips. One with a single point gives none, and the check
        // below then fails if nothing else made a floor.
        for (size_t i = 1; i < path.size(); ++i)
            land.floor.push_back({ReadVector(source, path[i - 1]).xy(), ReadVector(source, path[i]).xy(), radius});
    }
    // Extent reads the first strip without checking, so a landscape without a floor must not get
    // past here.
    if (land.floor.empty())
        Fail("a map needs a floor");
}

/// Each is [kind, x, z], and then perhaps a size and a turn.
void ReadProps(const Source& source, const YAML::Node& props, Landscape& land)
{
    for (const YAML::Node& prop : props) {
        if (!prop.IsSequence() || prop.size() < 3 || prop.size() > 5)
            throw SourceError(PlaceOf(source, prop), "a prop is [kind, x, z, size, turn], the last two optional");
        // Keeps a pointer into the table of kinds, not a copy, so the table must outlive the
        // landscape and the functions that model it later.
        land.props.push_back({&Choose(PropKinds(), prop[0].Scalar(), "prop"),
                              {prop[1].as<float>(), prop[2].as<float>()},
                              ReadOr(prop[3], 1.0f),
                              ReadOr(prop[4], 0.0f)});
    }
}

Landscape ReadLandscape(const Source& source, const YAML::Node& entry)
{
    Landscape land;
    // The landscape's own initial values serve as the defaults for missing keys.
    land.level = ReadOr(entry["level"], land.level);
    land.hills = ReadOr(entry["hills"], land.hills);
    land.isPaved = ReadOr(entry["paved"], land.isPaved);
    land.seed = ReadOr(entry["seed"], land.seed);
    MapColors& c = land.colors;
    ReadColors(source, entry["colors"],
               {{"floor", &c.floor},
                {"land", &c.land},
                {"leaves", &c.leaves},
                {"wood", &c.wood},
                {"stone", &c.stone},
                {"accent", &c.accent},
                {"sky", &c.sky},
                {"horizon", &c.horizon},
                {"sun", &c.sun},
                {"ambient", &c.ambient}});
    ReadFloor(source, entry["floor"], land);
    ReadProps(source, entry["props"], land);

    std::vector<const PropKind*> scattered;
    for (const YAML::Node& kind : entry["scatter"])
        scattered.push_back(&Choose(PropKinds(), kind.Scalar(), "prop"));
    // Has to come after the floor and the placed props, since it measures its distances to both.
    // At the default density of 0.5, a small prop has a chance of 0.5 * 1.6 = 0.8 at each grid
    // point where it fits.
    land.Scatter(scattered, ReadOr(entry["density"], 0.5f));
    return land;
}

void AddWeather(Handle<Node> root, const MapColors& colors)
{
    Atmosphere& air = AddChild(root, "Sky")->AddComponent<Environment>()->atmosphere();
    air.skyTop = colors.sky;
    // Fog and horizon share one colour, so that distant land fades into the sky.
    air.skyHorizon = air.fogColor = colors.horizon;
    air.ambientSky = colors.ambient;
    // Light from below takes on some of the floor's colour and is darker than that from above.
    air.ambientGround = Shade(Color::Lerp(colors.ambient, colors.floor, 0.3f), 0.7f);
    air.fog = true;
    air.fogStart = FogStart;
    air.fogEnd = FogEnd;

    const Handle<Node> sun = AddChild(root, "Sun");
    sun->localEulerAngles(kSunAngles);
    sun->AddComponent<Light>()->color(colors.sun);
}

// Adds one flat box under the entire extent. It does not follow the hills.
void AddGround(Handle<Node> root, const Landscape& land)
{
    const Rect extent = land.Extent();
    const Handle<Node> ground = AddChild(root, "Ground", Vector3::up * land.level);
    // Falls back to the default layer if Find returns a lower number.
    ground->layer(Math::Max(Layers::Find("Ground"), Layers::Default));
    const Handle<BoxCollider> box = ground->AddComponent<BoxCollider>();
    // Centered half its thickness below the node, so the top of the box is exactly at the floor's
    // level.
    box->center({extent.center().x, -GroundThickness / 2, extent.center().y});
    box->size({extent.width, GroundThickness, extent.height});
}

/// Adds the meshes as assets of their own, which are made again only when the map's source changes.
Ref<Node> BuildTree(Pack& pack, const std::string& name, const std::shared_ptr<const Landscape>& land,
                    const std::string& recipe, const Place& place)
{
    const Ref<Node> root = Node::CreateDormant(name);
    const std::string navigation = kFolder + name + "/Floor.navmesh";
    // The function holds a share of the landscape, so it can run after this method has returned.
    pack.AddCostly(
        navigation, "navigation " + recipe, [land] { return NavMesh::Bake(land->Walkable()); }, place);
    root->AddComponent<NavSurface>()->mesh(pack.Link<NavMesh>(navigation, place));

    const Handle<Node> scenery = AddChild(root, "Scenery");
    for (const Rect tile : land->Tiles()) {
        // Counts the children added so far: Tile0, Tile1 and so on. The child must be added after
        // this, and the names depend on the order of Tiles.
        const std::string tileName = "Tile" + std::to_string(scenery->childCount());
        const std::string path = kFolder + name + "/" + tileName + ".mesh";
        // The tile is captured by value, since the loop's variable is gone by the time the
        // function may run. Its name in the recipe tells apart tiles of the same map.
        pack.AddCostly(
            path, tileName + " " + recipe, [land, tile] { return ToMesh(land->ModelTile(tile)); }, place);
        AddChild(scenery, tileName)->AddComponent<MeshRenderer>()->mesh(pack.Link<Mesh>(path, place));
    }
    AddGround(root, *land);
    AddWeather(root, land->colors);
    return root;
}

} // namespace

/// Makes a template of each map. docs/figures-and-maps.md describes the sources.
class MapMaker final : public Maker {
    void Make(Pack& pack, const Source& source) override
    {
        // Designs by name, filled from top to bottom, so a map can only be like one that stands
        // above it in the same source.
        std::map<std::string, YAML::Node> earlier;
        for (const auto& entry : ParseYaml(source)) {
            const std::string& name = entry.first.Scalar();
            const Place place = PlaceOf(source, entry.first);
            pack.Try(place, [&] {
                ExpectKeys(
                    source, entry.second,
                    {"like", "floor", "props", "scatter", "density", "colors", "level", "hills", "paved", "seed"});
                const YAML::Node design = WithLikeness(source, entry.second, earlier);
                // Recorded before the landscape is read, so later maps can still build on this
                // design if reading it fails. Emplace keeps the first design when a name appears
                // twice.
                earlier.emplace(name, design);
                const auto land = std::make_shared<const Landscape>(ReadLandscape(source, design));
                // The recipe is the merged design rather than the entry, so a change to the map
                // that this one is like alters it too.
                const Ref<Node> root = BuildTree(pack, name, land, YAML::Dump(design), place);
                pack.Add(kFolder + name + ".prefab", MakeRef<Template>(root), place);
            });
        }
    }
};

REGISTER_MAKER(MapMaker, "maps", ".yaml");

} // namespace orvex::pack
