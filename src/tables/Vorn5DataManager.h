#pragma once

#include "foundation/LocalSetting.h"
#include "foundation/Version.h"
#include "tables/DataManager.h"

#include <string>
#include <string_view>

namespace orvex {

class DeckSaveData;
enum class LANGUAGE : int32_t;

/// The game's data singleton: it registers every table, derives what needs several of them, and empties them at
/// log-out. Its static members are the settings and decks that are kept on the device.
class Vorn5DataManager final : public DataManager<Vorn5DataManager> {
public:
    static void Describe(Type<Vorn5DataManager>& type);

    static constexpr int LAYER_DEFAULT = 0;
    static constexpr int LAYER_UI = 5;
    static constexpr int LAYER_PLAYER = 8;
    static constexpr int LAYER_MONSTER = 9;
    static constexpr int LAYER_PROJECTILE = 10;
    static constexpr int LAYER_WALL = 11;
    static constexpr int LAYER_GROUND = 12;
    static constexpr int LAYER_EFFECT = 13;
    static constexpr int LAYER_LOBBYCONTENT = 14;
    static constexpr int LAYER_INGAME_HIGHLIGHT = 15;
    static constexpr int LAYER_INGAME_HIGHLIGHT_UI = 16;
    static constexpr int LAYER_UI_MODEL = 17;

    static Version BundleVersion() { return "1.0.5"; }
    /// The build label that the login screen shows.
    static std::string BuildVersion();
    /// The asset path of a table's file. Safe on any thread.
    static std::string GetTablePath(std::string_view tableName);

    void InitOnApp() override;
    /// A step that fails is logged, skips the later ones and fails the load.
    void PostProcessOnLoadTables() override;
    /// Empties every table. The document databases stay open until they are loaded again.
    void ClearLoadedTable();

    // Local settings: `isBloomOn()` reads one, and `isBloomOn(true)` saves it at once.

    static constexpr const char* MarketName = "Google";
    static constexpr const char* KEY_LAST_INIT_SCENE_NAME = "B2_TUTORIAL_02_003";
    /// Raised with the new value after every set.
    using EventOnBool = Event<bool>;
    static inline EventOnBool s_onStoryAlwaysOn, s_onBloomOn, s_onNoticePush, s_onGamePush, s_onIdleSuggestion,
        s_onShowAllCombo;

    // The device
    static const LocalSetting<int> ReservedServerGroupId;
    static const LocalSetting<int64_t> ReservedUserGuid;
    static const LocalSetting<std::string> savedUserID;
    static const LocalSetting<std::string> selectedServerId;
    static const LocalSetting<bool> IsNeedSendRestoreAccount;
    static const LocalSetting<bool> IsLoginWithGCID;

    // Options
    static const LocalSetting<bool> isStoryAlwaysOn;
    static const LocalSetting<bool> isBloomOn;
    static const LocalSetting<bool> isNoticePushOn;
    static const LocalSetting<bool> isGamePushOn;
    static const LocalSetting<bool> isIdleSuggestionOn;
    static const LocalSetting<bool> isShowAllCombo;
    static const LocalSetting<bool> IsEnter3DLobby;
    static const LocalSetting<int> SavedCameraIndex;

    // Where the player was
    static const LocalSetting<int> lastTriedMapID;
    static const LocalSetting<int> lastTriedMapDifficulty;
    static const LocalSetting<int> lastTriedTitanframeMapID;
    static const LocalSetting<int> lastTriedTitanframeMapDifficulty;
    static const LocalSetting<int> lastSavedTitanframeMissionSeries;
    static const LocalSetting<int> lastSavedHellMissionSeries;
    static const LocalSetting<std::string> lastClearedSceneName;
    static const LocalSetting<int> selectedDeckNo;
    static const LocalSetting<int> selectedRiftDeckNo;

    // What the player has seen and done
    static const LocalSetting<bool> isReceivedGuideQuestTitanframe;
    static const LocalSetting<int> ShowingNewQuestAlertExp;
    static const LocalSetting<int> RiftFreeEnterAlertTime;
    static const LocalSetting<bool> ShowRiftNewIcon;
    static const LocalSetting<std::string> NoticeShownTime;
    static const LocalSetting<int> UserAttendTime;
    static const LocalSetting<int> NewUserAttendTime;
    static const LocalSetting<int> ReturnUserAttendTime;
    static const LocalSetting<int> DailyGachaAdWatchCount;
    static const LocalSetting<int> LastGachaADInitTime;
    static const LocalSetting<bool> IsSurveyComplete;
    static const LocalSetting<std::string> SavedSurveyAnswers;

    /// The language that the player chose, or `NONE`.
    static LANGUAGE selectedLanguage();
    static void selectedLanguage(LANGUAGE value);
    /// Of the selected server and the saved login id.
    static std::string savedUserNickName();
    static void savedUserNickName(std::string value);
    /// The level and name that the server list shows, or an empty text.
    static std::string GetServerNickName(int iServerGroupId);
    static void SetServerNickName(int iServerGroupId, int iLevel, const std::string& szNickName);
    static bool isCompleteGuideQuest();
    static void isCompleteGuideQuest(bool value);
    /// The evolution at which the hero book last showed a hero.
    static int LoadKestrelBook(int iKestrelID);
    static void SaveKestrelBook(int iKestrelID, int iEvolution);
    /// Whether the alert for the quests that open at this experience has been shown.
    static LocalSetting<bool> ShownNewQuestAlert(int exp);
    /// Whether new quests have opened unannounced. Their threshold is then in `ShowingNewQuestAlertExp`.
    static bool CheckShowNewQuestAddedAlert();

    // Saved decks. Saving nothing does nothing.

    static void SaveClientDeck(int iDeckNo, const Ref<DeckSaveData>& saveData);
    /// For a deck that was never saved: with `bDefault` a default deck, which is then saved; otherwise nothing.
    static Ref<DeckSaveData> LoadClientDeck(int iDeckNo, bool bDefault = true);
    static void DeleteClientDeck(int iDeckNo);
    static void SaveClientRiftDeck(int iDeckNo, const Ref<DeckSaveData>& saveData);
    static Ref<DeckSaveData> LoadClientRiftDeck(int iDeckNo);
    static void DeleteClientRiftDeck(int iDeckNo);

private:
    void OnAwake() override;
    void OnQuit() override;
    void OnLogOut();
};

} // namespace orvex
