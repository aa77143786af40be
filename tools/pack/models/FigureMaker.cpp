/*
 * Turns figure files into templates and portraits in two phases. Make reads states and moves into
 * the shared m_moves, builds a Figure for each entry, hands its pictures to the pack and keeps an
 * Order. Finish then makes a node tree for each Order, and asks m_moves for a controller only at
 * that point, so that moves read after a figure still count. Each figure runs inside its own
 * Pack::Try, with its own place.
 */
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"
#include "platform/render/Sprite.h"
#include "platform/render/WeaponTrail.h"
#include "tools/pack/Maker.h"
#include "tools/pack/models/Models.h"
#include "tools/pack/models/Moves.h"
#include "tools/pack/models/Portrait.h"

namespace orvex::pack {

namespace {

const std::string kFolder = "Figures/";

struct Order {
    std::string name;
    Place place;
    Figure figure;
    float size = 1;
    std::string shader;
};

FigureDesign ReadDesign(const Source& source, const YAML::Node& entry)
{
    FigureDesign design;
    // The design's own default is handed in as the fallback, so FigureDesign stays the one list of
    // defaults.
    design.build = ReadOr(entry["build"], design.build);
    design.face = ReadOr(entry["face"], design.face);
    design.weapon = ReadOr(entry["weapon"], design.weapon);
    design.wears = ReadOr(entry["wears"], design.wears);
    Palette& c = design.colors;
    ReadColors(source, entry["colors"],
               {{"skin", &c.skin},
                {"hair", &c.hair},
                {"main", &c.main},
                {"trim", &c.trim},
                {"dark", &c.dark},
                {"metal", &c.metal},
                {"glow", &c.glow}});
    return design;
}

/// `paths` is one path or a list of them.
void AddPortraits(Pack& pack, const YAML::Node& paths, const std::string& recipe, Ref<Texture> (*draw)(const Figure&),
                  const Order& order)
{
    if (!paths)
        return;
    // The lambda copies the figure. The order is a reference into m_orders, whose elements can
    // move when a later figure makes the vector grow.
    for (const std::string& path :
         paths.IsScalar() ? std::vector{paths.Scalar()} : paths.as<std::vector<std::string>>())
        pack.AddCostly(
            path, recipe, [draw, figure = order.figure] { return MakeRef<Sprite>(draw(figure)); }, order.place);
}

/// Returns the node of each joint.
std::array<Handle<Node>, JointCount> AddJoints(Handle<Node> root, const Order& order)
{
    const Handle<Node> rig = AddChild(root, kRigName);
    rig->localScale(Vector3::one * order.size);
    const Ref<Material> material = MakeRef<Material>(order.shader);
    if (!material->shader())
        Fail("there is no shader '" + order.shader + "'");

    std::array<Handle<Node>, JointCount> joints;
    for (size_t i = 0; i < JointCount; ++i) {
        const Figure::Limb& limb = order.figure.limbs[i];
        // The parent's node exists by now thanks to the order of Joints: ArmR is at 7 and Weapon
        // at 8.
        const Handle<Node> parent = i == 0 ? rig : joints[size_t(Joints[i].parent)];
        joints[i] = AddChild(parent, std::string(Joints[i].name), limb.position);
        joints[i]->localEulerAngles(limb.turn);
        // A joint without a shape keeps its node, which its children hang from, but draws nothing.
        if (limb.shape.empty())
            continue;
        const Handle<MeshRenderer> renderer = joints[i]->AddComponent<MeshRenderer>();
        renderer->mesh(ToMesh(limb.shape));
        renderer->sharedMaterial(material);
    }
    return joints;
}

Ref<Node> BuildTree(const Order& order, Ref<AnimatorController> controller)
{
    const Figure& figure = order.figure;
    const Ref<Node> root = Node::CreateDormant(order.name);
    root->AddComponent<Animator>()->controller(std::move(controller));

    const Handle<Node> weapon = AddJoints(root, order)[size_t(Joint::Weapon)];
    AddChild(weapon, "WeaponBottom");
    AddChild(weapon, "WeaponTop", figure.weaponTip);
    const Handle<WeaponTrail> trail = weapon->AddComponent<WeaponTrail>();
    // The trail leaves out the part near the grip: for a tip at 0.9 it runs from 0.27 to 0.9.
    trail->SetBlade(figure.weaponTip * 0.3f, figure.weaponTip);
    trail->color(Shade(figure.colors.glow, 1.3f).WithAlpha(0.8f));

    // The rig carries the size, but the nodes and the collider below hang from the root, so they
    // are scaled by hand. For the slim build at size 1 the head's centre is at 1.30 and the height
    // is 1.30 + 0.42 = 1.72. The factor 1.2 leaves some room above the bare ball.
    const float head = figure.PlacementOf(Joint::Head).MultiplyAffine(figure.headCenter).y;
    const float height = (head + figure.headRadius * 1.2f) * order.size;
    const float radius = figure.radius * order.size;
    AddChild(root, "Height", Vector3::up * (height + 0.15f));
    AddChild(root, "Center", Vector3::up * (height / 2));
    AddChild(root, "Shadow")->AddComponent<Projector>()->diameter(radius * 3.2f);

    const Handle<CapsuleCollider> collider = root->AddComponent<CapsuleCollider>();
    // Half the height up, so that the capsule stands on the ground.
    collider->center(Vector3::up * (height / 2));
    collider->radius(radius);
    collider->height(height);
    return root;
}

} // namespace

/// Makes a template of each figure, and its portraits. docs/figures-and-maps.md describes the sources.
class FigureMaker final : public Maker {
    void Make(Pack& pack, const Source& source) override
    {
        const YAML::Node file = ParseYaml(source);
        ExpectKeys(source, file, {"figures", "states", "moves"});
        m_moves.ReadStates(source, file["states"]);
        m_moves.ReadSets(pack, source, file["moves"]);

        // Holds the designs of this file's figures so far, so an entry can be like one above it
        // but not one below.
        std::map<std::string, YAML::Node> earlier;
        for (const auto& entry : file["figures"]) {
            const Place place = PlaceOf(source, entry.first);
            pack.Try(place, [&] {
                ExpectKeys(
                    source, entry.second,
                    {"like", "build", "face", "wears", "weapon", "colors", "size", "shader", "portrait", "picture"});
                const YAML::Node design = WithLikeness(source, entry.second, earlier);
                // Kept before BuildFigure can throw, so that figures like this one still find it.
                earlier.emplace(entry.first.Scalar(), design);

                // The reference holds only until the next emplace_back, so it must not outlive
                // this pass.
                const Order& order = m_orders.emplace_back(
                    Order{entry.first.Scalar(), place, BuildFigure(ReadDesign(source, design)),
                          ReadOr(design["size"], 1.0f), ReadOr<std::string>(design["shader"], "Character/Glow")});
                // The path comes from the entry itself and not from the design, so a figure that
                // is like another does not claim the same picture. The recipe does hold the whole
                // design, and its first word keeps faces and whole figures apart.
                AddPortraits(pack, entry.second["portrait"], "face " + YAML::Dump(design), DrawFace, order);
                AddPortraits(pack, entry.second["picture"], "whole " + YAML::Dump(design), DrawWhole, order);
            });
        }
    }

    void Finish(Pack& pack) override
    {
        for (const Order& order : m_orders) {
            pack.Try(order.place, [&] {
                const auto controller = m_moves.ControllerFor(pack, order.figure.gait, order.figure.fighting);
                pack.Add(kFolder + order.name + ".prefab", MakeRef<Template>(BuildTree(order, controller)),
                         order.place);
            });
        }
    }

    Moves m_moves;
    std::vector<Order> m_orders;
};

REGISTER_MAKER(FigureMaker, "figures", ".yaml");

} // namespace orvex::pack
