#pragma once

#include "platform/runtime/Ref.h"
#include "state/GameEvent.h"
#include "tables/records/Vocabulary.h"

#include <string>

namespace orvex {

class GuildBuffData;

/// A timed bonus for the whole account, from an item or a server event.
class EventBuff : public GameEvent {
public:
    using TYPE = EVENT_BUFF_TYPE;

    EventBuff(TYPE eType, float fNewValue, DateTime dateNewEnd) : GameEvent(fNewValue, dateNewEnd), buffType(eType) {}

    virtual bool isGuildBuff() const { return false; }
    virtual bool IsApplyAdventureGameMode(PLAY_MODE ePlayMode) const { return ePlayMode == PLAY_MODE::MISSION; }
    virtual std::string GetApplyAdventurePlayModeDesc() const;
    /// The two largest units of the time left.
    std::string GetRemainTimeString() const;

    TYPE buffType;
};

/// A bonus that the guild bought. Its `buffType` holds the guild buff's id.
class EventBuffGuild final : public EventBuff {
public:
    EventBuffGuild(int iGuildBuffID, float fNewValue, DateTime dateNewEnd);

    bool isGuildBuff() const override { return true; }
    bool IsApplyAdventureGameMode(PLAY_MODE ePlayMode) const override;
    std::string GetApplyAdventurePlayModeDesc() const override;

    /// Empty when the table lacks the id.
    Ref<const GuildBuffData> m_buffData;
};

} // namespace orvex
