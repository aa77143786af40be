#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/List.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace orvex {

class GridLayout;
class Label;
class Mask;
class Node;
class ScrollView;

/// Each shown node's place in the order of drawing, from back to front: the canvases as they are drawn, and in each
/// its tree, parents before children and siblings in order.
std::unordered_map<const Node*, int> DrawOrder();

/// What a player should never see, each with its node's path: a raw text id, a character that no font has, text cut off
/// by its box, a missing picture, a control outside the screen, and children that spill out of a row or column.
List<std::string> FindScreenFaults();

/// The size that a text is drawn at on its canvas: the size that it is fitted to in its box, times the scale of every
/// node from it up to the canvas, as a card drawn at its design size and scaled down draws its texts smaller with it. A
/// node that a playing clip is still scaling counts at the scale that the clip leaves it at, and one that a loop scales
/// at the loop's smallest.
float DrawnFontSize(const Label& label);

/// Something that does not fit the screen's shape: the window it is in (the focus window, else the canvas), the path of
/// its node, and what is wrong.
struct LayoutFault {
    std::string window;
    std::string path;
    std::string what;
};

/// The screen faults, and besides them: a shown text, control or scroll view outside the screen or cut off by a parent
/// that does not scroll, a gauge cut by the screen's edge, a text drawn smaller than the smallest text of the design or
/// shrunk to it from a larger size, two controls that take taps over each other (or nodes whose pointer entries take
/// them) or one whose mark past its box, as a new mark on its corner, touches the other, a control under another that
/// takes its taps, a picture that lets the pointer through over part of a control that takes taps, a picture or a text
/// that an anchor lays over a text of its cell or a text that it lays past its cell's frame (unless one of them, or a
/// node above it in the cell, has `tag="Cover"`), a popup whose frame runs past the screen, a popup or notice under the
/// dimming of another layer, a grid's card larger than the view that scrolls it, and a button's or a tab's text that
/// reaches its top or its foot, or into its padding at its sides.
List<LayoutFault> FindLayoutFaults();

/// Of the layout faults, those of the texts alone: a raw text id, a character that no font has, a text too long for its
/// box, outside the screen or cut off by a parent that does not scroll, a word broken between its characters, a text
/// drawn smaller than the smallest text of the design or shrunk to it from a larger size, a text that reaches under a
/// picture that an anchor lays over its cell (a lock on a tab's corner) or past its cell's frame, and a button's or a
/// tab's text that reaches its top or its foot, as a name in two lines that fill it, or into its padding at its sides.
/// What a language's longer words do to a screen.
List<LayoutFault> FindTextFaults();

/// A rectangle in the node's space, on the screen.
Rect OnScreen(const Node& node, Rect local);
/// What the mask lets be seen, on the screen: less than its box where a scroll view cuts its row at its marks.
Rect ClipOnScreen(const Mask& mask);
/// Where a scroll view shows what it scrolls, on the screen: its viewport, less what the viewport's mask cuts at the
/// marks and beside a page.
Rect ShownOnScreen(const ScrollView& view);

/// A band across a window that holds nothing that it shows, and where it lies.
struct EmptyBand {
    float height = 0;
    std::string_view where;
    /// The height of the room that the window's outermost layout gives what it shows.
    float room = 0;
};

/// Which lists count as filling their room: those in a well, whose frame shows the room, or also every list that
/// scrolls up and down, whose rows leave empty only the rows that are not there.
enum class ListRoom { InAWell, Every };

/// The tallest band across the window, in its canvas's units, that holds none of the things it shows: between two of
/// them, or between the top or the foot of the room that its outermost layout gives them and the first or the last of
/// them. What it shows are its texts, pictures (one that keeps its shape as large as it is drawn), controls, its
/// figures as large as they are drawn and the room of a list that `lists` names, which its rows fill as far as there
/// are rows; a frame or a skin shows nothing of its own, so that a panel's empty inside is a band. A list that stands
/// in the middle of a tall screen leaves its bands above and below it, as a list that leaves a gap in its middle leaves
/// one there.
EmptyBand LargestEmptyBand(std::string_view window, ListRoom lists = ListRoom::InAWell);
/// The same for a window's root.
EmptyBand LargestEmptyBand(const Node& root, ListRoom lists = ListRoom::InAWell);

/// The largest band empty within one of a window's cards, and the card's path.
struct CardBand {
    EmptyBand band;
    std::string card;
};

