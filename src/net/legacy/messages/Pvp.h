/*
 * Declares the ranked-battle traffic with the game server as pairs of requests and replies, where
 * each reply lists its own results beside its fields. A battle runs from Req_Start_PVP, whose
 * reply brings the enemy's points and cards, to Req_Finish_PVP, which carries iEnemyPvPPoint again
 * along with the outcome. The replies that finish a battle, keep a winning streak, reset the time
 * or recharge entries also bring quests in ms_lst.
 */
#pragma once

#include "net/legacy/Message.h"
#include "net/legacy/Records.h"

// Ranked battles against other players' recorded teams.

namespace orvex::legacy {

struct Req_PVP_Ranking final : Request {
    GAME_MESSAGE(Req_PVP_Ranking);
    WIRE((uint8_t, byPage));
};

struct Rpy_PVP_Ranking final : Reply {
    GAME_MESSAGE(Rpy_PVP_Ranking);
    RESULTS(eRANGKING_FAILED, eRANGKING_SUCCESS, eRANGKING_MAX);
    WIRE((uint8_t, byPage), (List<sRanking>, lst));
};

// Has no WIRE line because it adds no fields: the kind of message is the whole request.
struct Req_Start_PVP final : Request {
    GAME_MESSAGE(Req_Start_PVP);
};

struct Rpy_Start_PVP final : Reply {
    GAME_MESSAGE(Rpy_Start_PVP);
    // The ePVP_RESULT_ names recur in three replies whose lists differ, so read a result only with
    // the list of its own reply. The third name is ePVP_RESULT_NOT_FIND_USER here but
    // ePVP_RESULT_MAX in Rpy_Finish_PVP.
    RESULTS(ePVP_RESULT_FAILED, ePVP_RESULT_SUCCESS, ePVP_RESULT_NOT_FIND_USER, ePVP_RESULT_NOT_COUNT,
            ePVP_RESULT_INVALID_PVP_PARTY, ePVP_RESULT_FAIL_STAMINA, ePVP_RESULT_ENTRY_TIME, ePVP_RESULT_MAX);
    // The enemy's cards use the same sCard form as those in Rpy_Ranking_Enemy_Info, so a change to
    // that form reaches both replies.
    WIRE((std::string, szEnemyUserID), (int32_t, iEnemyPvPPoint), (int32_t, iEnemyUserExp),
         (List<sCard>, lst, &sCard::CarryEquipmentForm));
};

struct Req_Finish_PVP final : Request {
    GAME_MESSAGE(Req_Finish_PVP);
    WIRE((uint8_t, byWin), (int32_t, iEnemyPvPPoint));
};

struct Rpy_Finish_PVP final : Reply {
    GAME_MESSAGE(Rpy_Finish_PVP);
    RESULTS(ePVP_RESULT_FAILED, ePVP_RESULT_SUCCESS, ePVP_RESULT_MAX);
    WIRE((uint8_t, byWin), (int32_t, iAddPvPPoint), (int32_t, iAddHonor), (List<sQuest>, ms_lst));
};

struct Req_Ranking_Enemy_Info final : Request {
    GAME_MESSAGE(Req_Ranking_Enemy_Info);
    WIRE((int64_t, nUserno));
};

struct Rpy_Ranking_Enemy_Info final : Reply {
    GAME_MESSAGE(Rpy_Ranking_Enemy_Info);
    RESULTS(ePVP_RESULT_FAILED, ePVP_RESULT_SUCCESS, ePVP_RESULT_NOT_FIND_USER, ePVP_RESULT_MAX);
    WIRE((List<sCard>, lst, &sCard::CarryEquipmentForm));
};

struct Req_Winning_Keep final : Request {
    GAME_MESSAGE(Req_Winning_Keep);
};

struct Rpy_Winning_Keep final : Reply {
    GAME_MESSAGE(Rpy_Winning_Keep);
    RESULTS(eWINNING_KEEP_FAILED, eWINNING_KEEP_SUCCESS, eWINNING_KEEP_CRYSTAL, eWINNING_KEEP_MAX);
    WIRE((int32_t, iCostCrystal), (int32_t, iPvPWinning), (List<sQuest>, ms_lst));
};

struct Req_PvP_ReSetTime final : Request {
    GAME_MESSAGE(Req_PvP_ReSetTime);
};

struct Rpy_PvP_ReSetTime final : Reply {
    GAME_MESSAGE(Rpy_PvP_ReSetTime);
    RESULTS(ePVP_RESET_TIME_FAILED, ePVP_RESET_TIME_SUCCESS, ePVP_RESET_TIME_CRYSTAL, ePVP_RESET_TIME_TIME,
            ePVP_RESET_TIME_MAX);
    WIRE((int32_t, iCostCrystal), (int64_t, nPvPLastTime), (List<sQuest>, ms_lst));
};

struct Req_PvP_Recharge final : Request {
    GAME_MESSAGE(Req_PvP_Recharge);
};

struct Rpy_PvP_Recharge final : Reply {
    GAME_MESSAGE(Rpy_PvP_Recharge);
    RESULTS(ePVP_RECHARGE_FAILED, ePVP_RECHARGE_SUCCESS, ePVP_RECHARGE_CRYSTAL, ePVP_RECHARGE_COUNT, ePVP_RECHARGE_MAX);
    WIRE((int32_t, iCostCrystal), (uint8_t, byPvPBuyCount), (List<sQuest>, ms_lst));
};

struct Req_PvP_Info final : Request {
    GAME_MESSAGE(Req_PvP_Info);
};

struct Rpy_PvP_Info final : Reply {
    GAME_MESSAGE(Rpy_PvP_Info);
    RESULTS(ePVP_INFO_FAILED, ePVP_INFO_SUCCESS, ePVP_INFO_MAX);
    // Rank, time and the user total are 64 bits wide while the battle counts are 32, so don't
    // narrow the former when storing them.
    WIRE((int64_t, nRank), (int32_t, iPoint), (int32_t, iWin), (int32_t, iLose), (int32_t, iWinning), (int32_t, iCount),
         (int64_t, nTime), (uint8_t, byBuyCount), (int64_t, nTotalUser));
};

} // namespace orvex::legacy
