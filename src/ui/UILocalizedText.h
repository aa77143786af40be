#pragma once

#include "platform/runtime/Enum.h"
#include "ui/UIFontManager.h"

#include <string>
#include <string_view>

namespace orvex {

class Label;

/// Keeps the label on its node showing a text id in the player's language, from its first frame on.
class UILocalizedText final : public Component {
public:
    static void Describe(Type<UILocalizedText>& type);

    const std::string& textID() const { return m_textID; }
    void SetTextID(std::string_view szTextID);
    void OnLanguage();
    void ApplyFonts(const UIFontManager::Fonts* lstFont);

    /// Gets the text as its {0}.
    std::string m_szFormat;
    bool m_bRemoveNewLine = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    std::string ComposeText() const;

    std::string m_textID;
    Handle<Label> m_txtLocalized;
    bool m_isStarted = false;
    bool m_bUseFontManagerSetting = false;
    int m_iUseFontIndex = 1;
    bool m_bUseUpperCaseForce = false;
    /// Set by the theme: what the label reads for as long as no code has written to it. What code wrote is left alone.
    std::string m_szExpectedText;
};

/// Binds labels to text ids, so that they follow the language. A missing label is skipped.
namespace TextEx {

void SetLocalizedText(const Handle<Label>& label, std::string_view szTextID);
void SetLocalizedTextOneLine(const Handle<Label>& label, std::string_view szTextID);
void SetLocalizedTextFormat(const Handle<Label>& label, std::string_view szTextID, std::string_view szFormat);
std::string GetTextID(const Handle<Label>& label);

} // namespace TextEx

} // namespace orvex
