/*
 * Builds a figure from a design and answers where its joints are. BuildFigure depends on the order
 * of its steps: the palette, then the build, whose measures the weapon and gear read, then the
 * head.
 */
#include "tools/pack/models/Figure.h"

#include "tools/pack/models/Choice.h"

namespace orvex::pack {

Matrix4x4 Figure::PlacementOf(Joint joint) const
{
    const Limb& limb = (*this)[joint];
    const Matrix4x4 local = Matrix4x4::TRS(limb.position, Quaternion::Euler(limb.turn), Vector3::one);
    // Climbs to Body, where it has to stop, as Body names itself as its parent.
    return joint == Joint::Body ? local : PlacementOf(Joints[size_t(joint)].parent) * local;
}

Sculpt Figure::Assemble() const
{
    Sculpt whole;
    for (size_t i = 0; i < JointCount; ++i)
        whole.Append(limbs[i].shape, PlacementOf(Joint(i)));
    return whole;
}

Figure BuildFigure(const FigureDesign& design)
{
    Figure figure;
    figure.colors = design.colors;
    Choose(Builds(), design.build, "build")(figure);
    Choose(Weapons(), design.weapon, "weapon")(figure);

    Sculpt head;
    Choose(Faces(), design.face, "face")(head, design.colors);
    for (const std::string& name : design.wears) {
        if (Headwear().contains(name))
            Headwear().at(name)(head, design.colors);
        else if (Gear().contains(name))
            Gear().at(name)(figure);
        else
            Fail("nobody wears '" + name + "'; choose from " + ListChoices(Headwear()) + ", " + ListChoices(Gear()));
    }
    // The head waits until here because headwear adds to it too.
    figure[Joint::Head].shape.Append(head, Matrix4x4::TRS(figure.headCenter, {}, Vector3::one * figure.headRadius));
    return figure;
}

} // namespace orvex::pack
