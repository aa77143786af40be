#pragma once

#include "net/legacy/Wire.h"

// The records that several families of messages carry. A field that a shorter form leaves out stays 0 when it is read.

namespace orvex::legacy {

struct sReward {
    WIRE((uint8_t, byRewardType), (int64_t, nRewardUID), (int32_t, iRewardID), (int32_t, iRewardCount));

    void CarryAttachmentForm(Wire& wire) { wire.CarryEach(byRewardType, iRewardID, iRewardCount); }
};

struct sPrice {
    WIRE((uint8_t, byPriceType), (int32_t, iPriceID), (int32_t, iPriceCount));
};

/// A quest whose progress has changed.
struct sQuest {
    WIRE((int32_t, iQuestID), (int32_t, iCurCount), (uint8_t, byState));
};

/// One hero of a party.
struct sParty {
    WIRE((int64_t, nCard_UID));
};

struct sItem {
    static void Describe(Type<sItem>& type);

    WIRE((int64_t, nItemUID), (int32_t, iItemID), (int32_t, iItemCount));
};

struct sEnergy {
    WIRE((int64_t, nKestrelUID), (int32_t, iEnergy), (int32_t, iEnergyTime), (int32_t, iExp));
};

struct sShopID {
    WIRE((int32_t, iShopID));
};

struct sStage {
    WIRE((int32_t, iMapID), (int32_t, iEasyClearCount), (int32_t, iNormalClearCount), (int32_t, iHardClearCount),
         (int32_t, iTodayNormalClearCount), (int32_t, iTodayHardClearCount), (uint8_t, byNormalResetCount),
         (uint8_t, byHardResetCount));
};

struct sAllKestrelEnemy {
    WIRE((float, fHp), (uint8_t, byLevel), (uint8_t, byGrade));
};

struct sRanking {
    WIRE((int64_t, nRank), (int64_t, nUserNo), (std::string, szUserID), (int32_t, iPvPPoint), (int32_t, iPvPLeaderPID),
         (int32_t, iUserExp));
};

/// A hero.
struct sCard {
    static void Describe(Type<sCard>& type);

    WIRE((int64_t, nCard_UID), (int32_t, iCard_PID), (int32_t, iGradePoint), (int32_t, iExp), (int32_t, iEvolution),
         (uint8_t, byWeapon), (uint8_t, byHelMet), (uint8_t, bySuit), (uint8_t, byBoots), (uint8_t, byGlove),
         (uint8_t, byAccessory), (float, fHp), (int32_t, iEnergy), (int32_t, iEnergyTime));

    // No message carries these.
    int32_t Skill1Lv = 0;
    int32_t Skill2Lv = 0;
    int32_t Skill3Lv = 0;
    int32_t Skill4Lv = 0;
    int32_t Skill5Lv = 0;
    int32_t Skill6Lv = 0;

    void CarryGrowthForm(Wire& wire) { wire.CarryEach(nCard_UID, iCard_PID, iGradePoint, iExp, iEvolution); }

    void CarryEquipmentForm(Wire& wire)
    {
        CarryGrowthForm(wire);
        wire.CarryEach(byWeapon, byHelMet, bySuit, byBoots, byGlove, byAccessory);
    }
};

} // namespace orvex::legacy
