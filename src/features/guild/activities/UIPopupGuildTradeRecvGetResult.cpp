/*
 * Turns the reply to a collection into one line of text per giver, shows the popup, and resets the
 * scroll position once the new lines have had a frame.
 */
#include "features/guild/activities/UIPopupGuildTradeRecvGetResult.h"

#include "foundation/StringData.h"
#include "platform/runtime/Reflect.h"
#include "platform/text/RichText.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "state/guild/GuildManager.h"
#include "ui/UIGridRoot.h"

namespace orvex {

REFLECT(UIPopupGuildTradeRecvGetResult, UIPopupWindowBase)
{
    FIELDS(m_gridGiversList, m_scrollBar);
}

void UIPopupGuildTradeRecvGetResult::OpenResult(const P_GUILD_EXCHANGE_RECEIVE_ACK& ack)
{
    if (!m_gridGiversList || ack.GiverListCount() == 0)
        return;
    m_gridGiversList->ClearItems();
    for (const auto& giver : ack.GiverListList()) {
        const auto line = m_gridGiversList->CreateItem<Label>();
        if (!line)
            break;
        // A giver who is no longer in the guild is not found and gets a stock text instead of a
        // name.
        const Ref<GuildMember> member = GuildManager::Instance()->GetGuildMember(giver.Guid());
        const std::string name = member ? RichText::Escape(member->name())
                                        : StringData::GetLocalizedString("STRING_CODE_GUILD_NOT_EXIST_MEMBER");
        line->text(StringData::FormatLocalizedString("STRING_CODE_GUILD_TRADE_OBTAIN", name, giver.Count()));
    }
    SetActive(true);
    if (m_scrollBar)
        StartRoutine(coResetScrollBarPos());
}

Routine UIPopupGuildTradeRecvGetResult::coResetScrollBarPos()
{
    // The scroll position is set after the frame in which the lines were added has passed. No null
    // check is needed, as OpenResult starts this only with a scroll view.
    co_await NextFrame();
    co_await EndOfFrame();
    m_scrollBar->verticalPosition(1);
}

} // namespace orvex
