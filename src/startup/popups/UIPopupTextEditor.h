#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class InputField;

/// A panel that hands an edited text to its opener.
class UIPopupTextEditor final : public Component {
public:
    using OnEditText = Callback<void(const std::string& text)>;

    static void Describe(Type<UIPopupTextEditor>& type);

    void InitGuildTextEdit(const std::string& szDefault, OnEditText onEditCallback);
    void OnValueChanged(const std::string& text);
    void OnClickEdit();
    void OnClickCancel();
    /// Drops the callback, and goes back to the template's text.
    void ClearPopup();

private:
    void OnCreate() override;
    void OnDestroy() override { ClearPopup(); }

    Handle<InputField> m_inputText;
    std::string m_szDefault;
    OnEditText m_onEditText;
};

} // namespace orvex
