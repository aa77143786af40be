/*
 * Takes a login from its first reply to a playable state, filling the user's data list by list and
 * moving the progress of LoginScene along. One flag, isLoggingIn, is shared by the handlers and
 * decides whether a refusal ends the login or costs a single list. The path branches where the
 * guide quest is already complete and where the black shop is not available, and meets again at
 * the piece shop and at CompleteLogin. Research, event dungeon and changed shop products are
 * requested beside this path.
 */
#include "features/shop/BlackShopManager.h"
#include "features/shop/ShopItemOpenManager.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "net/Prompts.h"
#include "net/handlers/LoginReply.h"
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "platform/scene/Engine.h"
#include "protocol/account/Login.h"
#include "protocol/item/Inventory.h"
#include "protocol/item/Orb.h"
#include "protocol/quest/Quest.h"
#include "protocol/robot/Robot.h"
#include "protocol/shop/BlackShop.h"
#include "protocol/shop/PieceShop.h"
#include "startup/EngineManager.h"
#include "startup/LoginScene.h"
#include "state/GuideQuestManager.h"
#include "state/ResearchManager.h"
#include "state/UserManager.h"
#include "state/pass/PowerPassManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/shops/ShopBMData.h"
#include "ui/UIPopupQuestNotice.h"
#include "ui/common/CommonUI.h"

