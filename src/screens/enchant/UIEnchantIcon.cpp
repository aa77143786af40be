/*
 * Draws what an enchant slot raises as a picture, a background, a name, a step and a time. The
 * type of the offer decides where these come from: a fixed table for the bare kind of part, or the
 * hero's own record, skill or equipment once a hero is given. The InitIcon overloads and the two
 * preview methods pick the data, and SetPartIcon, SetPartText and SetPartTime put it on screen.
 * Those setters test their handles, so a layout may leave out a picture or a label.
 */
#include "screens/enchant/UIEnchantIcon.h"

#include "foundation/GameConstants.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Label.h"
#include "state/EnchantManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/EnchantData.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/skills/SkillData.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIEnchantIcon, Component)
{
    FIELDS(m_sprEnchantIcon, m_sprEnchantIconBG, m_txtPartName, m_txtPartGrade, m_txtEnchantTime);
}

namespace {

constexpr auto ThumbBg = "010_Bundles/Icon/FaceKestrelBG/thumb_kestrel_bg";
constexpr auto CardBg = "010_Bundles/Icon/FaceKestrelBG/kestrelcard_bg";
constexpr auto EquipBg = "010_Bundles/Icon/FaceKestrelBG/bg_equip";
constexpr float Percent = 100;
// A skill offer names its skill slot and has a picture, as the other offers do; it once showed neither.
constexpr auto SkillIconPath = "010_Bundles/Icon/DevIcon/ICON_DEV_SKILL.png";
constexpr auto SkillTextId = "STRING_CODE_ENCHANT_UPGRADE_SKILL";
// A grade counts steps through all evolutions in one number, and step 0 is a step of its own,
// hence the + 1. Were MAX_UPGRADE_COUNT 5, an evolution would span 6 steps, and grade 13 would be
// evolution 13 / 6 + 1 = 3 at step 13 % 6 = 1.
constexpr int StepsPerEvolution = Character::MAX_UPGRADE_COUNT + 1;

struct EquipPart {
    const char* icon;
    const char* text;
};

// The index is the part number an equipment offer carries, 0 for the weapon up to 5 for the
// accessory, so the order of the rows must follow that numbering.
constexpr EquipPart EquipParts[] = {
    {GameConstants::PATH_ENCHANT_TYPE_ICON_WEAPON, "STRING_CODE_ENCHANT_UPGRADE_WAEPON"},
    {GameConstants::PATH_ENCHANT_TYPE_ICON_HELMET, "STRING_CODE_ENCHANT_UPGRADE_HELMET"},
    {GameConstants::PATH_ENCHANT_TYPE_ICON_ARMOR, "STRING_CODE_ENCHANT_UPGRADE_SUIT"},
    {GameConstants::PATH_ENCHANT_TYPE_ICON_BOOTS, "STRING_CODE_ENCHANT_UPGRADE_BOOTS"},
    {GameConstants::PATH_ENCHANT_TYPE_ICON_GLOVES, "STRING_CODE_ENCHANT_UPGRADE_GLOVES"},
    {GameConstants::PATH_ENCHANT_TYPE_ICON_ACC, "STRING_CODE_ENCHANT_UPGRADE_ACCESSORY"},
};

// Guards both the table lookups and the casts to KESTREL_EQUIP; a new row in the table widens the
// range by itself.
bool IsEquipPart(int iPart)
{
    return iPart >= 0 && iPart < int(std::size(EquipParts));
}

} // namespace

// An equipment part outside the table gives an empty path, which SetPartIcon takes as "leave the
// picture alone".
std::string UIEnchantIcon::GetEnchantPartIconPath(ENCHANTTYPE eType, int iPart)
{
    if (eType == ENCHANTTYPE::KESTREL)
        return GameConstants::PATH_ENCHANT_TYPE_ICON_KESTREL;
    if (eType == ENCHANTTYPE::EQUIP && IsEquipPart(iPart))
        return EquipParts[iPart].icon;
    if (eType == ENCHANTTYPE::SKILL)
        return SkillIconPath;
    return {};
}

std::string UIEnchantIcon::GetEnchantText(ENCHANTTYPE eType, int iPart)
{
    if (eType == ENCHANTTYPE::KESTREL)
        return "STRING_CODE_ENCHANT_UPGRADE_KESTREL";
    if (eType == ENCHANTTYPE::EQUIP && IsEquipPart(iPart))
        return EquipParts[iPart].text;
    if (eType == ENCHANTTYPE::SKILL)
        return SkillTextId;
    return {};
}

