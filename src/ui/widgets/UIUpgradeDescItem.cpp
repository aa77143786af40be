/*
 * Fills one row of labels with a stat and its change, or with a notice, and makes such rows by
 * copying a template node. ListRisenStats adds a filled copy next to the template for each listed
 * stat that rose. It only adds, so ClearCopiesOf has to run before a list is built anew. The Init
 * methods all write to the same few labels and show or hide them as their content needs.
 */
#include "ui/widgets/UIUpgradeDescItem.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace orvex {

REFLECT(UIUpgradeDescItem, Component)
{
    FIELDS(m_txtName, m_txtValue, m_txtAddedValue, m_txtDesc, m_imgBackground);
}

namespace {

// Shows at most two decimals and no trailing zeros: 12.5 reads "12.5" and 12 reads "12".
constexpr auto StatFormat = "0.##";
constexpr auto WholeFormat = "0";

/// The stats that the hero's detail shows in whole numbers; the growth lines show them so too, where their decimals
/// read as noise ("HP 26109.44").
constexpr std::string_view WholeStats[] = {"STRING_CODE_STAT_PHYSIC_ATTACK", "STRING_CODE_STAT_PHYSIC_DEFENCE",
                                           "STRING_CODE_STAT_HITPOINT", "STRING_CODE_STAT_PENETRATE",
                                           "STRING_CODE_STAT_RESIST"};

bool IsWholeStat(std::string_view szName)
{
    return std::find(std::begin(WholeStats), std::end(WholeStats), szName) != std::end(WholeStats);
}

/// "(+1.5)" or "(-1.5)" for a change, nothing for none.
std::string SignedInBrackets(float fValue, std::string_view szFormat)
{
    if (fValue > 0)
        return Concat("(+", ToText(fValue, szFormat), ")");
    // The text already holds the minus sign, so the value is negated to keep it from appearing
    // twice.
    if (fValue < 0)
        return Concat("(-", ToText(-fValue, szFormat), ")");
    return {};
}

} // namespace

Handle<UIUpgradeDescItem> UIUpgradeDescItem::CopyOf(const Handle<Node>& row)
{
    if (!row)
        return nullptr;
    const Handle<Node> copy = Instantiate(row, row->parent());
    // ClearCopiesOf leaves the template inactive, and a copy starts out in the template's state,
    // so it has to be switched on.
    copy->SetActive(true);
    return copy->GetComponentInChildren<UIUpgradeDescItem>(true);
}

void UIUpgradeDescItem::ListRisenStats(const Handle<Node>& row, const CharacterStats& after,
                                       const CharacterStats& before)
{
    for (const auto& line : StatLines) {
        // Each line holds a pointer to a member, which reads the same stat from both sets. A stat
        // that fell or stayed equal gets no row.
        const float fCurrent = after.*line.stat;
        const float fPrevious = before.*line.stat;
        if (fCurrent <= fPrevious)
            continue;
        if (const auto item = CopyOf(row))
            item->InitStatUpgrade(line.szTextKey, fCurrent, fPrevious);
    }
}

// Removes every sibling of the template, whether or not it was copied from it, so the parent must
// hold nothing else that should stay. The template itself is kept, but hidden.
void UIUpgradeDescItem::ClearCopiesOf(const Handle<Node>& row)
{
    if (!row || !row->parent())
        return;
    for (const Handle<Node>& child : row->parent()->children()) {
        if (child == row)
            continue;
        // Detached before it is destroyed, so that the parent no longer counts it even if the
        // destruction takes effect later.
        child->SetParent(nullptr);
        Destroy(child);
    }
    row->SetActive(false);
}

void UIUpgradeDescItem::InitStatUpgrade(std::string_view szName, float fCurValue, float fPrevValue)
{
    m_txtName->text(StringData::GetLocalizedString(szName));
    m_txtDesc->SetActive(false);
    if (IsWholeStat(szName)) {
        // The gain is that of the numbers shown, so that the two lines add up.
        const float fShown = std::round(fCurValue);
        // From 10.4 to 10.6 the row reads 11 and "+1", though the stat rose by just 0.2. From 10.6
        // to 11.4 it reads 11 with no gain, as both round to 11.
        const float fGain = fShown - std::round(fPrevValue);
        m_txtValue->text(ToText(fShown, WholeFormat));
        m_txtAddedValue->text(fGain > 0 ? Concat("+", ToText(fGain, WholeFormat)) : std::string());
        return;
    }
    m_txtValue->text(ToText(fCurValue, StatFormat));
    const float fGain = fCurValue - fPrevValue;
    m_txtAddedValue->text(fGain > 0 ? Format("+{0:0.##}", fGain) : std::string());
}

