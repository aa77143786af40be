/*
 * Opens one tooltip window for either an item or an orb and fills it. The static openers check
 * their input, open the window and pass the subject to one of the two InitItemTooltip overloads.
 * Each overload first drops the earlier subject, so at most one of m_itemData and m_orbData is set
 * afterwards. The item path goes on to compare the held amount with the needed one and to lay out
 * the owned heroes that use the item, which ShowKestrelIcon reads from m_itemData.
 */
#include "screens/items/UIPopupItemTooltip.h"

#include "foundation/ColorSetData.h"
#include "foundation/StringData.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/orbs/UIPanelOrbDetailInfo.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/items/OrbData.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

REFLECT(UIPopupItemTooltip, UIPopupWindowBase)
{
    FIELDS(m_objItem, m_objOrb, m_compOrbInfo, m_txtTitle, m_txtDesc, m_txtAmount, m_compItemIcon, m_gridKestrelIcon,
           m_scrollBar);
    METHODS(OnClickClose);
}

namespace {

constexpr int NoAmount = -1;
constexpr auto HeroCardBackground = "010_Bundles/Icon/FaceKestrelBG/thumb_kestrel_bg";

const FrameStep restoreDefaults(Phase::Shutdown, "item tooltip", &UIPopupItemTooltip::RestoreDefaults);

/// The hero that a piece makes: the one its craft data names, or else the one whose piece it is in the hero table,
/// since the piece items of the tables name no hero of their own.
int PieceHeroId(const ItemData& piece)
{
    // A swap id without a hero row falls through to the lookup by piece id; 0 comes back when that
    // finds no hero either.
    if (KestrelData::GetTableData(piece.m_craftData.m_iSwapID))
        return piece.m_craftData.m_iSwapID;
    const Ref<const KestrelData> hero = ItemData::GetPieceKestrelData(piece.TID);
    return hero ? hero->TID : 0;
}

} // namespace

void UIPopupItemTooltip::RestoreDefaults()
{
    s_currentToolTip = nullptr;
}

void UIPopupItemTooltip::OpenItemTooltip(const Ref<const ItemData>& itemData, int iNeedAmount)
{
    // Checked before the window is opened, so a null item leaves the screen as it is instead of
    // showing an empty popup.
    if (!itemData)
        return;
    s_currentToolTip = UIWindowManager::Open<UIPopupItemTooltip>(POPUP_ITEM_TOOLTIP);
    if (s_currentToolTip)
        s_currentToolTip->InitItemTooltip(itemData, iNeedAmount);
}

void UIPopupItemTooltip::OpenOrbTooltip(int iOrbTableID)
{
    // Ids below 1 skip the table and take the same early return as an id that has no row.
    const Ref<const OrbData> orb = iOrbTableID >= 1 ? OrbData::GetTableData(iOrbTableID) : nullptr;
    if (!orb)
        return;
    s_currentToolTip = UIWindowManager::Open<UIPopupItemTooltip>(POPUP_ITEM_TOOLTIP);
    if (s_currentToolTip)
        s_currentToolTip->InitItemTooltip(orb);
}

void UIPopupItemTooltip::ClearTooltip()
{
    m_itemData = nullptr;
    m_orbData = nullptr;
}

void UIPopupItemTooltip::InitItemTooltip(const Ref<const ItemData>& itemData, int iNeedAmount)
{
    if (!itemData)
        return;
    ClearTooltip();
    m_objItem->SetActive(true);
    m_objOrb->SetActive(false);
    // Stored before ShowKestrelIcon runs below, since that method takes its item from this field.
    m_itemData = itemData;
    m_txtTitle->text(StringData::GetLocalizedString(itemData->m_szName));

    const int held = UserManager::GetItemCount(itemData->TID);
    // A negative amount is the icon's way of showing none.
    m_compItemIcon->InitItemData(itemData, NoAmount);

    // The caller's amount stands unless the item is a hero piece. Then an owned hero's
    // needPieceAmount replaces it, or the table's m_iKestrelPiece if the hero is not owned. Called
    // with 5 for a piece whose unowned hero costs 30, the tooltip asks for 30; if no hero is found
    // at all, it stays at 5.
    int need = iNeedAmount;
    if (itemData->m_eItemType == ItemData::TYPE::KESTREL_PIECE) {
        const int heroId = PieceHeroId(*itemData);
        if (const Ref<Character> owned = UserManager::GetCharacterID(heroId))
            need = owned->needPieceAmount();
        else if (const Ref<const KestrelData> hero = KestrelData::GetTableData(heroId))
            need = hero->m_iKestrelPiece;
    }
    // Without a need of at least 1 only the held count is shown. Otherwise the label reads
    // held/need: 12 of 30 takes the cAmountNotEnough colour, while 30 of 30 already counts as
    // enough.
    if (need < 1) {
        m_txtAmount->text(StringData::FormatItemCount(held));
    } else {
        const std::string colorSet = held >= need ? "cAmountEnough" : "cAmountNotEnough";
        m_txtAmount->text(
            Format("{0}/<color=#ffffff>{1}</color>", ColorSetData::FormatStringWithColorTag(colorSet, held), need));
    }
    m_txtDesc->text(StringData::GetLocalizedString(itemData->m_szDesc));
    ShowKestrelIcon();
}

void UIPopupItemTooltip::InitItemTooltip(const Ref<const OrbData>& orbInfo)
{
    if (!orbInfo)
        return;
    ClearTooltip();
    m_objItem->SetActive(false);
    m_objOrb->SetActive(true);
    m_orbData = orbInfo;
    // Icon and title serve both layouts and are rewritten here. The detail panel gets the table
    // row alone, so it shows the orb without treating it as an owned one.
    m_compItemIcon->InitOrbItem(orbInfo);
    m_compOrbInfo->InitOrbDetailInfo(orbInfo);
    m_txtTitle->text(StringData::GetLocalizedString(orbInfo->m_szName));
}

void UIPopupItemTooltip::ShowKestrelIcon()
{
    // Emptied before the item check, so a call without an item still removes the earlier cards.
    m_gridKestrelIcon->ClearItems();
    if (!m_itemData)
        return;
    const auto addCard = [this](const Ref<Character>& hero) {
        if (const auto card = m_gridKestrelIcon->CreateItem<UIKestrelIcon>()) {
            card->propertyBGPath = HeroCardBackground;
            card->InitKestrel(hero);
            card->SetClickEvent({this, &UIPopupItemTooltip::OnClickKestrelIcon});
        }
    };
    const bool isPiece = m_itemData->m_eItemType == ItemData::TYPE::KESTREL_PIECE;
    for (const auto& [uid, hero] : UserManager::userKestrels()) {
        if (!hero)
            continue;
        if (isPiece) {
            // A piece belongs to one hero, so the first match leaves the whole method, past the
            // scroll reset below. Other items go through all owned heroes and add a card for each
            // one that can use them.
            if (hero->charID() == PieceHeroId(*m_itemData))
                return addCard(hero);
        } else if (hero->IsEquipUpgradeUseItem(m_itemData) || hero->IsSkillUpgradeUseItem(m_itemData)) {
            addCard(hero);
        }
    }
    StartRoutine(CoResetScroll());
}

Routine UIPopupItemTooltip::CoResetScroll()
{
    // Two frame ends pass before the bar is set, which gives the newly created cards time to be
    // laid out; a value set at once could be overridden by that layout.
    co_await EndOfFrame();
    co_await EndOfFrame();
    m_scrollBar->value(1);
}

void UIPopupItemTooltip::OnClickKestrelIcon(int64_t) {}

} // namespace orvex
