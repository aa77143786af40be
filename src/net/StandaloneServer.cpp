/*
 * Logs a test account in without a server: the values held by the component are copied into
 * `UserManager`, the decks and the server's clock, and play then goes on to the tutorial or the
 * lobby. `Send_Req_Login` leads to `Recv_Rpy_Login`, which applies the account, opens the play log
 * and changes scene, in that order. Within `ApplyTestAccount` the clock starts before the steps
 * that read it, and heroes are added before the decks that name them. The static offline flag goes
 * up there and comes down at log-out, at quit and at shutdown.
 */
#include "net/StandaloneServer.h"

#include "assets/DeckSaveData.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "foundation/LogManager.h"
#include "foundation/VornDefines.h"
#include "net/facade/Facade.h"
#include "platform/scene/Engine.h"
#include "protocol/robot/RobotRecords.h"
#include "protocol/shop/PieceShop.h"
#include "startup/EngineManager.h"
#include "startup/LoadingScene.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/shops/ShopGroupData.h"

namespace orvex {

REFLECT(legacy::sCard)
{
    FIELDS(nCard_UID, iCard_PID, iGradePoint, iExp, iEvolution, byWeapon, byHelMet, bySuit, byBoots, byGlove);
    FIELDS(byAccessory, Skill1Lv, Skill2Lv, Skill3Lv, Skill4Lv, Skill5Lv, Skill6Lv, fHp, iEnergy, iEnergyTime);
}

REFLECT(legacy::sItem)
{
    FIELDS(nItemUID, iItemID, iItemCount);
}

REFLECT(StandaloneServer::AccountInfo)
{
    FIELDS(szNickName, iExp, iStamina, iGold, iDia, iHonor, UserNo, GuildPoint);
}

REFLECT(StandaloneServer::DeckInfo)
{
    FIELDS(iDeckNo, arrlCharUIDs);
}

REFLECT(StandaloneServer::TitanframeInfo)
{
    FIELDS(iTitanframeId, bEquip);
}

REFLECT(StandaloneServer, Component)
{
    FIELDS(userAccountInfo, userCharacterInfo, userDeckInfo, currentDeckNo, userItemInfo, listTitanframe);
    FIELDS(listArenaEnemy, userTotorialStep, m_bLogDamageMeter, m_bLogNormalAttack, m_bLogPlay);
    FIELDS(shopGroupID, shopHonorGroupID, shopGuildGroupID, m_iExpRefineryLevel);
    FIELDS(m_iNewUserAttendId, m_iNewUserAttendDay, m_iNewUserAttendTime);
    FIELDS(m_iReturnUserAttendId, m_iReturnUserAttendDay, m_iReturnUserAttendTime);
}

namespace {

constexpr int RobotSummons = 3;
constexpr int MissionDecks = 3;

/// Starts the server's clock, nine hours behind the device's, and returns its reading.
int64_t StartClock()
{
    // Seconds count from 09:00 on 1 January 1970, so a device that reads 10:00 on that day gives
    // 3600.
    const auto now = static_cast<int64_t>((DateTime::Now() - DateTime(1970, 1, 1, 9, 0, 0)).totalSeconds());
    OrvexRPGNetwork::SetServerTime(static_cast<int>(now));
    return now;
}

void ApplyAccount(const StandaloneServer::AccountInfo& account, int64_t now)
{
    UserManager::UserNo().Value(account.UserNo);
    UserManager::UserUniqueID(account.szNickName);
    UserManager::SetUserName(account.szNickName);

    UserManager::UserExp().Value(account.iExp);
    UserManager::staminaServer(account.iStamina);
    UserManager::titanframeStaminaServer(account.iStamina);
    UserManager::goldServer(account.iGold);
    UserManager::crystalServer(account.iDia);
    // The Apply calls take no argument, so the server-side values above have to be set before
    // them.
    UserManager::ApplyUserStamina();
    UserManager::ApplyUserTitanframeStamina();
    UserManager::ApplyUserGold();
    UserManager::ApplyUserCrystal();
    UserManager::UserHonor().Value(account.iHonor);

    UserManager::SetStaminaRefillTime(static_cast<int>(static_cast<float>(now) + 300.0f));
    UserManager::SetTitanframeStaminaRefillTime(static_cast<int>(static_cast<float>(now) + 600.0f));
    UserManager::UserGuildCoin().Value(account.GuildPoint);
}

// The shop's table type is the template argument, so each shop draws over the size of its own
// table. A group of 3 stays 3, while 0 or -1 leads to a draw.
template <class GroupTable>
int GroupOrDrawn(int group)
{
    return group >= 1 ? group : facade::DrawShopGroup(GroupTable::dataDictionary().Count());
}

} // namespace

// Until `OnQuit` takes this handler off again, a log-out raised by `EngineManager` ends offline
// mode.
void StandaloneServer::OnAwake()
{
    EngineManager::onLogOut.Add(this, &StandaloneServer::LogOut);
}

void StandaloneServer::OnQuit()
{
    // Taken off first, so that the event keeps no pointer to an object that is going away. The
    // flag cleared next is static and would otherwise outlive the instance.
    EngineManager::onLogOut.RemoveAll(this);
    LogOut();
}

void StandaloneServer::Recv_Rpy_Login(const AccountInfo& stAccountInfo)
{
    ApplyTestAccount(stAccountInfo);
    LogManager::OpenPlayLog();
    EnterGame();
}

void StandaloneServer::ApplyTestAccount(const AccountInfo& stAccountInfo)
{
    // Raised before anything else, so that code reached from the steps below finds offline mode on
    // when it asks.
    s_bStandaloneMode = true;
    UserManager::Instance()->LogOut();

    // The clock is started while the argument is worked out, ahead of every step here.
    // `ApplyRobots` and `ApplyShopGroups` later stamp their update times from it.
    ApplyAccount(stAccountInfo, StartClock());
    UserManager::SetPieceChestInfo(facade::OfflinePieceShop());
    ApplyAttendance();
    UserManager::ExpRefineryLevel().Value(m_iExpRefineryLevel);
    ApplyRobots();
    // Has to run before `ApplyDecks`: it gives the heroes the unique ids by which the decks refer
    // to them.
    ApplyHeroes();
    ApplyDecks();
    for (const legacy::sItem& item : userItemInfo)
        UserManager::SetItem(item);
    // The count comes first: a locked deck cannot be selected.
    UserManager::UserMissionDeckCount().Value(MissionDecks);
    AdventureDeck::CurrentDeckNo(currentDeckNo);
    ApplyShopGroups();

    UserManager::CreateBasicQuests(QuestData::RESET::NONE);
    UserManager::CreateBasicQuests(QuestData::RESET::WEEKLY);
    UserManager::ClearDailyQuestInfo();
    UserManager::ClearWeekQuestInfo();
}

void StandaloneServer::ApplyAttendance() const
{
    UserManager::NewUserAttendId().Value(m_iNewUserAttendId);
    UserManager::NewUserAttendDay().Value(m_iNewUserAttendDay);
    UserManager::NewUserAttendTime().Value(m_iNewUserAttendTime);
    UserManager::ReturnUserAttendId().Value(m_iReturnUserAttendId);
    UserManager::ReturnUserAttendDay().Value(m_iReturnUserAttendDay);
    UserManager::ReturnUserAttendTime().Value(m_iReturnUserAttendTime);
}

void StandaloneServer::ApplyRobots() const
{
    // The basic records are made anew before the loop, so that the robots listed for the account
    // are written last and their equip flags stand.
    UserManager::ClearTitanframeInfo();
    UserManager::CreateBasicTitanframeInfo();
    UserManager::UserTitanframeSummon().Value(RobotSummons);
    UserManager::UserMaxTitanframeSummon().Value(RobotSummons);
    UserManager::titanframeRechargeUpdateTime(ServerClock::currentServerTime);

    for (const TitanframeInfo& robot : listTitanframe) {
        auto record = S_TITANFRAME::CreateBuilder();
        record.SetId(robot.iTitanframeId).SetEquip(robot.bEquip);
        record.SetEnergy(0).SetEnergyTime(0).SetEnergyInitTime(0).SetChargeCount(0);
        record.SetEquip1Id(0).SetEquip2Id(0).SetEquip3Id(0).SetEquip4Id(0).SetEquip5Id(0).SetEquip6Id(0);
        UserManager::SetTitanframeInfo(record.Build());
    }
}

// Not const, because the unique ids in `userCharacterInfo` itself are rewritten. A second login
// finds them already equal to the table ids and changes nothing.
void StandaloneServer::ApplyHeroes()
{
    for (legacy::sCard& card : userCharacterInfo) {
        // A row with a unique id of 0 or less is left out; a positive one merely marks the row as
        // in use, since the next line replaces it. A row with unique id 7 and table id 1203
        // becomes hero 1203.
        if (card.nCard_UID <= 0)
            continue;
        card.nCard_UID = card.iCard_PID;
        const Ref<Character> hero = UserManager::AddCharacter(card);
        if (!hero)
            continue;
        hero->SaveGuildRaidHP(1.0f);
        // The first hero added while no leader is set becomes the leader, so the order of the list
        // decides. The offline guild replies read that leader's fields.
        if (UserManager::LeaderKestrelUID() <= 0)
            UserManager::LeaderKestrelUID().Value(card.nCard_UID);
    }
}

void StandaloneServer::ApplyDecks() const
{
    for (const DeckInfo& info : userDeckInfo) {
        // Deck numbers count from 1 and `AddDeck` from 0, so deck 1 is added as 0. A deck without
        // heroes is still added, but is neither filled nor saved.
        const Ref<AdventureDeck> deck = AdventureDeck::AddDeck(info.iDeckNo - 1);
        if (!deck || info.arrlCharUIDs.Count() == 0)
            continue;
        for (int slot = 0; slot < info.arrlCharUIDs.Count(); ++slot)
            deck->SetCharacter(slot, info.arrlCharUIDs[slot]);
        // Saved after the loop, so that the save data are made from the complete deck.
        deck->RequestEditDeck(DeckSaveData::CreateSaveData(deck));
    }
}

void StandaloneServer::ApplyShopGroups() const
{
    UserManager::UserShopGroupID().Value(GroupOrDrawn<ShopGroupData>(shopGroupID));
    UserManager::shopInfoUpdatedTime(ServerClock::currentServerTime);
    UserManager::UserHonorShopGroupID().Value(GroupOrDrawn<HonorShopGroupData>(shopHonorGroupID));
    UserManager::UserGuildShopGroupID().Value(GroupOrDrawn<GuildShopGroupData>(shopGuildGroupID));
}

void StandaloneServer::EnterGame() const
{
    // The first combat is started by the tutorial itself. For any other step the lobby has to be
    // requested here, or the login scene would stay.
    const auto step = TUTORIAL_STEP(userTotorialStep);
    TutorialManager::InitTutorial(step);
    if (step == TUTORIAL_STEP::FIRST_COMBAT)
        TutorialManager::StartStep();
    else
        LoadingScene::RequestSceneAsync(VornDefines::SCENE_NAME_LOBBY);
}

namespace {

// Registered by its construction as a static object. The step is a static method, so it needs no
// instance to exist at shutdown.
const FrameStep restoreDefaults(Phase::Shutdown, "offline server", &StandaloneServer::RestoreDefaults);

} // namespace

void StandaloneServer::RestoreDefaults()
{
    s_bStandaloneMode = false;
}

} // namespace orvex
