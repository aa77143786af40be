// The wording of numbers, levels, names and times.

#include "foundation/StringData.h"

#include "foundation/ColorSetData.h"
#include "foundation/GameConstants.h"
#include "platform/text/RichText.h"

namespace orvex {

namespace {

// Counts of seconds. Dividing by one gives whole units and the remainder gives what is left for
// the next smaller unit, which is how the functions below split a time.
constexpr int Minute = GameConstants::SECOND_PER_MINUTE;
constexpr int Hour = GameConstants::SECOND_PER_HOUR;
constexpr int Day = GameConstants::SECOND_PER_DAY;

// The position is the day number that callers pass, so the order must stay Sunday first. Each
// entry is also the stem of a second id: with "_SHORT" added, entry 0 becomes
// "STRING_CODE_SUNDAY_SHORT".
constexpr std::array WeekdayIds = {"STRING_CODE_SUNDAY",    "STRING_CODE_MONDAY",   "STRING_CODE_TUESDAY",
                                   "STRING_CODE_WEDNESDAY", "STRING_CODE_THURSDAY", "STRING_CODE_FRIDAY",
                                   "STRING_CODE_SATURDAY"};

std::string TextOf(std::string_view id)
{
    return StringData::GetLocalizedString(id);
}

std::string WeekdayText(int day, std::string_view idSuffix)
{
    // A day outside 0 to 6 gives an empty text; 7 does not wrap round to Sunday.
    return day >= 0 && day < int(WeekdayIds.size()) ? TextOf(Concat(WeekdayIds[day], idSuffix)) : "";
}

std::string EnemyName(std::string_view name, std::string_view formatId)
{
    // The whole name, underscore included, fills the placeholder of the localised format. Any
    // other name comes back unchanged, without the escaping that the level-and-name functions
    // apply.
    return name.starts_with('_') ? StringData::FormatLocalizedString(formatId, name) : std::string(name);
}

std::string DaysText(int seconds)
{
    // Whole days only. With 86,400 seconds to a day, 180,000 gives 2 and the remaining two hours
    // are dropped.
    return Concat(seconds / Day, TextOf("STRING_CODE_DAY"));
}

/// In its one or two largest units. Any part of the first minute counts as a whole one.
std::string DurationText(int seconds)
{
    // From one day up the hours are left out, so this branch has to come before the one for hours.
    if (seconds >= Day)
        return DaysText(seconds);
    const std::string minute = TextOf("STRING_CODE_MINUTE");
    // The minutes stay even when they are zero: 3,600 seconds reads as 1 hour 0 minutes, and 3,660
    // as 1 hour 1 minute.
    if (seconds >= Hour)
        return Format("{0}{1} {2}{3}", seconds / Hour, TextOf("STRING_CODE_HOUR"), seconds % Hour / Minute, minute);
    // Zero and negative counts give 0, 1 to 59 seconds give 1, and from there the division rounds
    // down, so 119 seconds is still 1 minute.
    return Concat(seconds <= 0 ? 0 : Math::Max(1, seconds / Minute), minute);
}

/// The picture of a count below one minute.
std::string_view SecondsPicture(StringData::TIME_FORMAT format)
{
    using enum StringData::TIME_FORMAT;
    // These are number pictures, not patterns with placeholders: the digits of the count fill the
    // zeros from the right, so 7 in "0:00:00" becomes "0:00:07". That is right only below 60,
    // since nothing carries from seconds into minutes.
    switch (format) {
    case DAY:
    case HOUR: return "0:00:00";
    case MINUTE: return "0:00";
    case HH_MM_SS:
    case DD_HH_MM_SS: return "00:00:00";
    case MM_SS: return "00:00";
    default: return "0";
    }
}

/// The pattern of a count below one hour, for minutes and seconds.
std::string_view MinutesPattern(StringData::TIME_FORMAT format)
{
    using enum StringData::TIME_FORMAT;
    // Used from one minute up to one hour, so the hour field can be a fixed zero. MINUTE and NONE
    // take the default, where the minutes are not padded.
    switch (format) {
    case DAY:
    case HOUR: return "0:{0:00}:{1:00}";
    case HH_MM_SS:
    case DD_HH_MM_SS: return "00:{0:00}:{1:00}";
    case MM_SS: return "{0:00}:{1:00}";
    default: return "{0}:{1:00}";
    }
}

} // namespace

std::string StringData::FormatNumberWithCommaString(const FormatArgument& number)
{
    // The grouping sign is the one set for the current language, so it is not a comma everywhere.
    return ToText(number, "n0");
}

std::string StringData::FormatItemCount(int iAmount)
{
    return Format("x{0:N0}", iAmount);
}

std::string StringData::FormatBMShopItemPrice(int iPriceValue)
{
    // Korean fonts draw a backslash as the won sign.
    return Format("\\ {0:N0}", iPriceValue);
}

std::string StringData::FormatUpgradeString(int iGrade)
{
    // A grade of zero or less shows nothing at all, while 3 gives "+3".
    return iGrade < 1 ? "" : Concat('+', iGrade);
}

std::string StringData::FormatExpRate(float fExpRate)
{
    // The rate is a fraction, and up to two decimals show only where they are needed: 0.5 gives
    // "50%" and 0.125 gives "12.5%".
    return Format("{0:0.##}%", fExpRate * 100);
}

std::string StringData::FormatPercent(float fPersent)
{
    // Cut off, not rounded: 0.999 gives "(99%)", so a share just short of the whole does not read
    // as 100.
    return Format("({0}%)", Math::TruncateToInt(fPersent * 100));
}

std::string StringData::FormatEntryCount(int iRemainCount, int iMaxCount)
{
    return Format("({0}/{1})", iRemainCount, iMaxCount);
}

std::string StringData::FormatProgressCount(int iCurCount, int iMaxCount)
{
    return Format("{0}/{1}", iCurCount, iMaxCount);
}

std::string StringData::FormatBuyCount(int iBuyCount)
{
    return FormatLocalizedString("STRING_CODE_TODAY_PURCHASE_COUNT", iBuyCount);
}

std::string StringData::FormatLevel(int iLevel)
{
    return Concat(TextOf(LEVEL_PREFIX), iLevel);
}

std::string StringData::FormatLevelString(int iLevel)
{
    return FormatLevel(iLevel);
}

std::string StringData::FormatLevelSizedString(int iLevel, int iLvSize)
{
    // The size tag closes before the number, so only the prefix is resized and the level keeps the
    // size of the text around it.
    return Format("<size={2}>{0}</size>{1}", TextOf(LEVEL_PREFIX), iLevel, iLvSize);
}

std::string StringData::FormatLevelColoredString(int iLevel, std::string_view szColorCode)
{
    return Format("<color={1}>{0}</color>", FormatLevel(iLevel), szColorCode);
}

std::string StringData::FormatUserLevelName(int iLevel, std::string_view szName)
{
    // The name is put on one line and then escaped, so that tags or line breaks in it cannot alter
    // the label. Only the level carries the colour.
    return Format("{0} {1}", ColorSetData::FormatStringWithColorTag("cUserLevel", FormatLevel(iLevel)),
                  RichText::Escape(RichText::OneLine(szName)));
}

std::string StringData::FormatUserLevelNameWithForceColor(int iLevel, std::string_view szName, std::string_view color)
{
    return Format("{0} {1}", FormatLevelColoredString(iLevel, color), RichText::Escape(RichText::OneLine(szName)));
}

std::string StringData::FormatGuildLevelName(int iLevel, std::string_view szName)
{
    return Format("{0} {1}", ColorSetData::FormatStringWithColorTag("cGuildLevel", FormatLevel(iLevel)),
                  RichText::Escape(RichText::OneLine(szName)));
}

std::string StringData::GetUserLevelLimit(int iLevel)
{
    return FormatLocalizedString("STRING_CODE_AVAILABLE_WHEN_USER_LEVEL", iLevel);
}

std::string StringData::FormatArenaEnemyName(std::string_view szName)
{
    return EnemyName(szName, FORMAT_ARENA_TRAINER_NAME);
}

std::string StringData::FormatRiftEnemyName(std::string_view szName)
{
    return EnemyName(szName, FORMAT_RIFT_TRAINER_NAME);
}

std::string StringData::FormatTimeCount(int iSecond, TIME_FORMAT eFormat)
{
    // Negative counts take this branch too, as no lower bound is checked.
    if (iSecond < Minute)
        return ToText(iSecond, SecondsPicture(eFormat));
    // 125 seconds gives "02:05" as MM_SS and "2:05" as NONE.
    if (iSecond < Hour)
        return Format(MinutesPattern(eFormat), iSecond / Minute, iSecond % Minute);

    const bool padsHours = eFormat == TIME_FORMAT::HH_MM_SS || eFormat == TIME_FORMAT::DD_HH_MM_SS;
    // The hours are not capped at 24, so a caller that wants days apart must pass only the
    // remainder of the day.
    const auto clock = [&](int seconds) {
        const char* pattern = padsHours ? "{0:00}:{1:00}:{2:00}" : "{0}:{1:00}:{2:00}";
        return Format(pattern, seconds / Hour, seconds % Hour / Minute, seconds % Minute);
    };
    // HOUR and HH_MM_SS stay a clock however long the time is: 90,000 seconds gives "25:00:00".
    // Below a day every format ends here, so even MM_SS shows hours once there is one.
    if (iSecond < Day || eFormat == TIME_FORMAT::HOUR || eFormat == TIME_FORMAT::HH_MM_SS)
        return clock(iSecond);
    // 90,061 seconds as DD_HH_MM_SS is one day followed by "01:01:01"; the remaining formats show
    // the day count alone.
    return eFormat == TIME_FORMAT::DD_HH_MM_SS ? DaysText(iSecond) + " " + clock(iSecond % Day) : DaysText(iSecond);
}

std::string StringData::FormatTimePast(int iSecond, bool bTimeOnly)
{
    const std::string duration = DurationText(iSecond);
    return bTimeOnly ? duration : FormatLocalizedString("STRING_CODE_FORMAT_BEFORE_TIME", duration);
}

std::string StringData::FormatTimeRemain(int iSecond, bool bTimeOnly)
{
    const std::string duration = DurationText(iSecond);
    return bTimeOnly ? duration : FormatLocalizedString("STRING_CODE_FORMAT_REMAIN_TIME", duration);
}

std::string StringData::FormatChatTimePast(int iSecond)
{
    // Each branch words a single unit, rounded down, so 7,199 seconds counts as 1 hour. Times
    // under a minute, negative ones included, share one text without a number.
    if (iSecond < Minute)
        return TextOf("STRIING_CODE_GUILD_CHAT_TIME");
    if (iSecond < Hour)
        return FormatLocalizedString("STRIING_CODE_GUILD_CHAT_TIME_1", iSecond / Minute);
    if (iSecond < Day)
        return FormatLocalizedString("STRIING_CODE_GUILD_CHAT_TIME_2", iSecond / Hour);
    return FormatLocalizedString("STRIING_CODE_GUILD_CHAT_TIME_4", iSecond / Day);
}

std::string StringData::GetTextDayOfWeek(int iDayOfWeek)
{
    return WeekdayText(iDayOfWeek, "");
}

std::string StringData::GetTextDayOfWeekShort(int iDayOfWeek)
{
    return WeekdayText(iDayOfWeek, "_SHORT");
}

} // namespace orvex
