#pragma once

#include "foundation/Observable.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/SortedList.h"
#include "protocol/hero/HeroList.h"
#include "protocol/tower/Tower.h"
#include "state/character/DimRiftKestrelInfo.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/KestrelPieceData.h"
#include "tables/records/items/OrbData.h"
#include "tables/records/stages/EventDungeonMapListData.h"

#include <memory>

namespace orvex {

class Orb;
class PropertyData;
class ResearchSubjetData;
class S_FRIEND;
class S_USER_BASIC_INFO;
class SpawnInfo;

namespace legacy {
struct sCard;
struct sGuildCard;
} // namespace legacy
using legacy::sCard;
using legacy::sGuildCard;

/// Which steps of an equipment slot a check looks for (`UserManager::EEquipUpgradableCheck`). These are bits.
ENUM(EEquipUpgradableCheck, CHECK_UPGRADE = 1, CHECK_EVOLUTION = 2, CHECK_ALL = 3);

/// One hero, monster, robot, raid boss or research target: its table record, how far it has grown, and the combat
/// values that follow from both.
///
///     record --growth--> default layer --(+ orbs, equipment or parts)--> character layer --buffs--> combat values
///
/// Characters come from the `Create...` factories, which give nothing for a source or an id that they do not know.
class Character final : public Object {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    using Stats = CharacterStats;
    using EQUIP = KESTREL_EQUIP;
    using SkillLevels = Array<ObEncInt>;
    using EquipGrades = SortedList<EQUIP, uint8_t>;

    /// One bit for each orb slot.
    ENUM(EOrbEmptySlotIndex, EMPTY_SLOT_NONE = 0, EMPTY_SLOT_1 = 1, EMPTY_SLOT_2 = 2, EMPTY_SLOT_3 = 4,
         EMPTY_SLOT_4 = 8, EMPTY_SLOT_5 = 16, EMPTY_SLOT_6 = 32, EMPTY_SLOT_FULL = 63);

    static constexpr int ENEMY_ACTOR_ID_RAID_BOSS = 1;
    static constexpr int MAX_UPGRADE_COUNT = 5;
    static constexpr int MAX_EVOLUTION_COUNT = 6;
    static constexpr int MAX_ENCHANT_GRADE = MAX_EVOLUTION_COUNT * (MAX_UPGRADE_COUNT + 1) - 1;
    /// Full health, as the server saves it for the guild raid.
    static constexpr int MAX_SAVED_HP = 10000;
    static constexpr int MAX_SKILL_LEVEL = 6;
    static constexpr int MAX_ORB_SLOT_COUNT = 6;
    static constexpr int OrbOpenKestrelEvolution = OrbData::KESTREL_EVOLUTION_FOR_USE_ORB;
    static constexpr int SPECIAL_ORB_OPEN_KESTREL_EVOLUTION = 5;
    /// The summon count of a character that may be summoned any number of times.
    static constexpr int UnlimitedSummons = -1;

    /// A character without stats or skills, until `InitStats`. With `twin`, both share their skill levels and
    /// equipment grades from then on.
    Character(int64_t lUID, Ref<const ICharacterData> charData, const Character* twin = nullptr);

    // Factories (Character.Factories.cpp)

    /// A hero at its starting evolution, without a level.
    static Ref<Character> CreateKestrel(int64_t lUID, int iCharID);
    /// A hero as it is when it is first summoned.
    static Ref<Character> CreateKestrel(int iKestrelId);
    static Ref<Character> CreateKestrel(const sCard& cardInfo);
    static Ref<Character> CreateKestrel(const sGuildCard& cardInfo);
    static Ref<Character> CreateKestrel(const S_KESTREL& kestrelInfo);
    static Ref<Character> CreateKestrel(const P_KESTREL_LIST_ACK::Types::S_MY_KESTREL& kestrelInfo);
    static Ref<Character> CreateKestrel(const S_FRIEND& friendInfo);
    static Ref<Character> CreateKestrel(const S_USER_BASIC_INFO& userInfo);
    static Ref<Character> CreateKestrel(const DimRiftKestrelInfo& kestrelInfo);
    static Ref<Character> CreateKestrel(const P_TOWER_TOP_RANK_ACK::Types::S_TOWER_RANKER_KESTREL& kestrelInfo);
    static Ref<Character> CreateKestrel(const Ref<const EventDungeonMapListData::NewKestrel>& kestrelInfo);
    /// One shared preview for each id, for sorting heroes that the player does not own.
    static Ref<Character> CreateKestrelFromCache(int iKestrelId);
    /// An evolution below 1 means the hero's starting one.
    static Ref<Character> CreateKestrelLevel(int64_t lUID, int iCharID, int iLevel, int iEvolution, int iUpgrade);
    /// A battle clone. It shares the hero's skill levels and equipment grades, but not its orbs.
    static Ref<Character> CreateCloneKestrel(const Ref<const Character>& kestrelInfo, int iOriginalSkillLevel);
    /// A monster without a level or stats.
    static Ref<Character> CreateMonster(int64_t lUID, int iCharID, int iPropertyID);
    static Ref<Character> CreateMonsterLevel(int64_t lUID, int iCharID, int iLevel, int iEnchantGrade, int iPropertyID);
    static Ref<Character> CreateMonsterSpawnInfo(int64_t lUID, const Ref<const SpawnInfo>& spawnInfo);
    /// `iLevel` is the total of the levels of the robot's parts.
    static Ref<Character> CreateTitanframe(int iTitanframeID, int iLevel);
    static Ref<Character> CreateGuildRaidBoss(int iRaidId);
    static Ref<Character> CreateResearchTarget(int iSlotNo, const Ref<const ResearchSubjetData>& researchData);

