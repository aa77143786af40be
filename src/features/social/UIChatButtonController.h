#pragma once

#include "ui/UIFocusWindow.h"

namespace orvex {

/// Shows a chat button where the chat can be used: in the lobby's hub always, on the team and robot screens never,
/// and elsewhere while the player is in a guild.
class UIChatButtonController final : public Component {
public:
    static void Describe(Type<UIChatButtonController>& type);

    void CheckButton();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnFocused(Handle<UIFocusWindow> window) { Decide(window); }
    void OnGuildMemeberLeave(int64_t) { CheckButton(); }
    void Decide(const Handle<UIFocusWindow>& focused);

    Handle<Node> m_objButton;
};

} // namespace orvex
