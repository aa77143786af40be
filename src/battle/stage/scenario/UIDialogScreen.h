#pragma once

#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/Component.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PointerEvent.h"
#include "ui/utilities/ResizeFollow.h"

#include <limits>
#include <optional>
#include <string>

namespace orvex {

class Camera;
class Image;
class Label;
class PointerEntries;
class UIAsyncSprite;
class UICharacterControl;

/// Shows one scripted line at a time, in a speech box or as a narration that types itself out. A tap or the back key
/// advances it; in the auto mode of repeated missions it advances by itself.
class UIDialogScreen final : public Component, public DragHandler {
public:
    ENUM(TYPE, LEFT, RIGHT, BASECAMP, NARRATION);
    using EventOn = Callback<>;

    /// Where a box in battle stands, in screen pixels with y up: at rest in one of its shapes, or moved from there to
    /// where it covers the least of what it should leave in sight.
    struct ClearPlacing {
        struct Spot {
            Rect area;
            int weight;
            /// What it weighs where it stands near the box but not in it; 0 weighs it as in it.
            int near = 0;

            int NearWeight() const { return near > 0 ? near : weight; }
            bool operator==(const Spot&) const = default;
        };
        struct Choice {
            int shape = 0;
            Vector2 move;
            int covered = 0;
        };

        bool operator==(const ClearPlacing&) const = default;

        /// What a box or a hint over the fight keeps clear of, without shapes: each fighter's body and bar, the
        /// numbers and words over them, the HUD's parts in the view and the guide that leads the party on; the cards
        /// and the buttons that steer the party, which it stays above; the HUD's top row, which it stays below; and the
        /// sides and the foot of `window`, the canvas on the screen, of `perUnit` pixels a unit.
        static ClearPlacing AroundTheFight(const Camera& camera, const Rect& window, float perUnit);

        /// Chooses the shape and the move that lie over the fewest of `below`, then cover the least weight, then leave
        /// the least weight within `gap` of the box, then within `room`, then keep the place where the box stands now,
        /// then the shape shown now, then move the box the least. Where the box stands placed, what comes near it does
        /// not count: it keeps its place until something comes into it. A box moves off its place only as far as just
        /// past a spot or a part of `below`, or past it by the gap or the room, or to a side of the window. The spare
        /// shapes are tried only where the others find no place that lies over nothing and leaves the HUD's panels in
        /// the view the gap, and taken only where one lies over less, or as much but comes within the gap of fewer of
        /// them.
        Choice Choose() const;
        /// The best `most` choices, the one that `Choose` gives first, and then others that lie over as much, by the
        /// same order; or, `firstFree`, the first found that lies over nothing and leaves nothing within the gap, where
        /// one does, and else the best.
        List<Choice> Choices(int most, bool firstFree) const;
        int Covered(const Rect& box) const;
        int Blocked(const Rect& box) const;
        /// The weight of the spots, and `PanelNearWeight` for each part of `below`, that lie within `margin` around the
        /// box but not in it.
        int Near(const Rect& box, float margin) const;
        /// How many of the HUD's panels in the view, the spots that weigh `PanelNearWeight` near the box, lie within
        /// `margin` around the box but not in it.
        int PanelsNear(const Rect& box, float margin) const;
        /// What a panel of the HUD weighs near a box: more than every fighter near it, as two panels against each
        /// other look laid out wrong where a fighter near a box does not.
        static constexpr int PanelNearWeight = 100;

        /// The box at rest in each of its shapes, the one to prefer first.
        List<Rect> shapes;
        /// Where the box draws only parts of its area, as a hint's words and sign beside them do, those parts of the
        /// first shape at rest: what it lies over and comes near is weighed by them, moved with the box.
        List<Rect> parts;
        /// The shapes from this one on are spares, and from `firstBare` on the barest of them.
        int firstSpare = std::numeric_limits<int>::max();
        int firstBare = std::numeric_limits<int>::max();
        int current = 0;
        /// Where the shape shown now stands, moved from its rest.
        Vector2 moved;
        List<Spot> spots;
        /// What the box never lies over, and stays above where it lies below its place at rest: the cards, the HUD's
        /// buttons. A box that rests over them, as a story's at the window's foot, rises above them.
        List<Rect> below;
        /// Where the box's top may rise to, where it is not there at rest already.
        float ceiling = 0;
        /// The sides that it keeps within, and the foot that it stays above.
        float left = 0, right = 0, floor = 0;
        /// The least room that a box leaves around what it keeps clear of, where it finds a place that does, and the
        /// room that it would rather leave, so that what moves near it is less likely to come into it.
        float gap = 0, room = 0;
        /// Whether the box stands where an earlier placing put it, `moved` from the rest of the shape shown now.
        bool placed = false;

