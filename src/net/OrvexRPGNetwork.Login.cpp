/*
 * Takes the player from the gateway login over HTTP to the login on a game server. RequestGateway
 * posts the account's credentials, and ResponseGateway keeps the server lists and the user number
 * and raises onGatewayLoginAck, unless an account restore was refused. ConnectGameServer looks up
 * the chosen group in that list, so a gateway reply must have filled it first. It hands the login
 * request to the connection attempt itself, while SEND_P_LOGIN_REQ sends the same request as an
 * ordinary packet.
 */
#include "net/OrvexRPGNetwork.h"
#include "assets/ClientConfig.h"
#include "foundation/Settings.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "foundation/WebHelper.h"
#include "net/GatewayReply.h"
#include "net/Prompts.h"
#include "protocol/account/Login.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"

namespace orvex {

namespace {

const std::string& GatewayUrl()
{
    const Settings& settings = Settings::current();
    return ClientConfig::ConnectiOSTestServer ? settings.testGatewayUrl : settings.liveGatewayUrl;
}

bool MayCarryToken(const std::string& address)
{
    // An address that does not parse counts as a refusal.
    const auto url = Url::Parse(address);
    return url && url->maySendSecrets();
}

void FailGatewayLogin(const GatewayReply& reply, int responseCode)
{
    Prompts::ShowMessage(PopupText::Finished(reply.FailureText(responseCode)), &Prompts::LogOut);
    OrvexRPGNetwork::onGatewayLoginAck.Raise(false);
}

P_LOGIN_REQ LoginRequest(int64_t guid, std::string_view token, std::string_view nick, std::string_view osVersion,
                         int market, std::string_view country, std::string_view language, std::string_view deviceInfo,
                         int age, int series)
{
    const DateTime now = DateTime::Now();
    auto request = P_LOGIN_REQ::CreateBuilder();
    request.SetGuid(guid).SetAuthToken(token).SetNick(nick).SetKestrelSeries(series);
    request.SetProtocolVersion(int(EProtocolVersion::GAME_PROTOCOL_VERSION));
    request.SetOSType(EOSType::AOS).SetOSVersion(osVersion).SetDeviceInfo(deviceInfo);
    request.SetMarket(market).SetCountry(country).SetLanguage(language);
    // The month goes out one lower than month() gives it, so 3 is sent as 2, while the day is sent
    // unchanged.
    request.SetClientYear(now.year()).SetClientMonth(now.month() - 1).SetClientDay(now.day());
    request.SetClientHour(now.hour()).SetClientMinute(now.minute());
    // A negative age means none was given and leaves the field unset; 0 is sent as an age.
    if (age >= 0)
        request.SetAge(age);
    return request.Build();
}

} // namespace

void OrvexRPGNetwork::RequestGateway(const std::string& userId, const std::string& accessToken)
{
    // Emptied before anything can fail, so a failed login leaves no groups from an earlier reply
    // for GetServerGroup to find.
    ClearGateway();
    // Checked before the token is written into a body. With no HTTP response to report, the
    // failure gets an empty reply and code 0.
    if (!MayCarryToken(GatewayUrl()))
        return FailGatewayLogin({}, 0);

    const Json body = Json::Object({
        {"Guid", userId},
        {"Token", accessToken},
        {"AccountRestore", Vorn5DataManager::IsNeedSendRestoreAccount() ? "Y" : "N"},
    });
    WebHelper::Fields headers;
    headers.Add("content-type", "application/json; charset=UTF-8");
    WebHelper::Instance()->Send(0, GatewayUrl(), WebHelper::ENUM_METHOD_TYPE::POST, body.ToString(), headers,
                                {this, &OrvexRPGNetwork::ResponseGateway});
}

void OrvexRPGNetwork::ResponseGateway(const HttpRequest& request)
{
    // A transport error becomes a default reply, so it runs through the same checks as an answer
    // from the gateway.
    const GatewayReply reply = request.isError() ? GatewayReply() : GatewayReply::Read(request.text());
    // Only "Y" clears the flag. After any other answer it stays set, and the next RequestGateway
    // asks for the restore again.
    if (Vorn5DataManager::IsNeedSendRestoreAccount()) {
        if (reply.accountRestore == "N")
            return Prompts::ShowMessage("STRING_CODE_RECOVER_ACCOUNT_FAILED", &Prompts::LogOut, true);
        if (reply.accountRestore == "Y")
            Vorn5DataManager::IsNeedSendRestoreAccount(false);
    }

    // Stored ahead of the user number check, so a refused login still keeps the servers its reply
    // named.
    m_listGameServers = reply.gameServers;
    m_dictChatServers = reply.chatServers;
    if (!reply.userNumber)
        return FailGatewayLogin(reply, request.responseCode());
    // Set before the event is raised, so listeners can already read the user number.
    UserManager::UserNo().Value(*reply.userNumber);
    onGatewayLoginAck.Raise(true);
}

void OrvexRPGNetwork::ClearGateway()
{
    m_listGameServers.Clear();
    m_dictChatServers.Clear();
}

// Returns a copy: changing it does not alter the stored list, and later marks by CurrentServerId
// do not show in it.
std::optional<UIServerGroupInfo> OrvexRPGNetwork::GetServerGroup(int iServerGroupId) const
{
    for (const UIServerGroupInfo& group : m_listGameServers) {
        if (group.ServerGroupId == iServerGroupId)
            return group;
    }
    return std::nullopt;
}

void OrvexRPGNetwork::CurrentServerId(int id)
{
    s_iCurrentServerId = id;
    for (UIServerGroupInfo& group : m_listGameServers) {
        // A group already marked as the player's is skipped, so its IsNewServer stays as the
        // gateway sent it. The current id is taken over even if no group matches.
        if (group.ServerGroupId == id && !group.IsMyServer) {
            group.IsMyServer = true;
            group.IsNewServer = false;
        }
    }
}

int OrvexRPGNetwork::GetCurrentServerID()
{
    return IsInstantiated() ? Instance()->CurrentServerId() : 0;
}

bool OrvexRPGNetwork::ConnectGameServer(int64_t lGuid, std::string_view szNick, std::string_view szAuthToken,
                                        int iServerGroupId, std::string_view szOsVersion, int iMarket,
                                        std::string_view szCountry, std::string_view szLanguage,
                                        std::string_view szDeviceInfo, Callback<> onSeverSelectedError, int iAge,
                                        int SelectSeriesNo)
{
    const auto group = GetServerGroup(iServerGroupId);
    if (!group) {
        Prompts::ShowMessage(PopupText::Finished(Format("Wrong server selected ({0})", iServerGroupId)),
                             onSeverSelectedError);
        return false;
    }
    // The login carries the access token, and the game's connection is not encrypted: it goes only to this machine.
    if (!Url{.host = group->ServerIP}.isLoopback()) {
        Prompts::ShowMessage("STRING_ERROR_RC_NO_CONNECTABLE_SERVER", onSeverSelectedError);
        return false;
    }

    const P_LOGIN_REQ login = LoginRequest(lGuid, szAuthToken, szNick, szOsVersion, iMarket, szCountry, szLanguage,
                                           szDeviceInfo, iAge, SelectSeriesNo);
    const auto frame = std::make_shared<PacketGame>(P_LOGIN_REQ::PacketId, login.ToByteArray(), P_LOGIN_ACK::PacketId);
    // Without the clearing, each attempt would add another handler, and after two attempts one
    // error would be reported twice. The refusals above return earlier and leave the previous
    // handler in place.
    onConnectionError.Clear();
    onConnectionError.Add(onSeverSelectedError);
    m_bKeepConnecting = true;
    // Puts the first ping a full interval ahead; with an old time still set, UpdatePing would send
    // one as soon as the connection stands.
    m_fPingTime = Now() + m_fPingInterval;
    return Connect(group->ServerIP, group->ServerPort, m_iBufferSize, PacketGame::Create, PacketGame::HEADER_SIZE,
                   frame);
}

void OrvexRPGNetwork::SEND_P_LOGIN_REQ(int64_t lGuid, std::string_view szAuthToken, std::string_view szNickName,
                                       std::string_view szOsVersion, int iMarket, std::string_view szCountry,
                                       std::string_view szLanguage, std::string_view szDeviceInfo, int iAge,
                                       int SelectSeriesNo)
{
    // A nickname of invalid length never reaches the server. The refusal is built here and
    // delivered like a real P_LOGIN_ACK, so the login handler needs no separate path for it.
    if (!VornDefines::IsNickNameLengthValid(szNickName))
        return Deliver(P_LOGIN_ACK::CreateBuilder().SetResult(EResultCode::RC_INVALID_NICK_LENGTH).Build());

    const P_LOGIN_REQ login = LoginRequest(lGuid, szAuthToken, szNickName, szOsVersion, iMarket, szCountry, szLanguage,
                                           szDeviceInfo, iAge, SelectSeriesNo);
    SendPacketGameAndWait(P_LOGIN_REQ::PacketId, login, P_LOGIN_ACK::PacketId);
}

} // namespace orvex
