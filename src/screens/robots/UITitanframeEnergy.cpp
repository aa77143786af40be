/*
 * Shows energy as a coloured percentage and as a battery whose cells are repainted pixel by pixel.
 * InitEnergy writes the label and hands the colour list to SetTexture, which finds each pixel's
 * cell through CellIndexOf and recolours those that belong to the cell art. The static methods
 * give callers the colour lists, states and colour counts, with EnergyCells behind the lists and
 * quotas.
 */
#include "screens/robots/UITitanframeEnergy.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/robots/RobotEnergyText.h"
#include "state/EnergyCells.h"

namespace orvex {

REFLECT(UITitanframeEnergy, Component)
{
    FIELDS(m_image, texture, m_txtEnergy, vStart, vEnd);
}

namespace {

// CellIndices holds each number from 0 to 19 once, so each colour of a full list reaches exactly
// one cell.
constexpr int Columns = 4, Rows = 5;

/// The colour index of each cell, by row from the bottom and column from the left.
constexpr int CellIndices[Rows][Columns] = {
    {19, 7, 10, 17}, {4, 11, 8, 5}, {18, 15, 3, 14}, {9, 12, 6, 1}, {13, 2, 16, 0},
};

/// Colours the way the engine compares them: the same within a squared distance below 1e-10.
bool SameColor(Color a, Color b)
{
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // One 8-bit step is 1/255, about 0.000015 when squared, so even neighbouring 8-bit shades
    // count as different.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

/// The light cell art, or a cell painted before.
bool IsCellPixel(Color pixel)
{
    if (pixel.a <= 0.5f)
        return false;
    if (pixel.r > 0.5f && pixel.g > 0.5f && pixel.b > 0.5f)
        return true;
    // A painted cell may no longer be light in all three channels; without this test the next
    // refresh would skip it and leave its old colour.
    return SameColor(pixel, EnergyCells::RedCell) || SameColor(pixel, EnergyCells::GreenCell) ||
           SameColor(pixel, EnergyCells::YellowCell);
}

} // namespace

List<Color> UITitanframeEnergy::GetColorArray(int iEnergy)
{
    return EnergyCells::GetColorArray(iEnergy);
}

List<Color> UITitanframeEnergy::GetDefault()
{
    return EnergyCells::GetDefault();
}

UITitanframeEnergy::STATE UITitanframeEnergy::GetState(int iEnergy)
{
    // Both ends are settled first, then the thresholds fall, so each test needs only a lower
    // bound: 69 gives MID and 29 gives VERY_LOW, which reaches down to 1.
    if (iEnergy >= 100)
        return STATE::FULL;
    if (iEnergy < 1)
        return STATE::EMPTY;
    if (iEnergy >= 70)
        return STATE::HIGH;
    if (iEnergy >= 50)
        return STATE::MID;
    if (iEnergy >= 30)
        return STATE::LOW;
    return STATE::VERY_LOW;
}

int UITitanframeEnergy::GetColorCount(STATE eState, eCOLOR eColor)
{
    // Has to be ruled out here, as the quota choice below treats whatever is neither red nor
    // yellow as green.
    if (eColor == eCOLOR::NONE)
        return 0;
    switch (eState) {
    // An empty battery is drawn with all its cells red, not without cells.
    case STATE::EMPTY: return eColor == eCOLOR::RED ? EnergyCells::CellCount : 0;
    case STATE::VERY_LOW:
    case STATE::LOW:
    case STATE::MID:
    case STATE::HIGH: {
        const EnergyCells::Quota quota = EnergyCells::QuotaOf(ToInt(eState));
        return eColor == eCOLOR::RED ? quota.red : eColor == eCOLOR::YELLOW ? quota.yellow : quota.green;
    }
    default: return eColor == eCOLOR::GREEN ? EnergyCells::CellCount : 0;
    }
}

void UITitanframeEnergy::InitEnergy(int iEnergy, const List<Color>& arColors)
{
    if (m_txtEnergy) {
        m_txtEnergy->text(Format("{0}%", iEnergy));
        const Color color = RobotEnergyText::FontColorOf(iEnergy);
        m_txtEnergy->color(color);
        if (m_txtEnergy->outline() > 0) {
            // The outline takes the cell colour that matches the font colour, with red for
            // anything but green and yellow.
            m_txtEnergy->outlineColor(color == RobotEnergyText::COLOR_DURABILITY_FONT_GREEN    ? EnergyCells::GreenCell
                                      : color == RobotEnergyText::COLOR_DURABILITY_FONT_YELLOW ? EnergyCells::YellowCell
                                                                                               : EnergyCells::RedCell);
        }
    }
    if (!arColors.IsEmpty())
        SetTexture(arColors);
}

int UITitanframeEnergy::CellIndexOf(int x, int y) const
{
    // Cells are measured from pixel 0, not from vStart. With vEnd.x at 212 the columns begin at 0,
    // 53, 106 and 159, so x = 60 lies in column 1; anything beyond the end stays in the last
    // column.
    const int width = static_cast<int>(vEnd.x), height = static_cast<int>(vEnd.y);
    int column = 0;
    while (column < Columns - 1 && x >= (column + 1) * width / Columns)
        ++column;
    int row = 0;
    while (row < Rows - 1 && y >= (row + 1) * height / Rows)
        ++row;
    return CellIndices[row][column];
}

void UITitanframeEnergy::SetTexture(const List<Color>& arColors)
{
    if (!texture)
        return;
    // The art is shared by every gauge; each paints a copy of its own.
    if (!m_painted) {
        // Made once; later calls paint over the colours of the call before.
        m_painted = MakeRef<Texture>(texture->width(), texture->height());
        m_painted->SetPixels(texture->GetPixels());
    }
    for (int y = static_cast<int>(vStart.y); y < static_cast<int>(vEnd.y); ++y) {
        for (int x = static_cast<int>(vStart.x); x < static_cast<int>(vEnd.x); ++x) {
            const int cell = CellIndexOf(x, y);
            // A list shorter than the grid leaves the remaining cells alone: five colours repaint
            // cells 0 to 4.
            if (cell < arColors.Count() && IsCellPixel(m_painted->GetPixel(x, y)))
                m_painted->SetPixel(x, y, arColors[cell]);
        }
    }
    const Ref<Sprite>& old = m_image->sprite();
    // Copied before the sprite is replaced, so the gauge keeps its crop of the texture.
    const Rect rect = old ? old->rect() : Rect{0, 0, float(m_painted->width()), float(m_painted->height())};
    m_image->sprite(MakeRef<Sprite>(m_painted, rect, Vector2{0, 1}));
}

} // namespace orvex
