#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;
class ScrollView;
class Toggle;

/// Asks whether the account may move to another operator's service, or shows what the player has answered.
class UIPopupEscalation final : public UIPopupWindowBase {
public:
    /// A key of the plain preferences, by user number: when the popup was last put off for the day.
    static constexpr auto DAYDISABLE_KEY = "DAYDISABLE_KEY_{0}";

    static void Describe(Type<UIPopupEscalation>& type);

    /// Whether the question is answered, or put off until tomorrow.
    static bool GetDayDisable();
    static std::string GetConfirmString();

    void InitPopup();
    void Clear();
    /// The server has stored the answer.
    void OnCompleteEscalation();

    void OnChangeAgree(bool isOn);
    void OnChangeDayActive(bool isOn) { m_bIsDayDisable = isOn; }
    void OnClickEscalation() { ChangeEscalation(); }
    void ChangeEscalation();
    void OnClickOK();
    /// Closes the list of providers.
    void OnClickLoginPopup();
    // No provider takes transfers.
    void OnLoginGoogle() {}
    void OnLoginFacebook() {}
    void OnClickNo();
    void OnClickEscalationDisagree();
    void OnClickDisagreeCancel();
    void OnClickGuestGo();
    void OnClickClose() override;

private:
    void ShowAgreement();

    Handle<Label> m_txtEscalationTitle;
    Handle<Node> m_objEscalation, m_objEscalationBanner;
    Handle<ScrollView> m_scrollRect;
    Handle<Toggle> m_toggleAgree;
    /// Covers the confirm button until the player agrees.
    Handle<Node> m_objDisable;
    Handle<Node> m_objEscalationConfirm, m_objEscalationGoButton;
    Handle<Label> m_txtEscalationConfirm;
    Handle<Node> m_objLoginPopup, m_objGoogleButton, m_objFacebookButton;
    Handle<Node> m_objUserEscalation, m_objGuestEscalation;
    Handle<Toggle> m_toggleDay;
    bool m_bIsDayDisable = false;
};

} // namespace orvex
