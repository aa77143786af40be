#pragma once

#include "platform/navigation/NavMesh.h"
#include "tools/pack/models/Props.h"

#include <vector>

namespace orvex::pack {

/// A level floor to walk on, in a hilly land with props. A Vector2 here is a place on the ground: x and z.
struct Landscape {
    /// The floor around a line; a disc when both ends are the same.
    struct Strip {
        Vector2 from;
        Vector2 to;
        float radius = 0;
    };

    struct Prop {
        const PropKind* kind = nullptr;
        Vector2 position;
        float size = 1;
        float turn = 0;
    };

    /// How far the land reaches beyond the floor.
    static constexpr float Margin = 26;
    /// The side of the squares that the land is cut into, so that a camera can leave out those it does not see.
    static constexpr float TileSize = 24;

    /// Negative on the floor.
    float DistanceToFloor(Vector2 place) const;
    float HeightAt(Vector2 place) const;
    /// The box around the land, in whole tiles.
    Rect Extent() const;
    /// The squares that hold any land.
    std::vector<Rect> Tiles() const;

    /// Adds props of these kinds at random: none that blocks the way on the floor, and tall ones only far from it.
    void Scatter(const std::vector<const PropKind*>& kinds, float density);

    Sculpt ModelTile(Rect tile) const;
    NavSource Walkable() const;

    std::vector<Strip> floor;
    std::vector<Prop> props;
    MapColors colors;
    /// The height of the floor, and of the hills above it.
    float level = 0;
    float hills = 4;
    /// The floor is laid with square slabs.
    bool isPaved = false;
    int seed = 1;
};

} // namespace orvex::pack
