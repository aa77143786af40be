#pragma once

#include <cstdint>

/// Applies `X` to the stem of each request and reply pair, in the order of their ids.
// clang-format off
#define LEGACY_EXCHANGES(X) \
    X(Login_Check) X(Cards) X(Party) \
    X(Stage_List) X(Game_Start) X(Finish_Stage) \
    X(ChangeParty) X(Stamina_Refill) X(Kestrel_Upgrade) \
    X(Kestrel_Evolution) X(Items) X(Kestrel_Get) \
    X(Shop_Buy) X(Stage_Recharge) X(Daily_Reset) \
    X(Equip_Upgrade) X(Item_Swap) X(Item_Sell) \
    X(QuestList) X(QuestComplete) X(Change_Icon) \
    X(PVP_Ranking) X(Start_PVP) X(Finish_PVP) \
    X(Ranking_Enemy_Info) X(Winning_Keep) X(PvP_ReSetTime) \
    X(PvP_Recharge) X(PvP_Info) X(Shop_Pick) \
    X(Shop_Buy_Info) X(Send_Mail) X(MailList) \
    X(NewMail) X(Recv_Mail) X(AllRecv_Mail) \
    X(Read_Mail) X(Del_Mail) X(Send_FPoint_All) \
    X(DayGame_Start) X(Finish_DayStage) X(DayStage_Recharge) \
    X(Item_Shop_Buy) X(Item_Shop_Slot_Extend) X(Item_Shop_Refresh) \
    X(Item_Shop_Info) X(Friend_Invite) X(FriendList) \
    X(Friend_Accept) X(Friend_Rejection) X(Friend_Delete) \
    X(Friend_Search) X(Friend_Cancel_Invite) X(AllKestrel_Start) \
    X(Finish_AllKestrel) X(AllKestrel_Reset) X(AllKestrel_Shop_Buy) \
    X(Guild_Create) X(Guild_Delete) X(Guild_Join) \
    X(Guild_Leave) X(Guild_Join_Cancel) X(Guild_Rejection) \
    X(Guild_Banishment) X(Guild_List) X(Guild_Info) \
    X(Guild_Search) X(Guild_Change_Master) X(Guild_Change_Symbol) \
    X(Guild_Change_Join_Con) X(Guild_Change_Master_State) X(Guild_Attendance) \
    X(Guild_Log) X(Guild_Attendance_Reward) X(Guild_Request_List) \
    X(Guild_Join_Accept) X(Guild_Change_Introduce) X(Guild_Change_Notice) \
    X(Guild_Shop_Buy) X(Guild_Battle_RankList) X(Guild_Battle_Info) \
    X(Guild_Defence_PartyList) X(Guild_Party) X(Change_GuildParty) \
    X(Guild_Party_Power) X(Guild_Battle_Start) X(Guild_Battle_Finish) \
    X(Guild_Battle_Reward) X(Guild_Battle_LoseList) X(Tutorial_Level) \
    X(Attendance_Reward) X(Party_Extend) X(Event_List) \
    X(Special_Shop_Buy) X(CampWar_Ranking) X(Start_CampWar) \
    X(Finish_CampWar) X(CampWar_Enemy_Info) X(Winning_Keep_CampWar) \
    X(CampWar_Recharge) X(CampWarRank_Info) X(CampWar_Base_Upgrade) \
    X(CampWar_Slot_Upgrade) X(CampWar_Info) X(Change_CampWarParty) \
    X(Honor_Shop_Buy) X(Training_Start) X(Training_Return) \
    X(Training_Slot_Extend) X(Training_List) X(Training_Upgrade) \
    X(Kestrel_Energy_Recharge) X(Mission_Sweep) X(Use_Treasure_Item)
// clang-format on

namespace orvex::legacy {

/// The packets of the game and login servers.
enum class ePacketID : uint16_t {
    Req_Login_ID,
    Rpy_Login_ID,
    Ntf_TimeStamp_ID,
    Ntf_ChatMsg_ID,
    Ntf_Force_Close_ID,
// clang-format off
#define LEGACY_ID_PAIR(stem) Req_##stem##_ID, Rpy_##stem##_ID,
    LEGACY_EXCHANGES(LEGACY_ID_PAIR)
#undef LEGACY_ID_PAIR
    Req_App_Quit_ID,
    // clang-format on
    Req_Test_ID = 500,
    Rpy_Test_ID,
    MAX_PACKET_ID,
};

static_assert(static_cast<int>(ePacketID::Req_App_Quit_ID) == 233);

/// The packets of the chat server. They reuse the game server's numbers.
enum class eCSPacketID : uint16_t {
    Req_CS_Login_ID,
    Rpy_CS_Login_ID,
    Ntf_CS_TimeStamp_ID,
    Ntf_CS_ChatMsg_ID,
    Ntf_CS_List_ID,
    Ntf_CS_Force_Close_ID,
    Req_CS_Change_Channel_ID,
    Rpy_CS_Change_Channel_ID,
    MAX_PACKET_ID,
};

} // namespace orvex::legacy
