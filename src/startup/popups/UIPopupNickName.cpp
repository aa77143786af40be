/*
 * Collects a nickname and routes it to one of three requests: the login that waits for a name, the
 * request that sets a first name, or the shop purchase that changes an existing one. An opener
 * calls one of the two init methods; typed text then passes through the emoji filter, and the
 * button checks the name before sending it. Whether the login waits is read afresh at each step,
 * and while it does, close and escape are ignored.
 */
#include "startup/popups/UIPopupNickName.h"

#include "battle/stage/tutorial/TutorialManager.h"
#include "foundation/BannedWords.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "startup/LoginScene.h"
#include "startup/popups/TypedText.h"
#include "state/UserManager.h"
#include "tables/records/items/ItemFuncData.h"
#include "ui/GlobalTopUI.h"
#include "ui/widgets/UIPriceListData.h"

namespace orvex {

REFLECT(UIPopupNickName, UIPopupWindowBase)
{
    FIELDS(m_txtCurrentNickName, m_txtPlaceHolder, m_txtByteLength, m_objClose, m_inputNickName, m_compPrice);
    METHODS(OnInputNicknameChanged, OnClickChange, OnSubmitNickname);
}

namespace {

bool IsLoginWaiting()
{
    return LoginScene::loginProgress() == LOGIN_PROGRESS::WAIT_NICKNAME;
}

} // namespace

void UIPopupNickName::InitNickname()
{
    m_objClose->SetActive(!IsLoginWaiting());
    // Until the tutorial is complete, the field gets neither the guide text nor the focus.
    if (!TutorialManager::isTutorialComplete())
        return;
    m_txtPlaceHolder->text(TypedText::NicknameGuide());
    m_inputNickName->Focus();
}

void UIPopupNickName::InitNickName(const Ref<const ItemFuncData>& itemData)
{
    if (!itemData)
        return;
    // The purchase in OnClickChange sends this id, and no other method sets it.
    m_iItemFuncID = itemData->TID;
    if (m_txtCurrentNickName)
        m_txtCurrentNickName->playerName(UserManager::UserName());
    if (m_compPrice)
        m_compPrice->InitPriceList(itemData->m_iPriceID);
    m_txtPlaceHolder->text(TypedText::NicknameGuide());
}

void UIPopupNickName::OnInputNicknameChanged(const std::string& text)
{
    TypedText::ShowNickname(m_inputNickName, m_txtByteLength, TypedText::WithoutEmoji(text));
}

void UIPopupNickName::OnClickChange()
{
    const std::string name = m_inputNickName->text();
    if (BannedWordNameData::IsContainsBannedWordOrUnicodeBlock(name, "STRING_CODE_INPUT_NICKNAME"))
        return;
    // The order of the cases matters: a waiting login comes before IsNeedInitNick, and the shop
    // purchase is left for a player to whom neither applies.
    if (!VornDefines::IsNickNameLengthValid(name))
        GlobalTopUI::OpenOkPopUp("STRING_CODE_NICKNAME_LENGTH_ERROR");
    else if (IsLoginWaiting())
        LoginScene::RequestNewLogin(name);
    else if (UserManager::IsNeedInitNick())
        OrvexRPGNetwork::Instance()->SEND_P_NICK_SET_REQ(UserManager::UserNo(), name);
    else
        NetworkManager::RequestFuncShopBuy(m_iItemFuncID, name);
}

void UIPopupNickName::OnEventEscape()
{
    if (!IsLoginWaiting())
        UIPopupWindowBase::OnEventEscape();
}

void UIPopupNickName::OnClickClose()
{
    if (!IsLoginWaiting())
        UIPopupWindowBase::OnClickClose();
}

} // namespace orvex
