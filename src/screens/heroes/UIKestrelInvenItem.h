#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Character;
class KestrelData;
class Label;
class Slider;
class UIAsyncSprite;
class UIKestrelIcon;

/// The inventory's cell: a hero card with the hero's name, series and pieces, for an owned hero or a table row.
class UIKestrelInvenItem final : public Component {
public:
    static constexpr int SummonGold = 5000;

    static void Describe(Type<UIKestrelInvenItem>& type);

    void InitKestrel(const Ref<Character>& hero);
    void InitKestrelData(const Ref<const KestrelData>& kestrelData);
    void InitKestrel(std::string_view szName, int iCurPiece, int iMaxPiece, bool bHasKestrel, int iEnchantGrade);
    void OnClickKestrel();

    int charID() const { return m_iCharID; }

private:
    void ShowSeries(const KestrelData& row);

    Handle<UIKestrelIcon> m_compIcon;
    int m_iCharID = 0;
    Handle<Label> m_txtKestrelName;
    Handle<UIAsyncSprite> m_sprSeriesMark;
    Handle<Node> m_objDarkBG, m_objDarkOver;
    Handle<Slider> m_sliderPiece;
    Handle<Label> m_txtPiece;
    Handle<Node> m_objPieceFull, m_objKestrelGet;
    Handle<Label> m_txtKestrelGetPrice;
};

} // namespace orvex
