#pragma once

#include "battle/stage/scenario/UIDialogScreen.h"
#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Geometry.h"
#include "platform/runtime/List.h"
#include "platform/scene/Component.h"
#include "platform/ui/Layout.h"

#include <optional>

namespace orvex {

class Control;
class Node;
class ScrollView;
class UIGridRoot;

/// Scrolls a list so that one of its entries stands in the middle, and holds it there until it is released.
class UITutorialScrollObjectSelector final : public Component {
public:
    static void Describe(Type<UITutorialScrollObjectSelector>& type);

    /// An index outside the entries changes nothing.
    void SetScrollObjectByIndex(int index);
    /// A child of the list at that path, else the first entry of that name.
    void SetScrollObjectByName(const std::string& name);
    /// The list springs back again, and nothing is held.
    void ReleaseScrollRect();

    Handle<ScrollView> scrollRect;
    List<Handle<Node>> scrollObjects;
    Handle<Node> selectedObject;

private:
    void Select(Handle<Node> entry);
    void OnUpdate() override;
    void Centre(const Node& entry) const;

    Handle<Node> currentSelectedObject;
    /// The view's size when the entry was centred: a new shape of the screen may lay the list out anew.
    Vector2 m_centredInView;
};

/// A row of pointer buttons laid over the rift list, one for each rift, of which the first is lit.
class UITutorialDRiftSelector final : public Component {
public:
    static void Describe(Type<UITutorialDRiftSelector>& type);

    void SetButtonGrid(int iTotalCount);

    Handle<UIGridRoot> m_gridButtonRoot;
};

class UITutorialDRiftSelectItem final : public Component {
public:
    static void Describe(Type<UITutorialDRiftSelectItem>& type);

    Handle<Node> m_objButtonEffect;
};

/// Scrolls the mission list it stands on to one stage as it starts.
class UIMissionTutorialAutoScroll final : public Component {
public:
    static void Describe(Type<UIMissionTutorialAutoScroll>& type);

    void ScrollMapSelect();

    int iTargetStageCount = 0;
    float fScrollTime = 0.3f;

private:
    void OnStart() override;
    void OnDisable() override;

    Handle<ScrollView> m_scrollRect;
    RoutineHandle coScrollRect;
};

/// How far the guide's finger reaches from the middle of its hand, and the drawn hand's half width across it, in hand
/// sides, as the sign is drawn: the finger ends the drawn hand.
inline constexpr float GuideHandTipReach = 0.42f;
inline constexpr float GuideHandHalfWidth = 0.36f;
/// How far in from the edge of the control its finger rests, in design units.
inline constexpr float GuideHandTipInset = 8;
/// The room that the hand's square leaves to the window's edges, in design units.
inline constexpr float GuideHandEdgeRoom = 8;
/// The room that a guide's speech box leaves to the edges of its canvas, in design units: below the top, where the
/// hub's top bar stands, above the foot and beside each side.
inline constexpr float GuideBoxTopRoom = 84;
inline constexpr float GuideBoxBottomRoom = 24;
inline constexpr float GuideBoxSideRoom = 24;
/// The room that a speech box leaves beside what it keeps clear of, in design units.
inline constexpr float GuideBoxGap = 8;
/// The narrowest speech box, in a free band: its portrait left out, its line about eighteen letters wide.
inline constexpr float GuideNarrowestBox = 240;

/// The part of `rect`, of `node` on screen, that the enabled masks it stands in leave in sight, those up to `within`
/// where it is given.
Rect SeenThroughMasks(const Node& node, Rect rect, const Node* within = nullptr);

/// Where a guide's hand stands to point at a control, in screen pixels, which count from the bottom.
struct GuideHandPlace {
    /// The point of the control's rectangle that the hand stands out from, in fractions of its size.
    Vector2 anchor;
    /// The way out from the control there, and the hand's turn, in degrees, from pointing up.
    Vector2 away;
    float turn = 0;
    /// Design units out from the anchor to the hand's middle, and along the control's edge (rightwards or upwards).
    float offset = 0;
    float slide = 0;
    /// Where its finger rests.
    Vector2 tip;
    /// The hand's square, and the part of it that the hand is drawn on, which ends at its finger.
    Rect place;
    Rect drawn;
};

/// The hand points at `control` from below it, or from above one in the screen's lower half, else from its left or
/// its right, its finger on the control's face and off its corners: from the first place where its square lies within
/// `screen` and its drawn hand over none of `avoid` and `shown`, the finger sliding along the control's edge and then
/// reaching further in; where every place covers some of them, from the first place that covers none of a smaller
/// hand, down to three quarters of the side, its square as small as that; else from the one that covers least, of
/// `shown` (what the control itself shows) before the rest and of `lesser` (as the panels of a popup that the control
/// stands in) after it. `size` is the hand's side on screen and `scale` the screen pixels of a design unit.
GuideHandPlace PlaceGuideHand(const Rect& control, float size, float scale, const List<Rect>& avoid,
                              const List<Rect>& shown, const Rect& screen, const List<Rect>& lesser = {});

/// The hand of a guide's step: it stands over a control of a window, which it finds by the call that the control's
/// template binds (as "UIStageInfo.OnClickStart" or "OnClickArea(2)"), and a tap on it goes on to the next line, whose
/// actions press that control for the player. Taps elsewhere are held back. A control that does not come within the
/// wait ends the guide, so that no player is left before a hand that points at nothing.
class UITutorialGuidePointer final : public Component {
public:
    static void Describe(Type<UITutorialGuidePointer>& type);

