#pragma once

#include "features/guild/members/UIPopupGuildCountrySelect.h"
#include "foundation/Observable.h"
#include "protocol/guild/GuildRecords.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class GuildSymbolData;
class Image;
class InputField;
class Label;
class UIGridRoot;
class UIPriceListData;

/// One guild symbol to choose. The chosen one and the guild's own are the same for every button.
class UIGuildSymbolButton final : public Component {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    static void Describe(Type<UIGuildSymbolButton>& type);

    static ObEncInt& selectedGuildSymbol() { return s_iSelectedGuildSymbol; }
    static ObEncInt& usedGuildSymbol() { return s_iUsedGuildSymbol; }

    void InitGuildSymbol(const Ref<const GuildSymbolData>& symbolData);
    void OnChangedSelectedSymbol(ObEncInt& iSeletedID);
    void OnChangedUsedSymbol(ObEncInt& iUsedID);
    void OnClickSymbol();
    int symbolId() const { return m_iSymbolID; }

private:
    void OnStart() override;
    void OnDestroy() override;

    static inline ObEncInt s_iSelectedGuildSymbol, s_iUsedGuildSymbol;

    Handle<Image> m_imgSymbol;
    Handle<Node> m_objSelectMark, m_objUseMark;
    int m_iSymbolID = 0;
};

/// Founds a guild ("GUILD_CREATE"), or edits the player's guild ("GUILD_CHANGE_INFO", "GUILD_SYMBOL_EDIT"). Each
/// window's template holds the parts it needs; the rest are skipped.
class UIPopupGuildCreate final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupGuildCreate>& type);

    static constexpr int MinJoinLevel = 1;
    static constexpr int MaxJoinLevel = 60;

    void InitGuildCreate();
    void InitGuildEditing();
    void SetJoinType(EGuildType eJoinType);
    void SetJoinLevel(int iLevel);
    void ApplyJoinType();
    void ApplyJoinLevel();
    void OnClickPrevJoinType();
    void OnClickNextJoinType();
    void OnClickDecJoinLevel();
    void OnClickIncJoinLevel();
    void OnChangedCountry(Country eCountry);
    void OnClickChangeCountry();
    void ListSymbols();
    void OnChangedSelectedSymbol(ObEncInt& iSeletedID);
    void OnValueChangedGuildName(const std::string& szInputMessage);
    void OnInputValChangedGuildIntro(const std::string& szInputMessage);
    void OnInputValChangedGuildNotice(const std::string& szInputMessage);
    static void OnInputValChangedCountStringLength(const Handle<Label>& uiText, const std::string& val,
                                                   const Handle<InputField>& uiInput);
    void OnClickCreate();
    void OnClickNotEnoughPriceYes();
    void OnClickEditGuildInfo();

    EGuildType joinType() const { return m_eJoinType; }
    int joinLevel() const { return m_iJoinLevel; }
    Country country() const { return m_eSelectedCountry; }

private:
    void OnStart() override;
    void OnDestroy() override;
    /// Emoji and replacement characters taken out; true when that changed the text, which was then written back.
    static bool DropEmoji(const Handle<InputField>& input, const std::string& text);

    Handle<Image> m_imgGuildMark;
    Handle<InputField> m_inputGuildName, m_inputGuildIntro, m_inputGuildNotice;
    Handle<Label> m_txtJoinType, m_txtJoinLevel, m_txtGuildIntroLength, m_txtGuildNoticeLength, m_txtCountry;
    Handle<UIGridRoot> m_gridSymbols;
    Handle<UIPriceListData> m_priceGuildCreate;
    Country m_eSelectedCountry = Country::Global;
    EGuildType m_eJoinType = EGuildType::EGT_PUBLIC_FREE;
    int m_iJoinLevel = MinJoinLevel;
};

} // namespace orvex