// Names the kind of part, not the hero's own item. A skill's text takes the slot number as its
// argument; for the other types an empty id blanks the label, so no older name stays on it.
void UIEnchantIcon::ShowPartName(const EnchantData& enchantData)
{
    const std::string key = GetEnchantText(enchantData.enchantType(), enchantData.enchantPart());
    if (!m_txtPartName)
        return;
    if (enchantData.enchantType() == ENCHANTTYPE::SKILL)
        m_txtPartName->text(StringData::FormatLocalizedString(key, enchantData.enchantPart()));
    else
        m_txtPartName->text(key.empty() ? std::string() : StringData::GetLocalizedString(key));
}

void UIEnchantIcon::InitIcon(const Ref<const EnchantData>& enchantData)
{
    if (!enchantData)
        return;
    // Mended: an offer alone kept the picture and frame of the hero's part that the slot showed before, so that a
    // skill offer, which has no picture of its own, went on showing a piece of armour.
    for (const Handle<UIAsyncSprite>& sprite : {m_sprEnchantIcon, m_sprEnchantIconBG}) {
        if (sprite) {
            // The load under way is dropped before the default returns, so that a late picture
            // does not land on top of it.
            sprite->CancelLoad();
            sprite->RestoreDefaultSprite();
        }
    }
    // The empty background path leaves the default frame that was just restored.
    SetPartIcon(GetEnchantPartIconPath(enchantData->enchantType(), enchantData->enchantPart()), {});
    ShowPartName(*enchantData);
}

// Sets pictures only and leaves the labels to the caller. The hero must not be null, which both
// callers check first.
void UIEnchantIcon::ShowPartOf(const Ref<Character>& character, const EnchantData& enchantData)
{
    switch (enchantData.enchantType()) {
    case ENCHANTTYPE::KESTREL:
        // A hero without a record keeps the picture already shown, while the background still
        // follows the evolution.
        SetPartIcon(character->m_kestrelData() ? character->m_kestrelData()->m_szIconPath : std::string(),
                    VornDefines::GetBGPathByKestrelGrade(ThumbBg, character->m_iEvolution));
        break;
    case ENCHANTTYPE::SKILL:
        if (const auto skill = character->GetSkillData(enchantData.enchantPart()))
            SetPartIcon(skill->m_szIcon, {});
        break;
    case ENCHANTTYPE::EQUIP: {
        if (!IsEquipPart(enchantData.enchantPart()))
            break;
        // The cast comes after the range check, since the offer holds the part as a plain number.
        const auto part = KESTREL_EQUIP(enchantData.enchantPart());
        const int iGrade = character->GetEquipGrade(part);
        if (const auto item = character->GetEquipItem(part))
            SetPartIcon(item->m_szIconPath,
                        VornDefines::GetBGPathByKestrelEquipGrade(EquipBg, iGrade / StepsPerEvolution + 1));
        break;
    }
    }
}

void UIEnchantIcon::InitIcon(const Ref<Character>& character, const Ref<const EnchantData>& enchantData)
{
    // Without a hero this falls back to the kind of part, and that overload also takes care of a
    // null offer.
    if (!character || !enchantData)
        return InitIcon(enchantData);
    ShowPartOf(character, *enchantData);
    ShowPartName(*enchantData);
}

