#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace orvex {

/// Takes the pointer over its window for a moment each time the window shows. A double tap on a button that opens the
/// window would otherwise land its second tap on what the window has in the same place, such as a start button.
class UISettleCover final : public Component {
public:
    static void Describe(Type<UISettleCover>& type);

    /// Takes the pointer for a moment where a popup stood that has just been hidden, over what the popup covered and
    /// under what stood over the popup: a double tap on a button that closes a popup would otherwise land its second
    /// tap on the window beneath. A window shown after it stands over the cover. One cover serves each parent.
    static void CoverWhereItStood(Node& hidden);

    /// While it takes the pointer.
    bool isSettling() const;

    /// Real seconds, so that a paused or sped game waits as long.
    float m_fSeconds = 0.4f;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine CoSettle();
    void Cover(bool cover);

    /// A cover made for a hidden popup is hidden once settled, rather than kept with a window.
    bool m_bHideWhenSettled = false;
};

} // namespace orvex
