#pragma once

#include "platform/runtime/List.h"
#include "platform/runtime/Ref.h"
#include "tables/TableRow.h"

#include <cstdint>
#include <string>

namespace orvex {

class CastingAction;

/// What a `Character` is built from: the record of a hero, monster, robot or raid boss, or one made in code.
///
/// Each table stores some of these fields; the record's constructor gives the others their fixed values.
class ICharacterData : public TableRow {
public:
    /// The skill in a slot. An index outside `m_arrSkillIDs` is an error unless the record says otherwise.
    virtual int skillIndexToID(int index) const { return m_arrSkillIDs[index]; }
    virtual bool isNormalAttack(int skillId) const { return m_arrSkillIDs.Count() > 0 && m_arrSkillIDs[0] == skillId; }
    virtual int normalAttackIndex() const { return 0; }
    /// The slots that the player triggers by hand; -1 for none.
    virtual int manualSkillIndex() const { return -1; }
    virtual int manualSkillIndex2() const { return -1; }
    /// What the character does while a skill winds up, if anything.
    virtual Ref<const CastingAction> GetCastingAction(int index) const;
    /// Registers the record's assets with the loading screen.
    virtual void Precaching() const;

    std::string m_szName;
    int m_iAtkPhysic = 0;
    int m_iAtkMagic = 0;
    int m_iDefPhysic = 0;
    int m_iDefMagic = 0;
    int64_t m_lHP = 0;
    float m_fCriticalRate = 0;
    float m_fCriticalDamage = 0;
    float m_fDodgeRate = 0;
    float m_fPenetrate = 0;
    float m_fDmgReduce = 0;
    float m_fHitRate = 0;
    float m_fSpeed = 0;
    /// 0 or less is unlimited.
    float m_fSight = 0;
    Array<int> m_arrSkillIDs;
    std::string m_szIconPath;
    std::string m_szModelPath;
    std::string m_szModelName;
    float m_fModelScale = 0;
    int m_iDefaultAnimation = 0;
    /// The key of the `CharGrowData` row.
    int m_iGrowID = 0;
    /// Seconds between normal attacks.
    float m_fNormalAttackSpeed = 0;
    float m_fSummonCooltime = 0;
    float m_fSummonDuration = 0;
    int m_iSummonCount = 0;
    std::string m_szMoveSoundPath;
    std::string m_szDieEffectPath;
    std::string m_szCameraAniController;

protected:
    /// Takes the interval of the normal attack from the cool-down of the first skill, or 1 s without one.
    void DeriveNormalAttackSpeed();
};

namespace CharacterData {

/// Registers the assets that every kind of character has with the loading screen.
void Precaching(const ICharacterData* record);

} // namespace CharacterData

} // namespace orvex