    private:
        /// Whether a part of the box standing at `box` passes `test`: the box itself where it has no parts. A test that
        /// the box round them fails, each part fails too.
        template <class Test>
        bool AnyPartAt(const Rect& box, Test test) const
        {
            const bool whole = test(box);
            if (parts.IsEmpty() || !whole)
                return whole;
            const Vector2 by = box.position() - shapes.First().position();
            return parts.Exists([&](const Rect& part) { return test(Rect(part.position() + by, part.size())); });
        }
        /// A spot without size lies under a part where the part holds it.
        static bool LiesOver(const Rect& part, const Rect& what);
    };

    /// Where a speech box says who speaks: on its name plate, or, in a box too close round its line to hold the plate,
    /// in bold at the head of the line, which the line's first row takes with few more rows, if any.
    class SpeakerName {
    public:
        /// Shows the words of `name` on `plate`, or with `onPlate` false at the head of `line`; a name without words
        /// shows neither.
        void Show(const Handle<Node>& plate, const Label& name, Label& line, bool onPlate);

    private:
        /// The line as it was given, and as it shows with the name at its head; the latter empty while it shows as
        /// given. A line given since shows in place of both.
        std::string m_given, m_named;
    };

    struct DialogBox {
        static void Describe(Type<DialogBox>& type);

        void ShowDialog(std::string_view szPortraitPath, std::string_view szName, std::string_view szDialog) const;
        void HideDialog() const;

        Handle<Node> m_gameObject;
        Handle<UIAsyncSprite> m_compSprite;
        Handle<Image> m_imgPortrait, m_imgNameBG;
        Handle<Label> m_textName, m_textDialog;
        /// Where the box's room stands by its layout, before it moved aside for the fighters.
        std::optional<Vector2> m_restAt;
        /// The width that its template gives the box, and the least height and the padding, which hold its portrait.
        std::optional<float> m_givenWidth;
        std::optional<float> m_givenMinHeight;
        std::optional<Padding> m_givenPadding;
        /// The box at rest in each of its widths, the given one first, with its room of `m_measuredOn` pixels, and
        /// those widths in canvas units; then, where the line has a portrait, the spares: the same widths without it,
        /// where the line wraps into fewer rows, and as tall as the line, without the least height of the portrait;
        /// last, where it has a name plate, the barest: the spares without the name plate too, the name at the head of
        /// the line.
        List<Rect> m_shapes;
        List<float> m_shapeWidths;
        int m_firstSpare = std::numeric_limits<int>::max();
        int m_firstBare = std::numeric_limits<int>::max();
        /// Where its barest shape shows the speaker's name.
        SpeakerName m_speaker;
        /// Whether the line shows its speaker's portrait and name plate, as it was given.
        std::optional<bool> m_portraitGiven;
        std::optional<bool> m_namePlateGiven;
        Vector2 m_measuredOn;
        /// Screen pixels a unit of the canvas when they were measured.
        float m_measuredScale = 0;
        /// The frames of a resize, in which the box is measured and placed anew from its rest, as a line shown at the
        /// window's new shape is: the view of the fight follows a frame later.
        ResizeFollow m_resize;
        /// Which of them is shown.
        int m_shape = 0;
        /// How far it stands moved from there, in screen pixels.
        Vector2 m_moved;
        /// Whether it stands where a placing put it, which it keeps until something comes into it.
        bool m_placed = false;
        /// What it was last placed among, and where: the same again places it the same.
        std::optional<std::pair<ClearPlacing, ClearPlacing::Choice>> m_lastPlacing;
    };