void UIUpgradeDescItem::InitSkill(std::string_view szName)
{
    ShowNotice(
        StringData::FormatLocalizedString("STRING_CODE_LEARNED_NEW_SKILL", StringData::GetLocalizedString(szName)));
}

void UIUpgradeDescItem::InitEquipment()
{
    ShowNotice(StringData::GetLocalizedString("STRING_CODE_ACTIVATED_NEW_EQUIP_SLOT"));
}

// Turns the row into a single line of text: the description label takes over, and the name and
// both values are hidden.
void UIUpgradeDescItem::ShowNotice(std::string text)
{
    m_txtName->SetActive(false);
    m_txtDesc->text(text);
    m_txtDesc->SetActive(true);
    for (const auto& label : {m_txtValue, m_txtAddedValue}) {
        SetTextEx(label, "");
        SetActiveEx(label, false);
    }
}

// The name is shown as given, so the caller has to pass finished text, whereas InitStatUpgrade
// takes a text key and looks it up.
void UIUpgradeDescItem::InitDetailStat(std::string_view szName, float fValue, float fAddedValue,
                                       std::string_view szFormat)
{
    m_txtName->text(std::string(szName));
    m_txtDesc->SetActive(false);
    m_txtValue->text(ToText(fValue, szFormat));
    m_txtAddedValue->text(SignedInBrackets(fAddedValue, szFormat));
}

void UIUpgradeDescItem::InitDetailStat(std::string_view szName, float fValue, std::string_view szAddName,
                                       float fAddValue, std::string_view szFormat)
{
    m_txtName->text(Format("{0}({1})", szName, szAddName));
    m_txtDesc->SetActive(false);
    Color colour = Color::white;
    m_txtValue->text(ToText(fValue, szFormat));
    // The second value takes on the colour that the first has at this moment. SetDetailStatColor
    // called afterwards replaces both.
    colour = m_txtValue->color();
    // Unlike in the overload above, a positive amount gets no plus sign, and 0 is shown too: 5
    // reads "(5)".
    m_txtAddedValue->text(Concat("(", ToText(fAddValue, szFormat), ")"));
    m_txtAddedValue->color(colour);
}

void UIUpgradeDescItem::InitOrbEffectInfo(std::string_view szName, float fValue, float fCalculatedStatValue,
                                          std::string_view szDessc, std::string_view szFormat)
{
    m_txtName->text(std::string(szName));
    // Visibility is set both ways on each of the four labels, so a row that is filled again gets
    // back a label that an earlier fill hid. Empty text or a value of exactly 0 hides its label.
    m_txtName->SetActive(!szName.empty());
    m_txtDesc->text(std::string(szDessc));
    m_txtDesc->SetActive(!szDessc.empty());
    m_txtValue->text(ToText(fValue, szFormat));
    m_txtValue->SetActive(fValue != 0);
    m_txtAddedValue->text(SignedInBrackets(fCalculatedStatValue, szFormat));
    m_txtAddedValue->SetActive(fCalculatedStatValue != 0);
}

void UIUpgradeDescItem::SetDetailStatColor(Color colName, Color colValue)
{
    m_txtName->color(colName);
    for (const auto& label : {m_txtValue, m_txtAddedValue}) {
        if (label)
            label->color(colValue);
    }
}

void UIUpgradeDescItem::SetBackgroundColor(Color colBG)
{
    // A cleared line has dropped its background; colouring it used the empty reference.
    if (m_imgBackground)
        m_imgBackground->color(colBG);
}

// Blanks the labels without hiding them. Dropping the background reference leaves the image with
// its present colour, and later calls of SetBackgroundColor then do nothing.
void UIUpgradeDescItem::Clear()
{
    for (const auto& label : {m_txtName, m_txtDesc, m_txtValue, m_txtAddedValue})
        SetTextEx(label, "");
    m_imgBackground = nullptr;
}

} // namespace orvex
