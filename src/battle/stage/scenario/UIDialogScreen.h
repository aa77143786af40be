#pragma once

#include "platform/runtime/Enum.h"
#include "platform/scene/Component.h"

#include <optional>

namespace orvex {

class Image;
class Label;
class UIAsyncSprite;

/// Shows one scripted line at a time, in a speech box or as a narration that types itself out. A tap or the back key
/// advances it; in the auto mode of repeated missions it advances by itself.
class UIDialogScreen final : public Component {
public:
    ENUM(TYPE, LEFT, RIGHT, BASECAMP, NARRATION);
    using EventOn = Callback<>;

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
    };

    /// The room that a box in battle keeps from the window's sides as it moves aside, in canvas units.
    static constexpr float SideMargin = 16;
    /// Characters a second.
    static constexpr float NARRATION_SPEED = 30;
    static constexpr float AutoAdvanceSeconds = 2;

    static void Describe(Type<UIDialogScreen>& type);

    /// The name and the line are text ids. `onClickNext` runs once, when the line has been shown and advanced.
    void InitDialog(std::string szPortraitPath, std::string szName, std::string szDialog, EventOn onClickNext,
                    TYPE eType, float fDelay);
    void HideBoxes() const;
    /// Completes a narration that is still typing, or else closes the line. A line that is not shown yet ignores it.
    void OnClickNext();
    /// A drag across the screen while a line shows is the player doing what a line may ask (leading the party): it
    /// reaches the battle's controls, and its end closes the line, so that the paused fight goes on.
    void OnDragBeginGround();
    void OnDragGround();
    void OnDragEndGround();

    bool isActive() const { return activeSelf(); }
    void isActive(bool value) { SetActive(value); }

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    /// Moves a shown box down the screen, from its own place, to where it covers the fewest fighters, monsters first.
    void KeepClearOfFighters(DialogBox& box);

    void ShowLine(std::string_view szPortraitPath, std::string_view szName, std::string_view szDialog, TYPE eType);
    Routine CoDelayLine(std::string szPortraitPath, std::string szName, std::string szDialog, EventOn onClickNext,
                        TYPE eType, float fDelay);
    void SetNarration(std::string_view szDialog);
    void UpdateNarration();
    /// Shows so many characters of the narration.
    void ShowTyped(int count);
    void FinishNarration();
    void UpdateDeviceInput();
    Routine CoAutoProcess();

    DialogBox m_dialogBoxLeft, m_dialogBoxRight;
    Handle<Node> m_objBaseImage;
    Handle<Label> m_txtNarration;
    /// Off where the line waits for a tap on one control, which the back key would pass over.
    bool m_bAdvanceByBackKey = true;
    /// In battle, the boxes move aside for the fighters that a line speaks of.
    bool m_bClearOfFighters = false;

    EventOn m_onClickNext;
    bool m_isLineDelayed = false;
    int64_t m_shownFrame = -1;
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