    /// The room that a box in battle keeps from the window's sides and foot as it moves aside, in canvas units.
    static constexpr float SideMargin = 16;
    /// The room that a box in battle leaves around what it moves aside for, at least and where it can, in canvas units.
    static constexpr float ClearGap = 12;
    static constexpr float ClearRoom = 48;
    /// The padding above and below the line of a box without its portrait, at most, in canvas units: below, the mark
    /// that a tap goes on keeps its room.
    static constexpr float CloseTop = 10;
    static constexpr float CloseBottom = 18;
    /// Characters a second.
    static constexpr float NARRATION_SPEED = 30;
    static constexpr float AutoAdvanceSeconds = 2;

    static void Describe(Type<UIDialogScreen>& type);

    /// The name and the line are text ids. `onClickNext` runs once, when the line has been shown and advanced.
    void InitDialog(std::string szPortraitPath, std::string szName, std::string szDialog, EventOn onClickNext,
                    TYPE eType, float fDelay);
    void HideBoxes() const;
    /// Completes a narration that is still typing, or else closes the line: the player advanced, by a tap, the back key
    /// or the auto mode. A line that is not shown yet ignores it.
    void OnClickNext();
    /// A tap on the screen, its box too: `OnClickNext`, unless the finger went down before the line showed.
    void OnTapNext();
    /// A drag across the screen while a line shows is the player doing what a line may ask (leading the party): it
    /// reaches the battle's controls, and its end closes a line that asks for it, so that the paused fight goes on.
    /// A drag that began on a hero's skill aims it, as it does while no line shows, and its release casts it and
    /// closes the line; one that began on a box, or on a skill that begins no aim, is a tap that slid, and closes any
    /// line. Only a drag pressed after the line showed answers it. The screen's ground hears them with their fingers.
    void OnDragBeginGround(const PointerEvent& event);
    void OnDragGround(const PointerEvent& event);
    void OnDragEndGround(const PointerEvent& event);

