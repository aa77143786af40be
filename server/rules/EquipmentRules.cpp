#include "protocol/hero/HeroGrowth.h"
#include "protocol/hero/TimeEnchant.h"
#include "protocol/item/Orb.h"
#include "server/core/Clock.h"
#include "server/game/Rules.h"
#include "server/game/WireRecords.h"
#include "server/rules/Training.h"

#include <array>
#include <climits>
#include <cmath>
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
    // The enchant would raise the same step again when it is collected.
    Require(!IsTrainingEquipment(turn, hero.id, slot), EResultCode::RC_ALREADY_TIME_ENCHANT_KESTREL);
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

// ---- Timed enchants ----

constexpr int LastEquipPart = 5;
constexpr int LastSkillPart = 9;
constexpr int MillionthsInWhole = 1'000'000;
constexpr int EquipSecondsUnit = 600;
constexpr int EquipSecondsPower = 3;
constexpr int HeroSecondsPerPiece = 7'920;
constexpr int FreeResets = 5;
constexpr int MostResets = 100;
constexpr int ResetPriceList = 20'190'305;
constexpr float CrystalsPerMinute = 0.53f;
constexpr int SecondsPerMinute = 60;

/// What an offer raises, from its row's type: equipment parts 0 to 5, skills 1 to 4, or the hero.
struct EnchantTarget {
    enum Kind { Equipment, Skill, Upgrade } kind;
    int part;
};

EnchantTarget TargetOf(const Row& offer)
{
    const int type = offer.Int("m_iEnchantType");
    if (type < 0 || type > LastSkillPart)
        return {EnchantTarget::Upgrade, 0};
    if (type <= LastEquipPart)
        return {EnchantTarget::Equipment, type};
    return {EnchantTarget::Skill, type - LastEquipPart};
}

/// One of the offers that the slot's rows name, at random.
int DrawOffer(Turn& turn, int slotNo)
{
    const List<Row> offers = turn.tables["TRAINING_SLOT_SET"].Where("m_iSlotId", Json(int64_t(slotNo)));
    Require(!offers.IsEmpty(), EResultCode::RC_NOT_EXIST_TIME_ENCHANT_INFO);
    return offers[turn.random.Range(0, offers.Count())].id();
}

/// Deals the first offers, and starts a new day's count of renewals.
TimeEnchant& EnchantsOf(Turn& turn)
{
    TimeEnchant& enchant = turn.account.enchant;
    for (int slotNo = enchant.slots.Count() + 1; slotNo <= TimeEnchant::Slots; ++slotNo)
        enchant.slots.Add(EnchantSlot{.offer = DrawOffer(turn, slotNo)});
    if (enchant.resetTime < StartOfDay(turn.now)) {
        enchant.resets = 0;
        enchant.resetTime = StartOfDay(turn.now);
    }
    return enchant;
}

S_KESTREL_TIME_ENCHANT ToWire(int slotNo, const EnchantSlot& slot)
{
    return S_KESTREL_TIME_ENCHANT::CreateBuilder()
        .SetSlotNo(slotNo)
        .SetEnchantId(slot.offer)
        .SetKestrelId(slot.hero)
        .SetStartTime(slot.startTime)
        .SetEndTime(slot.endTime)
        .Build();
}

EnchantSlot& SlotOf(TimeEnchant& enchant, int slotNo)
{
    Require(slotNo >= 1 && slotNo <= enchant.slots.Count(), EResultCode::RC_INVALID_TIME_ENCHANT_SLOT);
    return enchant.slots[slotNo - 1];
}

int LessBonus(int seconds, int bonus)
{
    return seconds - int(float(bonus) / float(MillionthsInWhole) * float(seconds));
}

/// The time that the hero's step takes, as the client shows it: longer for later steps and evolutions, shorter for a
/// hero of the offer's class or colour.
int EnchantSeconds(const Turn& turn, const Hero& hero, const Row& offer)
{
    const Row heroRow = turn.tables["CONTENT_KESTREL"].Get(hero.id);
    int bonus = heroRow.String("m_ePosition") == offer.String("m_ePosition") ? offer.Int("m_iPosionBonus") : 0;
    if (heroRow.String("m_eColor") == offer.String("m_eColor"))
        bonus += offer.Int("m_iColorBonus");
    const EnchantTarget target = TargetOf(offer);
    if (target.kind == EnchantTarget::Equipment) {
        const int grade = hero.equipment[target.part];
        const int evolution = grade / StepsPerEvolution + 1;
        const double seconds =
            (grade % StepsPerEvolution + 1) * std::pow(evolution + 1, EquipSecondsPower) * EquipSecondsUnit;
        return LessBonus(int(seconds), bonus);
    }
    if (target.kind == EnchantTarget::Upgrade) {
        const Row step = turn.tables["CONTENT_KESTREL_PIECE"].Get(hero.evolution).Records("m_arUpgradeData")[hero.step];
        return LessBonus(step.Int("m_iReqPieceAmount") * HeroSecondsPerPiece, bonus);
    }
    return 0;
}

