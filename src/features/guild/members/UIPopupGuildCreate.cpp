/*
 * Founds a guild or edits the player's own, with one popup class and a set of symbol buttons.
 * InitGuildCreate or InitGuildEditing fills the window, clicks then change the join type, join
 * level and country held in the popup, and OnClickCreate or OnClickEditGuildInfo sends the result.
 * The chosen symbol is not held in the popup: it is a static observable in UIGuildSymbolButton,
 * written by a click and watched by the buttons and by the popup's preview. That value outlives
 * the window, so the Init methods set it anew and both classes take their observers off when
 * destroyed.
 */
#include "features/guild/members/UIPopupGuildCreate.h"

#include "assets/AssetManager.h"
#include "foundation/BannedWords.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "startup/popups/TypedText.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "tables/records/account/UserExpData.h"
#include "tables/records/guild/GuildSymbolData.h"
#include "tables/records/rewards/PriceListData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/UILocalizedText.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIPriceListData.h"

#include <algorithm>

namespace orvex {

REFLECT(UIGuildSymbolButton, Component)
{
    FIELDS(m_imgSymbol, m_objSelectMark, m_objUseMark);
    METHODS(OnClickSymbol);
}

REFLECT(UIPopupGuildCreate, UIPopupWindowBase)
{
    FIELDS(m_imgGuildMark, m_inputGuildName, m_txtJoinType, m_txtJoinLevel, m_inputGuildIntro, m_txtGuildIntroLength);
    FIELDS(m_inputGuildNotice, m_txtGuildNoticeLength, m_txtCountry, m_gridSymbols, m_priceGuildCreate);
    // The change handler of the guild name is not in this list, because OnStart attaches it in
    // code.
    METHODS(OnClickPrevJoinType, OnClickNextJoinType, OnClickDecJoinLevel, OnClickIncJoinLevel, OnClickChangeCountry);
    METHODS(OnInputValChangedGuildIntro, OnInputValChangedGuildNotice, OnClickCreate, OnClickEditGuildInfo);
}

using enum EGuildType;

namespace {

constexpr int FirstSymbol = 1;

// Gives null for a number without a table row, and the caller hands that null on to the preview
// image.
Ref<Sprite> SymbolPicture(int symbol)
{
    const auto row = GuildSymbolData::GetTableData(symbol);
    return row ? AssetManager::LoadAsset<Sprite>(row->m_szImagePath) : nullptr;
}

void EmptyInput(const Handle<InputField>& input)
{
    if (input)
        input->text("");
}

} // namespace

// ---- A symbol ----

void UIGuildSymbolButton::RestoreDefaults()
{
    s_iSelectedGuildSymbol.Value(0);
    s_iSelectedGuildSymbol.ResetPrevalue();
    s_iUsedGuildSymbol.Value(0);
    s_iUsedGuildSymbol.ResetPrevalue();
}

// The two symbol numbers are static, so closing the popup does not reset them. This object ties
// their reset to the shutdown phase.
const FrameStep restoreDefaults(Phase::Shutdown, "guild symbols", &UIGuildSymbolButton::RestoreDefaults);

void UIGuildSymbolButton::OnStart()
{
    s_iSelectedGuildSymbol.AddObserver({this, &UIGuildSymbolButton::OnChangedSelectedSymbol}, true);
    // A button whose template has no use mark has nothing to show for the guild's current symbol,
    // so it does not watch that value.
    if (m_objUseMark)
        s_iUsedGuildSymbol.AddObserver({this, &UIGuildSymbolButton::OnChangedUsedSymbol}, true);
}

void UIGuildSymbolButton::OnDestroy()
{
    // The observables are static and outlive the button; an observer left behind would still point
    // at the destroyed one.
    s_iSelectedGuildSymbol.DelObserver({this, &UIGuildSymbolButton::OnChangedSelectedSymbol});
    s_iUsedGuildSymbol.DelObserver({this, &UIGuildSymbolButton::OnChangedUsedSymbol});
}

void UIGuildSymbolButton::InitGuildSymbol(const Ref<const GuildSymbolData>& symbolData)
{
    // Without a row the number falls back to 0 and the picture stays as the template has it.
    if (!symbolData) {
        m_iSymbolID = 0;
        return;
    }
    m_iSymbolID = symbolData->TID;
    if (!m_imgSymbol)
        return;
    if (const auto sprite = AssetManager::LoadAsset<Sprite>(symbolData->m_szImagePath))
        m_imgSymbol->sprite(sprite);
}

// Each button compares the new number with its own, so no button needs to know the others. When
// the choice goes from 1 to 3, button 1 hides its mark and button 3 shows it.
void UIGuildSymbolButton::OnChangedSelectedSymbol(ObEncInt& iSeletedID)
{
    SetActiveEx(m_objSelectMark, iSeletedID == m_iSymbolID);
}

void UIGuildSymbolButton::OnChangedUsedSymbol(ObEncInt& iUsedID)
{
    SetActiveEx(m_objUseMark, iUsedID == m_iSymbolID);
}

void UIGuildSymbolButton::OnClickSymbol()
{
    // Writing the shared value is all a click does; the marks and the popup's preview follow
    // through their observers.
    s_iSelectedGuildSymbol.Value(m_iSymbolID);
}

// ---- The popup ----

void UIPopupGuildCreate::InitGuildCreate()
{
    EmptyInput(m_inputGuildName);
    EmptyInput(m_inputGuildIntro);
    SetJoinType(EGT_PUBLIC_FREE);
    SetJoinLevel(MinJoinLevel);
    // The country is kept as it stands, Global in a new popup, and this call just writes its label
    // again.
    OnChangedCountry(m_eSelectedCountry);
    // The shared value may still hold the choice of an earlier window, so a new guild starts from
    // the first symbol.
    UIGuildSymbolButton::selectedGuildSymbol().Value(FirstSymbol);
}

// Copies the guild's present settings into the window. It has to run before OnClickEditGuildInfo,
// which sends the join type, level and country from this popup's fields even if the player changed
// none of them.
void UIPopupGuildCreate::InitGuildEditing()
{
    if (!GuildManager::IsInstantiated())
        return;
    const auto guild = GuildManager::Instance();
    SetJoinType(guild->JoinType());
    SetJoinLevel(guild->JoinLevel());
    OnChangedCountry(Country(guild->CountryCode().Value()));
    if (m_inputGuildIntro)
        m_inputGuildIntro->text(guild->GuildIntro());
    if (m_inputGuildNotice)
        m_inputGuildNotice->text(guild->GuildNotice());
    UIGuildSymbolButton::selectedGuildSymbol().Value(guild->GuildSymbol());
    // The used symbol keeps marking what the guild has now, while the selected one moves with the
    // player's clicks.
    UIGuildSymbolButton::usedGuildSymbol().Value(guild->GuildSymbol());
}

void UIPopupGuildCreate::OnStart()
{
    UIPopupWindowBase::OnStart();
    if (m_inputGuildName)
        m_inputGuildName->onValueChanged.Add(this, &UIPopupGuildCreate::OnValueChangedGuildName);
    UIGuildSymbolButton::selectedGuildSymbol().AddObserver({this, &UIPopupGuildCreate::OnChangedSelectedSymbol}, true);
    ListSymbols();
    if (m_priceGuildCreate)
        m_priceGuildCreate->InitPriceList(VornDefines::PRICE_LIST_ID_GUILD_CREATE, 0, 1);
    // SetJoinType and SetJoinLevel return early when the value is unchanged, so setting the
    // defaults again writes no label. These direct calls make sure the labels show the fields,
    // whichever values they hold by now.
    ApplyJoinType();
    ApplyJoinLevel();
    OnChangedCountry(m_eSelectedCountry);
}

void UIPopupGuildCreate::OnDestroy()
{
    if (m_inputGuildName)
        m_inputGuildName->onValueChanged.Remove(this, &UIPopupGuildCreate::OnValueChangedGuildName);
    UIGuildSymbolButton::selectedGuildSymbol().DelObserver({this, &UIPopupGuildCreate::OnChangedSelectedSymbol});
    UIPopupWindowBase::OnDestroy();
}

// Builds one button for each row of the symbol table. The grid is emptied first, so a second call
// replaces the buttons instead of doubling them.
void UIPopupGuildCreate::ListSymbols()
{
    if (!m_gridSymbols)
        return;
    m_gridSymbols->ClearItems();
    for (const auto& row : GuildSymbolData::GetEnumerator()) {
        if (const auto button = m_gridSymbols->CreateItem<UIGuildSymbolButton>())
            button->InitGuildSymbol(row);
    }
}

void UIPopupGuildCreate::OnChangedSelectedSymbol(ObEncInt& iSeletedID)
{
    if (m_imgGuildMark)
        m_imgGuildMark->sprite(SymbolPicture(iSeletedID));
}

// ---- Join type, level and country ----

void UIPopupGuildCreate::SetJoinType(EGuildType eJoinType)
{
    if (eJoinType == m_eJoinType)
        return;
    m_eJoinType = eJoinType;
    ApplyJoinType();
}

// Takes the level as given, without holding it to the range; the two click handlers do that before
// they call it.
void UIPopupGuildCreate::SetJoinLevel(int iLevel)
{
    if (iLevel == m_iJoinLevel)
        return;
    m_iJoinLevel = iLevel;
    ApplyJoinLevel();
}

void UIPopupGuildCreate::ApplyJoinType()
{
    TextEx::SetLocalizedText(m_txtJoinType, StringData::GetTextIDGuildType(m_eJoinType));
}

void UIPopupGuildCreate::ApplyJoinLevel()
{
    SetTextEx(m_txtJoinLevel, Format("{0}", m_iJoinLevel));
}

// Steps through the types in a ring: EGT_PRIVATE, or a number above it, goes back to
// EGT_PUBLIC_FREE. The label is written directly, as the field has already been changed here.
void UIPopupGuildCreate::OnClickNextJoinType()
{
    m_eJoinType = int(m_eJoinType) >= int(EGT_PRIVATE) ? EGT_PUBLIC_FREE : EGuildType(int(m_eJoinType) + 1);
    ApplyJoinType();
}

void UIPopupGuildCreate::OnClickPrevJoinType()
{
    // A number below EGT_PUBLIC_AUTH has no type before it, so it wraps round to EGT_PRIVATE.
    m_eJoinType = int(m_eJoinType) < int(EGT_PUBLIC_AUTH) ? EGT_PRIVATE : EGuildType(int(m_eJoinType) - 1);
    ApplyJoinType();
}

void UIPopupGuildCreate::OnClickDecJoinLevel()
{
    // At level 1 this asks for max(1, 0), which is 1 again, and SetJoinLevel then does nothing.
    SetJoinLevel(std::max(MinJoinLevel, m_iJoinLevel - 1));
}

void UIPopupGuildCreate::OnClickIncJoinLevel()
{
    // At level 60 this asks for min(60, 61), so the level stays at 60.
    SetJoinLevel(std::min(MaxJoinLevel, m_iJoinLevel + 1));
}

void UIPopupGuildCreate::OnChangedCountry(Country eCountry)
{
    m_eSelectedCountry = eCountry;
    SetTextEx(m_txtCountry, StringData::LocalizedCountryNameString(eCountry));
}

// Opens the country list with the present choice. The field changes when that popup calls
// OnChangedCountry back, the same method the Init methods use.
void UIPopupGuildCreate::OnClickChangeCountry()
{
    const auto popup = UIWindowManager::Open<UIPopupGuildCountrySelect>(WindowNames::GUILD_COUNTRY_SELECT_POPUP_NAME);
    if (popup)
        popup->InitCountrySelect({this, &UIPopupGuildCreate::OnChangedCountry}, m_eSelectedCountry);
}

// ---- Texts ----

bool UIPopupGuildCreate::DropEmoji(const Handle<InputField>& input, const std::string& text)
{
    const std::string kept = TypedText::WithoutEmoji(text);
    if (kept == text || !input)
        return false;
    // Writing the text raises the change event again with the cleaned text. The callers therefore
    // stop when this returns true and leave the rest to that second call.
    input->text(kept);
    return true;
}

void UIPopupGuildCreate::OnValueChangedGuildName(const std::string& szInputMessage)
{
    if (DropEmoji(m_inputGuildName, szInputMessage))
        return;
    // The limit is on bytes but the cut below goes by UTF-16 units, so the length is measured anew
    // on each pass.
    if (VornDefines::GetStringByteLength(szInputMessage) <= VornDefines::MAX_GUILDNAME_BYTES)
        return;
    // Writing back comes here again, so a long paste shrinks by one unit a pass until it fits.
    std::u16string units = Text::ToUtf16(szInputMessage);
    // The text cannot be empty here, since its byte length is over the limit.
    units.pop_back();
    m_inputGuildName->text(Text::FromUtf16(units));
}

void UIPopupGuildCreate::OnInputValChangedGuildIntro(const std::string& szInputMessage)
{
    // The counter is written when nothing had to be dropped, so it never shows the length of text
    // that is about to be replaced.
    if (!DropEmoji(m_inputGuildIntro, szInputMessage))
        OnInputValChangedCountStringLength(m_txtGuildIntroLength, szInputMessage, m_inputGuildIntro);
}

void UIPopupGuildCreate::OnInputValChangedGuildNotice(const std::string& szInputMessage)
{
    if (!DropEmoji(m_inputGuildNotice, szInputMessage))
        OnInputValChangedCountStringLength(m_txtGuildNoticeLength, szInputMessage, m_inputGuildNotice);
}

void UIPopupGuildCreate::OnInputValChangedCountStringLength(const Handle<Label>& uiText, const std::string& val,
                                                            const Handle<InputField>& uiInput)
{
    if (!uiText || !uiInput)
        return;
    // Counts UTF-16 units, not UTF-8 bytes: "Hello" in a field with a limit of 100 gives
    // "(5/100)", and an accented letter stored as one unit counts once.
    uiText->text(Format("({0}/{1})", Text::ToUtf16(val).size(), uiInput->characterLimit()));
}

// ---- Founding and editing ----

void UIPopupGuildCreate::OnClickCreate()
{
    const std::string name = m_inputGuildName ? m_inputGuildName->text() : "";
    const std::string intro = m_inputGuildIntro ? m_inputGuildIntro->text() : "";
    if (BannedWordNameData::IsContainsBannedWordOrUnicodeBlock(name, "STRING_CODE_GUILD_CREATE_INPUT_GUILD_NAME"))
        return;
    if (UserManager::UserLevel() < VornDefines::GUILD_CREATE_LIMIT_USER_LEVEL) {
        GlobalTopUI::OpenOkPopUp(PopupText::Finished(StringData::FormatLocalizedString(
            "STRING_CODE_GUILD_CREATE_USER_LEVEL_LIMIT", VornDefines::GUILD_CREATE_LIMIT_USER_LEVEL)));
        return;
    }
    // The price is looked up under the same list number that OnStart shows in the window, so the
    // check and the display agree.
    if (const auto price = PriceListData::GetTableData(VornDefines::PRICE_LIST_ID_GUILD_CREATE)) {
        const PRICE_TYPE lacking = price->GetNotEnoughCondition(0);
        if (lacking != PRICE_TYPE::NONE) {
            CommonUI::OpenNotEnoughPrice(lacking, {this, &UIPopupGuildCreate::OnClickNotEnoughPriceYes}, {});
            return;
        }
    }
    NetworkManager::RequestCreateGuild(name, m_eJoinType, UIGuildSymbolButton::selectedGuildSymbol(),
                                       UserExpData::LevelToExp(m_iJoinLevel), intro, int(m_eSelectedCountry));
}

// Agreeing in the dialog about the missing price closes this popup; the other answer has no
// handler here and leaves it open.
void UIPopupGuildCreate::OnClickNotEnoughPriceYes()
{
    OnClickClose();
}

void UIPopupGuildCreate::OnClickEditGuildInfo()
{
    if (!GuildManager::IsInstantiated())
        return;
    const auto guild = GuildManager::Instance();
    // The request carries all the settings at once. Where the template has no field for one, the
    // guild's present value is sent, so that editing just the symbol does not blank the intro or
    // notice.
    const std::string intro = m_inputGuildIntro ? m_inputGuildIntro->text() : guild->GuildIntro();
    const std::string notice = m_inputGuildNotice ? m_inputGuildNotice->text() : guild->GuildNotice();
    // The grid decides here, because the shared selection says nothing about this window when it
    // offers no symbols to choose from.
    const int symbol =
        m_gridSymbols ? UIGuildSymbolButton::selectedGuildSymbol().Value() : guild->GuildSymbol().Value();
    OrvexRPGNetwork::Instance()->SEND_P_GUILD_CHANGE_INFO_REQ(UserManager::UserNo(), GuildManager::GuildGuid, symbol,
                                                              m_eJoinType, m_iJoinLevel, int(m_eSelectedCountry), intro,
                                                              notice);
}

} // namespace orvex
