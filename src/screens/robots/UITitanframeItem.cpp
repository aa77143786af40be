/*
 * Drives a robot's card: icon, collection progress, buttons and selection mark. InitTitanframeItem
 * clears the card, looks up the table row and the player's record, derives the state from the
 * record and the Kestrel count, and lets SetButton show it. UserManager::onItemUpdated sends the
 * card down the same path again. The selected id is static and shared between cards: a click
 * changes it, and the event raised then lets each selectable card update its own mark.
 */
#include "screens/robots/UITitanframeItem.h"

#include "foundation/ColorSetData.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/robots/UIPanelTitanframe.h"
#include "state/UserManager.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/robots/TitanframeOpenData.h"
#include "ui/UINewIcon.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UITitanframeItem, Component)
{
    FIELDS(m_compTitanframeSprite, m_objGetButton, m_txtGet, m_objEquipButton, m_txtEquip, m_txtCount,
           m_sliderKestrelCount, m_objNewIcon, m_bSelectable, m_objSelected);
    METHODS(OnClickIcon, OnClickGet);
}

int UITitanframeItem::s_iSelectedItemID = 0;

namespace {

using State = TitanframeInfo::STATE;

const FrameStep restoreDefaults(Phase::Shutdown, "robot collection selection", &UITitanframeItem::RestoreDefaults);

} // namespace

void UITitanframeItem::RestoreDefaults()
{
    // Set directly, so unlike SelectedItemID this raises no event.
    s_iSelectedItemID = 0;
}

void UITitanframeItem::SelectedItemID(int id)
{
    // The exchange stores the new id and returns the old one, so listeners already see the new
    // value, and selecting 5 while 5 is selected raises nothing.
    if (std::exchange(s_iSelectedItemID, id) != id)
        s_onSelectItem.Raise(id);
}

void UITitanframeItem::OnCreate()
{
    if (m_bSelectable)
        s_onSelectItem.Add(this, &UITitanframeItem::OnSelectedItem);
    UserManager::onItemUpdated.Add(this, &UITitanframeItem::RefreshTitanframeItem);
}

void UITitanframeItem::OnDestroy()
{
    // Both events hold this card as a listener and would go on calling it after its destruction.
    s_onSelectItem.RemoveAll(this);
    UserManager::onItemUpdated.RemoveAll(this);
    ClearData();
}

void UITitanframeItem::ClearData()
{
    m_iCount = m_iMaxCount = 0;
    m_iTitanframeId = 0;
    m_TitanframeInfo = nullptr;
    m_TitanframeData = nullptr;
    if (m_compTitanframeSprite)
        m_compTitanframeSprite->RestoreDefaultSprite();
    m_OnClickTitanframeIcon = {};
}

void UITitanframeItem::InitTitanframeItem(int iTitanframeId, OnClickTitanframeIcon onClick)
{
    ClearData();
    if (iTitanframeId < 0)
        return;
    m_TitanframeData = TitanframeData::GetTableData(iTitanframeId);
    m_TitanframeInfo = UserManager::GetUserTitanframeInfo(iTitanframeId);
    if (!m_TitanframeData || !m_TitanframeInfo)
        return;

    m_compTitanframeSprite->SetSpriteAsync(m_TitanframeData->m_szIconPath);
    // Set only once both lookups have succeeded; until then the card keeps id 0 and no callback,
    // and can't show as selected.
    m_iTitanframeId = iTitanframeId;
    m_OnClickTitanframeIcon = std::move(onClick);

    State eState = m_TitanframeInfo->m_eState;
    // READY and EQUIPPED stand as recorded. Any other state is worked out anew, so a robot
    // recorded as FINISH_COLLECT can fall back to PROGRESS. The check also fills the slider and
    // the count text, which the two kept states don't need because their slider is hidden.
    if (eState != State::READY && eState != State::EQUIPPED)
        eState = CheckTitanframeOpen(iTitanframeId) ? State::FINISH_COLLECT : State::PROGRESS;
    SetButton(eState);
    // Reads the record after SetButton has written the derived state to it; placed earlier, the
    // mark would lag one refresh behind.
    m_objNewIcon->SetActive(m_TitanframeInfo->m_eState == State::FINISH_COLLECT);
    // A card filled after the selection was made has missed the event, so it applies the current
    // id itself.
    OnSelectedItem(s_iSelectedItemID);
    // Comes last because it overrides what the steps above have shown.
    if (UserManager::IsVisitOtherUser())
        SetupVisitOtherUser(true);
}

void UITitanframeItem::RefreshTitanframeItem()
{
    // The callback goes by value, so this call's copy survives ClearData, which empties the
    // member.
    InitTitanframeItem(m_iTitanframeId, m_OnClickTitanframeIcon);
}

