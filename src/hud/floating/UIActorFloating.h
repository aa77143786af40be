#pragma once

#include "assets/ManagedObject.h"
#include "battle/actors/IActorController.h"

#include <optional>

namespace orvex {

class Camera;
class Image;
class Material;
class Slider;
class UIFloatingCanvas;
class UIFloatingSCT;
class UISpeechBubble;

/// The bar over one actor or one part of a boss, with its marks and combat texts. It listens to its actor, and returns
/// to its pool when that is cleared.
class UIActorFloating final : public ManagedObject {
public:
    ENUM(EPropertyColor, RED, YELLOW, GREEN, BLUE, PINK, BLACK, WHITE, COUNT);

    static constexpr float DODGE_DURATION = 1.5f;
    static constexpr float DURATION_HP_GAUGE = 86400;
    /// A boss's bar stays below this share of the screen's height.
    static constexpr float TOP_LIMIT_RATE = 0.85f;
    static constexpr auto ACTOR_FLOATING = "010_Bundles/UI/Ingame/UIActorFloating.prefab";
    static constexpr auto ACTOR_PART_FLOATING = "010_Bundles/UI/Ingame/UIActorPartFloating.prefab";

    /// An inactive gauge never shows, and ignores values.
    struct HPGauge {
        static void Describe(Type<HPGauge>& type);

        bool isActive() const { return m_bActive; }
        bool isShowHP() const { return m_bShowHP; }
        void InitGauge(bool bActive, bool isShowHP);
        void InitGauge(bool bActive, Color color, bool isShowHP);
        void SetGauge(float fValue);
        void ShowGauge();
        void HideGauge();
        void UpdateGauge();
        void EnableHighlight(bool enable);

        Handle<Slider> m_sliderHP;
        Handle<Image> m_imgHpGauge;
        bool m_bActive = false;
        bool m_bShowHP = false;
        /// While it is set, showing does not put off the hiding.
        bool m_bForceShowHP = false;
        float m_fHpHideTime = 0;
    };

    static void Describe(Type<UIActorFloating>& type);

    /// Nothing for an aiming dummy.
    static Handle<UIActorFloating> CreateInstance(Handle<ActorController> actorCtrl, Handle<Node> tranParent,
                                                  std::string_view szType);
    static Handle<UIActorFloating> CreateInstance(Handle<ActorPartController> partCtrl, Handle<Node> tranParent);

    void Init(Handle<ActorController> actorCtrl);
    void InitPart(Handle<ActorPartController> partCtrl);
    void Clear();
    void EnableHighlight(bool enable);
    void OnDamageTutorial(Handle<UIFloatingSCT> sct);
    /// The bubble of the bound actor's side; none before it is bound.
    Handle<UISpeechBubble> usedBubble() const { return m_compUsedBubble; }
    Handle<Node> dodgeMark() const { return m_objDodge; }
    /// Moves its words, the skills' names and the mark of a dodge, into `layer`, which a canvas draws over every bar,
    /// where they stand in the bar's place, seen while it is, until `Clear` brings them back.
    void LiftWordsInto(Handle<Node> layer);

    // Placement on the screen, each frame, by the canvas: the bars first, then the skills' names, then the texts.

