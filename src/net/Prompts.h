#pragma once

#include "foundation/PopupText.h"
#include "platform/runtime/Callback.h"

#include <string>

/// All that the connections ask of the top layer of the screen and of the game's flow.
namespace orvex::Prompts {

void ShowMessage(const PopupText& message, Callback<> onOk = {}, bool isForcedOnTop = false);
/// Its OK logs out.
void ShowNetworkError();
/// Its No logs out.
void AskToReconnect(Callback<> onYes);
/// Adds or removes one wait. A named one counts once, however often it is added.
void ShowWait(bool isShown, const std::string& name = {});
void LogOut();

} // namespace orvex::Prompts
