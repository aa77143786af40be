#pragma once

#include "platform/runtime/List.h"
#include "platform/runtime/Reflect.h"

#include <cstdint>

namespace orvex {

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
