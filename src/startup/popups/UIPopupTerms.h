#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Toggle;

/// The terms, which the start-up shows until they are accepted. Korea and Taiwan require ticked consent, so there
/// closing is a refusal; elsewhere it accepts.
class UIPopupTerms final : public UIPopupWindowBase {
public:
    ENUM(TermsType, REQUIRED1, REQUIRED2, OPTIONAL1, OPTIONAL2);

    // Keys of the plain preferences: 1 for yes.
    static constexpr auto SERVICE_TERMS = "ORVEXRPG_SERVICE_TERMS";
    static constexpr auto MOBILE_SERVICE_AGREE = "ORVEXRPG_MOBILE_AGREE";
    static constexpr auto PRIVACY_COLLECTION_AGREE = "ORVEXRPG_PRIVACY_AGREE";

    static void Describe(Type<UIPopupTerms>& type);

    void InitPopup();
    void OnClickRequired1(bool isOn) { Tick(MOBILE_SERVICE_AGREE, isOn); }
    void OnClickRequired2(bool isOn) { Tick(PRIVACY_COLLECTION_AGREE, isOn); }
    // The optional agreements are not recorded.
    void OnClickOptional1(bool /*isOn*/) {}
    void OnClickOptional2(bool /*isOn*/) {}
    void OnClickOK() { Answer(true); }
    void OnClickAllOk();
    /// Closes without an answer.
    void OnClickConfirm() { UIFocusWindow::OnClickClose(); }
    void OnClickClose() override;
    /// Refuses where the close refuses, and else keeps the popup: hidden without an answer it left the start-up
    /// waiting for ever, and answering as the close does took the back key for an agreement.
    void OnEventEscape() override;
    /// Opens the text of a required agreement.
    void ShowTermsWebView(int iType);

private:
    void Tick(std::string_view key, bool isOn);
    void Answer(bool isAccepted);

    Handle<Node> m_TermeOk, m_TermeAllOK;
    /// Covers the OK button until both required agreements are ticked.
    Handle<Node> m_TermeOkDisable;
    Handle<Toggle> m_toggleRequired1, m_toggleRequired2, m_toggleOptional1, m_toggleOptional2;
    int m_iRequiredCount = 0;
};

} // namespace orvex
