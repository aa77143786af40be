#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A guild level and what it adds to the guild's limits. Keyed by level, in ascending order.
class GuildData final : public TableData<int, GuildData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_GUILD";
    static void Describe(Type<GuildData>& type);

    ENUM(BENEFIT_KIND, MEMBER_MAX_COUNT, SHOP_SLOT, TRAIN_SLOT, TRAIN_EXP, GUILD_BENEFIT_COUNT);

    static constexpr int MAX_GUILD_LEVEL = 10;

    /// The limits of a guild before any level adds to them.
    static const GuildData& baseLimitData();
    /// The level that the experience reaches; nothing below the first.
    static Ref<const GuildData> GetFromExp(int iPoint);
    static int ExpToLevel(int iPoint);

    int GetBenefit(BENEFIT_KIND eKind) const { return m_dicBenefits.Get(eKind); }
    /// A copy in which each benefit that the level lists includes the base limit.
    Ref<GuildData> CreateLimitData() const;
    /// One line for each benefit.
    std::string GetBenefitText() const;
    const Dictionary<BENEFIT_KIND, int>& dicBenefits() const { return m_dicBenefits; }

    int m_iLevel = 0;
    /// The total experience at which the level begins.
    int m_iExpTotal = 0;
    Dictionary<BENEFIT_KIND, int> m_dicBenefits;
};

} // namespace orvex
