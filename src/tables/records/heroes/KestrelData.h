#pragma once

#include "platform/runtime/SortedList.h"
#include "protocol/hero/HeroRecords.h"
#include "tables/TableData.h"
#include "tables/records/Vocabulary.h"
#include "tables/records/characters/CharacterStats.h"
#include "tables/records/characters/ICharacterData.h"

#include <cstdint>
#include <string>

namespace orvex {

class CharGrowData;
class ItemData;
class SeriesData;
class SkillData;

/// A playable hero. Keyed by hero id.
class KestrelData final : public TableData<int, KestrelData, ICharacterData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_KESTREL";
    static void Describe(Type<KestrelData>& type);

    using COLOR = KESTREL_COLOR;
    using POSITION = KESTREL_POSITION;
    using EQUIP = KESTREL_EQUIP;
    ENUM(ATTACK_TYPE, MELEE = 1, RANGE);
    /// Equal to the index into `m_arrSkillIDs`.
    ENUM(SKILLSLOT, NORMAL_ATTACK, SKILL1, SKILL2, SKILL3, SKILL4, SKILL5, SKILL6, HIDEN_SKILL, COUNT);
    ENUM(WEAPON, NONE, SWORD, PISTOL, AXE, RIFLE, CROSSBOW, KNUCKLE, THROWING, STICK, CLAW, TWO_SWORD, SPEAR, BOW,
         TWO_GUN);

    static constexpr int MAX_KESTREL_SKILL_COUNT = 8;
    static constexpr int MAX_SYNERGE_SKILL_COUNT = 5;
    static constexpr int MAX_SYNERGE_SKILL_KESTREL_COUNT = 5;
    static constexpr int MAX_KESTREL_MANUAL_SKILL_COUNT = 6;
    static constexpr int SKILL_INDEX_NORMAL_ATTACK = 0;
    static constexpr int SKILL_INDEX_MANUAL_SKILL = 1;
    static constexpr int SKILL_INDEX_PASSIVE_SKILL = 2;
    static constexpr int SKILL_INDEX_PASSIVE_SKILL2 = 3;
    static constexpr int SKILL_INDEX_MANUAL_SKILL2 = 4;
    static constexpr int SKILL_INDEX_CLONE_SKILL = 5;
    static constexpr int SKILL_INDEX_HIDDEN_SKILL = 7;
    /// Stands for a deck's special skill.
    static constexpr int SKILL_INDEX_SPECIAL_SKILL = 100;
    static constexpr int SPECIAL_SKILL_OPEN_EVOLUTION = 6;

    /// One equipment slot of a hero: the chain of items that it goes through.
    struct EquipData {
        static void Describe(Type<EquipData>& type);

        static constexpr int MAX_EQUIP_UPGRADE = 5;
        static constexpr int MAX_EQUIP_EVOLUTION = 6;
        static constexpr int MAX_ENCHANT_GRADE = MAX_EQUIP_EVOLUTION * (MAX_EQUIP_UPGRADE + 1) - 1;
        static constexpr float ATTACK_PROPORTION = 0.3f;
        static constexpr float HP_PROPORTION = 0.2f;
        static constexpr float SUB_PROPORTION = 0.5f;

        /// Unrolls the chain of items into `m_lstGradeItems`.
        void PostProcessItem();
        /// The item worn at a grade, the chain's last beyond its end; nothing below 0.
        Ref<const ItemData> GetEquipItem(int grade) const;
        CharacterStats GetEquipGrowStats(int evolution, int upgrade, const CharGrowData& grow) const;

        EQUIP m_eType{};
        int m_iStartItemID = 0;
        int m_iStartGrade = 0;
        /// By grade. Derived after loading.
        List<Ref<const ItemData>> m_lstGradeItems;
    };

    KestrelData();

    /// Derives each hero's equipment chains and attack interval, and enters it into its series.
    static void PostProcessAfterTables();

    static std::string PositionToLocalStringID(POSITION position);

