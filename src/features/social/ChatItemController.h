#pragma once

#include "platform/ui/RecyclingList.h"
#include "state/social/ChatText.h"

namespace orvex {

/// The chat popup's scrolling list of lines.
class ChatItemController final : public RecyclingList<ChatText> {
public:
    static void Describe(Type<ChatItemController>& type);

    /// With `bisReset` the cells are rebuilt from the start; without, refreshed where the list stands.
    void InitChatList(const List<ChatText>* lstChat, bool bisReset);
    /// The cells made so far, shown or spare.
    int cellCount() const;

private:
    List<ChatText> m_lstChat;
};

} // namespace orvex