namespace orvex {

namespace {

// The login chain. Each handler applies one list and asks for the next, in the order of this file; the last one raises
// `onLoginComplete`. The lobby may run the chain's tail again, from the guide quest or the piece shop on.

using namespace ReplySteps;
using enum EResultCode;
using Progress = LoginScene::LOGIN_PROGRESS;

/// From an accepted login to the end of its chain.
bool isLoggingIn = false;

// A launch that quit in the middle of a login leaves none running.
const FrameStep forgetLogin(Phase::Shutdown, "login chain", [] { isLoggingIn = false; });

/// A login cannot go on without any of its lists, so the popup's OK logs out. In an error state alone, the login
/// waited for ever.
bool EndsLogin(EResultCode result)
{
    // False means that the caller may go on. After true it must return without asking for the next
    // list, because the login is over.
    if (!IsRefused(result, &Prompts::LogOut))
        return false;
    LoginScene::SetLoginProgress(Progress::ERROR);
    return true;
}

/// For a list that the lobby asks for too, where a refusal costs only that list.
bool EndsChain(EResultCode result)
{
    // When the lobby asks, the flag is false and the plain test applies, with no logout on OK.
    return isLoggingIn ? EndsLogin(result) : IsRefused(result);
}

void CompleteLogin()
{
    // Cleared before the event is raised, so a listener that asks for one of the shared lists is
    // already treated as the lobby. A run of the tail from the lobby ends here too, so
    // onLoginComplete can be raised more than once for one login.
    isLoggingIn = false;
    OrvexRPGNetwork::onLoginComplete.Raise();
}

void GiveUpLogin(const PopupText& message, Callback<> onOk)
{
    // The connection is closed before the message appears. What happens on OK is up to the caller:
    // quitting, the market page or a logout.
    Connection()->Close();
    Prompts::ShowMessage(message, std::move(onOk));
    LoginScene::SetLoginProgress(Progress::ERROR);
}

/// While only the nickname is wanting, the connection stays open for the next try.
void RefuseLogin(EResultCode result)
{
    switch (result) {
    // This result only moves on to the nickname step, without a message. The three codes below it
    // also say why the chosen name was turned down.
    case RC_MAKE_ACCOUNT: return LoginScene::SetLoginProgress(Progress::WAIT_NICKNAME);
    case RC_INVALID_NICK_LENGTH:
        LoginScene::SetLoginProgress(Progress::WAIT_NICKNAME);
        return Prompts::ShowMessage("STRING_CODE_NICKNAME_LENGTH_ERROR");
    case RC_ALREADY_USE_NICK:
    case RC_SLANG_NICK:
        LoginScene::SetLoginProgress(Progress::WAIT_NICKNAME);
        return Prompts::ShowMessage(PopupText::Id(OrvexRPGNetwork::GetErrorStringCode(result)));
    case RC_CBT_ACCOUNT_COUNT_MAX:
        return GiveUpLogin(PopupText::Id(OrvexRPGNetwork::GetErrorStringCode(result)), [] { EngineManager::Quit(); });
    case RC_INVALID_PROTOCOL_VERSION:
        return GiveUpLogin("STRING_CODE_SYSTEM_PLZ_UPDATE_NOW", &CommonUI::OpenMarketPage);
    // Any code not listed above ends in a logout, with the text that belongs to the code.
    default: return GiveUpLogin(PopupText::Id(OrvexRPGNetwork::GetErrorStringCode(result)), &Prompts::LogOut);
    }
}

void RECV_P_LOGIN_ACK(const P_LOGIN_ACK& ack)
{
    // The flag is written for both outcomes, so a refused reply also clears what an earlier login
    // may have left.
    isLoggingIn = ack.Result() == RC_SUCCESS;
    if (!isLoggingIn)
        return RefuseLogin(ack.Result());

    LoginScene::s_isRequestMakeNickname = false;
    LoginScene::SetLoginProgress(Progress::RPY_LOGIN);
    // Has to come before the first request, because it sets the UserNo that the list requests
    // send.
    ApplyLoginReply(ack);
    Connection()->SEND_P_KESTREL_LIST_REQ(UserManager::UserNo());
    // Beside the chain: nothing waits for its reply.
    if (ResearchManager::IsResearchAvailable())
        Connection()->SEND_P_RESEARCH_INFO_REQ(UserManager::UserNo());
}

void RECV_P_KESTREL_LIST_ACK(const P_KESTREL_LIST_ACK& ack)
{
    if (EndsLogin(ack.Result()))
        return;
    LoginScene::SetLoginProgress(Progress::RPY_KESTREL);
    // The reply holds the complete list, so heroes left from an earlier login are dropped before
    // it is read.
    UserManager::ClearCharacters();
    for (const auto& hero : ack.KestrelListList())
        UserManager::AddCharacter(hero);
    Connection()->SEND_P_ORB_ITEM_LIST_REQ(UserManager::UserNo());
}

void RECV_P_ORB_ITEM_LIST_ACK(const P_ORB_ITEM_LIST_ACK& ack)
{
    if (EndsLogin(ack.Result()))
        return;
    if (ack.OrbListCount() > 0)
        UserManager::SetOrbList(ack.OrbListList());
    Connection()->SEND_P_ITEM_LIST_REQ(UserManager::UserNo());
}

void RECV_P_ITEM_LIST_ACK(const P_ITEM_LIST_ACK& ack)
{
    if (EndsLogin(ack.Result()))
        return;
    LoginScene::SetLoginProgress(Progress::RPY_ITEM);
    // Cleared before the loop, so an item that is missing from the reply does not survive from an
    // earlier login.
    UserManager::ClearItems();
    for (const S_ITEM& item : ack.ItemListList())
        UserManager::SetItem(item, false, false);
    Connection()->SEND_P_MISSION_LIST_REQ(UserManager::UserNo());
}

void RECV_P_MISSION_LIST_ACK(const P_MISSION_LIST_ACK& ack)
{
    if (EndsLogin(ack.Result()))
        return;
    UserManager::ClearMissionMapInfo();
    for (const auto& mission : ack.MissionListList())
        UserManager::SetMapInfo(mission);
    Connection()->SEND_P_TITANFRAME_MISSION_LIST_REQ(UserManager::UserNo());
}

void RECV_P_TITANFRAME_MISSION_LIST_ACK(const P_TITANFRAME_MISSION_LIST_ACK& ack)
{
    if (EndsLogin(ack.Result()))
        return;
    LoginScene::SetLoginProgress(Progress::RPY_STAGE);
    for (const auto& mission : ack.MissionListList())
        UserManager::SetMapInfoTitanframe(mission);
    UserManager::titanframeStaminaServer(ack.TitanframeStamina());
    UserManager::SetTitanframeStaminaRefillTime(ack.TitanframeStaminaTime());

    // The quest list is requested below without waiting for the event dungeons.
    if (UserManager::IsEventDungeonAvailable())
        NetworkManager::RequestEventDungeonInfo();
    Connection()->SEND_P_QUEST_LIST_REQ(UserManager::UserNo());
}

void RECV_P_QUEST_LIST_ACK(const P_QUEST_LIST_ACK& ack)
{
    if (EndsLogin(ack.Result()))
        return;
    LoginScene::SetLoginProgress(Progress::RPY_QUEST);
    // The basic quests are created before the server's list is applied, so that the server's
    // values come last and are not overwritten by the starting ones.
    UserManager::CreateBasicQuests(QuestData::RESET::NONE);
    UserManager::CreateBasicQuests(QuestData::RESET::WEEKLY);
    OrvexRPGNetwork::SetQuestList(ack.QuestListList(), false);
    UserManager::ClearDailyQuestInfo();
    UserManager::ClearWeekQuestInfo();
    Connection()->SEND_P_TITANFRAME_LIST_REQ(UserManager::UserNo());
}

void RECV_P_TITANFRAME_LIST_ACK(const P_TITANFRAME_LIST_ACK& ack)
{
    if (EndsLogin(ack.Result()))
        return;
    UserManager::ClearTitanframeInfo();
    // The same order as for the quests: the basic set first, then the server's robots. With an
    // empty robot list the basic set stays as created, and the parts are still processed.
    UserManager::CreateBasicTitanframeInfo();
    if (ack.TitanframeListCount() > 0)
        OrvexRPGNetwork::ProcessTitanframeList(ack.TitanframeListList());
    OrvexRPGNetwork::ProcessTitanframePartsList(ack.PartsListList());
    Connection()->SEND_P_BM_SHOP_BUY_LIST_REQ(UserManager::UserNo());
}

void ApplyPass(const P_BM_SHOP_BUY_LIST_ACK& ack)
{
    const auto pass = PowerPassManager::Instance();
    // The points and the paid mark keep their values when the reply leaves them out. The two
    // received tiers are written in any case, with false for the free track and true for the paid
    // one.
    if (ack.HasPassTierPoint())
        pass->SetTierPoint(ack.PassTierPoint());
    if (ack.HasIsPaid())
        pass->SetMegaPass(ack.IsPaid());
    pass->SetLastRewardReceivedTier(ack.FreePassRecvTierLv(), false);
    pass->SetLastRewardReceivedTier(ack.PaidPassRecvTierLv(), true);
}

void RECV_P_BM_SHOP_BUY_LIST_ACK(const P_BM_SHOP_BUY_LIST_ACK& ack)
{
    if (EndsLogin(ack.Result()))
        return;
    ApplyPass(ack);
    if (ack.BuyListCount() > 0)
        UserManager::SetBMShopBuyInfoList(ack.BuyListList());
    if (ack.HasGuideQuestEndTime())
        UserManager::SetGuideQuestEndTime(ack.GuideQuestEndTime());

    // The reply to this one only updates products and asks for nothing further, so the chain
    // continues with the request that follows.
    Connection()->SEND_P_BM_SHOP_CHANGED_LIST_REQ();
    // A completed guide has nothing to fetch, so the chain goes straight to the piece shop, which
    // is also what the guide quest handler asks for next.
    if (Vorn5DataManager::isCompleteGuideQuest())
        NetworkManager::RequestPieceShopInfo();
    else
        Connection()->SEND_P_GUIDE_QUEST_INFO_REQ(UserManager::UserNo());
}

void RECV_P_BM_SHOP_CHANGED_LIST_ACK(const P_BM_SHOP_CHANGED_LIST_ACK& ack)
{
    // An empty list is the usual way out when nothing has changed: no product is touched and no
    // event is raised.
    const auto& changes = ack.BmShopChangedListList();
    if (changes.IsEmpty())
        return;
    // The product records are updated first, then the sale check, the buy info and the open shop
    // items that follow from them. The event comes last, so that its listeners see all of it
    // finished.
    for (const auto& product : changes)
        ShopBMData::SetBMData(product);
    ShopBMData::CheckKestrelShopOnSale();
    UserManager::UpdateBMBuyInfo(changes);
    ShopItemOpenManager::Instance()->UpdateCurrentOpenShopItem(changes);
    UserManager::OnUpdateBMInfo.Raise();
}

/// 0 when the player's series has no guide.
int LastGuideQuestId()
{
    // The highest ID wins, whatever the order of the table: steps 11, 14 and 12 of the series give
    // 14.
    int lastId = 0;
    for (const auto& step : GuideQuestData::GetEnumerator()) {
        if (step->m_iSeries_Number == UserManager::UserSeriesNo())
            lastId = std::max(lastId, step->m_iID);
    }
    return lastId;
}

void RECV_P_GUIDE_QUEST_INFO_ACK(const P_GUIDE_QUEST_INFO_ACK& ack)
{
    if (EndsChain(ack.Result()))
        return;
    const auto guide = GuideQuestManager::Instance();
    // Quest 0 stands for no step left. Completion is then recorded, and the next buy list reply
    // skips the guide request.
    const bool isFinished = ack.QuestId() == 0;
    if (isFinished) {
        Vorn5DataManager::isCompleteGuideQuest(true);
        guide->IsRecvReward(true);
    }
    UIPopupQuestNotice::PauseNotice();
    guide->IsRequestGuideQuest(true);

    // A finished guide stays on its last step until the player has taken the robot that it gives.
    if (isFinished && !Vorn5DataManager::isReceivedGuideQuestTitanframe())
        guide->SetGuideQuest(LastGuideQuestId(), 1, true);
    else
        guide->SetGuideQuest(ack.QuestId(), ack.Count(), ack.IsRecvReward());
    NetworkManager::RequestPieceShopInfo();
}

void RECV_P_PIECE_SHOP_INFO_ACK(const P_PIECE_SHOP_INFO_ACK& ack)
{
    // During a login EndsChain has already set ERROR. Setting it here covers a run from the lobby,
    // where EndsChain leaves the progress alone. The event quests are not requested in either
    // case.
    if (EndsChain(ack.Result()))
        return LoginScene::SetLoginProgress(Progress::ERROR);
    LoginScene::SetLoginProgress(Progress::RPY_EVENT_PACKAGE_PIECE_SHOP_INFO);
    UserManager::SetPieceChestInfo(ack);
    // Cleared here, before the request, because the event quest handler does not clear. If that
    // reply is refused or empty, no old event quests are left behind.
    UserManager::ClearEventQuest();
    NetworkManager::RequestEventQuestList();
}

// The game can be played without the last two lists.

void RECV_P_EVENT_QUEST_LIST_ACK(const P_EVENT_QUEST_LIST_ACK& ack)
{
    // ERROR does not stop the chain here: control goes on to the black shop or to the end of the
    // login.
    if (IsRefused(ack.Result())) {
        LoginScene::SetLoginProgress(Progress::ERROR);
    } else {
        LoginScene::SetLoginProgress(Progress::RPY_EVENT_PACKAGE_EVENT_QUEST_LIST);
        if (ack.QuestListCount() > 0)
            OrvexRPGNetwork::ProcessEventQuestList(ack.QuestListList(), false);
    }

    // Both branches reach CompleteLogin, either at once or through the black shop's reply.
    if (BlackShopManager::IsBlackShopAvailable())
        Connection()->SEND_P_SHOP_BLACK_INFO_REQ(UserManager::UserNo());
    else
        CompleteLogin();
}

void RECV_P_SHOP_BLACK_INFO_ACK(const P_SHOP_BLACK_INFO_ACK& ack)
{
    if (!IsRefused(ack.Result()))
        BlackShopManager::Instance()->RecvBlackShopInfo(ack);
    // Called after a refusal as well. This is the last reply of the chain, so without the call
    // isLoggingIn would stay true and onLoginComplete would not be raised.
    CompleteLogin();
}

const ReplyHandlers handlers{
    RECV_P_LOGIN_ACK,
    RECV_P_KESTREL_LIST_ACK,
    RECV_P_ORB_ITEM_LIST_ACK,
    RECV_P_ITEM_LIST_ACK,
    RECV_P_MISSION_LIST_ACK,
    RECV_P_TITANFRAME_MISSION_LIST_ACK,
    RECV_P_QUEST_LIST_ACK,
    RECV_P_TITANFRAME_LIST_ACK,
    RECV_P_BM_SHOP_BUY_LIST_ACK,
    RECV_P_BM_SHOP_CHANGED_LIST_ACK,
    RECV_P_GUIDE_QUEST_INFO_ACK,
    RECV_P_PIECE_SHOP_INFO_ACK,
    RECV_P_EVENT_QUEST_LIST_ACK,
    RECV_P_SHOP_BLACK_INFO_ACK,
};

} // namespace

} // namespace orvex