bool UITitanframeItem::CheckTitanframeOpen(int iTitanframeId)
{
    const auto openData = TitanframeOpenData::GetTableData(iTitanframeId);
    m_iMaxCount = openData ? openData->m_lstNeedKestrelIds.Count() : 0;
    m_iCount = TitanframeOpenData::GetUserNeedKestrelCount(iTitanframeId);
    m_sliderKestrelCount->maxValue(float(m_iMaxCount));
    m_sliderKestrelCount->value(float(m_iCount));
    // With 3 owned of 5 needed the text reads 3/5, the 3 in the colour for too few, and the result
    // is false.
    const bool isEnough = m_iCount >= m_iMaxCount;
    const auto owned =
        ColorSetData::FormatStringWithColorTag(isEnough ? "cAmountEnough" : "cAmountNotEnough", m_iCount);
    m_txtCount->text(Format("{0}/{1}", owned, m_iMaxCount));
    return isEnough;
}

void UITitanframeItem::SetButton(State eState)
{
    m_sliderKestrelCount->node()->SetActive(true);
    SetEquipButton();
    // Switches the get button off, so it has to run before the FINISH_COLLECT branch switches it
    // on.
    SetGetButton();
    if (eState == State::READY || eState == State::EQUIPPED)
        SetTitanframeReady();
    else if (eState == State::FINISH_COLLECT)
        m_objGetButton->SetActive(true);
    if (m_TitanframeInfo->m_eState != eState)
        m_TitanframeInfo->SetTitanframeState(eState);
}

void UITitanframeItem::SetEquipButton()
{
    // Nothing told which robot was equipped: the equipped one carries the mark, which a visit hides again.
    m_objEquipButton->SetActive(m_TitanframeInfo && m_TitanframeInfo->m_eState == State::EQUIPPED);
    m_txtEquip->text(StringData::GetLocalizedString("장착 중"));
}

void UITitanframeItem::SetGetButton()
{
    m_objGetButton->SetActive(false);
    m_txtGet->text(StringData::GetLocalizedString("소환 가능"));
}

void UITitanframeItem::SetTitanframeReady()
{
    m_txtGet->node()->SetActive(false);
    m_objGetButton->SetActive(false);
    m_sliderKestrelCount->node()->SetActive(false);
}

void UITitanframeItem::OnClickIcon()
{
    if (m_OnClickTitanframeIcon)
        m_OnClickTitanframeIcon(m_iTitanframeId);
    if (m_bSelectable)
        SelectedItemID(m_iTitanframeId);
}

void UITitanframeItem::OnSelectedItem(int iTitanframeId)
{
    // An empty card has id 0, and so does an empty selection; without the first test each empty
    // card would look selected.
    if (m_bSelectable && m_objSelected)
        m_objSelected->SetActive(m_iTitanframeId != 0 && iTitanframeId == m_iTitanframeId);
}

// The card's button went straight to the gold check and the request, so it spent the robot's price without showing
// it; it now selects its robot and asks as the panel's Awaken does.
void UITitanframeItem::OnClickGet()
{
    // Selecting comes first, because the panel summons its own selected robot. The comparison
    // below then makes sure that this is the card's robot.
    OnClickIcon();
    const auto panel = UIWindowManager::Find<UIPanelTitanframe>(WindowNames::TITANFRAME_WINDOW_NAME);
    if (panel && panel->SelectedTitanframeId() == m_iTitanframeId)
        panel->OnClickSummon();
}

void UITitanframeItem::CheckActivePrice()
{
    if (!m_TitanframeInfo || !m_TitanframeInfo->m_TitanframeOpenData)
        return;
    // Gold equal to the price is enough: 100 against a price of 100 goes on to the request.
    if (UserManager::UserGold().Value() < m_TitanframeInfo->m_TitanframeOpenData->m_iActivatePrice)
        return CommonUI::OpenNotEnoughPrice(PRICE_TYPE::GOLD);
    NetworkManager::RequestGetTitanframe(m_iTitanframeId);
}

void UITitanframeItem::SetupVisitOtherUser(bool bVisit)
{
    // False restores nothing; the marks return when the card is next filled outside a visit.
    if (!bVisit)
        return;
    m_objNewIcon->SetActive(false);
    UINewIcon::HideAll();
    m_objEquipButton->SetActive(false);
    const bool isOwned = m_TitanframeInfo && m_TitanframeInfo->IsOwned();
    // Replaces SetButton's choice: during a visit the progress shows only for robots not owned.
    m_sliderKestrelCount->node()->SetActive(!isOwned);
}

} // namespace orvex
