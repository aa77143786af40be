/*
 * Asks for consent to the terms and reports the answer to LoginScene. The country code decides the
 * form: InitPopup shows the toggles and buttons where ticked consent is needed, and hides them
 * elsewhere. Changes of the required toggles go through Tick, which counts them and controls the
 * cover on the OK button. Accepting and refusing both end in Answer, which informs the login,
 * saves the preferences and closes.
 */
#include "startup/popups/UIPopupTerms.h"

#include "assets/ClientConfig.h"
#include "foundation/ExtensionMethods.h"
#include "platform/io/Preferences.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Toggle.h"
#include "startup/LoginScene.h"
#include "startup/PlinthManager.h"

namespace orvex {

REFLECT(UIPopupTerms, UIPopupWindowBase)
{
    FIELDS(m_TermeOk, m_TermeAllOK, m_TermeOkDisable);
    FIELDS(m_toggleRequired1, m_toggleRequired2, m_toggleOptional1, m_toggleOptional2);
    METHODS(OnClickRequired1, OnClickRequired2, OnClickOptional1, OnClickOptional2);
    METHODS(OnClickOK, OnClickAllOk, OnClickConfirm, ShowTermsWebView);
}

namespace {

constexpr int RequiredAgreements = 2;

bool NeedsTickedConsent()
{
    const List<std::string> countries{"kr", "ko", "kor", "korean", "tw", "twn", "zh-tw", "chinesetraditional"};
    // The code is lowered first, so that "KR" or "zh-TW" finds its entry.
    return countries.Contains(Text::ToLower(PlinthManager::Instance()->GetCountryLanguageCode()));
}

} // namespace

void UIPopupTerms::InitPopup()
{
    const bool needsConsent = NeedsTickedConsent();
    for (const auto& toggle : {m_toggleRequired1, m_toggleRequired2, m_toggleOptional1, m_toggleOptional2}) {
        if (SetActiveEx(toggle, needsConsent))
            toggle->isOn(false);
    }
    m_TermeOk->SetActive(needsConsent);
    m_TermeAllOK->SetActive(needsConsent);
    m_TermeOkDisable->SetActive(needsConsent);
    // Reset after the loop, because switching off a ticked required toggle can reach Tick and take
    // 1 from the count.
    m_iRequiredCount = 0;
}

void UIPopupTerms::Tick(std::string_view key, bool isOn)
{
    // Relies on one call for each change. The first tick gives 1 and the cover stays, the second
    // gives 2 and lifts it, and an untick goes back to 1 and restores it.
    m_iRequiredCount += isOn ? 1 : -1;
    Preferences::SetInt(key, isOn);
    m_TermeOkDisable->SetActive(m_iRequiredCount < RequiredAgreements);
}

void UIPopupTerms::OnClickAllOk()
{
    // Both required keys are written here, as the toggles may be unticked and Tick not have run.
    Preferences::SetInt(MOBILE_SERVICE_AGREE, 1);
    Preferences::SetInt(PRIVACY_COLLECTION_AGREE, 1);
    Answer(true);
}

void UIPopupTerms::OnClickClose()
{
    // By the same codes that show the toggles: a player shown them has not agreed by closing.
    Answer(!NeedsTickedConsent());
}

void UIPopupTerms::OnEventEscape()
{
    if (NeedsTickedConsent())
        Answer(false);
}

void UIPopupTerms::Answer(bool isAccepted)
{
    LoginScene::SetInitTerms(isAccepted ? GAME_INIT_PROGRESS::TERMS_OF_USE : GAME_INIT_PROGRESS::TERMS_OF_USE_NO);
    Preferences::SetInt(SERVICE_TERMS, isAccepted);
    Preferences::Save();
    // The base close is called by name: this class's own OnClickClose calls Answer, so the two
    // would call each other without end.
    UIFocusWindow::OnClickClose();
}

void UIPopupTerms::ShowTermsWebView(int iType)
{
    const std::string country = PlinthManager::Instance()->GetCountryLanguageCode();
    const bool isKorean = country == "ko" || country == "KR";
    std::string link;
    if (TermsType(iType) == TermsType::REQUIRED1)
        link = isKorean ? ClientConfig::ProbMobileTermsKOR : ClientConfig::ProbMobileTermsENG;
    else if (TermsType(iType) == TermsType::REQUIRED2)
        link = isKorean ? ClientConfig::ProbPrivacyTermsKOR : ClientConfig::ProbPrivacyTermsENG;
    // The optional types leave the link empty and open nothing.
    if (!link.empty())
        PlinthManager::Instance()->ShowWebView("", link);
}

} // namespace orvex
