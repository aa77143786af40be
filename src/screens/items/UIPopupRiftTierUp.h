#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;

/// The rift stage just left and the one reached, with an arrow for the direction of the move.
class UIPopupRiftTierUp final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupRiftTierUp>& type);

    /// A stage below 1 closes the popup; missing stage rows leave the names as they were.
    void InitRiftTierUp(int iPrevStageID);

private:
    Handle<Node> m_objLeftToRight, m_objRightToLeft;
    Handle<Label> m_txtPrevStage, m_txtCurrStage;
};

} // namespace orvex
