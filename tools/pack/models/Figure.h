#pragma once

#include "tools/pack/models/Sculpt.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvex::pack {

struct Palette {
    Color skin{1, 0.82f, 0.68f};
    Color hair{0.42f, 0.26f, 0.16f};
    Color main{0.25f, 0.45f, 0.85f};
    Color trim{1, 0.8f, 0.3f};
    Color dark{0.2f, 0.19f, 0.28f};
    Color metal{0.82f, 0.86f, 0.93f};
    /// Eyes, gems and flames.
    Color glow{0.3f, 0.75f, 1};
};

/// What an author states about a figure.
struct FigureDesign {
    std::string build = "slim";
    std::string face = "human";
    std::string weapon = "none";
    std::vector<std::string> wears;
    Palette colors;
};

/// Every build has all of these, so that they can share clips. A parent comes before its children.
enum class Joint { Body, LegL, LegR, Torso, Tail, Head, ArmL, ArmR, Weapon };
inline constexpr size_t JointCount = 9;

struct JointInfo {
    std::string_view name;
    /// The first joint names itself.
    Joint parent;
};

inline constexpr std::array<JointInfo, JointCount> Joints{{
    {"Body", Joint::Body},
    {"LegL", Joint::Body},
    {"LegR", Joint::Body},
    {"Torso", Joint::Body},
    {"Tail", Joint::Torso},
    {"Head", Joint::Torso},
    {"ArmL", Joint::Torso},
    {"ArmR", Joint::Torso},
    {"Weapon", Joint::ArmR},
}};

/// A jointed figure that stands on the origin and faces +z. A hero is about 1.7 tall.
struct Figure {
    struct Limb {
        /// The rest pose within the parent.
        Vector3 position;
        Vector3 turn;
        Sculpt shape;
    };

    Limb& operator[](Joint joint) { return limbs[size_t(joint)]; }
    const Limb& operator[](Joint joint) const { return limbs[size_t(joint)]; }

    /// Where a joint is in the rest pose.
    Matrix4x4 PlacementOf(Joint joint) const;
    /// All limbs as one shape.
    Sculpt Assemble() const;

    std::array<Limb, JointCount> limbs;
    Palette colors;

    /// Within the head joint. Faces and hats are modelled on a unit ball and brought to this place and size.
    Vector3 headCenter;
    float headRadius = 0.36f;
    /// The chest's width, height and depth.
    Vector3 chest;
    /// Within either arm's joint.
    Vector3 hand;
    float weaponSize = 1;
    /// Within the weapon joint.
    Vector3 weaponTip{0, 0.2f, 0};
    float radius = 0.4f;
    /// The sets of moves that suit the build and the weapon.
    std::string gait = "walker";
    std::string fighting = "melee";
};

/// Raises an error that lists the choices when the design names an unknown piece.
Figure BuildFigure(const FigureDesign& design);

/// The pieces to choose from, by name. Each adds itself to a figure; the build comes first and sets its measures.
using FigurePieces = std::map<std::string, void (*)(Figure&), std::less<>>;
const FigurePieces& Builds();
const FigurePieces& Weapons();
const FigurePieces& Gear();

/// These are modelled on a head that is the unit ball.
using HeadPieces = std::map<std::string, void (*)(Sculpt&, const Palette&), std::less<>>;
const HeadPieces& Faces();
const HeadPieces& Headwear();

} // namespace orvex::pack
