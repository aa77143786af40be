/*
 * Checks how messages are built, written as bytes, read back, merged, compared and printed, and
 * how packet ids lead to them. A builder gathers fields, `Build` refuses a message that lacks a
 * required one while `BuildPartial` lets it through, and `ParseFrom` turns bytes into a message
 * under the same demand. The expected bytes follow the Protocol Buffers wire format, where a tag
 * is the field number times 8 plus the wire type. Item lists serve as the usual sample, since they
 * nest records with required fields.
 */
#include "protocol/Catalogue.h"
#include "protocol/account/Account.h"
#include "protocol/account/Login.h"
#include "protocol/chat/Chat.h"
#include "protocol/common/BattleStats.h"
#include "protocol/hero/HeroList.h"
#include "protocol/item/Inventory.h"
#include "protocol/research/PowerBoard.h"

#include <gtest/gtest.h>

#include <sstream>

namespace orvex {
namespace {

using enum EResultCode;

S_ITEM Item(int id, int count)
{
    return S_ITEM::CreateBuilder().SetId(id).SetCount(count).Build();
}

// Returns the builder rather than the message, so that a test can change it further or build it
// when incomplete.
P_ITEM_LIST_ACK::Builder ItemList(const List<S_ITEM>& items)
{
    return P_ITEM_LIST_ACK::CreateBuilder().SetResult(RC_SUCCESS).AddRangeItemList(items);
}

TEST(Message, TypedAccessorsReachTheirOwnFields)
{
    // Set in the other order, yet Guid is written first: fields go out by number, with 0x08 for
    // field 1 and 0x10 for field 2.
    const auto change = P_LOBBY_UI_CHANGE_REQ::CreateBuilder().SetLobbyUiType(ELobbyUiType::LOBBY_3D).SetGuid(5);
    EXPECT_EQ(change.Build().ToByteArray(), (Bytes{0x08, 5, 0x10, 3}));

    // Values that are easily lost on the way: the lowest 64-bit number, a negative one, a letter
    // outside ASCII, and a false that must still count as set.
    const auto sent =
        P_LOGIN_ACK::CreateBuilder()
            .SetResult(RC_SUCCESS)
            .SetGuid(INT64_MIN)
            .SetLeaderId(-1)
            .SetNick("Zoë")
            .SetIsNickSet(false)
            .SetQuestInitTime(
                S_QUEST_INIT_TIME::CreateBuilder().SetDayInitTime(1).SetWeekInitTime(2).SetEventInitTime(3))
            .Build();
    const auto login = P_LOGIN_ACK::ParseFrom(sent.ToByteArray());
    EXPECT_EQ(login.Guid(), INT64_MIN);
    EXPECT_EQ(login.LeaderId(), -1);
    EXPECT_EQ(login.Nick(), "Zoë");
    EXPECT_TRUE(login.HasIsNickSet());
    EXPECT_FALSE(login.IsNickSet());
    EXPECT_EQ(login.QuestInitTime().WeekInitTime(), 2);

    // A quarter has an exact binary form, so the floats can be compared for equality.
    EXPECT_EQ(S_KESTREL_STATS::CreateBuilder().SetDodge(-0.25f).BuildPartial().Dodge(), -0.25f);
    EXPECT_EQ(P_CHAT_GUILD_LOG_REQ::CreateBuilder().SetGuildGuid(UINT32_MAX).GuildGuid(), UINT32_MAX);
}

TEST(Message, AbsentFieldsReadAsTheirDefaults)
{
    // Reading an absent field gives a default, even for a whole record, but an index into an empty
    // list throws.
    const P_LOGIN_ACK empty;
    EXPECT_FALSE(empty.HasGold());
    EXPECT_EQ(empty.Gold(), 0);
    EXPECT_EQ(empty.Nick(), "");
    EXPECT_EQ(empty.ShopInfo(), S_SHOP_INFO::DefaultInstance());
    EXPECT_TRUE(empty.ToByteArray().empty());
    EXPECT_TRUE(P_ITEM_LIST_ACK().ItemListList().IsEmpty());
    EXPECT_THROW(P_ITEM_LIST_ACK().GetItemList(0), Error);

    auto change = P_LOBBY_UI_CHANGE_REQ::CreateBuilder().SetLobbyUiType(ELobbyUiType::LOBBY_3D).ClearLobbyUiType();
    EXPECT_FALSE(change.HasLobbyUiType());
    EXPECT_EQ(change.LobbyUiType(), ELobbyUiType::LOBBY_2D);
}

TEST(Message, BuildNamesTheRequiredFieldThatIsMissing)
{
    // The second item has no Count. The error gives the path to it through the list, not just the
    // name of the inner field.
    auto builder = ItemList({Item(1, 1), S_ITEM::CreateBuilder().SetId(2).BuildPartial()});
    try {
        builder.Build();
        FAIL() << "An incomplete message was built";
    } catch (const UninitializedMessageError& error) {
        EXPECT_STREQ(error.what(), "P_ITEM_LIST_ACK lacks the required field ItemList.Count");
    }
    // The same gap found while reading bytes is reported as another type of error than when
    // building.
    EXPECT_THROW(P_ITEM_LIST_ACK::ParseFrom(builder.BuildPartial().ToByteArray()), InvalidMessageError);
    // Adding a builder builds it on the spot, so an incomplete record fails here and not at the
    // later `Build`.
    EXPECT_THROW(builder.AddItemList(S_ITEM::CreateBuilder()), UninitializedMessageError);
    // Replacing the one incomplete item is enough, which also shows that the failed add left
    // nothing in the list.
    EXPECT_EQ(builder.SetItemList(1, Item(2, 5)).Build().GetItemList(1).Count(), 5);
}

TEST(Message, NothingDoneToABuilderChangesWhatItBuilt)
{
    auto builder = ItemList({Item(1, 1)});
    const P_ITEM_LIST_ACK first = builder.Build();
    const Bytes firstBytes = first.ToByteArray();
    EXPECT_EQ(&builder.Build().ItemListList(), &first.ItemListList()) << "an unchanged builder shares its message";

    // `kept` refers to the builder's own list, so adding to it later changes the builder, but
    // neither `second` nor `clone`.
    List<S_ITEM>& kept = builder.AddItemList(Item(2, 2)).ItemListList();
    const P_ITEM_LIST_ACK second = builder.Build();
    const auto clone = builder.Clone();
    kept.Add(Item(3, 3));
    first.ToBuilder().SetItemList(0, Item(9, 9)).ClearResult();

    EXPECT_EQ(first.ToByteArray(), firstBytes);
    EXPECT_EQ(second.ItemListCount(), 2);
    EXPECT_EQ(clone.ItemListCount(), 2);
    // The list holds items 1, 2 and 3 by now. Appending it to itself gives 6, so the range has to
    // be read correctly while its own list grows.
    EXPECT_EQ(builder.AddRangeItemList(kept).Build().ItemListCount(), 6);
}

TEST(Message, ChangeAfterEncodingIsEncodedAfresh)
{
    auto builder = S_ITEM::CreateBuilder().SetId(101).SetCount(3);
    // Two tags and two values of one byte each. A size remembered from this build would be wrong
    // for the next, where -1 alone takes ten bytes.
    EXPECT_EQ(builder.Build().SerializedSize(), 4);
    EXPECT_EQ(builder.SetCount(-1).Build().ToByteArray(),
              (Bytes{0x08, 101, 0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
}

TEST(Message, MergeOverwritesValuesMergesRecordsAndAppendsLists)
{
    const auto base = P_KESTREL_GET_ACK::CreateBuilder().SetKestrelId(1).SetUseGold(2).SetUseItem(Item(3, 4));
    // The zero is set, not absent, so it must overwrite the 2. The item brings only a Count, so
    // the merged one keeps Id 3 and gets Count 9.
    const auto update = P_KESTREL_GET_ACK::CreateBuilder()
                            .SetUseGold(0)
                            .SetUseItem(S_ITEM::CreateBuilder().SetCount(9).BuildPartial())
                            .BuildPartial();
    const auto expected = base.Clone().SetUseGold(0).SetUseItem(Item(3, 9)).BuildPartial();

    EXPECT_EQ(base.Clone().MergeFrom(update).BuildPartial(), expected);
    EXPECT_EQ(base.Clone().MergeFrom(update.ToByteArray()).BuildPartial(), expected);
    EXPECT_EQ(base.Clone().MergeUseItem(update.UseItem()).UseItem(), Item(3, 9));
    // A message of another type is passed over without an error.
    EXPECT_EQ(base.Clone().MergeFrom(Item(7, 7)).BuildPartial(), base.BuildPartial());
    // Every merge above worked on a clone, so the base still has its own item.
    EXPECT_EQ(base.UseItem(), Item(3, 4));

    auto list = ItemList({Item(1, 1), Item(2, 2)});
    // Merging a list with its own contents appends them, giving four items and not two.
    EXPECT_EQ(list.MergeFrom(list.Build()).Build(), ItemList({Item(1, 1), Item(2, 2), Item(1, 1), Item(2, 2)}).Build());
}

TEST(Message, EqualityGoesByPresenceValueAndOrder)
{
    EXPECT_NE(Item(1, 2), Item(1, 3));
    // A Count set to 0 differs from a Count that is absent, though both read as 0.
    EXPECT_NE(Item(1, 0), S_ITEM::CreateBuilder().SetId(1).BuildPartial());
    EXPECT_NE(ItemList({Item(1, 1), Item(2, 2)}).Build(), ItemList({Item(2, 2), Item(1, 1)}).Build());
    // Both are empty, so only their types tell them apart.
    EXPECT_NE(WireMessage(P_KESTREL_LIST_REQ()), WireMessage(P_ITEM_LIST_REQ()));
    EXPECT_NE(Item(1, 2).GetHashCode(), Item(1, 3).GetHashCode());

    // A list that was filled and then cleared must equal one that never held anything, and so must
    // its hash.
    auto emptied = ItemList({Item(1, 1)});
    emptied.ItemListList().Clear();
    EXPECT_EQ(emptied.Build(), ItemList({}).Build());
    EXPECT_EQ(emptied.Build().GetHashCode(), ItemList({}).Build().GetHashCode());
}

TEST(Message, PackedListsAndUnknownFieldsAreReadButNotWrittenBack)
{
    const Bytes received = {
        0x12, 2,    1,    2,                      // Slot, packed
        0x18, 0x80, 1,                            // unknown varint
        0x21, 1,    2,    3,    4, 5,    6, 7, 8, // unknown 64 bits
        0x2A, 1,    0,                            // unknown length-delimited
        0x33, 0x3B, 0x3C, 0x08, 7, 0x34,          // unknown group, holding a group and a field 1 of its own
        0x3D, 1,    2,    3,    4,                // unknown 32 bits
        0x10, 3,    0x08, 5,                      // Slot, then Guid
    };
    const auto select = P_POWER_BOARD_SELECT_REQ::ParseFrom(received);
    // The packed 1 and 2 and the later single 3 end up in one list, in the order of arrival.
    EXPECT_EQ(select.SlotList(), (List<int32_t>{1, 2, 3}));
    // Written back, Guid comes first, each slot has a tag of its own, and the unknown fields are
    // gone.
    EXPECT_EQ(select.ToByteArray(), (Bytes{0x08, 5, 0x10, 1, 0x10, 2, 0x10, 3}));

    const auto change = P_LOBBY_UI_CHANGE_ACK::ParseFrom(Bytes{0x08, 0, 0x10, 3, 0x10, 1});
    EXPECT_EQ(change.LobbyUiType(), ELobbyUiType::LOBBY_3D) << "a number that is no member leaves the field as it was";
}

TEST(Message, MalformedInputIsAnInvalidMessage)
{
    // As many ends as beginnings of group 3, so the nesting is well formed and only its depth can
    // be refused.
    Bytes deepGroups(100'000, 0x1B);
    deepGroups.insert(deepGroups.end(), 100'000, 0x1C);

    // In the table, 0x1E is field 3 with wire type 6, which does not exist, and 0x24 ends group 4
    // where 0x1B began group 3. The last entry's record claims 3 bytes, which cuts it off between
    // a tag and its value.
    const std::pair<const char*, Bytes> endings[] = {
        {"tag 0", {0x00}},
        {"field number 0", {0x02, 0}},
        {"undefined wire type", {0x1E}},
        {"stray end of group", {0x1C}},
        {"group closed by another's end", {0x1B, 0x24}},
        {"unclosed group", {0x1B}},
        {"groups nested without bound", deepGroups},
        {"cut varint", {0x18, 0x80}},
        {"eleven-byte varint", {0x18, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0}},
        {"negative length", {0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"field running past its record", {0x12, 3, 0x08, 1, 0x10, 0x08, 0}},
    };
    for (auto [name, bytes] : endings) {
        // Supplies the required Result, so that the ending is what makes each message invalid. The
        // loop variable is a copy, and the table stays as it is.
        bytes.insert(bytes.begin(), {0x08, 0});
        EXPECT_THROW(P_ITEM_LIST_ACK::ParseFrom(bytes), InvalidMessageError) << name;
    }
    EXPECT_THROW(P_ITEM_LIST_ACK::ParseFrom(Bytes{}), InvalidMessageError);
    // An unknown number does not set Result, and a message without it is invalid.
    EXPECT_THROW(P_ITEM_LIST_ACK::ParseFrom(Bytes{0x08, 100}), InvalidMessageError) << "no such result code";
}

TEST(Message, LargeMessagesSurviveTheEncoderGrowingItsBuffer)
{
    // Lines of many lengths, so that the buffer runs out inside records whose length takes one, two and three bytes.
    for (const size_t length : {1, 100, 3'000, 70'000}) {
        auto log = P_CHAT_GUILD_LOG_ACK::CreateBuilder().SetResult(RC_SUCCESS);
        // One builder serves for all the lines. Each add takes its state at that moment, so every
        // line keeps its own ChatTime.
        auto line = P_CHAT_GUILD_LOG_ACK::Types::S_CHAT_GUILD_LOG::CreateBuilder();
        line.SetChatType(EGuildChatLogType::NORMAL_CHAT)
            .SetGuid(-1)
            .SetNick("Ann")
            .SetMessage(std::string(length, 'x'));
        // Each line counts as its text plus 30, so texts of 1 character give 3226 lines and those
        // of 70,000 give 2.
        for (size_t total = 0; total < 100'000; total += length + 30)
            log.AddChatList(line.SetChatTime(static_cast<int32_t>(total)));
        // Compared inside `EXPECT_TRUE`, because `EXPECT_EQ` would print both long messages on a
        // failure.
        EXPECT_TRUE(P_CHAT_GUILD_LOG_ACK::ParseFrom(log.Build().ToByteArray()) == log.Build()) << length;
    }
}

TEST(Message, RecordThatArrivesInPiecesIsCompleteOnceMerged)
{
    // Field 4 comes twice, first with only Id 7 and then with only Count 9. Neither piece is
    // complete, so required fields can be checked only after all the bytes are read.
    const auto reply = P_KESTREL_GET_ACK::ParseFrom(Bytes{0x08, 0, 0x22, 2, 0x08, 7, 0x22, 2, 0x10, 9});
    EXPECT_EQ(reply.UseItem(), Item(7, 9));
}

TEST(Message, DelimitedParseReadsItsOwnBytesOnly)
{
    std::stringstream stream;
    // The length of the first item: two tags and two values of one byte. The second has no length
    // before it and is read up to the end of the stream, which fails if the first read takes a
    // byte too many.
    stream.put(4);
    Item(1, 2).WriteTo(stream);
    Item(3, 4).WriteTo(stream);
    EXPECT_EQ(S_ITEM::ParseDelimitedFrom(stream), Item(1, 2));
    EXPECT_EQ(S_ITEM::ParseFrom(stream), Item(3, 4));

    // The length promises 6 bytes, but only 4 follow.
    std::stringstream cut("\x06\x08\x01\x10\x02");
    EXPECT_THROW(S_ITEM::ParseDelimitedFrom(cut), InvalidMessageError);
}

TEST(Message, TextFormNestsRecordsAndEscapesStrings)
{
    EXPECT_EQ(ItemList({Item(1, -2)}).Build().ToString(), "Result: RC_SUCCESS\nItemList {\n  Id: 1\n  Count: -2\n}\n");
    // A character outside ASCII is printed as its UTF-8 bytes in octal: ë is C3 AB, hence 303 and
    // 253.
    EXPECT_EQ(P_CHAT_GUILD::CreateBuilder().SetMessage("a\"\në").BuildPartial().ToString(),
              "Message: \"a\\\"\\n\\303\\253\"\n");
}

TEST(Catalogue, LeadsFromAPacketIdToItsMessageAndBack)
{
    std::vector<int> idsWithoutMessage;
    for (EPacketID id : EnumValues<EPacketID>()) {
        if (const MessageSchema* schema = FindPacketSchema(id)) {
            // A packet id is named after its message with the leading P replaced, so
            // P_ITEM_LIST_REQ belongs to PID_ITEM_LIST_REQ.
            EXPECT_EQ("PID" + std::string(schema->name.substr(1)), EnumName(id));
            EXPECT_EQ(PacketIdOf(WireMessage(*schema)), id);
        } else {
            idsWithoutMessage.push_back(ToInt(id));
        }
    }
    // The ids are gathered and compared as a whole, so an id that loses its message or gains one
    // shows up here by number.
    EXPECT_EQ(idsWithoutMessage, (std::vector{1979, 1980}));
    // A record that only travels inside packets has no id of its own.
    EXPECT_EQ(PacketIdOf(S_ITEM()), std::nullopt);

    const WireMessage request = ParsePacket(EPacketID::PID_ITEM_LIST_REQ, Bytes{0x08, 5});
    EXPECT_TRUE(request.Is<P_ITEM_LIST_REQ>());
    EXPECT_EQ(request.As<P_ITEM_LIST_REQ>().Guid(), 5);
    // Asking for the wrong type throws instead of reading the fields as something else.
    EXPECT_THROW(request.As<P_KESTREL_LIST_REQ>(), Error);
    EXPECT_THROW(ParsePacket(EPacketID{1939}, {}), InvalidMessageError);
}

TEST(Catalogue, NamesFallBackToDigits)
{
    EXPECT_EQ(PacketName(1940), "PID_TITANFRAME_MISSION_ENTRY_INIT_ACK");
    EXPECT_EQ(PacketName(-1), "-1");
    // The key must match to the letter, including the small l in BlACK. A code without a name puts
    // its digits in that place.
    EXPECT_EQ(ResultTextKey(EResultCode{2003}), "STRING_ERROR_RC_BlACK_MARKET_CLOSED");
    EXPECT_EQ(ResultTextKey(EResultCode{100}), "STRING_ERROR_100");
}

} // namespace
} // namespace orvex
