/*
 * Builds the rift entrance screen: cards for the previous, the current and the announced rifts,
 * with a running countdown. The screen listens to DimRiftManager's onUpdateRiftInfo and rebuilds
 * its grid from what the manager holds, keeping the current rift's card in currRiftItem for the
 * tutorial and for opening the lobby. A card keeps its rift record and recomputes the countdown on
 * fixed updates. When the time of a current or announced rift runs out, the card asks for a
 * refresh, and the answer makes the manager look for new rifts.
 */
#include "features/pvp/UIPanelDimRiftSelect.h"

#include "battle/stage/tutorial/TutorialLobby.h"
#include "features/pvp/UIPanelDimRiftLobby.h"
#include "features/pvp/UIPopupDimRiftReward.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/HubServices.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/Places.h"
#include "ui/UIGridRoot.h"
#include "ui/UINewIcon.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIPanelWithDimRiftEnergy, UIFocusWindow) {}

REFLECT(UIPanelDimRiftSelectItem, Component)
{
    FIELDS(m_txtDimRiftTitle, m_sprDifRiftImage, m_txtDimRiftRemainTime, m_objDimRiftEndText, m_objDimRiftReserveText,
           m_objDimRiftRemainTimeEndText, m_objDimRiftDisable, m_objEnterDimRiftButton, m_objDimRiftInfoButton,
           m_objLockButton, m_objNewIcon);
    METHODS(OnClickEnter, OnClickShowInfo);
}

REFLECT(UIPanelDimRiftSelect, UIPanelWithDimRiftEnergy)
{
    FIELDS(m_gridRiftItemRoot, m_objEmpty);
    METHODS(OnClickDimRiftShop);
}

namespace {

constexpr auto RefreshInfoText = "STRING_CODE_D_RIFT_REFRESH_INFO";

// The null test comes first, so callers may pass an empty handle.
bool IsReady(const Handle<DimRiftManager>& rift)
{
    return rift && rift->IsInitialized();
}

} // namespace

// ---- A card ----

void UIPanelDimRiftSelectItem::InitDimRiftItem(const Ref<const DimRiftData>& riftData)
{
    if (!riftData)
        return;
    m_riftData = riftData;
    // The question belongs to the record shown, so a card that is given a rift again may ask once
    // more.
    m_bAskedForRefresh = false;
    // A reserved rift is never counted as ended here, which keeps the announced, running and ended
    // states apart.
    const bool announced = riftData->IsReserved();
    const bool ended = !announced && riftData->IsEnd();
    m_objDimRiftEndText->SetActive(!announced);
    m_objDimRiftReserveText->SetActive(announced);
    m_txtDimRiftRemainTime->SetActive(!ended);
    m_objDimRiftRemainTimeEndText->SetActive(ended);
    // A running rift has both flags false, so the cover, the info button and the lock are hidden
    // while the countdown and the enter button are shown.
    m_objDimRiftDisable->SetActive(announced || ended);
    m_objEnterDimRiftButton->SetActive(!ended);
    m_objDimRiftInfoButton->SetActive(ended);
    m_objLockButton->SetActive(announced);
    m_txtDimRiftTitle->text(StringData::GetLocalizedString(riftData->m_szName));
    if (!riftData->m_szRewardIconPath.empty())
        m_sprDifRiftImage->SetSpriteAsync(riftData->m_szRewardIconPath);
    // Fills the countdown now instead of leaving the old text until the next fixed update.
    UpdateRemainTime();
}

void UIPanelDimRiftSelectItem::InitDimRiftItem(const Ref<DimRiftManager::RiftInfo>& riftInfo)
{
    if (riftInfo)
        InitDimRiftItem(riftInfo->RiftData());
}

void UIPanelDimRiftSelectItem::InitDimRiftItem(DimRiftManager& manager)
{
    InitDimRiftItem(manager.CurrRiftData());
}

void UIPanelDimRiftSelectItem::RefreshNewIcon()
{
    m_objNewIcon->RefreshDimRiftNew();
}

// Opens the lobby for a rift that has not ended, and also for an ended one if the manager holds a
// previous rift with data. An ended rift without such a previous one means that the card is out of
// date, so the player is asked to refresh.
void UIPanelDimRiftSelectItem::OnClickEnter()
{
    const auto rift = DimRiftManager::Instance();
    if (!DimRiftManager::IsDimRiftAvailable() || !IsReady(rift) || !m_riftData)
        return;
    const auto& previous = rift->PrevRiftInfo();
    if (!m_riftData->IsEnd() || (previous && previous->RiftData())) {
        if (const auto lobby = UIWindowManager::Open<UIPanelDimRiftLobby>(WindowNames::DIM_RIFT_LOBBY_WINDOW_NAME))
            lobby->InitDimRiftLobby();
        return;
    }
    AskForRefresh();
}

