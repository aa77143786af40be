#pragma once

#include "platform/scene/Component.h"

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
    void OnDisable() override;

    float m_fShowDuration = 3.0f;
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