    /// The control that it points at now; none while it waits.
    Handle<Node> target() const { return m_target; }
    /// Where the hand is drawn on screen, and where its finger rests, as last placed.
    Rect handDrawn() const { return m_handDrawn; }
    Vector2 handTip() const { return m_handTip; }
    void OnClickPointer();
    /// Taps beside the hand only make it pulse.
    void OnClickElsewhere();
    /// The lit hole in a shade over `whole`, both in the shade's space: `lit` as far as it lies within `whole`, and an
    /// empty rect on its edge where it lies wholly outside.
    static Rect ShadeHole(const Rect& whole, const Rect& lit);

    /// How much of its own a box gives up to hold its line in less room: nothing; its portrait, whose room the line
    /// takes; its portrait and some of its room above and below the line; or all that and the speaker's name plate,
    /// the line alone with the speaker's name at its head.
    enum class BoxShape { Whole, Bare, Close, Line };
    /// The box's height at that width, as its line wraps there, in design units.
    float BoxHeightAt(float width, BoxShape shape = BoxShape::Whole);

    /// Empty for the lobby's hub.
    std::string m_szWindowName;
    std::string m_szTarget;
    /// Which of the matching controls, in the order of the window's tree; a row of a list.
    int m_iIndex = 0;
    /// Only the controls that show the tutorial's hero count, as its card in a list of heroes.
    bool m_bGuideHero = false;
    /// The index is the tutorial's equipment slot instead, the weapon when none is chosen: a slot of a hero's six.
    bool m_bGuideSlot = false;
    /// The index is the first free place of the adventure team instead; none when the team is full.
    bool m_bFreePlace = false;
    /// Real seconds.
    float m_fWaitSeconds = 6;
    Handle<Node> m_rectPointer;
    /// The hand inside it, which points up from below the control, or down from above one in the screen's lower half,
    /// or from a side where those cover another control.
    Handle<Node> m_transHand;
    /// The shade over the screen, of four parts that leave the control that the hand points at lit between them.
    static constexpr int ShadeParts = 4;
    Handle<Node> m_transShade;
    List<Handle<Node>> m_arrShade;
    /// The speech box, moved to where it leaves the control and the panel that the line speaks of in sight.
    Handle<Node> m_transBox;
    /// The speaker's portrait in the box, which gives up some of its side where the box narrows beside a popup.
    Handle<Node> m_transPortrait;
    /// What the line speaks of, which the box leaves in sight with the control: names of components or of nodes,
    /// apart by spaces. A name found around the control stands for that panel (as "UIStageInfo"); one found only
    /// beside it, in the control's window, for every shown node of that name (as "UIKestrelDeckSlot Combos", the
    /// team and its combos). Empty for the control alone.
    std::string m_szAbout;
    /// A node of the control's window, by its name, that the window keeps hidden and that the step shows while its
    /// line speaks, as tall as the box and a gap (on a phone the line alone): the window's layout leaves the line that
    /// room, as the mission map below its stages, whose cards and down mark lay under the line, and gives it back once
    /// the line is done. Empty for none.
    std::string m_szRoom;
    /// What the line may stand over where no place leaves the rest of the window free, as it may a list that scrolls:
    /// names of nodes of the control's window, apart by spaces, that the step needs no sight of, as the team's pages
    /// and its power while its start is asked for. Empty for none.
    std::string m_szSpare;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    /// The control that the step points at, on the screen or off it; none while its window has none.
    Handle<Node> FindTarget() const;
    /// Which of the matching controls the hand points at; -1 for none.
    int TargetIndex() const;
    /// While no control is pointed at, the box stands at the canvas's foot, whole within its sides.
    void FitBoxAtTheFoot();
    void Place(const Node& target);
    /// Shades the screen around `lit`, on screen; all of it where nothing is lit.
    void ShadeAround(const std::optional<Rect>& lit);
    /// The window of the control, or the hub for a control of the hub.
    static Handle<Node> StepWindow(const Node& target);
    /// The step window of the control that the guide points at, or none while it points at nothing.
    Handle<Node> TargetWindow() const { return m_target ? StepWindow(*m_target) : nullptr; }
    List<Rect> Subject(const Node& target) const;
    /// What else of the control's window the box should leave in sight where it can: its buttons and its title.
    List<Rect> OtherParts() const;
    /// The top half of each figure that the control's window shows, its head as the heroes are drawn, into `heads`;
    /// the rest of its drawn body into `bodies`; what it reaches through its moves, its leap too, into `leaps`.
    void Figures(List<Rect>& heads, List<Rect>& bodies, List<Rect>& leaps) const;
    /// The drawn bars across the control's window that hold its other buttons, but those as large as half the window.
    List<Rect> Panels() const;
    /// The gauges of the control's window beside the control.
    List<Rect> Gauges() const;
    /// The rows of like marks of the control's window, none of which takes a tap, as a strip of dashes that counts.
    List<Rect> Marks() const;
    /// The shown nodes of the control's window that the step names as spare, on screen.
    List<Rect> SpareParts() const;
    /// The titles of the control's window, which the box leaves in sight before its other buttons.
    List<Rect> Titles() const;
    /// A list that holds more than it shows: its view on screen, and how long one of its entries is along the way that
    /// it scrolls, in screen pixels.
    struct ScrollingList {
        Rect view;
        float entry = 0;
        bool vertical = true;

