/*
 * Builds Character objects from network records, cards, table rows and spawn data. Records that
 * describe a hero's progress are put into a HeroSheet, and Build turns that into a character by
 * creating it from its table row, writing ranks and levels, and setting the experience last.
 * Monsters with a level, robots and raid bosses go through SetRank instead, which ends in
 * InitStats. Where a table row is needed and not found, the result is null. Heroes made by
 * CreateKestrelFromCache are kept in a shared dictionary, which a shutdown step empties.
 */
#include "state/character/Character.h"
#include "foundation/VornDefines.h"
#include "net/legacy/Records.h"
#include "net/legacy/messages/GuildBattles.h"
#include "platform/scene/Engine.h"
#include "protocol/social/SocialRecords.h"
#include "state/Orb.h"
#include "tables/records/characters/EmptyCharacterData.h"
#include "tables/records/guild/GuildRaidData.h"
#include "tables/records/guild/GuildRaidMonsterData.h"
#include "tables/records/monsters/MonsterData.h"
#include "tables/records/monsters/SpawnInfo.h"
#include "tables/records/research/ResearchSubjetData.h"
#include "tables/records/robots/TitanframeData.h"

#include <array>
#include <optional>

namespace orvex {

namespace {

/// What every source says of a hero, each in its own words.
struct HeroSheet {
    int64_t uid;
    int id;
    /// Nothing for the hero's starting one.
    std::optional<int> evolution = {};
    int upgrade = 0;
    int exp = 0;
    // The index is cast to EQUIP, so a source must list its grades in that enum's order.
    std::array<int, 6> equipGrades = {};
    /// Slots 1 to 6.
    std::array<int, 6> skillLevels = {1, 1, 1, 1, 1, 1};
};

// Evolution, upgrade, equipment and skills have to be in place before SetExp, because the stats
// built there depend on them. An ID without a table row gives null, which callers must check
// before they touch the hero.
Ref<Character> Build(const HeroSheet& sheet)
{
    const auto hero = Character::CreateKestrel(sheet.uid, sheet.id);
    if (!hero)
        return nullptr;
    // A sheet without an evolution keeps the one CreateKestrel took from the table, while an
    // evolution of 0 counts as given and is written.
    hero->m_iEvolution.Value(sheet.evolution.value_or(hero->m_iEvolution));
    hero->m_iUpgrade.Value(sheet.upgrade);
    for (int i = 0; i < std::ssize(sheet.equipGrades); ++i)
        hero->m_lstEquipUpgrade.Set(Character::EQUIP(i), uint8_t(sheet.equipGrades[i]));
    // Sheet index 0 goes to skill slot 1, so slot 0 is left as it was.
    for (int i = 0; i < std::ssize(sheet.skillLevels); ++i)
        hero->m_iSkillLevel[i + 1].Value(sheet.skillLevels[i]);
    // This gives the hero its first level, and so builds its stats.
    hero->SetExp(sheet.exp);
    return hero;
}

template <class Card>
HeroSheet SheetOfCard(int64_t uid, const Card& card)
{
    return {
        .uid = uid,
        .id = card.iCard_PID,
        .evolution = card.iEvolution,
        .upgrade = card.iGradePoint,
        .exp = card.iExp,
        .equipGrades = {card.byWeapon, card.byHelMet, card.bySuit, card.byBoots, card.byGlove, card.byAccessory},
    };
}

// The record has one ID for the leader, so it serves as both UID and character ID. Equipment
// grades stay at 0 and skills at 1 unless the caller fills them in.
HeroSheet SheetOfLeader(const S_USER_BASIC_INFO& user)
{
    return {
        .uid = user.LeaderID(),
        .id = user.LeaderID(),
        .evolution = user.LeaderEvolution(),
        .upgrade = user.LeaderEnchant(),
        .exp = user.LeaderExp(),
    };
}

// InitStats comes last because it grows the base stats from these three values; it also fills HP.
// The level is written directly, so the experience stays as it was.
void SetRank(Character& character, int evolution, int upgrade, int level)
{
    character.m_iEvolution.Value(evolution);
    character.m_iUpgrade.Value(upgrade);
    character.m_iLevel.Value(level);
    character.InitStats();
}

void SetMonsterRank(Character& monster, int grade, int level)
{
    SetRank(monster, VornDefines::GetCharacterEvolution(grade), VornDefines::GetCharacterUpgrade(grade), level);
}

} // namespace

// The hero starts at the grade in its table row. The factories that build on this one follow it
// with SetExp or SetRank, so that the stats match the ranks written after creation.
Ref<Character> Character::CreateKestrel(int64_t lUID, int iCharID)
{
    const auto record = KestrelData::GetTableData(iCharID);
    if (!record)
        return nullptr;
    const auto hero = MakeRef<Character>(lUID, record);
    hero->SetEvolution(record->m_iGrade);
    hero->propertyID(record->m_iPropertyID);
    return hero;
}

Ref<Character> Character::CreateKestrel(int iKestrelId)
{
    return Build({.uid = iKestrelId, .id = iKestrelId});
}

Ref<Character> Character::CreateKestrel(const sCard& cardInfo)
{
    HeroSheet sheet = SheetOfCard(cardInfo.nCard_UID, cardInfo);
    sheet.skillLevels = {cardInfo.Skill1Lv, cardInfo.Skill2Lv, cardInfo.Skill3Lv,
                         cardInfo.Skill4Lv, cardInfo.Skill5Lv, cardInfo.Skill6Lv};
    return Build(sheet);
}

// The user number serves as UID, so copies of one hero from two guild members stay distinct. Skill
// levels keep the sheet's default of 1.
Ref<Character> Character::CreateKestrel(const sGuildCard& cardInfo)
{
    return Build(SheetOfCard(cardInfo.nUserNo, cardInfo));
}

Ref<Character> Character::CreateKestrel(const S_KESTREL& info)
{
    const auto hero = Build({
        .uid = info.Id(),
        .id = info.Id(),
        .evolution = info.Evolution(),
        .upgrade = info.Enchant(),
        .exp = info.Exp(),
        .equipGrades = {info.Equip1Lv(), info.Equip2Lv(), info.Equip3Lv(), info.Equip4Lv(), info.Equip5Lv(),
                        info.Equip6Lv()},
        .skillLevels = {info.Skill1Lv(), info.Skill2Lv(), info.Skill3Lv(), info.Skill4Lv(), info.Skill5Lv(),
                        info.Skill6Lv()},
    });
    // The sum is taken from the hero's skills, so it has to follow Build, which writes their
    // levels.
    if (hero)
        hero->RefreshTotalSkillCombatPower();
    return hero;
}

Ref<Character> Character::CreateKestrel(const P_KESTREL_LIST_ACK::Types::S_MY_KESTREL& info)
{
    const auto hero = CreateKestrel(info.BasicInfo());
    if (!hero)
        return nullptr;
    // Converting to float before dividing keeps the fraction: if MAX_SAVED_HP were 10000, a value
    // of 2500 would be stored as 0.25.
    if (info.HasGuildRaidHp())
        hero->SaveGuildRaidHP(float(info.GuildRaidHp()) / MAX_SAVED_HP);
    // The reset time goes in before CheckDailyRiftInit, which decides whether the remaining rift
    // fields are still read.
    if (info.HasDimRiftInitTime())
        hero->SetRiftInitTime(info.DimRiftInitTime());
    // After a reset the record's entries are those of a past day.
    if (hero->CheckDailyRiftInit())
        return hero;
    if (info.HasLastDimRiftTime())
        hero->SetLastFreeRiftEnterTime(VornDefines::GetDateTime(info.LastDimRiftTime()));
    if (info.HasDimRiftCount())
        hero->SetPaidRiftEnterCount(info.DimRiftCount());
    return hero;
}

Ref<Character> Character::CreateKestrel(const S_FRIEND& info)
{
    HeroSheet sheet = SheetOfLeader(info.BasicInfo());
    sheet.equipGrades = {info.LeaderEquip1Lv(), info.LeaderEquip2Lv(), info.LeaderEquip3Lv(),
                         info.LeaderEquip4Lv(), info.LeaderEquip5Lv(), info.LeaderEquip6Lv()};
    return Build(sheet);
}

Ref<Character> Character::CreateKestrel(const S_USER_BASIC_INFO& userInfo)
{
    return Build(SheetOfLeader(userInfo));
}

Ref<Character> Character::CreateKestrel(const DimRiftKestrelInfo& info)
{
    const auto hero = Build({
        .uid = info.Id,
        .id = info.Id,
        .evolution = info.Evolution,
        .upgrade = info.Enchant,
        .exp = info.Exp,
        .equipGrades = {info.Equip1Lv, info.Equip2Lv, info.Equip3Lv, info.Equip4Lv, info.Equip5Lv, info.Equip6Lv},
        .skillLevels = {info.Skill1Lv, info.Skill2Lv, info.Skill3Lv, info.Skill4Lv, info.Skill5Lv, info.Skill6Lv},
    });
    if (!hero)
        return nullptr;
    // EquipOrb refuses a null orb, one without base data or one whose slot is taken. Its result is
    // ignored here, so the hero is returned with the orbs that did fit.
    for (int i = 0; i < info.OrbID.Count(); ++i)
        hero->EquipOrb(Orb::CreateOrb(info.OrbSerial.Get(i), info.OrbID[i]));
    hero->InitStats();
    return hero;
}

Ref<Character> Character::CreateKestrel(const P_TOWER_TOP_RANK_ACK::Types::S_TOWER_RANKER_KESTREL& info)
{
    return Build({
        .uid = info.KestrelId(),
        .id = info.KestrelId(),
        .evolution = info.KestrelEvolution(),
        .upgrade = info.KestrelEnchant(),
        .exp = info.KestrelExp(),
    });
}

Ref<Character> Character::CreateKestrel(const Ref<const EventDungeonMapListData::NewKestrel>& info)
{
    if (!info)
        return nullptr;
    HeroSheet sheet = {
        .uid = info->m_iKestrelID,
        .id = info->m_iKestrelID,
        .evolution = info->m_iGrade,
        .upgrade = info->m_iUpgrade,
        .exp = info->m_iExp,
    };
    for (int i = 0; i < std::ssize(sheet.equipGrades); ++i)
        sheet.equipGrades[i] = info->m_arrEquipUpgrade.Get(i);
    return Build(sheet);
}

// Callers asking for the same ID share one object, so a change made through it shows up for the
// others until the cache is cleared. A failed creation is not stored and is tried again next time.
Ref<Character> Character::CreateKestrelFromCache(int iKestrelId)
{
    if (const auto cached = s_dicNewChracterDic.Get(iKestrelId))
        return cached;
    const auto hero = CreateKestrel(iKestrelId);
    if (hero)
        s_dicNewChracterDic.Add(iKestrelId, hero);
    return hero;
}

// An evolution below 1 keeps the one from the table: with a table grade of 2, passing 0 gives 2
// and passing 4 gives 4.
Ref<Character> Character::CreateKestrelLevel(int64_t lUID, int iCharID, int iLevel, int iEvolution, int iUpgrade)
{
    const auto hero = CreateKestrel(lUID, iCharID);
    if (hero)
        SetRank(*hero, iEvolution >= 1 ? iEvolution : hero->m_iEvolution.Value(), iUpgrade, iLevel);
    return hero;
}

// The clone carries the original's UID, evolution, upgrade and experience. The one skill level
// written here is that of the clone skill, given by the caller. SetExp follows the ranks because
// it builds the stats from them, and the skill power is summed last.
Ref<Character> Character::CreateCloneKestrel(const Ref<const Character>& kestrelInfo, int iOriginalSkillLevel)
{
    const auto record = kestrelInfo ? KestrelData::GetTableData(kestrelInfo->charID()) : nullptr;
    if (!record)
        return nullptr;
    const auto clone = MakeRef<Character>(kestrelInfo->UID(), record, kestrelInfo.get());
    clone->propertyID(record->m_iPropertyID);
    clone->m_bIsCloneKestrel = true;
    clone->m_iEvolution = kestrelInfo->m_iEvolution;
    clone->m_iUpgrade = kestrelInfo->m_iUpgrade;
    clone->SetSkillLevel(KestrelData::SKILL_INDEX_CLONE_SKILL, iOriginalSkillLevel);
    clone->SetExp(kestrelInfo->m_iExp);
    clone->RefreshTotalSkillCombatPower();
    return clone;
}

Ref<Character> Character::CreateMonster(int64_t lUID, int iCharID, int iPropertyID)
{
    const auto record = MonsterData::GetTableData(iCharID);
    if (!record)
        return nullptr;
    const auto monster = MakeRef<Character>(lUID, record);
    monster->propertyID(iPropertyID);
    return monster;
}

Ref<Character> Character::CreateMonsterLevel(int64_t lUID, int iCharID, int iLevel, int iEnchantGrade, int iPropertyID)
{
    const auto monster = CreateMonster(lUID, iCharID, iPropertyID);
    if (monster)
        SetMonsterRank(*monster, iEnchantGrade, iLevel);
    return monster;
}

Ref<Character> Character::CreateMonsterSpawnInfo(int64_t lUID, const Ref<const SpawnInfo>& spawnInfo)
{
    const auto monster = spawnInfo ? CreateMonster(lUID, spawnInfo->m_iMonID, spawnInfo->m_iPropertyID) : nullptr;
    if (!monster)
        return nullptr;
    // These multipliers go in before the rank, because the InitStats call inside SetRank applies
    // them and fills HP up to the raised maximum. An m_fMonHp of 0.5 gives 1.5 times the grown HP.
    monster->ClearBuffStats(spawnInfo->m_fMonAttack, spawnInfo->m_fMonDefence, spawnInfo->m_fMonHp);
    SetMonsterRank(*monster, spawnInfo->m_iMonUpgrade, spawnInfo->m_iMonLv);
    return monster;
}

Ref<Character> Character::CreateTitanframe(int iTitanframeID, int iLevel)
{
    const auto record = TitanframeData::GetTableData(iTitanframeID);
    if (!record)
        return nullptr;
    // The robot's ID doubles as its UID, which AddRobotParts uses to find the user's robot and its
    // parts.
    const auto robot = MakeRef<Character>(iTitanframeID, record);
    // The remainder of the division is lost: with 5 parts, a level of 23 would give 4.
    SetRank(*robot, 0, 0, iLevel / TitanframeData::MAX_TITANFRAME_PARTS);
    return robot;
}

Ref<Character> Character::CreateGuildRaidBoss(int iRaidId)
{
    const auto raid = GuildRaidData::GetTableData(iRaidId);
    const auto record = GuildRaidMonsterData::GetMutableTableData(iRaidId);
    if (!raid || !record)
        return nullptr;
    // InitStats reads the base stats from the record, so the raid's HP has to be put there before
    // SetRank runs.
    record->SetRaidHp(raid->m_lHP);
    const auto boss = MakeRef<Character>(ENEMY_ACTOR_ID_RAID_BOSS, record);
    SetRank(*boss, 0, 0, record->m_iLevel);
    return boss;
}

// The record is made on the spot from the subject rather than looked up, and no rank is set
// afterwards.
Ref<Character> Character::CreateResearchTarget(int iSlotNo, const Ref<const ResearchSubjetData>& subject)
{
    if (!subject)
        return nullptr;
    const auto record =
        MakeRef<EmptyCharacterData>(subject->TID, subject->m_szName, subject->m_szResearchModelPath, 1.0f);
    return MakeRef<Character>(iSlotNo, record);
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "new heroes", &Character::RestoreDefaults);

} // namespace

void Character::RestoreDefaults()
{
    s_dicNewChracterDic.Clear();
}

} // namespace orvex