    /// Places the bar over its actor as `camera` sees it, below the HUD's `ceilings` (its top row and its meter), and
    /// runs its gauges' and its dodge's timers.
    void PlaceBar(const Camera& camera, const List<Rect>& ceilings);
    /// Moves the shown skill's name, from its place above the bar, down below the top row and the window's top and
    /// sideways within the window, as far as it would pass them.
    void KeepBubbleInSight(Vector2 window, const List<Rect>& ceilings);
    /// Moves the stack of combat texts likewise, and above the skills' names and the marks of dodges that it would
    /// cover, this actor's and its neighbours', and above what it would draw over of `fixed` (the neighbours' bars, the
    /// marks of the target and the leader) and of the texts `placed` before it, where that leaves it below the top
    /// row, its oldest texts leaving where the room there cannot hold them all; else it hangs below the bar, clear of
    /// what stands under it where it can, within the window and above the HUD's `floors` along the bottom. Returns
    /// where each shown text then draws its letters on the screen.
    List<Rect> KeepTextsInSight(Vector2 window, const List<Rect>& ceilings, const List<Rect>& floors,
                                const List<Rect>& fixed, const List<Rect>& placed);
    /// How far the actor stands from `camera` along its view, measured at its feet, or at the part: a tall hero behind
    /// a small monster has its head nearer the camera than the monster's, but stands behind it.
    float GroundDepth(const Camera& camera) const;
    /// Where the bar, all of its marks and its box are drawn on the screen, the marks over the whole of their bob;
    /// nothing while it is not seen.
    std::optional<Rect> DrawnOnScreen() const;
    /// Where the bar and its marks of element are drawn on the screen; nothing while no gauge shows.
    std::optional<Rect> ShownBarOnScreen() const;
    /// What must stand below the HUD's top row and the window's top wherever the bar is moved: the bar with its marks,
    /// and the mark of a dodge at its place over the bar.
    Rect HeldBelowTheTopOnScreen() const;
    /// Moves the bar, with its marks and words, by `pixels` on the screen from where it was placed this frame.
    void NudgeBar(Vector2 pixels);
    /// How far the spreading of a crowd's bars moved the bar from its place last frame; zero where it stood there.
    Vector2 barMovedBy() const { return m_vBarMovedBy; }
    void barMovedBy(Vector2 by) { m_vBarMovedBy = by; }
    /// Forgets where the bar, its stack and each of its texts were moved to stand clear, so that each seeks its place
    /// afresh.
    void ForgetHeldPlaces();
    /// It shows a boss's gauge, rather than a fighter's bar.
    bool showsBossGauge() const { return m_gaugeBoss.isActive(); }
    /// The highest that the bar may stand on a screen `windowHeight` tall: a boss's below `TOP_LIMIT_RATE` of it.
    float highestPlace(float windowHeight) const;
    /// Where the mark of a dodge stands on the screen; nothing while it does not show.
    std::optional<Rect> MissOnScreen() const;
    /// Where the mark of a dodge would stand at its place over the bar; nothing while it does not show.
    std::optional<Rect> MissHomeOnScreen() const;
    /// Moves the mark of a dodge by `pixels` up the screen from its place over the bar.
    void LiftMiss(float pixels);
    /// When the shown mark of a dodge goes; 0 while none shows.
    float dodgeEndTime() const { return m_fDodgeEndTime; }
    /// Where the shown marks of the party's leader and of the target stand on the screen, each over the whole of its
    /// bob.
    List<Rect> MarksOnScreen() const;
    /// Where the bar, its marks of element and the marks of the party's leader and of the target, each over the whole
    /// of its bob, stand on the screen over the actor as `camera` sees it, shown or not, before they are kept in the
    /// window; nothing where the actor stands behind the camera or nothing of them is active.
    std::optional<Rect> OverActorOnScreen(const Camera& camera) const;
    /// Where each shown text of the stack draws its letters on the screen.
    List<Rect> TextsDrawnOnScreen() const;
    /// A shown text of the stack and where it draws its letters on the screen.
    struct ShownText {
        Handle<UIFloatingSCT> text;
        Rect letters;
        /// How far, in screen pixels, it stands above its place in the stack to keep clear of the newer texts.
        Vector2 lift;
    };
    /// Each shown text of the stack, where the last `KeepTextsInSight` placed it; nothing while the bar is not seen.
    const List<ShownText>& textsShown() const { return m_lstTextsShown; }
    /// The lowest that the letters of the stack reach on the screen while it hangs below its bar: a boss's a few steps
    /// of the stack below it, a fighter's the window's foot.
    float HungFoot() const;
    /// Since when the stack has shown texts without a break; nothing while it shows none.
    std::optional<float> textsShownSince() const { return m_fTextsShownSince; }
    /// One text of the stack on the screen: its boxes, met by the skills' names, and its letters, met by the rest.
    struct HungText {
        Rect box;
        Rect letters;
    };

private:
    /// Kept by `barMovedBy`, so that a moved bar holds its way clear while it stays clear.
    Vector2 m_vBarMovedBy;
    void OnDestroy() override;

