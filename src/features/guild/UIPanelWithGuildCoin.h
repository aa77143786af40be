#pragma once

#include "ui/UIFocusWindow.h"

namespace orvex {

/// A guild screen, over which the top bar shows the guild coin.
class UIPanelWithGuildCoin : public UIFocusWindow {
public:
    static void Describe(Type<UIPanelWithGuildCoin>& type);
    CONTENTS_POINT_TYPE GetContentPointType() const override { return CONTENTS_POINT_TYPE::GUILD_COIN; }
};

} // namespace orvex