/// Of the window's cards that repeat, as a list's or a grid's entries do, and that stand whole in sight, the one that
/// leaves the largest share of its room empty above the first thing it shows, below the last or between two of them,
/// each card measured as a window of its own within its padding, its controls as large as they are: a card that its
/// list makes taller than what it holds, as one empty below its button, or one whose parts stand at its top and its
/// foot with its middle empty, though the cards beside it fill the same band of the window.
CardBand LargestEmptyBandInCards(std::string_view window);
/// The same for a window's root.
CardBand LargestEmptyBandInCards(const Node& root);

/// Of the window's grids of cards in two or more columns in a well that hold all their cards in their view with room
/// to spare, the largest share of its view's height left empty below its last row, and the grid's path: a few cards at
/// the top of a tall well that could have taken its height.
struct GridFoot {
    float share = 0;
    std::string grid;
};
/// Which grids `LargestEmptyBelowRows` looks at: those in a well, or every one, as a shop's page of goods beside its
/// tabs.
enum class GridsIn { AWell, Every };
GridFoot LargestEmptyBelowRows(std::string_view window, GridsIn grids = GridsIn::AWell);

/// The tag of a list whose rows are records that the player or a server has, as mails, friends or chat lines are,
/// which may be few: such a list ends where its records end, however tall its view.
inline constexpr std::string_view DataListTag = "DataList";

/// A list that holds all its rows in sight, the room of its view below its last row, and the list's path.
struct ListFoot {
    EmptyBand band;
    std::string list;
};

/// Of the window's lists in a well that scroll up and down, shown, holding every row in sight and not tagged
/// `DataListTag`, the one that leaves the largest share of its view empty below its last row, in its canvas's units: a
/// fixed set of rows or panels, as a dungeon's five tiers, in a well that grows with a tall window while the rows keep
/// their size. The band counts as shown in `LargestEmptyBand`, since the well's frame shows the list's room; a list
/// that scrolls goes on past its view's foot and leaves none.
ListFoot LargestEmptyBelowAFixedList(std::string_view window);
/// The same for a window's root.
ListFoot LargestEmptyBelowAFixedList(const Node& root);
/// The same for the rows that one node holds, in the scroll view around it, tagged `DataListTag` or not: nothing where
/// it is hidden or scrolls.
ListFoot EmptyBelowTheRowsOf(const Node& rows);

/// A list that scrolls up and down, the length of its rows that its view leaves out of sight, and the height of the
/// screen that its window leaves to either side of it, in its canvas's units.
struct CutList {
    float hidden = 0;
    float spare = 0;
    std::string list;
};

/// Of the window's shown lists that scroll up and down, the one that leaves the most of its rows out of sight, and the
/// height of the screen beside the window's outermost layout, which a screen fills: a popup that keeps a wide screen's
/// height in the middle of a tall one and scrolls a list that its height would hold, as the event attendance's seven
/// days.
CutList LargestListCutShortOfTheScreen(std::string_view window);

/// What a view that scrolls keeps out of sight, along the way that it scrolls, while its window leaves a band empty
/// across it that could show it, in its canvas's units: the view's path, the length that it hides, and the band.
struct HiddenBesideRoom {
    float hidden = 0;
    EmptyBand band;
    std::string view;
};

/// Of the window's shown views that scroll, those up and down and those sideways that hold rewards or items, the one
/// that hides the most that the window has room for: a list that hides no more rows than the window's largest empty
/// band would hold, or a row of rewards that hides some of them while the band would hold another line of the row, as
/// a reward row whose items show only by scrolling. A list longer than that room scrolls by need and is no such view.
HiddenBesideRoom LargestHiddenBesideRoom(std::string_view window);
/// The same for a window's root.
HiddenBesideRoom LargestHiddenBesideRoom(const Node& root);

/// The room that a grid's line leaves empty at its end, in its canvas's units: its width less its padding and its
/// columns in use, each `cell` wide, with the gaps between them.
float EmptyAtLineEnd(const GridLayout& grid, float cell);

/// The least opacity of the skins of `panels`, each read at its picture's middle and tinted by its colour; none where
/// no panel has a skin. A battle's result stands over the cards, whose levels and health show through a skin short
/// of 1.
std::optional<float> LeastSkinOpacity(const List<Handle<Node>>& panels);

} // namespace orvex