    /// Where a stack stands: how far, in screen pixels, from its place over the bar; how many of its texts, the newest
    /// first, stay there, the oldest leaving; and whether it hangs below the bar.
    struct TextsPlace {
        Vector2 shift;
        int kept = 0;
        bool hung = false;
        /// Hung, what it stands over: the place in `HangTries` of what it keeps clear of there.
        int over = 0;
        /// A boss's stack holds its side of the bar there rather than leap to the other side.
        bool sideHeld = false;
    };
    /// What a stack's texts meet this frame, on the screen: their bar with its own words and marks (`floor`), the
    /// window's sides and foot, the neighbours' skills' names and marks of dodges (`names`), the top row and what else
    /// they keep below (`ceilings`), the HUD's pieces along the bottom (`floors`), the bars and marks of the others
    /// (`fixed`) and the texts of the stacks placed before (`placed`).
    struct TextsMet {
        const Rect& floor;
        Vector2 window;
        const List<Rect>& names;
        const List<Rect>& ceilings;
        const List<Rect>& floors;
        const List<Rect>& fixed;
        const List<Rect>& placed;
    };
    /// Where the newest `count` of the stack's `texts`, each at its place over the bar, stand this frame, sought afresh
    /// as `KeepTextsInSight` tells; fewer kept where the oldest must leave, which are then sought again without them.
    TextsPlace PlaceTextsAfresh(const List<HungText>& texts, int count, const TextsMet& met) const;
    /// The boxes and the letters of the newest `count` of the stack's texts together, and how far they moved.
    struct StackRects {
        Rect area;
        Rect drawn;
        Vector2 shift;
    };
    /// The newest `count` of `texts` risen clear of the `names` and `others` that they would cover.
    static StackRects RiseClear(const List<HungText>& texts, int count, const List<Rect>& names,
                                const List<Rect>& others);
    /// Where the stack, risen past `ceiling` and too tall for the room between it and its bar (`floor`), keeps its
    /// newest texts above the bar and lets the oldest leave; nothing where it is not so tall, or none of them fits.
    static std::optional<TextsPlace> LeaveTheOldestEarly(const List<HungText>& texts, int count,
                                                         const StackRects& stack, float ceiling, const Rect& floor);
    /// Where the `risen` stack, moved `kept` into sight, stays under the top row above its bar where it cannot hang
    /// below it: all of it where the room above holds it, else the newest that stand there; nothing where none does.
    static std::optional<TextsPlace> StayUnderTheTopRow(const List<HungText>& texts, int count, const StackRects& risen,
                                                        float ceiling, Vector2 kept, const Rect& floor);
    /// Where the stack, held down `kept` under the top row or `cramped` there, hangs below its bar instead, near it
    /// or past what is below it, or else stays `underTheRow`.
    TextsPlace HangBelowTheBar(const List<HungText>& texts, int count, StackRects stack, Vector2 kept, bool cramped,
                               const std::optional<TextsPlace>& underTheRow, const List<Rect>& others,
                               const TextsMet& met) const;
    /// How far the newest `hanging` of `texts`, moved `shift`, move down to hang from the foot of their bar (`floor`).
    static float HangFromTheBar(const List<HungText>& texts, int hanging, Vector2 shift, const Rect& floor);
    /// How far the hung stack moves down past the `names` and `others` below it, or past the names alone where that
    /// would take it under the HUD's `floors`.
    static float DownPastWhatIsBelow(const StackRects& stack, const List<Rect>& names, const List<Rect>& others,
                                     const List<Rect>& floors);
    /// Where the stack's `texts`, which stood at `m_textsPlace` last frame and would stand at `fresh` if sought
    /// afresh, stand this frame.
    TextsPlace HoldTexts(const List<HungText>& texts, const TextsPlace& fresh, const TextsMet& met) const;
    /// Where the stack stood last frame, as it is held: how many of its texts it holds, how far up the screen from its
    /// place over the bar they stand, and how far it moves at most in a frame towards its place of this frame.
    struct HeldStack {
        int count;
        float from;
        float settle;
        /// Farther than this, a boss's stack's move leaps across the fight.
        float leap;
    };
    HeldStack HeldFrom(const List<HungText>& texts, const Rect& floor) const;
    /// Where the stack's `texts`, `held` where they stood last frame, stand: at `chosen`, or, a boss's that would leap
    /// from there to the other side of its bar, where they stood for a few frames, those of them still in sight there.
    TextsPlace HoldItsSide(const List<HungText>& texts, const TextsPlace& chosen, const HeldStack& held,
                           const TextsMet& met) const;
    /// Where the stack's `texts`, which stood `held` above their bar last frame, stand this frame: as they stood, or
    /// glided towards `fresh`, while they stand clear there; else at `fresh`.
    TextsPlace HoldAbove(const List<HungText>& texts, const TextsPlace& fresh, const HeldStack& held,
                         const TextsMet& met) const;
    /// Where the stack's `texts`, which stood `held` below their bar last frame, stand this frame: as they stood, or
    /// glided towards `fresh`, while they stand as clear there as they stood, or clearer; else at the nearest place as
    /// clear, or less; nothing where no place within reach holds as many as `fresh`.
    std::optional<TextsPlace> HoldHung(const List<HungText>& texts, const TextsPlace& fresh, const HeldStack& held,
                                       const TextsMet& met) const;
    /// Where a boss's hung stack, which stood `held` last frame and holds fewer there than `fresh`, stands near there.
    std::optional<TextsPlace> HangABossesNear(const List<HungText>& texts, const TextsPlace& fresh,
                                              const HeldStack& held, const TextsMet& met) const;
    /// Where the stack's `texts`, which stood `held` below their bar last frame, hang at the nearest place that holds
    /// as many as `fresh`, as clear as they stood or less; `nearOnly`, as clear as they stood and no farther down than
    /// they settle in a frame nor up than a step; nothing where none does.
    std::optional<TextsPlace> HangNearWhereItStood(const List<HungText>& texts, const TextsPlace& fresh,
                                                   const HeldStack& held, const TextsMet& met, bool nearOnly) const;
    /// What a hung stack keeps clear of: the skills' names and marks of dodges, the bars and marks, and the texts
    /// placed before it.
    struct HangMet {
        const List<Rect>& names;
        const List<Rect>& fixed;
        const List<Rect>& placed;
    };
    /// What a hung stack keeps clear of where it can, the most first.
    List<HangMet> HangTries(const TextsMet& met) const;
    /// How many of the newest `count` of `texts`, moved `shift`, stand below the top row above their bar, each clear
    /// there; none where one of them does not, or where fewer than `atLeast` do.
    static int KeptAboveAt(const List<HungText>& texts, int count, Vector2 shift, int atLeast, const TextsMet& met);
    /// How many of the newest `count` of `texts`, moved `shift`, stand under their bar, each within its reach and clear
    /// of `clearOf` there; none where one of them does not, or where fewer than `atLeast` do.
    int KeptHungAt(const List<HungText>& texts, int count, Vector2 shift, int atLeast, const HangMet& clearOf,
                   const TextsMet& met) const;
    /// How many of the newest `count` of `texts`, moved `shift`, stand under their bar, within its reach and clear of
    /// `clearOf` there, the newest first, up to the first that does not.
    int NewestHungAt(const List<HungText>& texts, int count, Vector2 shift, const HangMet& clearOf,
                     const TextsMet& met) const;
    /// How many of the newest `count` of `texts`, moved `shift`, stand in the window below the top row and above their
    /// bar, the newest first, up to the first that does not.
    static int NewestAboveAt(const List<HungText>& texts, int count, Vector2 shift, const TextsMet& met);
    /// Whether `text`, moved `shift`, stands below the top row and what else the stack keeps below.
    static bool StandsUnderTheTopRow(const HungText& text, Vector2 shift, const TextsMet& met);
    /// Whether `text`, moved `shift`, stands within the window's sides and clear of `names`, `others` and the HUD's
    /// pieces along the bottom.
    static bool StandsClearAt(const HungText& text, Vector2 shift, const List<Rect>& names, const List<Rect>& others,
                              const TextsMet& met);
    /// Where, and with how many of them, the newest `hanging` of the stack's `texts`, moved `shift`, hang clear near
    /// their bar, from its foot down; nothing where no place within reach holds the newest.
    std::optional<TextsPlace> HangNearItsBar(const List<HungText>& texts, int hanging, Vector2 shift,
                                             const TextsMet& met) const;
    /// Moves the stack's texts `shift` from where they stand at their place, `letters` being where they draw their
    /// letters there, and returns where they then draw them.
    List<Rect> PlaceTextsShown(List<Rect> letters, Vector2 shift);
    void InitController(Handle<IActorController> ctrl);
    void Listen(IActorController& ctrl);
    void StopListening(IActorController& ctrl);
    void JoinEnemySide(const UIFloatingCanvas& canvas);
    void JoinPartySide(const UIFloatingCanvas& canvas);
    void InitPropertyMark(CHARACTER_PROPERTY eProperty, bool bIsBoss);
    Handle<Node> SelectPropertyObject(CHARACTER_PROPERTY eProperty, bool bIsBoss) const;
    void ClearActor();
    void ClearPart();
    void OnClearActorController();
    Vector3 anchorPoint() const;
    /// Where the bar stands on the screen: a boss-like actor's longer bar reaches past the marks around it.
    Rect BarOnScreen() const;
    /// Moves the bar, placed at `screen`, sideways within the window when part of it is in sight.
    Vector3 KeepWithinTheSides(Vector3 screen, float windowWidth);
    /// Moves the bar, placed at `screen`, up within the window when part of it is in sight at its foot.
    Vector3 KeepAboveTheBottom(Vector3 screen);
    /// The bar, its marks and its texts are seen only while the bar is in the window, in front of the camera.
    void ShowInSight(bool shown);
    /// Of the mark of a dodge and the bubbles of both sides, those that the template has, in its order.
    List<Handle<Node>> Words() const;
    /// Puts the bar at `screen`, and its words, lifted into a layer of their own, with it.
    void MoveTo(Vector3 screen);
    void BringWordsHome();
    bool isSeen() const;
    /// Where the active gauges and their marks of element stand on the screen, whether the bar shows or not.
    std::optional<Rect> GaugesAtTheirPlace() const;
    /// Where the active marks of the party's leader and of the target stand on the screen, each over the whole of its
    /// bob, whether the bar shows or not.
    List<Rect> MarksAtTheirPlace() const;
    /// Moves the bar, placed at `screen`, down below whatever of `ceilings`, the HUD's top row and its meter on the
    /// screen, stands over it, and with the mark of a dodge below the window's top.
    void KeepBelowTopRow(Vector3 screen, float windowHeight, const List<Rect>& ceilings);
    /// Where the names of the skills that other actors cast, and the marks of their dodges, stand on the screen.
    List<Rect> NeighboursWords() const;

