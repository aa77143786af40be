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

RULES(UpgradeEquipment, EvolveEquipment, LevelUpSkill);

} // namespace

} // namespace orvex::server
