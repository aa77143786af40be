/*
 * Keeps its own copy of the chat lines and hands that copy to the recycling list.
 */
#include "features/social/ChatItemController.h"

#include "features/social/UIChatLine.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/ScrollView.h"

namespace orvex {

REFLECT(ChatItemController, RecyclingListBase) {}

void ChatItemController::InitChatList(const List<ChatText>* lstChat, bool bisReset)
{
    // A null list changes nothing: the lines given before stay as they are.
    if (!lstChat)
        return;
    m_lstChat = *lstChat;
    SetCellData(m_lstChat, bisReset);
}

int ChatItemController::cellCount() const
{
    const Handle<ScrollView> view = scrollView();
    return view ? view->content()->GetComponentsInChildren<UIChatLine>(true).Count() : 0;
}

} // namespace orvex
