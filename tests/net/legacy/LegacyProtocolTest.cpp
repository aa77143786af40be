/*
 * Pins the byte layout of the old protocol, with messages built from and compared to hexadecimal
 * text. A message's Carry names its fields once for reading and writing, and the Wire it is given
 * decides the direction; Makebuffer, Messageheader and OpenFrame wrap the result into a frame and
 * back. Many layouts are irregular, so single messages are checked by hand before one test takes
 * the whole list through a round trip.
 */
#include "net/legacy/messages/Account.h"
#include "net/legacy/messages/CampWar.h"
#include "net/legacy/messages/Friends.h"
#include "net/legacy/messages/GuildBattles.h"
#include "net/legacy/messages/Guilds.h"
#include "net/legacy/messages/Heroes.h"
#include "net/legacy/messages/Items.h"
#include "net/legacy/messages/Mail.h"
#include "net/legacy/messages/Notifications.h"
#include "net/legacy/messages/Pvp.h"
#include "net/legacy/messages/Shops.h"
#include "net/legacy/messages/Stages.h"

#include "net/legacy/CCrypto.h"
#include "support/World.h"

#include <gmock/gmock.h>

namespace orvex::legacy {
namespace {

/// Hexadecimal digits, with spaces between the fields.
Bytes Hex(std::string digits)
{
    std::erase(digits, ' ');
    Bytes bytes;
    // Two digits make one byte. Numbers are written low byte first, so 0100 is 1.
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

Bytes Written(Packet& packet)
{
    SockBuf buffer;
    packet.write(buffer);
    return {buffer.written().begin(), buffer.written().end()};
}

Bytes Written(Packet&& packet)
{
    // Lets a temporary be written, which cannot bind to the overload above.
    return Written(packet);
}

/// The bytes of a message's layout, whichever way it travels.
Bytes Layout(Message& message)
{
    // Goes through Carry and not through write, because write leaves out fields of some replies,
    // or all of them, as IrregularLayouts shows.
    SockBuf buffer;
    WireWriter writer(buffer);
    message.Carry(writer);
    return {buffer.written().begin(), buffer.written().end()};
}

/// Gives every field a value of its own, and every list two records.
class Filler final : public Wire {
    // Claims to read, so that a message stores what it is given and sizes its lists by CarryCount.
    // The filled bytes run from 1 to 100: the first call gives 2 and the hundredth 1. So no filled
    // number is 0 or negative. The texts hold a Korean letter, which takes two bytes on the wire.
    bool isReading() const override { return true; }
    int CarryCount(int32_t) override { return 2; }
    void CarryText(std::string& text) override { text = "글" + std::to_string(++m_next); }
    void CarryBytes(void* bytes, size_t count) override { std::memset(bytes, ++m_next % 100 + 1, count); }

    int m_next = 0;
};

template <class T>
std::unique_ptr<Message> Make()
{
    // Returns the base type, so all of these functions share one type and fit in one table.
    return std::make_unique<T>();
}

template <class T>
std::string KeyOf(int result)
{
    T reply;
    reply.byRet = static_cast<uint8_t>(result);
    return reply.resultTextKey();
}

class Legacy : public testing::Test {
    World m_world;
};

TEST_F(Legacy, AFrameIsItsHeaderThenTheCommonHeaderThenTheFields)
{
    Req_Guild_Create request;
    request.strGuildName = "abc";
    request.byGuildType = 1;
    request.iSymbol = 5;
    request.Makebuffer();

    // The words that are not 0: 0001 + 0013 + 6106 + 6200 + 6300 + 0100 + 0005 = 1271F, folded 2720, inverted D8DF.
    // The body is compared unscrambled, since whether the mask table is filled yet depends on the tests run before.
    const Bytes frame = Packet::Messageheader(request, 0x47, 3);
    // The frame has 12 bytes of header, 36 of common header and 12 of fields, 60 or 3C in all. 47
    // and 03000000 are the two arguments, and DFD8 is the checksum D8DF with its low byte first.
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 12), Hex("3C00 47 00 7700 DFD8 03000000"));
    EXPECT_EQ(Packet::OpenFrame(frame).plainBytes,
              Hex("01 00 13000000 0000000000000000 0000000000000000 00 00000000 00 0000000000000000"
                  "06 610062006300 01 05000000"));
    // The common header alone, without the 12 bytes of the guild's fields.
    EXPECT_EQ(CommonHeader(request.bBuffer).size(), 36);
}

TEST_F(Legacy, AScrambledFrameOpensAgainUnlessItWasAltered)
{
    CCrypto::Init();
    Req_Test request;
    request.iTest = 77;
    request.Makebuffer();
    Bytes frame = Packet::Messageheader(request, 1, 300);

    // The first byte is 1, under mask (300 + 7) mod 251 = 56, which is (13 + 56 * 167) mod 256 = 149.
    EXPECT_EQ(frame[12], 1 ^ 149);
    EXPECT_EQ(Packet::OpenFrame(frame).plainBytes, Bytes(request.bBuffer.begin(), request.bBuffer.begin() + 40));
    // Five bytes are not even a whole header, and 30 cut the body short. Changing one bit of the
    // last byte keeps the length right, so there the checksum has to notice.
    EXPECT_THROW(Packet::OpenFrame(ByteView(frame).first(5)), Error);
    EXPECT_THROW(Packet::OpenFrame(ByteView(frame).first(30)), Error);
    frame.back() ^= 1;
    EXPECT_THROW(Packet::OpenFrame(frame), Error);
    EXPECT_THROW(Packet::Messageheader(request, 1, 65'500), Error);
}

TEST_F(Legacy, Checksums)
{
    EXPECT_EQ(CCrypto::Checksum(Bytes(), 0), 0xFFFF);
    // The odd last byte counts as a word of its own: FFFF + 0002 + 00F0 = 100F1, folded 00F2,
    // inverted FF0D.
    EXPECT_EQ(CCrypto::Checksum(Hex("FFFF 0200 F0"), 5), 0xFF0D);
    // The other form adds 65535 / 4 = 16383, rounded down, and wraps at 16 bits. A divisor of 0 is
    // an error, and so is a number above 65535.
    EXPECT_EQ(CCrypto::Checksum(4, 200, 65'535), (200 + 16'383 + 65'535) % 65'536);
    EXPECT_THROW(CCrypto::Checksum(1, 0, 65'536), Error);
    EXPECT_THROW(CCrypto::Checksum(0, 0, 1), Error);
}

TEST_F(Legacy, WhatTheFormatCannotCarryIsAnError)
{
    Req_Send_Mail mail;
    // A text is a length byte and then two bytes per character. 127 characters take 254 bytes, 255
    // with the length; one more would need a length of 256, which the byte cannot hold.
    mail.szUserName = std::string(127, 'a');
    EXPECT_EQ(Written(mail).size(), 255u);
    mail.szUserName += 'a';
    EXPECT_THROW(mail.Makebuffer(), Error);

    Req_Change_CampWarParty party;
    // The frame's length has two bytes. 8185 entries of 8 bytes make 65520 with the common header
    // and the count, or 65532 with the frame header. One more entry would make 65540.
    party.lst.Resize(8186);
    EXPECT_THROW(party.Makebuffer(), Error);
    party.lst.Resize(8185);
    party.Makebuffer();
    EXPECT_EQ(party.size(), 36 + 4 + 8185 * 8);

    // The count claims over two thousand million entries, but just one follows.
    EXPECT_THROW(Rpy_Party(Hex("01 FFFFFF7F 0100000000000000")), Error);
    EXPECT_EQ(Rpy_DayStage_Recharge(Hex("01 FFFFFFFF 01000000 07000000 02000000 01")).ms_lst[0].iQuestID, 7);
}

TEST_F(Legacy, IrregularLayouts)
{
    const std::string growth = "0100000000000000 02000000 03000000 04000000 05000000";
    const std::string equipment = growth + "06 07 08 09 0A 0B";

    Rpy_Cards cards(Hex("01 01000000" + equipment + "0000803F 0C000000 0D000000"));
    EXPECT_EQ(cards.lst[0].fHp, 1.0f);
    EXPECT_EQ(cards.lst[0].iEnergyTime, 13);
    // Reading takes the whole card, with equipment, health and energy. Writing sends the 24 bytes
    // of growth alone, so this reply does not write back what it read.
    EXPECT_EQ(Written(cards), Hex("01 01000000" + growth));

    Rpy_Ranking_Enemy_Info enemies(Hex("01 02000000" + equipment + equipment));
    EXPECT_EQ(enemies.lst[1].byAccessory, 11);
    // This reply writes nothing at all, not even its result.
    EXPECT_EQ(Written(enemies), Bytes());

    const sRanking row =
        Rpy_PVP_Ranking(Hex("01 03 01000000 0100000000000000 0200000000000000 00 03000000 04000000 05000000")).lst[0];
    EXPECT_EQ(std::tie(row.iPvPPoint, row.iPvPLeaderPID, row.iUserExp), std::tuple(3, 4, 5));

    // The reward's own id is not in this layout and stays 0. In the applicant's row below, the
    // same holds for the guild points.
    const sReward gift = Rpy_Read_Mail(Hex("01 0900000000000000 02 4100 01000000 03 04000000 05000000")).lst[0];
    EXPECT_EQ(std::tie(gift.nRewardUID, gift.iRewardID, gift.iRewardCount), std::tuple(0, 4, 5));

    const sGuild guild =
        Rpy_Guild_Search(Hex("01 01000000 0100000000000000 02 4700 02 03000000 04000000 05000000 06")).lst[0];
    EXPECT_EQ(std::tie(guild.strGuildID, guild.iGuildExp, guild.byMemberCount), std::tuple("G", 4, 6));

    const sGuildMember applicant =
        Rpy_Guild_Request_List(Hex("01 01000000 0100000000000000 00 02000000 03000000 0400000000000000")).lst[0];
    EXPECT_EQ(std::tie(applicant.iGuildPoint, applicant.iKestrelPID, applicant.nLoginTime), std::tuple(0, 3, 4));

    // The server index goes out as two bytes, so -1 becomes FFFF.
    Req_Login login;
    login.wUniqueServerIdx = -1;
    EXPECT_EQ(Written(login), Hex("00 00 00 00 FFFF"));
    // The result here is a number of four bytes, not the single byte that other replies start
    // with.
    EXPECT_EQ(Rpy_Test(Hex("01000000")).iResult, 1);
    EXPECT_EQ(Req_ChangeParty(Hex("05")).byPartyTeam, 0);
}

TEST_F(Legacy, RecordsWhoseWireOrderIsNotTheirOwn)
{
    // A friend's account experience travels after the hero's five numbers, and the record is 53 bytes.
    const sFriend friendRow = Rpy_Friend_Search(Hex("01 01000000 0100000000000000 00 02 03 0400000000000000"
                                                    "05000000 06000000 07000000 08000000 09000000 0A00000000000000"
                                                    "0B 0C 0D 0E 0F 10"))
                                  .lst[0];
    EXPECT_EQ(std::tie(friendRow.iChar_Evolution, friendRow.iUserExp, friendRow.nLastAccessTime), std::tuple(8, 9, 10));
    EXPECT_EQ(std::tie(friendRow.byWeapon, friendRow.byAccessory), std::tuple(11, 16));

    // The enemy guild's experience comes before its symbol, and the members of the day are one byte.
    const Rpy_Guild_Battle_Info battle(Hex("01 01000000 02000000 03000000 02 4100 04000000 05000000 06000000 07000000"
                                           "0800000000000000 09000000 0A000000 00 0B000000 0C000000 0D000000 0E000000"
                                           "0F000000 10 11000000 12000000 1300000000000000 14 15"));
    EXPECT_EQ(std::tie(battle.iMySymbol, battle.iMyExp, battle.strMyName), std::tuple(2, 3, "A"));
    EXPECT_EQ(std::tie(battle.iEnemyExp, battle.iEnemySymbol, battle.iEnemyDraw), std::tuple(9, 10, 14));
    EXPECT_EQ(std::tie(battle.iTodayMemberCount, battle.iBattleTotalCount, battle.byBattleReward),
              std::tuple(16, 17, 21));

    // The slot's level comes before the slot.
    const Rpy_CampWar_Slot_Upgrade slot(Hex("01 05000000 03 02 00000000"));
    EXPECT_EQ(std::tie(slot.bySlotLevel, slot.bySlot), std::tuple(3, 2));

    // A camp is its slots, then the enemy's heroes at 30 bytes each, then two empty lists.
    const std::string card = "0100000000000000 02000000 03000000 04000000 05000000 06 07 08 09 0A 0B";
    const Rpy_CampWar_Enemy_Info camp(Hex("01 02 0900000000000000 00 0A000000 0B000000 04 01000000 05 0600000000000000"
                                          "02000000" +
                                          card + card + "00000000 00000000"));
    EXPECT_EQ(std::tie(camp.byBaseLevel, camp.campwarlst[0].bySlotLevel, camp.campwarlst[0].nCardUID),
              std::tuple(4, 5, 6));
    // The 30 bytes hold no health or energy, so both stay 0, unlike in Rpy_Cards.
    EXPECT_EQ(std::tie(camp.lst[1].byAccessory, camp.lst[1].fHp, camp.lst[1].iEnergy), std::tuple(11, 0.0f, 0));
    EXPECT_EQ(Rpy_Start_PVP(Hex("01 02 4500 03000000 04000000 01000000" + card)).lst[0].byGlove, 10);
}

TEST_F(Legacy, MessagesThatTravelBothWaysWriteWhatTheyRead)
{
    Rpy_Guild_Party party;
    party.byRet = 1;
    party.lst.Add({5});
    party.lst.Add({6});
    const Bytes bytes = Written(party);
    EXPECT_EQ(bytes, Hex("01 02000000 0500000000000000 0600000000000000"));
    EXPECT_EQ(Rpy_Guild_Party(bytes).lst[1].nCard_UID, 6);

    EXPECT_EQ(Written(Rpy_Party(Hex("01 01000000 0700000000000000"))), Hex("01 01000000 0700000000000000"));
    const std::string item = "0100000000000000 02000000 03000000";
    EXPECT_EQ(Written(Rpy_Items(Hex("01 01000000" + item))), Hex("01 01000000" + item));
    // This request does read the bytes it is made from, unlike the plain one below.
    EXPECT_EQ(Req_QuestComplete(Hex("07000000")).iCompleteQID, 7);
    EXPECT_EQ(Written(Ntf_Force_Close(Hex("01 01 00"))), Hex("01 01 00"));

    // A plain request made from bytes ignores them.
    EXPECT_EQ(Req_Change_GuildParty(Hex("09000000 00000000")).iBattlePower, 0);
}

TEST_F(Legacy, IdsAndNameTexts)
{
    // The name texts follow no single rule: some end in _ID and some do not, and one reply bears
    // the name of another message. They are therefore listed here and cannot be derived from the
    // type.
    const std::tuple<std::unique_ptr<Message>, int, std::string> cases[] = {
        {Make<Req_Login>(), 0, "Req_Login_ID"},
        {Make<Req_CS_Login>(), 0, "Req_CS_Login_ID"},
        {Make<Ntf_CS_ChatMsg>(), 3, "Ntf_CS_ChatMsg_ID"},
        {Make<Rpy_CS_Change_Channel>(), 7, "Rpy_CS_Change_Channel_ID"},
        {Make<Ntf_Force_Close>(), 4, "Ntf_Force_Close"},
        {Make<Req_Login_Check>(), 5, "Req_Login_Check"},
        {Make<Rpy_AllRecv_Mail>(), 76, "Rpy_AllRecv_Mail"},
        {Make<Req_Read_Mail>(), 77, "Req_Read_Mail_ID"},
        {Make<Req_Friend_Cancel_Invite>(), 109, "Req_Friend_Cancel_Invite"},
        {Make<Rpy_Friend_Cancel_Invite>(), 110, "Rpy_Friend_Cancel_Invite_ID"},
        {Make<Rpy_Guild_Join_Accept>(), 156, "Rpy_Guild_Join_Accept_ID"},
        {Make<Rpy_Honor_Shop_Buy>(), 216, "Rpy_Honor_Shop_Buy_ID"},
        {Make<Req_Training_Upgrade>(), 225, "Req_Training_Upgrade"},
        {Make<Rpy_Training_Upgrade>(), 226, "Rpy_Training_Type_Buy"},
        {Make<Req_Use_Treasure_Item>(), 231, "Req_Use_Treasure_Item"},
        {Make<Rpy_Use_Treasure_Item>(), 232, "Rpy_Use_Treasure_Item_ID"},
        {Make<Req_App_Quit>(), 233, "Req_App_Quit_ID"},
        {Make<Rpy_Test>(), 501, "Rpy_Test_ID"},
    };
    for (const auto& [message, id, name] : cases)
        EXPECT_EQ(std::tuple(message->getPacketID(), message->getPacketName()), std::tuple(id, name));
}

TEST_F(Legacy, SizesWithEmptyListsAndTexts)
{
    // With nothing in it, a list still takes the four bytes of its count and a text its length
    // byte, so these sizes change as soon as a fixed field is added, dropped or resized.
    const std::pair<decltype(&Make<Req_Test>), size_t> cases[] = {
        {Make<Rpy_Login>, 97},          {Make<Rpy_Finish_Stage>, 44},
        {Make<Rpy_PvP_Info>, 46},       {Make<Rpy_Shop_Pick>, 38},
        {Make<Rpy_Shop_Buy_Info>, 47},  {Make<Rpy_Finish_DayStage>, 38},
        {Make<Rpy_Item_Shop_Info>, 40}, {Make<Rpy_Finish_AllKestrel>, 38},
        {Make<Rpy_Guild_Create>, 22},   {Make<Rpy_Guild_Defence_PartyList>, 25},
        {Make<Rpy_Mission_Sweep>, 51},  {Make<Rpy_Guild_Battle_Info>, 86},
    };
    for (const auto& [make, size] : cases)
        EXPECT_EQ(Layout(*make()).size(), size) << make()->getPacketName();
}

TEST_F(Legacy, EveryMessageSurvivesARoundTripAndRefusesAShortBuffer)
{
// Makes a request and its reply from one stem, with the comma after each, so the uses need none
// between them. The messages without a partner follow by themselves.
#define BOTH(stem) Make<Req_##stem>, Make<Rpy_##stem>,
    const std::vector makers{LEGACY_EXCHANGES(BOTH) BOTH(Login) BOTH(Test) BOTH(CS_Login) BOTH(CS_Change_Channel)
                                 Make<Ntf_TimeStamp>,
                             Make<Ntf_ChatMsg>,
                             Make<Ntf_Force_Close>,
                             Make<Ntf_CS_TimeStamp>,
                             Make<Ntf_CS_ChatMsg>,
                             Make<Req_App_Quit>};
#undef BOTH
    for (const auto make : makers) {
        const auto original = make();
        SCOPED_TRACE(original->getPacketName());
        // A fresh filler for each message, so its values do not depend on its place in the list.
        Filler filler;
        original->Carry(filler);
        Bytes bytes = Layout(*original);

        const auto copy = make();
        SockBuf whole(bytes);
        WireReader reader(whole);
        copy->Carry(reader);
        // The reader must end exactly at the last byte, and the copy must write the same bytes
        // again. A field left out of reading would show in one of the two.
        EXPECT_EQ(whole.endPos(), std::ssize(bytes));
        EXPECT_EQ(Layout(*copy), bytes);

        // A message without fields has no byte to lose. For the others the last byte belongs to a
        // field, so reading without it must throw and not go on with a partial value.
        if (!bytes.empty()) {
            SockBuf cut(std::span(bytes).first(bytes.size() - 1));
            WireReader cutReader(cut);
            EXPECT_THROW(make()->Carry(cutReader), Error);
        }
    }
}

TEST_F(Legacy, ResultTexts)
{
    // The same number can mean different things: 30 has a text for cancelling a join but none for
    // joining. An empty key means that the message has no text for that result.
    EXPECT_EQ(KeyOf<Rpy_Cards>(0), "STRING_ERROR_UNKNOWN_ERROR");
    EXPECT_EQ(KeyOf<Rpy_Cards>(3), "STRING_ERROR_eCARDS_NOCOUNT");
    EXPECT_EQ(KeyOf<Rpy_Stage_List>(3), "");
    EXPECT_EQ(KeyOf<Rpy_Equip_Upgrade>(5), "STRING_ERROR_eEQUIP_UPGRADE_FAILED_UPGRADE");
    EXPECT_EQ(KeyOf<Rpy_Guild_Join>(3), "STRING_ERROR_NOT_ENOUGH_GOLD");
    EXPECT_EQ(KeyOf<Rpy_Guild_Join>(12), "STRING_ERROR_eGUILD_CAN_NOT_JOIN_MAX");
    EXPECT_EQ(KeyOf<Rpy_Guild_Join>(30), "");
    EXPECT_EQ(KeyOf<Rpy_Guild_Join_Cancel>(30), "STRING_ERROR_eGUILD_ALREADY_JOIN");

    // A reply that knows the result's name puts a line with it first, and the general line with
    // the bare number still follows. The size is 36, the common header alone, as the packet has
    // not been built.
    Rpy_PvP_Recharge reply;
    reply.byRet = 4;
    EXPECT_EQ(reply.getErrorMsg(), "Rpy_PvP_Recharge_ID(60) : ePVP_RECHARGE_MAX, size = 36\n"
                                   "packet ID = 60, packet name = Rpy_PvP_Recharge_ID, packet size = 36, "
                                   "unknown error : 4");
    EXPECT_EQ(Rpy_Login_Check().getErrorMsg(),
              "packet ID = 6, packet name = Rpy_Login_Check, packet size = 36, unknown error : 0");
    // The name depends on how the reply was made: by default it ends in _ID, and read from bytes
    // it does not.
    EXPECT_EQ(Rpy_Mission_Sweep().getPacketName(), "Rpy_Mission_Sweep_ID");
    EXPECT_EQ(Rpy_Mission_Sweep(Bytes(51)).getPacketName(), "Rpy_Mission_Sweep");
}

} // namespace
} // namespace orvex::legacy
