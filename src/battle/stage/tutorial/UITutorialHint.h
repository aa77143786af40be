#pragma once

#include "battle/stage/scenario/UIDialogScreen.h"
#include "ui/utilities/ResizeFollow.h"

#include <functional>

namespace orvex {

/// The part of a lesson's hint that stands over the field, its words and the sign beside them. It keeps the place that
/// its template gives it where that covers none of the fight, and else moves to where it covers the least of it, by the
/// rule that places a lesson's box. It is placed before the box, which then keeps clear of where it went; the overlay
/// places it where no box shows.
class UITutorialHint final : public Component {
public:
    static void Describe(Type<UITutorialHint>& type);

    /// What a hint that moves costs what keeps clear of it, where it would draw: 0 where that loses nothing.
    using Judge = std::function<int(const List<Rect>& drawn)>;
    /// The places that a hint tries for `judge`, at most, among those where it lies over as little of the fight.
    static constexpr int JudgedPlaces = 8;

    /// Places the hints of the tutorial screen that shows, once a frame: each where it covers the least of the fight,
    /// and among such places, where it moves, the first that `judge` finds costs the least.
    static void PlaceShown(const Judge& judge = {});
    /// What a screen or a hint draws, on the screen: a label's lines, and the other graphics that show whole.
    static List<Rect> DrawnOnScreen(const Node& root);
    /// Where a label's lines stand on the screen, which may be far narrower than its box.
    static Rect InkOnScreen(const Label& label);
    /// How far its words stand moved aside from where they stand over its arrow, in screen pixels.
    Vector2 wordsMoved() const { return m_slid; }

private:
    void OnDisable() override;
    void Place(const Judge& judge);
    static UIDialogScreen::ClearPlacing::Choice Choose(const UIDialogScreen::ClearPlacing& placing,
                                                       const List<Rect>& drawn, const Judge& judge);
    /// Back to its place at rest, to be placed anew.
    void Unplace();
    /// The words and the arrow together again where the hint was placed, as its template stands them.
    void Unslide(float perUnit);
    /// Where the words lie over a fighter that stands above the card, they move aside, by the rule of `placing`
    /// within a words' width of `strip`, while the arrow keeps over the card and turns towards them.
    void SlideTheWords(UIDialogScreen::ClearPlacing placing, const Rect& strip, float perUnit);
    /// The hint's arrow: the sign in the node that its template names "Arrow", or none.
    Handle<Node> Arrow() const;

    /// A hint that points down at the cards keeps its middle over them, and over the middle half of the card of the
    /// party's member at `m_iCardOf` where that is 0 or more and the card shows.
    bool m_bOverTheCards = false;
    int m_iCardOf = -1;

    /// Where its layout puts it, in canvas units.
    std::optional<Vector2> m_restAt;
    /// How far it stands moved from there, in screen pixels, and whether a placing put it there.
    Vector2 m_moved;
    bool m_placed = false;
    /// The window, and its pixels a unit, that it was placed in: another shape places it anew from its rest, and so do
    /// the frames of a resize, as the fight's view follows a frame later.
    Vector2 m_placedIn;
    float m_placedScale = 0;
    ResizeFollow m_resize;
    int64_t m_placedFrame = -1;
    /// How far its words stand moved aside from the arrow, in screen pixels.
    Vector2 m_slid;
    /// What it was last placed among, and where: the same again places it the same.
    std::optional<std::pair<UIDialogScreen::ClearPlacing, UIDialogScreen::ClearPlacing::Choice>> m_lastPlacing;
};

} // namespace orvex
