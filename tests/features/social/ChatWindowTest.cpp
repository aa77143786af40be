#include "features/social/UIChatLine.h"
#include "features/social/UIPopupChat.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "net/StandaloneServer.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "protocol/chat/Chat.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "state/social/ChatManager.h"
#include "tests/support/WindowTest.h"

namespace orvex {

namespace {

constexpr int64_t Me = 7, Other = 8;

class ChatWindow : public WindowTest {
protected:
    ChatWindow()
    {
        UserManager::UserNo().Value(Me);
        UserManager::SetUserName("Wren");
    }

    ~ChatWindow() override
    {
        EngineManager::onLogOut.Raise();
        ChatManager::OnLogOut();
    }

    static void Say(int64_t guid, const std::string& nick, const std::string& message)
    {
        ChatManager::AddChat(P_CHAT_GUILD::CreateBuilder()
                                 .SetNick(nick)
                                 .SetMessage(message)
                                 .SetGuid(guid)
                                 .SetChatType(EGuildChatLogType::NORMAL_CHAT)
                                 .Build());
    }

    Handle<UIPopupChat> OpenChat()
    {
        const auto chat = Open<UIPopupChat>("CHATTING");
        chat->InitChat();
        player.Step(3);
        return chat;
    }

    static List<std::string> Shown(const std::string& field)
    {
        List<std::string> texts;
        for (const auto& node : ByField("ChatMessage", field).Shown())
            texts.Add(node->GetComponent<Label>()->plainText());
        return texts;
    }
};

} // namespace

TEST_F(ChatWindow, LinesShowInTheirLayoutsAsTypedWithTheNewestAtTheBottom)
{
    Say(Other, "<b>Ash</b>", "Hello <color=red>all</color>");
    Say(Me, "Wren", "<size=80>hi</size>");
    ChatManager::AddClientMessage("Welcome to the guild.", false);
    OpenChat();
    const auto messages = Shown("m_txtMessage");
    ASSERT_EQ(messages.Count(), 3);
    EXPECT_EQ(messages[0], "Hello <color=red>all</color>");
    EXPECT_EQ(messages[1], "<size=80>hi</size>");
    EXPECT_EQ(messages[2], "Welcome to the guild.");
    const auto names = Shown("m_txtName");
    ASSERT_EQ(names.Count(), 2);
    EXPECT_TRUE(names[0].ends_with("<b>Ash</b>")) << names[0];
    EXPECT_EQ(names[1], StringData::GetLocalizedString("STRIING_CODE_GUILD_CHAT_ME"));
    EXPECT_FALSE(player.Sees(ByField("UIPopupChat", "m_objBottomButton")));
    EXPECT_EQ(ChatManager::GetUnreadMessageCount(), 0);
    player.Screenshot("social/chat");
}

TEST_F(ChatWindow, TheJumpButtonShowsOnlyWhileTheNewestLineIsOutOfView)
{
    for (int i = 0; i < 30; ++i)
        Say(Other, "Ash", Concat("Line ", i));
    const auto chat = OpenChat();
    EXPECT_FALSE(player.Sees(ByField("UIPopupChat", "m_objBottomButton")));
    EXPECT_TRUE(player.Sees(ByText("Line 29")));

    chat->OnScrollChat({0, 1});
    player.Step();
    EXPECT_TRUE(player.Sees(ByField("UIPopupChat", "m_objBottomButton")));
    // A line from another member while the player reads older ones marks itself and leaves the view.
    Say(Other, "Ash", "Line 30");
    player.Step();
    EXPECT_TRUE(player.Sees(ByField("UIPopupChat", "m_objNewMessage")));
    chat->OnScrollChat({0, 0});
    player.Step();
    EXPECT_FALSE(player.Sees(ByField("UIPopupChat", "m_objBottomButton")));
    EXPECT_FALSE(player.Sees(ByField("UIPopupChat", "m_objNewMessage")));
}

TEST_F(ChatWindow, TheInputDropsEmojiAndRefusesTooLongAChange)
{
    OpenChat();
    const auto field = ByField("UIPopupChat", "m_inputMessage");
    const auto text = [&] { return field.Shown()[0]->GetComponent<InputField>()->text(); };
    const struct {
        std::string typed, kept;
    } cases[] = {
        {"Hi \U0001F600there", "Hi there"},
        {"bad\uFFFD", "bad"},
        {std::string(150, 'a'), std::string(150, 'a')},
        {std::string(151, 'b'), std::string(150, 'a')}, // the last accepted text stays
    };
    for (const auto& c : cases) {
        field.Shown()[0]->GetComponent<InputField>()->text(c.typed);
        EXPECT_EQ(text(), c.kept) << c.typed;
    }

    // Closed and opened again, a refused change keeps nothing of what was accepted before.
    player.Back();
    player.Step();
    OpenChat();
    field.Shown()[0]->GetComponent<InputField>()->text(std::string(151, 'c'));
    EXPECT_EQ(text(), "");
}

TEST_F(ChatWindow, WithoutAGuildALineIsNotSentAndTheChatSaysWhy)
{
    OpenChat();
    player.Type(ByField("UIPopupChat", "m_inputMessage"), "Anyone there?");
    player.Tap(ByMethod("UIPopupChat.OnClickInput"));
    player.Step(2);
    EXPECT_EQ(ChatManager::ChatList().Count(), 1);
    EXPECT_TRUE(ChatManager::ChatList()[0].IsClientMessage());
    EXPECT_EQ(Shown("m_txtMessage").Count(), 1);
}

TEST_F(ChatWindow, ReturnSendsTheLineAndTheFieldTakesTheNextOne)
{
    OpenChat();
    const auto field = ByField("UIPopupChat", "m_inputMessage");
    const auto input = field.Shown()[0]->GetComponent<InputField>();
    player.Type(field, "Anyone there?");
    player.Press(Key::Enter);
    EXPECT_EQ(ChatManager::ChatList().Count(), 1) << "Return sent no line";
    EXPECT_EQ(input->text(), "");
    EXPECT_TRUE(input->isFocused());
}

TEST_F(ChatWindow, TheSixthLineWithinTenSecondsBlocksSendingForTenMore)
{
    Spawn("Resource/TestAccount");
    StandaloneServer::Instance()->ApplyTestAccount(StandaloneServer::Instance()->userAccountInfo);
    GuildManager::GuildGuid = 1;
    const auto chat = OpenChat();
    const auto typedLines = [] {
        int lines = 0;
        for (const auto& line : ChatManager::ChatList())
            lines += line.isMyMessage();
        return lines;
    };
    const auto blockedFor = [](int seconds) {
        return StringData::FormatLocalizedString("STRING_CODE_BLOCKED_WALLPAPERING_CHAT_WINDOW", seconds);
    };

    // Five lines within ten seconds block nothing, and the oldest ages out before the next one counts.
    for (int i = 0; i < 5; ++i) {
        chat->SendChatMsg(Concat("Line ", i));
        player.Wait(2.4f);
    }
    chat->SendChatMsg("Line 5");
    player.Step();
    chat->SendChatMsg("Line 6");
    EXPECT_EQ(typedLines(), 7);

    // The sixth within ten seconds blocks from the frame that counts it; a second later nine seconds are left.
    player.Step();
    player.Wait(1);
    chat->SendChatMsg("Line 7");
    EXPECT_EQ(typedLines(), 7);
    ASSERT_TRUE(ChatManager::ChatList().Last().IsClientMessage());
    EXPECT_NE(ChatManager::ChatList().Last().Message().find(blockedFor(9)), std::string::npos)
        << ChatManager::ChatList().Last().Message();

    // The block lasts for ten seconds.
    player.Wait(9.5f);
    chat->SendChatMsg("Line 8");
    EXPECT_EQ(typedLines(), 8);
}

TEST_F(ChatWindow, TheUnreadMarkShowsWhenTheUnreadLinesFillTheView)
{
    ServerClock::currentServerTime = World::StartTime();
    // A line already read, in a list of a single cell, is nothing to mark.
    Say(Other, "Ash", "Read");
    ChatManager::LastReadMsgTimeStamp(OrvexRPGNetwork::CurrentLocalTimeStamp());
    const auto chat = OpenChat();
    EXPECT_FALSE(player.Sees(ByField("UIPopupChat", "m_objUnreadMessage")));
    chat->OnClickClose();
    player.Step(2);

    for (int i = 0; i < 30; ++i)
        Say(Other, "Ash", Concat("Line ", i));
    ChatManager::LastReadMsgTimeStamp(OrvexRPGNetwork::CurrentLocalTimeStamp());
    ServerClock::currentServerTime = ServerClock::currentServerTime.AddSeconds(2);
    for (int i = 0; i < 20; ++i)
        Say(Other, "Ash", Concat("Unread ", i));
    OpenChat();
    EXPECT_TRUE(player.Sees(ByField("UIPopupChat", "m_objUnreadMessage")));
    EXPECT_TRUE(player.Sees(ByText("Unread 0")));
    player.Screenshot("social/chat-unread");
    player.Tap(ByMethod("UIPopupChat.OnTouchScreen"));
    player.Step();
    EXPECT_FALSE(player.Sees(ByField("UIPopupChat", "m_objUnreadMessage")));
}

/// The client's clock knows the server's time to the whole second of the login only, so the server may stamp a line
/// one second later than the client did when it arrived: read in the open chat, it is still read in the history of
/// the next start, while a line of two seconds later is not.
TEST_F(ChatWindow, ALineReadAsItCameStaysReadInTheHistoryOfTheNextStart)
{
    ServerClock::currentServerTime = World::StartTime();
    OpenChat();
    Say(Other, "Ash", "Read as it came");
    player.Step();
    const int arrived = ChatManager::LatestChat().TimeStamp();

    ChatManager::OnLogOut();
    ChatManager::RestoreDefaults();
    ServerClock::currentServerTime = ServerClock::currentServerTime.AddSeconds(30);
    auto history = P_CHAT_GUILD_LOG_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS);
    auto entry = ChatText::S_CHAT_GUILD_LOG::CreateBuilder().SetChatType(EGuildChatLogType::NORMAL_CHAT);
    history.AddChatList(entry.SetGuid(Other).SetNick("Ash").SetMessage("Read as it came").SetChatTime(arrived + 1));
    ChatManager::RecvChatLog(history.Build());
    EXPECT_EQ(ChatManager::GetUnreadMessageCount(), 0);

