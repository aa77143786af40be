/*
 * Checks that markup typed by a player shows as plain characters, while the game's own markup is
 * still read. The fixture gives the account a nickname full of tags and spawns the lobby's hub.
 * The tests bring that name in through open windows, a server reply and chat messages, and compare
 * it with the text left once markup has been read. Tags taken as markup would be gone from that
 * text, and the comparison would fail.
 */
#include "features/social/UIChatLine.h"
#include "lobby/account/UIPopupUserInfo.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/text/RichText.h"
#include "platform/ui/Label.h"
#include "protocol/shop/Shop.h"
#include "startup/popups/UIPopupNickName.h"
#include "state/UserManager.h"
#include "state/social/ChatText.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemFuncData.h"
#include "tests/support/WindowTest.h"

namespace orvex {

namespace {

/// A name that would fill the screen in red, were its markup read.
constexpr std::string_view Mallory = "<size=300><color=red>Mallory</color></size>";

class PlayerText : public WindowTest {
protected:
    PlayerText()
    {
        UserManager::UserLevel().Value(12);
        UserManager::SetUserName(std::string(Mallory));
        UserManager::IsNeedInitNick(false);
        StandTheScreensUnderTheTopBar(*windows, *hub);
    }

    // Reads the first matching label only. Its plain text is what remains once markup is read. A
    // label that is not shown gives a fixed string, so the comparison fails with a clear message
    // instead of reaching into an empty list.
    static std::string Shown(const std::string& className, const std::string& field)
    {
        const auto shown = ByField(className, field).Shown();
        return shown.IsEmpty() ? "(not shown)" : shown[0]->GetComponent<Label>()->plainText();
    }

    /// What the lobby's chat line shows for a line of the chat.
    std::string ChatLineOf(const ChatText& line)
    {
        const auto chat = hub->GetComponentsInChildren<UIChatLine>();
        chat.First()->SetLobbyRecentChatLine(line);
        return chat.First()->GetComponent<Label>()->plainText();
    }

    // Spawned before the constructor's body runs, which then places it under the top bar.
    Handle<Node> hub = Spawn("010_Bundles/UI/Lobby/Hub");
};

} // namespace

TEST_F(PlayerText, NicknamesShowAsTheyStandInEveryLabel)
{
    Spawn("010_Bundles/UI/Lobby/AccountBarSample");
    Open<UIPopupUserInfo>("USER_INFO")->InitUserInfo();
    player.Step();
    EXPECT_EQ(Shown("UIUserAccountInfo", "m_textUserName"), Mallory) << "the top bar";
    EXPECT_EQ(Shown("UIPopupUserInfo", "m_txtNickName"), Mallory);

    const auto change = Open<UIPopupNickName>("NICKNAME_CHANGE");
    // The rows all fill the same popup, and its label is read once, after the last of them.
    for (const auto& [id, product] : ItemFuncData::dataDictionary())
        change->InitNickName(product);
    player.Step();
    EXPECT_EQ(Shown("UIPopupNickName", "m_txtCurrentNickName"), Mallory);

    Vorn5DataManager::SetServerNickName(1, 12, std::string(Mallory));
    // This call returns a string and not a label, so the test parses it as a label would. Only the
    // end is compared, which leaves room for other text before the name.
    EXPECT_THAT(RichText::Parse(Vorn5DataManager::GetServerNickName(1)).text, testing::EndsWith(Mallory))
        << "the server list";
    EXPECT_THAT(RichText::Parse(UserManager::UserLevelName()).text, testing::EndsWith(Mallory));
}

TEST_F(PlayerText, TheRenamePopupShowsTheNewNicknameAsItStands)
{
    const auto rename = ItemFuncData::dataDictionary().Values().Find(
        [](const auto& product) { return product->m_eFuncType == ItemFuncData::TYPE::NICKNAME_EDIT; });
    // Stops the test before rename is used, should the table hold no such product.
    ASSERT_TRUE(rename);
    // Hands over a finished reply as if the server had sent it, with the shop id of the rename
    // product.
    OrvexRPGNetwork::Deliver(P_FUNC_SHOP_BUY_ACK::CreateBuilder()
                                 .SetResult(EResultCode::RC_SUCCESS)
                                 .SetShopId(rename->TID)
                                 .SetNick(Mallory)
                                 .Build());
    player.Step();
    EXPECT_THAT(Shown("UIPopup", "txtPopupMessage"), testing::HasSubstr(Mallory));
}

TEST_F(PlayerText, ChatLinesOfEveryKindShowWhatPlayersWroteAsItStands)
{
    const std::string said = "<b>hello</b>";
    const auto line = [&](EGuildChatLogType type, std::string_view message) {
        return ChatText(
            P_CHAT_GUILD::CreateBuilder().SetNick(Mallory).SetMessage(message).SetGuid(77).SetChatType(type).Build());
    };
    // Name and message both come from a player here, so the whole line is compared. The system
    // lines below set the name among the game's own words, so they are only searched for it.
    EXPECT_EQ(ChatLineOf(line(EGuildChatLogType::NORMAL_CHAT, said)), Concat("[", Mallory, "] ", said));
    EXPECT_THAT(ChatLineOf(line(EGuildChatLogType::SYSTEM_CHAT_JOIN, "")), testing::HasSubstr(Mallory));
    EXPECT_THAT(ChatLineOf(line(EGuildChatLogType::GUILD_BUFF_BUY_GOLD, "")), testing::HasSubstr(Mallory));

    const auto command = [&](EGuildChatCommandType type) {
        auto built = P_CHAT_GUILD_COMMAND::CreateBuilder().SetCommandType(type).SetNick(Mallory);
        // One message carries the fields for all three command types, and the kestrel's id is
        // taken from the table so that it belongs to an existing row.
        built.SetBuffId(1).SetEndTime(0).SetKestrelId(KestrelData::dataDictionary().begin()->key).SetEvolution(3);
        return ChatText(built.Build());
    };
    for (const auto type : {EGuildChatCommandType::GUILD_BUFF_BUY, EGuildChatCommandType::GUILD_KESTREL_GET,
                            EGuildChatCommandType::GUILD_KESTREL_EVOLUTION})
        EXPECT_THAT(ChatLineOf(command(type)), testing::HasSubstr(Mallory)) << int(type);

    // The game's own lines keep their markup.
    EXPECT_EQ(ChatLineOf(ChatText(std::string_view("<color=red>Muted</color>"))), "Muted");
}

} // namespace orvex
