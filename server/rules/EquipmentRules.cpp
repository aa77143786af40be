#include "protocol/hero/HeroGrowth.h"
#include "server/game/Rules.h"
#include "server/game/WireRecords.h"

#include <array>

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
    Require(grade / StepsPerEvolution + 1 < hero.evolution, EResultCode::RC_INVALID_ENCHANT_LV);
    return RaiseEquipment<P_KESTREL_EQUIP_ITEM_EVOLUTION_ACK>(turn, hero, slot, request.EquipId());
}

RULES(UpgradeEquipment, EvolveEquipment);

} // namespace

} // namespace orvex::server