    /// Registers the assets of a character and of its skills with the loading screen. False without a character.
    static bool PrecacheActor(const Ref<const Character>& charActor);

    // Identity

    int64_t UID() const { return m_lUID; }
    int charID() const { return m_characterData->TID; }
    const Ref<const ICharacterData>& characterData() const { return m_characterData; }
    /// Nothing unless this is a hero.
    const Ref<const KestrelData>& m_kestrelData() const { return m_heroData; }
    const std::string& name() const { return m_characterData->m_szName; }
    const std::string& modelPath() const { return m_characterData->m_szModelPath; }
    const std::string& modelName() const { return m_characterData->m_szModelName; }
    bool hasCloneKestrelSkill() const { return m_heroData && m_heroData->hasCloneKestrelSkill; }
    /// For heroes only, as is `cloneModelPath`.
    int kestrelNo() const { return m_heroData->m_iKestrelNo; }
    const std::string& cloneModelPath() const { return m_heroData->m_szCloneModelPath; }
    bool isPlayerCharacter() const { return m_bPlayer; }
    void isPlayerCharacter(bool value) { m_bPlayer = value; }
    /// 0 without an element record.
    int propertyID() const;
    void propertyID(int value);
    CHARACTER_PROPERTY characterProperty() const;
    float SqrSight() const { return m_fSqrSight; }
    void SetSqrSight(float sqrSight) { m_fSqrSight = sqrSight; }

    // Growth. A step that changes something builds the stats anew, at full health.

    void SetExp(int iExp);
    /// Also returns to the first upgrade step. False when nothing changed.
    bool SetEvolution(int iEvolution);
    bool SetUpgrade(int iUpgrade);
    int enchantGrade() const;
    int needPieceAmount() const { return upgradeData().m_iReqPieceAmount; }
    KestrelUpgradeData upgradeData() const { return KestrelPieceData::GetUpgradeData(m_iEvolution, m_iUpgrade); }

    const EquipGrades& listEquipGrade() const { return m_lstEquipUpgrade; }
    uint8_t GetEquipGrade(EQUIP eType) const { return m_lstEquipUpgrade.Get(eType); }
    void IncreaseEquipGrade(EQUIP eType);

    // Skills

    /// The ids of the skills that are open, by slot.
    const List<int>& listSkills() const { return m_lstSkillIDs; }
    /// 0 outside the slots.
    int GetActiveSkillLevelBySkillIndex(int skillIndex) const;
    /// The skill in a slot at its level, or at the next one.
    Ref<const SkillData> GetSkillData(int skillIndex, bool bNext = false) const;
    /// False for a slot without a skill. Leaves the combat power as it is.
    bool SetSkillLevel(int iSkillIndex, int iLevel);
    void InitSkills();

    // Health

    void SetCurHP(float fValue) { fCurHP.Value(fValue); }
    float hpRate() const;
    void SaveGuildRaidHP(float fHpRate) { m_fSavedGuildRaidHpRate = fHpRate; }
    float savedGuildRaidHpRate() const { return m_fSavedGuildRaidHpRate; }
    void LoadGuildRaidHP() { SetCurHP(fMaxHP * m_fSavedGuildRaidHpRate); }

    // Being summoned, on the game clock

    /// With `bWaitPlay` the duration does not run until `PlaySummon`.
    void StartSummon(bool bWaitPlay);
    void StartSummon(float fDuration, float fCoolTime, bool bWaitPlay);
    void PlaySummon();
    void FinishSummon() { m_fSummonDurationEndTime = 0; }
    bool isSummonable() const;
    bool isSummoned() const { return m_fSummonDurationEndTime > 0; }
    float remainSummonDuration() const;
    int remainSummonCount() const { return m_iSummonRemainCount; }

