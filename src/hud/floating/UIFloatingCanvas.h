#pragma once

#include "battle/actors/ActorTypes.h"
#include "platform/scene/Component.h"

namespace orvex {

class Camera;
class Canvas;
class Material;
class UIActorFloating;
class UIFloatingSCT;

/// Gives every actor, and every part of a boss, its floating bar. It holds the look of each side's bars and texts.
class UIFloatingCanvas final : public Component {
public:
    static void Describe(Type<UIFloatingCanvas>& type);

    static Handle<UIFloatingCanvas> currentCanvas() { return s_currentFloatinCanvas; }
    /// Does nothing without a current canvas.
    static void SetVisible(bool bVisible);
    /// Where a combat text that the canvas set `stood` on the screen last frame, off its place in its stack there
    /// (`stackedWas`), stands before it is placed this frame, its stack's place now being `stackedNow`: moved with its
    /// stack where the stack glided or rose no more than a `step` of it, and else still at `stood`, so that it does not
    /// leap with its stack.
    static Vector2 StoodLastFrame(Vector2 stood, Vector2 stackedWas, Vector2 stackedNow, float step);

    void InitFloatingUI();
    void ClearFloatingUI();
    void OnActorCreated(Handle<ActorController> actorCtrl);
    void OnActorDestroyed(Handle<ActorController> actorCtrl);
    Handle<UIActorFloating> FloatingOf(Handle<IActorController> ctrl) const { return m_dicActorFloatingUIs.Get(ctrl); }
    /// The same, for the actor itself.
    Handle<UIActorFloating> FloatingOf(const IActorController& ctrl) const;

    /// Dims every bar, until `SetActorHighlight` lights it again.
    void EnableHighlight(bool enable);
    void SetActorHighlight(Handle<ActorController> actorCtrl, int layerNum, bool enable);
    void SetLayer(int layerNum) { node()->layer(layerNum); }
    /// For this frame, what the bars moved apart keep off beside the HUD's pieces, as a look at the winners frames them
    /// beside the result: where it has room for each bar over its fighter, none is moved onto the result.
    void KeepBarsOff(List<Rect> pieces) { m_lstKeptOff = std::move(pieces); }
    /// The words shown over the actors, each with its actor's floating UI: the skills' names, where this frame's
    /// spreading left them on the screen, and the marks of dodges.
    const List<std::pair<Handle<UIActorFloating>, Rect>>& wordsOnScreen() const { return m_lstWordsOnScreen; }