    bool isActive() const { return activeSelf(); }
    void isActive(bool value) { SetActive(value); }
    /// Whether the line shown moves its boxes clear of the fight, as a lesson's in battle do, or keeps them where the
    /// layout puts them, as a screen of the lobby does.
    bool clearOfFighters() const { return m_bLineClearOfFighters; }
    /// Asks it of the next line that shows, as a story told in battle does; a line that nobody asks it of is placed
    /// as the screen's template says.
    void clearOfFighters(bool value) { m_nextClearOfFighters = value; }
    /// Asks of the next line that the end of a drag across the ground answers it, as the walk lesson's does.
    void answeredByDrag(bool value) { m_nextAnsweredByDrag = value; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Places the shown boxes and the hint that shows with them once the frame is laid out, so that they stand by
    /// where this frame's layout, view and bars put things, the first frame after a live resize too.
    void PlaceOnceLaidOut();
    void OnPressWithin(const PointerEvent& event) override;
    void OnReleaseWithin(const PointerEvent& event) override;
    /// The screen hears where its presses land; its own parts take the drags.
    bool AcceptsDrag(const PointerEvent&) const override { return false; }
    /// Moves a shown box, and narrows it where that helps, from its own place to where it covers the fewest fighters,
    /// monsters first, and the fewest of the HUD's parts that stand in the view.
    void KeepClearOfFighters(DialogBox& box);
    /// The box at rest in each of its widths, with its portrait and then without, laid out in turn; it is shown in the
    /// given one again.
    void MeasureShapes(DialogBox& box, Node& shown, Node& room, float perUnit) const;
    /// Shows the box in one of its shapes.
    static void Reshape(DialogBox& box, int shape);
    /// With its portrait the box keeps the least height and the padding that its template gives it; without, it is as
    /// tall as its line and stands closer round it.
    static void FitRoundTheLine(DialogBox& box, bool withPortrait);
    /// The speaker's name on the box's plate, or at the head of its line in the barest shape.
    static void ShowSpeaker(DialogBox& box, bool onPlate);
    /// A new line starts in the given width again.
    static void ResetPlacing(DialogBox& box);

    void ShowLine(std::string_view szPortraitPath, std::string_view szName, std::string_view szDialog, TYPE eType);
    Routine CoDelayLine(std::string szPortraitPath, std::string szName, std::string szDialog, EventOn onClickNext,
                        TYPE eType, float fDelay);
    void SetNarration(std::string_view szDialog);
    /// Ends the drag that leads the party, if one does.
    void EndLeadingTheParty();
    /// Keeps up with the finger that leads the party, if that is the one.
    void FollowTheWalk(const PointerEvent& event);
    /// A skill's button on a hero's card: its slot, 1 or 2.
    struct SkillButton {
        Handle<UICharacterControl> card;
        int slot = 1;
    };
    /// The skill whose button lies under the screen point, if one does.
    static std::optional<SkillButton> SkillAt(Vector2 point);
    /// Presses the skill as its card does a drag's start, with the drag's finger; whether that began an aim.
    static bool BeginAim(const SkillButton& skill, const PointerEvent& event);
    /// Begins the aim of that skill for the drag's finger, ending any walk that another finger leads; whether it
    /// began.
    bool BeginAimOf(const SkillButton& skill, const PointerEvent& event);
    /// Whether a block over the heroes' cards takes the presses on their skills.
    static bool AreTheSkillsBlocked();
    static bool IsAiming();
    /// Lets go of the aim that the drag under way holds, if it is still held, as the card does; whether the skill was
    /// cast, and not given up on the cancel mark.
    static bool ReleaseTheAim(const PointerEvent& event);
    /// Gives up the aim that the drag under way began, if it still holds.
    void GiveUpTheAim();
    /// Whether the finger went down on the screen after the line showed.
    bool PressedSinceTheLineShowed(int fingerId) const;
    /// Whether a finger that lifts in this frame went down on the screen after the line showed: the finger of the tap,
    /// or one that lifts with it and reads the line as its own tap would.
    bool TapPressedSinceTheLineShowed() const;
    /// Whether a shown speech box lies under the screen point.
    bool IsOnBox(Vector2 point) const;
    void UpdateNarration();
    /// Shows so many characters of the narration.
    void ShowTyped(int count);
    void FinishNarration();
    void UpdateDeviceInput();
    Routine CoAutoProcess();

    DialogBox m_dialogBoxLeft, m_dialogBoxRight;
    Handle<Node> m_objBaseImage;
    Handle<Label> m_txtNarration;
    /// The whole screen under the boxes, whose taps read the line and whose drags lead the party or aim a skill.
    Handle<PointerEntries> m_advance;
    /// Off where the line waits for a tap on one control, which the back key would pass over.
    bool m_bAdvanceByBackKey = true;
    /// In battle, the boxes move aside for the fighters that a line speaks of: as the template says, and for each line
    /// as its caller asked.
    bool m_bClearOfFighters = false;
    std::optional<bool> m_nextClearOfFighters;
    bool m_bLineClearOfFighters = false;
    /// In battle, the width that a box narrows to where it finds no free place in its own; 0 keeps its width.
    float m_fNarrowWidth = 0;
    /// And further, where that finds none either, as beside a landscape window's fight with the battle record open;
    /// 0 narrows it no further.
    float m_fNarrowestWidth = 0;

    EventOn m_onClickNext;
    bool m_isLineDelayed = false;
    bool m_nextAnsweredByDrag = false;
    bool m_bAnsweredByDrag = false;
    /// Whether the drag under way began on a shown speech box, or on a skill that began no aim: a tap that slid, which
    /// reads on, leads no one and casts nothing.
    bool m_bTapThatSlid = false;
    /// The finger whose drag began on a skill of a hero's card and aims it, through the battle's controls. The drags
    /// of other fingers while it is held neither aim nor let the aim go: only this finger's does.
    std::optional<int> m_aimingFinger;
    /// The drag under way that leads the party, through the battle's controls, which hear of its end: its finger as
    /// it last moved.
    std::optional<PointerEvent> m_walk;
    int64_t m_shownFrame = -1;
    /// The frame in which each finger that is down on the shown screen went down on it, by finger.
    Dictionary<int, int64_t> m_tapPressFrames;
    std::string m_szNarration;
    /// When the typing began; 0 while none runs.
    float m_fNarrationTime = 0;
    int m_iNarrationCharCount = 0;
    RoutineHandle _crtAutoProcess;
};

/// Shows one of several variants of a tutorial screen, at first the first.
class UITutorialDialogObjectChange final : public Component {
public:
    static void Describe(Type<UITutorialDialogObjectChange>& type);

    /// An index outside the list changes nothing.
    void ChangeObject(int index);

private:
    void OnStart() override { ChangeObject(0); }

    List<Handle<Node>> changeObjects;
};

} // namespace orvex
