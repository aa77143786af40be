#pragma once

#include "tools/pack/Recipes.h"
#include "tools/pack/pictures/Painting.h"

#include <string>
#include <vector>

namespace orvex::pack {

/// A picture as its recipe describes it: layers of a shape and a glyph each.
struct Picture {
    enum class EShape { RECT, CIRCLE, DIAMOND, HEXAGON, TRIANGLE, STAR };
    enum class EGradient { VERTICAL, HORIZONTAL, DIAGONAL, RADIAL };

    /// Pixels from each edge.
    struct Edges {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    struct Layer {
        Edges inset;
        float opacity = 1;
        /// Degrees clockwise.
        float turn = 0;

        EShape shape = EShape::RECT;
        float radius = 0;
        float blur = 0;
        std::vector<Color> fill;
        EGradient gradient = EGradient::VERTICAL;
        std::vector<Color> stroke;
        float strokeWidth = 0;

        std::string emoji;
        std::string icon;
        std::string text;
        std::vector<Color> color;
        std::vector<Color> shadow;
        float scale = 1;
    };

    int width = 0;
    int height = 0;
    Edges slice;
    bool isTiled = false;
    std::vector<Layer> layers;

    static Picture From(const Recipe& recipe);

    Painting Paint() const;
};

} // namespace orvex::pack
