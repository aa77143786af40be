#pragma once

#include "foundation/PopupText.h"
#include "net/ServerGroups.h"
#include "platform/runtime/Callback.h"
#include "platform/runtime/List.h"

#include <optional>

/// What the start-up's login and the lobby's have in common.
namespace orvex::LoginSteps {

/// Stands for no server group, and for no user, in the local settings.
inline constexpr int None = -1;

/// The group to join without asking. A returning player goes to the preferred group if they have a character there,
/// or else to their highest; a new one to the recommended open group, or else to the highest that is open.
std::optional<int> ChooseServer(const List<UIServerGroupInfo>& groups, int preferredId);
/// The same among the gateway's groups, preferring the one that was chosen last.
std::optional<int> ChooseServer();
/// Whether the player has yet to make a character on a listed group.
bool IsNewOn(int serverId);

bool IsServerChangeReserved();
/// Remembers that the platform has answered for the current user number.
void NotePlatformLogin();

/// Makes these the only listeners to the gateway's answer and to the end of the login.
void Listen(const Callback<void(bool)>& onServerList, const Callback<>& onLoginComplete);
void RequestServerList();
/// Connects and logs in. False when the group is not listed.
bool Connect(int serverId, int market, const Callback<>& onError);
/// Asks for the offers, the store's products and the mail.
void RefreshAfterLogin();

// Popups on the top layer, whose OK logs out.
void GiveUp(const PopupText& message);
void GiveUpWithoutServer();
void GiveUpWithoutConnection();

} // namespace orvex::LoginSteps