    // Between the client's enumerations and the wire's. A skill slot outside 1 to 6 is an error.
    static EEquipType ToServerEnumValue(EQUIP slot);
    static EQUIP ToClientEnumValue(EEquipType type);
    static EKestrelSkillSlot ClientSkillToServerSkillSlot(SKILLSLOT slot);
    static SKILLSLOT ServerSkillSlotToClientSkillSlot(EKestrelSkillSlot slot);

    static int CompareSeriesHigher(const Ref<const KestrelData>& a, const Ref<const KestrelData>& b);
    static int CompareSeriesLower(const Ref<const KestrelData>& a, const Ref<const KestrelData>& b);
    /// More held pieces first, then the lower series, then the lower id.
    static int Compare(const Ref<const KestrelData>& a, const Ref<const KestrelData>& b);

    /// 0 outside the array.
    int skillIndexToID(int index) const override;
    int manualSkillIndex() const override { return SKILL_INDEX_MANUAL_SKILL; }
    int manualSkillIndex2() const override { return SKILL_INDEX_MANUAL_SKILL2; }
    int cloneSkillIndex() const { return SKILL_INDEX_CLONE_SKILL; }
    /// The first level of the skill in a slot.
    Ref<const SkillData> skillIndexToData(int index) const;
    bool m_bIsHiddenSkillExist() const { return skillIndexToID(SKILL_INDEX_HIDDEN_SKILL) != 0; }

    bool HasSpecialSkill() const;
    bool CheckHaveSpecialSkill(int skillId) const;
    int GetSpecialSkillIndexToId(int index) const;
    Ref<const SkillData> GetSpecialSkillIndexToData(int index) const;

    Ref<const SeriesData> seriesData() const;
    CHARACTER_PROPERTY characterProperty() const;
    bool IsNewKestrel() const { return m_iFaceBGFX == 1; }

    int pieceItemID() const { return m_iKestrelPieceID; }
    /// How many of the hero's pieces the player holds.
    int holdPieceItemCount() const;
    int holdPieceSellPoint() const { return holdPieceItemCount() * m_iKestrelPieceSellPoint; }

    Ref<const ItemData> GetEquipItem(EQUIP slot, int grade) const;
    /// What the equipment of one slot adds at a grade.
    CharacterStats GetEquipStats(EQUIP slot, int grade) const;
    /// What all slots add together. A slot without a grade counts as grade 0.
    CharacterStats GetEquipAdjustStats(const SortedList<EQUIP, uint8_t>& lstEquipUpgrades) const;

    int m_iKestrelNo = 0;
    /// The evolution at which the hero starts.
    int m_iGrade = 0;
    std::string m_szDesc;
    int m_iSeriesID = 0;
    COLOR m_eColor{};
    ATTACK_TYPE m_eAttackType{};
    POSITION m_ePosition{};
    /// The team skills that the hero can bring into a deck; 0 or less stands for none.
    List<int> m_lstSpecialSkillID;
    /// What triggers the hidden skill, and its chance in percent.
    int m_iExerciseHiddenSkill = 0;
    float m_fExerciseHiddenSkillValue = 0;
    int m_iGainType = 0;
    int m_iTitanframe = 0;
    std::string m_szCloneModelPath;
    int m_iKestrelPieceID = 0;
    /// The pieces needed to summon the hero.
    int m_iKestrelPiece = 0;
    int m_iKestrelPieceSellPoint = 0;
    std::string m_szPieceIconPath;
    Dictionary<EQUIP, EquipData> m_lstEquipData;
    /// A `WEAPON`. This and the next three count for combos when above 0.
    int m_iWeaponType = 0;
    int m_iSymbolType1 = 0;
    int m_iSymbolType2 = 0;
    int m_iElementType = 0;
    /// A `CHARACTER_PROPERTY`.
    int m_iPropertyID = 0;
    int m_iFaceBGFX = 0;
    bool hasCloneKestrelSkill = false;

private:
    mutable Ref<const SeriesData> m_seriesData;
};

} // namespace orvex