/// Whether the step that the offer raises is there to take: an equipment part below its top step, a skill of the
/// hero's row below its last level, a hero below its top step.
bool CanTake(const Turn& turn, const Hero& hero, const Row& offer)
{
    const EnchantTarget target = TargetOf(offer);
    switch (target.kind) {
    case EnchantTarget::Equipment: return hero.equipment[target.part] % StepsPerEvolution < TopStep;
    case EnchantTarget::Upgrade: return hero.step < TopStep;
    case EnchantTarget::Skill: {
        // Mended: a skill that the hero's evolution has not opened yet trains as the client offers it, where every
        // offer of a second to fourth skill was refused to a newcomer's heroes, which the client lists as able to
        // take it, so that the guide's step of an enchant could not be done with those offers. The skill stays locked
        // in battle and in its popup until the evolution opens it, and keeps the levels trained before.
        const List<int> skills = turn.tables["CONTENT_KESTREL"].Get(hero.id).Ints("m_arrSkillIDs");
        if (target.part >= skills.Count())
            return false;
        const Row group = turn.tables["CONTENT_SKILL"].Find(skills[target.part]);
        return group && hero.skills[target.part - 1] < group.Records("m_lstSkills").Count();
    }
    }
    return false;
}

void ApplyEnchant(const Turn& turn, Hero& hero, const Row& offer)
{
    const EnchantTarget target = TargetOf(offer);
    if (!CanTake(turn, hero, offer))
        return;
    if (target.kind == EnchantTarget::Equipment)
        ++hero.equipment[target.part];
    else if (target.kind == EnchantTarget::Skill)
        ++hero.skills[target.part - 1];
    else
        ++hero.step;
}

/// 0.53 crystals for each minute left, up to the next whole crystal.
int FinishPrice(int secondsLeft)
{
    const float perSecond = CrystalsPerMinute / float(SecondsPerMinute);
    const float price =
        float(secondsLeft / SecondsPerMinute) * CrystalsPerMinute + float(secondsLeft % SecondsPerMinute) * perSecond;
    return int(std::ceil(price));
}

P_KESTREL_TIME_ENCHANT_INFO_ACK ListEnchants(Turn& turn, const P_KESTREL_TIME_ENCHANT_INFO_REQ&)
{
    TimeEnchant& enchant = EnchantsOf(turn);
    auto reply = Success<P_KESTREL_TIME_ENCHANT_INFO_ACK>();
    for (int i = 0; i < enchant.slots.Count(); ++i)
        reply.AddKestrelTimeEnchantList(ToWire(i + 1, enchant.slots[i]));
    return reply.SetInitTime(enchant.resetTime).SetResetCount(enchant.resets).Build();
}

/// A hero into an empty slot, for the time its step takes; one slot a hero.
P_KESTREL_TIME_ENCHANT_START_ACK StartEnchant(Turn& turn, const P_KESTREL_TIME_ENCHANT_START_REQ& request)
{
    TimeEnchant& enchant = EnchantsOf(turn);
    EnchantSlot& slot = SlotOf(enchant, request.SlotNo());
    Require(slot.hero == 0, EResultCode::RC_ALREADY_TIME_ENCHANT_SLOT);
    const Hero& hero = turn.OwnedHero(request.KestrelId());
    Require(!enchant.slots.Exists([&](const EnchantSlot& other) { return other.hero == hero.id; }),
            EResultCode::RC_ALREADY_TIME_ENCHANT_KESTREL);
    const Row offer = turn.tables["TRAINING_SLOT_SET"].Get(slot.offer, EResultCode::RC_NOT_EXIST_TIME_ENCHANT_INFO);
    Require(CanTake(turn, hero, offer), EResultCode::RC_NOT_ENOUGH_TIME_ENCHANT_CONDITION);
    slot.hero = hero.id;
    slot.startTime = turn.now;
    slot.endTime = turn.now + EnchantSeconds(turn, hero, offer);
    turn.AdvanceGuide("ENCHANT_KESTREL");
    return Success<P_KESTREL_TIME_ENCHANT_START_ACK>()
        .SetSlotNo(request.SlotNo())
        .SetKestrelId(hero.id)
        .SetStartTime(slot.startTime)
        .SetEndTime(slot.endTime)
        .Build();
}

