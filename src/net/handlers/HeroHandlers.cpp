/*
 * Applies the replies about growing heroes: recruiting, upgrades, evolution, equipment, skills,
 * the experience refinery and timed enchants. A typical handler checks the result, books the cost,
 * changes the Character held by UserManager, refreshes stamps, and then shows a popup and writes a
 * log entry. Several steps raise a level or grade by one from the local value instead of taking it
 * from the reply, so a reply must be applied exactly once. Timed enchants keep their slots in
 * EnchantManager and share ApplyEnchant for the effect on the hero.
 */
#include "foundation/VornDefines.h"
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/hero/HeroGrowth.h"
#include "protocol/hero/TimeEnchant.h"
#include "screens/enchant/UIPopupEnchantComplete.h"
#include "screens/equipment/UIPopupEquipEvolution.h"
#include "screens/equipment/UIPopupEquipInfo.h"
#include "screens/heroes/UIPanelCharacterInfo.h"
#include "screens/heroes/UIPanelExpRefinery.h"
#include "screens/heroes/UIPopupExpRefineryUpgrade.h"
#include "screens/heroes/UIPopupKestrelGet.h"
#include "screens/heroes/UIPopupUpgrade.h"
#include "screens/skills/UIPopupSkillInfo.h"
#include "state/EnchantManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/guild/GuildManager.h"
#include "tables/records/heroes/EnchantData.h"
#include "tables/records/skills/SkillData.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

