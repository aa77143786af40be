#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/Geometry.h"
#include "platform/scene/Component.h"

namespace orvex {

class ActorObject;
class Character;
class KestrelData;
class Label;
class ObjectRequest;
class UIAsyncSprite;
class UICharacterRarity;
class UIPriceListData;

/// Shows a hero's or a robot's pooled model inside a screen, with optional labels. Dragging turns it.
class UICharacterModel final : public Component {
public:
    using EventOnClick = Callback<void(int64_t lCharUID)>;

    static constexpr int NoIdleMotion = -1;

    static void Describe(Type<UICharacterModel>& type);

    /// Without a hero the slot is emptied. Without a callback a click switches the slow turn on and off.
    void InitCharacter(const Ref<Character>& charInfo, bool bIdleAnimation = true, EventOnClick funcClick = {},
                       bool isAppearModel = false);
    void InitCharacter(const Ref<const KestrelData>& kestrelData, int iLevel, int iEvolution, int iUpgrade,
                       bool bIdleAnimation = true, EventOnClick funcClick = {}, bool isAppearModel = false);
    void InitKestrel(const Ref<const KestrelData>& kestrelData, bool bIdleAnimation, bool isAppearModel = false);
    void SetKestrelInfo(int iLevel, int iEvolution, int iUpgrade);
    void InitTitanframe(int iTitanframeId, bool bIdleAnimation, bool isAppearModel = false);

    void SetModel(std::string_view szModelPath, float fScale, int iIdleAnimation);
    void ClearModel();
    void ShowModel(bool bShow);
    void SetModelRootPosition(Vector3 pos);
    /// For the model that is loading, so call it after the fill.
    void SetLayer(int Layer);

    /// An unavailable model stands still, in grey.
    void SetAvailableState(bool isAvailable);
    void ForceRefreshAvailableState() { m_bOldAvaiableState = !m_bIsAvailable; }
    void SetActiveColor(bool bActive);

    /// Gives the energy that the hero's next rift entry costs.
    int ShowRiftPEnergyInfo();
    void ClearRiftPEnergyInfo();
    bool CheckDailyRiftInit();

    void OnPointerDown();
    void OnPointerUp();
    void OnClick();

    /// Empty until the model has arrived.
    const Handle<ActorObject>& actorObject() const { return m_actorObject; }
    /// The attack that the figure plays between its waits; `NoIdleMotion` where it only waits.
    int idleMotion() const { return m_iIdleAniNo; }
    /// The factor on the template's scale that the figure is drawn at now.
    float drawnScale() const;
    /// What the figure fills in its slot as it waits, in the slot's space; none until it is measured, and for a figure
    /// that its slot cuts off at its edges.
    std::optional<Rect> StandingInSlot() const;
    /// The same through every move that the slot keeps it whole for, its idle motion with its waits.
    std::optional<Rect> MovingInSlot() const;

    float modelScale = 1;
    Vector3 modelRotation;
    bool m_bUseAutoRotate = false;
    int64_t m_lCharUID = 0;
    Ref<Character> m_charKestrel;
    Vector3 m_vOriginalModelRootPos;

private:
    static constexpr int UILayer = -1;

