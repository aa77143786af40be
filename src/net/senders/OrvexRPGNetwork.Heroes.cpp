/*
 * Turns hero growth calls into request packets: a sender fills a builder from its arguments and
 * hands it, still unbuilt, to Request, which takes over from there. Nothing is checked, stored or
 * returned here, so callers must pass ids that already make sense and cannot learn the outcome
 * from the call itself. Only the sender for item enchanting replaces Request's default handling of
 * duplicates.
 */
#include "net/OrvexRPGNetwork.h"
#include "protocol/hero/HeroGrowth.h"
#include "protocol/hero/HeroList.h"
#include "protocol/hero/TimeEnchant.h"

namespace orvex {

void OrvexRPGNetwork::SEND_P_SET_LEADER_KESTREL_REQ(int64_t guid, int leaderId)
{
    Request(P_SET_LEADER_KESTREL_REQ::CreateBuilder().SetGuid(guid).SetLeaderId(leaderId));
}

void OrvexRPGNetwork::SEND_P_KESTREL_EQUIP_ITEM_ENCHANT_REQ(int64_t guid, int kestrelId, EEquipType equipType,
                                                            int equipId)
{
    // The evolution sender further down carries the same four fields but keeps the default
    // duplicate mode, so the two calls are not interchangeable apart from the packet type.
    Request(P_KESTREL_EQUIP_ITEM_ENCHANT_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetKestrelId(kestrelId)
                .SetEquipType(equipType)
                .SetEquipId(equipId),
            EDuplicate::DROP);
}

void OrvexRPGNetwork::SEND_P_KESTREL_ENCHANT_REQ(int64_t guid, int kestrelId)
{
    Request(P_KESTREL_ENCHANT_REQ::CreateBuilder().SetGuid(guid).SetKestrelId(kestrelId));
}

void OrvexRPGNetwork::SEND_P_KESTREL_EVOLUTION_REQ(int64_t guid, int kestrelId)
{
    Request(P_KESTREL_EVOLUTION_REQ::CreateBuilder().SetGuid(guid).SetKestrelId(kestrelId));
}

void OrvexRPGNetwork::SEND_P_KESTREL_GET_REQ(int64_t guid, int kestrelId)
{
    Request(P_KESTREL_GET_REQ::CreateBuilder().SetGuid(guid).SetKestrelId(kestrelId));
}

void OrvexRPGNetwork::SEND_P_KESTREL_SKILL_LEVEL_UP_REQ(int64_t guid, int kestrelId, int skillId,
                                                        EKestrelSkillSlot skillSlot)
{
    Request(P_KESTREL_SKILL_LEVEL_UP_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetKestrelId(kestrelId)
                .SetSkillId(skillId)
                .SetSkillSlot(skillSlot));
}

void OrvexRPGNetwork::SEND_P_EXP_TOWER_UPGRADE_REQ(int64_t guid, int level)
{
    // The level goes out exactly as given, with no step added, so the caller decides which level
    // the number means.
    Request(P_EXP_TOWER_UPGRADE_REQ::CreateBuilder().SetGuid(guid).SetLv(level));
}

void OrvexRPGNetwork::SEND_P_EXP_TOWER_USE_REQ(int64_t guid, int kestrelId, int useExpGem)
{
    Request(P_EXP_TOWER_USE_REQ::CreateBuilder().SetGuid(guid).SetKestrelId(kestrelId).SetUseExpGem(useExpGem));
}

void OrvexRPGNetwork::SEND_P_KESTREL_EQUIP_ITEM_EVOLUTION_REQ(int64_t guid, int kestrelId, EEquipType equipType,
                                                              int equipId)
{
    Request(P_KESTREL_EQUIP_ITEM_EVOLUTION_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetKestrelId(kestrelId)
                .SetEquipType(equipType)
                .SetEquipId(equipId));
}

void OrvexRPGNetwork::SEND_P_KESTREL_TIME_ENCHANT_INFO_REQ(int64_t guid)
{
    Request(P_KESTREL_TIME_ENCHANT_INFO_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_KESTREL_TIME_ENCHANT_START_REQ(int64_t guid, int slotNo, int kestrelId)
{
    Request(P_KESTREL_TIME_ENCHANT_START_REQ::CreateBuilder().SetGuid(guid).SetSlotNo(slotNo).SetKestrelId(kestrelId));
}

void OrvexRPGNetwork::SEND_P_KESTREL_TIME_ENCHANT_END_REQ(int64_t guid, int slotNo, int kestrelId, bool isPaid)
{
    // The caller has to supply slot and hero again, because the start request leaves no record
    // here. Both are plain ints, so swapping them still compiles and sends the wrong pair.
    Request(P_KESTREL_TIME_ENCHANT_END_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetSlotNo(slotNo)
                .SetKestrelId(kestrelId)
                .SetIsPaid(isPaid));
}

void OrvexRPGNetwork::SEND_P_KESTREL_TIME_ENCHANT_RESET_REQ(int64_t guid, bool isPaid)
{
    // Carries no slot or hero, so a caller cannot aim it at one slot through these arguments.
    Request(P_KESTREL_TIME_ENCHANT_RESET_REQ::CreateBuilder().SetGuid(guid).SetIsPaid(isPaid));
}

} // namespace orvex
