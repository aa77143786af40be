/*
 * Runs the parts of the battle HUD that the battle modes share, and keeps the marks on the ground
 * in step with the party. InitIngameHUD builds one TargetEffect for each party member; from then
 * on OnUpdate has them read their actor's state, move and show their marks, and raise
 * onTargetChanged when a target changes. The first HUD to be created becomes s_currentHUD and
 * stays so until it is destroyed. Other views reach it through static queries, which measure its
 * shown parts on the screen and give an empty list or 0 without a HUD. The remaining methods
 * switch single parts on and off or answer taps.
 */
#include "hud/UIIngameHUD.h"

#include "assets/AssetManager.h"
#include "battle/actors/ActorManager.h"
#include "battle/combat/SkillObject.h"
#include "features/social/UIPopupChat.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "hud/HudContext.h"
#include "hud/UIControlHUD.h"
#include "hud/cards/UISpecialSkillIcon.h"
#include "hud/robot/UITitanframeIcon.h"
#include "modes/AutoMissionManager.h"
#include "modes/pve/AdventureScene.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Destruction.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Layers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"

namespace orvex {

REFLECT(UIIngameHUD, Component)
{
    FIELDS(m_objOptionButton, m_objChatButton, m_objCameraButton, m_objPropertyButton, m_objTotalControlButton,
           m_objHide, m_objTitanframeName, m_txtTitanframeName, m_objAllBlockButton, m_objAutoRepeat,
           m_objAutoSkillEffect, m_objBlockAlphaAllSkill, m_compTitanframeIcon, m_objMissionUI, m_objHellMissionUI,
           m_arTopRows, m_arBarCeilings, m_arFloors, m_objStrip);
    METHODS(OnClickOption, OnClickChat, OnClickProperty, OnClickAutoPlayText);
}

namespace {

constexpr auto AutoRepeatPopupName = "POPUP_AUTOREPEAT";
constexpr auto AutoRepeatTitle = "알 림";

// The mark starts hidden, so that it isn't seen at the prefab's own position before the first
// Update has placed it. The result may be null; Place and ShowMark accept that, so a missing
// prefab costs only its mark.
Handle<Node> CreateMark(std::string_view path, Handle<Node> parent)
{
    const auto mark = AssetManager::CreateInstance(path, parent);
    if (mark)
        mark->SetActive(false);
    return mark;
}

void Place(Handle<Node> mark, Vector3 position)
{
    if (mark)
        mark->position(HudContext::OnGround(position));
}

// Called every frame, so it touches the node only when the state really changes.
void ShowMark(Handle<Node> mark, bool bShow)
{
    if (mark && mark->activeSelf() != bShow)
        mark->SetActive(bShow);
}

// Acts only in the first combat and with a main camera; elsewhere the camera's mask is left alone.
void SwitchMonsterLayer(bool bShow)
{
    const auto camera = Camera::main();
    if (!HudContext::IsInFirstCombat() || !camera)
        return;
    const int monsters = static_cast<int>(Layers::Mask(Vorn5DataManager::LAYER_MONSTER));
    // Changes the monsters' bit and keeps the others. If that bit were 0b0100, hiding would turn a
    // mask of 0b0111 into 0b0011, and showing would turn it back into 0b0111.
    camera->cullingMask(bShow ? camera->cullingMask() | monsters : camera->cullingMask() & ~monsters);
}

} // namespace

UIIngameHUD::TargetEffect::TargetEffect(Handle<ActorController> actorCtrl, Handle<Node> parent)
    : m_objControl(CreateMark(PATH_PICK_PLAYER_EFFECT_RES, parent)),
      m_objTarget(CreateMark(PATH_PICK_ENEMY_EFFECT_RES, parent)), m_actorCtrl(actorCtrl)
{
    const Color color = HudContext::ColorOf(actorCtrl);
    if (const auto line = CreateMark(PATH_LINE_CHASING_EFFECT_RES, parent)) {
        m_lineChasing = line->GetComponent<LineRenderer>();
        // Point 0 of the line is the hero and point 1 its target, so the line is clear at the hero
        // and grows to half opaque at the target.
        if (m_lineChasing && actorCtrl && actorCtrl->character())
            m_lineChasing->SetColors(color.WithAlpha(ALPHA_START), color.WithAlpha(ALPHA_END));
    }
    m_objDestination = CreateMark(PATH_MOVE_DESTINATION_EFFECT_RES, parent);
    if (const auto particles =
            m_objDestination ? m_objDestination->GetComponentInChildren<ParticleSystem>(true) : nullptr)
        particles->startColor(color);
}

// There is no destructor that does this: the marks are nodes in the scene, so whoever drops a
// TargetEffect must call Clear first or they stay there. Afterwards the actor is null, and Update
// returns at once.
void UIIngameHUD::TargetEffect::Clear()
{
    // The line is kept as its renderer, so its node has to be fetched from there.
    for (const auto& mark :
         {m_objControl, m_objTarget, m_lineChasing ? m_lineChasing->node() : nullptr, m_objDestination}) {
        if (mark)
            Destroy(mark);
    }
    m_objControl = m_objTarget = m_objDestination = nullptr;
    m_lineChasing = nullptr;
    m_actorCtrl = nullptr;
    m_targetCtrl = nullptr;
}

// Holds only until the next Update, which sets the ring again from isControlled.
void UIIngameHUD::TargetEffect::ActivePickEffect(bool bActive)
{
    ShowMark(m_objControl, bActive);
}

// Tells whether the ring belongs under this hero: under the leader alone, or under all-control
// under each living member, but not during its special skill. It uses the actor unchecked, so
// Update tests it first.
bool UIIngameHUD::TargetEffect::isControlled() const
{
    if (s_bForceDisable || m_actorCtrl->IsDead() || AdventureScene::IsEnterHellMode())
        return false;
    if (!UIControlHUD::IsControlAllKestrels() && ActorManager::partyLeader() != m_actorCtrl)
        return false;
    return !m_actorCtrl->IsSkillCasting(CAST_TYPE::SPECIAL_SKILL);
}

void UIIngameHUD::TargetEffect::Update()
{
    if (!m_actorCtrl || !m_actorCtrl->character())
        return;
    const bool isShown = isControlled();
    // Placed before it is shown, so that the ring doesn't flash up where it last stood.
    if (isShown)
        Place(m_objControl, m_actorCtrl->position());
    ShowMark(m_objControl, isShown);
    UpdateTarget();

    // Independent of isControlled: the destination still shows when the rings are suppressed or
    // the hero isn't the leader.
    const bool isSent = AdventureScene::IsStrategyMode() && m_actorCtrl->isManualMoving() && !m_actorCtrl->IsDead();
    if (isSent)
        Place(m_objDestination, m_actorCtrl->manualMoveTarget());
    ShowMark(m_objDestination, isSent);
}

void UIIngameHUD::TargetEffect::UpdateTarget()
{
    // A dead hero counts as one without a target, which hides both the mark and the line.
    const auto target = m_actorCtrl->IsDead() ? nullptr : m_actorCtrl->targetController();
    const Handle<Node> line = m_lineChasing ? m_lineChasing->node() : nullptr;
    if (!target || target->IsInvisible() || target->IsRised()) {
        ShowMark(m_objTarget, false);
        ShowMark(line, false);
        return;
    }
    // Only an ActorController gets the mark under it; the event and the line below serve other
    // kinds of target too.
    if (const auto actor = Cast<ActorController>(target)) {
        Place(m_objTarget, actor->position());
        ShowMark(m_objTarget, true);
    }
    // Compared with the last target reported, which isn't forgotten when the target is lost.
    // Targets A, none, A raise the event once; A, B, A raise it three times. Each member compares
    // for itself, so two heroes turning on one enemy raise it twice.
    if (target != m_targetCtrl && m_objTarget) {
        m_targetCtrl = target;
        onTargetChanged.Raise(target);
    }
    if (m_lineChasing) {
        // Both ends may move, so the two points are set anew every frame.
        m_lineChasing->positionCount(2);
        m_lineChasing->SetPosition(0, HudContext::OnGround(m_actorCtrl->position()));
        m_lineChasing->SetPosition(1, HudContext::OnGround(target->position()));
        ShowMark(line, true);
    }
}

void UIIngameHUD::SetVisible(bool bVisible)
{
    if (s_currentHUD)
        s_currentHUD->Show(bVisible);
}

namespace {

/// Where each of the parts that are shown stands on the screen.
void AddShownOnScreen(const List<Handle<Node>>& parts, List<Rect>& into)
{
    for (const auto& part : parts) {
        if (part && part->activeInHierarchy())
            into.Add(Canvas::ScreenRectOf(*part));
    }
}

/// Where `part` draws: a row or column as its shown pieces, each of those likewise.
void AddPiecesOnScreen(const Node& part, List<Rect>& into)
{
    if (!part.GetComponent<LineLayout>()) {
        into.Add(Canvas::ScreenRectOf(part));
        return;
    }
    for (int i = 0; i < part.childCount(); ++i) {
        if (part.childAt(i).activeSelf())
            AddPiecesOnScreen(part.childAt(i), into);
    }
}

} // namespace

List<Rect> UIIngameHUD::TopRowsOnScreen()
{
    List<Rect> rows;
    TopRowsOnScreen(rows);
    return rows;
}

List<Rect> UIIngameHUD::BarCeilingsOnScreen()
{
    List<Rect> rows;
    BarCeilingsOnScreen(rows);
    return rows;
}

List<Rect> UIIngameHUD::FloorsOnScreen()
{
    List<Rect> floors;
    FloorsOnScreen(floors);
    return floors;
}

void UIIngameHUD::TopRowsOnScreen(List<Rect>& rows)
{
    // Cleared even without a HUD, so that a caller who reuses the list doesn't keep the rectangles
    // of an earlier frame.
    rows.Clear();
    if (s_currentHUD)
        AddShownOnScreen(s_currentHUD->m_arTopRows, rows);
}

void UIIngameHUD::BarCeilingsOnScreen(List<Rect>& rows)
{
    // Has to come first, because it clears the list; the ceilings are then added behind the top
    // rows.
    TopRowsOnScreen(rows);
    if (s_currentHUD)
        AddShownOnScreen(s_currentHUD->m_arBarCeilings, rows);
}

void UIIngameHUD::FloorsOnScreen(List<Rect>& floors)
{
    floors.Clear();
    if (s_currentHUD)
        AddShownOnScreen(s_currentHUD->m_arFloors, floors);
}

// A floor part that is a row of three buttons, one of them hidden, gives two rectangles here,
// where FloorsOnScreen gives one for the whole row. Rows inside rows are opened up likewise, and a
// row with no shown button gives none.
List<Rect> UIIngameHUD::FloorPiecesOnScreen()
{
    List<Rect> pieces;
    if (!s_currentHUD)
        return pieces;
    for (const auto& part : s_currentHUD->m_arFloors) {
        if (part && part->activeInHierarchy())
            AddPiecesOnScreen(*part, pieces);
    }
    return pieces;
}

float UIIngameHUD::StripTop()
{
    if (!s_currentHUD || !s_currentHUD->m_objStrip || !s_currentHUD->m_objStrip->activeInHierarchy())
        return 0;
    return Canvas::ScreenRectOf(*s_currentHUD->m_objStrip).yMax();
}

void UIIngameHUD::OnCreate()
{
    // A second HUD created while the first lives doesn't take its place.
    if (!s_currentHUD)
        s_currentHUD = this;
    AutoMissionManager::s_OnAutoModeChanged.Add(this, &UIIngameHUD::OnChangedAutoRepeat);
    // The event tells only of changes, so the mode that already holds is applied by hand.
    OnChangedAutoRepeat(UserManager::MissionAutoMode());
}

void UIIngameHUD::OnDestroy()
{
    ClearPartyTargetEffects();
    // Only the HUD that holds the place gives it up; destroying another one leaves the current HUD
    // as it is.
    if (s_currentHUD == this)
        s_currentHUD = nullptr;
    AutoMissionManager::s_OnAutoModeChanged.Remove(this, &UIIngameHUD::OnChangedAutoRepeat);
}

// May be called again for a new battle: the old marks go first, or each member would get a second
// set. The party must already be in ActorManager, since the marks are made from its members at
// this moment.
void UIIngameHUD::InitIngameHUD(TYPE eType)
{
    ClearPartyTargetEffects();
    InitPartyTargetEffects();
    m_objAutoSkillEffect->SetActive(false);
    ShowOption(eType != TYPE::ARENA_POSITIONING);
    SetBlockAllButton(false);
}

void UIIngameHUD::Show(bool bShow)
{
    m_objHide->SetActive(bShow);
}

// InitIngameHUD doesn't undo all of this. Through ShowOption it can bring back the camera and
// property buttons, but not the mission UI or the total control button, nor does it hide the hell
// mission's UI.
void UIIngameHUD::ChangeUI()
{
    SetKestrelUI(false);
    m_objPropertyButton->SetActive(false);
    m_objCameraButton->SetActive(false);
    m_objTotalControlButton->SetActive(false);
    m_objHellMissionUI->SetActive(true);
}

void UIIngameHUD::SetKestrelUI(bool bShow)
{
    m_objMissionUI->SetActive(bShow);
}

// Needs HideTitanframeName after it, which also puts the monsters back into the camera's view.
void UIIngameHUD::ShowTitanframeName(std::string_view szText)
{
    HudContext::Replay(m_objTitanframeName);
    m_txtTitanframeName->text(StringData::GetLocalizedString(szText));
    SwitchMonsterLayer(false);
}

void UIIngameHUD::HideTitanframeName()
{
    m_objTitanframeName->SetActive(false);
    SwitchMonsterLayer(true);
}

void UIIngameHUD::ShowDisabledAllSkill(bool bShow)
{
    m_objBlockAlphaAllSkill->SetActive(bShow);
}

void UIIngameHUD::SetBlockAllButton(bool bBlock)
{
    m_objAllBlockButton->SetActive(bBlock);
}

// ShowOption, and so InitIngameHUD, sets the same button. The last call wins, so a mode with its
// own wish for the chat button must call this after them.
void UIIngameHUD::SetChatButton(bool bShow)
{
    m_objChatButton->SetActive(bShow);
}

void UIIngameHUD::SetTitanframeIconBlock(bool bBlock)
{
    m_compTitanframeIcon->SetIconDisable(bBlock);
}

void UIIngameHUD::ShowOption(bool bShow)
{
    for (const auto& button : {m_objOptionButton, m_objChatButton, m_objCameraButton, m_objPropertyButton})
        SetActiveEx(button, bShow);
}

void UIIngameHUD::OnChangedAutoRepeat(bool bOn)
{
    m_objAutoRepeat->SetActive(bOn);
}

// Only adds to the list, so ClearPartyTargetEffects has to run before it. A member who joins later
// has no marks until both run again.
void UIIngameHUD::InitPartyTargetEffects()
{
    for (const auto& member : ActorManager::partyMembersCopyEnumerator()) {
        if (member)
            m_lstTargetEffect.Add(TargetEffect(member, node()));
    }
}

void UIIngameHUD::ClearPartyTargetEffects()
{
    for (auto& effect : m_lstTargetEffect)
        effect.Clear();
    m_lstTargetEffect.Clear();
}

void UIIngameHUD::UpdateTargetEffect()
{
    for (auto& effect : m_lstTargetEffect)
        effect.Update();
}

// A tap is dropped, not held for later, while UISpecialSkillIcon reports a selection.
void UIIngameHUD::OnClickOption()
{
    if (!UISpecialSkillIcon::IsSelectSkillKestrel())
        EngineManager::PauseGame(false);
}

void UIIngameHUD::OnClickChat()
{
    if (HudContext::IsBusy())
        return;
    if (const auto chat = UIWindowManager::Open<UIPopupChat>(WindowNames::CHATTING_WINDOW_NAME))
        chat->InitChat();
}

void UIIngameHUD::OnClickProperty()
{
    if (!HudContext::IsBusy())
        CommonUI::OpenPropertyInfoPopup(CHARACTER_PROPERTY::NONE);
}

void UIIngameHUD::OnClickAutoPlayText()
{
    if (!UserManager::MissionAutoMode())
        return;
    // Captures nothing of this HUD, so the answer doesn't depend on the HUD still being there.
    static const GlobalTopUI::EventClick stopAutoRepeat(
        [] { AutoMissionManager::Instance()->SetAutoMode(!UserManager::MissionAutoMode()); });
    GlobalTopUI::OpenYesNoPopUp(AutoRepeatPopupName, AutoRepeatTitle, "STRING_CODE_POPUP_AUTOREPEAT_QUESTION",
                                stopAutoRepeat, {}, true);
}

namespace {

// Registers the reset when the program's statics are built, so no battle code has to call it.
const FrameStep restoreDefaults(Phase::Shutdown, "battle screen", &UIIngameHUD::RestoreDefaults);

} // namespace

void UIIngameHUD::RestoreDefaults()
{
    // The flag outlives single battles, so it needs this reset. s_currentHUD needs none here, as
    // OnDestroy empties it.
    s_bForceDisable = false;
}

} // namespace orvex