    void OnCreate() override;
    void OnDestroy() override { ClearModel(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    /// Fits the figure, and those of its row, once the frame's layout has given the slots their sizes.
    void FollowTheLayout();

    Handle<Node> modelRoot() const { return m_tranModelRoot; }
    void TakeLoadedModel();
    void ReturnModel();
    void FitToSlot();
    /// For a slot that cuts its figure at its edges: the factor on `factor` and the rise (down where negative) that
    /// keep the head below the slot's clip as the figure waits.
    void FitHeadBelowClip(float& factor, float& rise) const;
    /// For a slot that cuts its figure at its edges and keeps it whole across: the factor on `factor`, and the move
    /// across that it makes, that keep the figure's width through its idle motion inside the slot's clip.
    void FitAcrossClip(float& factor);
    /// After the figure has taken its pose for the frame: where a move would lift its head past the slot's clip, the
    /// figure rises only so far.
    void HoldHeadBelowClip();
    /// Whether the figure still stands under this slot's model root.
    bool HoldsFigure() const;
    /// The top of what the slot's clip lets be seen, in the slot's space; none for a slot that does not cut its figure.
    std::optional<float> ClipTop() const;
    /// What the slot's clip lets be seen, in the slot's space; none for a slot that does not cut its figure.
    std::optional<Rect> ClipInSlot() const;
    /// For a slot that cuts its figure at its edges: the factor on `factor` and the rise that keep the figure in the
    /// slot's clip, at its row's scale where the slot draws evenly with its row.
    void FitInClip(float& factor, float& rise);
    /// The least scale, in units a metre, that a slot of this one's row keeps its figure whole at.
    float LeastScaleInRow();
    /// Stands the figure this far up the slot from the model root, which the screen places.
    void LiftFigure(float rise);
    /// Keeps the glow of the slot's floor under the figure's feet, moved across and up as the fit moved the figure.
    void MoveFloor(float across, float rise);
    /// The factor on the template's scale that the slot's height asks for, before the figure's own size is looked at.
    float ScaleForHeight(float height) const;
    void MeasureFigure();
    /// Measures the figure at each step of a whole turn about its upright axis.
    void MeasureThroughATurn(Vector3 origin, float scale);
    /// Takes for the figure's box the boxes of the two steps of the turn around the way the figure faces now.
    void FollowTheTurn();
    /// A box measured from where the figure stands, at the template's scale, in the slot's space at its scale now.
    std::optional<Rect> InSlot(const std::optional<Bounds>& box) const;
    void UpdateIdleMotion();
    void ApplyAvailability();
    void Turn(float degrees);

    bool m_bIgnoreScreenRatio = false;
    int m_iLevelSize = 0;
    Handle<UIAsyncSprite> m_spriteSeries;
    Handle<Label> m_textSeriesName;
    Handle<Label> m_textLevel;
    Handle<Label> m_textName;
    Handle<Label> m_textUpgrade;
    Handle<UICharacterRarity> m_uiRarity;
    Handle<Node> m_objInfoRoot;
    Handle<Node> m_tranModelRoot;
    /// The glow that the figure stands on, where the slot has one, and where the template put it.
    Handle<Node> m_floor;
    Vector2 m_vFloorPos;
    Handle<UIPriceListData> m_compRiftPEnergyPrice;
    Handle<Label> m_txtRiftFreeEnterRemainTime;
    /// The shortest and the longest pause between two idle motions.
    Vector2 m_vIdleMotionInterval{1, 1};
    /// Degrees a frame.
    float m_fAutoRotateSpeed = 0.3f;
    /// On a slot shorter than this, the figure shrinks with the slot, so that its head stays below what stands at the
    /// slot's top, as a name does. 0 keeps its size.
    float m_fShrinkBelow = 0;
    /// On a slot taller than this, the figure grows with the slot, as a tall screen's slot takes the room that a wide
    /// one leaves to the rest. 0 keeps its size.
    float m_fGrowAbove = 0;
    /// The whole figure is drawn as large as its slot lets it be, once it is measured, as a robot alone on a stage is;
    /// until then it grows as `m_fGrowAbove` says.
    bool m_bFillSlot = false;
    /// The figure's scale as the template gave it.
    Vector3 m_vModelRootScale{1, 1, 1};
    /// A slot whose figure is cut off at its edges, as a card's place is, leaves it its size; any other keeps the
    /// whole figure inside it, below `m_fHeadroom` at its top, where a name stands.
    bool m_bCutAtEdges = false;
    /// Such a slot still keeps the figure's whole width inside it, as places side by side in a lobby do, where a
    /// shield reached over the next place and was cut straight.
    bool m_bWholeAcross = false;
    /// Such slots of one window draw their figures at one scale, in every line that they stand in: the least that keeps
    /// each of them whole.
    bool m_bEvenRow = false;
    /// The scale, in units a metre, at which this slot's own fit keeps its figure whole; 0 without a figure.
    float m_fOwnScale = 0;
    /// The smallest parent that holds every slot of the row, once found.
    Handle<Node> m_evenRow;
    float m_fHeadroom = 0;
    /// What the figure fills as it stands, at the template's scale, measured from the figure's root.
    std::optional<Bounds> m_figureBox;
    /// The same as it waits, between its idle motions.
    std::optional<Bounds> m_standingBox;
    /// In a slot that draws its figure as large as it fits: `m_figureBox` at each step of a whole turn from the way
    /// that the figure faced as it was measured, and that way.
    List<Bounds> m_turnBoxes;
    float m_fMeasuredYaw = 0;
    /// In a slot that cuts its figure at its edges: the figure's head, and what the head and the whole figure fill as
    /// the figure waits, measured as `m_figureBox` is.
    Handle<Node> m_head;
    std::optional<Bounds> m_waitingHead;
    std::optional<Bounds> m_waitingFigure;
    /// Where the slot keeps its figure whole across: what the figure fills through its idle motion with its waits.
    std::optional<Bounds> m_movingAcross;
    /// How far the fit stands the figure up the slot, down where negative.
    float m_fRise = 0;
    /// The frame in which the figure was last fitted to the layout, by its own slot or by another of its row.
    int64_t m_iFittedFrame = -1;

    Handle<ActorObject> m_actorObject;
    Ref<ObjectRequest> m_reqModel;
    float m_fApplyScale = 1;
    int iLayer = UILayer;
    bool m_bIsAppearModel = false;
    float m_fNextIdleMotion = 0;
    int m_iIdleAniNo = NoIdleMotion;
    int m_iKestrelDefaultAnimation = 0;
    bool m_bOldAvaiableState = true;
    bool m_bIsAvailable = true;
    bool m_bIsGreyed = false;
    EventOnClick m_onClick;
    bool m_bIsPressed = false;
    Vector2 m_vecStartPoint;
};

/// Fills the model slot on its node with a fixed hero.
class UICharacterModelShow final : public Component {
public:
    static void Describe(Type<UICharacterModelShow>& type);

    int kestrelID = 0;

private:
    void OnStart() override;
};

} // namespace orvex
