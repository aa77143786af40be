#pragma once

#include "foundation/SingletonComponent.h"
#include "foundation/StringData.h"
#include "platform/text/Font.h"

namespace orvex {

class Label;

struct UIFontAttribute {
    static void Describe(Type<UIFontAttribute>& type);

    Ref<Font> m_font;
    Color m_Color = Color::white;
};

struct UIFontGroup {
    static void Describe(Type<UIFontGroup>& type);

    LANGUAGE m_eLanguage = LANGUAGE::NONE;
    List<UIFontAttribute> m_lstFont;
};

/// The fonts of each language, which labels choose by index. `LANGUAGE::NONE` stands for the current language, and a
/// null list for a language without fonts of its own.
class UIFontManager final : public SingletonComponent<UIFontManager> {
public:
    using Fonts = List<UIFontAttribute>;
    using DeleChangeFont = Event<const Fonts*>;

    static inline DeleChangeFont OnChangedFont;

    static void Describe(Type<UIFontManager>& type);

    /// Makes a language's list the current one.
    void ApplyFonts(bool bSendCallback, LANGUAGE eLanguage = LANGUAGE::NONE);
    const Fonts* CurrentFontAttr() const { return _lstCurrentFontAttribute; }
    const Fonts* GetFontList(LANGUAGE eLanguage = LANGUAGE::NONE) const;
    /// The default font when the list has no such entry.
    const UIFontAttribute& GetFont(int iGroupIndex, LANGUAGE eLanguage = LANGUAGE::NONE) const;
    /// Has no effect: a label gets its font through its `UILocalizedText`.
    void SetFont(const Handle<Label>& /*label*/, int /*iIndex*/, int /*iSize*/) {}

private:
    void OnAwake() override { ApplyFonts(false); }
    const Fonts* FindFonts(LANGUAGE eLanguage) const;

    UIFontAttribute m_fntDefault;
    List<UIFontGroup> m_lstFontGroup;
    const Fonts* _lstCurrentFontAttribute = nullptr;
};

} // namespace orvex
