/*
 * Picks a server group, wires the replies of the gateway and the login, sends the requests, and
 * ends a login that cannot go on with a popup. The functions keep no state of their own: groups
 * come from the network singleton, credentials from `PlinthManager`, and the last choice from the
 * local settings, all read at the moment of the call. `Listen` belongs before `RequestServerList`,
 * so that the answer finds its handler; `ChooseServer` and `Connect` follow once the groups have
 * arrived.
 */
#include "startup/LoginSteps.h"

#include "assets/EncryptPrefs.h"
#include "features/shop/ShopItemOpenManager.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Text.h"
#include "startup/EngineManager.h"
#include "startup/LobbyLoginManager.h"
#include "startup/PlinthManager.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "ui/GlobalTopUI.h"

namespace orvex::LoginSteps {

// One pass collects a candidate for each rule, and the preferred group ends it early. With own
// groups 3 and 7 and 5 preferred, the result is 7. A new player with open groups 2, 4 and 9, of
// which 2 and then 4 are hot, gets 4. An own group counts even when it is not active.
std::optional<int> ChooseServer(const List<UIServerGroupInfo>& groups, int preferredId)
{
    int highestOwn = None;
    int lastRecommended = None;
    int highestOpen = None;
    for (const UIServerGroupInfo& group : groups) {
        const int id = group.ServerGroupId;
        if (group.IsMyServer && id == preferredId)
            return id;
        if (group.IsMyServer)
            highestOwn = std::max(highestOwn, id);
        if (group.IsActiveServer)
            highestOpen = std::max(highestOpen, id);
        // There is no `max` here, unlike the other two: the hot group that comes last in the list
        // wins, whatever its number.
        if (group.IsActiveServer && group.IsHotServer)
            lastRecommended = id;
    }
    // The order of this list is the priority. Candidates that were not found are still -1 and are
    // skipped, while 0 is a valid group.
    for (const int id : {highestOwn, lastRecommended, highestOpen}) {
        if (id >= 0)
            return id;
    }
    return std::nullopt;
}

std::optional<int> ChooseServer()
{
    // A stored id that does not parse becomes -1, so the choice falls through to the other rules.
    return ChooseServer(OrvexRPGNetwork::Instance()->listGameServers(),
                        Text::TryParse<int>(Vorn5DataManager::selectedServerId()).value_or(None));
}

bool IsNewOn(int serverId)
{
    const auto group = OrvexRPGNetwork::Instance()->GetServerGroup(serverId);
    // An unlisted group gives false too, so false alone does not prove that a character exists
    // there.
    return group && !group->IsMyServer;
}

bool IsServerChangeReserved()
{
    return Vorn5DataManager::ReservedServerGroupId() != None && Vorn5DataManager::ReservedUserGuid() != None;
}

void NotePlatformLogin()
{
    const std::string key = Format("isShowPushSMS{0}", UserManager::UserNo().Value());
    // The flag is kept per user number and written once, which spares a save on later logins.
    if (!EncryptPrefs::GetBool(key)) {
        EncryptPrefs::SetBool(key, true);
        EncryptPrefs::Save();
    }
    LobbyLoginManager::isAlreadyPlatformLogin = true;
}

void Listen(const Callback<void(bool)>& onServerList, const Callback<>& onLoginComplete)
{
    // Without the `Clear` calls, handlers of an earlier login would run as well, and repeated
    // calls would stack up.
    OrvexRPGNetwork::onGatewayLoginAck.Clear();
    OrvexRPGNetwork::onGatewayLoginAck.Add(onServerList);
    OrvexRPGNetwork::onLoginComplete.Clear();
    OrvexRPGNetwork::onLoginComplete.Add(onLoginComplete);
}

void RequestServerList()
{
    const auto platform = PlinthManager::Instance();
    OrvexRPGNetwork::Instance()->RequestGateway(platform->UserID(), platform->UserToken());
}

bool Connect(int serverId, int market, const Callback<>& onError)
{
    constexpr int Age = 0;
    const auto platform = PlinthManager::Instance();
    const auto network = OrvexRPGNetwork::Instance();
    if (!network->ConnectGameServer(UserManager::UserNo(), platform->UserID(), platform->UserToken(), serverId, "",
                                    market, platform->Country(), platform->LocalLanguage(), "", onError, Age,
                                    UserManager::UserSeriesNo()))
        return false;
    // Set only after the connection was accepted, so a refusal leaves the previous group current.
    network->CurrentServerId(serverId);
    return true;
}

void RefreshAfterLogin()
{
    ShopItemOpenManager::Instance()->Init();
    PlinthManager::Instance()->RequestBillingProducts();
    UserManager::RefreshMails();
}

void GiveUp(const PopupText& message)
{
    GlobalTopUI::OpenOkPopUp(message, &EngineManager::LogOut, true);
}

void GiveUpWithoutServer()
{
    GiveUp("STRING_ERROR_RC_NO_CONNECTABLE_SERVER");
}

void GiveUpWithoutConnection()
{
    // This text is already looked up, so it is passed as finished rather than as an id.
    GiveUp(PopupText::Finished(FixedStringData::GetLocalizedString("NETWORK_NOT_REACHABLE_MESSAGE")));
    OrvexRPGNetwork::Instance()->onConnectionError.Clear();
}

} // namespace orvex::LoginSteps
