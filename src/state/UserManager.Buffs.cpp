/*
 * Keeps timed bonuses per type from three sources (items, events and the guild) and derives a
 * combined bonus from the first two. Setting a source does not touch the combined entry, so
 * RefreshBuff or UpdateEvent has to run afterwards for the new value to show. Guild bonuses stay
 * out of that sum and are read through GetGuildBuffValue.
 */
#include "state/UserManager.h"

#include "foundation/VornDefines.h"
#include "tables/records/guild/GuildBuffData.h"

namespace orvex {

namespace {

/// Renews a buff in place, since screens hold on to it.
template <class Key, class Buff>
void Renew(Dictionary<Key, Ref<Buff>>& buffs, Key key, float value, DateTime end)
{
    if (const Ref<Buff> buff = buffs.Get(key))
        buff->SetEvent(value, end);
    else
        buffs.Add(key, MakeRef<Buff>(key, value, end));
}

} // namespace

void UserManager::SetBuffItem(EventBuff::TYPE eType, ItemFuncData::TYPE eFuncType, int iEndTime)
{
    Renew(s_dicItemBuffs, eType, ItemFuncData::GetBuffValue(eFuncType), VornDefines::GetDateTime(iEndTime));
}

void UserManager::SetBuffEvent(EventBuff::TYPE eType, float fValue, DateTime dateEnd)
{
    // Puts in a new object, so a reference taken from GetBuffEvent earlier keeps its old value.
    s_dicEventBuffs.Set(eType, MakeRef<EventBuff>(eType, fValue, dateEnd));
}

void UserManager::SetGuildBuff(int iGuildBuffID, float fValue, int iEndTime)
{
    Renew(s_dicGuildBuffs, iGuildBuffID, fValue, VornDefines::GetDateTime(iEndTime));
}

Ref<EventBuff> UserManager::GetBuffItem(EventBuff::TYPE eType)
{
    return s_dicItemBuffs.Get(eType);
}

Ref<EventBuff> UserManager::GetBuffEvent(EventBuff::TYPE eType)
{
    return s_dicEventBuffs.Get(eType);
}

Ref<EventBuffGuild> UserManager::GetGuildBuff(EventBuff::TYPE eType)
{
    // Guild buffs are keyed by their ID, and the number of the type serves as that ID.
    return s_dicGuildBuffs.Get(ToInt(eType));
}

float UserManager::GetGuildBuffValue(PLAY_MODE ePlayMode, EventBuff::TYPE eType)
{
    const Ref<EventBuffGuild> buff = GetGuildBuff(eType);
    const Ref<const GuildBuffData> row = GuildBuffData::GetTableData(ToInt(eType));
    return buff && buff->isEventOn() && row && row->IsApplyAdventurePlayMode(ePlayMode) ? buff->fValue : 0;
}

Ref<EventBuff> UserManager::GetGameBuff(EventBuff::TYPE eType)
{
    // The placeholder lets a caller hold an object that RefreshBuff later renews in place.
    if (!s_dicGameBuffs.ContainsKey(eType))
        Renew(s_dicGameBuffs, eType, 0, DateTime::MinValue);
    return s_dicGameBuffs[eType];
}

void UserManager::RefreshBuff(EventBuff::TYPE eType)
{
    float value = 0;
    DateTime end;
    for (const Ref<EventBuff>& buff : {GetBuffEvent(eType), GetBuffItem(eType)}) {
        if (buff && buff->isEventOn()) {
            value += buff->fValue;
            // The latest end wins: 0.5 until 10:00 plus 0.25 until 12:00 gives 0.75 until 12:00,
            // unless a refresh in between recounts it.
            end = std::max(end, buff->dateEnd);
        }
    }
    // With no source running, the entry stays and is renewed with the value 0.
    Renew(s_dicGameBuffs, eType, value, end);
}

void UserManager::UpdateEvent()
{
    for (const EventBuff::TYPE type : EnumValues<EventBuff::TYPE>())
        RefreshBuff(type);
}

void UserManager::ClearGuildBuff()
{
    s_dicGuildBuffs.Clear();
}

// References handed out before are no longer renewed after this, because later refreshes create
// new objects.
void UserManager::ClearEvent()
{
    s_dicItemBuffs.Clear();
    s_dicEventBuffs.Clear();
    ClearGuildBuff();
    s_dicEventSales.Clear();
    s_dicGameBuffs.Clear();
    s_dateNickChangeTime = {};
}

} // namespace orvex
