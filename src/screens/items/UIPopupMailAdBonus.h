#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;
class Mail;
class UIGridRoot;

/// A mail that pays more after an advert.
class UIPopupMailAdBonus final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupMailAdBonus>& type);

    void Init(const Ref<Mail>& mailInfo);

    void OnClickNormalReceive() { RequestMail(1, false); }
    /// The game has no advert service, so the player learns at once that no advert can be shown.
    void OnClickWatchAD() { OnResultWatchAd(false); }
    // For such a service to call: the advert was shown, and its reward granted.
    void OnResultWatchAd(bool bSuccess);
    void OnAdRewarded(bool bSuccess);

private:
    void OnDisable() override;
    void RequestMail(float factor, bool isAdBonus) const;

    Handle<UIGridRoot> m_gridReward;
    Handle<Label> m_txtDesc;
    Ref<Mail> m_MailInfo;
};

} // namespace orvex
