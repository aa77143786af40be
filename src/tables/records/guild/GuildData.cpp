/*
 * Finds the guild level for an amount of experience, adds the base limits to a level's benefits
 * and formats those benefits as text. Table rows hold only the additions, while CreateLimitData
 * gives the combined limits.
 */
#include "tables/records/guild/GuildData.h"

#include "foundation/StringData.h"

#include <utility>

namespace orvex {

REFLECT(GuildData, TableRow)
{
    FIELDS(m_iLevel, m_iExpTotal, m_dicBenefits);
}

const GuildData& GuildData::baseLimitData()
{
    // Built on the first call and shared by later ones; this row is made in code, not read from
    // the table.
    static const GuildData s_baseLimitData = [] {
        GuildData base;
        base.m_dicBenefits = {
            {BENEFIT_KIND::MEMBER_MAX_COUNT, 30},
            {BENEFIT_KIND::SHOP_SLOT, 3},
            {BENEFIT_KIND::TRAIN_SLOT, 1},
            {BENEFIT_KIND::TRAIN_EXP, 100},
        };
        return base;
    }();
    return s_baseLimitData;
}

Ref<const GuildData> GuildData::GetFromExp(int iPoint)
{
    Ref<const GuildData> reached;
    for (const auto& [level, row] : dataDictionary()) {
        // Stopping early relies on ascending totals. With totals of 0, 100 and 300, 150 points
        // stop at the third row and return the second.
        if (row->m_iExpTotal > iPoint)
            break;
        reached = row;
    }
    return reached;
}

int GuildData::ExpToLevel(int iPoint)
{
    const auto row = GetFromExp(iPoint);
    return row ? row->m_iLevel : 1;
}

Ref<GuildData> GuildData::CreateLimitData() const
{
    // Works on a copy so that the shared table row keeps its bare additions. A listed member bonus
    // of 5 becomes 35; a benefit the row does not list stays absent.
    const auto limits = MakeRef<GuildData>(*this);
    for (auto& [kind, value] : limits->m_dicBenefits)
        value += baseLimitData().GetBenefit(kind);
    return limits;
}

std::string GuildData::GetBenefitText() const
{
    static constexpr std::pair<BENEFIT_KIND, const char*> Lines[] = {
        {BENEFIT_KIND::MEMBER_MAX_COUNT, "STRING_CODE_GUILD_BENEFIT_MEMBER_COUNT"},
        {BENEFIT_KIND::SHOP_SLOT, "STRING_CODE_GUILD_BENEFIT_SHOP_SLOT"},
        {BENEFIT_KIND::TRAIN_SLOT, "STRING_CODE_GUILD_BENEFIT_TRAIN_SLOT"},
        {BENEFIT_KIND::TRAIN_EXP, "STRING_CODE_GUILD_BENEFIT_TRAIN_EXP"},
    };
    std::string text;
    for (const auto& [kind, textId] : Lines) {
        // Benefits with a value of 0 get no line.
        if (const int value = GetBenefit(kind))
            text += StringData::FormatLocalizedString(textId, value) + "\n";
    }
    return text;
}

} // namespace orvex
