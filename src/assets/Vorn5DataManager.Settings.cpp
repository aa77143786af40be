/*
 * Defines settings that are kept locally, and the accessors over them. Each LocalSetting ties a
 * key to a value; calling it without an argument reads it, and calling it with one writes it.
 * Settings with a fixed key are constants, while those whose key depends on a user, a server or
 * another number are built by a function at each use. Some accessors add what a plain setting
 * lacks: a range check, formatted text, an event after the write, or the search for a quest alert
 * that is due.
 */
#include "tables/Vorn5DataManager.h"

#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "state/UserManager.h"
#include "tables/records/quests/QuestData.h"

namespace orvex {

namespace {

using enum ESettingScope;

bool IsNewcomer()
{
    // Strictly below: a user who has just reached the limit is no newcomer.
    return UserManager::UserLevel().Value() < VornDefines::GUILD_CREATE_LIMIT_USER_LEVEL;
}

bool HasEquippedRobot()
{
    return UserManager::GetEquippedTitanframeId() != 0;
}

const LocalSetting<int> storedLanguage{"KEY_SELECTED_LANGUAGE", DEVICE, ToInt(LANGUAGE::NONE)};
const LocalSetting<bool> guideQuestCompletion{
    .name = "KEY_IS_COMPLETE_GUIDE_QUEST_01", .scope = SERVER_AND_USER, .needsNetwork = true};

LocalSetting<std::string> LastNickName()
{
    // Built at each call, because the server and the user can change. The parts are joined without
    // a separator: server "-1" and user "42" give a key that ends in "-142". The fallback is a
    // function, so its text is not looked up while the setting is being built.
    return {.name = "KEY_LAST_LOGIN_NICKNAME" + Vorn5DataManager::selectedServerId() + Vorn5DataManager::savedUserID(),
            .computeFallback = [] { return StringData::GetLocalizedString("STRING_CODE_NEED_FIRST_LOGIN"); }};
}

LocalSetting<std::string> ServerNickName(int serverGroupId)
{
    // Server group 3 has the key "KEY_SERVER_NICKNAME|3|", where the closing bar ends the number.
    return {Concat("KEY_SERVER_NICKNAME", "|", serverGroupId, "|"), USER};
}

LocalSetting<int> KestrelBook(int heroId)
{
    return {.name = "KEY_KESTREL_BOOK", .scope = SERVER_AND_USER, .suffix = Concat(heroId)};
}

} // namespace

// The device
const LocalSetting<int> Vorn5DataManager::ReservedServerGroupId{"KEY_RESERVED_SERVER_GROUP_ID_2", DEVICE, -1};
// Reads -1 while nothing is stored, which keeps that case apart from a stored 0.
const LocalSetting<int64_t> Vorn5DataManager::ReservedUserGuid{"KEY_RESERVED_USER_GUID_2", DEVICE, -1};
const LocalSetting<std::string> Vorn5DataManager::savedUserID{"KEY_LAST_LOGIN_ID", DEVICE};
// This id and savedUserID above are both part of the nickname's key: changing either one makes
// savedUserNickName read another entry.
const LocalSetting<std::string> Vorn5DataManager::selectedServerId{"KEY_SELECTED_SERVER_ID", DEVICE, "-1"};
const LocalSetting<bool> Vorn5DataManager::IsNeedSendRestoreAccount{"KEY_NEED_SEND_RESTORE_ACCOUNT", DEVICE};
const LocalSetting<bool> Vorn5DataManager::IsLoginWithGCID{"KEY_IS_LOGIN_GCID", DEVICE};

// Options
const LocalSetting<bool> Vorn5DataManager::isStoryAlwaysOn{
    .name = "KEY_STORY_ALWAYS_ON", .scope = SERVER_AND_USER, .onSaved = &s_onStoryAlwaysOn};
// Just the address of the notified object is taken, so it need not be constructed before this
// setting.
const LocalSetting<bool> Vorn5DataManager::isBloomOn{
    .name = "KEY_BLOOM_ON", .scope = SERVER_AND_USER, .onSaved = &s_onBloomOn};
const LocalSetting<bool> Vorn5DataManager::isNoticePushOn{
    .name = "KEY_NOTICE_PUSH", .scope = SERVER_AND_USER, .fallback = true, .onSaved = &s_onNoticePush};
const LocalSetting<bool> Vorn5DataManager::isGamePushOn{
    .name = "KEY_GAME_PUSH", .scope = SERVER_AND_USER, .fallback = true, .onSaved = &s_onGamePush};
// The function itself is passed and not its result, so the user's level is not asked for while the
// statics are being constructed.
const LocalSetting<bool> Vorn5DataManager::isIdleSuggestionOn{.name = "KEY_IDLE_SUGGESTION",
                                                              .scope = SERVER_AND_USER,
                                                              .computeFallback = IsNewcomer,
                                                              .onSaved = &s_onIdleSuggestion};
const LocalSetting<bool> Vorn5DataManager::isShowAllCombo{
    .name = "KEY_SHOW_ALLCOMBO", .scope = SERVER_AND_USER, .needsNetwork = true, .onSaved = &s_onShowAllCombo};
const LocalSetting<bool> Vorn5DataManager::IsEnter3DLobby{
    .name = "KEY_ENTER_3D_LOBBY", .scope = SERVER_AND_USER, .needsNetwork = true};
const LocalSetting<int> Vorn5DataManager::SavedCameraIndex{"KEY_CAMERA_INDEX", USER_NUMBER};

// Where the player was
const LocalSetting<int> Vorn5DataManager::lastTriedMapID{"KEY_LAST_TRIED_MAP_ID", SERVER_AND_USER};
const LocalSetting<int> Vorn5DataManager::lastTriedMapDifficulty{"KEY_LAST_TRIED_MAP_DIFFICULTY", SERVER_AND_USER};
const LocalSetting<int> Vorn5DataManager::lastTriedTitanframeMapID{"KEY_LAST_TRIED_TITANFRAME_MISSION_ID",
                                                                   SERVER_AND_USER};
const LocalSetting<int> Vorn5DataManager::lastTriedTitanframeMapDifficulty{
    "KEY_LAST_TRIED_TITANFRAME_MISSION_DIFFICULTY", SERVER_AND_USER};
const LocalSetting<int> Vorn5DataManager::lastSavedTitanframeMissionSeries{"KEY_LAST_SAVED_TITANFRAME_MISSION_SERIES",
                                                                           SERVER_AND_USER, -1};
const LocalSetting<int> Vorn5DataManager::lastSavedHellMissionSeries{"KEY_LAST_SAVED_HELLMODE_MISSION_SERIES",
                                                                     SERVER_AND_USER, -1};
// The constant serves as the value to return, not as a second key to look up.
const LocalSetting<std::string> Vorn5DataManager::lastClearedSceneName{"KEY_LAST_CLEARED_SCENE_NAME", SERVER_AND_USER,
                                                                       KEY_LAST_INIT_SCENE_NAME};
const LocalSetting<int> Vorn5DataManager::selectedDeckNo{"KEY_SELECTED_DECK_NO", SERVER_AND_USER};
const LocalSetting<int> Vorn5DataManager::selectedRiftDeckNo{"KEY_SELECTED_RIFT_DECK_NO", SERVER_AND_USER};

// What the player has seen and done
const LocalSetting<bool> Vorn5DataManager::isReceivedGuideQuestTitanframe{
    .name = "KEY_IS_RECEIVE_GUIDE_QUEST_COMPLETE_REWARD_01",
    .scope = SERVER_AND_USER,
    .computeFallback = HasEquippedRobot,
    .needsNetwork = true};
// Holds the experience threshold that CheckShowNewQuestAddedAlert last found due.
const LocalSetting<int> Vorn5DataManager::ShowingNewQuestAlertExp{"KEY_SHOWING_NEW_QUEST_ALERT", SERVER_AND_USER};
const LocalSetting<int> Vorn5DataManager::RiftFreeEnterAlertTime{"KEY_RIFT_FREE_ENTER_KESTREL_ALERT_TIME",
                                                                 SERVER_AND_USER};
const LocalSetting<bool> Vorn5DataManager::ShowRiftNewIcon{"KEY_SHOW_RIFT_NEW_ICON", SERVER_AND_USER};
const LocalSetting<std::string> Vorn5DataManager::NoticeShownTime{"KEY_NOTICE_SHOWN_TIME", SERVER_AND_USER};
const LocalSetting<int> Vorn5DataManager::UserAttendTime{"KEY_ATTENDANCE_TIME", SERVER_AND_USER};
const LocalSetting<int> Vorn5DataManager::NewUserAttendTime{"KEY_NEW_ATTENDANCE_TIME", SERVER_AND_USER};
const LocalSetting<int> Vorn5DataManager::ReturnUserAttendTime{"KEY_RETURN_ATTENDANCE_TIME", SERVER_AND_USER};
const LocalSetting<int> Vorn5DataManager::DailyGachaAdWatchCount{
    .name = "KEY_DAILY_GACHA_AD_WATCH_COUNT", .scope = SERVER_AND_USER_WITH_BAR, .needsNetwork = true};
const LocalSetting<int> Vorn5DataManager::LastGachaADInitTime{
    .name = "KEY_DAILY_GACHA_LAST_INIT_TIME", .scope = SERVER_AND_USER_WITH_BAR, .needsNetwork = true};
const LocalSetting<bool> Vorn5DataManager::IsSurveyComplete{"KEY_CBT_SURVEY_COMPLETE", USER_NUMBER};
const LocalSetting<std::string> Vorn5DataManager::SavedSurveyAnswers{"KEY_CBT_SURVEY_ANSWERS", USER_NUMBER};

LANGUAGE Vorn5DataManager::selectedLanguage()
{
    const auto language = static_cast<LANGUAGE>(storedLanguage());
    // Numbers below KOREAN count as no choice and come back as NONE.
    return language < LANGUAGE::KOREAN ? LANGUAGE::NONE : language;
}

void Vorn5DataManager::selectedLanguage(LANGUAGE value)
{
    storedLanguage(ToInt(value));
}

std::string Vorn5DataManager::savedUserNickName()
{
    return LastNickName()();
}

void Vorn5DataManager::savedUserNickName(std::string value)
{
    LastNickName()(std::move(value));
}

std::string Vorn5DataManager::GetServerNickName(int iServerGroupId)
{
    return ServerNickName(iServerGroupId)();
}

void Vorn5DataManager::SetServerNickName(int iServerGroupId, int iLevel, const std::string& szNickName)
{
    // The level is part of the stored text, so a later read gives the level as it was when the
    // name was saved.
    ServerNickName(iServerGroupId)(StringData::FormatUserLevelName(iLevel, szNickName));
}

bool Vorn5DataManager::isCompleteGuideQuest()
{
    return guideQuestCompletion();
}

void Vorn5DataManager::isCompleteGuideQuest(bool value)
{
    guideQuestCompletion(value);
    // Raised after the write, so that a listener which asks isCompleteGuideQuest gets the new
    // value.
    UserManager::onRefreshHangerOpen.Raise();
}

int Vorn5DataManager::LoadKestrelBook(int iKestrelID)
{
    return KestrelBook(iKestrelID)();
}

void Vorn5DataManager::SaveKestrelBook(int iKestrelID, int iEvolution)
{
    KestrelBook(iKestrelID)(iEvolution);
}

LocalSetting<bool> Vorn5DataManager::ShownNewQuestAlert(int exp)
{
    // One flag per threshold, with the number in front: 300 gives
    // "300KEY_SHOWN_NEW_QUEST_ALERT_EXP".
    return {Concat(exp, "KEY_SHOWN_NEW_QUEST_ALERT_EXP"), SERVER_AND_USER};
}

bool Vorn5DataManager::CheckShowNewQuestAddedAlert()
{
    const int exp = UserManager::UserExp().Value();
    // SetOpenExpList is called only while the list is empty; if it returns false, there is nothing
    // to compare with.
    if (exp == 0 || (QuestData::s_lstNewIconShowExp.IsEmpty() && !QuestData::SetOpenExpList()))
        return false;
    for (const int threshold : QuestData::s_lstNewIconShowExp) {
        // The first match in list order wins. With thresholds 100, 300 and 500, an experience of
        // 350 and the flag for 100 set, 300 is recorded and the answer is true. The flag for 300
        // is not set here, so further calls find the same threshold until it is.
        if (exp >= threshold && !ShownNewQuestAlert(threshold)()) {
            ShowingNewQuestAlertExp(threshold);
            return true;
        }
    }
    return false;
}

} // namespace orvex
