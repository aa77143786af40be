#include "protocol/hero/HeroGrowth.h"
#include "protocol/item/Orb.h"
#include "server/game/Rules.h"
#include "server/game/WireRecords.h"

#include <array>
#include <climits>
#include <optional>

namespace orvex::server {

namespace {

constexpr int StepsPerEvolution = Hero::StepsPerEvolution;
constexpr int TopStep = StepsPerEvolution - 1;
constexpr int TopGrade = Hero::MaxEvolution * StepsPerEvolution - 1;
/// The slots as the hero table names them.
const std::array<std::string_view, Hero::Slots> SlotNames = {"WEAPON", "HELMET", "SUIT", "BOOTS", "GLOVE", "ACCESSORY"};

/// The slot's index, 0 to 5, from the wire's 1 to 6.
int SlotIndex(EEquipType type)
{
    const int slot = int(type) - 1;
    Require(slot >= 0 && slot < Hero::Slots, EResultCode::RC_INVALID_PACKET);
    return slot;
}

/// The item that a hero's slot holds at a grade: the slot's first item, followed along its chain, where the last
/// item turns into itself.
Row EquipmentAt(const Turn& turn, int heroId, int slot, int grade)
{
    const Row hero = turn.tables["CONTENT_KESTREL"].Get(heroId);
    Row equip;
    for (const Row candidate : hero.Records("m_lstEquipData")) {
        if (candidate.String("m_eType") == SlotNames[slot])
            equip = candidate;
    }
    Require(bool(equip), EResultCode::RC_WRONG_TABLE_INFO);
    Row item = turn.tables["CONTENT_ITEM"].Get(equip.Int("m_iStartItemID"));
    for (int g = 0; g < grade; ++g) {
        const int next = item.Record("m_craftData").Int("m_iSwapID");
        if (next == item.id() || next == 0)
            break;
        item = turn.tables["CONTENT_ITEM"].Get(next);
    }
    return item;
}

/// One grade up for the materials and price of the item the slot holds, which the client names.
template <class Reply>
Reply RaiseEquipment(Turn& turn, Hero& hero, int slot, int requestedItem)
{
    int& grade = hero.equipment[slot];
    const Row item = EquipmentAt(turn, hero.id, slot, grade);
    Require(item.id() == requestedItem, EResultCode::RC_INVALID_PACKET);
    const Row recipe = item.Record("m_craftData");

    auto reply = Success<Reply>();
    for (const Row material : recipe.Records("m_lstCombines"))
        reply.AddUseItemList(turn.ChargeItem(material.Int("m_iID"), material.Int("m_iCount")));
    reply.SetPrice(turn.ChargePriceList(recipe.Int("m_iSwapPrice")).price());
    ++grade;
    turn.AdvanceQuests("EQUIP_UPGRADE_COUNT");
    return reply.SetKestrelId(hero.id).SetEquipType(EEquipType(slot + 1)).Build();
}

/// A step within the equipment's evolution.
P_KESTREL_EQUIP_ITEM_ENCHANT_ACK UpgradeEquipment(Turn& turn, const P_KESTREL_EQUIP_ITEM_ENCHANT_REQ& request)
{
    Hero& hero = turn.OwnedHero(request.KestrelId());
    const int slot = SlotIndex(request.EquipType());
    Require(hero.equipment[slot] % StepsPerEvolution < TopStep, EResultCode::RC_ALREADY_MAX_ENCHANT_LV);
    return RaiseEquipment<P_KESTREL_EQUIP_ITEM_ENCHANT_ACK>(turn, hero, slot, request.EquipId());
}

/// From the top step of an evolution to the first of the next, which may not pass the hero's own evolution.
P_KESTREL_EQUIP_ITEM_EVOLUTION_ACK EvolveEquipment(Turn& turn, const P_KESTREL_EQUIP_ITEM_EVOLUTION_REQ& request)
{
    Hero& hero = turn.OwnedHero(request.KestrelId());
    const int slot = SlotIndex(request.EquipType());
    const int grade = hero.equipment[slot];
    Require(grade % StepsPerEvolution == TopStep, EResultCode::RC_NOT_YET_MAX_ENCHANT_EQUIP);
    Require(grade < TopGrade, EResultCode::RC_ALREADY_MAX_EVOLUTION_LV);
    Require(grade / StepsPerEvolution + 1 < hero.evolution, EResultCode::RC_NOT_ENOUGH_KESTREL_EVOLUTION);
    return RaiseEquipment<P_KESTREL_EQUIP_ITEM_EVOLUTION_ACK>(turn, hero, slot, request.EquipId());
}

// ---- Skills ----

/// The next level of a slot's skill, for the gold and materials of that level's row, once the hero's level reaches the
/// row's and its evolution has opened the slot (slot k from evolution k).
P_KESTREL_SKILL_LEVEL_UP_ACK LevelUpSkill(Turn& turn, const P_KESTREL_SKILL_LEVEL_UP_REQ& request)
{
    Hero& hero = turn.OwnedHero(request.KestrelId());
    const int slot = int(request.SkillSlot());
    Require(slot >= 1 && slot <= Hero::Slots, EResultCode::RC_INVALID_PACKET);
    const List<int> skills = turn.tables["CONTENT_KESTREL"].Get(hero.id).Ints("m_arrSkillIDs");
    Require(slot < skills.Count() && skills[slot] == request.SkillId(), EResultCode::RC_NOT_EXIST_SKILL);
    Require(slot <= hero.evolution, EResultCode::RC_NOT_ENOUGH_KESTREL_EVOLUTION);

    int& level = hero.skills[slot - 1];
    Row next;
    for (const Row row :
         turn.tables["CONTENT_SKILL"].Get(request.SkillId(), EResultCode::RC_NOT_EXIST_SKILL).Records("m_lstSkills")) {
        if (row.Int("m_iSkillLevel") == level + 1)
            next = row;
    }
    Require(bool(next), EResultCode::RC_ALREADY_MAX_LV);
    const int heroLevel = turn.tables.LevelAt("CONTENT_KESTREL_EXP", hero.exp).id();
    Require(heroLevel >= next.Int("m_iSkillLevelUpNeedKestrelLevel"), EResultCode::RC_NOT_ENOUGH_KESTREL_LV);

    auto reply = Success<P_KESTREL_SKILL_LEVEL_UP_ACK>();
    const List<int> materials = next.Ints("m_arrSkillLevelUpItemID");
    const List<int> counts = next.Ints("m_arrSkillLevelUpCount");
    for (int k = 0; k < materials.Count() && k < counts.Count(); ++k) {
        if (materials[k] >= 1 && counts[k] >= 1)
            reply.AddUseItemList(turn.ChargeItem(materials[k], counts[k]));
    }
    reply.SetPrice(turn.Charge(EPriceType::PT_GOLD, next.Int("m_iSkillLevelUpUseGold")));
    ++level;
    return reply.SetKestrelId(hero.id).SetSkillSlot(request.SkillSlot()).Build();
}

// ---- Orbs ----

constexpr int SpecialOrbSlot = 0;
constexpr int SpecialSlotEvolution = 5;
constexpr int OrbSlotEvolution = 3;

/// The orb that the hero wears in a slot, or none.
std::optional<int> WornIn(const Account& account, int heroId, int slot, const Tables& tables)
{
    for (const auto& [serial, orb] : account.orbs) {
        if (orb.wearer == heroId && tables["ORB_LIST"].Get(orb.id).Int("m_iSlotNo") == slot)
            return serial;
    }
    return std::nullopt;
}

OwnedOrb& OwnedOrbOf(Turn& turn, int64_t serial)
{
    Require(serial > 0 && serial <= INT32_MAX && turn.account.orbs.ContainsKey(int(serial)),
            EResultCode::RC_NOT_OWN_ORB);
    return turn.account.orbs[int(serial)];
}

/// Into the slot that the orb's row names, once the hero's evolution has opened it. Over another orb, that one is
/// destroyed; the client says which case it means, and a wrong one is refused.
P_ORB_ITEM_EQUIP_ACK EquipOrb(Turn& turn, const P_ORB_ITEM_EQUIP_REQ& request)
{
    OwnedOrb& orb = OwnedOrbOf(turn, request.OrbSerialNo());
    Require(orb.wearer == 0, EResultCode::RC_EQUIPED_ORB);
    const Hero& hero = turn.OwnedHero(request.KestrelId());
    const int slot = turn.tables["ORB_LIST"].Get(orb.id, EResultCode::RC_NOT_EXIST_ORB).Int("m_iSlotNo");
    Require(request.Slot() == slot, EResultCode::RC_CAN_NOT_EQUIP_SLOT_GRADE);
    const int opensAt = slot == SpecialOrbSlot ? SpecialSlotEvolution : OrbSlotEvolution;
    Require(hero.evolution >= opensAt, EResultCode::RC_NOT_ENOUGH_KESTREL_EVOLUTION);

    const std::optional<int> replaced = WornIn(turn.account, hero.id, slot, turn.tables);
    const bool overwrite = request.EquipType() == EOrbEquipType::OET_OVERWRITE;
    Require(overwrite == replaced.has_value(), EResultCode::RC_INVALID_PACKET);
    auto reply = Success<P_ORB_ITEM_EQUIP_ACK>();
    if (replaced) {
        turn.account.orbs.Remove(*replaced);
        reply.SetDelOrb(*replaced);
    }
    orb.wearer = hero.id;
    return reply.SetOrbSerialNo(request.OrbSerialNo()).SetKestrelId(hero.id).SetSlot(slot).Build();
}

/// Back into the bag, for the price of the orb's row.
P_ORB_ITEM_UNEQUIP_ACK UnEquipOrb(Turn& turn, const P_ORB_ITEM_UNEQUIP_REQ& request)
{
    OwnedOrb& orb = OwnedOrbOf(turn, request.OrbSerialNo());
    Require(orb.wearer != 0 && orb.wearer == request.KestrelId(), EResultCode::RC_NOT_EQUIPED_ORB);
    const Row row = turn.tables["ORB_LIST"].Get(orb.id, EResultCode::RC_NOT_EXIST_ORB);
    Require(request.Slot() == row.Int("m_iSlotNo"), EResultCode::RC_NOT_EQUIPED_ORB);
    const Payment payment = turn.ChargePriceList(row.Int("m_iUnequipPriceId"));
    orb.wearer = 0;
    return Success<P_ORB_ITEM_UNEQUIP_ACK>()
        .SetOrbSerialNo(request.OrbSerialNo())
        .SetKestrelId(request.KestrelId())
        .SetSlot(request.Slot())
        .SetPrice(payment.price())
        .Build();
}

RULES(UpgradeEquipment, EvolveEquipment, LevelUpSkill, EquipOrb, UnEquipOrb);

} // namespace

} // namespace orvex::server
