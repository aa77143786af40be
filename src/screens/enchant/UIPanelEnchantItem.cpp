/*
 * Runs the display of one enchant slot from a single shared object, m_EnchantSlot. initItem stores
 * the slot, brings its status up to date, writes the offer and then the hero, and starts a call
 * once a second while the slot is not empty. That call moves the time bar until the slot is
 * complete, then redraws the buttons and stops itself. Taps raise the selection event, open a
 * popup or send the request that ends the enchant.
 */
#include "screens/enchant/UIPanelEnchantItem.h"

#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/enchant/UIEnchantIcon.h"
#include "screens/enchant/UIPopupEnchantCompleteNow.h"
#include "screens/heroes/UIPopupKestrelSelect.h"
#include "screens/team/UIEntryGrid.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/EnchantData.h"
#include "tables/records/heroes/KestrelData.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UICharacterRarity.h"

#include <cmath>

namespace orvex {

REFLECT(UIPanelEnchantItem, Component)
{
    FIELDS(m_txtSlotName, m_txtColorBonus, m_txtPositionBonus, m_sprBonusBigColorIcon, m_sprBonusBigClassIcon,
           m_EnchantIcon, m_objKestrelItem, m_sprKestrelBG, m_sprKestrelFace, m_sprClassIcon, m_compKestrelRarity,
           m_txtKestrelName, m_txtKestrelLevel, m_sliderPieceBar, m_txtKestrelPiece, m_sliderTimeBar,
           m_txtTimeSilderBar, m_objEmptyButton, m_objEnchantButton, m_objCompleteButton, m_objSelectEffect,
           m_objCompleteBlock, m_objCompleteEffect);
    METHODS(OnClickSlotSelect, OnClickSlotKestrelSelect, OnClickSlotComplete);
}

namespace {

using STATUS = EnchantManager::EnchantSlot::STATUS;

// UIEnchantIcon.cpp holds the same base path, so moving the art means changing both.
constexpr auto CardBg = "010_Bundles/Icon/FaceKestrelBG/kestrelcard_bg";
constexpr float Percent = 100;
constexpr float OneSecond = 1;

// Turns a share of MAX_ENCHANT_PERCENT into a percentage: a fifth of the maximum gives 20.
float BonusPercent(int iBonus)
{
    return float(iBonus) / float(EnchantManager::MAX_ENCHANT_PERCENT) * Percent;
}

} // namespace

// A hidden panel does not go on counting; the next initItem starts the repeat again if the slot is
// not empty.
void UIPanelEnchantItem::OnDisable()
{
    CancelInvoke(&UIPanelEnchantItem::RefreshEnchantTime);
}

// The second argument is a share from 0 to 1, not a percentage.
std::string UIPanelEnchantItem::TimeText(int iSeconds, float fDone)
{
    return StringData::FormatTimeCount(iSeconds, StringData::TIME_FORMAT::DD_HH_MM_SS) +
           StringData::FormatPercent(fDone);
}

void UIPanelEnchantItem::initItem(const Ref<EnchantManager::EnchantSlot>& enchantSlot)
{
    // A null slot leaves the panel on the slot it had before.
    if (!enchantSlot)
        return;
    m_EnchantSlot = enchantSlot;
    // Must come first, because both the drawing below and the branch after it read the status.
    m_EnchantSlot->UpdateStatus();
    RefreshSlotInfo();
    if (m_EnchantSlot->status() != STATUS::EMPTY) {
        // The hero is drawn after RefreshSlotInfo, since the active bonus texts replace the
        // default ones written there.
        InitKestrel(m_EnchantSlot->enchantCharacter());
        // The list may hand over the slot again at every refresh, and this test keeps a second
        // repeat from starting. A slot that is already complete also gets the call, which fills
        // its bar once and then ends.
        if (!IsInvoking(&UIPanelEnchantItem::RefreshEnchantTime))
            InvokeRepeating(&UIPanelEnchantItem::RefreshEnchantTime, 0, OneSecond);
    } else {
        CancelInvoke(&UIPanelEnchantItem::RefreshEnchantTime);
    }
}

void UIPanelEnchantItem::RefreshSlotInfo()
{
    // Without an offer the texts stay as they are, but the buttons still follow the status.
    const Ref<const EnchantData>& offer = m_EnchantSlot->enchantData();
    if (offer) {
        m_txtSlotName->text(StringData::GetEnchantSlotName(offer->enchantType()));
        // This and the position text below are the wording for a bonus that does not apply;
        // SetBonusText replaces each one the hero earns.
        m_txtColorBonus->text(StringData::GetLocalizedString(offer->m_sColorDefaultString));
        m_sprBonusBigColorIcon->SetProperty(offer->m_eColor);
        m_txtPositionBonus->text(StringData::GetLocalizedString(offer->m_sPositionDefaultString));
        m_sprBonusBigClassIcon->SetPosition(offer->m_ePosition);
        if (m_EnchantSlot->enchantCharacter())
            m_EnchantIcon->InitIcon(m_EnchantSlot->enchantCharacter(), offer);
        else
            m_EnchantIcon->InitIcon(offer);
    }
    UpdateSlotStatus();
}

// Redraws from the status already held and does not ask the slot to update it. The list calls this
// on focus, which brings back the completion effect that HideCompleteEffect took away.
void UIPanelEnchantItem::RefreshSlotStatus()
{
    if (m_EnchantSlot)
        UpdateSlotStatus();
}

void UIPanelEnchantItem::UpdateSlotStatus()
{
    const STATUS status = m_EnchantSlot->status();
    m_objEmptyButton->SetActive(status == STATUS::EMPTY);
    m_objEnchantButton->SetActive(status == STATUS::ENCHANTING);
    m_objCompleteButton->SetActive(status == STATUS::COMPLETE);
    m_objCompleteBlock->SetActive(status == STATUS::COMPLETE);
    m_objCompleteEffect->SetActive(status == STATUS::COMPLETE);
    // An empty slot also has to lose the hero and the timer left over from its last use.
    if (status == STATUS::EMPTY)
        ClearSlot();
}

void UIPanelEnchantItem::ClearSlot()
{
    m_objCompleteBlock->SetActive(false);
    m_objCompleteEffect->SetActive(false);
    m_objKestrelItem->SetActive(false);
    m_sliderTimeBar->value(0);
    m_txtTimeSilderBar->text(TimeText(0, 0));
}

// Lasts until the next UpdateSlotStatus, which shows both again if the slot is still complete.
void UIPanelEnchantItem::HideCompleteEffect()
{
    m_objCompleteBlock->SetActive(false);
    m_objCompleteEffect->SetActive(false);
}

void UIPanelEnchantItem::ShowSelectEffect(bool bShow)
{
    m_objSelectEffect->SetActive(bShow);
}

void UIPanelEnchantItem::InitKestrel(const Ref<Character>& hero)
{
    if (!hero || !hero->m_kestrelData())
        return;
    const Ref<const KestrelData>& row = hero->m_kestrelData();
    m_objKestrelItem->SetActive(true);
    m_sprKestrelBG->SetSpriteAsync(VornDefines::GetBGPathByKestrelGrade(CardBg, hero->m_iEvolution));
    m_sprKestrelFace->SetSpriteAsync(row->m_szIconPath);
    m_sprClassIcon->SetSpriteAsync(VornDefines::GetSpritePathByKestrelClass(row->m_ePosition));
    m_compKestrelRarity->InitCharacter(hero->m_iEvolution);
    m_txtKestrelName->text(StringData::GetLocalizedString(row->m_szName));
    m_txtKestrelLevel->text(StringData::FormatLevelString(hero->m_iLevel));
    SetBonusText(*hero);
    SetPieceInfo(*hero);
}

// Colour and position are compared separately, so a hero can earn both bonuses, one or neither. A
// bonus worth a tenth of MAX_ENCHANT_PERCENT is shown as 10.
void UIPanelEnchantItem::SetBonusText(const Character& hero)
{
    const Ref<const EnchantData>& offer = m_EnchantSlot->enchantData();
    if (!offer)
        return;
    const Ref<const KestrelData>& row = hero.m_kestrelData();
    if (row->m_ePosition == offer->m_ePosition)
        m_txtPositionBonus->text(
            StringData::FormatLocalizedString(offer->m_sPositionActiveString, BonusPercent(offer->m_iPosionBonus)));
    if (row->m_eColor == offer->m_eColor)
        m_txtColorBonus->text(
            StringData::FormatLocalizedString(offer->m_sColorActiveString, BonusPercent(offer->m_iColorBonus)));
}

void UIPanelEnchantItem::SetPieceInfo(const Character& hero)
{
    // InitKestrel has already made sure that the hero has a record, so it is not tested again
    // here.
    const int iHeld = hero.m_kestrelData()->holdPieceItemCount();
    const int iNeed = hero.needPieceAmount();
    m_sliderPieceBar->wholeNumbers(true);
    m_sliderPieceBar->minValue(0);
    m_sliderPieceBar->maxValue(float(iNeed));
    // The bar stops at full while the text shows the real count: 30 held of 20 needed gives a full
    // bar and "30/20".
    m_sliderPieceBar->value(float(std::min(iHeld, iNeed)));
    // No pieces needed can mean that the last upgrade is reached, which reads as the maximum;
    // otherwise the label is left blank.
    if (iNeed >= 1)
        m_txtKestrelPiece->text(Format("{0}/{1}", iHeld, iNeed));
    else if (hero.m_iUpgrade == Character::MAX_UPGRADE_COUNT)
        m_txtKestrelPiece->text(StringData::GetLocalizedString("STRING_CODE_UI_MAX"));
    else
        m_txtKestrelPiece->text("");
}

void UIPanelEnchantItem::RefreshEnchantTime()
{
    if (!m_EnchantSlot)
        return;
    // Length of the whole enchant. With 600 seconds in all and 150 left, the share done is (600 -
    // 150) / 600 = 0.75 and the bar stands at 450 of 600.
    const float fTotal = VornDefines::GetRemainTime(m_EnchantSlot->endTime(), m_EnchantSlot->startTime());
    // However long ago the end passed, this goes no lower than -1; the line below turns that into
    // 0, so no negative time is shown.
    const float fLeft = std::max(-1.0f, VornDefines::GetRemainTime(m_EnchantSlot->endTime()));
    const float fShown = fLeft > 0 ? fLeft : 0;
    // A slot whose time is up reads as done, also one that took no time at all, where the share once read 0%.
    const float fDone = fTotal > 0 ? (fTotal - fShown) / fTotal : (fLeft <= 0 ? 1.0f : 0.0f);
    if (fTotal > 0) {
        m_sliderTimeBar->maxValue(fTotal);
        m_sliderTimeBar->value(fLeft > 0 ? fTotal - fLeft : fTotal);
    } else {
        // Mended: a bar whose length is no time at all stood empty beside its 100%.
        m_sliderTimeBar->maxValue(1);
        // On a bar of length 1 the share itself is the value, so a finished slot fills it.
        m_sliderTimeBar->value(fDone);
    }
    m_txtTimeSilderBar->text(TimeText(int(fShown), fDone));
    // The slot is asked to update itself only once its time is up. Until it reports COMPLETE, the
    // call keeps coming back every second.
    if (fLeft <= 0)
        m_EnchantSlot->UpdateStatus();
    if (m_EnchantSlot->status() == STATUS::COMPLETE) {
        UpdateSlotStatus();
        CancelInvoke(&UIPanelEnchantItem::RefreshEnchantTime);
    }
}

// ---- Buttons ----

void UIPanelEnchantItem::OnClickSlotSelect()
{
    if (m_EnchantSlot)
        onSelectEffectChanged.Raise(m_EnchantSlot->slotNo());
}

void UIPanelEnchantItem::OnClickSlotKestrelSelect()
{
    if (!m_EnchantSlot)
        return;
    // The slot is marked before the picker opens over it. The picker gets the number and the
    // offer, not this panel.
    onSelectEffectChanged.Raise(m_EnchantSlot->slotNo());
    if (const auto picker = UIWindowManager::Open<UIPopupKestrelSelect>(WindowNames::KESTREL_SELECT_WINDOW_NAME))
        picker->InitEnchantKestrelSelect(m_EnchantSlot->slotNo(), m_EnchantSlot->enchantData());
}

void UIPanelEnchantItem::OnClickSlotComplete()
{
    if (!m_EnchantSlot)
        return;
    // A running slot opens the popup for finishing at once, and a complete one sends the unpaid
    // request directly. An empty slot does nothing.
    if (m_EnchantSlot->status() == STATUS::ENCHANTING) {
        if (const auto popup =
                UIWindowManager::Open<UIPopupEnchantCompleteNow>(WindowNames::ENCHANT_NOWCOMPLETE_POPUP_NAME))
            popup->InitPopup(m_EnchantSlot);
    } else if (m_EnchantSlot->status() == STATUS::COMPLETE && m_EnchantSlot->enchantCharacter()) {
        RequestCompleteSlot(m_EnchantSlot->slotNo(), m_EnchantSlot->enchantCharacter()->charID(), false);
    }
}

void UIPanelEnchantItem::RequestCompleteSlot(int iSlotNo, int iKestrelId, bool bIsPaid)
{
    // Sends the request and leaves the panel as it is; the display changes when the slot is drawn
    // again.
    if (EnchantManager::IsEnchantAvailable())
        NetworkManager::RequestEnchantEnd(UserManager::UserNo(), iSlotNo, iKestrelId, bIsPaid);
}

} // namespace orvex