    // Gauges and marks
    void OnCurHP(float value);
    void OnMaxHP(float value);
    void RefreshHP();
    void OnAbsorb();
    void UpdateHPGauge();
    void OnShowHPGuageForce(bool isOn);
    void OnWeakPoint(bool isOn);
    void OnDodge();
    void UpdateDodge();
    void OnTargetChanged(Handle<IActorController> targetCtrl);
    void OnLeaderChanged() { OnSetAllControl(false); }
    void OnSetAllControl(bool bAll);
    void OnStrategyMode(bool bActive);
    void _SetOutline(bool bActive);

    // Bubbles and combat texts (UIActorFloating.Texts.cpp)
    void OnDie();
    void OnCastSkill(const Ref<SkillObject>& objSkill);
    void OnCancelSkill(const Ref<SkillObject>& objSkill, bool isCanceledByOther);
    void OnDamage(const Ref<Character>& charCaster, float fDamage, float fPropertyBonus, bool isCritical,
                  bool isWeakPoint, const std::string& szDesc);
    void OnHeal(float fHeal);
    void OnImmuneDebuff(IActorController::IMMUNE_BIT eImmuneBit);
    /// A text from the pool, for which the others have made room.
    Handle<UIFloatingSCT> NextSCT();
    void StackSCT();
    void ClearSCT();

