/*
 * Draws the growth section of the hero screen, with level, experience, pieces and prices, and
 * answers its buttons. The refreshes read the owned hero from m_charKestrel, fall back on the
 * table row m_kestrelData when there is none, and draw nothing without a row. The buttons test the
 * same fields and what the growth costs, then send a request. They do not change the hero
 * themselves; the screen is drawn again when UserManager reports an update.
 */
#include "screens/heroes/UIPanelCharacterInfo.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/heroes/UIPanelExpRefinery.h"
#include "screens/items/UIPopupItemFind.h"
#include "state/EnchantManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/events/InGameEventManager.h"
#include "tables/records/heroes/EnchantData.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/KestrelExpData.h"
#include "tables/records/heroes/KestrelPieceData.h"
#include "tables/records/items/ItemData.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"

namespace orvex {

namespace {

constexpr auto EventPriceFormat = "<color={0}>{1}</color>";
constexpr float EventOutline = 2;

// Without an event manager no event counts as running.
bool IsUpgradeGoldEvent()
{
    const auto events = InGameEventManager::IsInstantiated() ? InGameEventManager::Instance() : nullptr;
    return events && events->HasInGameEvent(EInGameEventType::EET_KESTREL_ENCHANT_GOLD);
}

void ShowPrice(const Handle<Label>& label, int iGold, bool bEvent)
{
    if (!label)
        return;
    const std::string amount = StringData::FormatNumberWithCommaString(iGold);
    label->text(bEvent ? Format(EventPriceFormat, InGameEventManager::GOLD_USE_DEC_COLOR, amount) : amount);
    // Set in both cases, so a label drawn during an event loses its outline once the event is
    // over.
    label->outline(bEvent ? EventOutline : 0);
}

/// The bar's share, 0 to 1; full where nothing is needed.
float Share(int iHeld, int iNeed)
{
    return iNeed >= 1 ? std::clamp(float(iHeld) / float(iNeed), 0.0f, 1.0f) : 1.0f;
}

} // namespace

// ---- Level ----

void UIPanelCharacterInfo::RefreshLevelInfo()
{
    if (!m_kestrelData)
        return;
    // These values stand for a hero not owned, who shows level 1 with both level buttons hidden.
    int iLevel = 1;
    int iExp = 0;
    bool bLevelUp = false;
    if (m_charKestrel) {
        iLevel = m_charKestrel->m_iLevel;
        iExp = m_charKestrel->m_iExp;
        bLevelUp = CheckLevelUpAvailable(m_charKestrel);
        m_objLevelUpNew->SetActive(bLevelUp &&
                                   UserManager::IsLevelUpAvailable(m_charKestrel, UserManager::UserLevel()));
    }
    // For an owned hero exactly one of the two buttons shows, since CheckLevelUpAvailable fails
    // only at the top level.
    m_objLevelMaxBtn->SetActive(m_charKestrel && !bLevelUp);
    m_objLevelUpBtn->SetActive(bLevelUp);

    float r = 0;
    // The total is what completes the level. With a total of 1000, a need of 200 and 850 gained,
    // 150 are missing and the bar stands at 0.25. A level without a row leaves it at 0.
    if (const auto row = KestrelExpData::GetFromLevel(iLevel))
        r = std::clamp(1 - float(row->m_iExpTotal - iExp) / float(row->m_iExpNeed), 0.0f, 1.0f);
    m_sliderExp->value(r);
    m_txtLevel->text(StringData::FormatLevel(iLevel));
    m_textExpRate->text(Concat(ToText(r * 100, "0.##"), "%"));
}

// ---- Pieces, upgrade and evolution ----

void UIPanelCharacterInfo::RefreshPieceInfo()
{
    if (!m_kestrelData)
        return;
    int iHeld = 0;
    int iNeed = 0;
    int iEvolution = m_kestrelData->m_iGrade;
    int iStep = 0;
    bool bUpgradable = false;
    bool bEvolvable = false;
    bool bEnchanting = false;
    bool bEvolutionMark = false;
    if (!m_charKestrel) {
        // Before the summon the count is capped at the need, so 70 held of 50 reads 50/50; an
        // owned hero shows the surplus as 70/50.
        iHeld = std::min(m_kestrelData->holdPieceItemCount(), m_kestrelData->m_iKestrelPiece);
        iNeed = m_kestrelData->m_iKestrelPiece;
    } else {
        const KestrelUpgradeData upgrade = m_charKestrel->upgradeData();
        iHeld = m_kestrelData->holdPieceItemCount();
        iNeed = upgrade.m_iReqPieceAmount;
        iEvolution = m_charKestrel->m_iEvolution;
        iStep = m_charKestrel->m_iUpgrade;
        const auto enchant = EnchantManager::IsInstantiated() ? EnchantManager::Instance() : nullptr;
        bEnchanting = enchant && enchant->IsInitialized() &&
                      enchant->CheckUseSlotKestrel(m_charKestrel->charID(), ENCHANTTYPE::KESTREL, 0);
        const bool bTopStep = iStep >= Character::MAX_UPGRADE_COUNT;
        const bool bBelowTop = iEvolution < Character::MAX_EVOLUTION_COUNT;
        // Pieces count only towards an upgrade step. At the last step the way on is the evolution,
        // offered whatever the pieces. Gold is not looked at here; the click handlers test it.
        bUpgradable = !bTopStep && iHeld >= iNeed;
        bEvolutionMark = bTopStep && bBelowTop;
        bEvolvable = bTopStep && bBelowTop;
        const bool bEvent = IsUpgradeGoldEvent();
        // One price serves both labels, because the upgrade button needs a step left and the
        // evolve button needs none left, so they never show together.
        ShowPrice(m_textUpgradePrice, upgrade.GetUseGold(), bEvent);
        ShowPrice(m_textEvolvePrice, upgrade.GetUseGold(), bEvent);
    }

    // During an enchant the marks go out and the covers come on, while the upgrade button itself
    // still follows the pieces.
    m_objUpgradLightMark->SetActive(bUpgradable && !bEnchanting);
    m_objUpgradeNewMark->SetActive(bUpgradable && !bEnchanting);
    m_objUpgradeBtn->SetActive(bUpgradable);
    m_objUpgradeBtnDisable->SetActive(bEnchanting);
    m_objUpgradeBtnDisableWithEnchant->SetActive(bEnchanting);
    m_objEvolveBtn->SetActive(bEvolvable);
    m_objEvolutionNewMark->SetActive(bEvolutionMark);
    m_objUpgrade->SetActive(iStep > 0);

    std::string text;
    // Where no need can be shown the bar stays full, and the text stays empty except at the last
    // step of the top evolution.
    float fBar = 1;
    if (iNeed >= 1) {
        text = Format("{0}/{1}", iHeld, iNeed);
        fBar = Share(iHeld, iNeed);
    } else if (iNeed == 0 && iEvolution < Character::MAX_EVOLUTION_COUNT) {
        // The first step after the next evolution.
        const int iNextNeed = KestrelPieceData::GetRequirePieceAmount(iEvolution + 1, 1);
        text = Format("{0}/{1}", iHeld, iNextNeed);
        fBar = Share(iHeld, iNextNeed);
    } else if (iNeed == 0 && iStep == Character::MAX_UPGRADE_COUNT) {
        text = StringData::GetLocalizedString("STRING_CODE_UI_MAX");
    }
    m_textPiece->text(text);
    m_sliderPiece->value(fBar);
}

void UIPanelCharacterInfo::OnUpdateInGameEvent()
{
    // Prices are coloured while they are drawn, so a started or ended event shows only after a
    // redraw.
    RefreshEquipInfo();
    RefreshLevelInfo();
    RefreshPieceInfo();
}

void UIPanelCharacterInfo::OnClickKestrelUpgrade()
{
    if (IsDimWarRewardKestrelInfo() || !m_charKestrel || !m_kestrelData)
        return;
    const KestrelUpgradeData upgrade = m_charKestrel->upgradeData();
    // Missing pieces come before missing gold: the player is led to the piece's sources and the
    // gold is not tested.
    if (m_kestrelData->holdPieceItemCount() < upgrade.m_iReqPieceAmount)
        return OnClickFindKestrelPieceItem();
    if (UserManager::UserGold() < upgrade.GetUseGold())
        return CommonUI::OpenNotEnoughPrice(PRICE_TYPE::GOLD);
    NetworkManager::RequestKestrelUpgrade(m_charKestrel->UID());
}

void UIPanelCharacterInfo::OnClickKestrelEvolve()
{
    if (IsDimWarRewardKestrelInfo() || !m_charKestrel || !m_kestrelData)
        return;
    // Evolution tests gold alone, in line with RefreshPieceInfo, which offers it without regard to
    // pieces.
    if (UserManager::UserGold() < m_charKestrel->upgradeData().GetUseGold())
        return CommonUI::OpenNotEnoughPrice(PRICE_TYPE::GOLD);
    NetworkManager::RequestKestrelEvolution(m_charKestrel->UID());
}

void UIPanelCharacterInfo::OnClickFindKestrelPieceItem()
{
    if (IsDimWarRewardKestrelInfo() || !m_kestrelData)
        return;
    const auto guide = UIWindowManager::Open<UIPopupItemFind>(WindowNames::ITEM_FIND_WINDOW_NAME);
    const auto piece = ItemData::GetTableData(m_kestrelData->pieceItemID());
    // An owned hero asks for the pieces of the next step, a hero not owned for those of the
    // summon.
    const int iNeed = m_charKestrel ? m_charKestrel->upgradeData().m_iReqPieceAmount : m_kestrelData->m_iKestrelPiece;
    if (guide)
        guide->InitItemFindInfo(piece, iNeed);
}

void UIPanelCharacterInfo::OnClickExpRefinery()
{
    if (IsDimWarRewardKestrelInfo() || !m_charKestrel)
        return;
    if (const auto refinery = UIWindowManager::Open<UIPanelExpRefinery>(WindowNames::EXP_REFINERY_WINDOW_NAME))
        refinery->InitWindow(m_charKestrel);
}

} // namespace orvex
