/*
 * Declares the requests and replies of the game server's shops. A purchase names its product
 * either by a single index or by a group and a slot, and its reply tells what was obtained, what
 * was paid and which quests came with it. The item shop's four replies share one result enum,
 * while each other reply lists its own. Rpy_Shop_Buy_Info and Rpy_Item_Shop_Info report counters,
 * times and slot states without selling anything.
 */
#pragma once

#include "net/legacy/Message.h"
#include "net/legacy/Records.h"

// The shops.

namespace orvex::legacy {

struct Req_Shop_Buy final : Request {
    GAME_MESSAGE(Req_Shop_Buy);
    WIRE((int32_t, iIndex));
};

struct Rpy_Shop_Buy final : Reply {
    GAME_MESSAGE(Rpy_Shop_Buy);
    // eSHOP_BUY_MAX_COUNT is an outcome like the names before it, and only eSHOP_BUY_MAX closes
    // the list.
    RESULTS(eSHOP_BUY_FAILED, eSHOP_BUY_SUCCESS, eSHOP_BUY_NOT_HAVE_MONEY, eSHOP_BUY_NO_PRODUCT_PID,
            eSHOP_BUY_NOT_HAVE_HONOR, eSHOP_BUY_NOT_HAVE_CRYSTAL, eSHOP_BUY_MAX_COUNT, eSHOP_BUY_MAX);
    // Here lst holds rewards and pricelst holds prices. In the replies for shops bought from by
    // group and slot, lst holds the prices instead, so a handler copied from one to the other
    // needs its lists changed.
    WIRE((int32_t, iIndex), (int32_t, iStamina), (int32_t, iStaminaRefillTime), (uint8_t, byGoldBuyCount),
         (uint8_t, byStaminaBuyCount), (uint8_t, byFPointStaminaBuyCount), (int32_t, iVipPoint), (List<sReward>, lst),
         (List<sPrice>, pricelst), (List<sQuest>, ms_lst));
};

struct Req_Shop_Pick final : Request {
    GAME_MESSAGE(Req_Shop_Pick);
    WIRE((int32_t, iIndex), (uint8_t, byIsFree));
};

struct Rpy_Shop_Pick final : Reply {
    GAME_MESSAGE(Rpy_Shop_Pick);
    RESULTS(eSHOP_PICK_FAILED, eSHOP_PICK_SUCCESS, eSHOP_PICK_NOT_HAVE_MONEY, eSHOP_PICK_NOT_HAVE_CRYSTAL,
            eSHOP_PICK_NO_PRODUCT_PID, eSHOP_PICK_FREE_COUNT, eSHOP_PICK_MAX);
    // Gold and crystal picks each have a time of their own, but only gold has a pick count.
    WIRE((int32_t, iShopPid), (int32_t, iGold), (int32_t, iCrystal), (int64_t, nCrystalTime),
         (uint8_t, byGoldPickCount), (int64_t, nGoldTime), (List<sReward>, lst), (List<sQuest>, ms_lst));
};

struct Req_Shop_Buy_Info final : Request {
    GAME_MESSAGE(Req_Shop_Buy_Info);
};

struct Rpy_Shop_Buy_Info final : Reply {
    GAME_MESSAGE(Rpy_Shop_Buy_Info);
    // The one result list of the shops without a closing MAX name, so a range check written for
    // the others has nothing to compare with here.
    RESULTS(eSHOP_BUY_INFO_FAILED, eSHOP_BUY_INFO_SUCCESS);
    // The gold, user and Kestrel buff times come again in Rpy_Special_Shop_Buy, so both replies
    // can update the same client state.
    WIRE((uint8_t, byGoldCount), (uint8_t, byStaminaCount), (uint8_t, byFPointStaminaCount), (uint8_t, byGoldPickCount),
         (int64_t, nGoldPickTime), (int64_t, nCrystalPickTime), (uint8_t, byDayGameCount), (int64_t, nGoldBuffTime),
         (int64_t, nUserExpBuffTime), (int64_t, nKestrelExpBuffTime), (uint8_t, byChangeUserID));
};

// Shared by the buy, slot extend, refresh and info replies, so a change here touches all four. The
// general names keep the BUY prefix: a refresh that works also reports eITEM_SHOP_BUY_SUCCESS.
ENUM_OF(eITEM_SHOP_RESULT, uint8_t, eITEM_SHOP_BUY_FAILED, eITEM_SHOP_BUY_SUCCESS, eITEM_SHOP_BUY_GOLD,
        eITEM_SHOP_BUY_CRYSTAL, eITEM_SHOP_BUY_ALREADY_BUY, eITEM_SHOP_BUY_ACTIVE, eITEM_SHOP_EXTEND_ALREADY,
        eITEM_SHOP_EXTEND_NULL, eITEM_SHOP_REFRESH_TIME, eITEM_SHOP_REFRESH_COUNT, eITEM_SHOP_BUY_MAX);

struct Req_Item_Shop_Buy final : Request {
    GAME_MESSAGE(Req_Item_Shop_Buy);
    WIRE((int32_t, iGroup), (uint8_t, bySlot));
};

struct Rpy_Item_Shop_Buy final : Reply {
    GAME_MESSAGE(Rpy_Item_Shop_Buy);
    SHARED_RESULTS(eITEM_SHOP_RESULT);
    // The all-Kestrel, guild and honor purchases answer with these same fields in the same order.
    // Only their result lists differ.
    WIRE((uint8_t, bySlot), (int64_t, nItemUID), (int32_t, iItemID), (int32_t, iItemCount), (List<sPrice>, lst),
         (List<sQuest>, ms_lst));
};

struct Req_Item_Shop_Slot_Extend final : Request {
    GAME_MESSAGE(Req_Item_Shop_Slot_Extend);
    WIRE((uint8_t, bySlot));
};

struct Rpy_Item_Shop_Slot_Extend final : Reply {
    GAME_MESSAGE(Rpy_Item_Shop_Slot_Extend);
    SHARED_RESULTS(eITEM_SHOP_RESULT);
    WIRE((uint8_t, bySlot), (List<sPrice>, lst), (List<sQuest>, ms_lst));
};

struct Req_Item_Shop_Refresh final : Request {
    GAME_MESSAGE(Req_Item_Shop_Refresh);
    WIRE((uint8_t, byType));
};

struct Rpy_Item_Shop_Refresh final : Reply {
    GAME_MESSAGE(Rpy_Item_Shop_Refresh);
    SHARED_RESULTS(eITEM_SHOP_RESULT);
    WIRE((int32_t, iGroup), (int64_t, nItemShopTime), (List<sPrice>, lst), (List<sQuest>, ms_lst));
};

struct Req_Item_Shop_Info final : Request {
    GAME_MESSAGE(Req_Item_Shop_Info);
};

struct Rpy_Item_Shop_Info final : Reply {
    GAME_MESSAGE(Rpy_Item_Shop_Info);
    SHARED_RESULTS(eITEM_SHOP_RESULT);
    // One reply covers four shops: the item shop's group and slot state come first, then a pair
    // each for the all-Kestrel, guild and honor shops. The item shop's slot state is a byte while
    // the other three are 32 bits wide, so they don't fit one narrow type.
    WIRE((int32_t, iGroup), (uint8_t, bySlotCount), (uint8_t, bySlotState), (uint8_t, byRefreshCount),
         (int64_t, nItemShopTime), (int32_t, iAllKestrelGroup), (int32_t, iAllKestrelSlotState), (int32_t, iGuildGroup),
         (int32_t, iGuildSlotState), (int32_t, iHonorGroup), (int32_t, iHonorSlotState));
};

struct Req_AllKestrel_Shop_Buy final : Request {
    GAME_MESSAGE(Req_AllKestrel_Shop_Buy);
    WIRE((int32_t, iGroup), (uint8_t, bySlot));
};

struct Rpy_AllKestrel_Shop_Buy final : Reply {
    GAME_MESSAGE(Rpy_AllKestrel_Shop_Buy);
    // Not interchangeable with eITEM_SHOP_RESULT in spite of the matching fields: ALREADY_BUY is
    // the fourth name here and the fifth there, because the item shop lists gold and crystal
    // separately.
    RESULTS(eALLKESTREL_SHOP_BUY_FAILED, eALLKESTREL_SHOP_BUY_SUCCESS, eALLKESTREL_SHOP_BUY_RCOIN,
            eALLKESTREL_SHOP_BUY_ALREADY_BUY, eALLKESTREL_SHOP_BUY_MAX);
    WIRE((uint8_t, bySlot), (int64_t, nItemUID), (int32_t, iItemID), (int32_t, iItemCount), (List<sPrice>, lst),
         (List<sQuest>, ms_lst));
};

struct Req_Guild_Shop_Buy final : Request {
    GAME_MESSAGE(Req_Guild_Shop_Buy);
    WIRE((int32_t, iGroup), (uint8_t, bySlot));
};

struct Rpy_Guild_Shop_Buy final : Reply {
    GAME_MESSAGE(Rpy_Guild_Shop_Buy);
    // The first four names run parallel to those of the all-Kestrel and honor shops, and the slot
    // result after them is found only here.
    RESULTS(eGUILD_SHOP_BUY_FAILED, eGUILD_SHOP_BUY_SUCCESS, eGUILD_SHOP_BUY_GUILD_EMBLEM, eGUILD_SHOP_BUY_ALREADY_BUY,
            eGUILD_SHOP_BUY_ENABLE_SLOT, eGUILD_SHOP_BUY_MAX);
    WIRE((uint8_t, bySlot), (int64_t, nItemUID), (int32_t, iItemID), (int32_t, iItemCount), (List<sPrice>, lst),
         (List<sQuest>, ms_lst));
};

struct Req_Honor_Shop_Buy final : Request {
    GAME_MESSAGE(Req_Honor_Shop_Buy);
    WIRE((int32_t, iGroup), (uint8_t, bySlot));
};

struct Rpy_Honor_Shop_Buy final : Reply {
    GAME_MESSAGE(Rpy_Honor_Shop_Buy);
    RESULTS(eHONOR_SHOP_BUY_FAILED, eHONOR_SHOP_BUY_SUCCESS, eHONOR_SHOP_BUY_HONOR, eHONOR_SHOP_BUY_ALREADY_BUY,
            eHONOR_SHOP_BUY_MAX);
    WIRE((uint8_t, bySlot), (int64_t, nItemUID), (int32_t, iItemID), (int32_t, iItemCount), (List<sPrice>, lst),
         (List<sQuest>, ms_lst));
};

struct Req_Special_Shop_Buy final : Request {
    GAME_MESSAGE(Req_Special_Shop_Buy);
    // Sends a name along with the product index. The reply has three nickname outcomes for it and
    // carries strUserID again beside the buff times.
    WIRE((int32_t, iIndex), (std::string, strUserID));
};

struct Rpy_Special_Shop_Buy final : Reply {
    GAME_MESSAGE(Rpy_Special_Shop_Buy);
    RESULTS(eSPEACIAL_SHOP_BUY_FAILED, eSPEACIAL_SHOP_BUY_SUCCESS, eSPEACIAL_SHOP_BUY_NO_PRODUCT_PID,
            eSPEACIAL_SHOP_BUY_NOT_HAVE_CRYSTAL, eSPEACIAL_SHOP_BUY_WRONG_NICKNAME, eSPEACIAL_SHOP_BUY_NICKNAME_EXISTS,
            eSPEACIAL_SHOP_BUY_NICKNAME_TIME, eSPEACIAL_SHOP_BUY_MAX);
    WIRE((int32_t, iShopPid), (std::string, strUserID), (int64_t, nGoldBuffTime), (int64_t, nUserExpBuffTime),
         (int64_t, nKestrelExpBuffTime), (List<sPrice>, lst), (List<sQuest>, ms_lst));
};

} // namespace orvex::legacy
