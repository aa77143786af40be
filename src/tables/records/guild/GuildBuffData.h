#pragma once

#include "protocol/chat/Chat.h"
#include "tables/TableData.h"
#include "tables/records/Vocabulary.h"

#include <string>

namespace orvex {

/// A bonus that a member buys for the whole guild. Keyed by `EventBuff::TYPE`.
class GuildBuffData final : public TableData<int, GuildBuffData> {
public:
    static constexpr auto TABLE_NAME = "Guild_Buff";
    static void Describe(Type<GuildBuffData>& type);

    /// The line that names the modes in which a bonus applies.
    static std::string GetApplyAdventurePlayModeDesc(PLAY_MODE ePlayMode1, PLAY_MODE ePlayMode2);
    /// The kind of chat line that announces a purchase.
    static EGuildChatLogType GetChatLogTypeById(int iBuffID);

    std::string GetApplyAdventurePlayModeDesc() const
    {
        return GetApplyAdventurePlayModeDesc(m_ePlayMode1, m_ePlayMode2);
    }
    bool IsApplyAdventurePlayMode(PLAY_MODE ePlayMode) const;

    std::string m_szName;
    std::string m_szDesc;
    PLAY_MODE m_ePlayMode1{};
    PLAY_MODE m_ePlayMode2{};
    /// In crystals.
    int m_iPrice = 0;
    int m_iPeriodSeconds = 0;
    /// As a fraction: 0.1 is 10 percent.
    float m_fBuffValue = 0;
    std::string m_szImagePath;
};

} // namespace orvex
