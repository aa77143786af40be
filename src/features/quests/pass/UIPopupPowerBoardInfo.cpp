/*
 * Leads from the popup to the power board, or to a web page of its odds chosen by the current
 * language.
 */
#include "features/quests/pass/UIPopupPowerBoardInfo.h"

#include "assets/ClientConfig.h"
#include "features/quests/pass/UIPanelPowerBoard.h"
#include "startup/PlinthManager.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

REFLECT(UIPopupPowerBoardInfo, UIPopupWindowBase)
{
    METHODS(OnClickEnter, OnClickProbGuide, OnClickClose);
}

void UIPopupPowerBoardInfo::OnClickEnter()
{
    // The board is set up only when its window opened, but the popup closes in both cases.
    if (const auto board = UIWindowManager::Open<UIPanelPowerBoard>(WindowNames::POWER_BOARD_WINDOW_NAME))
        board->InitPowerBoard();
    OnClickClose();
}

const std::string& UIPopupPowerBoardInfo::ProbGuideLink(LANGUAGE language)
{
    switch (language) {
    case LANGUAGE::KOREAN: return ClientConfig::ProbGuideKOR;
    case LANGUAGE::TAIWAN: return ClientConfig::ProbGuideCHN;
    case LANGUAGE::THAI: return ClientConfig::ProbGuideTHA;
    // Any language without a case of its own gets the ENG page, so a link is always returned.
    default: return ClientConfig::ProbGuideENG;
    }
}

void UIPopupPowerBoardInfo::OnClickProbGuide()
{
    PlinthManager::Instance()->ShowWebView(PlinthManager::GetAppTitle(), ProbGuideLink(StringData::currentLanguage()));
}

} // namespace orvex