    // A hero's rift entries. Reading them first applies a daily reset that is due.

    void SetRiftInitTime(int iLastRiftInitTime);
    bool CheckDailyRiftInit();
    DateTime LastFreeRiftEnterTime();
    int PaidRiftEnterCount();
    DateTime SetLastFreeRiftEnterTime(DateTime dtLastEnterTime)
    {
        return m_dateLastFreeRiftEnterTime = dtLastEnterTime;
    }
    int SetPaidRiftEnterCount(int iCount) { return m_iPaidRiftEnterCount = iCount; }
    /// In seconds, at least -1.
    int FreeRiftEnterRemainTime();
    bool IsAvailableFreeRiftEnter() { return FreeRiftEnterRemainTime() < 1; }

    // Stats and combat power (Character.Stats.cpp)

    const Stats& characterStat() const { return m_statCharacter; }
    const Stats& defaultStat() const { return m_statDefaultChracter; }
    const Stats& orbStat() const { return m_statOrb; }
    /// Builds every layer but the buffs' anew, then the combat values, full health and the skill list.
    void InitStats();
    /// Derives the combat values from the layers. Health follows a rising maximum in proportion.
    void RefreshStats();
    void ApplyBuffStats(const Stats& statAdd, const Stats& statMultiply);
    void RestoreBuffStats(const Stats& statAdd, const Stats& statMultiply);
    /// Leaves only these multipliers (0 is unchanged) in the buff layers. Does not refresh.
    void ClearBuffStats(float fAttack = 0, float fDefence = 0, float fHP = 0);
    /// Readies the character for a battle.
    void RestartGame(float fAttackAmplifiier, float fHealthAmplifier, bool bInitHP);
    /// No buffs and full health.
    void ResetStats();
    /// Scales a fresh clone, all but its speeds.
    void SetCloneStat(float fStatMul);
    /// As shown to the player.
    float combatPower() const;
    /// What `combatPower` reads after `ResetStats`, found without touching the stats or the health, as of a hero still
    /// in a fight.
    float restingCombatPower() const;
    float RefreshTotalSkillCombatPower();

    // Orbs (Character.Orbs.cpp)

    Ref<Orb> GetEquippedOrb(int iSlotNo) const { return m_arEquippedOrbs.Get(iSlotNo); }
    /// False when the orb's slot is taken.
    bool EquipOrb(const Ref<Orb>& orb);
    bool UnEquipOrb(int iSlotNo);
    static int GetEmptyOrbSlotNoToIndex(int slotNo) { return int(1u << (slotNo & 31)); }
    /// Gives the `EOrbEmptySlotIndex` bits of the open slots that are empty; false when there is none.
    bool GetEmptyOrbSlotIndexes(int& emptySlotIndexes) const;
    /// The buff packs that the orbs grant as a battle starts. An entry may be 0.
    List<int> GetActiveBuffIds();
    /// Counts the orbs by kind, and gives each kind's set bonus or 0.
    List<int> SetActiveOrbSetBuff();
    int GetActiveOrbSetBUff(OrbData::EOrbKind eKind) const;
    float GetOrbBuffCombatPower() const;
    /// These two add to the sets that are passed in.
    void GetOrbGrowStat(const Ref<Orb>& orb, Stats& statAdded, Stats& statMultiply);
    void GetOrbSetGrowStat(const List<int>& lstOrbSetBuffId, Stats& statAdded, Stats& statMultiply);

    // What a hero could improve now (Character.Checks.cpp). Other characters answer false, 0 or nothing.

    int GetEquipUpgrade(EQUIP eType) const;
    int GetEquipEvolution(EQUIP eType) const;
    Ref<const ItemData> GetEquipItem(EQUIP eType) const;
    Ref<const ItemData> GetEquipItem(EQUIP eType, int iEquipEnchantGrade) const;
    Stats GetEquipStats(EQUIP eType) const;
    Stats GetEquipStats(EQUIP eType, int iEquipEnchantGrade) const;
    /// Gives the first slot that can take such a step, or `COUNT`.
    bool IsEquipUpgradable(EQUIP& outEquipKind, EEquipUpgradableCheck eCheck, bool checkMaterial) const;
    int GetEquipUpgradableCount() const;
    bool IsEquipFullUpgraded() const;
    bool IsEquipUpgradeUseItem(const Ref<const ItemData>& itemData) const;
    /// A negative level or amount of gold is not checked.
    bool IsSkillUpgradable(int iKestrelLevel, int iGold) const;
    int GetSkillUpgradableCount(int iKestrelLevel, int iGold) const;
    bool IsSkillUpgradeUseItem(const Ref<const ItemData>& itemData) const;
    bool IsKestrelUpgradable() const;
    bool IsUpgradable() const;
    int GetUpgradableCount() const;
    /// The items that the hero's next steps take, each once.
    List<int> GetNeedItemIdList() const;

