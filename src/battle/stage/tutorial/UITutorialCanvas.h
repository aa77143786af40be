#pragma once

#include "battle/stage/tutorial/TutorialSteps.h"
#include "platform/ui/Canvas.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class Label;
class Slider;
class UIDialogScreen;
class UITutorialSkillBlockScreen;

/// The overlay through which the first-combat tutorial talks to the player and holds back other input. It is made on
/// demand and ends with its scene; the static switches outlast it.
class UITutorialCanvas final : public UIFocusWindow {
public:
    /// Takes the tutorial screen that shows. A hook may replace or clear itself.
    using DelegateOnInput = Callback<void(Handle<Node>)>;

    static constexpr auto PathCanvasPrefab = "010_Bundles/Tuto/TutorialCanvas";
    static constexpr auto SkipPopupName = "SkipTuto";
    static constexpr int ScreenDialogBox = -1;
    static constexpr int ScreenPassOver = 99999;
    /// The walk lesson's screen: its line asks for a drag across the ground, whose end answers it.
    static constexpr int ScreenDragHint = 1;

    /// Scenario actions install these, and the tutorial screens' pointer events call them.
    static inline DelegateOnInput onDrag, onPointerDown, onPointerUp, onDragBegin, onDragEnd;

    static void Describe(Type<UITutorialCanvas>& type);

    static Handle<UITutorialCanvas> CurrentCanvas() { return s_currentCanvas; }
    /// The dialog that was shown last.
    static const Ref<TutorialDialog>& currentDialogData() { return s_curDialogData; }
    /// A dialog box or a tutorial screen shows.
    static bool isActiveCanvas();
    /// A line shows that holds the fighters still while the game's time runs on.
    static bool isHoldingTheFight();

    /// By the dialog's screen index: below -1 the narration, at -1 the dialog box, from 0 that tutorial screen, and
    /// from 1 the dialog box with it if there is a text. At `ScreenPassOver` the dialog is left at once.
    static Handle<UITutorialCanvas> ShowDialog(Ref<TutorialDialog> tutoDialog);
    static void BlockScreen(bool bBlock);
    /// The battle's block lets the skill buttons through.
    static void EnableBlockScreenWithSkill(bool enabled);
    static void CloseTutorialCanvas();

    static bool ShowSkipPanel() { return m_bShowSkipPanel; }
    /// Shows the skip button.
    static void EnableTutorialSkillPanel(bool enabled) { m_bShowSkipPanel = enabled; }
    static bool ShowUserAgePanel() { return m_bShowUserAgePanel; }
    static void EnableTutorialUserAgePanel(bool enabled) { m_bShowUserAgePanel = enabled; }
    /// Back to the state at launch, also for a tutorial that starts anew.
    static void RestoreDefaults();

    void SetActiveScreen(Handle<Node> objScreen);
    void SetActiveScreen(int iIndex);
    bool isActiveScreen() const { return m_curScreen && m_curScreen->activeSelf(); }
    /// The screen that is up with the dialog, if any: the hint that points at what the line speaks of.
    Handle<Node> activeScreen() const { return isActiveScreen() ? m_curScreen : nullptr; }
    void SetBlockScreen(bool bBlock);
    Handle<Node> m_objBlockAlpha() const;
    Handle<UIDialogScreen> m_dialog() const;

    /// Hides the tutorial screen, and goes on to the next dialog.
    void OnClickAction();
    void OnDrag() { Invoke(onDrag, m_curScreen); }
    void OnPointerDown() { Invoke(onPointerDown, m_curScreen); }
    void OnPointerUp() { Invoke(onPointerUp, m_curScreen); }
    void OnDragBegin() { Invoke(onDragBegin, m_curScreen); }
    void OnDragEnd() { Invoke(onDragEnd, m_curScreen); }
    /// Calls a hook, if one is installed, from a copy: a hook may replace or clear itself while it runs.
    static void Invoke(const DelegateOnInput& hook, Handle<Node> screen);
    void OnClickBlock();
    void OnClickUp();
    void OnClickTutorialSkip();
    void CloseTutorialSkipPopup();

    void OnFocused() override;
    /// The back key belongs to the dialog box. Hiding the overlay would leave the player without a way on.
    void OnEventEscape() override {}

private:
    static Handle<UITutorialCanvas> Ensure();

    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    /// Places the hints of the screen that shows where no box shows with them, once the frame is laid out.
    void PlaceHintsOnceLaidOut();
    void Show(const TutorialDialog& dialog);
    void ShowBox(const TutorialDialog& dialog, Callback<> onClickNext);
    void ShowNarration(const TutorialDialog& dialog);
    void UpdateBlockNotice();
    void UpdateDeviceInput();
    void ConfirmSkip();

    static inline Handle<UITutorialCanvas> s_currentCanvas;
    static inline Ref<TutorialDialog> s_curDialogData;
    static inline bool s_isBlockImageWithSkill = false;
    static inline bool m_bShowSkipPanel = false;
    static inline bool m_bShowUserAgePanel = false;

    Handle<Node> m_objBlockIngame, m_objBlockLobby, m_objBlockNotice;
    Handle<UITutorialSkillBlockScreen> m_skillBlockIngame;
    Handle<Node> m_objSkipPanel, m_objUserAgePanel;
    Handle<UIDialogScreen> m_dialogLobby, m_dialogIngame, m_narration;
    List<Handle<Node>> m_arScreens;
    float m_fBlockNoticeDuration = 2;

    int m_iIndex = -1;
    Handle<Node> m_curScreen;
    /// 0 while no notice shows.
    float m_fBlockNoticeFinishTime = 0;
    bool m_isAskingToSkip = false;
};

/// Asks for the player's age, which is neither stored nor sent.
class TutorialUserAgePopup final : public Component {
public:
    static void Describe(Type<TutorialUserAgePopup>& type);

    void OnValueChanged(float age);
    void OnClickButton(int iChangeAmount);
    void OnClickConfirm() { UITutorialCanvas::EnableTutorialUserAgePanel(false); }

private:
    Handle<Slider> m_sliderAge;
    Handle<Label> m_txtAge;
};

/// Sets a canvas's mode and moves it, as it is created.
class UITutorialCanvasRenderModeChanger final : public Component {
public:
    static void Describe(Type<UITutorialCanvasRenderModeChanger>& type);

private:
    void OnCreate() override;

    Handle<Canvas> canvas;
    CanvasMode renderMode = CanvasMode::Overlay;
    Vector3 worldOffset;
};

} // namespace orvex