void UIPanelDimRiftSelectItem::OnClickShowInfo()
{
    const auto rift = DimRiftManager::Instance();
    if (!DimRiftManager::IsDimRiftAvailable() || !IsReady(rift) || !m_riftData)
        return;
    if (const auto popup = UIWindowManager::Open<UIPopupDimRiftReward>(WindowNames::DIM_RIFT_REWARD_POPUP_NAME))
        popup->InitPrevRiftRewardInfo(rift->PrevRiftInfo(), false);
}

void UIPanelDimRiftSelectItem::AskForRefresh()
{
    GlobalTopUI::OpenOkPopUp(RefreshInfoText, {this, &UIPanelDimRiftSelectItem::DropRiftAndRefresh});
}

// Runs when the refresh popup is answered. Emptying the record stops the countdown and makes both
// click handlers return early until InitDimRiftItem supplies a rift again.
void UIPanelDimRiftSelectItem::DropRiftAndRefresh()
{
    m_riftData = nullptr;
    DimRiftManager::Instance()->RefreshNewRift();
}

// Counts to the start of an announced rift or to the end of a running one. The fraction is cut off
// and a result below 1 becomes -1, so 1.9 gives 1 and 0.9 gives -1; 0 is never returned.
int UIPanelDimRiftSelectItem::RemainSeconds(const DimRiftData& riftData)
{
    float seconds = -1;
    if (riftData.IsReserved())
        seconds = VornDefines::GetRemainTime(riftData.m_startTime);
    else if (!riftData.IsEnd())
        seconds = VornDefines::GetRemainTime(riftData.m_endTime);
    const int whole = Math::TruncateToInt(seconds);
    return whole < 1 ? -1 : whole;
}

void UIPanelDimRiftSelectItem::OnFixedUpdate()
{
    UpdateRemainTime();
}

void UIPanelDimRiftSelectItem::UpdateRemainTime()
{
    // Fixed updates may run while there is no manager; the handle then stays null and IsReady ends
    // the method.
    const auto rift = DimRiftManager::IsInstantiated() ? DimRiftManager::Instance() : nullptr;
    if (!m_riftData || DimRiftManager::IsDimRiftWaitForInit() || !IsReady(rift))
        return;
    const int seconds = RemainSeconds(*m_riftData);
    m_txtDimRiftRemainTime->text(StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::DD_HH_MM_SS));
    if (seconds != -1)
        return;
    // A previous rift's card also stands at -1 but has nothing to refresh, so the question needs a
    // rift that the manager still holds as current or announced under the same TID. The flag is
    // set only when that test passes.
    const int id = m_riftData->TID;
    const bool isCurrent = rift->CurrRiftData() && rift->CurrRiftData()->TID == id;
    const bool isAnnounced = rift->ListReservedRiftInfo().Exists(
        [id](const Ref<DimRiftManager::RiftInfo>& info) { return info->RiftData() && info->RiftData()->TID == id; });
    // The one question stands until it is answered.
    if ((isCurrent || isAnnounced) && !std::exchange(m_bAskedForRefresh, true))
        AskForRefresh();
}

// ---- The screen ----

void UIPanelDimRiftSelect::OnCreate()
{
    UIPanelWithDimRiftEnergy::OnCreate();
    if (const auto rift = DimRiftManager::Instance())
        rift->onUpdateRiftInfo.Add(this, &UIPanelDimRiftSelect::OnChangedRiftInfo);
}

void UIPanelDimRiftSelect::OnDestroy()
{
    if (DimRiftManager::IsInstantiated())
        DimRiftManager::Instance()->onUpdateRiftInfo.Remove(this, &UIPanelDimRiftSelect::OnChangedRiftInfo);
    UIPanelWithDimRiftEnergy::OnDestroy();
}

void UIPanelDimRiftSelect::OnFocused()
{
    UIPanelWithDimRiftEnergy::OnFocused();
    HubServices::SetPanelTitle("차원균열");
    if (const auto rift = DimRiftManager::Instance(); IsReady(rift))
        rift->CheckDailyPEnergyReceive();
}

