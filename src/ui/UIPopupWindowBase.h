#pragma once

#include "ui/UIFocusWindow.h"

namespace orvex {

/// The base of popups, which leave the lobby's bar as the screen beneath them set it.
class UIPopupWindowBase : public UIFocusWindow {
public:
    static void Describe(Type<UIPopupWindowBase>& type);
    CONTENTS_POINT_TYPE GetContentPointType() const override { return CONTENTS_POINT_TYPE::DONT_CARE; }
};

} // namespace orvex
