/*
 * Declares the game server messages for entering, finishing and recharging stages in three modes.
 * A start request names the map and the team, its reply gives the stamina state, and a finish
 * request then reports the outcome, answered with gold, experience and rewards. Ordinary stages
 * pick a team by number in byPartyTeam, while the day-of-week and AllKestrel modes send a list of
 * sParty. The AllKestrel mode also passes the state of both sides, through sAllKestrel and
 * sAllKestrelEnemy.
 */
#pragma once

#include "net/legacy/Message.h"
#include "net/legacy/Records.h"

// Missions, day-of-week dungeons and the all-hero mode.

namespace orvex::legacy {

struct Req_Stage_List final : Request {
    GAME_MESSAGE(Req_Stage_List);
};

struct Rpy_Stage_List final : Reply {
    GAME_MESSAGE(Rpy_Stage_List);
    RESULTS(eSTAGE_LIST_FAILED, eSTAGE_LIST_SUCCESS, eSTAGE_LIST_INVALID_USERNO, eSTAGE_LIST_NOCOUNT, eSTAGE_LIST_MAX);
    // Besides the ordinary stages this brings the AllKestrel mode's map, reset count and enemies,
    // so one request fills the state of both modes.
    WIRE((int32_t, iAllKestrelMap), (uint8_t, byAllKestrelResetCount), (List<sAllKestrelEnemy>, enemylst),
         (List<sStage>, lst));
};

struct Req_Game_Start final : Request {
    GAME_MESSAGE(Req_Game_Start);
    // The team comes before the difficulty here, while Req_Finish_Stage has them the other way
    // round. Both are bytes, so a mix-up compiles without complaint.
    WIRE((int32_t, iMapID), (uint8_t, byPartyTeam), (uint8_t, byDifficult), (int64_t, nFriendUID),
         (List<sShopID>, readylst));
};

struct Rpy_Game_Start final : Reply {
    GAME_MESSAGE(Rpy_Game_Start);
    RESULTS(eGAME_START_FAILED, eGAME_START_SUCCESS, eGAME_START_NULL_STAGE, eGAME_START_FAILED_GOLD,
            eGAME_START_FAILED_NOCARD, eGAME_START_FAILED_STAMINA, eGAME_START_OVER_STAGE, eGAME_START_NOT_FIND_FRIEND,
            eGAME_START_NOT_OVERTIME, eGAME_START_NOT_ACTIVE_TEAM, eGAME_START_KESTREL_ENERGY, eGAME_START_MAX);
    // Map, team, difficulty and friend appear here as well as in the request, so a handler can
    // work from the reply alone. iCostStamina and iStamina are separate values, and lst holds
    // prices, not rewards.
    WIRE((int32_t, iCostStamina), (int32_t, iStamina), (int32_t, iStaminaRefill), (uint8_t, byPartyTeam),
         (int64_t, nLoginTime), (int32_t, iMapID), (uint8_t, byDifficult), (int64_t, nFriendUID), (List<sPrice>, lst),
         (List<sQuest>, ms_lst));
};

struct Req_Finish_Stage final : Request {
    GAME_MESSAGE(Req_Finish_Stage);
    WIRE((int32_t, iMapID), (uint8_t, byDifficult), (uint8_t, byPartyTeam), (uint8_t, byWin));
};

struct Rpy_Finish_Stage final : Reply {
    GAME_MESSAGE(Rpy_Finish_Stage);
    // Losing has a result of its own, so eFINISH_STAGE_FAILED must not be taken for a lost fight.
    // The finish replies of the other two modes have no such name and show the outcome in byWin
    // alone.
    RESULTS(eFINISH_STAGE_FAILED, eFINISH_STAGE_SUCCESS, eFINISH_STAGE_LOSE, eFINISH_STAGE_MAX);
    WIRE((int32_t, iMapID), (uint8_t, byDifficult), (uint8_t, byWin), (int32_t, iStamina),
         (int32_t, iStaminaRefillTime), (uint8_t, byPartyTeam), (int32_t, iAddGold), (int32_t, iAddUserExp),
         (int32_t, iAddKestrelExp), (List<sReward>, lst), (List<sQuest>, ms_lst), (List<sEnergy>, energylst),
         (List<sPrice>, pricelst));
};

struct Req_Stage_Recharge final : Request {
    GAME_MESSAGE(Req_Stage_Recharge);
    WIRE((int32_t, iMapID), (uint8_t, byDifficult));
};

struct Rpy_Stage_Recharge final : Reply {
    GAME_MESSAGE(Rpy_Stage_Recharge);
    RESULTS(eSTAGE_RECHARGE_FAILED, eSTAGE_RECHARGE_SUCCESS, eSTAGE_RECHARGE_COUNT, eSTAGE_RECHARGE_CRYSTAL,
            eSTAGE_RECHARGE_FULL, eSTAGE_RECHARGE_MAX);
    // Returns stages in lst next to the crystal value, whereas Rpy_DayStage_Recharge brings back
    // only prices and quests.
    WIRE((int32_t, iCrystal), (List<sStage>, lst), (List<sQuest>, ms_lst));
};

struct Req_Mission_Sweep final : Request {
    GAME_MESSAGE(Req_Mission_Sweep, .bareName = true);
    WIRE((uint8_t, bySweepCount), (int32_t, iMapID), (uint8_t, byDifficult));
};

struct Rpy_Mission_Sweep final : Reply {
    // The two sides of this exchange set different name options: bareName on the request,
    // nameWhenRead on the reply. Keep each with its own message.
    GAME_MESSAGE(Rpy_Mission_Sweep, .nameWhenRead = "Rpy_Mission_Sweep");
    RESULTS(eMISSION_SWEEP_FAILED, eMISSION_SWEEP_SUCCESS, eMISSION_SWEEP_NULL_STAGE, eMISSION_SWEEP_FAILED_STAMINA,
            eMISSION_SWEEP_CLEAR_STAGE, eMISSION_SWEEP_ENTRY_COUNT, eMISSION_SWEEP_MAX);
    // Rewards come in five separate lists, while bySweepCount is a byte and can hold more than
    // five, so code that walks the lists by that count has to stop at the fifth.
    WIRE((uint8_t, bySweepCount), (int32_t, iStamina), (int32_t, iStaminaRefillTime), (int32_t, iMapID),
         (uint8_t, byDifficult), (int32_t, iAddGold), (int32_t, iAddUserExp), (List<sReward>, lst1),
         (List<sReward>, lst2), (List<sReward>, lst3), (List<sReward>, lst4), (List<sReward>, lst5),
         (List<sPrice>, pricelst), (List<sQuest>, ms_lst));
};

struct Req_DayGame_Start final : Request {
    GAME_MESSAGE(Req_DayGame_Start);
    // Sends the party itself and no difficulty, unlike Req_Game_Start, which names a team by
    // number.
    WIRE((int32_t, iMapID), (int64_t, nFriendUID), (List<sParty>, lst), (List<sShopID>, readylst));
};

struct Rpy_DayGame_Start final : Reply {
    GAME_MESSAGE(Rpy_DayGame_Start);
    RESULTS(eDAYGAME_START_FAILED, eDAYGAME_START_SUCCESS, eDAYGAME_START_NULL_STAGE, eDAYGAME_START_FAILED_GOLD,
            eDAYGAME_START_KESTREL, eDAYGAME_START_FAILED_STAMINA, eDAYGAME_START_USERLEVEL,
            eDAYGAME_START_NOT_FIND_FRIEND, eDAYGAME_START_NOT_OVERTIME, eDAYGAME_START_ENTRYCOUNT,
            eDAYGAME_START_NOKESTREL, eDAYGAME_START_KESTREL_ENERGY, eDAYGAME_START_MAX);
    WIRE((int32_t, iStamina), (int32_t, iStaminaRefill), (int32_t, iMapID), (int64_t, nFriendUID), (List<sPrice>, lst),
         (List<sQuest>, ms_lst));
};

struct Req_Finish_DayStage final : Request {
    GAME_MESSAGE(Req_Finish_DayStage);
    // The party is sent again at the end, so the caller has to keep the one it started with until
    // the fight is over.
    WIRE((int32_t, iMapID), (uint8_t, byWin), (List<sParty>, lst));
};

struct Rpy_Finish_DayStage final : Reply {
    GAME_MESSAGE(Rpy_Finish_DayStage);
    RESULTS(eFINISH_DAYSTAGE_FAILED, eFINISH_DAYSTAGE_SUCCESS, eFINISH_DAYSTAGE_MAX);
    // byWin comes before iMapID here, but Rpy_Finish_Stage starts with the map. The experience
    // fields differ as well: iAddExp here, iAddKestrelExp there.
    WIRE((uint8_t, byWin), (int32_t, iMapID), (int32_t, iStamina), (int32_t, iStaminaRefillTime), (int32_t, iAddGold),
         (int32_t, iAddUserExp), (int32_t, iAddExp), (List<sReward>, lst), (List<sQuest>, ms_lst),
         (List<sEnergy>, energylst));
};

struct Req_DayStage_Recharge final : Request {
    GAME_MESSAGE(Req_DayStage_Recharge);
    WIRE((int32_t, iMapID));
};

struct Rpy_DayStage_Recharge final : Reply {
    GAME_MESSAGE(Rpy_DayStage_Recharge);
    RESULTS(eDAYSTAGE_RECHARGE_FAILED, eDAYSTAGE_RECHARGE_SUCCESS, eDAYSTAGE_RECHARGE_COUNT, eDAYSTAGE_RECHARGE_CRYSTAL,
            eDAYSTAGE_RECHARGE_FULL, eDAYSTAGE_RECHARGE_MAX);
    WIRE((List<sPrice>, lst), (List<sQuest>, ms_lst));
};

/// An own hero with the health it has left.
struct sAllKestrel {
    // Travels in both directions: Req_Finish_AllKestrel sends such records and
    // Rpy_Finish_AllKestrel returns them.
    WIRE((int64_t, nCardUID), (float, fHp));
};

struct Req_AllKestrel_Start final : Request {
    GAME_MESSAGE(Req_AllKestrel_Start);
    WIRE((int32_t, iMapID), (List<sParty>, lst));
};

struct Rpy_AllKestrel_Start final : Reply {
    GAME_MESSAGE(Rpy_AllKestrel_Start);
    RESULTS(eALLKESTREL_START_FAILED, eALLKESTREL_START_SUCCESS, eALLKESTREL_START_NULL_STAGE,
            eALLKESTREL_START_KESTREL, eALLKESTREL_START_KESTREL_LEVEL, eALLKESTREL_START_KESTREL_HP,
            eALLKESTREL_START_FAILED_STAMINA, eALLKESTREL_START_USERLEVEL, eALLKESTREL_START_NOKESTREL,
            eALLKESTREL_START_MAX);
    // Only stamina and the map come back. Unlike the other two start replies, this one has no
    // price or quest list.
    WIRE((int32_t, iStamina), (int32_t, iStaminaRefill), (int32_t, iMapID));
};

struct Req_Finish_AllKestrel final : Request {
    GAME_MESSAGE(Req_Finish_AllKestrel);
    // Reports what is left of both sides, the player's heroes in lst and the enemies in enemylst.
    WIRE((int32_t, iMapID), (uint8_t, byWin), (List<sAllKestrel>, lst), (List<sAllKestrelEnemy>, enemylst));
};

struct Rpy_Finish_AllKestrel final : Reply {
    GAME_MESSAGE(Rpy_Finish_AllKestrel);
    RESULTS(eFINISH_ALLKESTREL_FAILED, eFINISH_ALLKESTREL_SUCCESS, eFINISH_ALLKESTREL_MAX);
    // The list names shift between request and reply: the player's heroes are lst in
    // Req_Finish_AllKestrel but mylst here, where lst holds the rewards.
    WIRE((uint8_t, byWin), (int32_t, iMapID), (int32_t, iStamina), (int32_t, iStaminaRefillTime), (int32_t, iAddGold),
         (int32_t, iAddUserExp), (List<sReward>, lst), (List<sAllKestrel>, mylst), (List<sAllKestrelEnemy>, enemylst),
         (List<sQuest>, ms_lst));
};

struct Req_AllKestrel_Reset final : Request {
    GAME_MESSAGE(Req_AllKestrel_Reset);
};

struct Rpy_AllKestrel_Reset final : Reply {
    GAME_MESSAGE(Rpy_AllKestrel_Reset);
    RESULTS(eALLKESTREL_RESET_FAILED, eALLKESTREL_RESET_SUCCESS, eALLKESTREL_RESET_CRYSTAL, eALLKESTREL_RESET_FULL,
            eALLKESTREL_RESET_STATE, eALLKESTREL_RESET_MAX);
    // Brings no map or enemies. Those are fields of Rpy_Stage_List, and the enemies also of
    // Rpy_Finish_AllKestrel.
    WIRE((List<sPrice>, lst), (List<sQuest>, ms_lst));
};

} // namespace orvex::legacy