    Color m_colorPlayerHPGauge = Color::green;
    Color m_colorEnemyHPGauge = Color::red;
    Ref<Material> m_matPlayerDmgSCT, m_matPlayerCriDmgSCT, m_matPlayerHealSCT, m_matPlayerDodge;
    Ref<Material> m_matEnemyDmgSCT, m_matEnemyCriDmgSCT, m_matEnemyHealSCT, m_matEnemyDodge;
    float m_sizePlayerDmgSCT = 1, m_sizePlayerCriDmgSCT = 1, m_sizePlayerHealSCT = 1;
    float m_sizeEnemyDmgSCT = 1, m_sizeEnemyCriDmgSCT = 1, m_sizeEnemyHealSCT = 1;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    /// Each bar and text then seeks its place afresh in the new window.
    void ForgetHeldPlaces();
    /// Lists the floating UI under its actor or part, with its words in the layer of words.
    void Hold(Handle<IActorController> ctrl, const Handle<UIActorFloating>& floating);
    /// Draws the `shown` bars, given in their order of drawing, that of the fighter who stands farthest from `camera`
    /// first, so that a fighter's bar and marks are drawn over those of the fighters behind it, where a bar drawn after
    /// a nearer fighter's stands over it; the order is kept while no fighter stands nearer than one drawn after it by
    /// more than a step.
    void DrawNearestLast(const List<Handle<UIActorFloating>>& shown, const Camera& camera);
    /// Moves each shown bar, with its marks and words, the least way up, down or sideways clear of the bars of the
    /// fighters nearer the camera, where that keeps it within the window, below `ceilings` and off `floors`.
    static void SpreadBars(const List<Handle<UIActorFloating>>& shown, Vector2 window, const List<Rect>& ceilings,
                           const List<Rect>& floors);
    /// Lifts each shown mark of a dodge above the earlier shown ones that it would cover, or below them where that
    /// takes it into `ceilings`.
    static void SpreadMisses(const List<Handle<UIActorFloating>>& shown, const List<Rect>& ceilings);
    /// Spreads the shown skills' names apart and notes where they and the marks of dodges stand.
    void SpreadNames(const List<Handle<UIActorFloating>>& shown, Vector2 window, const List<Rect>& ceilings);
    /// Keeps each stack of combat texts in sight and clear of the words, bars and texts of the others, then spreads
    /// the texts that still meet.
    void PlaceTexts(List<Handle<UIActorFloating>> shown, Vector2 window, const List<Rect>& ceilings);
    /// Lifts each shown combat text above the earlier shown texts of the others, and the `fixed` bars, marks and words,
    /// that it would cover, or where that takes it into `ceilings`, the nearest of below them and beside them
    /// that keeps it out of `ceilings` and `floors` and within the `window`'s sides; its own stack's texts it clears
    /// only where it would not cover them at its place.
    static void SpreadTexts(const List<Handle<UIActorFloating>>& shown, Vector2 window, const List<Rect>& fixed,
                            const List<Rect>& ceilings, const List<Rect>& floors);
    /// A shown combat text as `SpreadTexts` places it, on the screen.
    struct Number {
        Handle<UIActorFloating> owner;
        Handle<UIFloatingSCT> text;
        Rect home;
        Rect at;
        /// How far it stands off a text beside it.
        float side;
        /// How far its own stack lifts it from its place there.
        Vector2 lift;
        /// The lowest that its letters reach, as its stack's.
        float lowest;
    };
    /// What the combat texts of a frame keep clear of and within, and those of them placed so far.
    struct TextsFrame {
        Vector2 window;
        const List<Rect>& fixed;
        const List<Rect>& ceilings;
        const List<Rect>& floors;
        List<Number> placed;
    };
    enum class Way { Up, Down, Left, Right };
    /// Where a number that would stand `at` this frame stands: there, or, a boss's that would leap from where it stood
    /// last frame, where it stood, for a few frames.
    static Rect HoldCovering(const TextsFrame& frame, const Number& number, const Rect& at);
    /// From `from`, the way clear of the placed texts and the fixed places; a placed number of a neighbour is kept
    /// `beside` off at its sides as well.
    static Rect ClearOf(const TextsFrame& frame, const Number& number, Way way, Rect from, float beside);
    /// Within the window's sides, out of the ceilings and floors, and no lower than its stack reaches.
    static bool FitsInSight(const TextsFrame& frame, const Number& number, const Rect& at);
    /// The nearest of the places clear from `from` along `ways` that fits in sight; nothing where none does.
    static std::optional<Rect> NearestClear(const TextsFrame& frame, const Number& number,
                                            std::initializer_list<Way> ways, Rect from, float beside);
    /// Where it stands this frame, sought afresh: risen clear of what it meets where it can without passing its bar's
    /// foot, else the nearest way clear that keeps it in sight, else at its place.
    static Rect PlaceAfresh(const TextsFrame& frame, const Number& number);
    /// From `at`, a digit off a neighbour's number that it stands beside.
    static Rect SetADigitOff(const TextsFrame& frame, const Number& number, const Rect& at);
    /// It fits in sight at `at` and meets nothing there.
    static bool StandsApart(const TextsFrame& frame, const Number& number, const Rect& at);
    /// Whether a number of `number`'s stack moved from `from` to `to` passes its own bar's foot: down from on or above
    /// it, as its stack does not hang, or up from below it, as its stack hangs.
    static bool PassesItsBar(const Number& number, const Rect& from, const Rect& to);
    /// The nearest place clear and in sight from `stood`, up, sideways or down, that does not pass its own bar's foot.
    static std::optional<Rect> LeastWayClear(const TextsFrame& frame, const Number& number, const Rect& stood);
    /// Where it stands this frame, from where it stood last frame and `now`, where it would stand afresh.
    static Rect HeldFromLastFrame(const TextsFrame& frame, const Number& number, const Rect& now);

    static inline Handle<UIFloatingCanvas> s_currentFloatinCanvas;

    Handle<Canvas> uiCanvas;
    Handle<Camera> defaultCamera, highlightCamera;
    /// Drawn after every bar: each actor's words, its skills' names and the mark of its dodge, stand in it, over every
    /// bar, mark and combat text.
    Handle<Node> m_tranWords;
    Dictionary<Handle<IActorController>, Handle<UIActorFloating>> m_dicActorFloatingUIs;
    List<std::pair<Handle<UIActorFloating>, Rect>> m_lstWordsOnScreen;
    /// Set for one frame by `KeepBarsOff`.
    List<Rect> m_lstKeptOff;
    /// The window's size in pixels when the bars and texts were last placed.
    Vector2 m_vPlacedIn;
};

} // namespace orvex
