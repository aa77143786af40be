#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;
class UIPanelOrbDetailInfo;

/// The orb that a fusion made, with the effect of how it turned out.
class UIPopupOrbUpgrade final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupOrbUpgrade>& type);

    /// `iResult`: 0 no rise, 1 a higher grade, 2 a special orb. Serial 0 closes the popup.
    void InitOrbUpgrade(int64_t lSerialNo, int iResult);

private:
    List<Handle<Node>> m_arObjGrade;
    Handle<UIPanelOrbDetailInfo> m_compOrbInfo;
    Handle<Label> m_txtTitle;
};

} // namespace orvex
