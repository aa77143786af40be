#pragma once

#include "tools/pack/models/Sculpt.h"

#include <map>
#include <string>

namespace orvex::pack {

struct MapColors {
    /// The middle of the walkable floor, and the land around it.
    Color floor{0.8f, 0.7f, 0.5f};
    Color land{0.44f, 0.68f, 0.34f};
    Color leaves{0.27f, 0.58f, 0.3f};
    Color wood{0.48f, 0.33f, 0.22f};
    Color stone{0.63f, 0.65f, 0.7f};
    /// Flowers, crystals, roofs and lamps.
    Color accent{1, 0.52f, 0.45f};
    Color sky{0.25f, 0.5f, 0.9f};
    Color horizon{0.76f, 0.88f, 0.96f};
    Color sun{1, 0.95f, 0.85f};
    Color ambient{0.56f, 0.6f, 0.7f};
};

struct PropKind {
    /// Models the prop standing on the origin.
    void (*model)(Sculpt& shape, const MapColors& colors);
    /// Of the circle that nobody can enter; 0 for what is walked over.
    float radius;
    /// It would hide figures from a camera behind it, and so is scattered only well away from the floor.
    bool isTall;
};

const std::map<std::string, PropKind>& PropKinds();

} // namespace orvex::pack
