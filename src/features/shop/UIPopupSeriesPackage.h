#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;
class UIGridRoot;

/// The packages of the player's hero series, offered for a while after the guide ends; it closes when the offer does.
class UIPopupSeriesPackage final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupSeriesPackage>& type);

    void InitSeriesPackage();
    void RefreshRemainTime();

    /// Only these are listed against the test store.
    List<int> lstIOSTestBM{300119, 300215, 300311};

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Label> m_txtRemainTime;
    Handle<UIGridRoot> m_gridItemRoot;
};

} // namespace orvex
