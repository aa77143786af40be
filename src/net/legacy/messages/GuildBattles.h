#pragma once

#include "net/legacy/Message.h"
#include "net/legacy/Records.h"

// Battles between guilds.

namespace orvex::legacy {

ENUM_OF(eGUILD_LOOKUP_RESULT, uint8_t, eGUILD_FAILED, eGUILD_SUCCESS, eGUILD_MAX);
ENUM_OF(eGUILD_ACTION_RESULT, uint8_t, eGUILD_FAIL, eGUILD_SUCCESS, eGUILD_MAX);

struct sGuildRank {
    WIRE((int32_t, iRank), (int32_t, iSymbol), (int32_t, iGuildExp), (std::string, strGuildName),
         (int32_t, iGuildWinPoint));
};

struct sGuildDefence {
    WIRE((int64_t, nUserNo), (int32_t, iUserExp), (std::string, strUserID));
};

struct sGuildLose {
    WIRE((int64_t, nUserNo), (uint8_t, byLoseCount));
};

struct sGuildCard {
    WIRE((int64_t, nUserNo), (int32_t, iCard_PID), (int32_t, iGradePoint), (int32_t, iExp), (int32_t, iEvolution),
         (uint8_t, byWeapon), (uint8_t, byHelMet), (uint8_t, bySuit), (uint8_t, byBoots), (uint8_t, byGlove),
         (uint8_t, byAccessory));
};

struct Req_Guild_Battle_RankList final : Request {
    GAME_MESSAGE(Req_Guild_Battle_RankList);
};

struct Rpy_Guild_Battle_RankList final : Reply {
    GAME_MESSAGE(Rpy_Guild_Battle_RankList);
    SHARED_RESULTS(eGUILD_LOOKUP_RESULT);
    WIRE((List<sGuildRank>, lst));
};

struct Req_Guild_Battle_Info final : Request {
    GAME_MESSAGE(Req_Guild_Battle_Info);
};

struct Rpy_Guild_Battle_Info final : Reply {
    GAME_MESSAGE(Rpy_Guild_Battle_Info);
    SHARED_RESULTS(eGUILD_LOOKUP_RESULT);
    WIRE((int32_t, iSeasonNo), (int32_t, iMySymbol), (int32_t, iMyExp), (std::string, strMyName), (int32_t, iMyRank),
         (int32_t, iMyWin), (int32_t, iMyLose), (int32_t, iMyDraw), (int64_t, nEnemyGuildUID), (int32_t, iEnemyExp),
         (int32_t, iEnemySymbol), (std::string, strEnemyName), (int32_t, iEnemyRank), (int32_t, iEnemyWin),
         (int32_t, iEnemyLose), (int32_t, iEnemyDraw), (int32_t, iMyWinPoint), (uint8_t, iTodayMemberCount),
         (int32_t, iBattleTotalCount), (int32_t, iBattelWinCount), (int64_t, nGuildBattleTime),
         (uint8_t, byBattleCount), (uint8_t, byBattleReward));
};

struct Req_Guild_Defence_PartyList final : Request {
    GAME_MESSAGE(Req_Guild_Defence_PartyList);
    WIRE((int64_t, nGuildUID));
};

struct Rpy_Guild_Defence_PartyList final : Reply {
    GAME_MESSAGE(Rpy_Guild_Defence_PartyList);
    SHARED_RESULTS(eGUILD_LOOKUP_RESULT);
    WIRE((int64_t, nGuildUID), (int32_t, iCurCount), (int32_t, iMaxCount), (List<sGuildDefence>, lst),
         (List<sGuildCard>, cardlst));
};

struct Req_Guild_Party final : Request {
    GAME_MESSAGE(Req_Guild_Party);
};

struct Rpy_Guild_Party final : Reply {
    GAME_MESSAGE(Rpy_Guild_Party, .bothWays = true);
    SHARED_RESULTS(eGUILD_LOOKUP_RESULT);
    WIRE((List<sParty>, lst));
};

struct Req_Change_GuildParty final : Request {
    GAME_MESSAGE(Req_Change_GuildParty);
    WIRE((int32_t, iBattlePower), (List<sParty>, lst));
};

struct Rpy_Change_GuildParty final : Reply {
    GAME_MESSAGE(Rpy_Change_GuildParty);
    SHARED_RESULTS(eGUILD_ACTION_RESULT);
    WIRE((int32_t, iBattlePower), (List<sParty>, lst));
};

struct Req_Guild_Party_Power final : Request {
    GAME_MESSAGE(Req_Guild_Party_Power);
    WIRE((int32_t, iBattlePower));
};

struct Rpy_Guild_Party_Power final : Reply {
    GAME_MESSAGE(Rpy_Guild_Party_Power);
    SHARED_RESULTS(eGUILD_ACTION_RESULT);
    WIRE((int32_t, iBattlePower));
};

struct Req_Guild_Battle_Start final : Request {
    GAME_MESSAGE(Req_Guild_Battle_Start);
    WIRE((int64_t, nUserNo));
};

struct Rpy_Guild_Battle_Start final : Reply {
    GAME_MESSAGE(Rpy_Guild_Battle_Start);
    RESULTS(eGUILD_FAIL, eGUILD_SUCCESS, eGUILD_BATTLE_NOENEMY, eGUILD_BATTLE_NOGUILD, eGUILD_BATTLE_MATCHGUILD,
            eGUILD_BATTLE_MATCHING, eGUILD_BATTLE_TIME, eGUILD_BATTLE_COUNT, eGUILD_MAX);
    WIRE((int64_t, nUserNo));
};

struct Req_Guild_Battle_Finish final : Request {
    GAME_MESSAGE(Req_Guild_Battle_Finish);
    WIRE((int64_t, nUserNo), (uint8_t, byWin));
};

struct Rpy_Guild_Battle_Finish final : Reply {
    GAME_MESSAGE(Rpy_Guild_Battle_Finish);
    SHARED_RESULTS(eGUILD_ACTION_RESULT);
    WIRE((uint8_t, byWin), (int64_t, nUserNo), (int32_t, iGuildEmblem), (int32_t, iGuildPoint), (uint8_t, byWinPoint));
};

struct Req_Guild_Battle_Reward final : Request {
    GAME_MESSAGE(Req_Guild_Battle_Reward);
};

struct Rpy_Guild_Battle_Reward final : Reply {
    GAME_MESSAGE(Rpy_Guild_Battle_Reward);
    SHARED_RESULTS(eGUILD_ACTION_RESULT);
    WIRE((int32_t, iGuildEmblem));
};

struct Req_Guild_Battle_LoseList final : Request {
    GAME_MESSAGE(Req_Guild_Battle_LoseList);
};

struct Rpy_Guild_Battle_LoseList final : Reply {
    GAME_MESSAGE(Rpy_Guild_Battle_LoseList);
    SHARED_RESULTS(eGUILD_LOOKUP_RESULT);
    WIRE((List<sGuildLose>, lst));
};

} // namespace orvex::legacy
