#pragma once

#include "platform/scene/Component.h"

namespace orvex {

/// Shown while the game is paused. It follows the engine's pause, and pauses nothing itself.
class UIPanelPause final : public Component {
public:
    using EventOnClickQuit = Callback<>;

    static void Describe(Type<UIPanelPause>& type);

    /// The handler runs while the game is still paused.
    void InitPause(EventOnClickQuit onClickQuit);

    void OnClickClose();
    void OnClickQuit();

private:
    void OnCreate() override;
    void Initialize();
    void OnPauseGame() { Show(true); }
    void OnResumeGame() { Show(false); }
    void Show(bool isShown);

    bool m_bInitialized = false;
    EventOnClickQuit m_onClickQuit;
};

} // namespace orvex
