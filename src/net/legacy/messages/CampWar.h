#pragma once

#include "net/legacy/Message.h"
#include "net/legacy/Records.h"

// The camp war: ranked battles between camps, each a base and its slots.

namespace orvex::legacy {

struct sCampWarParty {
    WIRE((uint8_t, bySlotLevel), (int64_t, nCardUID));
};

struct Req_CampWar_Ranking final : Request {
    GAME_MESSAGE(Req_CampWar_Ranking);
    WIRE((uint8_t, byPage));
};

struct Rpy_CampWar_Ranking final : Reply {
    GAME_MESSAGE(Rpy_CampWar_Ranking);
    RESULTS(eCAMPWAR_FAILED, eCAMPWAR_SUCCESS, eCAMPWAR_MAX);
    WIRE((uint8_t, byPage), (List<sRanking>, lst));
};

struct Req_Start_CampWar final : Request {
    GAME_MESSAGE(Req_Start_CampWar);
};

struct Rpy_Start_CampWar final : Reply {
    GAME_MESSAGE(Rpy_Start_CampWar);
    RESULTS(eCAMPWAR_RESULT_FAILED, eCAMPWAR_RESULT_SUCCESS, eCAMPWAR_RESULT_FAIL_STAMINA, eCAMPWAR_RESULT_MAX);
};

struct Req_Finish_CampWar final : Request {
    GAME_MESSAGE(Req_Finish_CampWar);
    WIRE((uint8_t, byWin));
};

struct Rpy_Finish_CampWar final : Reply {
    GAME_MESSAGE(Rpy_Finish_CampWar);
    RESULTS(eCAMPWAR_RESULT_FAILED, eCAMPWAR_RESULT_SUCCESS, eCAMPWAR_RESULT_MAX);
    WIRE((uint8_t, byWin), (int32_t, iAddPvPPoint), (int32_t, iAddHonor), (List<sQuest>, ms_lst));
};

struct Req_CampWar_Enemy_Info final : Request {
    GAME_MESSAGE(Req_CampWar_Enemy_Info);
    WIRE((uint8_t, byType), (int64_t, nUserNo));
};

struct Rpy_CampWar_Enemy_Info final : Reply {
    GAME_MESSAGE(Rpy_CampWar_Enemy_Info);
    RESULTS(eCAMPWAR_ENEMY_INFO_FAILED, eCAMPWAR_ENEMY_INFO_SUCCESS, eCAMPWAR_ENEMY_INFO_NOT_FIND_USER,
            eCAMPWAR_ENEMY_INFO_CRYSTAL, eCAMPWAR_ENEMY_INFO_RESULT_MAX);
    WIRE((uint8_t, byType), (int64_t, nUserNo), (std::string, strUserID), (int32_t, iUserExp), (int32_t, iCampWarPoint),
         (uint8_t, byBaseLevel), (List<sCampWarParty>, campwarlst), (List<sCard>, lst, &sCard::CarryEquipmentForm),
         (List<sPrice>, pricelst), (List<sQuest>, ms_lst));
};

struct Req_Winning_Keep_CampWar final : Request {
    GAME_MESSAGE(Req_Winning_Keep_CampWar);
};

struct Rpy_Winning_Keep_CampWar final : Reply {
    GAME_MESSAGE(Rpy_Winning_Keep_CampWar);
    RESULTS(eWINNING_KEEP_CAMPWAR_FAILED, eWINNING_KEEP_CAMPWAR_SUCCESS, eWINNING_KEEP_CAMPWAR_CRYSTAL,
            eWINNING_KEEP_CAMPWAR_MAX);
    WIRE((int32_t, iCostCrystal), (int32_t, iCampWarWinning), (List<sQuest>, ms_lst));
};

struct Req_CampWar_Recharge final : Request {
    GAME_MESSAGE(Req_CampWar_Recharge);
};

struct Rpy_CampWar_Recharge final : Reply {
    GAME_MESSAGE(Rpy_CampWar_Recharge);
    RESULTS(eCAMPWAR_RECHARGE_FAILED, eCAMPWAR_RECHARGE_SUCCESS, eCAMPWAR_RECHARGE_CRYSTAL, eCAMPWAR_RECHARGE_COUNT,
            eCAMPWAR_RECHARGE_MAX);
    WIRE((int32_t, iCostCrystal), (uint8_t, byCampWarBuyCount), (List<sQuest>, ms_lst));
};

struct Req_CampWarRank_Info final : Request {
    GAME_MESSAGE(Req_CampWarRank_Info);
};

struct Rpy_CampWarRank_Info final : Reply {
    GAME_MESSAGE(Rpy_CampWarRank_Info);
    RESULTS(eCAMPWARRANK_INFO_FAILED, eCAMPWARRANK_INFO_SUCCESS, eCAMPWARRANK_INFO_MAX);
    WIRE((int64_t, nRank), (int32_t, iPoint), (int32_t, iWin), (int32_t, iLose), (int32_t, iWinning), (int32_t, iCount),
         (uint8_t, byBuyCount), (int64_t, nTotalUser));
};

struct Req_CampWar_Base_Upgrade final : Request {
    GAME_MESSAGE(Req_CampWar_Base_Upgrade);
};

struct Rpy_CampWar_Base_Upgrade final : Reply {
    GAME_MESSAGE(Rpy_CampWar_Base_Upgrade);
    RESULTS(eCAMPWAR_BASE_UPGRADE_FAILED, eCAMPWAR_BASE_UPGRADE_SUCCESS, eCAMPWAR_BASE_UPGRADE_GOLD,
            eCAMPWAR_BASE_UPGRADE_LEVEL, eCAMPWAR_BASE_UPGRADE_MAX);
    WIRE((int32_t, iUseGold), (uint8_t, byBaseLevel), (List<sQuest>, ms_lst));
};

struct Req_CampWar_Slot_Upgrade final : Request {
    GAME_MESSAGE(Req_CampWar_Slot_Upgrade);
    WIRE((uint8_t, bySlot));
};

struct Rpy_CampWar_Slot_Upgrade final : Reply {
    GAME_MESSAGE(Rpy_CampWar_Slot_Upgrade);
    RESULTS(eCAMPWAR_SLOT_UPGRADE_FAILED, eCAMPWAR_SLOT_UPGRADE_SUCCESS, eCAMPWAR_SLOT_UPGRADE_GOLD,
            eCAMPWAR_SLOT_UPGRADE_LEVEL, eCAMPWAR_SLOT_UPGRADE_MAX);
    WIRE((int32_t, iUseGold), (uint8_t, bySlotLevel), (uint8_t, bySlot), (List<sQuest>, ms_lst));
};

struct Req_CampWar_Info final : Request {
    GAME_MESSAGE(Req_CampWar_Info);
};

struct Rpy_CampWar_Info final : Reply {
    GAME_MESSAGE(Rpy_CampWar_Info);
    RESULTS(eCAMPWAR_INFO_FAILED, eCAMPWAR_INFO_SUCCESS, eCAMPWAR_INFO_RESULT_MAX);
    WIRE((uint8_t, byBaseLevel), (List<sCampWarParty>, lst));
};

struct Req_Change_CampWarParty final : Request {
    GAME_MESSAGE(Req_Change_CampWarParty);
    WIRE((List<sParty>, lst));
};

struct Rpy_Change_CampWarParty final : Reply {
    GAME_MESSAGE(Rpy_Change_CampWarParty);
    RESULTS(eCAMPWAR_CHANGE_PARTY_FAILED, eCAMPWAR_CHANGE_PARTY_SUCCESS, eCAMPWAR_CHANGE_PARTY_RESULT_MAX);
    WIRE((List<sParty>, lst));
};

} // namespace orvex::legacy
