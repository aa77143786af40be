/*
 * Fills one card from a hero's table row and, when the player owns that hero, from the owned
 * character as well. UpdateContent passes the row to InitKestrelIcon, which stores it, looks up
 * the owned hero and then runs both refreshes; these work from the two stored references alone. A
 * hero that is not owned takes its stars from the table and gets no piece display.
 */
#include "screens/items/KestrelIcon.h"

#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/SeriesData.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UICharacterRarity.h"

namespace orvex {

REFLECT(KestrelIcon, Component)
{
    FIELDS(m_eKestrelIconType, m_iLevelTextSize, m_sprKestrelIcon, m_sprGradeBG, m_sprClassIcon, m_sprSeriesIcon,
           m_txtLevel, m_txtName, m_compRarity, m_sliderPiece, m_txtPieceCount, m_objPieceFull, m_objKestrelGet,
           m_txtKestrelGetPrice);
}

namespace {

// A price for display, the same for each owned hero; nothing in this code charges it.
constexpr int SummonGold = 5000;

} // namespace

void KestrelIcon::UpdateContent(const Ref<const KestrelData>& data)
{
    if (data)
        InitKestrelIcon(data);
}

void KestrelIcon::InitKestrelIcon(const Ref<const KestrelData>& kestrelData)
{
    if (!kestrelData)
        return;
    // Both references must be in place before the refreshes, which take no arguments and read them
    // from the card.
    m_kestrelData = kestrelData;
    m_charKestrel = UserManager::GetCharacterID(kestrelData->TID);
    RefreshKestrelInfo();
    RefreshPieceInfo();
}

void KestrelIcon::RefreshKestrelInfo()
{
    if (!m_kestrelData)
        return;
    // Without an owned hero the card shows the table's grade as its stars, and level 1.
    const int stars = m_charKestrel ? int(m_charKestrel->m_iEvolution) : m_kestrelData->m_iGrade;
    const int level = m_charKestrel ? int(m_charKestrel->m_iLevel) : 1;
    m_compRarity->InitCharacter(stars);
    m_sprKestrelIcon->SetSpriteAsync(m_kestrelData->m_szIconPath);
    m_sprGradeBG->SetSpriteAsync(GetKestrelGradeBG(stars));
    m_sprClassIcon->SetSpriteAsync(VornDefines::GetSpritePathByKestrelClass(m_kestrelData->m_ePosition));
    // The icon is switched both ways because a recycled cell may pass from a hero with a series to
    // one without.
    m_sprSeriesIcon->SetActive(m_kestrelData->m_iSeriesID > 0);
    if (m_kestrelData->m_iSeriesID > 0)
        m_sprSeriesIcon->SetSpriteAsync(SeriesData::GetIconPath(m_kestrelData->m_iSeriesID));
    m_txtName->text(StringData::GetLocalizedString(m_kestrelData->m_szName));
    m_txtLevel->text(m_iLevelTextSize < 1 ? StringData::FormatLevelString(level)
                                          : StringData::FormatLevelSizedString(level, m_iLevelTextSize));
}

/// Mended: a recycled cell handed a hero that is not owned kept the previous hero's piece bar, count and summon
/// block; they are hidden for such a hero.
void KestrelIcon::RefreshPieceInfo()
{
    const bool owned = m_kestrelData && m_charKestrel;
    m_sliderPiece->SetActive(owned);
    m_txtPieceCount->SetActive(owned);
    if (!owned) {
        m_objPieceFull->SetActive(false);
        m_objKestrelGet->SetActive(false);
        return;
    }
    const int held = m_kestrelData->holdPieceItemCount();
    const int needed = m_kestrelData->m_iKestrelPiece;
    // A need below 1 fills the bar instead of dividing by zero. With 30 pieces held of 80 the bar
    // stands at 0.375; with 100 of 80 the clamp holds it at 1.
    m_sliderPiece->value(needed >= 1 ? std::clamp(float(held) / float(needed), 0.f, 1.f) : 1.f);
    // With no need set, the label gives just the held count, and goes blank at zero.
    if (needed >= 1)
        m_txtPieceCount->text(Format("{0}/{1}", held, needed));
    else
        m_txtPieceCount->text(held >= 1 ? Format("{0}", held) : "");
    m_objPieceFull->SetActive(needed > 0 && held >= needed);
    m_objKestrelGet->SetActive(held >= needed);
    m_txtKestrelGetPrice->text(StringData::FormatNumberWithCommaString(SummonGold));
}

std::string KestrelIcon::GetKestrelGradeBG(int iKestrelGrade) const
{
    std::string_view basePath;
    switch (m_eKestrelIconType) {
    case KestrelIconType::INVEN: basePath = "010_Bundles/Icon/FaceKestrelBG/kestrelcard_bg"; break;
    case KestrelIconType::TEAM_SET: basePath = "010_Bundles/Icon/FaceKestrelBG/mission_kestrelcard_bg"; break;
    case KestrelIconType::REWARD:
    case KestrelIconType::USER: basePath = "010_Bundles/Icon/FaceKestrelBG/thumb_kestrel_bg"; break;
    default: break;
    }
    return VornDefines::GetBGPathByKestrelGrade(basePath, iKestrelGrade);
}

} // namespace orvex