    history.AddChatList(entry.SetMessage("Sent after").SetChatTime(arrived + 2));
    ChatManager::RecvChatLog(history.Build());
    EXPECT_EQ(ChatManager::GetUnreadMessageCount(), 1);
}

/// A long line of the player's own stands at the right of its line, its far edge a band clear of the left, and another
/// member's at the left, its far edge as clear of the right, in every shape: on a narrow phone the player's own bubble
/// filled its line from the left edge, as another member's does, while "Me" and its time stood at the right.
TEST_F(ChatWindow, OnesOwnLongLineStandsAtTheRightAndAnothersAtTheLeftInEveryShape)
{
    const std::string longLine =
        "A line long enough to fill a narrow phone's width twice over before it breaks at all.";
    Say(Other, "Ash", longLine);
    Say(Me, "Wren", longLine);
    OpenChat();
    // A tenth of the line at least, as a 16:9 screen leaves beside the widest bubble, so that the side reads at a
    // glance.
    constexpr float LeastBandShare = 0.1f;
    const auto bubbleOf = [](const Handle<Node>& message) { return Canvas::ScreenRectOf(*message->parent()); };
    // The message's line: its bubble stands in a row with its time, under its name.
    const auto lineOf = [](const Handle<Node>& message) {
        return Canvas::ScreenRectOf(*message->parent()->parent()->parent());
    };
    const auto check = [&](int, int) {
        const auto messages = ByField("ChatMessage", "m_txtMessage").Shown();
        ASSERT_EQ(messages.Count(), 2);
        const Rect others = bubbleOf(messages[0]), own = bubbleOf(messages[1]);
        const Rect line = lineOf(messages[1]);
        EXPECT_GE(own.xMin() - line.xMin(), LeastBandShare * line.width) << "own bubble's left edge";
        EXPECT_GE(line.xMax() - others.xMax(), LeastBandShare * line.width) << "another's bubble's right edge";
        EXPECT_GT(own.center().x, others.center().x);
    };
    player.ScreenshotShapes("social/chat-long",
                            {{432, 768, "narrow"}, {1280, 720, "16x9"}, {720, 1280, "9x16"}, {2560, 1080, "ultrawide"}},
                            check);
}

TEST_F(ChatWindow, ScreenshotsAtThreeShapes)
{
    Say(Other, "Ash", "A line long enough to need a second line when the screen stands upright and narrow.");
    Say(Me, "Wren", "Short");
    OpenChat();
    player.ScreenshotShapes("social/chat", {{1280, 720, "16x9"}, {1024, 768, "4x3"}, {720, 1280, "9x16"}});
}

} // namespace orvex
