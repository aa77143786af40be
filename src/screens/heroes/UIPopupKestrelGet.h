#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/scene/Component.h"

#include <optional>

namespace orvex {

struct FrameStep;
class Character;
class Label;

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
    void OnLateUpdate() override;
    void OnDisable() override;

    /// Where on the screen, of the places that the banner may take between its designed corner and the window's other
    /// corners, it lies over least of the controls of the screens under it: the first that lies over none, nearest its
    /// corner.
    Rect ClearestPlace(const Rect& designed) const;

    float m_fShowDuration = 3.0f;
    std::optional<Vector2> m_designedPosition;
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
