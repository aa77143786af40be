/*
 * Collects the running buffs each frame and compares them with the set shown last. When they
 * differ, the whole grid is cleared and filled again, one icon for each buff.
 */
#include "features/quests/events/UIIconBuffEventLobbyList.h"

#include "features/quests/events/UIIconBuffEventLobby.h"
#include "platform/runtime/Reflect.h"
#include "state/UserManager.h"
#include "ui/UIGridRoot.h"

namespace orvex {

REFLECT(UIIconBuffEventLobbyList, Component)
{
    FIELDS(m_objBuffList);
}

// A type can come twice, once from the game and once from the guild.
List<Ref<EventBuff>> UIIconBuffEventLobbyList::RunningBuffs()
{
    List<Ref<EventBuff>> buffs;
    for (const EventBuff::TYPE type : EnumValues<EventBuff::TYPE>()) {
        if (const Ref<EventBuff> buff = UserManager::GetGameBuff(type); buff && buff->isEventOn())
            buffs.Add(buff);
    }
    for (const EventBuff::TYPE type : EnumValues<EventBuff::TYPE>()) {
        if (const Ref<EventBuff> buff = UserManager::GetGuildBuff(type); buff && buff->isEventOn())
            buffs.Add(buff);
    }
    return buffs;
}

void UIIconBuffEventLobbyList::OnStart()
{
    // Turning itself off here lets the update use the grid without a test.
    if (!m_objBuffList)
        enabled(false);
}

void UIIconBuffEventLobbyList::OnUpdate()
{
    List<Ref<EventBuff>> buffs = RunningBuffs();
    // The player's state keeps one record a type, so the same objects mean that nothing started or ended.
    if (buffs == m_lstBuff)
        return;
    // Stored before the icons are made, so a failed creation isn't tried again until the set
    // changes.
    m_lstBuff = std::move(buffs);
    m_objBuffList->ClearItems();
    for (const Ref<EventBuff>& buff : m_lstBuff) {
        const auto item = m_objBuffList->CreateItem<UIIconBuffEventLobby>();
        if (!item)
            break;
        item->SetBuffEvent(buff);
    }
}

} // namespace orvex
