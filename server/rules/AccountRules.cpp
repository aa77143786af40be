/*
 * Answers the requests that change an account's own settings or pay it a one-off or advert reward.
 * Each handler gets the turn, which holds the account, the tables and the time, checks the request
 * with Require, changes the state and builds the reply. Survey and coupon rewards travel by mail,
 * whereas an advert's reward is granted at once and listed in the reply.
 */
#include "platform/runtime/Text.h"
#include "protocol/account/Account.h"
#include "protocol/common/MakeReward.h"
#include "protocol/store/Promotion.h"
#include "server/game/Nicknames.h"
#include "server/game/Rules.h"
#include "server/game/Social.h"
#include "server/web/Platform.h"

namespace orvex::server {

namespace {

using enum EResultCode;

P_NICK_SET_ACK SetFirstNick(Turn& turn, const P_NICK_SET_REQ& request)
{
    // Later changes are bought.
    Require(!turn.account.hasChosenNick, RC_INVALID_PACKET);
    ChooseNick(turn, request.Nick());
    // The reply reads the name back from the account, so it shows what ChooseNick stored.
    return Success<P_NICK_SET_ACK>().SetNick(turn.account.nick).Build();
}

P_TUTORIAL_ACK SaveTutorials(Turn& turn, const P_TUTORIAL_REQ& request)
{
    turn.account.tutorials = request.TutorialLv();
    return Success<P_TUTORIAL_ACK>().SetTutorialLv(request.TutorialLv()).Build();
}

P_LOBBY_UI_CHANGE_ACK ChangeLobbyView(Turn& turn, const P_LOBBY_UI_CHANGE_REQ& request)
{
    // The account keeps the view as a plain number, while the reply echoes the enum value.
    turn.account.lobbyView = static_cast<int>(request.LobbyUiType());
    return Success<P_LOBBY_UI_CHANGE_ACK>().SetLobbyUiType(request.LobbyUiType()).Build();
}

/// Completes the quest for linking, which the lobby asks for until it is complete.
P_ACCOUNT_LINK_ACK ConfirmLink(Turn& turn, const P_ACCOUNT_LINK_REQ&)
{
    const List<std::string> providers = turn.platform.Find(turn.account.number).value().identities.Keys();
    // A guest identity alone does not count: the keys {"guest"} are refused, and one further
    // provider beside it is enough.
    Require(providers.Exists([](const std::string& provider) { return provider != "guest"; }), RC_PLINTH_AUTH_FAIL);
    turn.account.isLinked = true;
    return Success<P_ACCOUNT_LINK_ACK>().Build();
}

P_ACCOUNT_TRANSFER_SAVE_ACK SaveTransferAnswer(Turn& turn, const P_ACCOUNT_TRANSFER_SAVE_REQ& request)
{
    turn.account.transferAnswer = static_cast<int>(request.Agree());
    return Success<P_ACCOUNT_TRANSFER_SAVE_ACK>().SetAgree(request.Agree()).Build();
}

/// The records stay, so that the gateway can restore the account.
P_PLINTH_ACCOUNT_LEAVE_ACK Leave(Turn& turn, const P_PLINTH_ACCOUNT_LEAVE_REQ&)
{
    // The mark belongs to the platform's user record, not to the game account, so it is set
    // through `turn.platform`.
    turn.platform.Edit(turn.account.number, [](PlatformUser& user) { user.hasLeft = true; });
    return Success<P_PLINTH_ACCOUNT_LEAVE_ACK>().Build();
}

/// The answers go to nobody.
P_SURVEY_SAVE_ACK SaveSurvey(Turn& turn, const P_SURVEY_SAVE_REQ&)
{
    // `exchange` sets the flag and returns its old value in one step, so the 50 gems are mailed
    // for the first survey only. Later ones still succeed, without mail.
    if (!std::exchange(turn.account.hasAnsweredSurvey, true))
        SendMail(turn, turn.account, EMailCode::MC_EVENT_COMPLETE_REWARD, {MakeReward(ERewardType::RW_GEM, 0, 50)});
    return Success<P_SURVEY_SAVE_ACK>().Build();
}

P_PLINTH_COUPON_USE_ACK RedeemCoupon(Turn& turn, const P_PLINTH_COUPON_USE_REQ& request)
{
    const Dictionary<std::string, S_REWARD> coupons = {
        {"welcome", MakeReward(ERewardType::RW_GEM, 0, 200)},
        {"goldrush", MakeReward(ERewardType::RW_GOLD, 0, 50'000)},
    };
    // Codes are compared and remembered in lower case, so "WELCOME" and "Welcome" are one coupon,
    // and a key in the table above must be lower case to be found.
    const std::string code = Text::ToLower(request.CouponCode());
    Require(coupons.ContainsKey(code), RC_PLINTH_COUPON_NOT_EXIST_NUMBER);
    Require(!turn.account.usedCoupons.Contains(code), RC_PLINTH_COUPON_ALREADY_USE);
    turn.account.usedCoupons.Add(code);
    SendMail(turn, turn.account, EMailCode::MC_COUPON_REWARD, {coupons[code]});
    return Success<P_PLINTH_COUPON_USE_ACK>().Build();
}

/// A lobby advert watched to its end pays the chain's next reward; the chest row's advert shortens a wait that the
/// client keeps, so the server only answers it.
P_AD_VIEW_REWARD_ACK RewardAdvert(Turn& turn, const P_AD_VIEW_REWARD_REQ& request)
{
    auto reply = Success<P_AD_VIEW_REWARD_ACK>().SetAdType(request.AdType());
    if (request.AdType() != EAdViewRewardType::AVRT_MAIN_LOBBY)
        return reply.Build();
    const List<Row>& chain = turn.tables["BM_AD"].rows();
    Require(!chain.IsEmpty(), RC_NOT_DEFINED);
    Account& account = turn.account;
    // 0 means the start of the chain, both for a new account and after a row whose next id is 0.
    // With rows 1 to 2 to 0, three adverts pay row 1, row 2 and row 1 again.
    const int current = account.advertReward == 0 ? chain.First().Int("m_iId") : account.advertReward;
    const List<Row> rows = chain.FindAll([&](Row row) { return row.Int("m_iId") == current; });
    // Refuses a stored id that the table does not contain.
    Require(!rows.IsEmpty(), RC_NOT_DEFINED);
    // Has to come before `advertTime` is overwritten below, or the old day would be lost. Three
    // views yesterday become 0 here and 1 at the end.
    if (StartOfDay(account.advertTime) != StartOfDay(turn.now))
        account.advertViews = 0;
    for (const S_REWARD& reward : turn.GrantColumns(rows[0], "m_eRewardType", "m_iRewardId", "m_iRewardCount"))
        reply.AddRewardList(reward);
    account.advertReward = rows[0].Int("m_iNextId");
    account.advertTime = turn.now;
    ++account.advertViews;
    return reply.Build();
}

// Nothing else in this file calls the handlers, so a new one has to be listed here too.
RULES(RewardAdvert, SaveSurvey, RedeemCoupon, SetFirstNick, SaveTutorials, ChangeLobbyView, ConfirmLink,
      SaveTransferAnswer, Leave);

} // namespace

} // namespace orvex::server