void UIEnchantIcon::InitIcon(const Ref<Character>& character, const Ref<const EnchantData>& enchantData, int iBonus)
{
    if (!character || !enchantData)
        return InitIcon(enchantData);
    ShowPartOf(character, *enchantData);
    std::string name;
    std::string grade;
    int iSeconds = 0;
    // Name, grade and time start out empty and are filled where the hero has the part. A skill
    // that is not found still gets its time, because that does not depend on the skill.
    switch (enchantData->enchantType()) {
    case ENCHANTTYPE::KESTREL:
        name = character->name();
        // Shows the step held now and the one aimed at: upgrade 2 gives the text the numbers 2 and
        // 3.
        grade = StringData::FormatLocalizedString("STRING_CODE_ENCHANT_SELECT_UPGRADE", character->m_iUpgrade.Value(),
                                                  character->m_iUpgrade + 1);
        iSeconds = EnchantManager::GetKestrelEnchantTime(character->needPieceAmount(), iBonus);
        break;
    case ENCHANTTYPE::SKILL:
        if (const auto skill = character->GetSkillData(enchantData->enchantPart())) {
            name = skill->m_szName;
            grade = StringData::FormatLevelString(skill->m_iSkillLevel);
        }
        iSeconds = EnchantManager::GetSkillEnchantTime();
        break;
    case ENCHANTTYPE::EQUIP:
        if (IsEquipPart(enchantData->enchantPart())) {
            const auto part = KESTREL_EQUIP(enchantData->enchantPart());
            if (const auto item = character->GetEquipItem(part)) {
                const int iGrade = character->GetEquipGrade(part);
                const int iStep = iGrade % StepsPerEvolution;
                name = item->m_szName;
                grade = StringData::FormatLocalizedString("STRING_CODE_ENCHANT_SELECT_UPGRADE", iStep, iStep + 1);
                // The time is asked for by the step within the evolution and by the evolution
                // counted from 1, not by the running grade.
                iSeconds = EnchantManager::GetEquipEnchantTime(iStep, iGrade / StepsPerEvolution + 1, iBonus);
            }
        }
        break;
    }
    SetPartText(name, grade);
    SetPartTime(iSeconds, iBonus);
}

// Shows the item as it is at the given grade, which need not be the grade the hero has now.
// Background and step are both worked out from that same number.
void UIEnchantIcon::InitEquipIcon(const Ref<Character>& character, int iPart, int iGrade)
{
    if (!character || !IsEquipPart(iPart))
        return;
    const auto item = character->GetEquipItem(KESTREL_EQUIP(iPart), iGrade);
    if (!item)
        return;
    SetPartIcon(item->m_szIconPath, VornDefines::GetBGPathByKestrelEquipGrade(EquipBg, iGrade / StepsPerEvolution + 1));
    SetPartText(item->m_szName, StringData::FormatUpgradeString(iGrade % StepsPerEvolution));
}

// The upgrade number comes from the caller, but the background follows the hero's present
// evolution.
void UIEnchantIcon::InitKestrelIcon(const Ref<Character>& character, int iUpgrade)
{
    if (!character || !character->m_kestrelData())
        return;
    SetPartIcon(character->m_kestrelData()->m_szIconPath,
                VornDefines::GetBGPathByKestrelGrade(CardBg, character->m_iEvolution));
    SetPartText(character->name(), StringData::FormatUpgradeString(iUpgrade));
}

// An empty path means no change, not an empty sprite. Callers rely on this when they have a
// picture but no background to set.
void UIEnchantIcon::SetPartIcon(const std::string& szIconPath, const std::string& szBgPath)
{
    if (m_sprEnchantIcon && !szIconPath.empty())
        m_sprEnchantIcon->SetSpriteAsync(szIconPath);
    if (m_sprEnchantIconBG && !szBgPath.empty())
        m_sprEnchantIconBG->SetSpriteAsync(szBgPath);
}

// The name is a text id and is localized here, while the grade must come as finished text. Without
// a name label nothing is written, not even the grade.
void UIEnchantIcon::SetPartText(const std::string& szName, const std::string& szGrade)
{
    if (!m_txtPartName)
        return;
    const std::string name = szName.empty() ? std::string() : StringData::GetLocalizedString(szName);
    if (m_txtPartGrade) {
        m_txtPartName->text(name);
        m_txtPartGrade->text(szGrade);
    } else {
        // With no label for the grade, both share the name label: "Helm" with "+3" reads "Helm
        // +3", and an empty grade adds no trailing space.
        m_txtPartName->text(szGrade.empty() ? name : name + " " + szGrade);
    }
}

void UIEnchantIcon::SetPartTime(int iSeconds, int iBonus)
{
    if (!m_txtEnchantTime)
        return;
    std::string text = StringData::FormatTimeCount(iSeconds, StringData::TIME_FORMAT::DD_HH_MM_SS);
    // The bonus is a share of MAX_ENCHANT_PERCENT, so a quarter of that maximum is passed on as
    // 25. It is only displayed here; the seconds are not reduced by it again.
    if (iBonus >= 1)
        text += " (" +
                StringData::FormatLocalizedString(
                    "Bonus_Enable", float(iBonus) / float(EnchantManager::MAX_ENCHANT_PERCENT) * Percent) +
                ")";
    m_txtEnchantTime->text(text);
}

} // namespace orvex
