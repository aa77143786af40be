#pragma once

#include "net/legacy/Message.h"
#include "net/legacy/Records.h"

// Items and equipment.

namespace orvex::legacy {

struct Req_Items final : Request {
    GAME_MESSAGE(Req_Items);
};

struct Rpy_Items final : Reply {
    GAME_MESSAGE(Rpy_Items, .bothWays = true);
    RESULTS(eITEMS_FAILED, eITEMS_SUCCESS, eITEMS_INVALID_USERNO, eITEMS_NOCOUNT, eITEMS_MAX);
    WIRE((List<sItem>, lst));
};

struct Req_Equip_Upgrade final : Request {
    GAME_MESSAGE(Req_Equip_Upgrade);
    WIRE((int64_t, nKestrelUID), (int32_t, iEquipID), (uint8_t, byEquipType));
};

struct Rpy_Equip_Upgrade final : Reply {
    GAME_MESSAGE(Rpy_Equip_Upgrade);
    RESULTS(eEQUIP_UPGRADE_FAILED, eEQUIP_UPGRADE_SUCCESS, eEQUIP_UPGRADE_INVAILD_CARD,
            eEQUIP_UPGRADE_FAILED_CHECK_UPGRADE, eEQUIP_UPGRADE_FAILED_GOLD, eEQUIP_UPGRADE_FAILED_UPGRADE);
    WIRE((int64_t, nKestrelUID), (uint8_t, byEquipType), (int32_t, iUseGold), (List<sItem>, lst),
         (List<sQuest>, ms_lst));
};

struct Req_Item_Swap final : Request {
    GAME_MESSAGE(Req_Item_Swap);
    WIRE((int64_t, nItemUID), (int32_t, iItemID));
};

struct Rpy_Item_Swap final : Reply {
    GAME_MESSAGE(Rpy_Item_Swap);
    RESULTS(eITEM_SWAP_FAILED, eITEM_SWAP_SUCCESS, eITEM_SWAP_INVAILD_ITEM, eITEM_SWAP_FAILED_ITEM,
            eITEM_SWAP_FAILED_GOLD, eITEM_SWAP_FAILED_UPGRADE, eITEM_SWAP_MAX);
    WIRE((int64_t, nItemUID), (int32_t, iItemID), (int32_t, iUseGold), (List<sItem>, lst), (List<sQuest>, ms_lst));
};

struct Req_Item_Sell final : Request {
    GAME_MESSAGE(Req_Item_Sell);
    WIRE((int64_t, nItemUID), (int32_t, iItemID), (int32_t, iCount));
};

struct Rpy_Item_Sell final : Reply {
    GAME_MESSAGE(Rpy_Item_Sell);
    RESULTS(eITEM_SELL_FAILED, eITEM_SELL_SUCCESS, eITEM_SELL_INVAILD_ITEM, eITEM_SELL_FAILED_COUNT,
            eITEM_SELL_FAILED_SELL, eITEM_SELL_MAX);
    WIRE((int64_t, nItemUID), (int32_t, iItemID), (int32_t, iItemCount), (int32_t, iAddGold), (List<sQuest>, ms_lst));
};

struct Req_Use_Treasure_Item final : Request {
    GAME_MESSAGE(Req_Use_Treasure_Item, .bareName = true);
    WIRE((int32_t, iItemID));
};

struct Rpy_Use_Treasure_Item final : Reply {
    GAME_MESSAGE(Rpy_Use_Treasure_Item);
    RESULTS(eUSE_TREASURE_ITEM_FAILED, eUSE_TREASURE_ITEM_SUCCESS, eUSE_TREASURE_ITEM_NO_ITEM, eUSE_TREASURE_ITEM_TYPE,
            eUSE_TREASURE_ITEM_MAX);
    WIRE((int32_t, iItemID), (List<sReward>, lst), (List<sQuest>, ms_lst));
};

} // namespace orvex::legacy
