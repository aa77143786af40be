#include "ui/widgets/UIUpgradeDescItem.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace orvex {

REFLECT(UIUpgradeDescItem, Component)
{
    FIELDS(m_txtName, m_txtValue, m_txtAddedValue, m_txtDesc, m_imgBackground);
}

namespace {

constexpr auto STAT_FORMAT = "0.##";

/// "(+1.5)" or "(-1.5)" for a change, nothing for none.
std::string SignedInBrackets(float fValue, std::string_view szFormat)
{
    if (fValue > 0)
        return Concat("(+", ToText(fValue, szFormat), ")");
    if (fValue < 0)
        return Concat("(-", ToText(-fValue, szFormat), ")");
    return {};
}

} // namespace

void UIUpgradeDescItem::InitStatUpgrade(std::string_view szName, float fCurValue, float fPrevValue)
{
    SetTextEx(m_txtName, StringData::GetLocalizedString(szName));
    SetActiveEx(m_txtDesc, false);
    SetTextEx(m_txtValue, ToText(fCurValue, STAT_FORMAT));
    const float fGain = fCurValue - fPrevValue;
    SetTextEx(m_txtAddedValue, fGain > 0 ? Format("+{0:0.##}", fGain) : std::string());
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

void UIUpgradeDescItem::ShowNotice(std::string text)
{
    SetActiveEx(m_txtName, false);
    SetTextEx(m_txtDesc, text);
    SetActiveEx(m_txtDesc, true);
    for (const auto& label : {m_txtValue, m_txtAddedValue}) {
        SetTextEx(label, "");
        SetActiveEx(label, false);
    }
}

void UIUpgradeDescItem::InitDetailStat(std::string_view szName, float fValue, float fAddedValue,
                                       std::string_view szFormat)
{
    SetTextEx(m_txtName, szName);
    SetActiveEx(m_txtDesc, false);
    SetTextEx(m_txtValue, ToText(fValue, szFormat));
    SetTextEx(m_txtAddedValue, SignedInBrackets(fAddedValue, szFormat));
}

void UIUpgradeDescItem::InitDetailStat(std::string_view szName, float fValue, std::string_view szAddName,
                                       float fAddValue, std::string_view szFormat)
{
    SetTextEx(m_txtName, Format("{0}({1})", szName, szAddName));
    SetActiveEx(m_txtDesc, false);
    Color colour = Color::white;
    if (m_txtValue) {
        m_txtValue->text(ToText(fValue, szFormat));
        colour = m_txtValue->color();
    }
    if (m_txtAddedValue) {
        m_txtAddedValue->text(Concat("(", ToText(fAddValue, szFormat), ")"));
        m_txtAddedValue->color(colour);
    }
}

void UIUpgradeDescItem::InitOrbEffectInfo(std::string_view szName, float fValue, float fCalculatedStatValue,
                                          std::string_view szDessc, std::string_view szFormat)
{
    SetTextEx(m_txtName, szName);
    SetActiveEx(m_txtName, !szName.empty());
    SetTextEx(m_txtDesc, szDessc);
    SetActiveEx(m_txtDesc, !szDessc.empty());
    SetTextEx(m_txtValue, ToText(fValue, szFormat));
    SetActiveEx(m_txtValue, fValue != 0);
    SetTextEx(m_txtAddedValue, SignedInBrackets(fCalculatedStatValue, szFormat));
    SetActiveEx(m_txtAddedValue, fCalculatedStatValue != 0);
}

void UIUpgradeDescItem::SetDetailStatColor(Color colName, Color colValue)
{
    if (m_txtName)
        m_txtName->color(colName);
    for (const auto& label : {m_txtValue, m_txtAddedValue}) {
        if (label)
            label->color(colValue);
    }
}

void UIUpgradeDescItem::SetBackgroundColor(Color colBG)
{
    if (m_imgBackground)
        m_imgBackground->color(colBG);
}

void UIUpgradeDescItem::Clear()
{
    for (const auto& label : {m_txtName, m_txtDesc, m_txtValue, m_txtAddedValue})
        SetTextEx(label, "");
    m_imgBackground = nullptr;
}

} // namespace orvex
