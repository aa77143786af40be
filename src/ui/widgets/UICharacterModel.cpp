#include "ui/widgets/UICharacterModel.h"

#include "assets/ObjectPoolManager.h"
#include "battle/actors/ActorObject.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Random.h"
#include "platform/scene/EvenRow.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Time.h"
#include "platform/ui/AfterLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/TextureImage.h"
#include "state/character/Character.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/robots/TitanframeData.h"
#include "ui/UIFocusWindow.h"
#include "ui/UILocalizedText.h"
#include "ui/widgets/ModelFit.h"
#include "ui/widgets/RiftEntryPrice.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UICharacterRarity.h"
#include "ui/widgets/UIPriceListData.h"

namespace orvex {
namespace {

/// A figure drawn as large as its slot lets it stand is measured at this many facings through a whole turn.
constexpr int TurnSteps = 12;
constexpr float TurnStepDegrees = 360.0f / TurnSteps;

} // namespace

REFLECT(UICharacterModel, Component)
{
    FIELDS(m_bIgnoreScreenRatio, m_iLevelSize, modelScale, modelRotation, m_tranModelRoot, m_objInfoRoot);
    FIELDS(m_spriteSeries, m_textSeriesName, m_textLevel, m_textName, m_textUpgrade, m_uiRarity);
    FIELDS(m_compRiftPEnergyPrice, m_txtRiftFreeEnterRemainTime, m_vIdleMotionInterval, m_bUseAutoRotate,
           m_fAutoRotateSpeed, m_fShrinkBelow, m_fGrowAbove, m_bFillSlot, m_bCutAtEdges, m_bWholeAcross, m_bEvenRow,
           m_fHeadroom);
    METHODS(OnPointerDown, OnPointerUp, OnClick);
}

REFLECT(UICharacterModelShow, Component)
{
    FIELDS(kestrelID);
}

namespace {

constexpr float DegreesPerPixel = 0.4f;
constexpr float AppearSpeed = 3;

} // namespace

void UICharacterModel::OnCreate()
{
    m_vOriginalModelRootPos = modelRoot()->localPosition();
    m_vModelRootScale = modelRoot()->localScale();
    for (const Handle<Node>& child : node()->children()) {
        if (child->name() == "Floor")
            m_floor = child;
    }
    if (m_floor)
        m_vFloorPos = m_floor->anchoredPosition();
}

// ---- Fills ----

void UICharacterModel::InitCharacter(const Ref<Character>& charInfo, bool bIdleAnimation, EventOnClick funcClick,
                                     bool isAppearModel)
{
    m_charKestrel = charInfo;
    if (!charInfo)
        return InitCharacter(nullptr, 1, 1, 0, bIdleAnimation, std::move(funcClick), isAppearModel);

    m_lCharUID = charInfo->UID();
    InitCharacter(charInfo->m_kestrelData(), charInfo->m_iLevel, charInfo->m_iEvolution, charInfo->m_iUpgrade,
                  bIdleAnimation, std::move(funcClick), isAppearModel);
}

void UICharacterModel::InitCharacter(const Ref<const KestrelData>& kestrelData, int iLevel, int iEvolution,
                                     int iUpgrade, bool bIdleAnimation, EventOnClick funcClick, bool isAppearModel)
{
    m_onClick = std::move(funcClick);
    InitKestrel(kestrelData, bIdleAnimation, isAppearModel);
    SetKestrelInfo(iLevel, iEvolution, iUpgrade);
}

void UICharacterModel::InitKestrel(const Ref<const KestrelData>& kestrelData, bool bIdleAnimation, bool isAppearModel)
{
    if (kestrelData) {
        m_iKestrelDefaultAnimation = kestrelData->m_iDefaultAnimation;
        m_bIsAppearModel = isAppearModel;
        SetModel(kestrelData->m_szModelPath, kestrelData->m_fModelScale,
                 bIdleAnimation ? m_iKestrelDefaultAnimation : NoIdleMotion);
    } else {
        ClearModel();
    }

    const auto series = kestrelData ? kestrelData->seriesData() : nullptr;
    TextEx::SetLocalizedText(m_textName, kestrelData ? kestrelData->m_szName : "");
    TextEx::SetLocalizedText(m_textSeriesName, series ? series->m_szName : "");
    if (m_spriteSeries && series)
        m_spriteSeries->SetSpriteAsync(series->m_szIconPath);
    ClearRiftPEnergyInfo();
}

void UICharacterModel::SetKestrelInfo(int iLevel, int iEvolution, int iUpgrade)
{
    SetTextEx(m_textLevel, m_iLevelSize < 1 ? StringData::FormatLevelString(iLevel)
                                            : StringData::FormatLevelSizedString(iLevel, m_iLevelSize));
    if (m_uiRarity)
        m_uiRarity->InitCharacter(iEvolution);
    SetTextEx(m_textUpgrade, StringData::FormatUpgradeString(iUpgrade));
}

void UICharacterModel::InitTitanframe(int iTitanframeId, bool bIdleAnimation, bool isAppearModel)
{
    const auto robot = TitanframeData::GetTableData(iTitanframeId);
    if (!robot)
        return;
    m_bIsAppearModel = isAppearModel;
    // Mended: a robot shown available took the idle motion of the hero that the slot showed last, or the first
    // attack, in place of its own, and stood fitted for a leap that it never played.
    m_iKestrelDefaultAnimation = robot->m_iDefaultAnimation;
    SetModel(robot->m_szModelPath, robot->m_fModelScale, bIdleAnimation ? robot->m_iDefaultAnimation : NoIdleMotion);
    TextEx::SetLocalizedText(m_textName, robot->m_szName);
}

// ---- The model ----

void UICharacterModel::SetModel(std::string_view szModelPath, float fScale, int iIdleAnimation)
{
    m_fApplyScale = modelScale * fScale * (m_bIgnoreScreenRatio ? 1 : VornDefines::GetScaleByAspectRatio());
    m_iIdleAniNo = iIdleAnimation;
    ClearModel();
    m_reqModel = ObjectRequest::PopInstanceAsync(szModelPath);
    // It would stand at the world's origin until this slot's next update.
    if (m_reqModel)
        m_reqModel->setActive(false);
}

void UICharacterModel::ClearModel()
{
    iLayer = UILayer;
    if (m_reqModel)
        std::exchange(m_reqModel, nullptr)->Cancel();
    ReturnModel();
}

void UICharacterModel::ReturnModel()
{
    m_bIsGreyed = false;
    m_figureBox.reset();
    m_standingBox.reset();
    m_head = nullptr;
    m_waitingHead.reset();
    m_waitingFigure.reset();
    m_movingAcross.reset();
    m_fOwnScale = 0;
    m_fRise = 0;
    if (!m_actorObject)
        return;
    // The fit's lift goes no further than this slot.
    if (HoldsFigure())
        m_actorObject->node()->localPosition({});
    ObjectPoolManager::PushInstance(std::exchange(m_actorObject, nullptr));
}

void UICharacterModel::TakeLoadedModel()
{
    ReturnModel();
    const Ref<ObjectRequest> request = std::exchange(m_reqModel, nullptr);
    m_actorObject = Cast<ActorObject>(request->instance());
    if (!m_actorObject)
        return request->Cancel();

    if (iLayer == UILayer)
        iLayer = Layers::UI;
    const Handle<Node> model = m_actorObject->node();
    model->SetParent(modelRoot(), false);
    model->localPosition({});
    model->localEulerAngles(modelRotation);
    model->localScale(model->localScale() * m_fApplyScale);
    model->SetActive(true);
    m_actorObject->SetLayer(iLayer);
    m_fNextIdleMotion = 0;

    m_actorObject->EnableStipple(m_bIsAppearModel);
    m_actorObject->SetModelTranparency(m_bIsAppearModel ? 0 : 1);
    if (m_bIsAppearModel)
        m_actorObject->StartAppearModel(AppearSpeed);
    MeasureFigure();
}

void UICharacterModel::MeasureFigure()
{
    // From where the figure stands now: a slot that moved its last figure across keeps that move until the next fit,
    // and a figure measured from the unmoved place was put that far beside where it fits, its blade out of the slot.
    const Vector3 origin = node()->InverseTransformPoint(modelRoot()->position());
    const float scale = modelRoot()->localScale().x / m_vModelRootScale.x;
    const int wait = ActorObject::ActionToHash(ACTOR_ACTION::WAIT);
    if (m_bCutAtEdges) {
        // A card's place cuts a raised weapon or a tall hat, but not the head, which its fit and its hold keep in.
        m_head = m_actorObject->node()->FindDescendant("Head");
        if (!m_head || !ClipTop())
            return;
        const Handle<Node> figure = m_actorObject->node();
        m_waitingHead = ModelFit::MeasurePoses(figure, m_head, node(), origin, scale, {wait});
        m_waitingFigure = ModelFit::MeasurePoses(figure, node(), origin, scale, {wait});
        if (m_bWholeAcross)
            m_movingAcross = m_iIdleAniNo < 0 ? m_waitingFigure
                                              : ModelFit::MeasurePoses(figure, node(), origin, scale,
                                                                       {wait, ActorObject::AttackToHash(m_iIdleAniNo)});
        return;
    }
    // As it waits and through the idle strike that it plays between its waits, so that no weapon or shield of the
    // strike reaches past the slot.
    m_standingBox = ModelFit::MeasurePoses(m_actorObject->node(), node(), origin, scale, {wait});
    m_figureBox = m_iIdleAniNo < 0 ? m_standingBox
                                   : ModelFit::MeasurePoses(m_actorObject->node(), node(), origin, scale,
                                                            {wait, ActorObject::AttackToHash(m_iIdleAniNo)});
    // A drag or the slow turn turns the figure, which the fit follows, drawing it as large as it stands whole facing
    // that way: fitted facing the front, the Ember Watch's robot, turned, swung its sword past its place's edges and
    // the window's.
    if (m_bFillSlot)
        MeasureThroughATurn(origin, scale);
}

void UICharacterModel::MeasureThroughATurn(Vector3 origin, float scale)
{
    m_turnBoxes.Clear();
    if (!m_figureBox)
        return;
    const Handle<Node> model = m_actorObject->node();
    const Vector3 facing = model->localEulerAngles();
    m_fMeasuredYaw = facing.y;
    std::initializer_list<int> states = {ActorObject::ActionToHash(ACTOR_ACTION::WAIT)};
    const std::initializer_list<int> withStrike = {ActorObject::ActionToHash(ACTOR_ACTION::WAIT),
                                                   ActorObject::AttackToHash(m_iIdleAniNo)};
    if (m_iIdleAniNo >= 0)
        states = withStrike;
    m_turnBoxes.Add(*m_figureBox);
    for (int step = 1; step < TurnSteps; ++step) {
        model->localEulerAngles(facing.WithY(facing.y + TurnStepDegrees * static_cast<float>(step)));
        const auto turned = ModelFit::MeasurePoses(model, node(), origin, scale, states);
        m_turnBoxes.Add(turned ? *turned : *m_figureBox);
    }
    model->localEulerAngles(facing);
}

void UICharacterModel::FollowTheTurn()
{
    // A facing read back from the figure's rotation may stand a hair off the step at which it was measured.
    constexpr float OnAStep = 0.01f;
    if (m_turnBoxes.Count() != TurnSteps || !m_actorObject)
        return;
    const float within = Math::Repeat(m_actorObject->node()->localEulerAngles().y - m_fMeasuredYaw, 360.0f);
    const int before = Math::Clamp(static_cast<int>(within / TurnStepDegrees), 0, TurnSteps - 1);
    const int after = (before + 1) % TurnSteps;
    const float past = within - TurnStepDegrees * static_cast<float>(before);
    if (past < OnAStep || past > TurnStepDegrees - OnAStep) {
        m_figureBox = m_turnBoxes[past < OnAStep ? before : after];
        return;
    }
    Bounds box = m_turnBoxes[before];
    box.Encapsulate(m_turnBoxes[after].min());
    box.Encapsulate(m_turnBoxes[after].max());
    m_figureBox = box;
}

std::optional<Rect> UICharacterModel::StandingInSlot() const
{
    return InSlot(m_standingBox);
}

std::optional<Rect> UICharacterModel::MovingInSlot() const
{
    return InSlot(m_figureBox);
}

std::optional<Rect> UICharacterModel::InSlot(const std::optional<Bounds>& box) const
{
    if (!box || !m_actorObject || m_vModelRootScale.x == 0)
        return std::nullopt;
    // Measured from where the figure stands, at the scale that the slot gave it.
    const Vector3 standing = node()->InverseTransformPoint(m_actorObject->node()->position());
    const float factor = modelRoot()->localScale().x / m_vModelRootScale.x;
    const Vector3 low = box->min() * factor;
    const Vector3 size = box->size() * factor;
    return Rect{standing.x + low.x, standing.y + low.y, size.x, size.y};
}

void UICharacterModel::ShowModel(bool bShow)
{
    modelRoot()->SetActive(bShow);
    SetActiveEx(m_objInfoRoot, bShow);
    if (!bShow)
        return;
    m_fNextIdleMotion = 0;
    if (m_actorObject)
        m_actorObject->PlayAction(ACTOR_ACTION::WAIT);
}

void UICharacterModel::SetModelRootPosition(Vector3 pos)
{
    modelRoot()->localPosition(pos);
}

void UICharacterModel::SetLayer(int Layer)
{
    iLayer = Layer;
    const auto picture = modelRoot()->GetComponent<TextureImage>();
    if (!picture)
        return;
    for (const Handle<Camera>& camera : Camera::All()) {
        if (camera->targetTexture()) {
            picture->texture(camera->targetTexture());
            picture->SetNativeSize();
        }
    }
}

void UICharacterModel::OnEnable()
{
    // Mended: fitted in the update, to the layout of the frame before, the heroes of a team's places stood for two
    // frames after a live resize at the former shape's scale, larger than their new places where these shrank.
    AfterLayout::onLaidOut.AddOnce(this, &UICharacterModel::FollowTheLayout);
}

void UICharacterModel::OnDisable()
{
    AfterLayout::onLaidOut.Remove(this, &UICharacterModel::FollowTheLayout);
}

void UICharacterModel::FollowTheLayout()
{
    const int64_t frame = Time::frameCount();
    if (m_iFittedFrame == frame)
        return;
    List<Handle<UICharacterModel>> slots;
    if (m_bEvenRow && m_evenRow)
        slots = m_evenRow->GetComponentsInChildren<UICharacterModel>();
    else
        slots.Add(Handle<UICharacterModel>(this));
    // A row's slots share the least of their own scales, so each finds its own before any takes the row's: a slot
    // fitted before its neighbours took theirs of the frame before.
    constexpr int Passes = 2;
    for (int pass = 0; pass < Passes; ++pass) {
        for (const Handle<UICharacterModel>& slot : slots) {
            if (slot->m_iFittedFrame != frame)
                slot->FitToSlot();
        }
    }
    for (const Handle<UICharacterModel>& slot : slots) {
        if (slot->m_iFittedFrame == frame)
            continue;
        // After the fit, which stands the figure where the slot puts it: the hold lifts it from there.
        slot->HoldHeadBelowClip();
        slot->m_iFittedFrame = frame;
    }
}

void UICharacterModel::OnUpdate()
{
    if (m_reqModel && m_reqModel->isDone())
        TakeLoadedModel();
    if (m_actorObject) {
        UpdateIdleMotion();
        ApplyAvailability();
    }
    RiftEntryPrice::UpdateCountdown(m_charKestrel, m_compRiftPEnergyPrice, m_txtRiftFreeEnterRemainTime);
}

void UICharacterModel::FitToSlot()
{
    const float height = node()->size().y;
    if (height <= 0 || (m_fShrinkBelow <= 0 && m_fGrowAbove <= 0 && !m_figureBox && !m_waitingHead))
        return;
    float factor = ScaleForHeight(height);
    float rise = 0;
    if (m_waitingHead && m_actorObject)
        FitInClip(factor, rise);
    if (m_figureBox && m_actorObject) {
        if (m_bFillSlot) {
            factor = std::numeric_limits<float>::max();
            FollowTheTurn();
        }
        Rect room = node()->rect();
        room.height -= m_fHeadroom;
        // Measured from where the figure stands before it is moved across.
        const Vector3 at = modelRoot()->localPosition();
        const Vector3 origin = node()->InverseTransformPoint(modelRoot()->position());
        const auto placement = ModelFit::Place(room, {origin.x - (at.x - m_vOriginalModelRootPos.x), origin.y},
                                               *m_figureBox, factor, room.height);
        factor = placement.scale;
        rise = placement.rise;
        const float across = m_vOriginalModelRootPos.x + placement.across;
        if (at.x != across)
            modelRoot()->localPosition(at.WithX(across));
    }
    const Vector3 scale = m_vModelRootScale * factor;
    if (modelRoot()->localScale() != scale)
        modelRoot()->localScale(scale);
    if (HoldsFigure()) {
        m_fRise = rise;
        LiftFigure(rise);
        MoveFloor(modelRoot()->localPosition().x - m_vOriginalModelRootPos.x, rise);
    }
}

void UICharacterModel::FitInClip(float& factor, float& rise)
{
    FitAcrossClip(factor);
    FitHeadBelowClip(factor, rise);
    if (!m_bEvenRow)
        return;
    // A row of places draws its heroes at one scale, the least that keeps each whole in its place, where one hero
    // shrunk to keep a raised hammer inside stood smaller than its neighbours.
    m_fOwnScale = factor * m_vModelRootScale.x;
    const float shared = LeastScaleInRow() / m_vModelRootScale.x;
    if (shared >= factor)
        return;
    factor = shared;
    rise = 0;
    FitAcrossClip(factor);
    FitHeadBelowClip(factor, rise);
}

float UICharacterModel::LeastScaleInRow()
{
    if (!m_evenRow) {
        // Every line of the window's row, where a tall screen's three over two and a wide one's lines side by side
        // drew their heroes at two scales.
        m_evenRow = WholeEvenRow(
            *this, [](const UICharacterModel& slot) { return slot.m_bEvenRow; },
            [](const Node& above) { return above.GetComponent<UIFocusWindow>() != nullptr; });
        if (!m_evenRow)
            return m_fOwnScale;
    }
    float least = m_fOwnScale;
    for (const Handle<UICharacterModel>& slot : m_evenRow->GetComponentsInChildren<UICharacterModel>()) {
        if (slot->m_bEvenRow && slot->HoldsFigure() && slot->m_fOwnScale > 0)
            least = Math::Min(least, slot->m_fOwnScale);
    }
    return least;
}

float UICharacterModel::drawnScale() const
{
    return modelRoot()->localScale().x / m_vModelRootScale.x;
}

bool UICharacterModel::HoldsFigure() const
{
    // A figure that the pool has taken back, as a scene change takes every figure, is no longer this slot's to move.
    return m_actorObject && m_actorObject->node()->parent() == modelRoot();
}

std::optional<float> UICharacterModel::ClipTop() const
{
    const std::optional<Rect> seen = ClipInSlot();
    return seen ? std::optional(seen->yMax()) : std::nullopt;
}

std::optional<Rect> UICharacterModel::ClipInSlot() const
{
    if (!m_bCutAtEdges)
        return std::nullopt;
    const Handle<Mask> clip = modelRoot()->GetComponentInParent<Mask>();
    if (!clip || !clip->node()->IsChildOf(node()))
        return std::nullopt;
    const Rect seen = clip->clipRect();
    const Vector3 low =
        node()->InverseTransformPoint(clip->node()->TransformPoint(Vector3{seen.xMin(), seen.yMin(), 0}));
    const Vector3 high =
        node()->InverseTransformPoint(clip->node()->TransformPoint(Vector3{seen.xMax(), seen.yMax(), 0}));
    return Rect::MinMax(low.xy(), high.xy());
}

void UICharacterModel::FitHeadBelowClip(float& factor, float& rise) const
{
    // The team screen's places cut their heroes' hair and horns at the top, where a tall hero stood a few units past
    // them: such a hero stands lower, as far as its feet may go, and only then smaller.
    const std::optional<float> top = ClipTop();
    if (!top || !m_waitingFigure)
        return;
    const float origin = node()->InverseTransformPoint(modelRoot()->position()).y;
    const float head = factor * m_waitingHead->max().y;
    const float over = origin + head - *top;
    if (over <= 0 || head <= 0)
        return;
    const float room = Math::Max(origin + factor * m_waitingFigure->min().y - node()->rect().yMin(), 0.0f);
    const float lower = Math::Min(over, room);
    rise = -lower;
    if (over > lower)
        factor *= (*top - origin + lower) / head;
}

void UICharacterModel::FitAcrossClip(float& factor)
{
    // Places side by side cut a shield or a wing that reached past them straight at their edges: the figure keeps its
    // whole width through its idle motion inside the place, moved across and only then drawn smaller.
    const std::optional<Rect> seen = ClipInSlot();
    if (!seen || !m_movingAcross || m_movingAcross->size().x <= 0)
        return;
    const Vector3 at = modelRoot()->localPosition();
    const float origin = node()->InverseTransformPoint(modelRoot()->position()).x - (at.x - m_vOriginalModelRootPos.x);
    factor = Math::Min(factor, seen->width / m_movingAcross->size().x);
    const float left = origin + factor * m_movingAcross->min().x;
    const float right = origin + factor * m_movingAcross->max().x;
    const float across = left < seen->xMin() ? seen->xMin() - left : right > seen->xMax() ? seen->xMax() - right : 0;
    // As the fit of a slot that keeps its whole figure moves it, in the slot's units.
    const float moved = m_vOriginalModelRootPos.x + across;
    if (at.x != moved)
        modelRoot()->localPosition(at.WithX(moved));
}

void UICharacterModel::HoldHeadBelowClip()
{
    if (!m_head || !m_waitingHead || !HoldsFigure())
        return;
    const std::optional<float> top = ClipTop();
    const auto head = ModelFit::Measure(m_head, node(), Vector3::zero, 1);
    if (!top || !head)
        return;
    // The heroes' finishing leap rises a metre and more, twice what a card's place has over a standing hero's head;
    // held at the place's top, the hero leaps as high as the place shows him whole, where his head went out of sight
    // for half a second and only his feet showed.
    const float held = Math::Max(head->max().y - *top, 0.0f);
    if (held > 0)
        LiftFigure(m_fRise - held);
}

void UICharacterModel::MoveFloor(float across, float rise)
{
    // The glow stayed in the slot's middle while the figure was moved aside and lifted, and a tall screen's hero stood
    // beside and above it.
    if (!m_floor)
        return;
    const Vector2 at = m_vFloorPos + Vector2{across, rise};
    if (m_floor->anchoredPosition() != at)
        m_floor->anchoredPosition(at);
}

void UICharacterModel::LiftFigure(float rise)
{
    // Up the slot, whatever the root's tilt and scale; the root itself stays where the screen puts it.
    Vector3 lifted;
    if (rise != 0) {
        const Vector3 standing = node()->InverseTransformPoint(modelRoot()->position());
        lifted = modelRoot()->InverseTransformPoint(node()->TransformPoint(standing + Vector3{0, rise, 0}));
    }
    const Handle<Node> figure = m_actorObject->node();
    if (figure->localPosition() != lifted)
        figure->localPosition(lifted);
}

float UICharacterModel::ScaleForHeight(float height) const
{
    if (m_fShrinkBelow > 0 && height < m_fShrinkBelow)
        return height / m_fShrinkBelow;
    if (m_fGrowAbove > 0 && height > m_fGrowAbove)
        return height / m_fGrowAbove;
    return 1;
}

void UICharacterModel::UpdateIdleMotion()
{
    if (m_iIdleAniNo < 0 || m_bIsGreyed)
        return;

    if (m_actorObject->IsPlayAction(ACTOR_ACTION::WAIT)) {
        if (Time::time() > m_fNextIdleMotion)
            m_actorObject->PlayAttack(m_iIdleAniNo);
    } else if (!m_actorObject->isPlayAnimation()) {
        m_actorObject->PlayAction(ACTOR_ACTION::WAIT);
        m_fNextIdleMotion = Time::time() + Random::Range(m_vIdleMotionInterval.x, m_vIdleMotionInterval.y);
    }
}

// ---- Availability and the rift ----

void UICharacterModel::SetAvailableState(bool isAvailable)
{
    m_bIsAvailable = isAvailable;
    ForceRefreshAvailableState();
}

void UICharacterModel::ApplyAvailability()
{
    if (std::exchange(m_bOldAvaiableState, m_bIsAvailable) == m_bIsAvailable)
        return;

    if (m_bIsAvailable && m_iIdleAniNo >= 0) {
        m_iIdleAniNo = m_iKestrelDefaultAnimation;
        m_actorObject->PlayAction(ACTOR_ACTION::WAIT);
        m_actorObject->SetAniSpeed(1);
        m_actorObject->RestoreColor();
    } else {
        m_actorObject->PlayAction(ACTOR_ACTION::PAUSE);
        m_actorObject->PlayManagedParticles(false);
    }
    m_bIsGreyed = !m_bIsAvailable;
    m_actorObject->EnableGrayScale(m_bIsGreyed);
}

void UICharacterModel::SetActiveColor(bool bActive)
{
    if (!m_actorObject)
        return;
    m_actorObject->EnableGrayScale(!bActive);
    m_actorObject->PlayAction(bActive ? ACTOR_ACTION::WAIT : ACTOR_ACTION::PAUSE);
    m_actorObject->SetAniSpeed(bActive ? 1 : 0);
}

int UICharacterModel::ShowRiftPEnergyInfo()
{
    return RiftEntryPrice::Show(m_charKestrel, m_compRiftPEnergyPrice);
}

void UICharacterModel::ClearRiftPEnergyInfo()
{
    RiftEntryPrice::Hide(m_compRiftPEnergyPrice);
}

bool UICharacterModel::CheckDailyRiftInit()
{
    return m_charKestrel && m_charKestrel->CheckDailyRiftInit();
}

// ---- Turning ----

void UICharacterModel::OnPointerDown()
{
    m_bIsPressed = true;
    m_vecStartPoint = Input::pointerPosition();
}

void UICharacterModel::OnPointerUp()
{
    m_bIsPressed = false;
    m_vecStartPoint = {};
}

void UICharacterModel::OnClick()
{
    if (m_onClick)
        m_onClick(m_lCharUID);
    else
        m_bUseAutoRotate = !m_bUseAutoRotate;
}

void UICharacterModel::OnLateUpdate()
{
    if (!m_actorObject)
        return;
    if (m_bIsPressed) {
        const Vector2 from = std::exchange(m_vecStartPoint, Input::pointerPosition());
        const Vector2 movement = m_vecStartPoint - from;
        if (movement.x != 0)
            Turn(-Math::Sign(movement.x) * DegreesPerPixel * movement.magnitude());
    } else if (m_bUseAutoRotate && modelRoot()->activeInHierarchy()) {
        Turn(m_fAutoRotateSpeed);
    }
}

void UICharacterModel::Turn(float degrees)
{
    const Handle<Node> model = m_actorObject->node();
    model->localEulerAngles(modelRotation.WithY(model->localEulerAngles().y + degrees));
}

void UICharacterModelShow::OnStart()
{
    const auto slot = GetComponent<UICharacterModel>();
    const auto row = KestrelData::GetTableData(kestrelID);
    if (slot && row)
        slot->InitCharacter(Character::CreateKestrelLevel(row->TID, row->TID, 1, row->m_iGrade, 0));
}

} // namespace orvex
