#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class InputField;
class ItemFuncData;
class Label;
class UIPriceListData;

/// Takes the player's first nickname, also the one that a new account's login waits for, or a paid change of it.
class UIPopupNickName final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupNickName>& type);

    /// For the first nickname.
    void InitNickname();
    /// For a change, as the shop sells it.
    void InitNickName(const Ref<const ItemFuncData>& itemData);
    void OnInputNicknameChanged(const std::string& text);
    void OnClickChange();
    /// Return in the field, which submits as the button does.
    void OnSubmitNickname() { OnClickChange(); }
    /// A login that waits for the nickname cannot go on without one, so the popup stays.
    void OnEventEscape() override;
    void OnClickClose() override;

private:
    Handle<Label> m_txtCurrentNickName, m_txtPlaceHolder, m_txtByteLength;
    Handle<Node> m_objClose;
    Handle<InputField> m_inputNickName;
    Handle<UIPriceListData> m_compPrice;
    int m_iItemFuncID = 0;
};

} // namespace orvex
