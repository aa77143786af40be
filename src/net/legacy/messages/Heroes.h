#pragma once

#include "net/legacy/Message.h"
#include "net/legacy/Records.h"

// Heroes, their parties, growth and training.

namespace orvex::legacy {

struct Req_Cards final : Request {
    GAME_MESSAGE(Req_Cards);
};

struct Rpy_Cards final : Reply {
    GAME_MESSAGE(Rpy_Cards);
    RESULTS(eCARDS_FAILED, eCARDS_SUCCESS, eCARDS_INVALID_USERNO, eCARDS_NOCOUNT, eCARDS_MAX);
    WIRE((List<sCard>, lst));

    /// Writes a shorter form of the cards than it reads.
    void write(SockBuf& obuf) override
    {
        WireWriter writer(obuf);
        writer.Carry(byRet);
        writer.Carry(lst, &sCard::CarryGrowthForm);
    }
};

struct Req_Party final : Request {
    GAME_MESSAGE(Req_Party);
};

struct Rpy_Party final : Reply {
    GAME_MESSAGE(Rpy_Party, .bothWays = true);
    RESULTS(ePARTY_FAILED, ePARTY_SUCCESS, ePARTY_INVALID_USERNO, ePARTY_NOCOUNT, ePARTY_MAX);
    WIRE((List<sParty>, lst));
};

struct Req_ChangeParty final : Request {
    GAME_MESSAGE(Req_ChangeParty);
    WIRE((uint8_t, byPartyTeam), (List<sParty>, lst));
};

struct Rpy_ChangeParty final : Reply {
    GAME_MESSAGE(Rpy_ChangeParty);
    RESULTS(ePARTY_FAIL, ePARTY_SUCCESS, ePARTY_NOHAVECARD, ePARTY_FAIL_SELECT_TEAM, ePARTY_FAIL_KESTREL_ENERGY,
            ePARTY_MAX);
    WIRE((uint8_t, byPartyTeam), (List<sParty>, lst));
};

struct Req_Party_Extend final : Request {
    GAME_MESSAGE(Req_Party_Extend);
    WIRE((uint8_t, byExtendNo));
};

struct Rpy_Party_Extend final : Reply {
    GAME_MESSAGE(Rpy_Party_Extend);
    RESULTS(ePARTY_EXTEND_FAILED, ePARTY_EXTEND_SUCCESS, ePARTY_ALREADY_EXTEND, ePARTY_EXTEND_CRYSTAL,
            ePARTY_EXTEND_MAX);
    WIRE((uint8_t, byExtendNo), (uint8_t, byPartyTeamCount), (List<sPrice>, lst), (List<sQuest>, ms_lst));
};

struct Req_Kestrel_Upgrade final : Request {
    GAME_MESSAGE(Req_Kestrel_Upgrade);
    WIRE((int64_t, nCardUID));
};

struct Rpy_Kestrel_Upgrade final : Reply {
    GAME_MESSAGE(Rpy_Kestrel_Upgrade);
    RESULTS(eKESTREL_UPGRADE_FAILED, eKESTREL_UPGRADE_SUCCESS, eKESTREL_UPGRADE_UPGRADE, eKESTREL_UPGRADE_PIECE,
            eKESTREL_UPGRADE_GOLD, eKESTREL_UPGRADE_MAX);
    WIRE((int64_t, nCardUID), (int32_t, iGrade), (int32_t, iUseGold), (List<sItem>, lst), (List<sQuest>, ms_lst));
};

struct Req_Kestrel_Evolution final : Request {
    GAME_MESSAGE(Req_Kestrel_Evolution);
    WIRE((int64_t, nCardUID));
};

struct Rpy_Kestrel_Evolution final : Reply {
    GAME_MESSAGE(Rpy_Kestrel_Evolution);
    RESULTS(eKESTREL_EVOLUTION_FAILED, eKESTREL_EVOLUTION_SUCCESS, eKESTREL_EVOLUTION_UPGRADE, eKESTREL_EVOLUTION_GOLD,
            eKESTREL_EVOLUTION_MAX);
    WIRE((int64_t, nCardUID), (int32_t, iEvolution), (int32_t, iUseGold), (List<sQuest>, ms_lst));
};

struct Req_Kestrel_Get final : Request {
    GAME_MESSAGE(Req_Kestrel_Get);
    WIRE((int32_t, iCardPID));
};

struct Rpy_Kestrel_Get final : Reply {
    GAME_MESSAGE(Rpy_Kestrel_Get);
    RESULTS(eKESTREL_GET_FAILED, eKESTREL_GET_SUCCESS, eKESTREL_GET_HAVE, eKESTREL_GET_PIECE, eKESTREL_GET_GOLD,
            eKESTREL_GET_MAX);
    WIRE((int32_t, iUseGold), (List<sItem>, lst), (List<sCard>, cardlst), (List<sQuest>, ms_lst));
};

struct Req_Kestrel_Energy_Recharge final : Request {
    GAME_MESSAGE(Req_Kestrel_Energy_Recharge, .bareName = true);
    WIRE((int64_t, nKestrelUID), (uint8_t, byEnergyRechargeType));
};

struct Rpy_Kestrel_Energy_Recharge final : Reply {
    GAME_MESSAGE(Rpy_Kestrel_Energy_Recharge, .bareName = true);
    RESULTS(eKESTREL_ENERGY_RECHARGE_FAILED, eKESTREL_ENERGY_RECHARGE_SUCCESS,
            eKESTREL_ENERGY_RECHARGE_FAILED_CONDITION, eKESTREL_ENERGY_RECHARGE_FAILED_CRYSTAL,
            eKESTREL_ENERGY_RECHARGE_FAILED_GOLD, eKESTREL_ENERGY_RECHARGE_MAX);
    WIRE((int64_t, nKestrelUID), (int32_t, iEnergy), (int32_t, iEnergyTime), (List<sPrice>, lst),
         (List<sQuest>, ms_lst));
};

struct sTraining {
    WIRE((uint8_t, bySlot), (int64_t, nKestrelUID), (int64_t, nEndTime));
};

struct Req_Training_Start final : Request {
    GAME_MESSAGE(Req_Training_Start, .bareName = true);
    WIRE((int64_t, nKestrelUID), (uint8_t, bySlot), (uint8_t, byTrainingType));
};

struct Rpy_Training_Start final : Reply {
    GAME_MESSAGE(Rpy_Training_Start, .bareName = true);
    RESULTS(eTRAINING_START_FAILED, eTRAINING_START_SUCCESS, eTRAINING_START_FAILED_GOLD,
            eTRAINING_START_FAILED_TRAINING, eTRAINING_START_FAILED_SLOT, eTRAINING_START_FAILED_MAX_LEVEL,
            eTRAINING_START_FAILED_TRAINING_TYPE, eTRAINING_START_MAX);
    WIRE((int64_t, nKestrelUID), (int32_t, iGold), (uint8_t, bySlot), (int64_t, nTrainingTime), (List<sQuest>, ms_lst));
};

struct Req_Training_Return final : Request {
    GAME_MESSAGE(Req_Training_Return, .bareName = true);
    WIRE((int64_t, nKestrelUID));
};

struct Rpy_Training_Return final : Reply {
    GAME_MESSAGE(Rpy_Training_Return, .bareName = true);
    RESULTS(eTRAINING_RETURN_FAILED, eTRAINING_RETURN_SUCCESS, eTRAINING_RETURN_FAILED_CARD, eTRAINING_RETURN_MAX);
    WIRE((int64_t, nKestrelUID), (int32_t, iExp), (List<sQuest>, ms_lst));
};

struct Req_Training_Slot_Extend final : Request {
    GAME_MESSAGE(Req_Training_Slot_Extend, .bareName = true);
    WIRE((uint8_t, byExtendSlot));
};

struct Rpy_Training_Slot_Extend final : Reply {
    GAME_MESSAGE(Rpy_Training_Slot_Extend, .bareName = true);
    RESULTS(eTRAINING_SLOT_EXTEND_FAILED, eTRAINING_SLOT_EXTEND_SUCCESS, eTRAINING_SLOT_EXTEND_FAILED_CONDITION,
            eTRAINING_SLOT_EXTEND_FAILED_CRYSTAL, eTRAINING_SLOT_EXTEND_FAILED_MAX_SLOT, eTRAINING_SLOT_EXTEND_MAX);
    WIRE((uint8_t, bySlot), (List<sPrice>, lst), (List<sQuest>, ms_lst));
};

struct Req_Training_List final : Request {
    GAME_MESSAGE(Req_Training_List, .bareName = true);
};

struct Rpy_Training_List final : Reply {
    GAME_MESSAGE(Rpy_Training_List, .bareName = true);
    RESULTS(eTRAINING_LIST_FAILED, eTRAINING_LIST_SUCCESS, eTRAINING_LIST_NULL, eTRAINING_LIST_MAX);
    WIRE((uint8_t, bySlot), (uint8_t, byTrainingLevel), (List<sTraining>, lst));
};

struct Req_Training_Upgrade final : Request {
    GAME_MESSAGE(Req_Training_Upgrade, .bareName = true);
};

struct Rpy_Training_Upgrade final : Reply {
    GAME_MESSAGE(Rpy_Training_Upgrade, .name = "Rpy_Training_Type_Buy");
    RESULTS(eTRAINING_UPGRADE_FAILED, eTRAINING_UPGRADE_SUCCESS, eTRAINING_UPGRADE_FAILED_GOLD,
            eTRAINING_UPGRADE_MAX_LEVEL, eTRAINING_UPGRADE_MAX);
    WIRE((uint8_t, byTrainingLevel), (List<sPrice>, lst), (List<sQuest>, ms_lst));
};

} // namespace orvex::legacy
