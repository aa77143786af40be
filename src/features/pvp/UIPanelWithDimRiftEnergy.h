#pragma once

#include "ui/UIFocusWindow.h"

namespace orvex {

/// The base of the rift's screens: while one has the focus, the lobby's bar shows the rift's currencies.
class UIPanelWithDimRiftEnergy : public UIFocusWindow {
public:
    static void Describe(Type<UIPanelWithDimRiftEnergy>& type);
    CONTENTS_POINT_TYPE GetContentPointType() const override { return CONTENTS_POINT_TYPE::DIM_RIFT; }
};

} // namespace orvex
