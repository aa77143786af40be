#pragma once

#include "foundation/StringData.h"
#include "ui/UIPopupWindowBase.h"

#include <string>

namespace orvex {

/// The way into the power board, with the link to its odds.
class UIPopupPowerBoardInfo final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupPowerBoardInfo>& type);

    /// The popup needs nothing.
    void InitPopup() {}
    void OnClickEnter();
    void OnClickProbGuide();

    /// The page of the board's odds for a language.
    static const std::string& ProbGuideLink(LANGUAGE language);
};

} // namespace orvex