        /// Whether the view keeps room for a whole entry beside `box`, before it or after it, where the list scrolls
        /// an entry that the box covers back into sight.
        bool ShowsAnEntryBeside(const Rect& box) const;
    };
    /// The control's window's lists that hold more than they show.
    List<ScrollingList> ScrollingLists() const;
    /// Turns the hand to the side of the control where it covers nothing else, and gives where it stands on screen.
    Rect PlaceHand(const Rect& control, const List<Rect>& others, const List<Rect>& shown, const List<Rect>& lesser);
    /// The buttons of the windows that a popup of the step stands over.
    List<Rect> PartsBeneath();
    /// Over a popup, `frame` is its frame, `room` its body's room within the frame and `body` its parts; an empty
    /// frame elsewhere. `words` are the window's texts and pictures but the grounds that they stand on, which a box
    /// narrowed into a free band leaves in sight as well; `texts` its texts in sight, which every place weighs above
    /// the buttons; `heads` and `figures` the figures' heads and the rest of their bodies, which it weighs above the
    /// words.
    void PlaceBox(const Rect& control, const Rect& hand, const List<Rect>& subject, const List<Rect>& titles,
                  const List<Rect>& others, const List<Rect>& words, const List<Rect>& texts, const List<Rect>& beneath,
                  const Rect& frame, const Rect& room, const List<Rect>& body, const List<Rect>& heads,
                  const List<Rect>& figures, const List<Rect>& leaps);
    /// The search for the box's place, step by step, and what it has found.
    struct BoxSearch;
    /// Puts the box at the place that the search chose, in the shape that it chose.
    void ShowBoxAt(const BoxSearch& search);
    /// The portrait's side in a box of that width, in design units; 0 where the box leaves the portrait out, as a box
    /// of any shape but the whole one does at any width.
    float PortraitSideAt(float width, BoxShape shape) const;
    /// Gives the box that width and shape, and its portrait the side that it has there.
    void ShapeBox(float width, BoxShape shape = BoxShape::Whole);
    /// Shows the speaker's name on its plate, where the line has a speaker, or at the head of the line.
    void ShowNamePlate(bool shown);
    /// Adds the step's window's pictures to `words`, but its ground and a popup's frame, each as far as the lists that
    /// it scrolls in show it over a popup, and the edges of the grounds that a box may stand inside.
    void AddWindowsPictures(const Node& window, bool overPopup, List<Rect>& words) const;
    /// Adds the window's texts in sight to `texts`, their ink to `shown` where the control holds them and to `aside`
    /// where it does not, and to `words` as far as the lists that they scroll in show them over a popup.
    void AddWindowsTexts(const Node& window, bool overPopup, List<Rect>& words, List<Rect>& texts, List<Rect>& shown,
                         List<Rect>& aside) const;
    /// Shows the room that the step's window keeps for the line, as tall as the line needs now; whether that changed
    /// the window's layout.
    bool KeepRoom(const Node& target);
    /// Whether a side of the popup that is the step's window holds the box, narrowed as far as a box beside a popup
    /// may be, on a canvas of `area` whose design unit is `scale` screen pixels.
    bool PopupSideHoldsTheBox(const Node& window, const Rect& area, float scale) const;
    /// On screen, the room that the step's window keeps for the line, where it shows one over a popup of `frame`.
    std::optional<Rect> RoomKeptInAPopup(const Rect& frame) const;
    /// Keeps the box's own width and its portrait's side, before either gives way, the first time.
    void NoteBoxSize();
    /// Whether a canvas that wide, in design units, is a phone's, narrower than the box, whose line may stand alone,
    /// its speaker's name at its head, where nothing else finds room; a wider one keeps the name's plate.
    bool IsPhoneCanvas(float width) const;
    /// The box's width on screen within `area` before it looks for a place: the whole box within the canvas's sides,
    /// or narrowed to the wider side that the subject leaves free where the whole box does not fit there.
    float BoxWidthBeside(const Rect& area, const List<Rect>& subject, float scale) const;
    void GiveUp();

    Handle<Node> m_target;
    Rect m_handDrawn;
    Vector2 m_handTip;
    float m_fShownTime = 0;
    float m_fPulseTime = 0;
    /// The speech box's own width, before it narrows beside a panel.
    float m_fBoxWidth = 0;
    /// The portrait's own side.
    float m_fPortraitSide = 0;
    /// The shape that the box has at whatever width it has, and its own room around its line.
    BoxShape m_eBoxShape = BoxShape::Whole;
    std::optional<Padding> m_boxPadding;
    UIDialogScreen::SpeakerName m_speaker;
    /// The box's heights at the widths that it was measured at, for the line and the screen that they were measured on.
    Dictionary<int, float> m_boxHeights;
    std::string m_szMeasuredLine;
    Vector2 m_measuredScreen;
    /// The buttons beneath the popup of `m_beneathOf`, found once for its step.
    Handle<Node> m_beneathOf;
    List<Handle<Control>> m_arrBeneath;
    /// The room that the step shows, hidden again once the step is done.
    Handle<Node> m_room;
};

} // namespace orvex
