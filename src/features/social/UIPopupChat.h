#pragma once

#include "platform/scene/Routine.h"
#include "state/social/ChatText.h"
#include "ui/UIPopupWindowBase.h"

#include <deque>

namespace orvex {

class ChatItemController;
class InputField;
class ScrollView;

/// The guild chat: its lines, oldest at the top and newest at the bottom, and a line to type. Six lines within ten
/// seconds block sending for ten more.
class UIPopupChat final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupChat>& type);

    /// The most UTF-8 bytes that a line may hold.
    static constexpr int MaxMessageBytes = 150;

    void InitChat();
    void RefreshChatList(bool bReset);
    void ScrollChat(int iUnreadChatcount);
    void SendChatMsg(const std::string& szMessage);
    void OnRecvChat(const ChatText& chatData);
    void UpdateBlockWallpapering();
    void OnChangedInputString(const std::string& szInputMessage);
    void OnEndEditMessage(const std::string& szMessage);
    void OnClickInput();
    void OnClickBottom();
    void OnTouchScreen();
    void OnScrollChat(Vector2 pos);
    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;
    void OnClickClose() override { UIPopupWindowBase::OnClickClose(); }

    /// The input as it is kept: emoji and replacement characters out, line breaks made blanks.
    static std::string CleanInput(const std::string& szText);

    float m_fBlockChatDuration = 10;
    float m_fWallpaperingTime = 10;
    int m_iWallpaperingCount = 6;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { UpdateBlockWallpapering(); }
    Routine CoInitScroll(int iIndex);
    void StartScroll(int iIndex);

    Handle<InputField> m_inputMessage;
    Handle<ScrollView> m_scrollRect;
    Handle<ChatItemController> m_compController;
    Handle<Node> m_objNewMessage, m_objBottomButton, m_objUnreadMessage;
    RoutineHandle coScrollRect;
    std::deque<float> m_queueChatTime;
    float m_fBlockEndRealTime = 0;
    std::string szPrevInputMessage;
};

} // namespace orvex
