/*
 * Holds a count for each benefit and turns the counts into display text. One table drives both:
 * ClearBenefit takes the defaults from it, and GetBenefitText walks it, so its order is the order
 * of the lines. SetBenefitCount overwrites single counts, which a later ClearBenefit undoes.
 */
#include "state/BenefitInfo.h"

#include "foundation/StringData.h"

namespace orvex {

namespace {

using enum BENEFIT_KIND;

constexpr int Unlimited = -1;
constexpr int SecondsPerMinute = 60;

struct Benefit {
    BENEFIT_KIND kind;
    // Without a default, ClearBenefit adds no entry; the count then reads as 0 and the benefit has
    // no line until one is set.
    std::optional<int> defaultCount;
    const char* textKey;
};

constexpr Benefit AllBenefits[] = {
    {FRIEND_COUNT, 30, "STRING_CODE_VIP_BENEFIT_FRIEND_COUNT"},
    {STAMINA_RECHARGE_COUNT, Unlimited, "STRING_CODE_VIP_BENEFIT_STAMINA_RECHARGE_COUNT"},
    {GOLD_RECHARGE_COUNT, Unlimited, "STRING_CODE_VIP_BENEFIT_GOLD_RECHARGE_COUNT"},
    {CONTENT_MISSION_NORMAL_RECHARGE_COUNT, Unlimited, "STRING_CODE_VIP_BENEFIT_NORMAL_RECHARGE_COUNT"},
    {CONTENT_ARENA_WAITING_TIME, 0, "STRING_CODE_VIP_BENEFIT_ARENA_WAITING_TIME"},
    {CONTENT_ARENA_RECHARGE_COUNT, Unlimited, "STRING_CODE_VIP_BENEFIT_ARENA_RECHARGE_COUNT"},
    {CONTENT_DAY_OF_WEEK_RECHARGE_COUNT, 0, "STRING_CODE_VIP_BENEFIT_DAY_OF_WEEK_RECHARGE_COUNT"},
    {ITEM_SHOP_REFRESH_COUNT, Unlimited, "STRING_CODE_VIP_BENEFIT_ITEM_SHOP_REFRESH_COUNT"},
    {ITEM_SHOP_REFRESH_TIME, 10800, "STRING_CODE_VIP_BENEFIT_ITEM_SHOP_REFRESH_TIME"},
    {CONTENT_SKIRMISH_RESET_COUNT, 1, "STRING_CODE_VIP_BENEFIT_SKIRMISH_RESET_COUNT"},
    {CONTENT_SKIRMISH_AUTO_SKILL, 1, "STRING_CODE_VIP_BENEFIT_SKIRMISH_AUTO_SKILL"},
    {CONTENT_MISSION_HARD_RECHARGE_COUNT, Unlimited, "STRING_CODE_VIP_BENEFIT_MISSION_HARD_RECHARGE_COUNT"},
    {CONTENT_CAMP_WAR_RECHARGE_COUNT, Unlimited, "STRING_CODE_VIP_BENEFIT_CAMP_WAR_RECHARGE_COUNT"},
    {CONTENT_TRAINING_ROOM_OPEN_COUNT, std::nullopt, "STRING_CODE_VIP_BENEFIT_TRAINING_ROOM_OPEN_COUNT"},
    {CONTENT_MISSION_EASY_RECHARGE_COUNT, Unlimited, "STRING_CODE_VIP_BENEFIT_NORMAL_RECHARGE_COUNT"},
};

std::optional<std::string> LineOf(const Benefit& benefit, int count)
{
    // This count acts as a switch: above 0 the plain text is shown, without a number, and
    // otherwise there is no line.
    if (benefit.kind == CONTENT_SKIRMISH_AUTO_SKILL)
        return count > 0 ? std::optional(StringData::GetLocalizedString(benefit.textKey)) : std::nullopt;
    // Only 0 hides a line. Unlimited is -1, so it passes this test and goes into the text as -1.
    if (count == 0)
        return std::nullopt;
    // The refresh time is kept in seconds and shown in whole minutes: 10800 becomes 180, and 90
    // would become 1.
    return StringData::FormatLocalizedString(benefit.textKey,
                                             benefit.kind == ITEM_SHOP_REFRESH_TIME ? count / SecondsPerMinute : count);
}

} // namespace

void BenefitInfo::ClearBenefit()
{
    // Emptied first, so that a count set for a kind without a default goes too.
    _dicBenefits.Clear();
    for (const Benefit& benefit : AllBenefits) {
        if (benefit.defaultCount)
            _dicBenefits.Add(benefit.kind, ObInt(*benefit.defaultCount));
    }
}

void BenefitInfo::SetBenefitCount(BENEFIT_KIND eKind, int iCount)
{
    // A kind that the table lacks is stored as well and can be read back, but gets no line in the
    // text.
    _dicBenefits.GetOrAdd(eKind).Value(iCount);
}

int BenefitInfo::GetBenefitCount(BENEFIT_KIND eKind) const
{
    const ObInt* count = _dicBenefits.Find(eKind);
    // A kind with no entry reads as 0, the same as one set to 0.
    return count ? count->Value() : 0;
}

std::string BenefitInfo::GetBenefitText() const
{
    std::string text;
    for (const Benefit& benefit : AllBenefits) {
        // The line break follows each line, the last one included, and a benefit without a line
        // leaves no gap.
        if (const auto line = LineOf(benefit, GetBenefitCount(benefit.kind)))
            text += *line + '\n';
    }
    return text;
}

} // namespace orvex
