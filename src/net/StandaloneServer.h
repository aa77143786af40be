#pragma once

#include "foundation/SingletonComponent.h"
#include "net/legacy/Records.h"

namespace orvex {

/// A developer option: the game played against replies that the client builds itself (`NetworkManager`). The instance
/// in the login scene holds the account to play with. Main thread only.
class StandaloneServer final : public SingletonComponent<StandaloneServer> {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    struct AccountInfo {
        static void Describe(Type<AccountInfo>& type);

        std::string szNickName;
        int iExp = 0, iStamina = 0, iGold = 0, iDia = 0, iHonor = 0, UserNo = 0, GuildPoint = 0;
    };

    struct DeckInfo {
        static void Describe(Type<DeckInfo>& type);

        /// Counted from 1.
        int iDeckNo = 0;
        /// In slot order. Offline, a hero's unique id is its id in the hero table.
        List<int64_t> arrlCharUIDs;
    };

    struct TitanframeInfo {
        static void Describe(Type<TitanframeInfo>& type);

        int iTitanframeId = 0;
        bool bEquip = false;
    };

    static void Describe(Type<StandaloneServer>& type);

    // None of these creates the instance.
    /// From the offline login until the next log-out.
    static bool isStandaloneMode() { return s_bStandaloneMode; }
    static bool isLogDamageMeter() { return IsInstantiated() && Instance()->m_bLogDamageMeter; }
    static bool isLogNormalAttack() { return IsInstantiated() && Instance()->m_bLogNormalAttack; }
    static bool isLogPlay() { return IsInstantiated() && Instance()->m_bLogPlay; }

    /// Logs the test account in and leaves the login scene. The tables must be loaded.
    void Send_Req_Login() { Recv_Rpy_Login(userAccountInfo); }
    void Recv_Rpy_Login(const AccountInfo& stAccountInfo);
    /// The login without its change of scene.
    void ApplyTestAccount(const AccountInfo& stAccountInfo);
    void LogOut() { s_bStandaloneMode = false; }

    AccountInfo userAccountInfo;
    List<legacy::sCard> userCharacterInfo;
    List<DeckInfo> userDeckInfo;
    int currentDeckNo = 0;
    List<legacy::sItem> userItemInfo;
    List<TitanframeInfo> listTitanframe;
    /// The heroes of the league's opponents.
    List<legacy::sCard> listArenaEnemy;
    /// A `TutorialManager::STEP`; 0 plays the first combat.
    int userTotorialStep = 0;
    /// Below 1, a group is drawn at login.
    int shopGroupID = 0, shopHonorGroupID = 0, shopGuildGroupID = 0;

private:
    void OnAwake() override;
    void OnQuit() override;

    void ApplyAttendance() const;
    void ApplyRobots() const;
    void ApplyHeroes();
    void ApplyDecks() const;
    void ApplyShopGroups() const;
    void EnterGame() const;

    bool m_bLogDamageMeter = false, m_bLogNormalAttack = false, m_bLogPlay = false;
    int m_iNewUserAttendId = 1, m_iNewUserAttendDay = 0, m_iNewUserAttendTime = 1;
    int m_iReturnUserAttendId = 51, m_iReturnUserAttendDay = 0, m_iReturnUserAttendTime = 1;
    int m_iExpRefineryLevel = 1;

    static inline bool s_bStandaloneMode = false;
};

} // namespace orvex
