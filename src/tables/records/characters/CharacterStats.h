#pragma once

namespace orvex {

/// The thirteen stats of a character or of something that adds to them (`Character::Stats`).
struct CharacterStats {
    // What one point of a stat is worth in combat power. A pair runs from the first level to the last.
    static constexpr float ATTACK_VALUE = 200;
    static constexpr float HP_VALUE = 10;
    static constexpr float PENETRATE_VALUE = 400;
    static constexpr float RESIST_VALUE = 400;
    static constexpr float DEFENCE_MIN_VALUE = 15;
    static constexpr float DEFENCE_MAX_VALUE = 300;
    static constexpr float CRITICAL_MIN_VALUE = 400;
    static constexpr float CRITICAL_MAX_VALUE = 8000;
    static constexpr float DODGE_MIN_VALUE = 100;
    static constexpr float DODGE_MAX_VALUE = 2000;
    static constexpr float HIT_MIN_VALUE = 100;
    static constexpr float HIT_MAX_VALUE = 2000;
    static constexpr int MIN_LEVEL = 1;
    static constexpr int MAX_LEVEL = 60;
    static constexpr int LEVEL_STEP = MAX_LEVEL - MIN_LEVEL;

    static constexpr CharacterStats zero() { return {}; }
    static constexpr CharacterStats one() { return {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}; }
    void MakeZero() { *this = zero(); }
    void MakeOne() { *this = one(); }

    /// Turns base values into those at a grade and level. They stay as they are for an unknown growth row.
    void GrowStat(int iEvolution, int iUpgrade, int iLevel, int iGrowID);
    /// `fAttackSpeed` is the interval of the normal attack, in seconds.
    float GetCombatPower(int iLevel, float fAttackSpeed) const;

    // These work stat by stat.
    friend CharacterStats operator+(const CharacterStats& a, const CharacterStats& b);
    friend CharacterStats operator-(const CharacterStats& a, const CharacterStats& b);
    friend CharacterStats operator*(const CharacterStats& a, const CharacterStats& b);
    CharacterStats& operator+=(const CharacterStats& other) { return *this = *this + other; }
    bool operator==(const CharacterStats&) const = default;

    float m_fAttackPhysic = 0;
    float m_fAttackMagic = 0;
    float m_fDefencePhysic = 0;
    float m_fDefenceMagic = 0;
    float m_fHP = 0;
    float m_fCriticalRate = 0;
    float m_fCriticalDamage = 0;
    float m_fDodgeRate = 0;
    float m_fPenetrate = 0;
    float m_fDmgReduce = 0;
    float m_fHitRate = 0;
    float m_fSpeed = 0;
    float m_fAttackSpeed = 0;
};

} // namespace orvex
