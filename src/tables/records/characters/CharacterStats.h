#pragma once

namespace orvex {

/// The thirteen stats of a character or of something that adds to them (`Character::Stats`).
struct CharacterStats {
    static constexpr CharacterStats zero() { return {}; }
    static constexpr CharacterStats one() { return {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}; }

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
