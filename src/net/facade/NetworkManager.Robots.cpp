/*
 * Carries the player's titanframe actions, such as summoning, enchanting, equipping and charging,
 * to the server, or answers them locally when offline. Local replies combine the request's own
 * arguments with the current state in UserManager and the growth table, then go to Deliver. These
 * methods do not write to UserManager themselves: new counts and levels travel inside the reply.
 * Starting or ending a parts enchant and charging energy work only online, although the parts
 * already being enchanted can be listed offline.
 */
#include "net/NetworkManager.h"

#include "net/facade/Facade.h"
#include "protocol/item/ItemUse.h"
#include "protocol/mission/HellMission.h"
#include "protocol/robot/Robot.h"
#include "protocol/robot/RobotParts.h"
#include "state/UserManager.h"
#include "tables/records/robots/TitanframeGrowData.h"

namespace orvex {

using namespace facade;

void NetworkManager::RequestSummonTitanframe(int iTitanframeId)
{
    if (IsOnline())
        return Server()->SEND_P_TITANFRAME_SUMMON_REQ(UserNo(), iTitanframeId);

    auto reply = Success<P_TITANFRAME_SUMMON_ACK>();
    // The reply holds the new total, not the increment: with 3 summons in UserManager it reports
    // 4. The stored count is left alone here, so adding one to it before this call would count the
    // summon twice.
    Deliver(reply.SetId(iTitanframeId).SetTFSummonCount(UserManager::UserTitanframeSummon() + 1));
}

void NetworkManager::RequestSummonHellTitanframe(int iMapID, int iTitanframeId)
{
    if (IsOnline())
        return Server()->SEND_P_HELL_MISSION_TITANFRAME_SUMMON_REQ(UserNo(), iMapID, iTitanframeId);

    auto reply = Success<P_HELL_MISSION_TITANFRAME_SUMMON_ACK>();
    // The summoned titanframe starts with full energy, and the energy time is taken from the local
    // clock, unlike the research times, which use ServerNow.
    reply.SetTitanframeEnergy(FullRobotEnergy).SetTitanframeEnergyTime(OrvexRPGNetwork::CurrentLocalTimeStamp());
    Deliver(reply.SetMapId(iMapID).SetTitanframeId(iTitanframeId));
}

void NetworkManager::RequestGetTitanframe(int iTitanframeId)
{
    // Unlike the other titanframe requests, this one passes the input gate first, so a blocked
    // input stops both the request and the offline reply.
    if (!PassesInputGate())
        return;
    if (IsOnline())
        return Server()->SEND_P_TITANFRAME_GET_REQ(UserNo(), iTitanframeId);

    Deliver(Success<P_TITANFRAME_GET_ACK>().SetId(iTitanframeId));
}

void NetworkManager::RequestEnchantTitanframe(int iTitanframeId, int iEnchant)
{
    if (IsOnline())
        return Server()->SEND_P_TITANFRAME_ENCHANT_REQ(UserNo(), iTitanframeId, iEnchant);

    // The costs stand in the row of the level being reached: an enchant at level 4 reads row 5 for
    // its items and gold. At the highest level there is no next row, so the method ends without a
    // reply.
    const auto nextLevel = TitanframeGrowData::GetTitanframeGrowData(iTitanframeId, iEnchant + 1);
    if (!nextLevel)
        return;
    auto reply = Success<P_TITANFRAME_ENCHANT_ACK>();
    // Every needed item is listed as used with its full count. Whether the player owns that many
    // is not checked on this path.
    for (const auto& needed : nextLevel->m_lstNeedItems)
        reply.AddUseItemList(Item(needed.m_iId, needed.m_iCount));
    Deliver(reply.SetId(iTitanframeId).SetEnchant(iEnchant).SetUseGold(nextLevel->m_iEnchantPrice));
}

void NetworkManager::RequestEquipTitanframe(int iOldTitanframeId, int iNewTitanframeId)
{
    if (IsOnline())
        return Server()->SEND_P_TITANFRAME_EQUIP_REQ(UserNo(), iOldTitanframeId, iNewTitanframeId);

    Deliver(Success<P_TITANFRAME_EQUIP_ACK>().SetOldId(iOldTitanframeId).SetNewId(iNewTitanframeId));
}

void NetworkManager::RequestItemUseTitanframeSummon(int iItemId)
{
    if (IsOnline())
        return Server()->SEND_P_ITEM_USE_TITANFRAME_SUMMON_REQ(UserNo(), iItemId);

    auto reply = Success<P_ITEM_USE_TITANFRAME_SUMMON_ACK>();
    // The remaining recharge time is a fraction and the reply takes whole units, so 12.9 becomes
    // 12. The summon count is again sent as a new total, one above the stored one.
    reply.SetTFSummonTime(Math::TruncateToInt(UserManager::fTitanframeRechargeRemainTime()));
    Deliver(reply.SetItemId(iItemId).SetTFSummon(UserManager::UserTitanframeSummon() + 1));
}

// Rebuilds the list of running enchants from the parts held in UserManager. The guid is used only
// by the server request; offline the local player's parts are reported whatever its value.
void NetworkManager::RequestTitanframePartsInfo(int64_t lGuid)
{
    if (IsOnline())
        return Server()->SEND_P_TITANFRAME_PARTS_ENCHANT_INFO_REQ(lGuid);

    using Stats = TitanframeInfo::PartsInfo::EnchantStats;
    // Because auto drops references, reply is an object of its own and does not refer into the
    // temporary that Success returned.
    auto reply = Success<P_TITANFRAME_PARTS_ENCHANT_INFO_ACK>().SetTutorial(UserManager::s_iTitanframeTutorial);
    for (const auto& [id, robot] : UserManager::UserTitanframeInfo()) {
        for (const auto& [partId, part] : robot->DicParts()) {
            // Parts with no enchant state are left out. If this skips every part, the reply still
            // goes out with an empty list, carrying the tutorial value.
            if (part->CheckUpgradeStats() == Stats::NONE)
                continue;
            reply.AddTitanframePartsEnchantList(S_TITANFRAME_PARTS_ENCHANT::CreateBuilder()
                                                    .SetPartsId(partId)
                                                    .SetStartTime(Stamp(part->PartsEnchantStartTime()))
                                                    .SetEndTime(Stamp(part->PartsEnchantEndTime())));
        }
    }
    Deliver(reply);
}

void NetworkManager::RequestTitanframePartsEnchantStart(int64_t lGuid, int iPartsId, int iTitanframeId, int iPartsTpye,
                                                        bool bIsTutorial)
{
    // The caller passes the part type as a plain int, and the request wants the enum. The cast
    // does not check the range, so the caller has to pass a valid value.
    const auto type = ETitanframePartsType(iPartsTpye);
    if (IsOnline())
        Server()->SEND_P_TITANFRAME_PARTS_ENCHANT_START_REQ(lGuid, iPartsId, iTitanframeId, type, bIsTutorial);
}

void NetworkManager::RequestTitanframePartsEnchantEnd(int64_t lGuid, int iPartsId, int iTitanframeId, int iPartsType,
                                                      bool bIsPaid)
{
    const auto type = ETitanframePartsType(iPartsType);
    if (IsOnline())
        Server()->SEND_P_TITANFRAME_PARTS_ENCHANT_END_REQ(lGuid, iPartsId, iTitanframeId, type, bIsPaid);
}

// Ends the enchants of one titanframe in a single request, where RequestTitanframePartsEnchantEnd
// names one part and says whether it is paid for.
void NetworkManager::RequestTitanframePartsEnchantAllEnd(int64_t lGuid, int iTitanframeId)
{
    if (IsOnline())
        Server()->SEND_P_TITANFRAME_PARTS_ALL_END_REQ(lGuid, iTitanframeId);
}

void NetworkManager::RequestTitanframeCharge(int iTitanframeId)
{
    if (IsOnline())
        Server()->SEND_P_TITANFRAME_ENERGY_CHARGE_REQ(UserNo(), iTitanframeId);
}

} // namespace orvex
