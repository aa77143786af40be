#include "features/social/UIPopupChat.h"

#include "features/social/ChatItemController.h"
#include "foundation/BannedWords.h"
#include "foundation/ExtensionMethods.h"
#include "net/ChatNetwork.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/input/Input.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Time.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "startup/popups/TypedText.h"
#include "state/UserManager.h"
#include "state/social/ChatManager.h"

#include <cmath>

namespace orvex {

REFLECT(UIPopupChat, UIPopupWindowBase)
{
    FIELDS(m_inputMessage, m_scrollRect, m_compController, m_objNewMessage, m_objBottomButton, m_objUnreadMessage);
    FIELDS(m_fBlockChatDuration, m_fWallpaperingTime, m_iWallpaperingCount);
    METHODS(OnChangedInputString, OnEndEditMessage, OnClickInput, OnClickBottom, OnTouchScreen, OnScrollChat);
}

namespace {

void MarkAllRead()
{
    // The client knows the server's time to the whole second of its login only, so the server's stamp of a line
    // shown now may be a second ahead; marked at the client's second, such a line came back unread in the history
    // of the next start.
    ChatManager::LastReadMsgTimeStamp(OrvexRPGNetwork::CurrentLocalTimeStamp() + 1);
}

} // namespace

void UIPopupChat::OnEnable()
{
    UIPopupWindowBase::OnEnable();
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    ChatManager::onRecvChat.AddOnce(this, &UIPopupChat::OnRecvChat);
}

void UIPopupChat::OnDisable()
{
    coScrollRect.Stop();
    szPrevInputMessage.clear();
    ChatManager::onRecvChat.Remove(this, &UIPopupChat::OnRecvChat);
    UIPopupWindowBase::OnDisable();
}

void UIPopupChat::OnFocused()
{
    UIPopupWindowBase::OnFocused();
    ChatNetwork::Instance()->RetryConnectChatServer();
}

void UIPopupChat::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIPopupWindowBase::OnUnfocused(gotFocusWindow);
}

void UIPopupChat::InitChat()
{
    RefreshChatList(true);
    ScrollChat(ChatManager::GetUnreadMessageCount());
    MarkAllRead();
}

void UIPopupChat::RefreshChatList(bool bReset)
{
    if (!m_compController)
        return;
    // The newest line at the bottom, as players read a conversation.
    m_compController->InitChatList(&ChatManager::ChatList(), bReset);
}

void UIPopupChat::StartScroll(int iIndex)
{
    coScrollRect.Stop();
    coScrollRect = StartRoutine(CoInitScroll(iIndex));
}

void UIPopupChat::ScrollChat(int iUnreadChatcount)
{
    const int count = ChatManager::ChatList().Count();
    // The lines run oldest first, so the first unread line is the count of lines less the unread ones.
    StartScroll(iUnreadChatcount > 0 ? count - iUnreadChatcount : count);
    const int cells = m_compController ? m_compController->cellCount() : 0;
    // A short list with nothing unread showed the unread mark; it marks unread lines only.
    SetActiveEx(m_objUnreadMessage, iUnreadChatcount >= cells - 2 && iUnreadChatcount > 0);
}

Routine UIPopupChat::CoInitScroll(int iIndex)
{
    co_await EndOfFrame();
    if (!m_scrollRect || !m_compController)
        co_return;
    if (iIndex >= ChatManager::ChatList().Count())
        m_compController->ScrollToEnd();
    else
        m_compController->ScrollTo(std::max(0, iIndex));
}

void UIPopupChat::OnClickBottom()
{
    StartScroll(ChatManager::ChatList().Count());
    OnTouchScreen();
}

void UIPopupChat::UpdateBlockWallpapering()
{
    const float now = Time::unscaledTime();
    if (now < m_fBlockEndRealTime)
        return;
    while (!m_queueChatTime.empty() && m_queueChatTime.front() < now - m_fWallpaperingTime)
        m_queueChatTime.pop_front();
    if (int(m_queueChatTime.size()) >= m_iWallpaperingCount)
        m_fBlockEndRealTime = now + m_fBlockChatDuration;
}

void UIPopupChat::SendChatMsg(const std::string& szMessage)
{
    if (szMessage.empty())
        return;
    const float blockLeft = m_fBlockEndRealTime - Time::unscaledTime();
    if (blockLeft > 0) {
        ChatText::CreateBlockWallpapering(int(std::ceil(blockLeft)));
        return;
    }
    if (BannedWordChatData::IsContainsBannedWord(szMessage)) {
        ChatText::CreateBlockBannedWord();
        return;
    }
    if (ChatManager::SendChatMsg(szMessage, EGuildChatLogType::NORMAL_CHAT, UserManager::UserName(),
                                 UserManager::UserNo()))
        m_queueChatTime.push_back(Time::unscaledTime());
    if (m_inputMessage)
        m_inputMessage->text("");
    szPrevInputMessage.clear();
}

void UIPopupChat::OnRecvChat(const ChatText& chatData)
{
    const bool reset = chatData.isMyMessage() || (m_objBottomButton && !m_objBottomButton->activeSelf());
    if (m_scrollRect)
        SetActiveEx(m_objNewMessage, !reset);
    RefreshChatList(reset);
    if (reset)
        ScrollChat(0);
    MarkAllRead();
}

std::string UIPopupChat::CleanInput(const std::string& szText)
{
    return TypedText::WithoutEmoji(szText);
}

void UIPopupChat::OnChangedInputString(const std::string& szInputMessage)
{
    if (!m_inputMessage || szInputMessage.empty())
        return;
    std::string taken;
    if (int(szInputMessage.size()) > MaxMessageBytes) {
        taken = szPrevInputMessage;
    } else {
        taken = CleanInput(szInputMessage);
        szPrevInputMessage = taken;
    }
    taken = Text::Replace(Text::Replace(taken, "\r\n", " "), "\n", " ");
    m_inputMessage->text(taken);
}

void UIPopupChat::OnEndEditMessage(const std::string& szMessage)
{
    if (Input::KeyPressed(Key::Escape))
        return;
    SendChatMsg(szMessage);
    // Return sends and leaves the field ready for the next line, as a chat does; it ended the typing.
    if (Input::KeyPressed(Key::Enter) && m_inputMessage)
        m_inputMessage->Focus();
}

void UIPopupChat::OnClickInput()
{
    if (m_inputMessage)
        SendChatMsg(m_inputMessage->text());
}

void UIPopupChat::OnTouchScreen()
{
    MarkAllRead();
    SetActiveEx(m_objUnreadMessage, false);
    SetActiveEx(m_objNewMessage, false);
}

void UIPopupChat::OnScrollChat(Vector2 pos)
{
    if (!isFocused())
        return;
    const float length = std::sqrt(pos.x * pos.x + pos.y * pos.y);
    const float vertical = length > 0 ? pos.y / length : 0;
    const int count = ChatManager::ChatList().Count();
    // The newest line is at the bottom, where the vertical position is 0.
    SetActiveEx(m_objBottomButton, count > 0 && vertical > 1.0f / float(count));
    if (vertical <= 0)
        SetActiveEx(m_objNewMessage, false);
}

} // namespace orvex
