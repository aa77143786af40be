// The wording of heroes, stages, rewards, quests and guilds.

#include "foundation/StringData.h"

#include "foundation/ColorSetData.h"
#include "platform/runtime/Text.h"
#include "protocol/chat/Chat.h"
#include "protocol/common/Reward.h"
#include "protocol/guild/GuildRecords.h"
#include "state/UserManager.h"
#include "tables/records/guild/GuildBuffData.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "tables/records/stages/StageDailyDungeonData.h"

namespace orvex {

namespace {

// Given as the id for a guild type or grade that has no case below, and then looked up like any
// other id.
constexpr auto UnknownTextId = "UNKNOWN_TEXT_ID";
constexpr auto QuestNoticeId = "STRING_CODE_QUEST_COMPLETE_NOTICE";
// Some ids are Korean wording rather than codes, here and further down. They are lookup keys, so
// changing a letter changes which text is found.
constexpr auto RobotNameId = "타이탄프레임";

std::string TextOf(std::string_view id)
{
    return StringData::GetLocalizedString(id);
}

// Gives the name of a colour set, not a colour; `ColorSetData` turns it into the tag. A property
// without a case is shown with the white set.
const char* PropertyColorSet(CHARACTER_PROPERTY property)
{
    switch (property) {
    case CHARACTER_PROPERTY::RED: return "cCharPropRed";
    case CHARACTER_PROPERTY::YELLOW: return "cCharPropYellow";
    case CHARACTER_PROPERTY::GREEN: return "cCharPropGreen";
    case CHARACTER_PROPERTY::BLUE: return "cCharPropBlue";
    case CHARACTER_PROPERTY::PINK: return "cCharPropPink";
    case CHARACTER_PROPERTY::BLACK: return "cCharPropNone";
    default: return "cCharPropWhite";
    }
}

// A buff id without a table row still gives the notice, with an empty buff name.
std::string GuildBuffNotice(int buffId, std::string_view nickname)
{
    const auto buff = GuildBuffData::GetTableData(buffId);
    return StringData::FormatLocalizedString(
        "STRING_CODE_GUILD_BUFF_BUY_NOTIFY", ColorSetData::FormatStringWithColorTag("cGuildMemberName", nickname),
        buff ? ColorSetData::FormatStringWithColorTag("cBuffName", TextOf(buff->m_szName)) : "");
}

} // namespace

std::string StringData::KestrelNameWithPropertyColor(const Ref<const KestrelData>& kestrelData)
{
    if (!kestrelData)
        return {};
    return ColorSetData::FormatStringWithColorTag(PropertyColorSet(kestrelData->characterProperty()),
                                                  TextOf(kestrelData->m_szName));
}

// The class of the map picks the wording. The difficulty and colour arguments count for adventure
// maps alone: a daily dungeon brings its own difficulty, and other maps give their bare name. No
// map gives an empty string.
std::string StringData::GetTextMapName(const Ref<const IMapData>& mapData, int iDifficulty, bool bColor)
{
    if (const auto mission = Cast<const MapAdventureData>(mapData))
        return GetTextMissionStageName(mission, DIFFICULTY(iDifficulty), bColor);
    if (const auto daily = Cast<const StageDailyDungeonData>(mapData))
        return GetTextDoWStageName(daily);
    return mapData ? TextOf(mapData->m_szName) : "";
}

std::string StringData::GetTextMissionStageName(const Ref<const MapAdventureData>& mapData, DIFFICULTY eDiff,
                                                bool bColor)
{
    if (!mapData)
        return {};
    // Line breaks in the stage name are taken out to keep the title on one line. Area number 3 and
    // stage 5 end it with "(3-5)", which is yellow when colour is asked for.
    return Format(bColor ? "[{0}] {1} (<color=#FFFF00>{2}</color>)" : "[{0}] {1} ({2})",
                  GetTextMissionDifficulty(eDiff, bColor), Text::Replace(TextOf(mapData->m_szName), "\n", ""),
                  GetTextMissionAreaStageNum(mapData));
}

std::string StringData::GetTextMissionDifficulty(DIFFICULTY eDiff, bool bColor)
{
    // Used for the two upper difficulties. The default below does not go through it, so the easy
    // name has no colour tag even when `bColor` is set.
    const auto colored = [&](std::string_view id, std::string_view color) {
        return bColor ? Format("<color={0}>{1}</color>", color, TextOf(id)) : TextOf(id);
    };
    // Players know each difficulty by a name one step milder than the code's.
    switch (eDiff) {
    case DIFFICULTY::HELL: return colored("STRING_CODE_MISSION_DIFFICULTY_HARD_NAME", "#D20000");
    case DIFFICULTY::HARD: return colored("STRING_CODE_MISSION_DIFFICULTY_NORMAL_NAME", "#DB00FF");
    default: return TextOf("STRING_CODE_MISSION_DIFFICULTY_EASY_NAME");
    }
}

std::string StringData::GetTextDoWStageName(const Ref<const StageDailyDungeonData>& mapData)
{
    if (!mapData)
        return {};
    // The day comes from the table row as an enum and is passed on as its number. The difficulty,
    // unlike that of a mission, is a plain number set into a text.
    return Format("[{0}] {1} ({2})", GetTextDayOfWeekShort(ToInt(mapData->m_eDailyNo)), TextOf(mapData->m_szName),
                  GetTextDailyMapDifficulty(mapData->m_iDifficulty, false));
}

std::string StringData::GetTextDailyMapDifficulty(int iDifficulty, bool /*bColor*/)
{
    return FormatLocalizedString("STRING_CODE_DOW_DIFFICULTY", iDifficulty);
}

std::string StringData::GetTextMissionAreaStageName(const Ref<const MapAdventureData>& mapData)
{
    // The number stands on a line above the name, whose own line breaks are kept here, unlike in
    // `GetTextMissionStageName`.
    return mapData ? GetTextMissionAreaStageNum(mapData) + "\n" + TextOf(mapData->m_szName) : "";
}

std::string StringData::GetTextMissionAreaStageNum(const Ref<const MapAdventureData>& mapData)
{
    // The area number comes from a method of the record, made for stage names, while the stage is
    // its plain field. Both mission titles rely on this form, so a change here shows in each.
    return mapData ? Format("{0}-{1}", mapData->GetAreaNumberForStageName(), mapData->m_iStage) : "";
}

// The difficulty arrives as a number and is cast without a range check; one that is neither HARD
// nor HELL reads as easy. The name goes into the title without colour tags.
std::string StringData::FormatStageClearRewardTitle(int iAreaNo, int iDiff)
{
    return FormatLocalizedString("STRING_CODE_STAGE_CLEAR_REWARD_TITLE", iAreaNo,
                                 GetTextMissionDifficulty(DIFFICULTY(iDiff), false));
}

std::string StringData::FormatStageClearRewardDesc(int iAreaNo, int iStageNo, int iDiff)
{
    return FormatLocalizedString("STRING_CODE_STAGE_CLEAR_REWARD_DESC", iAreaNo, iStageNo,
                                 GetTextMissionDifficulty(DIFFICULTY(iDiff), false));
}

// Just these three modes have a name; others give an empty string, which callers must be ready to
// show.
std::string StringData::GetAdventurePlayModeName(PLAY_MODE ePlayMode)
{
    switch (ePlayMode) {
    case PLAY_MODE::MISSION: return TextOf("미션");
    case PLAY_MODE::DAY_OF_WEEK: return TextOf("요일 던전");
    case PLAY_MODE::TOWER: return TextOf("무한의 탑");
    default: return {};
    }
}

std::string StringData::GetMissionTeamName(int iDeckNo)
{
    // Decks count from 0 but the ids from 1, so deck 0 takes the text of team 1. A number outside
    // 0 to 2 gives an empty string.
    switch (iDeckNo) {
    case 0: return TextOf("STRING_CODE_MISSION_1_TEAM_NAME");
    case 1: return TextOf("STRING_CODE_MISSION_2_TEAM_NAME");
    case 2: return TextOf("STRING_CODE_MISSION_3_TEAM_NAME");
    default: return {};
    }
}

std::string StringData::GetTextMoneyName(PRICE_TYPE eType)
{
    // The ids do not all follow the enumerators: GUILD_COIN is looked up as GUILD_EMBLEM, and the
    // two DIM_RIFT types drop the DIM. A type without a case gives an empty string, which
    // `GetTextFromReward` takes as nothing to show.
    switch (eType) {
    case PRICE_TYPE::ITEM: return TextOf("STRING_CODE_MONEY_ITEM");
    case PRICE_TYPE::STAMINA: return TextOf("STRING_CODE_MONEY_STAMINA");
    case PRICE_TYPE::GOLD: return TextOf("STRING_CODE_MONEY_GOLD");
    case PRICE_TYPE::CRYSTAL: return TextOf("STRING_CODE_MONEY_CRYSTAL");
    case PRICE_TYPE::HONOR: return TextOf("STRING_CODE_MONEY_HONOR");
    case PRICE_TYPE::FRIEND_POINT: return TextOf("STRING_CODE_MONEY_FRIEND_POINT");
    case PRICE_TYPE::USER_EXP: return TextOf("STRING_CODE_MONEY_USER_EXP");
    case PRICE_TYPE::R_COIN: return TextOf("STRING_CODE_MONEY_R_COIN");
    case PRICE_TYPE::GUILD_COIN: return TextOf("STRING_CODE_MONEY_GUILD_EMBLEM");
    case PRICE_TYPE::PIECE_POINT: return TextOf("STRING_CODE_MONEY_PIECE_POINT");
    case PRICE_TYPE::TITANFRAME_STAMINA: return TextOf("STRING_CODE_MONEY_TITANFRAME_STAMINA");
    case PRICE_TYPE::DIM_RIFT_POINT: return TextOf("STRING_CODE_MONEY_RIFT_POINT");
    case PRICE_TYPE::DIM_RIFT_PENERGY: return TextOf("STRING_CODE_MONEY_RIFT_PENERGY");
    default: return {};
    }
}

std::string StringData::GetTextMoneyName(ERewardType eType)
{
    // A currency has the same number as a reward and as a price. Items and R-coins are no currency rewards.
    const auto currency = PRICE_TYPE(eType);
    return currency == PRICE_TYPE::ITEM || currency == PRICE_TYPE::R_COIN ? "" : GetTextMoneyName(currency);
}

std::string StringData::GetTextFromReward(const S_REWARD& rewardInfo)
{
    const auto type = ERewardType(rewardInfo.RewardType());
    std::string name;
    // An item is named by its table row, found by the reward's id. Other types are named by
    // currency, except for the two rift types: they have a currency name but are left without a
    // text here.
    if (type == ERewardType::RW_ITEM) {
        if (const auto item = ItemData::GetTableData(rewardInfo.RewardId()))
            name = TextOf(item->m_szName);
    } else if (type != ERewardType::RW_DIM_RIFT_POINT && type != ERewardType::RW_DIM_RIFT_PENERGY) {
        name = GetTextMoneyName(type);
    }
    // A name "Gold" with a count of 500 gives "Gold x500". Without a name, as for an unknown item,
    // the whole text is empty rather than a bare count.
    return name.empty() ? "" : Format("{0} x{1}", name, rewardInfo.RewardCount());
}

std::string StringData::GetTextTitanframeSummonCount(int iCount)
{
    const std::string name = TextOf(RobotNameId);
    // Below 1 the name stands alone and the user's maximum is not read. A count of 2 with a
    // maximum of 5 adds " (2/5)".
    if (iCount < 1)
        return name;
    return Format("{0} ({1}/{2})", name, iCount, UserManager::UserMaxTitanframeSummon().Value());
}

std::string StringData::GetTextQuestReNotice(QUEST_TYPE eQuestType)
{
    // Two lookups: the type's own name first, then the notice sentence that it is set into.
    const auto notice = [](std::string_view typeId) { return FormatLocalizedString(QuestNoticeId, TextOf(typeId)); };
    switch (eQuestType) {
    case QUEST_TYPE::ACHIEVEMENT: return notice("STRING_CODE_QUEST_TYPE_ACHIEVEMENT");
    case QUEST_TYPE::DAILY: return notice("STRING_CODE_QUEST_TYPE_DAILY");
    case QUEST_TYPE::WEEKLY: return notice("STRING_CODE_QUEST_TYPE_WEEKLY");
    case QUEST_TYPE::AREA_REPEAT: return notice("AREA_REPEAT");
    // A type without a case still gives a notice, with the enum value in the place of the name.
    default: return FormatLocalizedString(QuestNoticeId, eQuestType);
    }
}

std::string StringData::GetTextEventQuestNotice()
{
    return FormatLocalizedString(QuestNoticeId, GetLocalizedString("이벤트 퀘스트"));
}

std::string StringData::GetTextGuildQuestNotice()
{
    return FormatLocalizedString(QuestNoticeId, GetLocalizedString("길드 퀘스트"));
}

std::string StringData::GetEventBuffName(EVENT_BUFF_TYPE eType)
{
    // Names the five kinds of event buff; another value gives an empty string, not the unknown
    // text id used for guilds.
    switch (eType) {
    case EVENT_BUFF_TYPE::ATTACK_UP: return TextOf("STRING_CODE_EVENT_BUFF_ATTACK_UP_NAME");
    case EVENT_BUFF_TYPE::HP_UP: return TextOf("STRING_CODE_EVENT_BUFF_HP_UP_NAME");
    case EVENT_BUFF_TYPE::GOLD_UP: return TextOf("STRING_CODE_EVENT_BUFF_GOLD_UP_NAME");
    case EVENT_BUFF_TYPE::USER_EXP_UP: return TextOf("STRING_CODE_EVENT_BUFF_USER_EXP_UP_NAME");
    case EVENT_BUFF_TYPE::KESTREL_EXP_UP: return TextOf("STRING_CODE_EVENT_BUFF_KESTREL_EXP_UP_NAME");
    default: return {};
    }
}

std::string StringData::GetEnchantSlotName(ENCHANTTYPE eType)
{
    switch (eType) {
    case ENCHANTTYPE::EQUIP: return TextOf("STRING_CODE_ENCHANT_EQUIPUPGRADE");
    case ENCHANTTYPE::SKILL: return TextOf("STRING_CODE_ENCHANT_SKILLUPGRADE");
    case ENCHANTTYPE::KESTREL: return TextOf("STRING_CODE_ENCHANT_KESTRELUPGRADE");
    default: return {};
    }
}

std::string StringData::GetTextGuildType(EGuildType eType)
{
    // A type without a case is looked up under the unknown text id, so the result is whatever the
    // text table gives for that.
    return TextOf(GetTextIDGuildType(eType));
}

// Gives the id and not the text; `GetTextGuildType` does the lookup.
std::string StringData::GetTextIDGuildType(EGuildType eType)
{
    switch (eType) {
    case EGuildType::EGT_NONE: return "STRING_CODE_GUILD_JOIN_TYPE_NONE";
    case EGuildType::EGT_PUBLIC_FREE: return "STRING_CODE_GUILD_JOIN_TYPE_FREE";
    case EGuildType::EGT_PUBLIC_AUTH: return "STRING_CODE_GUILD_JOIN_TYPE_AUTH";
    case EGuildType::EGT_PRIVATE: return "STRING_CODE_GUILD_JOIN_TYPE_PRIVATE";
    default: return UnknownTextId;
    }
}

std::string StringData::GetTextGuildMemberGrade(EGuildMemberGrade eGrade)
{
    return TextOf(GetTextIDGuildMemberGrade(eGrade));
}

// Paired with `GetTextGuildMemberGrade` in the same way: this one chooses the id, the other looks
// it up. A new grade needs a case here, or both fall back to the unknown id.
std::string StringData::GetTextIDGuildMemberGrade(EGuildMemberGrade eGrade)
{
    switch (eGrade) {
    case EGuildMemberGrade::GUILD_MASTER: return "STRING_CODE_GUILD_GRADE_MASTER";
    case EGuildMemberGrade::GUILD_SUB_MASTER: return "STRING_CODE_GUILD_GRADE_SUB_MASTER";
    case EGuildMemberGrade::GUILD_ELITE_MEMBER: return "STRING_CODE_GUILD_GRADE_ELITE_MEMBER";
    case EGuildMemberGrade::GUILD_MEMBER: return "STRING_CODE_GUILD_GRADE_MEMBER";
    default: return UnknownTextId;
    }
}

std::string StringData::FormatGuildWarRecord(int iWin, int iLose, int iDraw)
{
    // Draws are mentioned only when there are some: 3 wins, 1 loss and 0 draws use the text with
    // two numbers, while 2 draws bring in the one with three.
    if (iDraw < 1)
        return FormatLocalizedString("STRING_CODE_GUILD_WAR_RECORD_WIN_LOSE", iWin, iLose);
    return FormatLocalizedString("STRING_CODE_GUILD_WAR_RECORD_WIN_LOSE_DRAW", iWin, iLose, iDraw);
}

std::string StringData::GetSystemChatString(EGuildChatLogType type, std::string_view nickname, std::string_view message)
{
    using enum EGuildChatLogType;
    switch (type) {
    // The Korean sentence is itself the key of the lookup, with "{0}" as the place for the
    // nickname.
    case SYSTEM_CHAT_JOIN: return FormatLocalizedString("[{0}]님이 길드에 가입 하였습니다.", nickname);
    case SYSTEM_CHAT_LEAVE: return FormatLocalizedString("[{0}]님이 길드에서 탈퇴 하였습니다.", nickname);
    case SYSTEM_CHAT_BAN: return FormatLocalizedString("[{0}]님이 길드에서 추방 되었습니다.", nickname);
    case GUILD_BUFF_BUY_ATTCK:
    case GUILD_BUFF_BUY_HP:
    case GUILD_BUFF_BUY_GOLD:
    case GUILD_BUFF_BUY_USEREXP:
    // The buff id is the distance from GUILD_BUFF_BUY_ATTCK plus 1: that type gives 1, and one
    // numbered two above it gives 3. The numbers of these five types must therefore keep step with
    // the ids in the buff table.
    case GUILD_BUFF_BUY_KESTRELEXP: return GuildBuffNotice(ToInt(type) - ToInt(GUILD_BUFF_BUY_ATTCK) + 1, nickname);
    case GUILD_QUEST_START: return TextOf("STRING_CODE_GUILD_QUEST_START_CHAT");
    // Other types show the message as it came, and the nickname is not used.
    default: return std::string(message);
    }
}

std::string StringData::LocalizedCountryNameString(Country eCountry)
{
    // The country's number is padded to four digits to form the id, so 82 looks up
    // "STRING_CODE_COUNTRY_NAME_0082".
    return TextOf(Format("STRING_CODE_COUNTRY_NAME_{0:0000}", ToInt(eCountry)));
}

std::string StringData::GetCountryName(int iCountryCode)
{
    static const List<std::string> names = {"Global", "대한민국", "America"};
    // The code is an index into this fixed list, whose names do not change with the language: 1
    // gives the second entry. A code past the end is shown as its number, so 7 gives "7".
    return names.Get(iCountryCode, ToText(iCountryCode));
}

} // namespace orvex
