/*
 * Fills one inventory cell. The fills for an owned hero and for a table row each set up the card
 * and then meet in the five-argument InitKestrel, which turns the piece counts into the text, the
 * bar and the marks.
 */
#include "screens/heroes/UIKestrelInvenItem.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/KestrelPieceData.h"
#include "tables/records/heroes/SeriesData.h"
#include "ui/UILocalizedText.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

namespace {

constexpr auto CardBG = "010_Bundles/Icon/FaceKestrelBG/kestrelcard_bg";
// With a need of 0, an evolution up to this one still looks up the piece need of the evolution
// after it; from 6 on there is none to look up.
constexpr int LastEvolutionBeforeMax = 5;

} // namespace

REFLECT(UIKestrelInvenItem, Component)
{
    FIELDS(m_compIcon, m_iCharID, m_txtKestrelName, m_sprSeriesMark, m_objDarkBG, m_objDarkOver, m_sliderPiece,
           m_txtPiece, m_objPieceFull, m_objKestrelGet, m_txtKestrelGetPrice);
    METHODS(OnClickKestrel);
}

void UIKestrelInvenItem::ShowSeries(const KestrelData& row)
{
    // A cell filled again for the same hero keeps its series sprite and skips the load.
    if (row.TID == m_iCharID)
        return;
    m_iCharID = row.TID;
    m_sprSeriesMark->SetSpriteAsync(SeriesData::GetIconPath(row.m_iSeriesID));
}

void UIKestrelInvenItem::InitKestrel(const Ref<Character>& hero)
{
    if (!hero || !hero->m_kestrelData())
        return;
    const auto& row = hero->m_kestrelData();
    ShowSeries(*row);
    m_compIcon->propertyBGPath = CardBG;
    m_compIcon->InitKestrel(hero);
    m_compIcon->ClearRiftPEnergyInfo();
    InitKestrel(row->m_szName, row->holdPieceItemCount(), hero->needPieceAmount(), true, hero->enchantGrade());
}

void UIKestrelInvenItem::InitKestrelData(const Ref<const KestrelData>& kestrelData)
{
    if (!kestrelData)
        return;
    ShowSeries(*kestrelData);
    m_compIcon->propertyBGPath = CardBG;
    m_compIcon->InitKestrelData(kestrelData, 0, 0);
    m_compIcon->SetLevel(1);
    m_compIcon->ClearRiftPEnergyInfo();
    InitKestrel(kestrelData->m_szName, kestrelData->holdPieceItemCount(), kestrelData->m_iKestrelPiece, false, 0);
    // Only this fill sets the price, since m_objKestrelGet stays hidden for an owned hero.
    m_txtKestrelGetPrice->text(StringData::FormatNumberWithCommaString(SummonGold));
}

void UIKestrelInvenItem::InitKestrel(std::string_view szName, int iCurPiece, int iMaxPiece, bool bHasKestrel,
                                     int iEnchantGrade)
{
    TextEx::SetLocalizedText(m_txtKestrelName, szName);
    const int evolution = VornDefines::GetCharacterEvolution(iEnchantGrade);
    const int upgrade = VornDefines::GetCharacterUpgrade(iEnchantGrade);
    // On a visit no pieces count as held, so a cell that needs pieces does not show as full.
    const int held = UserManager::IsVisitOtherUser() ? 0 : iCurPiece;
    int needed = iMaxPiece;

    // A need of 1 or more is shown as given. A need of 0 at evolution 3 shows what step 1 of
    // evolution 4 takes instead. A negative need, or 0 past the last lookup, gives no count, only
    // the max text or nothing.
    if (iMaxPiece >= 1) {
        m_txtPiece->text(Format("{0}/{1}", held, needed));
    } else if (iMaxPiece < 0 || evolution > LastEvolutionBeforeMax) {
        const bool max = iMaxPiece == 0 && upgrade == Character::MAX_UPGRADE_COUNT;
        m_txtPiece->text(max ? StringData::GetLocalizedString("STRING_CODE_UI_MAX") : std::string());
    } else {
        needed = KestrelPieceData::GetRequirePieceAmount(evolution + 1, 1);
        m_txtPiece->text(Format("{0}/{1}", held, needed));
    }
    m_objDarkBG->SetActive(!bHasKestrel);
    // For a hero not owned, 30 of 50 pieces keep this cover on and the bar at 0.6; 50 of 50 lift
    // it and turn on the full and summon marks.
    m_objDarkOver->SetActive(!bHasKestrel && held < needed);
    // A need below 1 fills the bar and keeps the division away from zero.
    m_sliderPiece->value(needed >= 1 ? std::clamp(float(held) / float(needed), 0.0f, 1.0f) : 1.0f);
    m_objPieceFull->SetActive(held >= needed && needed > 0);
    m_objKestrelGet->SetActive(held >= needed && !bHasKestrel);
}

void UIKestrelInvenItem::OnClickKestrel()
{
    CommonUI::OpenKestrelInfoPopup(m_iCharID);
}

} // namespace orvex
