#pragma once

#include "tables/TableData.h"

namespace orvex {

/// An account level: the experience it takes and what it allows. Keyed by level.
class UserExpData final : public TableData<int, UserExpData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_USER_EXP";
    static void Describe(Type<UserExpData>& type);

    static constexpr int MAX_USER_LEVEL = 60;

    static Ref<const UserExpData> GetFromExp(int iExp);
    /// 1 when the table is empty.
    static int ExpToLevel(int iExp);
    /// The total experience at which a level begins; 0 for an unknown level.
    static int LevelToExp(int iLevel);
    /// The lowest level that offers that many decks; 0 when none does.
    static int GetDeckOpenLevel(int iDeckCount);

    int m_iLevel = 0;
    int m_iExpNeed = 0;
    /// The total experience at which the next level begins.
    int m_iExpTotal = 0;
    int m_iMaxStamina = 0;
    int m_iRewardStamina = 0;
    int m_iDeckCount = 0;
    int m_iMaxFriendCount = 0;
    int m_iMaxKestrelLevel = 0;
};

} // namespace orvex