/// Collects a finished enchant, or pays to finish a running one; the slot then offers something new.
P_KESTREL_TIME_ENCHANT_END_ACK EndEnchant(Turn& turn, const P_KESTREL_TIME_ENCHANT_END_REQ& request)
{
    TimeEnchant& enchant = EnchantsOf(turn);
    EnchantSlot& slot = SlotOf(enchant, request.SlotNo());
    Require(slot.hero != 0 && slot.hero == request.KestrelId(), EResultCode::RC_NOT_EXIST_TIME_ENCHANT_INFO);
    const int secondsLeft = slot.endTime - turn.now;
    auto reply = Success<P_KESTREL_TIME_ENCHANT_END_ACK>();
    if (request.IsPaid()) {
        Require(secondsLeft > 0, EResultCode::RC_ALREADY_TIME_ENCHANT_FINISH);
        reply.SetPrice(turn.Charge(EPriceType::PT_GEM, FinishPrice(secondsLeft)));
    } else {
        Require(secondsLeft <= 0, EResultCode::RC_TIME_ENCHANT_ENDTIME);
    }
    const Row offer = turn.tables["TRAINING_SLOT_SET"].Get(slot.offer, EResultCode::RC_NOT_EXIST_TIME_ENCHANT_INFO);
    ApplyEnchant(turn, turn.OwnedHero(slot.hero), offer);
    const int finished = slot.offer;
    slot = EnchantSlot{.offer = DrawOffer(turn, request.SlotNo())};
    return reply.SetSlotNo(request.SlotNo())
        .SetKestrelId(request.KestrelId())
        .SetEnchantId(finished)
        .SetNewEnchantId(slot.offer)
        .SetIsPaid(request.IsPaid())
        .Build();
}

/// New offers for the empty slots: five a day for free, then for crystals, a hundred at most.
P_KESTREL_TIME_ENCHANT_RESET_ACK ResetEnchants(Turn& turn, const P_KESTREL_TIME_ENCHANT_RESET_REQ& request)
{
    TimeEnchant& enchant = EnchantsOf(turn);
    Require(enchant.resets < MostResets, EResultCode::RC_MAX_TIME_ENCHANT_RESET);
    Require(enchant.slots.Exists([](const EnchantSlot& slot) { return slot.hero == 0; }),
            EResultCode::RC_CAN_NOT_TIME_ENCHANT);
    const bool isPaid = enchant.resets >= FreeResets;
    Require(request.IsPaid() == isPaid, EResultCode::RC_CAN_NOT_TIME_ENCHANT_FREE_RESET);
    auto reply = Success<P_KESTREL_TIME_ENCHANT_RESET_ACK>();
    if (isPaid)
        reply.SetPrice(turn.ChargePriceList(ResetPriceList, enchant.resets - FreeResets).price());
    ++enchant.resets;
    for (int i = 0; i < enchant.slots.Count(); ++i) {
        EnchantSlot& slot = enchant.slots[i];
        if (slot.hero != 0)
            continue;
        slot.offer = DrawOffer(turn, i + 1);
        reply.AddKestrelTimeEnchantList(ToWire(i + 1, slot));
    }
    return reply.SetIsPaid(isPaid).SetInitTime(enchant.resetTime).SetResetCount(enchant.resets).Build();
}

RULES(UpgradeEquipment, EvolveEquipment, LevelUpSkill, EquipOrb, UnEquipOrb, ListEnchants, StartEnchant, EndEnchant,
      ResetEnchants);

/// Whether a slot holds the hero for an offer of that kind and part.
bool IsTraining(const Turn& turn, int heroId, EnchantTarget::Kind kind, int part)
{
    return turn.account.enchant.slots.Exists([&](const EnchantSlot& slot) {
        if (slot.hero != heroId)
            return false;
        const Row offer = turn.tables["TRAINING_SLOT_SET"].Find(slot.offer);
        if (!offer)
            return false;
        const EnchantTarget target = TargetOf(offer);
        return target.kind == kind && (kind != EnchantTarget::Equipment || target.part == part);
    });
}

} // namespace

bool IsTrainingEquipment(const Turn& turn, int heroId, int slot)
{
    return IsTraining(turn, heroId, EnchantTarget::Equipment, slot);
}

bool IsTrainingHeroStep(const Turn& turn, int heroId)
{
    return IsTraining(turn, heroId, EnchantTarget::Upgrade, 0);
}

} // namespace orvex::server
