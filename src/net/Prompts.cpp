#include "net/Prompts.h"

#include "foundation/Debug.h"
#include "foundation/StringData.h"

namespace orvex::Prompts {

void ShowMessage(const std::string& message, [[maybe_unused]] Callback<> onOk, [[maybe_unused]] bool isForcedOnTop)
{
    Debug::LogWarning(message);
    // TODO(ui): GlobalTopUI::OpenOkPopUp(message, onOk, isForcedOnTop).
}

void ShowNetworkError()
{
    // TODO(ui): open GlobalTopUI's network-error popup, whose OK logs out.
}

void AskToReconnect([[maybe_unused]] Callback<> onYes)
{
    Debug::LogWarning(StringData::GetLocalizedString("STRING_CODE_RETRY_CONNECT_SERVER"));
    // TODO(ui): Yes/No popup "NetworkError" on top with that text; fixed texts POPUP_TITLE_ERROR, POPUP_BUTTON_OK
    // (onYes), POPUP_BUTTON_EXIT (LogOut).
}

void ShowWait([[maybe_unused]] bool isShown, [[maybe_unused]] const std::string& name)
{
    // TODO(ui): add or remove one wait of the network-wait layer, by name when there is one.
}

void LogOut()
{
    // TODO(startup): EngineManager::LogOut().
}

} // namespace orvex::Prompts
