#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Toggle;
class UIAsyncSprite;

/// The banner of the player's hero series, with the way to its package offer and a toggle that hides it for the day.
class UIPopupSeriesBanner final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupSeriesBanner>& type);

    void InitPopup();
    void OnClickShowPackage();
    /// Stores the not-today mark when the toggle is on.
    void OnClickClose() override;

private:
    Handle<UIAsyncSprite> m_sprSeriesBanner;
    Handle<Toggle> m_toggle;
};

} // namespace orvex
