/*
 * Keeps the account's robots from their table rows to the character that fights. Basic entries are
 * created first, and server records then replace them or add parts and upgrade times; a parts
 * record without a robot entry is dropped. Completing a robot's heroes marks it as FINISH_COLLECT,
 * and obtaining it makes it READY. The battle robot is built from an entry and held separately for
 * the own account and for a visited one.
 */
#include "state/UserManager.h"

#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "modes/pve/AdventureScene.h"
#include "protocol/robot/RobotRecords.h"
#include "state/character/Character.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/robots/TitanframeOpenData.h"

namespace orvex {

namespace {

using STATE = TitanframeInfo::STATE;

// Three hours, counted from the stored recharge time.
constexpr int SummonRechargeSeconds = 10800;
constexpr int ItemIdSummonRecharge = 20000;
/// The hangar opens with this area's hell difficulty.
constexpr int HangarArea = 1;

// Gives the first match in dictionary order, or null. Where several robots match, that order
// decides.
Ref<TitanframeInfo> FindRobot(auto matches)
{
    for (const auto& [id, robot] : UserManager::DicUserTitanframeInfo()) {
        if (matches(*robot))
            return robot;
    }
    return nullptr;
}

Ref<TitanframeInfo> FirstOwnedRobot()
{
    return FindRobot(std::mem_fn(&TitanframeInfo::IsOwned));
}

bool CanBeObtained(const TitanframeInfo& robot)
{
    return !robot.IsOwned() && UserManager::CheckUserTitanframeKestrels(robot.TitanframeId());
}

/// Marks the robots whose heroes are complete, and counts all that are marked.
int MarkCollectedRobots()
{
    int marked = 0;
    for (const auto& [id, robot] : UserManager::DicUserTitanframeInfo()) {
        // A robot gets its mark before the test below, so one completed just now is included in
        // the count.
        if (CanBeObtained(*robot))
            robot->SetTitanframeState(STATE::FINISH_COLLECT);
        if (robot->m_eState == STATE::FINISH_COLLECT)
            ++marked;
    }
    return marked;
}

Ref<Character> BuildBattleRobot(int id, int totalPartsLevel)
{
    const Ref<Character> robot = Character::CreateTitanframe(id, totalPartsLevel);
    if (robot)
        robot->isPlayerCharacter(true);
    // Stored even when creation failed, so a null result also replaces the robot that was there.
    UserManager::CharTitanframe(robot);
    return robot;
}

} // namespace

Ref<TitanframeInfo> UserManager::GetUserTitanframeInfo(int iTitanframeId)
{
    return DicUserTitanframeInfo().Get(iTitanframeId);
}

void UserManager::userTitanframeUpdateTime(float time)
{
    // The event is raised for a new time value; setting the same one again is silent.
    if (std::exchange(s_userTitanframeUpdateTime, time) != time)
        OnTitanframeUpdate.Raise();
}

void UserManager::CreateBasicTitanframeInfo()
{
    for (const auto& [id, row] : TitanframeData::dataDictionary()) {
        if (const Ref<TitanframeInfo> robot = TitanframeInfo::CreateTitanframeInfo(id))
            DicUserTitanframeInfo().Add(id, robot);
    }
}

void UserManager::SetTitanframeInfo(const S_TITANFRAME& titanframe)
{
    // Replaces the whole entry. Callers that still hold the former object no longer see updates.
    if (const Ref<TitanframeInfo> robot = TitanframeInfo::CreateTitanframeInfo(titanframe))
        DicUserTitanframeInfo().Set(robot->TitanframeId(), robot);
}

void UserManager::SetTitanframePartsInfo(const S_TITANFRAME_PARTS& parts)
{
    // The record names just the part, so the table row has to supply the robot and the kind of
    // part.
    const Ref<const TitanframePartsData> row = TitanframePartsData::GetTableData(parts.PartsId());
    if (const Ref<TitanframeInfo> robot = row ? GetUserTitanframeInfo(row->m_iTitanframeId) : nullptr)
        robot->SetTitanframeParts(row->m_ePartsType, parts);
}

void UserManager::SetTitanframePartsEnchantInfo(const S_TITANFRAME_PARTS_ENCHANT& enchant)
{
    const Ref<const TitanframePartsData> row = TitanframePartsData::GetTableData(enchant.PartsId());
    const Ref<TitanframeInfo> robot = row ? GetUserTitanframeInfo(row->m_iTitanframeId) : nullptr;
    const Ref<TitanframeInfo::PartsInfo> part = robot ? robot->GetPartsIdByParts(enchant.PartsId()) : nullptr;
    // Stops before the part is listed as upgrading, so the list does not get a part whose times
    // could not be stored.
    if (!part)
        return;
    AddUpgradeParts(enchant.PartsId());
    part->SetUpgradeTime(enchant.StartTime(), enchant.EndTime());
}

Ref<TitanframeInfo> UserManager::ObtainTitanframe(int iTitanframeId)
{
    const Ref<TitanframeInfo> robot = GetUserTitanframeInfo(iTitanframeId);
    if (!robot)
        return nullptr;
    // Asked before the new robot counts as owned, or no robot would ever be the first.
    s_bIsTitanframeFirstGet = !FirstOwnedRobot();
    // A robot already owned keeps its state; otherwise obtaining it again would turn an equipped
    // one back to READY.
    if (!robot->IsOwned())
        robot->SetTitanframeState(STATE::READY);
    return robot;
}

void UserManager::ClearTitanframeInfo()
{
    s_iLeaderTitanframeId = 0;
    DicUserTitanframeInfo().Clear();
    s_lstPartsUpgrade.Clear();
    // This time and the recharge time below are written directly. Their setters would raise the
    // update event and work out a new remaining time in the middle of the reset.
    s_userTitanframeUpdateTime = 0;
    s_dateUpdatedTitanframeRechargeTime = {};
    s_fTitanframeRechargeRemainTime = 0;
    s_iTitanframeSummon.Value(0);
    s_iMaxTitanframeSummon.Value(0);
}

void UserManager::UpdateTitanframeEnergy()
{
    bool changed = false;
    // Uses |= so that every robot is updated; a short-circuiting || would skip the rest after the
    // first change. The event is then raised once for all.
    for (const auto& [id, robot] : s_dicUserTitanframeInfo)
        changed |= robot->UpdateTitanframeEnergy();
    if (changed)
        onRefreshTitanframeEnergy.Raise();
}

int UserManager::GetEquippedTitanframeId()
{
    // The equipped robot fights, not merely the first one owned.
    Ref<TitanframeInfo> robot = FindRobot([](const TitanframeInfo& info) { return info.m_eState == STATE::EQUIPPED; });
    // With no robot equipped, the first one owned stands in; 0 means that none is owned.
    if (!robot)
        robot = FirstOwnedRobot();
    return robot ? robot->TitanframeId() : 0;
}

int UserManager::GetDefaultHaveTitanframeSeriesID()
{
    const Ref<TitanframeInfo> robot = FirstOwnedRobot();
    const Ref<const TitanframeData> row = robot ? robot->GetData() : nullptr;
    return row ? row->m_iSeriesID : 0;
}

int UserManager::GetOwnTitanframeCount()
{
    return DicUserTitanframeInfo().Values().CountIf([](const Ref<TitanframeInfo>& robot) { return robot->IsOwned(); });
}

void UserManager::AddUpgradeParts(int iPartsId)
{
    // An unknown part is ignored, and one already listed is not added twice, so a single Remove is
    // enough to take it out.
    if (TitanframePartsData::GetTableData(iPartsId) && !s_lstPartsUpgrade.Contains(iPartsId))
        s_lstPartsUpgrade.Add(iPartsId);
}

void UserManager::RemoveUpgradeParts(int iPartsId)
{
    s_lstPartsUpgrade.Remove(iPartsId);
}

// The battle robot

Ref<Character> UserManager::CharTitanframe()
{
    // While another user is visited, reading and setting both go to the second robot, so the
    // account's own stays as it was. Code that sets a robot must therefore run under the same flag
    // as the code that reads it.
    return isVisitOtherUser ? s_otherUserCharTitanframe : s_charTitanframe;
}

void UserManager::CharTitanframe(const Ref<Character>& character)
{
    (isVisitOtherUser ? s_otherUserCharTitanframe : s_charTitanframe) = character;
}

Ref<Character> UserManager::InitTitanframe(int iTitanframeId)
{
    // Cleared first, so an unknown id leaves no robot at all and not the former one.
    ClearTitanframe();
    const Ref<TitanframeInfo> robot = GetUserTitanframeInfo(iTitanframeId);
    return robot ? BuildBattleRobot(iTitanframeId, robot->EquipPartsTotalLevel()) : nullptr;
}

Ref<Character> UserManager::InitTitanframe()
{
    return InitTitanframe(GetEquippedTitanframeId());
}

Ref<Character> UserManager::TutoTitanframe(int iTitanframeId)
{
    ClearTitanframe();
    // Needs no entry for the robot, so the tutorial can use one the account does not own. The
    // parts level is a fixed constant here.
    return BuildBattleRobot(iTitanframeId, TitanframeData::MAX_TITANFRAME_PARTS);
}

void UserManager::ClearTitanframe()
{
    CharTitanframe(nullptr);
}

// Summons

void UserManager::titanframeRechargeUpdateTime(DateTime time)
{
    if (std::exchange(s_dateUpdatedTitanframeRechargeTime, time) != time)
        UpdateTitanframeRechargeRemainTime();
}

void UserManager::UpdateTitanframeRechargeRemainTime()
{
    const DateTime end = s_dateUpdatedTitanframeRechargeTime.AddSeconds(SummonRechargeSeconds);
    // Held at 0 once the period is over: 4000 seconds after the recharge time 6800 remain, and
    // after 11000 the result is 0.
    s_fTitanframeRechargeRemainTime = std::max(VornDefines::GetRemainTime(end), 0.0f);
}

int UserManager::GetTitanframeSummonRechargeItemCount()
{
    return GetItemCount(ItemIdSummonRecharge);
}

// Checks

bool UserManager::CheckUserTitanframeReady(int iTitanframeId)
{
    const Ref<TitanframeInfo> robot = GetUserTitanframeInfo(iTitanframeId);
    return robot && robot->IsOwned();
}

bool UserManager::CheckUserTitanframeReadyBySeries(int iSeriesID)
{
    return bool(FindRobot([=](const TitanframeInfo& robot) {
        // The table row may be missing, so it is tested before its series is read.
        return robot.IsOwned() && robot.GetData() && robot.GetData()->m_iSeriesID == iSeriesID;
    }));
}

bool UserManager::CheckUserTitanframeKestrels(int iTitanframeId)
{
    if (iTitanframeId < 1)
        return false;
    const std::optional<List<int>> needed = TitanframeOpenData::GetTitanframeOpenKestrelList(iTitanframeId);
    // A robot without a hero list cannot be obtained. The test keeps a missing list from passing
    // as a list of none needed.
    return needed && TitanframeOpenData::GetUserNeedKestrelCount(iTitanframeId) >= needed->Count();
}

bool UserManager::CheckTitanframeEnergy(int iTitanframeId)
{
    const Ref<TitanframeInfo> robot = GetUserTitanframeInfo(iTitanframeId);
    // The least energy itself is enough; a robot that is not owned fails whatever its energy.
    return robot && robot->IsOwned() && robot->TitanframeEnergy() >= VornDefines::HELL_MISSION_ENTRY_LEAST_ENERGY;
}

bool UserManager::CheckHellMissionEntryAvailable(int iSeriesID)
{
    return bool(FindRobot([=](const TitanframeInfo& robot) {
        const Ref<const TitanframeData> row = robot.GetData();
        // A series id below 1 accepts any robot with enough energy. A robot without a table row is
        // not held back by the series either.
        return CheckTitanframeEnergy(robot.TitanframeId()) && (iSeriesID < 1 || !row || row->m_iSeriesID == iSeriesID);
    }));
}

bool UserManager::CheckTitanframeReservable()
{
    return CheckTitanframeReservable(CharTitanframe());
}

bool UserManager::CheckTitanframeReservable(const Ref<Character>& character)
{
    if (!character || character->isSummoned() || character->remainSummonCount() == 0 || character->fCurHP <= 0)
        return false;
    return s_iTitanframeSummon <= 0 || AdventureScene::IsEnterHellMode();
}

TitanframeInfo::STATE UserManager::CheckTitanframeState()
{
    // Runs ahead of the early return, so the robots' states are brought up to date even when an
    // owned robot decides the answer. Calling this therefore changes state.
    const int collected = MarkCollectedRobots();
    if (FirstOwnedRobot())
        return STATE::READY;
    return collected > 0 ? STATE::FINISH_COLLECT : STATE::PROGRESS;
}

EShowStep UserManager::CheckTitanframeHangerOpen()
{
    // Covers both remaining states: heroes still being collected, and a robot complete but not yet
    // obtained. The area condition is asked just when a robot is owned.
    if (CheckTitanframeState() != STATE::READY)
        return EShowStep::UNSUMMONTITANFRAME;
    return CheckHellCondition(HangarArea) ? EShowStep::OPEN : EShowStep::EPICCLOSE;
}

int UserManager::GetTitanframeNewCount()
{
    // Robots marked by an earlier call count again until their state changes, so asking does not
    // use up the number.
    return MarkCollectedRobots();
}

bool UserManager::IsTitanframeNew()
{
    MarkCollectedRobots();
    // Asks afresh whether a robot is unowned with its heroes complete, and does not go by the
    // FINISH_COLLECT mark.
    return bool(FindRobot(CanBeObtained));
}

} // namespace orvex