namespace {

using namespace ReplySteps;

/// What a step of growth took. Both stamps follow.
void Spend(const auto& ack)
{
    // The auto parameter makes this a template, so it accepts any reply with Price and
    // UseItemListList. Equipment and skill growth both use it.
    Pay(ack.Price());
    OrvexRPGNetwork::ProcessItemList(ack.UseItemListList(), true);
    StampHeroes();
}

void RECV_P_SET_LEADER_KESTREL_ACK(const P_SET_LEADER_KESTREL_ACK& ack)
{
    if (!IsRefused(ack.Result()))
        UserManager::LeaderKestrelUID().Value(ack.LeaderId());
}

void RECV_P_KESTREL_GET_ACK(const P_KESTREL_GET_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // The gold is booked before the hero is added, so the cost is taken even if AddCharacter
    // yields nothing.
    AddGold(-ack.UseGold());
    const Ref<Character> hero = UserManager::AddCharacter(ack.KestrelId());
    if (!hero)
        return;
    // Set before the character screen opens, so that the screen is initialised with the right
    // evolution.
    if (ack.HasEvolution())
        hero->SetEvolution(ack.Evolution());
    OrvexRPGNetwork::ProcessItem(ack.UseItem(), true);
    StampHeroes();

    if (const auto screen = UIWindowManager::Open<UIPanelCharacterInfo>(WindowNames::CHARACTER_WINDOW_NAME))
        screen->InitUserKestrelInfo(hero);
    UIWindowManager::Close(WindowNames::COMBO_INFO_WINDOW_NAME);
    UIPopupKestrelGet::NoticeKestrelGet(hero);
    GuildManager::Instance()->ReceivedKestrelGet(ack);
    LogManager::UpgradeKestrelLog(hero);
}

// ---- Upgrade and evolution ----

/// The hero that a growth reply names, with the growth's gold paid; nothing where the server refused it or the hero
/// is not the player's.
Ref<Character> PaidHero(const auto& ack)
{
    if (IsRefused(ack.Result()))
        return nullptr;
    // Paid before the lookup, so an unknown hero does not hold back the cost: a UseGold of 500
    // adds -500 even when the result is null. Callers must not charge the gold again.
    AddGold(-ack.UseGold());
    return UserManager::GetCharacter(ack.KestrelId());
}

void ShowUpgrade(const Ref<Character>& hero, const Character::Stats& before)
{
    // Shared by the direct upgrade and the timed enchant. The popup gets the hero as it is now and
    // the stats from before, so callers must take the stats before changing the hero.
    if (const auto popup = UIWindowManager::Open<UIPopupUpgrade>(WindowNames::UPGRADE_RESULT_WINDOW_NAME))
        popup->SetKestrelUpgradeInfo(hero, before);
}

void RECV_P_KESTREL_ENCHANT_ACK(const P_KESTREL_ENCHANT_ACK& ack)
{
    const Ref<Character> hero = PaidHero(ack);
    if (!hero)
        return;
    // Has to be read before SetUpgrade, or the popup would have no former values to show.
    const Character::Stats before = hero->characterStat();
    // The reply gives the new level itself, not a step. When SetUpgrade returns false, nothing is
    // shown or logged.
    if (!hero->SetUpgrade(ack.Enchant()))
        return;
    OrvexRPGNetwork::ProcessItem(ack.UseItem(), true);
    StampHeroes();
    ShowUpgrade(hero, before);
    LogManager::UpgradeKestrelLog(ack.KestrelId());
}

void RECV_P_KESTREL_EVOLUTION_ACK(const P_KESTREL_EVOLUTION_ACK& ack)
{
    const Ref<Character> hero = PaidHero(ack);
    if (!hero)
        return;
    const Character::Stats before = hero->characterStat();
    if (!hero->SetEvolution(ack.Evolution()))
        return;
    // Refreshed after the evolution is set and before the popup gets the hero, so that the skills'
    // combat power belongs to the new evolution.
    hero->RefreshTotalSkillCombatPower();
    StampHeroes();
    if (const auto popup = UIWindowManager::Open<UIPopupUpgrade>(WindowNames::UPGRADE_RESULT_WINDOW_NAME))
        popup->SetKestrelEvolutionInfo(hero, before);
    GuildManager::Instance()->ReceivedKestrelEvolve(ack);
    LogManager::UpgradeKestrelLog(ack.KestrelId());
}

// ---- Equipment ----

void ImproveEquipment(const auto& ack)
{
    // The reply gives no new grade to this call, only the hero and the part. The server's
    // equipment type is converted to the client's enumeration first.
    if (const Ref<Character> hero = UserManager::GetCharacter(ack.KestrelId()))
        hero->IncreaseEquipGrade(KestrelData::ToClientEnumValue(ack.EquipType()));
    // Outside the condition on purpose of the cost: price and items are booked even when the hero
    // is not found.
    Spend(ack);
}

void RECV_P_KESTREL_EQUIP_ITEM_ENCHANT_ACK(const P_KESTREL_EQUIP_ITEM_ENCHANT_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    ImproveEquipment(ack);
    // The grade has already been raised by ImproveEquipment, so the popup refreshes from the new
    // state. It is looked up rather than opened, and nothing happens without it.
    if (const auto popup = UIWindowManager::Find<UIPopupEquipInfo>(WindowNames::EQUIP_INFO_WINDOW_NAME))
        popup->OnEquipUpgrade(UserManager::GetCharacter(ack.KestrelId()),
                              KestrelData::ToClientEnumValue(ack.EquipType()));
    LogManager::UpgradeKestrelLog(ack.KestrelId());
}

void RECV_P_KESTREL_EQUIP_ITEM_EVOLUTION_ACK(const P_KESTREL_EQUIP_ITEM_EVOLUTION_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // Without both the hero and the equipment type there is nothing to improve, and only the log
    // entry is written.
    if (ack.HasKestrelId() && ack.HasEquipType()) {
        ImproveEquipment(ack);
        const Ref<Character> hero = UserManager::GetCharacter(ack.KestrelId());
        // Two windows are involved: the evolution popup is told if it is found, and the result
        // window is opened separately below.
        if (const auto evolution =
                UIWindowManager::Find<UIPopupEquipEvolution>(WindowNames::EQUIP_EVOLUTION_WINDOW_NAME))
            evolution->OnEquipEvolve(hero, KestrelData::ToClientEnumValue(ack.EquipType()));
        // The result window is opened only for a hero that was found, so it never appears without
        // anything to show.
        const auto popup =
            hero ? UIWindowManager::Open<UIPopupUpgrade>(WindowNames::UPGRADE_RESULT_WINDOW_NAME) : nullptr;
        if (popup)
            popup->SetEquipEvolutionInfo(hero, KestrelData::ToClientEnumValue(ack.EquipType()));
    }
    LogManager::UpgradeKestrelLog(ack.KestrelId());
}

// ---- Skills ----

void LogSkillLevelUp(const Character& hero, int slot, int level)
{
    const int skillId = hero.listSkills().Get(slot);
    // The table row depends on both skill and level. If there is none, the log gets an empty name
    // but still the id and level.
    const auto skill = SkillData::GetTableData(skillId, level);
    LogManager::LogCustom("스킬레벨업", StringData::GetLocalizedString(hero.name()), hero.charID(),
                          skill ? StringData::GetLocalizedString(skill->m_szName) : "", skillId, level);
}

void RECV_P_KESTREL_SKILL_LEVEL_UP_ACK(const P_KESTREL_SKILL_LEVEL_UP_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    const Ref<Character> hero = UserManager::GetCharacter(ack.KestrelId());
    if (!hero || !ack.HasSkillSlot())
        return;
    // The server numbers the skill slots in its own way. The converted slot is the index for
    // everything below: the level array, the popup and the log.
    const int slot = ToInt(KestrelData::ServerSkillSlotToClientSkillSlot(ack.SkillSlot()));
    // The increment comes first, so level holds the new value: a skill at 3 becomes 4, and 4 is
    // what the log receives.
    const int level = ++hero->m_iSkillLevel[slot];
    // Follows the new level, from which the combat power has to be worked out again.
    hero->RefreshTotalSkillCombatPower();
    Spend(ack);

    if (const auto popup = UIWindowManager::Find<UIPopupSkillInfo>(WindowNames::SKILL_INFO_WINDOW_NAME)) {
        popup->OnSkillLevelUp(hero, hero->GetSkillData(slot), slot);
        LogSkillLevelUp(*hero, slot, level);
    }
}

// ---- The refinery ----

void RECV_P_EXP_TOWER_UPGRADE_ACK(const P_EXP_TOWER_UPGRADE_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // The crystals are booked even if the reply gives no new level.
    AddCrystals(-ack.UseGem());
    if (!ack.HasLv())
        return;
    // Stored before the event is raised, so listeners can read the new level from UserManager too.
    UserManager::ExpRefineryLevel().Value(ack.Lv());
    UIPopupExpRefineryUpgrade::OnChangedRefineryLevel.Raise(ack.Lv());
}

void RECV_P_EXP_TOWER_USE_ACK(const P_EXP_TOWER_USE_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // The hero stays null when no experience was gained or the hero is unknown. The lines below
    // allow for that, and the gems and gold are still booked.
    const Ref<Character> hero = ack.HasGainExp() ? UserManager::GetCharacter(ack.KestrelId()) : nullptr;
    // Must be read before SetExp, which may raise the level. A hero going from 10 to 12 is later
    // reported with 2 levels gained.
    const int formerLevel = hero ? hero->m_iLevel.Value() : 0;
    if (hero)
        hero->SetExp(hero->m_iExp + ack.GainExp());

    // Gems are removed by adding a negative count, so 5 used gems add -5. Nothing is done when the
    // player holds no such item or none were used.
    if (const auto gems = UserManager::GetItemID(VornDefines::ITEM_ID_EXP_GEM); gems && ack.UseExpGem() != 0)
        UserManager::AddItem(gems->UID(), VornDefines::ITEM_ID_EXP_GEM, -ack.UseExpGem(), false, true);
    StampItems();
    StampHeroes();
    AddGold(-ack.UseGold());
    // Listeners must be ready for a null hero, which comes with 0 levels gained.
    UIPanelExpRefinery::OnCompleteExpRefinery.Raise(hero, hero ? hero->m_iLevel - formerLevel : 0);
    LogManager::LevelUpKestrelLog(hero, ack.UseExpGem(), ack.UseGold(), ack.GainExp(), formerLevel);
}

// ---- Timed enchants ----

void RECV_P_KESTREL_TIME_ENCHANT_INFO_ACK(const P_KESTREL_TIME_ENCHANT_INFO_ACK& ack)
{
    if (!IsRefused(ack.Result()))
        EnchantManager::Instance()->RecvIngameEnchant(ack);
}

void RECV_P_KESTREL_TIME_ENCHANT_START_ACK(const P_KESTREL_TIME_ENCHANT_START_ACK& ack)
{
    if (!IsRefused(ack.Result()))
        EnchantManager::Instance()->RecvEnchantStartSlot(ack);
}

void ApplyEnchant(const Ref<Character>& hero, const Ref<const EnchantData>& enchant)
{
    // Each kind of enchant raises one thing by one step: the hero, a piece of equipment or a
    // skill. Any other kind changes nothing here.
    if (enchant->enchantType() == ENCHANTTYPE::KESTREL) {
        const Character::Stats before = hero->characterStat();
        // One step up from the hero's own level, as the new level is not passed in: 6 becomes 7.
        // The stats above are taken first for the popup.
        hero->SetUpgrade(hero->m_iUpgrade + 1);
        ShowUpgrade(hero, before);
    } else if (enchant->enchantType() == ENCHANTTYPE::EQUIP) {
        // For equipment, enchantPart is cast straight to the client's enumeration; for skills, the
        // same field is the slot.
        hero->IncreaseEquipGrade(KESTREL_EQUIP(enchant->enchantPart()));
        if (const auto popup = UIWindowManager::Open<UIPopupEnchantComplete>(WindowNames::ENCHANT_COMPLETE_POPUP_NAME))
            popup->InitPopup(hero, enchant);
    } else if (enchant->enchantType() == ENCHANTTYPE::SKILL) {
        // Mended: the server raises the skill below its last level, opened by the hero's evolution or not yet, and a
        // hero left as it was showed the old level until the next login.
        const int slot = enchant->enchantPart();
        // A slot without skill data is skipped, so no level is written for a skill the hero does
        // not have.
        if (hero->GetSkillData(slot, true)) {
            hero->SetSkillLevel(slot, hero->GetActiveSkillLevelBySkillIndex(slot) + 1);
            hero->RefreshTotalSkillCombatPower();
        }
    }
}

void RECV_P_KESTREL_TIME_ENCHANT_END_ACK(const P_KESTREL_TIME_ENCHANT_END_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // The price counts only when the reply marks the end as paid; otherwise it is ignored.
    if (ack.IsPaid())
        Pay(ack.Price());
    const Ref<Character> hero = UserManager::GetCharacter(ack.KestrelId());
    const auto enchant = EnchantData::GetTableData(ack.EnchantId());
    // Both the hero and the table row are needed, since ApplyEnchant uses the two without testing
    // them.
    if (hero && enchant)
        ApplyEnchant(hero, enchant);
    // The slot takes its new offer in every case: without the hero here it stayed finished over an ended enchant.
    EnchantManager::Instance()->RecvEnchantEndSlot(ack);
}

void RECV_P_KESTREL_TIME_ENCHANT_RESET_ACK(const P_KESTREL_TIME_ENCHANT_RESET_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // As with ending an enchant, a reset costs something only when marked as paid. It changes the
    // slot alone and leaves the hero untouched.
    if (ack.IsPaid())
        Pay(ack.Price());
    EnchantManager::Instance()->RecvEnchantResetSlot(ack);
}

const ReplyHandlers handlers{
    RECV_P_SET_LEADER_KESTREL_ACK,
    RECV_P_KESTREL_GET_ACK,
    RECV_P_KESTREL_ENCHANT_ACK,
    RECV_P_KESTREL_EVOLUTION_ACK,
    RECV_P_KESTREL_EQUIP_ITEM_ENCHANT_ACK,
    RECV_P_KESTREL_EQUIP_ITEM_EVOLUTION_ACK,
    RECV_P_KESTREL_SKILL_LEVEL_UP_ACK,
    RECV_P_EXP_TOWER_UPGRADE_ACK,
    RECV_P_EXP_TOWER_USE_ACK,
    RECV_P_KESTREL_TIME_ENCHANT_INFO_ACK,
    RECV_P_KESTREL_TIME_ENCHANT_START_ACK,
    RECV_P_KESTREL_TIME_ENCHANT_END_ACK,
    RECV_P_KESTREL_TIME_ENCHANT_RESET_ACK,
};

} // namespace

} // namespace orvex