// While the manager waits for its setup, a popup leads to closing the screen. Otherwise the grid
// is filled at once from what the manager already holds, and a later onUpdateRiftInfo rebuilds it.
// OpenCurrentRift comes last because it needs the card created by that filling.
void UIPanelDimRiftSelect::InitDimRiftSelect(bool bOpenCurrRift)
{
    if (DimRiftManager::IsDimRiftWaitForInit()) {
        GlobalTopUI::OpenOkPopUp("STRING_ERROR_RC_DIM_RIFT_INIT_TIME", {this, &UIPanelDimRiftSelect::OnClickClose});
        return;
    }
    const auto rift = DimRiftManager::Instance();
    if (!rift)
        return;
    rift->RequestBasicInfo();
    OnChangedRiftInfo(*rift);
    if (bOpenCurrRift)
        OpenCurrentRift();
}

void UIPanelDimRiftSelect::ClearList()
{
    m_gridRiftItemRoot->ClearItems();
    // The handle must not outlast the cleared cards, since other methods take it as proof of a
    // current rift.
    currRiftItem = nullptr;
}

void UIPanelDimRiftSelect::OnChangedRiftInfo(DimRiftManager& manager)
{
    if (!m_gridRiftItemRoot)
        return;
    // Until the lobby tutorial is finished, a grid that already has the current rift's card is
    // left alone, so an update cannot replace that card under a tutorial step.
    if (!TutorialLobby::s_bLobbyTutorialFinished && m_gridRiftItemRoot->itemCount() > 0 && currRiftItem)
        return;
    ClearList();
    if (const auto& previous = manager.PrevRiftInfo()) {
        if (const auto card = m_gridRiftItemRoot->CreateItem<UIPanelDimRiftSelectItem>())
            card->InitDimRiftItem(previous);
    }
    if (manager.CurrRiftData()) {
        currRiftItem = m_gridRiftItemRoot->CreateItem<UIPanelDimRiftSelectItem>();
        if (currRiftItem) {
            currRiftItem->InitDimRiftItem(manager);
            currRiftItem->RefreshNewIcon();
        }
    }
    for (const auto& announced : manager.ListReservedRiftInfo()) {
        // An entry without data, or one that is no longer reserved, gets no card.
        if (!announced->RiftData() || !announced->RiftData()->IsReserved())
            continue;
        if (const auto card = m_gridRiftItemRoot->CreateItem<UIPanelDimRiftSelectItem>())
            card->InitDimRiftItem(announced);
    }
    m_objEmpty->SetActive(m_gridRiftItemRoot->itemCount() == 0);
    // Must follow the rebuilding, because the kind of tutorial depends on whether a current card
    // was created.
    SetTutorial();
}

void UIPanelDimRiftSelect::OpenCurrentRift()
{
    if (currRiftItem)
        currRiftItem->OnClickEnter();
}

// Does more than count: it moves the current rift's card to the front and scrolls back to the
// start. Without a current card it returns 0 even if other cards are shown; with one, the number
// covers the whole grid.
int UIPanelDimRiftSelect::GetRiftCount()
{
    if (!m_gridRiftItemRoot || !currRiftItem)
        return 0;
    currRiftItem->node()->SetAsFirstSibling();
    m_gridRiftItemRoot->ResetScrollPosition();
    return m_gridRiftItemRoot->itemCount();
}

void UIPanelDimRiftSelect::SetTutorial()
{
    const auto rift = DimRiftManager::Instance();
    if (!HubServices::IsLive() || !TutorialLobby::s_bLobbyTutorialFinished || !IsReady(rift))
        return;
    const TUTORIAL_KIND kind = currRiftItem ? TUTORIAL_KIND::DIM_RIFT_SELECT : TUTORIAL_KIND::DIM_RIFT_NO_RIFT;
    if (!UserManager::DidTutorialKind(kind))
        HubServices::SetTutorialLobby(kind);
}

void UIPanelDimRiftSelect::OnClickDimRiftShop()
{
    if (!DimRiftManager::IsDimRiftLevelAvailable()) {
        GlobalTopUI::OpenOkPopUp(
            PopupText::Finished(StringData::GetUserLevelLimit(VornDefines::DIM_RIFT_LIMIT_USER_LEVEL)));
        return;
    }
    Places::OpenItemShop(SHOP_MODE::DIM_RIFT);
}

} // namespace orvex
