/*
 * Puts the tutorial's lines on the screen, one dialog at a time. `ShowDialog` makes the canvas if
 * there is none, keeps the dialog as the current one, and `Show` picks the box, narration or hint
 * screen by its index; the player's click then leads to `TutorialManager::NextDialog`. The panel
 * switches are static, so they can be set with no canvas alive, and `OnUpdate` carries them over
 * to the nodes each frame. The skip question pauses the game, and both of its answers must resume
 * it.
 */
#include "battle/stage/tutorial/UITutorialCanvas.h"

#include "assets/AssetManager.h"
#include "battle/stage/scenario/UIDialogScreen.h"
#include "battle/stage/tutorial/SkillGuidance.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "battle/stage/tutorial/UITutorialHint.h"
#include "foundation/StringData.h"
#include "hud/UIControlHUD.h"
#include "lobby/hub/HubServices.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/ui/AfterLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "startup/EngineManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIPopup.h"

namespace orvex {

REFLECT(UITutorialCanvas, UIFocusWindow)
{
    FIELDS(m_objBlockIngame, m_skillBlockIngame, m_objBlockLobby, m_objBlockNotice, m_objSkipPanel, m_objUserAgePanel,
           m_fBlockNoticeDuration, m_dialogLobby, m_dialogIngame, m_narration, m_arScreens);
    METHODS(OnClickAction, OnDrag, OnPointerDown, OnPointerUp, OnDragBegin, OnDragEnd, OnClickBlock, OnClickUp,
            OnClickTutorialSkip, CloseTutorialSkipPopup);
}

REFLECT(TutorialUserAgePopup, Component)
{
    FIELDS(m_sliderAge, m_txtAge);
    METHODS(OnValueChanged, OnClickButton, OnClickConfirm);
}

REFLECT(UITutorialCanvasRenderModeChanger, Component)
{
    FIELDS(canvas, renderMode, worldOffset);
}

namespace {

// The hooks and switches are static and outlive the canvas, so its destruction alone would leave
// them set.
const FrameStep restoreDefaults(Phase::Shutdown, "tutorial overlay", &UITutorialCanvas::RestoreDefaults);

constexpr auto TutorialPanelTitle = "튜토리얼";

// Takes a null node, and calls `SetActive` only on a change, since `OnUpdate` comes here each
// frame.
void SetShown(const Handle<Node>& node, bool shown)
{
    if (node && node->activeSelf() != shown)
        node->SetActive(shown);
}

/// The text of a dialog, or nothing when its id has none.
std::optional<std::string> TextOf(const TutorialDialog& dialog)
{
    if (dialog.m_szText.empty())
        return std::nullopt;
    auto text = StringData::GetLocalizedString(dialog.m_szText);
    // A lookup that gives back the id itself counts as no text; a hint screen with such a line
    // then shows without a box.
    if (text == dialog.m_szText)
        return std::nullopt;
    return text;
}

/// The lobby's screen exists: the overlay uses its lobby block and dialog box.
bool IsLobbyScreenUp()
{
    return HubServices::IsLive();
}

bool IsFirstCombat()
{
    // `Existing()` is tested first, and `ConfirmSkip` relies on that when it uses the manager
    // without a check of its own.
    return TutorialManager::Existing() && TutorialManager::curProgressStep() == TUTORIAL_STEP::FIRST_COMBAT;
}

} // namespace

// ---- The instance ----

Handle<UITutorialCanvas> UITutorialCanvas::Ensure()
{
    // The new instance is not taken from the call: `OnCreate` registers it in `s_currentCanvas`,
    // which stays null if none was made, so callers test the result.
    if (!s_currentCanvas)
        AssetManager::CreateInstance(PathCanvasPrefab);
    return s_currentCanvas;
}

void UITutorialCanvas::OnCreate()
{
    UIFocusWindow::OnCreate();
    // The first canvas keeps the place; a second one neither takes it over nor, in `OnDestroy`,
    // clears it.
    if (!s_currentCanvas)
        s_currentCanvas = this;
    s_curDialogData = nullptr;
}

void UITutorialCanvas::OnDestroy()
{
    if (s_currentCanvas.get() == this)
        s_currentCanvas = nullptr;
    s_curDialogData = nullptr;
    UIFocusWindow::OnDestroy();
}

void UITutorialCanvas::Invoke(const DelegateOnInput& hook, Handle<Node> screen)
{
    if (!hook)
        return;
    const DelegateOnInput running = hook;
    running(std::move(screen));
}

// Touches only the static state. A live canvas hides its two panels at its next `OnUpdate`.
void UITutorialCanvas::RestoreDefaults()
{
    s_curDialogData = nullptr;
    s_isBlockImageWithSkill = false;
    m_bShowSkipPanel = false;
    m_bShowUserAgePanel = false;
    onDrag = onPointerDown = onPointerUp = onDragBegin = onDragEnd = {};
}

bool UITutorialCanvas::isActiveCanvas()
{
    const auto canvas = s_currentCanvas;
    if (!canvas)
        return false;
    if (const auto dialog = canvas->m_dialog(); dialog && dialog->isActive())
        return true;
    return canvas->isActiveScreen();
}

bool UITutorialCanvas::isHoldingTheFight()
{
    // The dialog's data stays set after its line has gone, so the pause type counts only while
    // something shows.
    return isActiveCanvas() && s_curDialogData && s_curDialogData->m_ePause == Beat::PAUSE_TYPE::PAUSE_ACTOR;
}

// In the lobby the skill switch has no say. The result can be null, and `SetBlockScreen` then does
// nothing.
Handle<Node> UITutorialCanvas::m_objBlockAlpha() const
{
    if (IsLobbyScreenUp())
        return m_objBlockLobby;
    if (s_isBlockImageWithSkill)
        return m_skillBlockIngame->node();
    return m_objBlockIngame;
}

Handle<UIDialogScreen> UITutorialCanvas::m_dialog() const
{
    return IsLobbyScreenUp() ? m_dialogLobby : m_dialogIngame;
}

// ---- Dialogs ----

Handle<UITutorialCanvas> UITutorialCanvas::ShowDialog(Ref<TutorialDialog> tutoDialog)
{
    const auto canvas = Ensure();
    if (!canvas)
        return nullptr;
    // Set after `Ensure`, because `OnCreate` of a new canvas clears the current dialog.
    s_curDialogData = tutoDialog;
    if (tutoDialog)
        canvas->Show(*tutoDialog);
    return canvas;
}

void UITutorialCanvas::Show(const TutorialDialog& dialog)
{
    const int screen = dialog.m_iScreenIndex;
    const auto box = m_dialog();
    // Tested before the others, since 99999 would also pass as a screen index from 0 up. It
    // returns right after `OnClickAction`, so nothing here undoes what `NextDialog` may have put
    // up.
    if (screen == ScreenPassOver) {
        if (box)
            box->isActive(false);
        SetActiveScreen(nullptr);
        OnClickAction();
        return;
    }
    // Screen 1 with a text gets the box and `m_arScreens[1]`; screen 0 falls through to the next
    // branch and shows alone, even with a text.
    if (screen >= 1 && TextOf(dialog)) {
        if (box) {
            // Told anew for each such line, so that screen 2 after the walk lesson turns the drag
            // answer off again.
            box->answeredByDrag(screen == ScreenDragHint);
            ShowBox(dialog, {this, &UITutorialCanvas::OnClickAction});
        }
        SetActiveScreen(screen);
        return;
    }
    if (screen >= 0) {
        if (box)
            box->isActive(false);
        // Unlike the branches with a box or narration, this one leaves the block as it was.
        SetActiveScreen(screen);
        return;
    }
    if (screen == ScreenDialogBox) {
        if (box)
            ShowBox(dialog, {Forever, &TutorialManager::NextDialog});
    } else {
        ShowNarration(dialog);
    }
    SetActiveScreen(nullptr);
}

// The caller must have checked that `m_dialog()` is not null.
void UITutorialCanvas::ShowBox(const TutorialDialog& dialog, Callback<> onClickNext)
{
    SetBlockScreen(true);
    m_dialog()->InitDialog(dialog.m_szImage, dialog.m_szName, dialog.m_szText, std::move(onClickNext),
                           UIDialogScreen::TYPE::LEFT, 0);
}

void UITutorialCanvas::ShowNarration(const TutorialDialog& dialog)
{
    SetBlockScreen(true);
    m_narration->InitDialog({}, {}, dialog.m_szText, {Forever, &TutorialManager::NextDialog},
                            UIDialogScreen::TYPE::NARRATION, 0);
}

void UITutorialCanvas::SetActiveScreen(int iIndex)
{
    // An index past the end, such as 5 in a list of five, changes nothing: the former screen stays
    // up.
    if (!m_arScreens.HasIndex(iIndex))
        return;
    m_iIndex = iIndex;
    SetActiveScreen(m_arScreens[iIndex]);
}

void UITutorialCanvas::SetActiveScreen(Handle<Node> objScreen)
{
    // Hiding comes first, so that showing the same screen again ends with it shown. That also
    // disables its hints for a moment, which sends them back to their place at rest.
    SetShown(m_curScreen, false);
    m_curScreen = objScreen;
    SetShown(m_curScreen, true);
}

void UITutorialCanvas::OnClickAction()
{
    // Hidden before the next dialog is asked for; the other way round, this would hide the screen
    // that the next dialog had just shown.
    SetActiveScreen(nullptr);
    TutorialManager::NextDialog();
}

// ---- Blocking ----

void UITutorialCanvas::BlockScreen(bool bBlock)
{
    if (const auto canvas = Ensure())
        canvas->SetBlockScreen(bBlock);
}

void UITutorialCanvas::SetBlockScreen(bool bBlock)
{
    const auto block = m_objBlockAlpha();
    if (!block)
        return;
    SetShown(block, bBlock);
    if (!bBlock || IsLobbyScreenUp())
        return;
    // At most one of the two battle blocks shows.
    if (s_isBlockImageWithSkill)
        SetShown(m_objBlockIngame, false);
    else if (m_skillBlockIngame)
        SetShown(m_skillBlockIngame->node(), false);
}

void UITutorialCanvas::EnableBlockScreenWithSkill(bool enabled)
{
    // Kept even with no canvas, for the next one's choice of block. The two battle blocks change
    // places at the next `SetBlockScreen(true)`.
    s_isBlockImageWithSkill = enabled;
    const auto canvas = s_currentCanvas;
    if (!canvas || !canvas->m_skillBlockIngame)
        return;
    if (enabled)
        canvas->m_skillBlockIngame->Init();
    else
        canvas->m_skillBlockIngame->Term();
}

void UITutorialCanvas::OnClickBlock()
{
    // Further clicks do not prolong a notice: with a duration of 2, a click at 10 sets the end to
    // 12, one at 11 is ignored, and the first frame past 12 hides it.
    if (m_fBlockNoticeFinishTime > 0)
        return;
    SetShown(m_objBlockNotice, true);
    m_fBlockNoticeFinishTime = Time::time() + m_fBlockNoticeDuration;
}

void UITutorialCanvas::OnClickUp()
{
    UIControlHUD::ReleaseClickCheck();
}

void UITutorialCanvas::UpdateBlockNotice()
{
    if (m_fBlockNoticeFinishTime <= 0 || Time::time() <= m_fBlockNoticeFinishTime)
        return;
    SetShown(m_objBlockNotice, false);
    m_fBlockNoticeFinishTime = 0;
}

// ---- Skipping ----

void UITutorialCanvas::OnClickTutorialSkip()
{
    EngineManager::PauseGame(true);
    m_isAskingToSkip = true;
    GlobalTopUI::OpenYesNoPopUp(SkipPopupName, "STRING_CODE_POPUP_TUTORIAL_SKIP",
                                {this, &UITutorialCanvas::ConfirmSkip},
                                {this, &UITutorialCanvas::CloseTutorialSkipPopup}, true);
}

void UITutorialCanvas::ConfirmSkip()
{
    m_isAskingToSkip = false;
    EngineManager::ResumeGame();
    // Asked again because the step can change while the question is open: `TutorialEndTimer`
    // counts real seconds, also during a pause. Without the check, a late answer would ask for one
    // step too many.
    if (IsFirstCombat())
        TutorialManager::Existing()->RequestNextStep();
}

void UITutorialCanvas::CloseTutorialSkipPopup()
{
    m_isAskingToSkip = false;
    UIPopup::ClosePopup(SkipPopupName);
    EngineManager::ResumeGame();
}

void UITutorialCanvas::UpdateDeviceInput()
{
    if (!Input::KeyPressed(Key::Escape) || m_bShowUserAgePanel || !IsFirstCombat())
        return;
    // Escape only takes back the open question, as its "no" does; it never opens it.
    if (EngineManager::isGamePaused() && UIPopup::IsPopupOpened(SkipPopupName))
        CloseTutorialSkipPopup();
}

// ---- The frame ----

void UITutorialCanvas::OnUpdate()
{
    UpdateBlockNotice();
    SetShown(m_objSkipPanel, m_bShowSkipPanel);
    SetShown(m_objUserAgePanel, m_bShowUserAgePanel);
    UpdateDeviceInput();
}

void UITutorialCanvas::OnEnable()
{
    UIFocusWindow::OnEnable();
    // Mended: placed in the late update, from the layout of the frame before, a hint stood for the frame of a live
    // resize where the former shape put it.
    AfterLayout::onLaidOut.AddOnce(this, &UITutorialCanvas::PlaceHintsOnceLaidOut);
}

void UITutorialCanvas::OnDisable()
{
    // Pairs with `AddOnce` in `OnEnable`, so that a disabled canvas is no longer called after the
    // layout.
    AfterLayout::onLaidOut.Remove(this, &UITutorialCanvas::PlaceHintsOnceLaidOut);
    UIFocusWindow::OnDisable();
}

void UITutorialCanvas::PlaceHintsOnceLaidOut()
{
    // A shown dialog places the hint with its box.
    const auto dialog = m_dialog();
    // A hint accepts only its first placing in a frame, so one made here without a judge could
    // take the turn of the box's.
    if (!dialog || !dialog->isActive())
        UITutorialHint::PlaceShown();
}

void UITutorialCanvas::OnFocused()
{
    UIFocusWindow::OnFocused();
    HubServices::SetPanelTitle(TutorialPanelTitle);
}

void UITutorialCanvas::CloseTutorialCanvas()
{
    if (s_currentCanvas)
        s_currentCanvas->OnClickClose();
}

// ---- The age panel ----

void TutorialUserAgePopup::OnValueChanged(float age)
{
    m_txtAge->text(Format("{0}", age));
}

void TutorialUserAgePopup::OnClickButton(int iChangeAmount)
{
    // The amount may be negative. The label is not written here, only in `OnValueChanged`.
    m_sliderAge->value(m_sliderAge->value() + static_cast<float>(iChangeAmount));
}

// ---- The canvas mode ----

void UITutorialCanvasRenderModeChanger::OnCreate()
{
    if (!canvas)
        return;
    canvas->mode(renderMode);
    // Moved after the mode is set, so the offset adds to the position that the node has in that
    // mode.
    canvas->node()->position(canvas->node()->position() + worldOffset);
}

} // namespace orvex
