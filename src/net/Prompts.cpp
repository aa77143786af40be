/*
 * Passes the network's messages and questions on to the UI and log-outs to the engine, keeping no
 * state itself.
 */
#include "net/Prompts.h"

#include "foundation/Debug.h"
#include "foundation/StringData.h"
#include "startup/EngineManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/common/CommonUI.h"

namespace orvex::Prompts {

void ShowMessage(const PopupText& message, Callback<> onOk, bool isForcedOnTop)
{
    Debug::LogWarning(message.Resolve());
    GlobalTopUI::OpenOkPopUp(message, onOk, isForcedOnTop);
}

void ShowNetworkError()
{
    CommonUI::OpenNetworkError();
}

void AskToReconnect(Callback<> onYes)
{
    // Looks the title and buttons up at once, while the question goes on as a string code.
    const auto fixed = [](std::string_view id) { return PopupText::Finished(FixedStringData::GetLocalizedString(id)); };
    GlobalTopUI::OpenYesNoPopUp("NetworkError", fixed("POPUP_TITLE_ERROR"), "STRING_CODE_RETRY_CONNECT_SERVER",
                                fixed("POPUP_BUTTON_OK"), fixed("POPUP_BUTTON_EXIT"), onYes, &LogOut, true);
}

void ShowWait(bool isShown, const std::string& name)
{
    // Waits are counted, so each show needs one hide with the same name.
    if (isShown)
        GlobalTopUI::IncWaiting(1, name);
    else
        GlobalTopUI::DecWaiting(1, name);
}

void LogOut()
{
    EngineManager::LogOut();
}

} // namespace orvex::Prompts
