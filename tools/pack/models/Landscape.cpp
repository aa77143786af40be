/*
 * Shapes a map's land from the strips of its floor. Nearly everything follows from the distance to
 * that floor: height, colour, which tiles and cells exist, and where props may stand. Floor must
 * be filled before the other methods are called, and Scatter must run before ModelTile and
 * Walkable if its props are to appear in them. The ground's noise depends only on the seed and the
 * place, so tiles modelled separately, in any order, agree along their borders.
 */
#include "tools/pack/models/Landscape.h"

#include "platform/runtime/Random.h"

namespace orvex::pack {

namespace {

constexpr float CellSize = 2;
/// The land stays level this far around the floor, and then rises over this distance.
constexpr float Verge = 3;
constexpr float Hillside = 16;
/// Scattered props stand on a grid of this spacing, shaken.
constexpr float ScatterSpacing = 2.4f;
// Tall props keep this far from the floor's edge, plus their own radius.
constexpr float TallPropDistance = 4.5f;
// Scattered props that are not tall lie no farther out than this.
constexpr float SmallPropDistance = 7;
// Must be even, because AddDisc takes two sides at a time.
constexpr int DiscSides = 24;

/// A number in 0..1 that depends only on its arguments.
float Noise(int seed, int x, int y)
{
    // A fresh source for each call means that the order of calls cannot matter. The casts through
    // uint32_t keep a negative coordinate to 32 bits; without them, -1 would set all the bits
    // above as well.
    return RandomSource((uint64_t(seed) << 42) ^ (uint64_t(uint32_t(x)) << 21) ^ uint32_t(y)).value();
}

/// Changes gently, over about one unit.
float SmoothNoise(int seed, Vector2 place)
{
    // Rounds down rather than towards zero, so the share within the cell stays in 0..1 for
    // negative places too: -0.3 lies in cell -1 at 0.7.
    const int x = Math::FloorToInt(place.x);
    const int y = Math::FloorToInt(place.y);
    const auto row = [&](int at) {
        return Math::SmoothStep(Noise(seed, x, at), Noise(seed, x + 1, at), place.x - float(x));
    };
    return Math::SmoothStep(row(y), row(y + 1), place.y - float(y));
}

Vector3 AtHeight(Vector2 place, float height)
{
    return {place.x, height, place.y};
}

/// A corner of the ground's grid, shaken so that the grid does not show.
Vector3 GroundCorner(const Landscape& land, int x, int y)
{
    // The shake is at most 0.5 along each axis, a quarter of a cell, so neighbouring corners
    // cannot swap places. Near a paved floor corners stay put to keep the slabs square. Height is
    // taken after the shake, so that the corner lies on the land's surface.
    Vector2 place = Vector2(float(x), float(y)) * CellSize;
    if (!land.isPaved || land.DistanceToFloor(place) > Verge)
        place += Vector2(Noise(land.seed + 1, x, y) - 0.5f, Noise(land.seed + 2, x, y) - 0.5f) * (CellSize * 0.5f);
    return AtHeight(place, land.HeightAt(place));
}

Color GroundColor(const Landscape& land, Vector2 place)
{
    const float distance = land.DistanceToFloor(place);
    const float patches = SmoothNoise(land.seed + 3, place / 7);
    const Color wild = Color::Lerp(land.colors.land, land.colors.leaves,
                                   patches * 0.3f + 0.35f * Math::InverseLerp(0, Landscape::Margin, distance));
    // The patches shift the border between floor and wild land by up to half a unit either way, so
    // it looks ragged. With patches at 0.5, the colours are mixed evenly at distance -1 and fully
    // wild from 0.2.
    return Color::Lerp(land.colors.floor, wild, Math::InverseLerp(-2.2f, 0.2f, distance + patches - 0.5f));
}

void ModelCell(const Landscape& land, int x, int y, Sculpt& shape)
{
    const Vector2 middle = Vector2(float(x) + 0.5f, float(y) + 0.5f) * CellSize;
    const float distance = land.DistanceToFloor(middle);
    if (distance > Landscape::Margin)
        return;

    const Vector3 corners[] = {GroundCorner(land, x, y), GroundCorner(land, x, y + 1), GroundCorner(land, x + 1, y + 1),
                               GroundCorner(land, x + 1, y)};
    // Picks the diagonal that splits the cell, so that the splits form no pattern. With 0 the
    // triangles are corners 0 1 2 and 2 3 0, with 1 they are 1 2 3 and 3 0 1. Both keep the same
    // winding.
    const int first = Noise(land.seed + 4, x, y) < 0.5f ? 0 : 1;
    for (const int half : {0, 2}) {
        const Vector3 a = corners[first + half];
        const Vector3 b = corners[(first + half + 1) % 4];
        const Vector3 c = corners[(first + half + 2) % 4];
        const Vector3 center = (a + b + c) / 3;
        // Both halves of a slab get the same noise and so one shade, over a checkerboard of 0.88
        // and 0.96. Elsewhere half enters the seed, and each triangle gets its own shade.
        if (land.isPaved && distance < 1)
            shape.Triangle(a, b, c,
                           Shade(land.colors.floor, ((x + y) & 1 ? 0.88f : 0.96f) + 0.04f * Noise(land.seed, x, y)));
        else
            shape.Triangle(
                a, b, c, Shade(GroundColor(land, {center.x, center.z}), 0.95f + 0.05f * Noise(land.seed + half, x, y)));
    }
}

void ModelProp(const Landscape& land, const Landscape::Prop& prop, Sculpt& shape)
{
    // A copy, so that the tint of the leaves stays with this prop.
    MapColors colors = land.colors;
    const float shade = 0.86f + 0.22f * SmoothNoise(land.seed + 5, prop.position);
    colors.leaves = Shade(colors.leaves, shade);
    Sculpt model;
    prop.kind->model(model, colors);

    // Nothing casts shadows as the game runs, so a prop on level ground brings its own.
    if (prop.kind->radius > 0 && land.DistanceToFloor(prop.position) < Verge - prop.kind->radius) {
        // Uses the same test as ModelCell, so the shadow darkens the colour that lies under the
        // prop.
        const Color ground = land.isPaved && land.DistanceToFloor(prop.position) < 1 ? land.colors.floor
                                                                                     : GroundColor(land, prop.position);
        // Raised by 0.012 so that it does not coincide with the ground, and turned to face up. The
        // radius leaves out the prop's size, because the matrix below scales the whole model.
        model.Spot({0, 0.012f, 0}, Vector2::one * (prop.kind->radius * 1.15f + 0.25f), Shade(ground, 0.76f),
                   {-90, 0, 0});
    }
    shape.Append(model, Matrix4x4::TRS(AtHeight(prop.position, land.HeightAt(prop.position)),
                                       Quaternion::Euler(0, prop.turn, 0), Vector3::one * prop.size));
}

void AddDisc(NavSource& source, Vector3 center, float radius)
{
    const auto rim = [&](int i) {
        return center + Quaternion::Euler(0, 360.0f * float(i) / DiscSides, 0) * Vector3(0, 0, radius);
    };
    // Adds twelve four-sided pieces of 30 degrees each, all sharing the center.
    for (int i = 0; i < DiscSides; i += 2)
        source.AddFloor(center, rim(i), rim(i + 1), rim(i + 2));
}

} // namespace

float Landscape::DistanceToFloor(Vector2 place) const
{
    float distance = Math::Infinity;
    for (const Strip& strip : floor) {
        const Vector2 along = strip.to - strip.from;
        // The share of the way along the strip at which the nearest point lies. For a strip from
        // (0, 0) to (10, 0) with radius 2, the place (4, 5) gives 40 of 100, so the nearest point
        // is (4, 0) and the distance 5 - 2 = 3. For a disc, along is zero and the nearest point is
        // its center.
        const float share = Math::InverseLerp(0, along.sqrMagnitude(), Vector2::Dot(place - strip.from, along));
        distance = Math::Min(distance, Vector2::Distance(place, strip.from + along * share) - strip.radius);
    }
    return distance;
}

float Landscape::HeightAt(Vector2 place) const
{
    // Zero up to Verge, a half at distance 11 and full from 19 on. There the land stands between
    // 0.35 and 1 times hills above the floor.
    const float rise = Math::SmoothStep(0, 1, (DistanceToFloor(place) - Verge) / Hillside);
    return level + hills * rise * (0.35f + 0.65f * SmoothNoise(seed, place / 9));
}

Rect Landscape::Extent() const
{
    // Needs at least one strip.
    Vector2 min = floor.front().from;
    Vector2 max = min;
    for (const Strip& strip : floor) {
        const Vector2 reach = Vector2::one * (strip.radius + Margin);
        min = Vector2::Min(min, Vector2::Min(strip.from, strip.to) - reach);
        max = Vector2::Max(max, Vector2::Max(strip.from, strip.to) + reach);
    }
    // Rounds outwards to multiples of TileSize: -30 becomes -48 and 30 becomes 48. As a tile is 12
    // cells wide, borders of tiles are also borders of cells.
    return Rect::MinMax(Vector2(std::floor(min.x / TileSize), std::floor(min.y / TileSize)) * TileSize,
                        Vector2(std::ceil(max.x / TileSize), std::ceil(max.y / TileSize)) * TileSize);
}

std::vector<Rect> Landscape::Tiles() const
{
    const Rect extent = Extent();
    std::vector<Rect> tiles;
    for (float y = extent.yMin(); y < extent.yMax(); y += TileSize) {
        for (float x = extent.xMin(); x < extent.xMax(); x += TileSize) {
            const Rect tile(x, y, TileSize, TileSize);
            // No point of a tile is farther from its center than half the diagonal, about 17, so a
            // tile with land in it is never dropped.
            if (DistanceToFloor(tile.center()) < Margin + tile.size().magnitude() / 2)
                tiles.push_back(tile);
        }
    }
    return tiles;
}

void Landscape::Scatter(const std::vector<const PropKind*>& kinds, float density)
{
    if (kinds.empty())
        return;
    // Only props that stood here before count as crowding. Scattered ones are kept apart by the
    // grid alone.
    const std::vector<Prop> placed = props;
    const Rect extent = Extent();
    RandomSource random{uint64_t(seed)};
    for (float y = extent.yMin(); y < extent.yMax(); y += ScatterSpacing) {
        for (float x = extent.xMin(); x < extent.xMax(); x += ScatterSpacing) {
            const Prop prop{kinds[random.Range(0, int(kinds.size()))],
                            Vector2(x, y) + random.insideUnitCircle() * (ScatterSpacing * 0.45f),
                            random.Range(0.75f, 1.3f), random.Range(0.0f, 360.0f)};
            const float radius = prop.kind->radius * prop.size;
            const float distance = DistanceToFloor(prop.position);
            // Distances are from the floor's edge. Small solid props stay their radius away, so
            // they do not reach onto the floor; those without a radius may lie up to 2 units
            // inside it.
            const float nearest = prop.kind->isTall ? TallPropDistance + radius : radius > 0 ? radius : -2;
            const float farthest = prop.kind->isTall ? Margin - CellSize : SmallPropDistance;
            const bool isCrowded = std::ranges::any_of(placed, [&](const Prop& other) {
                return Vector2::Distance(prop.position, other.position) < radius + other.kind->radius * other.size + 1;
            });
            // Far trees only fill the horizon, and few do for that.
            const float chance = density * (prop.kind->isTall ? Math::Lerp(1.2f, 0.3f, distance / Margin) : 1.6f);
            // The random number is drawn first, before a failed test can cut the condition short.
            // A rejected prop thus uses up as many numbers as an accepted one, and placing a prop
            // by hand changes only its surroundings.
            if (random.value() < chance && distance >= nearest && distance <= farthest && !isCrowded)
                props.push_back(prop);
        }
    }
}

Sculpt Landscape::ModelTile(Rect tile) const
{
    Sculpt shape;
    for (const Prop& prop : props) {
        // A prop belongs to the tile that holds its position, even if its model reaches over the
        // border.
        if (tile.Contains(prop.position))
            ModelProp(*this, prop, shape);
    }
    // Borders of tiles are whole numbers of cells, so rounding only removes float error. The cell
    // that starts at the far border is left to the next tile.
    for (int y = Math::RoundToInt(tile.yMin() / CellSize); float(y) * CellSize < tile.yMax(); ++y) {
        for (int x = Math::RoundToInt(tile.xMin() / CellSize); float(x) * CellSize < tile.xMax(); ++x)
            ModelCell(*this, x, y, shape);
    }
    return shape;
}

NavSource Landscape::Walkable() const
{
    NavSource source;
    for (const Strip& strip : floor) {
        const Vector3 from = AtHeight(strip.from, level);
        const Vector3 to = AtHeight(strip.to, level);
        const Vector3 right = Vector3::Cross(Vector3::up, to - from).normalized() * strip.radius;
        // Discs round off the ends. Strips of one path share a point, so the disc there also fills
        // the corner between them.
        AddDisc(source, from, strip.radius);
        if (from != to) {
            AddDisc(source, to, strip.radius);
            source.AddFloor(from - right, to - right, to + right, from + right);
        }
    }
    for (const Prop& prop : props) {
        const float radius = prop.kind->radius * prop.size;
        // Only props that reach onto the floor matter. Scatter keeps solid props at least their
        // radius away, so in practice these are the ones placed by hand.
        if (radius > 0 && DistanceToFloor(prop.position) < radius)
            source.obstacles.Add({AtHeight(prop.position, level), radius});
    }
    return source;
}

} // namespace orvex::pack