    // Sort orders: -1 when `lhs` goes first, 1 when `rhs` does, 0 for a tie.

    static int ComparePowerHigher(const Ref<Character>& lhs, const Ref<Character>& rhs);
    static int CompareGradeHigher(const Ref<Character>& lhs, const Ref<Character>& rhs);
    static int CompareExpHigher(const Ref<Character>& lhs, const Ref<Character>& rhs);
    static int ComparePowerLower(const Ref<Character>& lhs, const Ref<Character>& rhs);
    static int CompareGradeLower(const Ref<Character>& lhs, const Ref<Character>& rhs);
    static int CompareExpLower(const Ref<Character>& lhs, const Ref<Character>& rhs);
    /// By power, grade and experience, then by series and id.
    static int Compare(const Ref<Character>& lhs, const Ref<Character>& rhs);

private:
    /// What a clone shares with its hero.
    struct Training {
        SkillLevels skillLevels = SkillLevels::Filled(int(KestrelData::SKILLSLOT::COUNT), ObEncInt(1));
        EquipGrades equipGrades;
    };
    const std::shared_ptr<Training> m_training;

public:
    static inline Dictionary<int, Ref<Character>> s_dicNewChracterDic;

    bool m_bIsCloneKestrel = false;
    // Writing these directly leaves the stats as they are.
    ObEncInt m_iExp;
    ObEncInt m_iLevel;
    ObEncInt m_iUpgrade;
    ObEncInt m_iEvolution;
    /// By `KestrelData::SKILLSLOT`.
    SkillLevels& m_iSkillLevel = m_training->skillLevels;
    EquipGrades& m_lstEquipUpgrade = m_training->equipGrades;

    // The combat values. Only `RefreshStats` writes them, except for the current health.
    ObEncFloat fAttackPhysic;
    ObEncFloat fAttackMagic;
    ObEncFloat fDefencePhysic;
    ObEncFloat fDefenceMagic;
    ObEncFloat fMaxHP;
    ObEncFloat fCurHP;
    ObEncFloat fCriticalRate;
    ObEncFloat fCriticalDamage;
    ObEncFloat fDodgeRate;
    ObEncFloat fPenetrate;
    ObEncFloat fDmgReduce;
    ObEncFloat fHitRate;
    ObEncFloat fSpeed;
    ObEncFloat fAttackSpeed;
    ObEncFloat fPhysicDmgReduceRate;
    ObEncFloat fMagicDmgReduceRate;

private:
    /// The open skills that can be levelled: neither the normal attack nor a clone skill. At their level, or the next.
    List<Ref<const SkillData>> TrainableSkills(bool bNext) const;
    /// The hero has the pieces for its next upgrade, or may evolve.
    bool CanRaiseGrade() const;
    void AddRobotParts();
    void RebuildOrbLayer();
    void OnOrbsChanged();

    Ref<const ICharacterData> m_characterData;
    Ref<const KestrelData> m_heroData;
    int64_t m_lUID;
    bool m_bPlayer = false;
    float m_fSqrSight;
    Ref<const PropertyData> m_property;
    List<int> m_lstSkillIDs;

    Stats m_statDefaultChracter;
    Stats m_statCharacter;
    Stats m_statOrb;
    Stats m_statBuffAdd;
    Stats m_statBuffMul;
    float m_fCombatPower = 0;
    float m_fSkillCombatPower = 0;
    float m_fOrbBuffCombatPower = 0;
    float m_fSavedGuildRaidHpRate = 1;

    Array<Ref<Orb>> m_arEquippedOrbs = Array<Ref<Orb>>::Filled(MAX_ORB_SLOT_COUNT);
    SortedList<OrbData::EOrbKind, int> m_lstOrbCountByKind;

    float m_fSummonCoolEndTime = 0;
    /// 0 while no summon runs.
    float m_fSummonDurationEndTime = 0;
    int m_iSummonRemainCount;
    float m_fSummonDuration = 0;

    DateTime m_dateLastRiftInitTime;
    DateTime m_dateLastFreeRiftEnterTime;
    int m_iPaidRiftEnterCount = 0;
};

} // namespace orvex
