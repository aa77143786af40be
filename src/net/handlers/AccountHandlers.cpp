/*
 * Applies the server's answers to account requests such as tutorial progress, nickname, coupon,
 * survey and account transfer. Each handler passes the ack's result to IsRefused and changes
 * player state or windows only when it was not refused. The handlers object at the end gathers the
 * functions, which nothing else in the file calls.
 */
#include "features/quests/events/OnTimeRewardManager.h"
#include "net/Prompts.h"
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/account/Account.h"
#include "protocol/common/MakeReward.h"
#include "protocol/store/Promotion.h"
#include "startup/popups/UIPopupEscalation.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"

namespace orvex {

namespace {

using namespace ReplySteps;

void RECV_P_TUTORIAL_ACK(const P_TUTORIAL_ACK& ack)
{
    // A refusal is given LogOut as its follow-up here, where the other handlers pass the result
    // alone.
    if (!IsRefused(ack.Result(), &Prompts::LogOut))
        UserManager::NewTutorialProgress = ack.TutorialLv();
}

void RECV_P_PLINTH_ACCOUNT_LEAVE_ACK(const P_PLINTH_ACCOUNT_LEAVE_ACK& ack)
{
    if (!IsRefused(ack.Result()))
        Prompts::LogOut();
}

// Passed to ShowText as a callback by the survey handler, so the survey is marked complete and its
// popup closed from there and not as soon as the ack arrives.
void FinishSurvey()
{
    Vorn5DataManager::IsSurveyComplete(true);
    Vorn5DataManager::SavedSurveyAnswers("");
    UIWindowManager::Close(WindowNames::SURVEY_POPUP_NAME);
}

void RECV_P_SURVEY_SAVE_ACK(const P_SURVEY_SAVE_ACK& ack)
{
    if (!IsRefused(ack.Result()))
        ShowText("STRING_CODE_SURVEY_SUBMIT_COMPLETE", &FinishSurvey, true);
}

void RECV_P_ACCOUNT_LINK_ACK(const P_ACCOUNT_LINK_ACK& ack)
{
    // The return value is dropped because success needs no further step; the call remains for its
    // treatment of a refusal.
    IsRefused(ack.Result());
}

void RECV_P_LOBBY_UI_CHANGE_ACK(const P_LOBBY_UI_CHANGE_ACK& ack)
{
    IsRefused(ack.Result());
}

void RECV_P_NICK_SET_ACK(const P_NICK_SET_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    UserManager::IsNeedInitNick(false);
    // The name is taken from the ack, so the player gets what the server accepted and not what was
    // typed.
    UserManager::SetUserName(ack.Nick());
    UserManager::CompleteTutorialKind(TUTORIAL_KIND::FRIEND);
}

void RECV_P_PLINTH_COUPON_USE_ACK(const P_PLINTH_COUPON_USE_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // The goods come by mail.
    UserManager::RefreshMailListTime(true);
    ShowText("STRING_CODE_COUPON_GET_REWARD");
    ClickClose(WindowNames::COUPON_POPUP_NAME);
}

void RECV_P_ACCOUNT_TRANSFER_SAVE_ACK(const P_ACCOUNT_TRANSFER_SAVE_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // The agreement field is optional, and an ack without it is stored as TRANSFER_NONE. The state
    // is saved before the popup is looked up, so it is kept even if the popup has been closed.
    UserManager::IsAccountTransfer(ack.HasAgree() ? ack.Agree() : EAccountTransfer::TRANSFER_NONE);
    if (const auto popup = UIWindowManager::Find<UIPopupEscalation>(WindowNames::ESCALATION_POPUP_NAME))
        popup->OnCompleteEscalation();
}

void RECV_P_ON_TIME_STAMINA_ACK(const P_ON_TIME_STAMINA_ACK& ack)
{
    // The manager hears the result before the refusal test, so it learns of failures as well.
    OnTimeRewardManager::Instance()->RecvOnTimeStamina(ack.Result());
    if (IsRefused(ack.Result()))
        return;
    const List<S_REWARD> gift{MakeReward(ERewardType::RW_STAMINA, 0, ack.GainStamina()),
                              MakeReward(ERewardType::RW_TITANFRAME_STAMINA, 1, ack.GainTitanframeStamina())};
    // The popup shows the same list that is granted, so the two cannot differ. The quest event is
    // raised last, when listeners can rely on the grant and the completion having been carried
    // out.
    Grant(gift);
    OnTimeRewardManager::CompleteCustomQuestData(ack.OnTimeStaminaId());
    CommonUI::OpenRewardPopup(gift);
    UserManager::onQuestUpdated.Raise();
}

// A new handler has to be added to this list, as its function is otherwise never referred to.
const ReplyHandlers handlers{
    RECV_P_TUTORIAL_ACK,          RECV_P_PLINTH_ACCOUNT_LEAVE_ACK,  RECV_P_SURVEY_SAVE_ACK,
    RECV_P_ACCOUNT_LINK_ACK,      RECV_P_LOBBY_UI_CHANGE_ACK,       RECV_P_NICK_SET_ACK,
    RECV_P_PLINTH_COUPON_USE_ACK, RECV_P_ACCOUNT_TRANSFER_SAVE_ACK, RECV_P_ON_TIME_STAMINA_ACK,
};

} // namespace

} // namespace orvex
