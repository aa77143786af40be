#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/Component.h"

namespace orvex {

class Image;
class Label;
class Texture;

/// A robot's energy as a percentage and a battery of twenty cells in red, yellow and green. The robot keeps where each
/// colour lies, so that the picture holds still between refreshes. It paints a copy of its art, never the art itself.
class UITitanframeEnergy final : public Component {
public:
    static void Describe(Type<UITitanframeEnergy>& type);

    ENUM(STATE, EMPTY = 0, VERY_LOW = 10, LOW = 30, MID = 50, HIGH = 70, FULL = 100);
    ENUM(eCOLOR, NONE, RED, YELLOW, GREEN);

    /// An empty list leaves the cells as they are.
    void InitEnergy(int iEnergy, const List<Color>& arColors);
    /// Twenty colours, one for each cell.
    void SetTexture(const List<Color>& arColors);

    static List<Color> GetColorArray(int iEnergy);
    static List<Color> GetDefault();
    static STATE GetState(int iEnergy);
    static int GetColorCount(STATE eState, eCOLOR eColor);
    /// The cell that a pixel of the art lies in, as an index of the colour list.
    int CellIndexOf(int x, int y) const;

    const Ref<Texture>& paintedTexture() const { return m_painted; }

private:
    Handle<Image> m_image;
    Ref<Texture> texture;
    Handle<Label> m_txtEnergy;
    Vector2 vStart{18, 18};
    Vector2 vEnd{212, 253};
    Ref<Texture> m_painted;
};

} // namespace orvex
