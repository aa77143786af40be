/*
 * Sends the account's requests: the lists and states of heroes, items, missions, quests and shops,
 * and actions such as setting a nickname or using a coupon. Each method fills a protocol builder
 * from its arguments and hands it to Request, and none of them returns a result. Most take the
 * account's guid from the caller, but the stamina request reads it from UserManager and the
 * changed-list request for the shop carries none. Only the research request can be held back, and
 * only the survey converts its input first.
 */
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Text.h"
#include "protocol/account/Account.h"
#include "protocol/hero/HeroList.h"
#include "protocol/item/Inventory.h"
#include "protocol/item/Orb.h"
#include "protocol/mission/Mission.h"
#include "protocol/quest/Quest.h"
#include "protocol/research/Research.h"
#include "protocol/robot/Robot.h"
#include "protocol/robot/RobotMission.h"
#include "protocol/shop/BlackShop.h"
#include "protocol/shop/PieceShop.h"
#include "protocol/store/Promotion.h"
#include "protocol/store/Purchase.h"
#include "state/ResearchManager.h"
#include "state/UserManager.h"

namespace orvex {

namespace {

/// 0 for anything but an unsigned 32-bit number.
uint32_t SurveyNumber(std::string_view answer)
{
    // Parsing into 64 bits first lets the range check see negative and oversized numbers before
    // they could wrap. "4294967295" passes as it is, while "4294967296", "-1" and "abc" all give
    // 0, the same as a real answer of "0".
    const int64_t number = Text::TryParse<int64_t>(answer).value_or(0);
    return std::in_range<uint32_t>(number) ? uint32_t(number) : 0;
}

} // namespace

void OrvexRPGNetwork::SEND_P_KESTREL_LIST_REQ(int64_t guid)
{
    Request(P_KESTREL_LIST_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_RESEARCH_INFO_REQ(int64_t guid)
{
    // Returns without a word when research isn't available. Nothing is sent then, so a caller must
    // not wait for a reply.
    if (!ResearchManager::IsResearchAvailable())
        return;
    Request(P_RESEARCH_INFO_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_ORB_ITEM_LIST_REQ(int64_t guid)
{
    Request(P_ORB_ITEM_LIST_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_ITEM_LIST_REQ(int64_t guid)
{
    Request(P_ITEM_LIST_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_MISSION_LIST_REQ(int64_t guid)
{
    Request(P_MISSION_LIST_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_TITANFRAME_MISSION_LIST_REQ(int64_t guid)
{
    Request(P_TITANFRAME_MISSION_LIST_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_QUEST_LIST_REQ(int64_t guid)
{
    Request(P_QUEST_LIST_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_TITANFRAME_LIST_REQ(int64_t guid)
{
    Request(P_TITANFRAME_LIST_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_BM_SHOP_BUY_LIST_REQ(int64_t guid)
{
    Request(P_BM_SHOP_BUY_LIST_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_BM_SHOP_CHANGED_LIST_REQ()
{
    // Takes no guid, so the builder goes out with no field set here.
    Request(P_BM_SHOP_CHANGED_LIST_REQ::CreateBuilder());
}

void OrvexRPGNetwork::SEND_P_GUIDE_QUEST_INFO_REQ(int64_t guid)
{
    Request(P_GUIDE_QUEST_INFO_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_PIECE_SHOP_INFO_REQ(int64_t guid)
{
    Request(P_PIECE_SHOP_INFO_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_EVENT_QUEST_LIST_REQ(int64_t guid)
{
    Request(P_EVENT_QUEST_LIST_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_SHOP_BLACK_INFO_REQ(int64_t guid)
{
    Request(P_SHOP_BLACK_INFO_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_PLINTH_ACCOUNT_LEAVE_REQ(int64_t guid)
{
    Request(P_PLINTH_ACCOUNT_LEAVE_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_TUTORIAL_REQ(int64_t guid, int64_t tutorialLv)
{
    Request(P_TUTORIAL_REQ::CreateBuilder().SetGuid(guid).SetTutorialLv(tutorialLv));
}

void OrvexRPGNetwork::SEND_P_LOBBY_UI_CHANGE_REQ(int64_t guid, ELobbyUiType lobbyUiType)
{
    Request(P_LOBBY_UI_CHANGE_REQ::CreateBuilder().SetGuid(guid).SetLobbyUiType(lobbyUiType));
}

void OrvexRPGNetwork::SEND_P_SURVEY_SAVE_REQ(int64_t guid, const List<std::string>& answers)
{
    // The list counts from 0 and the protocol from 1, so answers[0] becomes Answer1. The caller
    // must supply at least 13 entries, blanks included, because indexes 0 to 12 are all read.
    const auto number = [&](int index) { return SurveyNumber(answers[index]); };
    // The first twelve answers go as numbers, with 0 for those that don't parse. The thirteenth is
    // sent as the text it is, so it must not go through the number helper.
    Request(P_SURVEY_SAVE_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetAnswer1(number(0))
                .SetAnswer2(number(1))
                .SetAnswer3(number(2))
                .SetAnswer4(number(3))
                .SetAnswer5(number(4))
                .SetAnswer6(number(5))
                .SetAnswer7(number(6))
                .SetAnswer8(number(7))
                .SetAnswer9(number(8))
                .SetAnswer10(number(9))
                .SetAnswer11(number(10))
                .SetAnswer12(number(11))
                .SetAnswer13(answers[12]));
}

void OrvexRPGNetwork::SEND_P_ACCOUNT_LINK_REQ(int64_t guid)
{
    Request(P_ACCOUNT_LINK_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_ON_TIME_STAMINA_REQ(int onTimeStaminaId)
{
    // The guid is the current user's number, read at the moment of sending instead of being passed
    // in as in the other senders.
    Request(P_ON_TIME_STAMINA_REQ::CreateBuilder()
                .SetGuid(UserManager::UserNo().Value())
                .SetOnTimeStaminaId(onTimeStaminaId));
}

void OrvexRPGNetwork::SEND_P_ACCOUNT_TRANSFER_SAVE_REQ(int64_t guid, EAccountTransfer agree,
                                                       std::string_view plinthGuid, std::string_view accessToken)
{
    // guid and plinthGuid are two different ids, one a number and the other text. plinthGuid and
    // accessToken are both string views side by side, so the compiler won't notice if a caller
    // swaps them.
    Request(P_ACCOUNT_TRANSFER_SAVE_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetAgree(agree)
                .SetPlinthGuid(plinthGuid)
                .SetAccessToken(accessToken));
}

void OrvexRPGNetwork::SEND_P_PLINTH_COUPON_USE_REQ(int64_t guid, std::string_view plinthGuid,
                                                   std::string_view couponCode)
{
    // Here too the id and the code are neighbouring string views, and their order at the call has
    // to be watched.
    Request(P_PLINTH_COUPON_USE_REQ::CreateBuilder().SetGuid(guid).SetPlinthGuid(plinthGuid).SetCouponCode(couponCode));
}

void OrvexRPGNetwork::SEND_P_NICK_SET_REQ(int64_t guid, std::string_view nick)
{
    // The nickname goes out as given, an empty one included.
    Request(P_NICK_SET_REQ::CreateBuilder().SetGuid(guid).SetNick(nick));
}

} // namespace orvex