    Ref<Material> m_matDamageSCT, m_matCriDamageSCT, m_matHealSCT, m_matImmuneSCT, m_matCanceledSkillCastSCT;
    float m_sizeDamageSCT = 1, m_sizeCriDamageSCT = 1, m_sizeHealSCT = 1, m_sizeImmuneSCT = 1;
    Handle<Node> m_tranSCT;
    /// Where the template places the stack of combat texts.
    std::optional<Vector2> m_posTextsHome;
    std::optional<float> m_fTextsShownSince;
    /// Where the last `KeepTextsInSight` put the stack; nothing while it shows no text.
    std::optional<TextsPlace> m_textsPlace;
    /// For how many frames in a row a boss's stack has held its side of its bar rather than leap to the other.
    int m_nSideHeldFrames = 0;
    List<ShownText> m_lstTextsShown;
    Handle<Node> m_objDodge;
    Handle<Image> m_imgDodge;
    float m_fDodgeEndTime = 0;
    /// How far the mark of a dodge stands above its place, in its parent's units.
    float m_fMissLift = 0;
    Handle<ActorController> m_ownerCtrl;
    Handle<ActorPartController> m_partCtrl;
    float m_fCurHP = 0;
    float m_fMaxHP = 0;
    Handle<UISpeechBubble> m_compSpeechBubble, m_compSpeechBubbleEnemy, m_compUsedBubble;
    /// In the bar's shape, where the words stand while they are lifted out of the bar; none while they are not.
    Handle<Node> m_tranWords;
    Handle<Node> m_objSelectParty, m_objSelectEnemy;
    HPGauge m_gaugeNormal, m_gaugeBoss, m_gaugeAbsorb;
    Handle<Node> m_objTargetMark, m_objWeakPoint;
    Handle<Node> m_objPropertiesParent, m_objBossPropertiesParent;
    /// By `EPropertyColor`.
    List<Handle<Node>> m_objProperties, m_objBossProperties;
    Handle<Image> selectedPropertyImage;
};

} // namespace orvex
