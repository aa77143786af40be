#pragma once

#include "platform/runtime/List.h"
#include "platform/runtime/Reflect.h"

#include <cstdint>

// Plain descriptions of a hero, from which `Character::CreateKestrel` builds one.

namespace orvex {

/// A hero of a tutorial stage or of offline play.
struct sCard {
    static void Describe(Type<sCard>& type);

    int64_t nCard_UID = 0;
    /// The hero's table id.
    int iCard_PID = 0;
    /// The upgrade step.
    int iGradePoint = 0;
    int iExp = 0;
    int iEvolution = 0;
    uint8_t byWeapon = 0;
    uint8_t byHelMet = 0;
    uint8_t bySuit = 0;
    uint8_t byBoots = 0;
    uint8_t byGlove = 0;
    uint8_t byAccessory = 0;
    int Skill1Lv = 0;
    int Skill2Lv = 0;
    int Skill3Lv = 0;
    int Skill4Lv = 0;
    int Skill5Lv = 0;
    int Skill6Lv = 0;
    float fHp = 0;
    int iEnergy = 0;
    int iEnergyTime = 0;
};

/// A guild member's hero.
struct sGuildCard {
    int64_t nUserNo = 0;
    int iCard_PID = 0;
    int iGradePoint = 0;
    int iExp = 0;
    int iEvolution = 0;
    uint8_t byWeapon = 0;
    uint8_t byHelMet = 0;
    uint8_t bySuit = 0;
    uint8_t byBoots = 0;
    uint8_t byGlove = 0;
    uint8_t byAccessory = 0;
};

/// A hero in the snapshot of a rift deck (`DimRiftDeckInfo::KestrelInfo`).
struct DimRiftKestrelInfo {
    static void Describe(Type<DimRiftKestrelInfo>& type);

    int Id = 0;
    int Evolution = 0;
    int Enchant = 0;
    uint8_t Equip1Lv = 0;
    uint8_t Equip2Lv = 0;
    uint8_t Equip3Lv = 0;
    uint8_t Equip4Lv = 0;
    uint8_t Equip5Lv = 0;
    uint8_t Equip6Lv = 0;
    int Skill1Lv = 0;
    int Skill2Lv = 0;
    int Skill3Lv = 0;
    int Skill4Lv = 0;
    int Skill5Lv = 0;
    int Skill6Lv = 0;
    int Exp = 0;
    /// By orb slot; 0 for an empty one.
    Array<int> OrbID;
    Array<int64_t> OrbSerial;
};

} // namespace orvex
