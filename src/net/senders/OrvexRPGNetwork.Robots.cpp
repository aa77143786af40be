/*
 * Sends the requests for obtaining, equipping, enchanting and charging titanframes and for
 * enchanting their parts. A part is addressed by its own id together with the titanframe id and
 * parts type, and the caller repeats all three to end an enchant, since none is remembered from
 * the start. Only the get request passes EDuplicate::DROP.
 */
#include "net/OrvexRPGNetwork.h"
#include "protocol/robot/Robot.h"
#include "protocol/robot/RobotParts.h"

namespace orvex {

void OrvexRPGNetwork::SEND_P_TITANFRAME_SUMMON_REQ(int64_t guid, int id)
{
    Request(P_TITANFRAME_SUMMON_REQ::CreateBuilder().SetGuid(guid).SetId(id));
}

void OrvexRPGNetwork::SEND_P_TITANFRAME_GET_REQ(int64_t guid, int id)
{
    Request(P_TITANFRAME_GET_REQ::CreateBuilder().SetGuid(guid).SetId(id), EDuplicate::DROP);
}

void OrvexRPGNetwork::SEND_P_TITANFRAME_ENCHANT_REQ(int64_t guid, int id, int enchant)
{
    Request(P_TITANFRAME_ENCHANT_REQ::CreateBuilder().SetGuid(guid).SetId(id).SetEnchant(enchant));
}

void OrvexRPGNetwork::SEND_P_TITANFRAME_EQUIP_REQ(int64_t guid, int oldId, int newId)
{
    // Both ids are ints in old-then-new order, so reversing them compiles but asks for the
    // opposite change.
    Request(P_TITANFRAME_EQUIP_REQ::CreateBuilder().SetGuid(guid).SetOldId(oldId).SetNewId(newId));
}

void OrvexRPGNetwork::SEND_P_TITANFRAME_PARTS_ENCHANT_START_REQ(int64_t guid, int partsId, int titanframeId,
                                                                ETitanframePartsType partsType, bool isTutorial)
{
    // This packet's setter is spelled SetPartsTpye, while the end packet has SetPartsType, so the
    // two chains cannot be copied across unchanged.
    Request(P_TITANFRAME_PARTS_ENCHANT_START_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetPartsId(partsId)
                .SetTitanframeId(titanframeId)
                .SetPartsTpye(partsType)
                .SetIsTutorial(isTutorial));
}

void OrvexRPGNetwork::SEND_P_TITANFRAME_PARTS_ENCHANT_END_REQ(int64_t guid, int partsId, int titanframeId,
                                                              ETitanframePartsType partsType, bool isPaid)
{
    Request(P_TITANFRAME_PARTS_ENCHANT_END_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetPartsId(partsId)
                .SetTitanframeId(titanframeId)
                .SetPartsType(partsType)
                .SetIsPaid(isPaid));
}

void OrvexRPGNetwork::SEND_P_TITANFRAME_PARTS_ENCHANT_INFO_REQ(int64_t guid)
{
    Request(P_TITANFRAME_PARTS_ENCHANT_INFO_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_TITANFRAME_PARTS_ALL_END_REQ(int64_t guid, int titanframeId)
{
    // The packet name contains ENCHANT although the method name does not, so a search for one will
    // not find the other.
    Request(P_TITANFRAME_PARTS_ENCHANT_ALL_END_REQ::CreateBuilder().SetGuid(guid).SetTitanframeId(titanframeId));
}

void OrvexRPGNetwork::SEND_P_TITANFRAME_ENERGY_CHARGE_REQ(int64_t guid, int titanframeId)
{
    Request(P_TITANFRAME_ENERGY_CHARGE_REQ::CreateBuilder().SetGuid(guid).SetTitanframeId(titanframeId));
}

} // namespace orvex
