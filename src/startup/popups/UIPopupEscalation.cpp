/*
 * Shows one of two views, chosen by the transfer state in UserManager: the agreement while there
 * is no answer, or else a confirmation of the answer given. Clear hides the parts of both, and the
 * opening path then turns on just those it needs. A refusal is sent to the server from here, and
 * OnCompleteEscalation tells the player of a stored answer. The handlers that close the popup go
 * through OnClickClose, which also saves or erases the delay for the day.
 */
#include "startup/popups/UIPopupEscalation.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/io/Preferences.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "state/UserManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/Places.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

REFLECT(UIPopupEscalation, UIPopupWindowBase)
{
    FIELDS(m_txtEscalationTitle, m_objEscalation, m_objEscalationBanner, m_scrollRect, m_toggleAgree, m_objDisable);
    FIELDS(m_objEscalationConfirm, m_objEscalationGoButton, m_txtEscalationConfirm, m_toggleDay);
    FIELDS(m_objLoginPopup, m_objGoogleButton, m_objFacebookButton, m_objUserEscalation, m_objGuestEscalation);
    METHODS(OnChangeAgree, OnChangeDayActive, OnClickEscalation, OnClickOK, OnClickLoginPopup);
    METHODS(OnLoginGoogle, OnLoginFacebook, OnClickNo, OnClickDisagreeCancel, OnClickGuestGo);
}

namespace {

// The user number keeps the accounts on one device apart.
std::string DayKey()
{
    return Format(UIPopupEscalation::DAYDISABLE_KEY, UserManager::UserNo().Value());
}

bool HasAnswered()
{
    return UserManager::IsAccountTransfer() != EAccountTransfer::TRANSFER_NONE;
}

} // namespace

// An answer settles it whatever the clock says. Otherwise a stored 0 means not put off, and a
// stored time counts only until the daily refresh that follows it.
bool UIPopupEscalation::GetDayDisable()
{
    const int putOffAt = Preferences::GetInt(DayKey());
    return HasAnswered() ||
           (putOffAt != 0 && !OrvexRPGNetwork::IsDailyRefreshLocal(VornDefines::GetLocalDateTime(putOffAt)));
}

std::string UIPopupEscalation::GetConfirmString()
{
    switch (UserManager::IsAccountTransfer()) {
    case EAccountTransfer::TRANSFER_AGREE: return StringData::GetLocalizedString("STRING_CODE_ESCALTION_AGREE_CONFIRM");
    case EAccountTransfer::TRANSFER_DISAGREE:
        return StringData::GetLocalizedString("STRING_CODE_ESCALTION_DISAGREE_CONFIRM");
    default: return StringData::GetLocalizedString("STRING_CODE_ESCALTION_NONE_CONFIRM");
    }
}

void UIPopupEscalation::Clear()
{
    m_txtEscalationTitle->text(StringData::GetLocalizedString("STRING_CODE_ESCALTION_TITLE"));
    for (const auto& part : {m_objEscalation, m_objEscalationBanner, m_objEscalationConfirm, m_objUserEscalation,
                             m_objGuestEscalation, m_objLoginPopup, m_objGoogleButton, m_objFacebookButton})
        SetActiveEx(part, false);
    m_toggleAgree->isOn(false);
}

// Clear has to run first, as it would hide anything shown before it.
void UIPopupEscalation::InitPopup()
{
    Clear();
    m_toggleDay->isOn(GetDayDisable());
    if (!HasAnswered()) {
        StartRoutine(CoInitScrollRect(m_scrollRect, 0, 0));
        return ShowAgreement();
    }
    m_txtEscalationConfirm->text(GetConfirmString());
    // The go button appears only after a refusal; an agreement shows just its text.
    m_objEscalationGoButton->SetActive(UserManager::IsAccountTransfer() == EAccountTransfer::TRANSFER_DISAGREE);
    m_objEscalationConfirm->SetActive(true);
}

void UIPopupEscalation::ShowAgreement()
{
    m_objEscalation->SetActive(true);
    m_objEscalationBanner->SetActive(true);
}

// The text is built from UserManager's state, so that must hold the new answer before this is
// called.
void UIPopupEscalation::OnCompleteEscalation()
{
    GlobalTopUI::OpenOkPopUp(PopupText::Finished(GetConfirmString()));
    OnClickClose();
}

void UIPopupEscalation::OnChangeAgree(bool isOn)
{
    m_objDisable->SetActive(!isOn);
}

void UIPopupEscalation::ChangeEscalation()
{
    m_objEscalationBanner->SetActive(false);
}

void UIPopupEscalation::OnClickOK()
{
    m_objLoginPopup->SetActive(true);
}

void UIPopupEscalation::OnClickLoginPopup()
{
    m_objLoginPopup->SetActive(false);
}

void UIPopupEscalation::OnClickNo()
{
    GlobalTopUI::OpenYesNoPopUp("STRING_CODE_ESCALTION_NO_QUESTION",
                                {this, &UIPopupEscalation::OnClickEscalationDisagree});
}

// Closes at once, without waiting for the server's reply.
void UIPopupEscalation::OnClickEscalationDisagree()
{
    NetworkManager::RequestEscalation(UserManager::UserNo(), EAccountTransfer::TRANSFER_DISAGREE, "", "");
    OnClickClose();
}

// Changes only what is on screen: the refusal stays in UserManager, so a fresh InitPopup would
// show the confirmation again.
void UIPopupEscalation::OnClickDisagreeCancel()
{
    Clear();
    ShowAgreement();
}

void UIPopupEscalation::OnClickGuestGo()
{
    Places::OpenAccountOptions();
    OnClickClose();
}

// Stores the delay before the base class closes the popup. With the day toggle off it writes 0,
// which wipes an earlier delay, so GetDayDisable is then true only for an answered question.
void UIPopupEscalation::OnClickClose()
{
    Preferences::SetInt(DayKey(), m_bIsDayDisable ? OrvexRPGNetwork::CurrentLocalTimeStamp() : 0);
    UIPopupWindowBase::OnClickClose();
}

} // namespace orvex
