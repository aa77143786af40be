/*
 * Tracks a robot's energy, parts and part upgrades between server messages. The factories look up
 * the unlock record, and the constructor at once brings the energy up to the present. Energy is
 * kept as a count plus the server second from which the next point is measured, and
 * `UpdateTitanframeEnergy` moves both on. Parts live in two dictionaries: one holds the part
 * records by id, the other says which id sits in which slot, so finding an equipped part takes a
 * lookup in each.
 */
#include "state/TitanframeInfo.h"

#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "protocol/robot/RobotRecords.h"
#include "state/EnergyCells.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/robots/TitanframeOpenData.h"

namespace orvex {

namespace {

constexpr int FullEnergy = TitanframeData::MAX_TITANFRAME_ENERGY;

DateTime DateOrUnset(int serverSeconds)
{
    return serverSeconds < 1 ? DateTime::MinValue : VornDefines::GetDateTime(serverSeconds);
}

/// The equipped robot leads; until one is known, the first that the server lists does.
void NoteOwnRobot(const S_TITANFRAME& titanframe)
{
    // If robot 4 comes first and is not equipped, it leads until equipped robot 7 arrives. In the
    // opposite order 7 stays, because the leader id is no longer 0.
    if (titanframe.Equip() || UserManager::LeaderTitanframeId() == 0)
        UserManager::SetLeaderTitanframeId(titanframe.Id());
    if (titanframe.Equip() && !Vorn5DataManager::isReceivedGuideQuestTitanframe())
        Vorn5DataManager::isReceivedGuideQuestTitanframe(true);
}

} // namespace

void TitanframeInfo::PartsInfo::SetUpgradeTime(int iStartTime, int iEndTime)
{
    m_dtEnchantStartTime = DateOrUnset(iStartTime);
    m_dtEnchantEndTime = DateOrUnset(iEndTime);
}

TitanframeInfo::PartsInfo::EnchantStats TitanframeInfo::PartsInfo::CheckUpgradeStats() const
{
    // Upgrade progress is not stored but worked out from the two dates at each call, so it turns
    // to COMPLETE by itself once no time remains. One unset date is enough for NONE.
    if (m_dtEnchantStartTime == DateTime::MinValue || m_dtEnchantEndTime == DateTime::MinValue)
        return EnchantStats::NONE;
    return VornDefines::GetRemainTime(m_dtEnchantEndTime) > 0 ? EnchantStats::ENCHANT : EnchantStats::COMPLETE;
}

// Adds one to whatever level is stored, so it should run once per upgrade and not after the
// server's new level has already been applied. Clearing the times afterwards keeps the part from
// reading as COMPLETE again.
void TitanframeInfo::PartsInfo::UpgradeCompletePartsInfo()
{
    SetPartsLevel(m_iPartsLevel + 1);
    SetUpgradeTime(0, 0);
}

TitanframeInfo::TitanframeInfo(int iTitanframeId, Ref<const TitanframeOpenData> openData, int iEnergy, int iEnergyTime,
                               int iChargeCount, STATE eState)
    : m_TitanframeOpenData(std::move(openData)), m_eState(eState), m_iTitanframeId(iTitanframeId), m_iEnergy(iEnergy),
      m_iEnergyTime(iEnergyTime), m_iChargeCount(iChargeCount)
{
    // Adds the points that fell due since the server's energy time. It returns early when nothing
    // is due or the robot is not owned, so the colors still have to be set after it.
    UpdateTitanframeEnergy();
    RefreshEnergyColors();
}

Ref<TitanframeInfo> TitanframeInfo::CreateTitanframeInfo(int iTitanframeId)
{
    // The zero energy time does no harm in the constructor: in state PROGRESS the robot is not
    // owned, and the energy update stops before reading it.
    const Ref<const TitanframeOpenData> openData = TitanframeOpenData::GetTableData(iTitanframeId);
    return openData ? MakeRef<TitanframeInfo>(iTitanframeId, openData, 0, 0, 0, STATE::PROGRESS) : nullptr;
}

Ref<TitanframeInfo> TitanframeInfo::CreateTitanframeInfo(const S_TITANFRAME& titanframe)
{
    // Checked before the leader is noted, so a robot without an unlock record cannot become the
    // leader.
    const Ref<const TitanframeOpenData> openData = TitanframeOpenData::GetTableData(titanframe.Id());
    if (!openData)
        return nullptr;
    // A visited player's robots must not become the player's own leader.
    if (!UserManager::IsVisitOtherUser())
        NoteOwnRobot(titanframe);

    const auto robot =
        MakeRef<TitanframeInfo>(titanframe.Id(), openData, titanframe.Energy(), titanframe.EnergyTime(),
                                titanframe.ChargeCount(), titanframe.Equip() ? STATE::EQUIPPED : STATE::READY);
    robot->SetTitanframeEquipId(titanframe.Equip1Id(), titanframe.Equip2Id(), titanframe.Equip3Id(),
                                titanframe.Equip4Id(), titanframe.Equip5Id(), titanframe.Equip6Id());
    return robot;
}

Ref<const TitanframeData> TitanframeInfo::GetData() const
{
    return TitanframeData::GetTableData(m_iTitanframeId);
}

void TitanframeInfo::SetLeaderTitanframe(int iLeaderId)
{
    // Rewrites the flag on every robot in the dictionary, so the former leader loses it. Robots
    // added later start without it, and an id that is not listed leaves no leader.
    for (const auto& [id, robot] : UserManager::s_dicUserTitanframeInfo)
        robot->m_isLeader = id == iLeaderId;
}

DateTime TitanframeInfo::TitanframeEnergyNextTime() const
{
    // Widened before the addition, which could otherwise overflow an int.
    return VornDefines::GetDateTime(int64_t{m_iEnergyTime} + SecondsPerEnergy);
}

DateTime TitanframeInfo::TitanframeEnergyLocalDateTime() const
{
    return VornDefines::GetLocalDateTime(m_iEnergyTime);
}

void TitanframeInfo::SetTitanframeEnergy(int iEnergy)
{
    // There is no upper limit here: energy may stand above `FullEnergy`, and the update below
    // respects that.
    m_iEnergy = std::max(iEnergy, 0);
    RefreshEnergyColors();
}

void TitanframeInfo::SetTitanframeEnergyTime(int iEnergyTime)
{
    m_iEnergyTime = iEnergyTime < 1 ? ServerClock::CurrentTimeStamp() : iEnergyTime;
}

bool TitanframeInfo::UpdateTitanframeEnergy()
{
    if (!IsOwned())
        return false;

    // The daily refill goes first and restarts the count from now, so points due from the day
    // before are not added on top. Energy above full is kept.
    if (ServerClock::IsDailyRefreshLocal(TitanframeEnergyLocalDateTime())) {
        m_iEnergyTime = ServerClock::CurrentTimeStamp();
        m_iEnergy = std::max(m_iEnergy, FullEnergy);
        m_iChargeCount = 0;
        m_arEnergyColor = EnergyCells::GetDefault();
        return true;
    }

    const float elapsed =
        VornDefines::GetRemainTime(ServerClock::currentServerTime, VornDefines::GetDateTime(m_iEnergyTime));
    // With 2000 seconds elapsed, 2 points are due. The energy time then moves on by 1800, and the
    // other 200 seconds count towards the next point.
    const int points = Math::TruncateToInt(elapsed / SecondsPerEnergy);
    if (points < 1)
        return false;

    // Moves on even when the energy is full; otherwise the time spent full would be paid out as
    // points after the next use.
    m_iEnergyTime += points * SecondsPerEnergy;
    // Without this condition, `std::min` would cut energy above full down to `FullEnergy`.
    if (m_iEnergy < FullEnergy)
        m_iEnergy = std::min(m_iEnergy + points, FullEnergy);
    RefreshEnergyColors();
    return true;
}

void TitanframeInfo::RefreshEnergyColors()
{
    m_arEnergyColor = IsOwned() ? EnergyCells::GetColorArray(m_iEnergy) : EnergyCells::GetDefault();
}

void TitanframeInfo::SetTitanframeEquipId(int iEquip1, int iEquip2, int iEquip3, int iEquip4, int iEquip5, int iEquip6)
{
    // The ids fill consecutive slots from WEAPON on, so their order must match that of
    // `PARTS_TYPE`.
    int slot = ToInt(PARTS_TYPE::WEAPON);
    for (const int partsId : {iEquip1, iEquip2, iEquip3, iEquip4, iEquip5, iEquip6})
        FillSlot(slot++, partsId);
}

void TitanframeInfo::FillSlot(int iSlot, int iPartsId)
{
    auto type = PARTS_TYPE(iSlot);
    if (const Ref<const TitanframePartsData> part = TitanframePartsData::GetTableData(iPartsId)) {
        // The table's part type takes precedence over the one implied by the slot number.
        type = part->m_ePartsType;
    } else {
        const Ref<const TitanframeData> robot = GetData();
        // Without a default part the slot is left as it was.
        if (!robot || !robot->m_dicDefaultEquip.ContainsKey(iSlot))
            return;
        iPartsId = robot->m_dicDefaultEquip[iSlot];
    }
    // `TryAdd` keeps a part that is already recorded, so its level and upgrade times survive.
    m_dicPartsInfo.TryAdd(iPartsId, MakeRef<PartsInfo>(iPartsId, type, true));
    m_dicEquipPartsId.Set(iSlot, iPartsId);
}

void TitanframeInfo::SetTitanframeParts(PARTS_TYPE eType, const S_TITANFRAME_PARTS& parts)
{
    // A part seen for the first time gives an empty reference, which is filled in place in the
    // dictionary.
    Ref<PartsInfo>& part = m_dicPartsInfo.GetOrAdd(parts.PartsId());
    if (!part)
        part = MakeRef<PartsInfo>(parts.PartsId(), eType, parts.Equip());
    part->SetPartsLevel(parts.PartsLv());
    if (parts.Equip())
        ChangeEquipParts(eType, parts.PartsId());
}

void TitanframeInfo::ChangeEquipParts(PARTS_TYPE eSlot, int iPartsId)
{
    if (const Ref<PartsInfo> former = GetPartsTypeByEquipParts(eSlot))
        former->SetPartsEquip(false);
    m_dicEquipPartsId.Set(ToInt(eSlot), iPartsId);
}

Ref<TitanframeInfo::PartsInfo> TitanframeInfo::GetPartsTypeByEquipParts(PARTS_TYPE eSlot) const
{
    const int* partsId = m_dicEquipPartsId.Find(ToInt(eSlot));
    return partsId ? GetPartsIdByParts(*partsId) : nullptr;
}

int TitanframeInfo::EquipPartsTotalLevel() const
{
    // Equipped parts of levels 3, 1 and 2 give 7. A slot whose part has no record adds nothing.
    int total = 1;
    for (const auto& [slot, partsId] : m_dicEquipPartsId) {
        if (const Ref<PartsInfo> part = GetPartsIdByParts(partsId))
            total += part->PartsLevel();
    }
    return total;
}

bool TitanframeInfo::CheckTitanframePartsEnchantCompleted() const
{
    // Looks at every recorded part, equipped or not.
    return m_dicPartsInfo.Values().Exists(
        [](const Ref<PartsInfo>& part) { return part->CheckUpgradeStats() == PartsInfo::EnchantStats::COMPLETE; });
}

} // namespace orvex
