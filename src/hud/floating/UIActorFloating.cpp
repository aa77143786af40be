#include "hud/floating/UIActorFloating.h"

#include "assets/ObjectPoolManager.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/actors/ActorPartController.h"
#include "foundation/ExtensionMethods.h"
#include "hud/HudContext.h"
#include "hud/UIControlHUD.h"
#include "hud/UIIngameHUD.h"
#include "hud/floating/UIFloatingCanvas.h"
#include "hud/floating/UIFloatingSCT.h"
#include "hud/floating/UISpeechBubble.h"
#include "modes/pve/AdventureScene.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/character/Character.h"
#include "ui/motion/UITweenPosition.h"

#include <algorithm>
#include <vector>

namespace orvex {

REFLECT(UIActorFloating::HPGauge)
{
    FIELDS(m_sliderHP, m_imgHpGauge);
}

REFLECT(UIActorFloating, ManagedObject)
{
    FIELDS(m_matDamageSCT, m_sizeDamageSCT, m_matCriDamageSCT, m_sizeCriDamageSCT, m_matHealSCT, m_sizeHealSCT,
           m_matImmuneSCT, m_sizeImmuneSCT, m_matCanceledSkillCastSCT, m_tranSCT, m_objDodge, m_imgDodge,
           m_compSpeechBubble, m_compSpeechBubbleEnemy, m_objSelectParty, m_objSelectEnemy, m_gaugeNormal, m_gaugeBoss,
           m_gaugeAbsorb, m_objTargetMark, m_objWeakPoint, m_objPropertiesParent, m_objBossPropertiesParent,
           m_objProperties, m_objBossProperties);
}

namespace {

constexpr float DimmedAlpha = 0.25f;
constexpr float OutlineThickness = 0.03f;
constexpr float OutlineBlinkSeconds = 0.5f;
constexpr int OutlineBlinkCount = 5;

bool IsBossLike(BORN_TYPE type)
{
    return type == BORN_TYPE::ENEMY_BOSS || type == BORN_TYPE::TITANFRAME || type == BORN_TYPE::PLAYER_CAMP ||
           type == BORN_TYPE::ENEMY_CAMP;
}

void SetAlpha(const Handle<Image>& image, bool enable)
{
    if (image)
        image->alpha(enable ? 1 : DimmedAlpha);
}

} // namespace

// ---- Gauges ----

void UIActorFloating::HPGauge::InitGauge(bool bActive, bool isShowHP)
{
    m_bActive = bActive;
    if (bActive && isShowHP) {
        SetActiveEx(m_sliderHP, true);
        m_bShowHP = true;
        m_fHpHideTime = Time::time() + DURATION_HP_GAUGE;
    } else {
        SetActiveEx(m_sliderHP, false);
        m_bShowHP = false;
        m_fHpHideTime = 0;
    }
}

void UIActorFloating::HPGauge::InitGauge(bool bActive, Color color, bool isShowHP)
{
    InitGauge(bActive, isShowHP);
    if (m_imgHpGauge)
        m_imgHpGauge->color(color);
}

void UIActorFloating::HPGauge::ShowGauge()
{
    if (!m_bActive || !m_sliderHP)
        return;
    if (!m_bShowHP) {
        m_sliderHP->node()->SetActive(true);
        m_bShowHP = true;
        m_fHpHideTime = Time::time() + DURATION_HP_GAUGE;
    }
    if (!m_bForceShowHP)
        m_fHpHideTime = Time::time() + DURATION_HP_GAUGE;
}

void UIActorFloating::HPGauge::HideGauge()
{
    SetActiveEx(m_sliderHP, false);
    m_bShowHP = false;
    m_bForceShowHP = false;
}

void UIActorFloating::HPGauge::SetGauge(float fValue)
{
    if (!m_bActive || !m_sliderHP)
        return;
    m_sliderHP->value(fValue);
    ShowGauge();
}

void UIActorFloating::HPGauge::UpdateGauge()
{
    if (m_bActive && m_bShowHP && m_fHpHideTime <= Time::time())
        HideGauge();
}

void UIActorFloating::HPGauge::EnableHighlight(bool enable)
{
    SetAlpha(m_imgHpGauge, enable);
}

// ---- Binding ----

Handle<UIActorFloating> UIActorFloating::CreateInstance(Handle<ActorController> actorCtrl, Handle<Node> tranParent,
                                                        std::string_view szType)
{
    if (!actorCtrl || actorCtrl->bornType() == BORN_TYPE::ENEMY_DUMMY)
        return nullptr;
    const auto floating = Cast<UIActorFloating>(ObjectPoolManager::PopInstance(szType));
    if (!floating)
        return nullptr;
    floating->node()->SetParent(tranParent, false);
    floating->Init(actorCtrl);
    return floating;
}

Handle<UIActorFloating> UIActorFloating::CreateInstance(Handle<ActorPartController> partCtrl, Handle<Node> tranParent)
{
    const auto floating = Cast<UIActorFloating>(ObjectPoolManager::PopInstance(ACTOR_PART_FLOATING));
    if (!floating)
        return nullptr;
    floating->node()->SetParent(tranParent, false);
    floating->InitPart(partCtrl);
    return floating;
}

void UIActorFloating::Listen(IActorController& ctrl)
{
    ctrl.onClear.Add(this, &UIActorFloating::OnClearActorController);
    ctrl.onDie.Add(this, &UIActorFloating::OnDie);
    ctrl.onDodge.Add(this, &UIActorFloating::OnDodge);
    ctrl.onAbsorb.Add(this, &UIActorFloating::OnAbsorb);
    ctrl.onDamage.Add(this, &UIActorFloating::OnDamage);
    ctrl.onHeal.Add(this, &UIActorFloating::OnHeal);
    ctrl.onCastSkill.Add(this, &UIActorFloating::OnCastSkill);
    ctrl.onCancelSkill.Add(this, &UIActorFloating::OnCancelSkill);
    ctrl.onImmuneDebuff.Add(this, &UIActorFloating::OnImmuneDebuff);
    ctrl.onWeakPoint.Add(this, &UIActorFloating::OnWeakPoint);
}

void UIActorFloating::StopListening(IActorController& ctrl)
{
    ctrl.onClear.Remove(this, &UIActorFloating::OnClearActorController);
    ctrl.onDie.Remove(this, &UIActorFloating::OnDie);
    ctrl.onDodge.Remove(this, &UIActorFloating::OnDodge);
    ctrl.onAbsorb.Remove(this, &UIActorFloating::OnAbsorb);
    ctrl.onDamage.Remove(this, &UIActorFloating::OnDamage);
    ctrl.onHeal.Remove(this, &UIActorFloating::OnHeal);
    ctrl.onCastSkill.Remove(this, &UIActorFloating::OnCastSkill);
    ctrl.onCancelSkill.Remove(this, &UIActorFloating::OnCancelSkill);
    ctrl.onImmuneDebuff.Remove(this, &UIActorFloating::OnImmuneDebuff);
    ctrl.onWeakPoint.Remove(this, &UIActorFloating::OnWeakPoint);
}

void UIActorFloating::Init(Handle<ActorController> actorCtrl)
{
    if (!actorCtrl || !actorCtrl->character())
        return;
    m_ownerCtrl = actorCtrl;
    Listen(*actorCtrl);
    // One handler at a time: the floating bound last takes over.
    actorCtrl->onShowHPGuageForce.Clear();
    actorCtrl->onShowHPGuageForce.Add(this, &UIActorFloating::OnShowHPGuageForce);
    actorCtrl->character()->fCurHP.AddObserver({this, &UIActorFloating::OnCurHP}, true);
    actorCtrl->character()->fMaxHP.AddObserver({this, &UIActorFloating::OnMaxHP}, true);
    InitController(actorCtrl);
}

void UIActorFloating::InitPart(Handle<ActorPartController> partCtrl)
{
    if (!partCtrl || !partCtrl->character())
        return;
    m_partCtrl = partCtrl;
    Listen(*partCtrl);
    InitController(partCtrl);
}

void UIActorFloating::JoinEnemySide(const UIFloatingCanvas& canvas)
{
    m_matDamageSCT = canvas.m_matEnemyDmgSCT;
    m_sizeDamageSCT = canvas.m_sizeEnemyDmgSCT;
    m_matCriDamageSCT = canvas.m_matEnemyCriDmgSCT;
    m_sizeCriDamageSCT = canvas.m_sizeEnemyCriDmgSCT;
    m_matHealSCT = canvas.m_matEnemyHealSCT;
    m_sizeHealSCT = canvas.m_sizeEnemyHealSCT;
    m_matImmuneSCT = m_matCanceledSkillCastSCT = canvas.m_matEnemyDmgSCT;
    m_sizeImmuneSCT = canvas.m_sizeEnemyDmgSCT;
    m_imgDodge->material(canvas.m_matEnemyDodge);
    UIIngameHUD::onTargetChanged.Add(this, &UIActorFloating::OnTargetChanged);
    m_compUsedBubble = m_compSpeechBubbleEnemy;
}

void UIActorFloating::JoinPartySide(const UIFloatingCanvas& canvas)
{
    m_matDamageSCT = canvas.m_matPlayerDmgSCT;
    m_sizeDamageSCT = canvas.m_sizePlayerDmgSCT;
    m_matCriDamageSCT = canvas.m_matPlayerCriDmgSCT;
    m_sizeCriDamageSCT = canvas.m_sizePlayerCriDmgSCT;
    m_matHealSCT = canvas.m_matPlayerHealSCT;
    m_sizeHealSCT = canvas.m_sizePlayerHealSCT;
    m_matImmuneSCT = m_matCanceledSkillCastSCT = canvas.m_matPlayerDmgSCT;
    m_sizeImmuneSCT = canvas.m_sizePlayerDmgSCT;
    m_imgDodge->material(canvas.m_matPlayerDodge);
    ActorManager::onLeaderChanged.Add(this, &UIActorFloating::OnLeaderChanged);
    UIControlHUD::onSetAllControl.Add(this, &UIActorFloating::OnSetAllControl);
    AdventureScene::onStrategyMode.Add(this, &UIActorFloating::OnStrategyMode);
    m_compUsedBubble = m_compSpeechBubble;
}

void UIActorFloating::InitController(Handle<IActorController> ctrl)
{
    Color color = Color::red;
    if (const auto canvas = UIFloatingCanvas::currentCanvas()) {
        if (ctrl->isMonster()) {
            JoinEnemySide(*canvas);
            color = canvas->m_colorEnemyHPGauge;
        } else {
            JoinPartySide(*canvas);
            color = canvas->m_colorPlayerHPGauge;
        }
    }
    const bool isBoss = IsBossLike(ctrl->bornType());
    const bool isHell = AdventureScene::IsEnterHellMode();
    m_gaugeNormal.InitGauge(!isBoss, color, !isHell);
    m_gaugeBoss.InitGauge(isHell ? !isBoss : isBoss, color, !isHell);
    m_gaugeAbsorb.m_bActive = !isHell;
    m_gaugeAbsorb.HideGauge();
    m_gaugeAbsorb.m_fHpHideTime = 0;
    if (m_compUsedBubble)
        m_compUsedBubble->InitBubble();
    if (!isHell)
        InitPropertyMark(ctrl->character()->characterProperty(), isBoss);
}

void UIActorFloating::InitPropertyMark(CHARACTER_PROPERTY eProperty, bool bIsBoss)
{
    if (m_objProperties.IsEmpty() || m_objBossProperties.IsEmpty())
        return;
    for (int i = 0; i < m_objProperties.Count(); ++i) {
        SetActiveEx(m_objProperties[i], false);
        SetActiveEx(m_objBossProperties.Get(i), false);
    }
    m_objPropertiesParent->SetActive(!bIsBoss);
    m_objBossPropertiesParent->SetActive(bIsBoss);
    if (const auto mark = SelectPropertyObject(eProperty, bIsBoss)) {
        mark->SetActive(true);
        selectedPropertyImage = mark->GetComponent<Image>();
    }
}

Handle<Node> UIActorFloating::SelectPropertyObject(CHARACTER_PROPERTY eProperty, bool bIsBoss) const
{
    EPropertyColor index = EPropertyColor::BLACK;
    switch (eProperty) {
    case CHARACTER_PROPERTY::WHITE: index = EPropertyColor::WHITE; break;
    case CHARACTER_PROPERTY::RED: index = EPropertyColor::RED; break;
    case CHARACTER_PROPERTY::YELLOW: index = EPropertyColor::YELLOW; break;
    case CHARACTER_PROPERTY::GREEN: index = EPropertyColor::GREEN; break;
    case CHARACTER_PROPERTY::BLUE: index = EPropertyColor::BLUE; break;
    case CHARACTER_PROPERTY::PINK: index = EPropertyColor::PINK; break;
    default: break;
    }
    return (bIsBoss ? m_objBossProperties : m_objProperties).Get(int(index));
}

// ---- Gauges and marks ----

void UIActorFloating::OnCurHP(float value)
{
    m_fCurHP = value;
    RefreshHP();
}

void UIActorFloating::OnMaxHP(float value)
{
    m_fMaxHP = value;
    RefreshHP();
}

void UIActorFloating::RefreshHP()
{
    if (AdventureScene::IsEnterHellMode())
        return;
    const float share = HudContext::Share(m_fCurHP, m_fMaxHP);
    m_gaugeNormal.SetGauge(share);
    m_gaugeBoss.SetGauge(share);
}

void UIActorFloating::OnAbsorb()
{
    if (!m_ownerCtrl)
        return;
    const float rate = m_ownerCtrl->CurDamageAbsorbRate();
    if (rate > 0)
        m_gaugeAbsorb.SetGauge(rate);
    else
        m_gaugeAbsorb.HideGauge();
    m_gaugeNormal.ShowGauge();
    m_gaugeBoss.ShowGauge();
}

void UIActorFloating::UpdateHPGauge()
{
    m_gaugeNormal.UpdateGauge();
    m_gaugeBoss.UpdateGauge();
    m_gaugeAbsorb.UpdateGauge();
}

void UIActorFloating::OnShowHPGuageForce(bool isOn)
{
    if (isOn) {
        m_gaugeNormal.ShowGauge();
        m_objPropertiesParent->SetActive(true);
    } else {
        m_gaugeNormal.HideGauge();
        m_objPropertiesParent->SetActive(false);
    }
}

void UIActorFloating::OnWeakPoint(bool isOn)
{
    m_objWeakPoint->SetActive(isOn);
}

void UIActorFloating::OnDodge()
{
    HudContext::Replay(m_objDodge);
    m_fDodgeEndTime = Time::time() + DODGE_DURATION;
}

void UIActorFloating::UpdateDodge()
{
    if (m_fDodgeEndTime > 0 && m_fDodgeEndTime < Time::time()) {
        m_fDodgeEndTime = 0;
        m_objDodge->SetActive(false);
    }
}

void UIActorFloating::OnTargetChanged(Handle<IActorController> targetCtrl)
{
    const bool isMine = targetCtrl && (targetCtrl == Handle<IActorController>(m_ownerCtrl) ||
                                       targetCtrl == Handle<IActorController>(m_partCtrl));
    if (isMine)
        HudContext::Replay(m_objSelectEnemy);
    // Mended: every monster ever targeted kept the mark, so a crowd showed several targets at once.
    else if (m_objSelectEnemy)
        m_objSelectEnemy->SetActive(false);
}

void UIActorFloating::OnSetAllControl(bool bAll)
{
    const bool isOn = bAll || (m_ownerCtrl && ActorManager::partyLeader() == m_ownerCtrl);
    HudContext::Replay(m_objSelectParty, isOn);
    _SetOutline(isOn);
}

void UIActorFloating::OnStrategyMode(bool bActive)
{
    if (!bActive || !m_ownerCtrl || !m_objSelectParty)
        return;
    if (UIControlHUD::IsControlAllKestrels() || ActorManager::partyLeader() == m_ownerCtrl)
        HudContext::Replay(m_objSelectParty);
}

void UIActorFloating::_SetOutline(bool bActive)
{
    const auto model = m_ownerCtrl ? m_ownerCtrl->actorObject() : nullptr;
    if (!model)
        return;
    model->SetOutlineSize(OutlineThickness);
    if (bActive)
        model->BlinkOutline(Color::green, true, OutlineBlinkSeconds, OutlineBlinkCount);
    else
        model->HideOutline(0, false);
}

void UIActorFloating::EnableHighlight(bool enable)
{
    m_gaugeNormal.EnableHighlight(enable);
    m_gaugeBoss.EnableHighlight(enable);
    m_gaugeAbsorb.EnableHighlight(enable);
    SetAlpha(selectedPropertyImage, enable);
}

// ---- Placement and clearing ----

Vector3 UIActorFloating::anchorPoint() const
{
    if (m_ownerCtrl)
        return m_ownerCtrl->actorObject() ? m_ownerCtrl->actorObject()->posHeight() : m_ownerCtrl->position();
    if (m_partCtrl)
        return m_partCtrl->position();
    return Vector3::zero;
}

float UIActorFloating::GroundDepth(const Camera& camera) const
{
    if (m_ownerCtrl)
        return camera.WorldToScreenPoint(m_ownerCtrl->position()).z;
    return camera.WorldToScreenPoint(anchorPoint()).z;
}

void UIActorFloating::PlaceBar(const Camera& camera, const List<Rect>& ceilings)
{
    Vector3 screen = camera.WorldToScreenPoint(anchorPoint());
    if (m_gaugeBoss.isActive())
        screen.y = Math::Min(screen.y, TOP_LIMIT_RATE * float(camera.pixelHeight()));
    MoveTo(screen);
    const Vector2 window(float(camera.pixelWidth()), float(camera.pixelHeight()));
    // Mended: the marks and numbers of a fighter out of the view, as below the window while the boss drops in or
    // beside a close-up, poked in at the window's edge.
    ShowInSight(screen.z > 0 && BarOnScreen().Overlaps(Rect(Vector2::zero, window)));
    screen = KeepWithinTheSides(screen, window.x);
    screen = KeepAboveTheBottom(screen);
    if (screen.y < window.y)
        KeepBelowTopRow(screen, window.y, ceilings);
    UpdateHPGauge();
    UpdateDodge();
}

Rect UIActorFloating::HeldBelowTheTopOnScreen() const
{
    Rect held = Canvas::ScreenRectOf(*node()).Union(BarOnScreen());
    if (const auto miss = MissHomeOnScreen())
        held = held.Union(*miss);
    return held;
}

void UIActorFloating::NudgeBar(Vector2 pixels)
{
    MoveTo(node()->position() + Vector3(pixels.x, pixels.y, 0));
}

float UIActorFloating::highestPlace(float windowHeight) const
{
    return showsBossGauge() ? TOP_LIMIT_RATE * windowHeight : Math::Infinity;
}

Rect UIActorFloating::BarOnScreen() const
{
    const Handle<Slider> longBar = m_gaugeBoss.isActive() ? m_gaugeBoss.m_sliderHP : nullptr;
    return Canvas::ScreenRectOf(longBar && longBar->node()->parent() ? *longBar->node()->parent() : *node());
}

// A fighter at the side of the view, as the flanks of a wave on a narrow phone, had its bar run past the window's edge.
Vector3 UIActorFloating::KeepWithinTheSides(Vector3 screen, float windowWidth)
{
    const Rect own = BarOnScreen();
    if (own.xMax() <= 0 || own.xMin() >= windowWidth || own.width > windowWidth)
        return screen;
    if (own.xMin() < 0)
        screen.x -= own.xMin();
    else if (own.xMax() > windowWidth)
        screen.x -= own.xMax() - windowWidth;
    else
        return screen;
    MoveTo(screen);
    return screen;
}

// A fighter at the foot of the view, as a close-up's neighbour on a narrow phone, had its bar cut by the window's edge.
Vector3 UIActorFloating::KeepAboveTheBottom(Vector3 screen)
{
    const Rect own = BarOnScreen();
    if (own.yMin() >= 0 || own.yMax() <= 0)
        return screen;
    screen.y -= own.yMin();
    MoveTo(screen);
    return screen;
}

void UIActorFloating::ShowInSight(bool shown)
{
    for (const Handle<Node>& seen : {node(), m_tranWords}) {
        if (!seen)
            continue;
        const auto group = seen->GetOrAddComponent<GroupOpacity>();
        if (group->alpha() != (shown ? 1.0f : 0.0f))
            group->alpha(shown ? 1 : 0);
    }
}

void UIActorFloating::LiftWordsInto(Handle<Node> layer)
{
    BringWordsHome();
    // The layer is as large as the bar's parent, so that in the bar's anchors, size and place the words stand where
    // they would in the bar.
    m_tranWords = Node::Create(node()->name(), layer);
    m_tranWords->layer(node()->layer());
    m_tranWords->SetAnchors(node()->anchorMin(), node()->anchorMax());
    m_tranWords->pivot(node()->pivot());
    m_tranWords->sizeDelta(node()->sizeDelta());
    m_tranWords->localScale(node()->localScale());
    m_tranWords->AddComponent<GroupOpacity>()->alpha(isSeen() ? 1 : 0);
    for (const Handle<Node>& word : Words())
        word->SetParent(m_tranWords, false);
    m_tranWords->position(node()->position());
}

List<Handle<Node>> UIActorFloating::Words() const
{
    List<Handle<Node>> words;
    if (m_objDodge)
        words.Add(m_objDodge);
    for (const auto& bubble : {m_compSpeechBubble, m_compSpeechBubbleEnemy}) {
        if (bubble)
            words.Add(bubble->node());
    }
    return words;
}

void UIActorFloating::MoveTo(Vector3 screen)
{
    node()->position(screen);
    if (m_tranWords)
        m_tranWords->position(screen);
}

void UIActorFloating::BringWordsHome()
{
    if (!m_tranWords)
        return;
    // In the order of the template, after the bar and its marks.
    for (const Handle<Node>& word : Words()) {
        if (word->parent() == m_tranWords)
            word->SetParent(node(), false);
    }
    Destroy(std::exchange(m_tranWords, nullptr));
}

// A monster at the back of the field, seen from above as the league's placing shows it, would have its bar under the
// HUD's top row, where nobody can read it.
void UIActorFloating::KeepBelowTopRow(Vector3 screen, float windowHeight, const List<Rect>& ceilings)
{
    const Rect own = Canvas::ScreenRectOf(*node());
    // Mended: a boss's longer bar, whose ends reach past the marks, slid under a panel beside them, as the raid's
    // attempt panel on a narrow phone.
    const Rect bar = BarOnScreen();
    // The mark of a dodge is measured at its place: lifted clear of a neighbour's, it does not push the bar down.
    std::optional<Rect> miss;
    if (m_objDodge && m_objDodge->activeInHierarchy()) {
        miss = Canvas::ScreenRectOf(*m_objDodge);
        miss->y -= m_fMissLift * m_objDodge->worldScale().y;
    }
    const float rise = miss ? Math::Max(0.0f, miss->yMax() - own.yMax()) : 0;
    float top = own.yMax();
    for (const Rect& row : ceilings) {
        if (row.xMin() < Math::Max(own.xMax(), bar.xMax()) && row.xMax() > Math::Min(own.xMin(), bar.xMin()))
            top = Math::Min(top, row.yMin());
        // Mended: a Miss near the top right lay under the lit event buffs, and one near the top under the top row.
        if (miss && row.xMin() < miss->xMax() && row.xMax() > miss->xMin())
            top = Math::Min(top, row.yMin() - rise);
    }
    // Mended: a fighter at the top of a close-up had its bar and the mark of its dodge cut by the window's top.
    top = Math::Min(top, windowHeight - rise);
    if (top >= own.yMax())
        return;
    screen.y -= own.yMax() - top;
    MoveTo(screen);
}

namespace {

/// Between the skill's name and the combat texts that rise above it, in screen pixels.
constexpr float NameGapPixels = 2;
/// How far a stack or a number moves at most in a frame towards its place of this frame, in steps of the stack: less
/// than the eye takes for a leap.
constexpr float SettleSteps = 0.25f;
/// How many texts a stack hung below its bar holds at most, the newest: older ones leave as the newer push them up to
/// the bar. A boss's stack under its gauge in a free fight, a number every few frames, ran 400 pixels down over the
/// fighters.
// Mended: with no cap, a boss's hung stack ran 400 pixels down the window over the fight.
constexpr int HungTextsAtMost = 4;
/// How far below its bar a boss's hung stack's letters reach at most, in steps of the stack, past what stands under the
/// bar, its own skill's name hung below it under the gauge included: rather than leap far down to a clear place, it
/// stands nearer, over what it meets.
constexpr float HungReachSteps = 7;
/// Farther than this, in steps of the stack, a boss's stack's move from one frame to the next leaps across the fight.
constexpr float LeapSteps = 3;
/// For how many frames at most a boss's stack holds its side of its bar where it would leap to the other side.
constexpr int SideHeldFramesAtMost = 3;
/// Between two texts of one stack, in screen pixels.
constexpr float StackGapPixels = 2;
/// Of the places that a hung stack tries, the first where it stands over the words.
constexpr int OverTheWords = 2;
/// Met by a rounding, the bar's edge, a row's or the window's side is not passed, in screen pixels.
constexpr float EdgeSlack = 0.01f;
/// Above the window's foot, so that a text set there does not pass it by a rounding of the canvas's units.
constexpr float WindowFootGapPixels = 0.01f;

/// The shown texts of the combat texts under `root` on the screen: the boxes of their labels, and where they draw their
/// letters, narrower than the boxes.
struct TextsSeen {
    List<Rect> boxes;
    List<Rect> letters;
};

TextsSeen TextsOnScreen(const Node& root)
{
    TextsSeen seen;
    for (const Handle<Label>& label : root.GetComponentsInChildren<Label>()) {
        if (label->text().empty())
            continue;
        // The texts are scaled and moved but never turned, so the letters take the same share of the box on the
        // screen as in the label's own space.
        const Rect box = Canvas::ScreenRectOf(*label->node());
        const Rect own = label->node()->rect();
        const Rect ink = label->InkArea();
        const Vector2 scale(own.width > 0 ? box.width / own.width : 0, own.height > 0 ? box.height / own.height : 0);
        const Handle<UIFloatingSCT> text = label->node()->GetComponentInParent<UIFloatingSCT>();
        seen.boxes.Add(text ? text->RoomOnScreen(*label, box) : box);
        // The lines hold their outline above and below; at their ends it reaches past them.
        const float outline = label->outline() * scale.x;
        const Rect lines(box.min() + Vector2::Scale(ink.min() - own.min(), scale), Vector2::Scale(ink.size(), scale));
        seen.letters.Add(lines.WithRoomAround({outline, 0}));
    }
    return seen;
}

Rect UnionOf(const List<Rect>& rects)
{
    Rect area = rects[0];
    for (const Rect& each : rects)
        area = area.Union(each);
    return area;
}

/// The lowest of the window's top and whatever part of the bars' `ceilings` stands over `area` and not below it.
float CeilingOver(const Rect& area, Vector2 window, const List<Rect>& ceilings)
{
    float ceiling = window.y;
    for (const Rect& row : ceilings) {
        if (row.xMin() < area.xMax() && row.xMax() > area.xMin() && row.yMax() > area.yMin())
            ceiling = Math::Min(ceiling, row.yMin());
    }
    return ceiling;
}

/// How far `area`, drawn above `floor` (the bar), moves down below whatever part of the bars' `ceilings` and the
/// window's top it would pass and sideways within the window. Where the room between the floor and the ceiling is too
/// low for it, as under a boss's gauge, it hangs below the floor, over the actor, rather than over the bar.
Vector2 ShiftIntoSight(const Rect& area, const Rect& floor, Vector2 window, const List<Rect>& ceilings)
{
    const float ceiling = CeilingOver(area, window, ceilings);
    // Held under the row, it stands a hair below it, so that the move's round trip through the canvas's units does
    // not lift it back onto the row's edge.
    Vector2 shift{0, area.yMax() > ceiling ? ceiling - area.yMax() - 0.01f : 0};
    if (shift.y < 0 && area.yMin() + shift.y < floor.yMax())
        shift.y = floor.yMin() - area.yMax();
    if (area.width <= window.x) {
        if (area.xMin() < 0)
            shift.x = -area.xMin();
        else if (area.xMax() > window.x)
            shift.x = window.x - area.xMax();
    }
    return shift;
}

/// How far texts whose boxes take `area` and whose letters take `drawn` move up, or else down, until the boxes cover
/// none of `names` and the letters none of `others`, each `NameGapPixels` away. A neighbour's number or bar is met by
/// the letters alone, so that fighters side by side keep their numbers where the boxes, wider than any number, meet.
float Clearing(Rect area, Rect drawn, const List<Rect>& names, const List<Rect>& others, bool up)
{
    const float start = area.y;
    const auto clear = [up, &area, &drawn](const Rect& mover, const Rect& obstacle) {
        if (!mover.Overlaps(obstacle))
            return false;
        const float by =
            (up ? obstacle.yMax() + NameGapPixels : obstacle.yMin() - NameGapPixels - mover.height) - mover.y;
        area.y += by;
        drawn.y += by;
        return true;
    };
    for (bool moved = true; moved;) {
        moved = false;
        for (const Rect& name : names)
            moved = clear(area, name) || moved;
        for (const Rect& other : others)
            moved = clear(drawn, other) || moved;
    }
    return area.y - start;
}

using HungText = UIActorFloating::HungText;

/// Whether `text`, moved `dy` up the screen, stands clear of `names`, of `others` and of the HUD's `floors`, and in the
/// window.
bool StandsClear(HungText text, float dy, const List<Rect>& names, const List<Rect>& others, const List<Rect>& floors)
{
    text.box.y += dy;
    text.letters.y += dy;
    const Rect& letters = text.letters;
    if (Math::Min(text.box.yMin(), letters.yMin()) < 0)
        return false;
    const auto over = [&](const Rect& piece) { return piece.xMin() < letters.xMax() && piece.xMax() > letters.xMin(); };
    return std::ranges::none_of(floors,
                                [&](const Rect& piece) { return over(piece) && letters.yMin() < piece.yMax(); }) &&
           std::ranges::none_of(names, [&](const Rect& name) { return text.box.Overlaps(name); }) &&
           std::ranges::none_of(others, [&](const Rect& other) { return letters.Overlaps(other); });
}

/// The moves up the screen at which `text` comes to stand just clear of one of what it may meet: `NameGapPixels` above
/// or below each of `names` and `others`, on the HUD's `floors`, on the window's foot.
List<float> StopsOf(const HungText& text, const List<Rect>& names, const List<Rect>& others, const List<Rect>& floors)
{
    List<float> stops{WindowFootGapPixels - Math::Min(text.box.yMin(), text.letters.yMin())};
    for (const Rect& name : names) {
        stops.Add(name.yMax() + NameGapPixels - text.box.yMin());
        stops.Add(name.yMin() - NameGapPixels - text.box.yMax());
    }
    for (const Rect& other : others) {
        stops.Add(other.yMax() + NameGapPixels - text.letters.yMin());
        stops.Add(other.yMin() - NameGapPixels - text.letters.yMax());
    }
    for (const Rect& piece : floors)
        stops.Add(piece.yMax() - text.letters.yMin());
    return stops;
}

/// Of `stops`, those where `mayKeep` says that texts may stay, from the nearest to `from` to the farthest, those as
/// near in the order given. In a crowd a stack has a hundred stops and more, for each stack that hangs, every frame:
/// each distance is worked out once, and the distances with the places of their stops, all different, are sorted as
/// numbers are.
template <class MayKeep>
List<float> NearestFirst(const List<float>& stops, float from, MayKeep mayKeep)
{
    std::vector<std::pair<float, int>> nearness;
    nearness.reserve(stops.size());
    for (int i = 0; i < stops.Count(); ++i)
        nearness.emplace_back(Math::Abs(stops[i] - from), i);
    List<float> sorted;
    // A distance that is not a number is as near as any other, and where a sort then places the others depends on all
    // of them: those are all sorted by their distances, as they stand.
    if (std::ranges::any_of(nearness, [](const auto& each) { return std::isnan(each.first); })) {
        std::vector<float> all(stops.begin(), stops.end());
        std::ranges::stable_sort(all, {}, [from](float stop) { return Math::Abs(stop - from); });
        for (const float stop : all)
            sorted.Add(stop);
        return sorted;
    }
    std::erase_if(nearness, [&](const auto& each) { return !mayKeep(stops[each.second]); });
    std::ranges::sort(nearness);
    sorted.Reserve(static_cast<int>(nearness.size()));
    for (const auto& [distance, index] : nearness)
        sorted.Add(stops[index]);
    return sorted;
}

/// Where a stack that hangs below its bar stands, moved `dy` up the screen, and how many of its texts, the newest
/// first, stay there.
struct Hang {
    float dy;
    int kept;
};

// Mended: a stack hung under a boss's gauge ran down over the bars below it, a neighbour's stack and the HUD's pieces
// along the bottom. It hangs from `top`, the foot of its bar, at `dyTop`, or at the nearest place up or down from there
// where all its texts stand clear of the skills' `names`, the bars and marks (`fixed`), the neighbours' texts `placed`
// before it and the HUD's `floors`; else at the nearest where they stand clear of all but the neighbours' texts, which
// the canvas then sets its numbers beside; else where the most of them, its newest first, stand clear of all, the
// nearest of those: the oldest that rise past the bar or meet something there leave, as they do under the top row.
// Its letters reach no lower than `lowest`. Nothing where no place there holds the newest.
std::optional<Hang> HangClear(const List<HungText>& texts, float dyTop, float top, float lowest,
                              const List<Rect>& names, const List<Rect>& fixed, const List<Rect>& placed,
                              const List<Rect>& floors)
{
    // Met by a rounding, the bar's foot is not passed.
    constexpr float Slack = 0.01f;
    List<Rect> others = fixed;
    others.AddRange(placed);
    const auto keeps = [&](float dy, const List<Rect>& met) {
        int kept = 0;
        while (kept < texts.Count() && texts[kept].box.yMax() + dy <= top + Slack &&
               StandsClear(texts[kept], dy, names, met, floors))
            ++kept;
        return kept;
    };
    // Where the newest, or the whole stack, stands just clear of something.
    List<float> stops = StopsOf(texts[0], names, others, floors);
    HungText whole = texts[0];
    for (const HungText& text : texts)
        whole = {whole.box.Union(text.box), whole.letters.Union(text.letters)};
    stops.AddRange(StopsOf(whole, names, others, floors));
    stops.Add(dyTop);
    const float newestFoot = Math::Min(texts[0].box.yMin(), texts[0].letters.yMin());
    if (lowest > -Math::Infinity)
        stops.Add(lowest - newestFoot);
    // A stop that takes the newest text past the bar's foot, or below `lowest` or the window's foot, keeps none of
    // them.
    const List<float> nearest = NearestFirst(stops, dyTop, [&](float dy) {
        const bool underTheBar = texts[0].box.yMax() + dy <= top + Slack;
        return underTheBar && !(newestFoot + dy < Math::Max(0.0f, lowest - Slack));
    });
    for (const List<Rect>* met : {&std::as_const(others), &fixed}) {
        for (const float stop : nearest) {
            if (keeps(stop, *met) == texts.Count())
                return Hang{stop, texts.Count()};
        }
    }
    std::optional<Hang> best;
    for (const float stop : nearest) {
        if (const int kept = keeps(stop, others); kept > 0 && (!best || kept > best->kept))
            best = Hang{stop, kept};
    }
    return best;
}

/// The newest `count` of `texts`, moved `shift` on the screen.
List<HungText> Moved(const List<HungText>& texts, int count, Vector2 shift)
{
    List<HungText> moved;
    for (int i = 0; i < count; ++i)
        moved.Add({Rect(texts[i].box.position() + shift, texts[i].box.size()),
                   Rect(texts[i].letters.position() + shift, texts[i].letters.size())});
    return moved;
}

/// The top of the boxes of the newest `count` of `texts`.
float TopOf(const List<HungText>& texts, int count)
{
    float top = -Math::Infinity;
    for (int i = 0; i < count; ++i)
        top = Math::Max(top, texts[i].box.yMax());
    return top;
}

/// Whether the newest `count` of `texts`, moved `shift`, draw their letters below `barFoot`, the foot of their bar.
bool HangsAt(const List<HungText>& texts, int count, Vector2 shift, float barFoot)
{
    float top = -Math::Infinity;
    for (int i = 0; i < count; ++i)
        top = Math::Max(top, texts[i].letters.yMax());
    return count > 0 && top + shift.y <= barFoot + 0.01f;
}

// Mended: a newer text pops to 1.3 times its size while the older ones glide a step up in 0.2 s, and in a crowded
// fight, blows falling a frame or a few apart, a stack's numbers lay half over one another for as long as the blows
// came. Each older text stands clear above the newer ones as they are drawn, scale and all, while its glide lags: where
// each of the stack's texts draws its letters, lifted so.
TextsSeen StandTheStackApart(const Node& root, List<UIActorFloating::ShownText>& shown, List<Rect>& boxes)
{
    struct Measured {
        Handle<UIFloatingSCT> text;
        TextsSeen seen;
    };
    List<Measured> stack;
    for (const auto& text : root.GetComponentsInChildren<UIFloatingSCT>()) {
        text->Lift(Vector2::zero);
        TextsSeen own = TextsOnScreen(*text->node());
        if (!own.letters.IsEmpty())
            stack.Add({text, std::move(own)});
    }
    // The newest stands at its place, and each older one above those after it.
    stack.SortBy([](const Measured& each) { return ~each.text->shownOrder(); });
    List<Rect> below;
    TextsSeen seen;
    for (Measured& each : stack) {
        Rect letters = UnionOf(each.seen.letters);
        const float start = letters.y;
        for (bool moved = true; moved;) {
            moved = false;
            for (const Rect& newer : below) {
                if (letters.Overlaps(newer)) {
                    letters.y = newer.yMax() + StackGapPixels;
                    moved = true;
                }
            }
        }
        const float rise = letters.y - start;
        for (List<Rect>* rects : {&each.seen.boxes, &each.seen.letters}) {
            for (Rect& rect : *rects)
                rect.y += rise;
        }
        each.text->Lift({0, rise});
        below.Add(letters);
        boxes.Add(UnionOf(each.seen.boxes));
        seen.boxes.AddRange(each.seen.boxes);
        seen.letters.AddRange(each.seen.letters);
        shown.Add({each.text, letters, {0, rise}});
    }
    return seen;
}

} // namespace

List<Rect> UIActorFloating::NeighboursWords() const
{
    List<Rect> words;
    if (const auto canvas = UIFloatingCanvas::currentCanvas()) {
        for (const auto& [floating, place] : canvas->wordsOnScreen()) {
            if (floating && floating != this)
                words.Add(place);
        }
    }
    return words;
}

// A skill's name over a bar near the top of the view lay under the top row, the boss's gauge or the meter's button.
void UIActorFloating::KeepBubbleInSight(Vector2 window, const List<Rect>& ceilings)
{
    if (!m_compUsedBubble)
        return;
    if (!m_compUsedBubble->isShown()) {
        m_compUsedBubble->KeepAt({});
        return;
    }
    m_compUsedBubble->KeepAt(
        ShiftIntoSight(m_compUsedBubble->HomeOnScreen(), Canvas::ScreenRectOf(*node()), window, ceilings));
}

// Texts stacked above a bar near the top of the view rose over the boss's gauge and the top row, those of a fighter at
// the side ran past the window's edge, and those of a fighter casting a skill, or beside one, covered the skill's name.
List<Rect> UIActorFloating::KeepTextsInSight(Vector2 window, const List<Rect>& ceilings, const List<Rect>& floors,
                                             const List<Rect>& fixed, const List<Rect>& placed)
{
    List<Rect> others = fixed;
    others.AddRange(placed);
    if (!m_posTextsHome)
        m_posTextsHome = m_tranSCT->anchoredPosition();
    m_tranSCT->anchoredPosition(*m_posTextsHome);
    // The stack is measured with each text at its place in it, raised as far as it must be to stand clear of the newer
    // ones; the canvas lifts them clear of the neighbours' after.
    m_lstTextsShown.Clear();
    // Each text's boxes, newest first as `m_lstTextsShown` holds them.
    List<Rect> stack;
    TextsSeen seen = StandTheStackApart(*m_tranSCT, m_lstTextsShown, stack);
    if (seen.boxes.IsEmpty()) {
        m_fTextsShownSince.reset();
        m_textsPlace.reset();
        return {};
    }
    if (!m_fTextsShownSince)
        m_fTextsShownSince = Time::time();
    const Rect bar = Canvas::ScreenRectOf(*node());
    Rect floor = bar;
    List<Rect> names = NeighboursWords();
    // They hang below the bar and their own words where they cannot rise.
    const auto below = [&](const Rect& place) {
        floor = Rect::MinMax(Vector2::Min(floor.min(), place.min()) - Vector2(0, NameGapPixels),
                             Vector2::Max(floor.max(), place.max()));
    };
    const auto own = [&](const Node& word) {
        below(Canvas::ScreenRectOf(word));
        names.Add(Canvas::ScreenRectOf(word));
    };
    if (m_compUsedBubble && m_compUsedBubble->isShown())
        own(*m_compUsedBubble->node());
    if (m_objDodge && m_objDodge->activeInHierarchy())
        own(*m_objDodge);
    // A targeted fighter's lowest number lay over its own mark, which `others` holds with the neighbours' marks.
    for (const Rect& mark : MarksOnScreen())
        below(mark);
    // Each text's boxes and letters, the newest first.
    List<HungText> texts;
    // Mended: a boss's first number, measured small as its clip began to pop it, was set where it fitted between the
    // neighbours' bars, and grown the next frame it met one and its stack leapt 120 pixels down. A boss's stack that
    // is placed afresh is measured at the size that its numbers settle at.
    const bool settled = showsBossGauge() && !m_textsPlace;
    for (int i = 0; i < stack.Count(); ++i) {
        const UIFloatingSCT& text = *m_lstTextsShown[i].text;
        const Rect& letters = m_lstTextsShown[i].letters;
        texts.Add(settled ? HungText{text.SettledOnScreen(stack[i]), text.SettledOnScreen(letters)}
                          : HungText{stack[i], letters});
    }
    const TextsMet met{floor, window, names, ceilings, floors, fixed, placed};
    TextsPlace fresh = PlaceTextsAfresh(texts, texts.Count(), met);
    while (fresh.kept < texts.Count() && fresh.kept > 0) {
        const int fewer = fresh.kept;
        fresh = PlaceTextsAfresh(texts, fewer, met);
        if (fresh.kept == fewer)
            break;
    }
    fresh.hung = HangsAt(texts, fresh.kept, fresh.shift, bar.yMin());
    const TextsPlace chosen = m_textsPlace ? HoldTexts(texts, fresh, met) : fresh;
    if (chosen.kept < m_lstTextsShown.Count()) {
        // The oldest leave early, and the rest are measured again without them.
        for (int i = chosen.kept; i < m_lstTextsShown.Count(); ++i)
            ObjectPoolManager::PushInstance(m_lstTextsShown[i].text);
        m_lstTextsShown.Clear();
        stack.Clear();
        seen = StandTheStackApart(*m_tranSCT, m_lstTextsShown, stack);
    }
    List<Rect> shown = PlaceTextsShown(seen.letters, chosen.shift);
    m_nSideHeldFrames = chosen.sideHeld ? m_nSideHeldFrames + 1 : 0;
    if (isSeen())
        m_textsPlace =
            TextsPlace{chosen.shift, chosen.kept, HangsAt(texts, chosen.kept, chosen.shift, bar.yMin()), chosen.over};
    return shown;
}

UIActorFloating::TextsPlace UIActorFloating::PlaceTextsAfresh(const List<HungText>& texts, int count,
                                                              const TextsMet& met) const
{
    List<Rect> others = met.fixed;
    others.AddRange(met.placed);
    // Mended: a boss's stack above its bar, raised clear of a neighbour's bar that came under it, rose into the little
    // room under the gauge, where its newest number no longer fitted as it popped, and dropped 274 pixels below the
    // boss's own skill's name. A neighbour's bar or mark does not raise a boss's stack: the canvas sets its numbers
    // clear of it one by one, as of a neighbour's number.
    StackRects stack = RiseClear(texts, count, met.names, showsBossGauge() ? met.placed : others);
    const float ceiling = CeilingOver(stack.area, met.window, met.ceilings);
    if (const auto fewer = LeaveTheOldestEarly(texts, count, stack, ceiling, met.floor))
        return *fewer;
    const Vector2 kept = ShiftIntoSight(stack.area, met.floor, met.window, met.ceilings);
    const std::optional<TextsPlace> underTheRow = StayUnderTheTopRow(texts, count, stack, ceiling, kept, met.floor);
    stack.shift += kept;
    // Mended: a boss's first number under its gauge stood above the bar while it was small, and leapt below the bar as
    // it popped and rose into the gauge; in a crowd, each new number of a hung stack did so again, and the stack
    // flipped from below its bar to above it and back. A new stack, or a hung one, stands above its bar only where the
    // room there holds its newest text as it pops and rises.
    const bool cramped =
        (!m_textsPlace || m_textsPlace->hung) &&
        CeilingOver(stack.area, met.window, met.ceilings) - met.floor.yMax() < m_lstTextsShown[0].text->ReachOnScreen();
    if (kept.y < 0 || cramped)
        return HangBelowTheBar(texts, count, stack, kept, cramped, underTheRow, others, met);
    return {stack.shift, count};
}

UIActorFloating::StackRects UIActorFloating::RiseClear(const List<HungText>& texts, int count, const List<Rect>& names,
                                                       const List<Rect>& others)
{
    StackRects stack{texts[0].box, texts[0].letters, {}};
    for (int i = 1; i < count; ++i) {
        stack.area = stack.area.Union(texts[i].box);
        stack.drawn = stack.drawn.Union(texts[i].letters);
    }
    stack.shift = Vector2(0, Clearing(stack.area, stack.drawn, names, others, true));
    stack.area.y += stack.shift.y;
    stack.drawn.y += stack.shift.y;
    return stack;
}

// Mended: a stack taller than the room between its bar and the top row, as a burst of blows raises, hung below the bar
// and ran under the HUD's pieces along the bottom and out of the window's foot. The newest texts keep their places
// above the bar and the oldest that no longer fit under the top row leave early, as they would soon have risen out of
// sight.
std::optional<UIActorFloating::TextsPlace> UIActorFloating::LeaveTheOldestEarly(const List<HungText>& texts, int count,
                                                                                const StackRects& stack, float ceiling,
                                                                                const Rect& floor)
{
    if (!(stack.area.yMax() > ceiling && ceiling - stack.area.height < floor.yMax() && count > 1))
        return std::nullopt;
    int fit = 0;
    while (fit < count && texts[fit].box.yMax() + stack.shift.y <= ceiling)
        ++fit;
    if (fit > 0)
        return TextsPlace{stack.shift, fit};
    return std::nullopt;
}

std::optional<UIActorFloating::TextsPlace> UIActorFloating::StayUnderTheTopRow(const List<HungText>& texts, int count,
                                                                               const StackRects& risen, float ceiling,
                                                                               Vector2 kept, const Rect& floor)
{
    // Held under the top row, and how many of its texts, the newest first, stand there above its bar.
    const Rect& area = risen.area;
    const float underRow = area.yMax() > ceiling ? ceiling - area.yMax() - 0.01f : 0;
    if (area.yMin() + underRow >= floor.yMax())
        return TextsPlace{risen.shift + Vector2(kept.x, underRow), count};
    int heldAbove = 0;
    while (heldAbove < count && texts[heldAbove].box.yMax() + risen.shift.y + floor.yMax() - area.yMin() <= ceiling)
        ++heldAbove;
    if (heldAbove > 0 && heldAbove < count) {
        Vector2 shift = risen.shift;
        shift += kept;
        return TextsPlace{shift, heldAbove};
    }
    return std::nullopt;
}

UIActorFloating::TextsPlace UIActorFloating::HangBelowTheBar(const List<HungText>& texts, int count, StackRects stack,
                                                             Vector2 kept, bool cramped,
                                                             const std::optional<TextsPlace>& underTheRow,
                                                             const List<Rect>& others, const TextsMet& met) const
{
    stack.area.y += kept.y;
    stack.drawn.x += kept.x;
    stack.drawn.y += kept.y;
    // Held down under the top row, over their own bar or what they rose above, they hang below the bar instead, and go
    // on down past the names, numbers and bars below it, unless that takes them under the HUD's pieces along the
    // bottom or out of the window, as a crowd's tall stack went: then past the names alone.
    const bool covers = std::ranges::any_of(others, [&](const Rect& other) { return stack.drawn.Overlaps(other); });
    const int hanging = Math::Min(count, HungTextsAtMost);
    if (covers || cramped || stack.area.yMin() < met.floor.yMax()) {
        if (const auto hung = HangNearItsBar(texts, hanging, stack.shift, met))
            return *hung;
        // With no room below, a stack that rose over the neighbours' texts stays under the top row above its bar, its
        // oldest leaving where it cannot hold them all, and the canvas sets its texts beside those it meets.
        if (underTheRow)
            return *underTheRow;
        const float hang = HangFromTheBar(texts, hanging, stack.shift, met.floor);
        stack.area.y += hang;
        stack.drawn.y += hang;
        stack.shift.y += hang;
    }
    const float down = DownPastWhatIsBelow(stack, met.names, others, met.floors);
    // Mended: on a narrow phone a boss's stack held down under its gauge went on down past a crowd's names to 190
    // pixels below the reach that its stack keeps to; past there it hangs near its bar instead.
    if (stack.drawn.yMin() + down < HungFoot()) {
        if (const auto hung = HangNearItsBar(texts, hanging, stack.shift, met))
            return *hung;
    }
    stack.shift.y += down;
    return {stack.shift, count};
}

float UIActorFloating::HangFromTheBar(const List<HungText>& texts, int hanging, Vector2 shift, const Rect& floor)
{
    return Math::Min(0.0f, floor.yMin() - (TopOf(texts, hanging) + shift.y));
}

float UIActorFloating::DownPastWhatIsBelow(const StackRects& stack, const List<Rect>& names, const List<Rect>& others,
                                           const List<Rect>& floors)
{
    float lowest = 0;
    for (const Rect& piece : floors) {
        if (piece.xMin() < stack.drawn.xMax() && piece.xMax() > stack.drawn.xMin())
            lowest = Math::Max(lowest, piece.yMax());
    }
    float down = Clearing(stack.area, stack.drawn, names, others, false);
    if (stack.drawn.yMin() + down < lowest)
        down = Clearing(stack.area, stack.drawn, names, {}, false);
    return down;
}

std::optional<UIActorFloating::TextsPlace> UIActorFloating::HangNearItsBar(const List<HungText>& texts, int hanging,
                                                                           Vector2 shift, const TextsMet& met) const
{
    const List<HungText> moved = Moved(texts, hanging, shift);
    const float hang = HangFromTheBar(texts, hanging, shift, met.floor);
    const float foot = HungFoot();
    const List<HangMet> tries = HangTries(met);
    for (int over = 0; over < tries.Count(); ++over) {
        const HangMet& each = tries[over];
        if (const auto hung =
                HangClear(moved, hang, met.floor.yMin(), foot, each.names, each.fixed, each.placed, met.floors))
            return TextsPlace{shift + Vector2(0, hung->dy), hung->kept, false, over};
    }
    return std::nullopt;
}

List<UIActorFloating::HangMet> UIActorFloating::HangTries(const TextsMet& met) const
{
    static const List<Rect> nothing;
    // Clear of all within its reach; else at the nearest place clear of the words, over the bars and the numbers that
    // the canvas sets it beside, rather than far down the window; else, a boss's, within its reach under the words
    // too, which are drawn over it.
    List<HangMet> tries = {{met.names, met.fixed, met.placed}, {met.names, nothing, nothing}};
    if (showsBossGauge())
        tries.Add({nothing, nothing, nothing});
    return tries;
}

// Mended: a boss's numbers, hung under its gauge among the fighters, sought their place anew each frame, as high or as
// low as each frame's nearest clear stop fell, and leapt 100 pixels and more up and down from one frame to the next. A
// stack stands where it stood while its texts stand clear there, as `KeepTextsInSight` tells, below the top row or
// under its bar, its oldest leaving as they rise past them; hung, it makes room under the bar for its older texts as
// the newer push them up, and where something meets it, it takes the least way clear from where it stood. Where its
// place of this frame is no more than `SettleSteps` of a step away, on the same side of the bar, it settles there.
UIActorFloating::TextsPlace UIActorFloating::HoldTexts(const List<HungText>& texts, const TextsPlace& fresh,
                                                       const TextsMet& met) const
{
    const TextsPlace& was = *m_textsPlace;
    const HeldStack held = HeldFrom(texts, met.floor);
    if (Math::Abs(fresh.shift.y - held.from) <= held.settle && fresh.hung == was.hung)
        return fresh;
    const TextsPlace chosen =
        was.hung ? HoldHung(texts, fresh, held, met).value_or(fresh) : HoldAbove(texts, fresh, held, met);
    return HoldItsSide(texts, chosen, held, met);
}

// Mended: in a free fight a boss's stack flipped from below its bar to above it and back, 270 to 310 pixels each way,
// as the crowd's bars moved its own bar a step for a frame or two. A boss's stack that would leap to the other side of
// its bar holds where it stood for a few frames, as many of its texts as it held, and moves only where it still must.
UIActorFloating::TextsPlace UIActorFloating::HoldItsSide(const List<HungText>& texts, const TextsPlace& chosen,
                                                         const HeldStack& held, const TextsMet& met) const
{
    const TextsPlace& was = *m_textsPlace;
    const bool leaps = chosen.hung != was.hung && Math::Abs(chosen.shift.y - held.from) > held.leap;
    if (!showsBossGauge() || !leaps || m_nSideHeldFrames >= SideHeldFramesAtMost)
        return chosen;
    // Held, its texts stay in sight: within the window, below the top row or within their reach below the bar.
    const Vector2 stood(chosen.shift.x, held.from);
    const int count = Math::Min(was.kept, held.count);
    const int kept = was.hung ? NewestHungAt(texts, count, stood, HangTries(met).Last(), met)
                              : NewestAboveAt(texts, count, stood, met);
    if (kept == 0)
        return chosen;
    return TextsPlace{stood, kept, was.hung, was.over, true};
}

UIActorFloating::HeldStack UIActorFloating::HeldFrom(const List<HungText>& texts, const Rect& floor) const
{
    const TextsPlace& was = *m_textsPlace;
    const int count = was.hung ? Math::Min(texts.Count(), HungTextsAtMost) : texts.Count();
    const float from = was.hung ? Math::Min(was.shift.y, floor.yMin() - TopOf(texts, count)) : was.shift.y;
    const float step = UIFloatingSCT::STACK_OFFSET.y * m_tranSCT->worldScale().y;
    return {count, from, SettleSteps * step, LeapSteps * step};
}

UIActorFloating::TextsPlace UIActorFloating::HoldAbove(const List<HungText>& texts, const TextsPlace& fresh,
                                                       const HeldStack& held, const TextsMet& met) const
{
    const float x = fresh.shift.x;
    // Where it stands clear, it glides towards its place of this frame as far as it stays clear.
    if (const int kept = KeptAboveAt(texts, held.count, {x, held.from}, fresh.kept, met); kept > 0) {
        if (!fresh.hung) {
            const float glide = held.from + Math::Clamp(fresh.shift.y - held.from, -held.settle, held.settle);
            if (const int there = KeptAboveAt(texts, held.count, {x, glide}, fresh.kept, met); there > 0)
                return {{x, glide}, there};
        }
        return {{x, held.from}, kept};
    }
    return fresh;
}

// Mended: in a crowd a boss's stack hung over the words below its bar, the only place near it that held its popped
// number, and leapt 150 pixels down to a place clear of them whenever a new number came small, and back up as it
// popped. A hung stack stays where it stood while it stands there as clear as it stood, or clearer, and else moves the
// least way to a place as clear, or less clear, rather than to the clearest place within its reach.
std::optional<UIActorFloating::TextsPlace> UIActorFloating::HoldHung(const List<HungText>& texts,
                                                                     const TextsPlace& fresh, const HeldStack& held,
                                                                     const TextsMet& met) const
{
    const float x = fresh.shift.x;
    const List<HangMet> tries = HangTries(met);
    const int was = Math::Min(m_textsPlace->over, Math::Min(tries.Count(), OverTheWords) - 1);
    for (int over = 0; over <= was; ++over) {
        const int kept = KeptHungAt(texts, held.count, {x, held.from}, fresh.kept, tries[over], met);
        if (kept == 0)
            continue;
        if (fresh.hung) {
            const float glide = held.from + Math::Clamp(fresh.shift.y - held.from, -held.settle, held.settle);
            if (const int there = KeptHungAt(texts, held.count, {x, glide}, fresh.kept, tries[over], met); there > 0)
                return TextsPlace{{x, glide}, there, true, over};
        }
        return TextsPlace{{x, held.from}, kept, true, over};
    }
    if (!showsBossGauge())
        return HangNearWhereItStood(texts, fresh, held, met, false);
    return HangABossesNear(texts, fresh, held, met);
}

// Mended: in a free fight a boss's hung stack leapt 120 to 180 pixels down, across the fight, to the nearest place that
// kept as many of its numbers clear as a place sought afresh. It takes the nearest such place no farther down than it
// settles in a frame nor up than a step, else one within `LeapSteps`; else it stays where it stood while its newest
// stand clear there, its older numbers leaving early; only else it goes farther.
std::optional<UIActorFloating::TextsPlace> UIActorFloating::HangABossesNear(const List<HungText>& texts,
                                                                            const TextsPlace& fresh,
                                                                            const HeldStack& held,
                                                                            const TextsMet& met) const
{
    if (const auto near = HangNearWhereItStood(texts, fresh, held, met, true))
        return near;
    const std::optional<TextsPlace> anywhere = HangNearWhereItStood(texts, fresh, held, met, false);
    if (anywhere && Math::Abs(anywhere->shift.y - held.from) <= held.leap)
        return anywhere;
    const Vector2 stood(fresh.shift.x, held.from);
    if (const int newest = NewestHungAt(texts, held.count, stood, HangTries(met)[0], met); newest > 0)
        return TextsPlace{stood, newest, true, 0};
    return anywhere;
}

std::optional<UIActorFloating::TextsPlace>
UIActorFloating::HangNearWhereItStood(const List<HungText>& texts, const TextsPlace& fresh, const HeldStack& held,
                                      const TextsMet& met, bool nearOnly) const
{
    const float x = fresh.shift.x;
    const List<HangMet> tries = HangTries(met);
    const int was = Math::Min(m_textsPlace->over, Math::Min(tries.Count(), OverTheWords) - 1);
    const List<HungText> moved = Moved(texts, held.count, Vector2(x, held.from));
    const float step = UIFloatingSCT::STACK_OFFSET.y * m_tranSCT->worldScale().y;
    const auto near = [&](float dy) { return !nearOnly || (dy >= -held.settle && dy <= step); };
    for (int over = was; over < (nearOnly ? was + 1 : tries.Count()); ++over) {
        const HangMet& each = tries[over];
        if (const auto hung =
                HangClear(moved, 0, met.floor.yMin(), HungFoot(), each.names, each.fixed, each.placed, met.floors);
            hung && hung->kept >= fresh.kept && near(hung->dy))
            return TextsPlace{{x, held.from + hung->dy}, hung->kept, true, over};
    }
    return std::nullopt;
}

int UIActorFloating::KeptAboveAt(const List<HungText>& texts, int count, Vector2 shift, int atLeast,
                                 const TextsMet& met)
{
    List<Rect> others = met.fixed;
    others.AddRange(met.placed);
    int kept = 0;
    while (kept < count && StandsUnderTheTopRow(texts[kept], shift, met))
        ++kept;
    for (int i = 0; i < kept; ++i) {
        const bool above = texts[i].letters.yMin() + shift.y >= met.floor.yMax() - EdgeSlack;
        if (!above || !StandsClearAt(texts[i], shift, met.names, others, met))
            return 0;
    }
    return kept >= atLeast ? kept : 0;
}

int UIActorFloating::NewestHungAt(const List<HungText>& texts, int count, Vector2 shift, const HangMet& clearOf,
                                  const TextsMet& met) const
{
    List<Rect> others = clearOf.fixed;
    others.AddRange(clearOf.placed);
    const float foot = HungFoot();
    const auto holds = [&](const HungText& text) {
        return text.box.yMax() + shift.y <= met.floor.yMin() + EdgeSlack &&
               text.letters.yMin() + shift.y >= foot - EdgeSlack &&
               StandsClearAt(text, shift, clearOf.names, others, met);
    };
    int kept = 0;
    while (kept < count && holds(texts[kept]))
        ++kept;
    return kept;
}

int UIActorFloating::KeptHungAt(const List<HungText>& texts, int count, Vector2 shift, int atLeast,
                                const HangMet& clearOf, const TextsMet& met) const
{
    int under = 0;
    while (under < count && texts[under].box.yMax() + shift.y <= met.floor.yMin() + EdgeSlack)
        ++under;
    const int clear = NewestHungAt(texts, under, shift, clearOf, met);
    return clear == under && clear >= atLeast ? clear : 0;
}

int UIActorFloating::NewestAboveAt(const List<HungText>& texts, int count, Vector2 shift, const TextsMet& met)
{
    static const List<Rect> nothing;
    const auto holds = [&](const HungText& text) {
        return StandsUnderTheTopRow(text, shift, met) &&
               text.letters.yMin() + shift.y >= met.floor.yMax() - EdgeSlack &&
               StandsClearAt(text, shift, nothing, nothing, met);
    };
    int kept = 0;
    while (kept < count && holds(texts[kept]))
        ++kept;
    return kept;
}

bool UIActorFloating::StandsUnderTheTopRow(const HungText& text, Vector2 shift, const TextsMet& met)
{
    const Rect box(text.box.position() + shift, text.box.size());
    return box.yMax() <= CeilingOver(box, met.window, met.ceilings) + EdgeSlack &&
           std::ranges::none_of(met.ceilings, [&](const Rect& row) { return box.Overlaps(row); });
}

bool UIActorFloating::StandsClearAt(const HungText& text, Vector2 shift, const List<Rect>& names,
                                    const List<Rect>& others, const TextsMet& met)
{
    const Rect box(text.box.x + shift.x, text.box.y, text.box.width, text.box.height);
    const bool inside =
        box.width > met.window.x || (box.xMin() >= -EdgeSlack && box.xMax() <= met.window.x + EdgeSlack);
    const HungText across{box, Rect(text.letters.x + shift.x, text.letters.y, text.letters.width, text.letters.height)};
    return inside && StandsClear(across, shift.y, names, others, met.floors);
}

void UIActorFloating::ForgetHeldPlaces()
{
    m_vBarMovedBy = Vector2::zero;
    m_textsPlace.reset();
    for (const ShownText& shown : m_lstTextsShown) {
        if (shown.text)
            shown.text->ForgetPlace();
    }
}

// A boss's bar stands under its gauge, over the fight, where a tight crowd's stacks, each below its own bar, need the
// room down to the foot of the window.
float UIActorFloating::HungFoot() const
{
    if (!showsBossGauge())
        return -Math::Infinity;
    return Canvas::ScreenRectOf(*node()).yMin() -
           HungReachSteps * UIFloatingSCT::STACK_OFFSET.y * m_tranSCT->worldScale().y;
}

List<Rect> UIActorFloating::PlaceTextsShown(List<Rect> letters, Vector2 shift)
{
    if (!isSeen()) {
        m_lstTextsShown.Clear();
        m_textsPlace.reset();
        return {};
    }
    for (Rect& each : letters) {
        each.x += shift.x;
        each.y += shift.y;
    }
    for (ShownText& text : m_lstTextsShown) {
        text.letters.x += shift.x;
        text.letters.y += shift.y;
    }
    if (shift == Vector2::zero)
        return letters;
    const Vector3 scale = m_tranSCT->parent()->worldScale();
    m_tranSCT->anchoredPosition(*m_posTextsHome + Vector2(shift.x / scale.x, shift.y / scale.y));
    return letters;
}

bool UIActorFloating::isSeen() const
{
    const Handle<GroupOpacity> group = node()->GetComponent<GroupOpacity>();
    return !group || group->alpha() > 0;
}

List<Rect> UIActorFloating::MarksOnScreen() const
{
    return isSeen() ? MarksAtTheirPlace() : List<Rect>();
}

List<Rect> UIActorFloating::MarksAtTheirPlace() const
{
    List<Rect> marks;
    for (const Handle<Node>& mark : {m_objSelectParty, m_objSelectEnemy}) {
        if (!mark || !mark->activeInHierarchy())
            continue;
        const Rect place = Canvas::ScreenRectOf(*mark);
        const Handle<UITweenPosition> bob = mark->GetComponent<UITweenPosition>();
        if (!bob) {
            marks.Add(place);
            continue;
        }
        // Taken at both ends of its bob, so that what keeps clear of it does not shake with it.
        const Vector3 scale = mark->parent()->worldScale();
        const Vector3 now = bob->value();
        const auto at = [&](Vector3 end) {
            return Rect(place.x + (end.x - now.x) * scale.x, place.y + (end.y - now.y) * scale.y, place.width,
                        place.height);
        };
        marks.Add(at(bob->from).Union(at(bob->to)));
    }
    return marks;
}

std::optional<Rect> UIActorFloating::MissOnScreen() const
{
    if (!isSeen() || !m_objDodge || !m_objDodge->activeInHierarchy())
        return std::nullopt;
    return Canvas::ScreenRectOf(*m_objDodge);
}

std::optional<Rect> UIActorFloating::MissHomeOnScreen() const
{
    auto miss = MissOnScreen();
    if (miss)
        miss->y -= m_fMissLift * m_objDodge->worldScale().y;
    return miss;
}

void UIActorFloating::LiftMiss(float pixels)
{
    if (!m_objDodge)
        return;
    const float scale = m_objDodge->worldScale().y;
    const float lift = scale > 0 ? pixels / scale : 0;
    if (lift == m_fMissLift)
        return;
    m_objDodge->anchoredPosition(m_objDodge->anchoredPosition() + Vector2(0, lift - m_fMissLift));
    m_fMissLift = lift;
}

std::optional<Rect> UIActorFloating::OverActorOnScreen(const Camera& camera) const
{
    const Vector3 anchor = camera.WorldToScreenPoint(anchorPoint());
    if (anchor.z <= 0)
        return std::nullopt;
    // Measured from where the bar stands now, which may have been kept in the window or below the top row, and put
    // back over the actor's head.
    std::optional<Rect> over = GaugesAtTheirPlace();
    for (const Rect& mark : MarksAtTheirPlace())
        over = over ? over->Union(mark) : mark;
    if (!over)
        return std::nullopt;
    const Vector3 placed = node()->position();
    over->x += anchor.x - placed.x;
    over->y += anchor.y - placed.y;
    return over;
}

std::optional<Rect> UIActorFloating::DrawnOnScreen() const
{
    if (!isSeen())
        return std::nullopt;
    Rect drawn = Canvas::ScreenRectOf(*node());
    if (const auto bar = GaugesAtTheirPlace())
        drawn = drawn.Union(*bar);
    for (const Rect& mark : MarksAtTheirPlace())
        drawn = drawn.Union(mark);
    if (m_objWeakPoint && m_objWeakPoint->activeInHierarchy())
        drawn = drawn.Union(Canvas::ScreenRectOf(*m_objWeakPoint));
    return drawn;
}

std::optional<Rect> UIActorFloating::ShownBarOnScreen() const
{
    return isSeen() ? GaugesAtTheirPlace() : std::nullopt;
}

std::optional<Rect> UIActorFloating::GaugesAtTheirPlace() const
{
    std::optional<Rect> bar;
    for (const Handle<Slider>& gauge : {m_gaugeNormal.m_sliderHP, m_gaugeBoss.m_sliderHP}) {
        if (gauge && gauge->node()->activeInHierarchy())
            bar = bar ? bar->Union(Canvas::ScreenRectOf(*gauge->node())) : Canvas::ScreenRectOf(*gauge->node());
    }
    for (const Handle<Node>& marks : {m_objPropertiesParent, m_objBossPropertiesParent}) {
        if (bar && marks && marks->activeInHierarchy())
            bar = bar->Union(Canvas::ScreenRectOf(*marks));
    }
    return bar;
}

List<Rect> UIActorFloating::TextsDrawnOnScreen() const
{
    return isSeen() ? TextsOnScreen(*m_tranSCT).letters : List<Rect>();
}

void UIActorFloating::Clear()
{
    BringWordsHome();
    ClearSCT();
    ClearActor();
    ClearPart();
    m_compUsedBubble = nullptr;
    m_matDamageSCT = m_matCriDamageSCT = m_matHealSCT = m_matImmuneSCT = m_matCanceledSkillCastSCT = nullptr;
    for (const auto& mark :
         {m_objDodge, m_objSelectParty, m_objSelectEnemy, m_objPropertiesParent, m_objBossPropertiesParent})
        SetActiveEx(mark, false);
}

void UIActorFloating::ClearActor()
{
    if (!m_ownerCtrl)
        return;
    if (const auto character = m_ownerCtrl->character()) {
        character->fCurHP.DelObserver({this, &UIActorFloating::OnCurHP});
        character->fMaxHP.DelObserver({this, &UIActorFloating::OnMaxHP});
    }
    UIIngameHUD::onTargetChanged.Remove(this, &UIActorFloating::OnTargetChanged);
    ActorManager::onLeaderChanged.Remove(this, &UIActorFloating::OnLeaderChanged);
    UIControlHUD::onSetAllControl.Remove(this, &UIActorFloating::OnSetAllControl);
    AdventureScene::onStrategyMode.Remove(this, &UIActorFloating::OnStrategyMode);
    StopListening(*m_ownerCtrl);
    m_ownerCtrl = nullptr;
}

void UIActorFloating::ClearPart()
{
    if (!m_partCtrl)
        return;
    UIIngameHUD::onTargetChanged.Remove(this, &UIActorFloating::OnTargetChanged);
    StopListening(*m_partCtrl);
    m_partCtrl = nullptr;
}

void UIActorFloating::OnClearActorController()
{
    Clear();
    ObjectPoolManager::PushInstance(this);
}

void UIActorFloating::OnDestroy()
{
    ManagedObject::OnDestroy();
    Clear();
}

} // namespace orvex
