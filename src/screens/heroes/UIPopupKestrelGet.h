#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/scene/Component.h"

#include <optional>

namespace orvex {

struct FrameStep;
class Character;
class Control;
class Label;
class Node;

/// The banner that names a newly obtained hero for a few seconds, holding the quest notices back meanwhile. A second
/// hero replaces the first and starts the time again.
class UIPopupKestrelGet final : public Component {
public:
    static void Describe(Type<UIPopupKestrelGet>& type);

    /// Opens "KESTREL_GET_NOTICE" for the hero.
    static void NoticeKestrelGet(const Ref<Character>& newKestrel);
    /// True while a banner is up.
    static bool isShow();

    void SetKestrelGet(const Ref<Character>& newKestrel);

private:
    static const FrameStep s_resetAtShutdown;
    static float s_fHideTime;

    void OnUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Stands the banner at the place that covers least of what lies under it, once the frame is laid out.
    void StandClear();

    /// What the banner's place was chosen for: the window's size, the canvas's scale and the window in front.
    struct Surroundings {
        Vector2 screen;
        float scale = 0;
        Handle<Node> front;
        friend bool operator==(const Surroundings&, const Surroundings&) = default;
    };
    /// A control shown on the screens under the banner, and whether it scrolls with the entries of a list.
    struct ControlUnder {
        Handle<Control> control;
        bool scrolls = false;
    };

    /// Where on the screen, of the places that the banner may take between its designed corner and the window's other
    /// corners, it lies over least of the controls of the screens under it: the first that lies over none, nearest its
    /// corner.
    Rect ClearestPlace(const Rect& designed) const;
    /// How much of `at`, on screen, the usable controls under the banner cover that do not scroll with a list.
    float FixedControlsCovered(const Rect& at) const;
    /// Whether the banner looks again this frame whether fixed controls have come under it: in the frames after a node
    /// has joined, left, been shown or hidden, or a component has changed, as another tab is shown.
    bool LooksAgain();
    /// Looked for again only once a node has joined, left, been shown or hidden, or a component has changed.
    const List<ControlUnder>& ControlsUnder() const;

    float m_fShowDuration = 3.0f;
    std::optional<Vector2> m_designedPosition;
    std::optional<Surroundings> m_chosenFor;
    /// The chosen place's offset from the designed one, in canvas units, and how much of it fixed controls cover.
    Vector2 m_vChosenOffset;
    float m_fFixedCovered = 0;
    int m_iChoicesLeft = 0;
    uint32_t m_iLookedVersion = 0;
    int m_iLooksLeft = 0;
    mutable std::optional<List<ControlUnder>> m_controlsUnder;
    mutable uint32_t m_iControlsVersion = 0;
    Handle<Label> m_txtKestrelName;
};

/// A hero level-up popup that nothing opens: level gains are shown by the growth result.
class UIPopupKestrelLevelUp final : public Component {
public:
    static void Describe(Type<UIPopupKestrelLevelUp>& type);

    /// Shows nothing.
    void InitPopup(const Ref<Character>& charData, int iPrevLv, int iNextLv);

private:
    Handle<Label> m_txtKestrelLevel;
    Handle<Label> m_txtContent;
};

} // namespace orvex
