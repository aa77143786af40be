/*
 * Runs the popup that gathers monthly, growth and attendance packages as tabs. An availability
 * test for each tab, mostly answered by UserManager, decides whether its button shows and whether
 * InitWindow may choose it. InitWindow fills the available pages and then turns on the first
 * available tab. While enabled, the popup listens to UserManager and the in-game events to hide
 * tabs that are no longer available, and refreshes the new marks on a timer. The contents draw
 * themselves; this class only starts them and hides them.
 */
#include "features/shop/UIPopupEventPackage.h"

#include "features/quests/events/UIEventAttend.h"
#include "features/shop/UIPackGrowth.h"
#include "features/shop/UIPackMonthly.h"
#include "features/shop/UIShopAttendPack.h"
#include "platform/scene/Time.h"
#include "platform/ui/Toggle.h"
#include "state/UserManager.h"
#include "state/events/InGameEventManager.h"
#include "tables/records/shops/ShopBMData.h"

namespace orvex {

REFLECT(UIPopupEventPackage, UIPopupWindowBase)
{
    FIELDS(m_compPowerTokenMonthPack, m_compMonthPack, m_compGoldMonthPack, m_compLevelGrowthPack,
           m_compMissionGrowthPack, m_compEventAttend, m_compAttendPack_1, m_compAttendPack_2,
           m_objPowerTokenMonthPackButton, m_objMonthPackButton, m_objGoldMonthPackButton, m_objLevelGrowthPackButton,
           m_objMissionGrowthPackButton, m_objEventAttendButton, m_objAttendPackButton_1, m_objAttendPackButton_2,
           m_objPowerTokenMonthPackNewMark, m_objMonthPackNewMark, m_objGoldMonthPackNewMark,
           m_objLevelGrowthPackNewMark, m_objMissionGrowthPackNewMark, m_objEventAttendNewMark,
           m_objAttendPackNewMark_1, m_objAttendPackNewMark_2, m_toggleButtons);
    METHODS(RefreshEventAttend);
}

namespace {

using enum EVENT_POPUP_CONTENT;
using PackageKind = ShopBMData::EVENT_PACKAGE_KIND;

constexpr float NewMarkSeconds = 1;
// Shop ids of the two growth packages, used for the count of claims and compared with the id an
// update carries. Each must agree with the id its tab's content holds, or the popup will not move
// on when that package ends.
constexpr int LevelGrowthPack = 101;
constexpr int MissionGrowthPack = 102;

// Lets a missing content pass as a missing node, which KeepTab accepts.
Handle<Node> NodeOf(const Handle<Component>& component)
{
    return component ? component->node() : nullptr;
}

} // namespace

// ---- Which tabs show ----

bool UIPopupEventPackage::IsMonthlyAvailable(const Handle<UIPackMonthly>& content, PackageKind kind, int& cachedId,
                                             bool (*isHeld)())
{
    if (content) {
        // Zero means not looked up yet. The table is searched once and the id kept: if the product
        // found has id 7, later calls go straight to the purchase test. If no product is found,
        // the value stays 0 and the next call searches again.
        if (cachedId == 0) {
            const auto product = ShopBMData::Find([&](const ShopBMData& row) { return row.m_ePackageKind == kind; });
            cachedId = product ? product->m_iId : 0;
        }
        if (UserManager::CheckShopBMBuyInfo(cachedId))
            return true;
    }
    return isHeld();
}

bool UIPopupEventPackage::IsMonthPackAvailable()
{
    return IsMonthlyAvailable(m_compMonthPack, PackageKind::MONTH, m_iMonthPackId, UserManager::IsAvailableMonthPack);
}

bool UIPopupEventPackage::IsGoldMonthPackAvailable()
{
    return IsMonthlyAvailable(m_compGoldMonthPack, PackageKind::GOLD_MONTH, m_iGoldMonthPackId,
                              UserManager::IsAvailableGoldMonthPack);
}

bool UIPopupEventPackage::IsPowerTokenMonthPackAvailable()
{
    return IsMonthlyAvailable(m_compPowerTokenMonthPack, PackageKind::POWER_TOKEN_MONTH, m_iPowerTokenMonthPackId,
                              UserManager::IsAvailablePowerTokenMonthPack);
}

// A tab without its content has no product to ask after: it is never chosen and marks nothing.
bool UIPopupEventPackage::IsLevelGrowthPackAvailable() const
{
    return m_compLevelGrowthPack && UserManager::IsGrowthPackAvailable(m_compLevelGrowthPack->shopBMId());
}

bool UIPopupEventPackage::IsMissionGrowthPackAvailable() const
{
    return m_compMissionGrowthPack && UserManager::IsGrowthPackAvailable(m_compMissionGrowthPack->shopBMId());
}

bool UIPopupEventPackage::IsEventAttendAvailable() const
{
    return UserManager::IsEventAttendAvailable();
}

bool UIPopupEventPackage::IsAttendPack1Available() const
{
    return m_compAttendPack_1 && UserManager::IsAttendPackAvailable(m_compAttendPack_1->shopBMId());
}

bool UIPopupEventPackage::IsAttendPack2Available() const
{
    return m_compAttendPack_2 && UserManager::IsAttendPackAvailable(m_compAttendPack_2->shopBMId());
}

// Not const, because the monthly tests may store the product id they find. A content that is not
// listed is unavailable, so InitWindow passes over it.
bool UIPopupEventPackage::IsAvailable(EVENT_POPUP_CONTENT eContent)
{
    switch (eContent) {
    case POWER_TOKEN_MONTH: return IsPowerTokenMonthPackAvailable();
    case CRYSTAL_MONTH: return IsMonthPackAvailable();
    case GOLD_MONTH: return IsGoldMonthPackAvailable();
    case LEVEL_GROWTH: return IsLevelGrowthPackAvailable();
    case MISSION_GROWTH: return IsMissionGrowthPackAvailable();
    case EVENT_ATTEND: return IsEventAttendAvailable();
    case ATTEND_PACKAGE_1: return IsAttendPack1Available();
    case ATTEND_PACKAGE_2: return IsAttendPack2Available();
    default: return false;
    }
}

// Works from fixed ids and UserManager alone, without the popup's contents, so it does not depend
// on which tabs the layout has. Each of the eight tests adds at most one: a claimable crystal
// month and two claimable growth packages give 3, however many steps wait in each.
int UIPopupEventPackage::iNewEventPackageCount()
{
    const std::array tests{
        UserManager::IsMonthPackReceivable(),
        UserManager::IsGoldMonthPackReceivable(),
        UserManager::IsPowerTokenMonthPackReceivable(),
        UserManager::IsGrowthPackReceivable(LevelGrowthPack),
        UserManager::IsGrowthPackReceivable(MissionGrowthPack),
        UserManager::IsEventAttendReceivable(),
        UserManager::IsAttendPackReceivable(UserManager::ATTEND_PACKAGE_1_SHOP_ID),
        UserManager::IsAttendPackReceivable(UserManager::ATTEND_PACKAGE_2_SHOP_ID),
    };
    return static_cast<int>(std::ranges::count(tests, true));
}

// ---- The first tab ----

void UIPopupEventPackage::InitWindow(EVENT_POPUP_CONTENT eContent)
{
    // Without toggles there is nothing to choose, and the pages are not filled either.
    if (m_toggleButtons.IsEmpty())
        return;
    // All toggles are put off first, so the one chosen below really changes from off to on, even
    // if it was the chosen one before.
    for (const auto& toggle : m_toggleButtons) {
        if (toggle && toggle->group())
            toggle->group()->SetAllTogglesOff();
    }
    FillEveryPage();
    // The content's number is also the index of its toggle, so m_toggleButtons must keep the order
    // of EVENT_POPUP_CONTENT. The search only goes upward from eContent: a later start can end
    // with no tab chosen although an earlier one is available.
    for (int content = int(eContent); content <= int(ATTEND_PACKAGE_2); ++content) {
        if (!IsAvailable(EVENT_POPUP_CONTENT(content)))
            continue;
        if (content < m_toggleButtons.Count() && m_toggleButtons[content])
            m_toggleButtons[content]->isOn(true);
        // Ends at the first available content, even if that one has no toggle.
        return;
    }
}

// The window is as tall as its tallest page, hidden ones too, so each is filled at once rather than when its tab is
// first chosen: an empty page asked for less than it would hold, and the window grew under the finger that chose it.
void UIPopupEventPackage::FillEveryPage()
{
    // Unavailable pages are skipped, as are missing contents. A page filled here is filled again
    // when its tab is chosen, so each of these calls must bear repeating.
    const auto fill = [&](EVENT_POPUP_CONTENT page, const auto& content, const auto& fillIt) {
        if (content && IsAvailable(page))
            fillIt(*content);
    };
    const auto monthly = [](UIPackMonthly& content) { content.InitPackage(); };
    // A growth page takes an id, so it is handed its own back.
    const auto growth = [](UIPackGrowth& content) { content.InitPackage(content.shopBMId()); };
    const auto attend = [](UIShopAttendPack& content) { content.InitAttendPackage(); };
    fill(POWER_TOKEN_MONTH, m_compPowerTokenMonthPack, monthly);
    fill(CRYSTAL_MONTH, m_compMonthPack, monthly);
    fill(GOLD_MONTH, m_compGoldMonthPack, monthly);
    fill(LEVEL_GROWTH, m_compLevelGrowthPack, growth);
    fill(MISSION_GROWTH, m_compMissionGrowthPack, growth);
    fill(EVENT_ATTEND, m_compEventAttend, [](UIEventAttend& content) { content.InitEventAttend(); });
    fill(ATTEND_PACKAGE_1, m_compAttendPack_1, attend);
    fill(ATTEND_PACKAGE_2, m_compAttendPack_2, attend);
}

// ---- Keeping the tabs in step ----

void UIPopupEventPackage::OnEnable()
{
    UIPopupWindowBase::OnEnable();
    // The timer first fires after a full second, so the marks are also set at once. The test keeps
    // a second enabling from starting a second timer.
    if (!IsInvoking(&UIPopupEventPackage::RefreshNewMark)) {
        RefreshNewMark();
        InvokeRepeating(&UIPopupEventPackage::RefreshNewMark, NewMarkSeconds, NewMarkSeconds);
    }
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.AddOnce(this, &UIPopupEventPackage::OnChangedIngameEvent);
    UserManager::OnUpdateGrowthPackInfo.AddOnce(this, &UIPopupEventPackage::OnUpdatedGrowthPackInfo);
    UserManager::OnUpdateMonthPackInfo.AddOnce(this, &UIPopupEventPackage::OnUpdatedMonthPackInfo);
    UserManager::OnUpdateGoldMonthPackInfo.AddOnce(this, &UIPopupEventPackage::OnUpdatedGoldMonthPackInfo);
    UserManager::OnUpdatePowerTokenMonthPackInfo.AddOnce(this, &UIPopupEventPackage::OnUpdatedPowerTokenMonthPackInfo);
    UserManager::OnUpdateAttendPack.AddOnce(this, &UIPopupEventPackage::OnUpdatedAttendPackInfo);
}

void UIPopupEventPackage::OnDisable()
{
    UIPopupWindowBase::OnDisable();
    // Each timer and listener started in OnEnable is ended here; something added there needs its
    // counterpart in this method.
    CancelInvoke(&UIPopupEventPackage::RefreshNewMark);
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.RemoveAll(this);
    UserManager::OnUpdateGrowthPackInfo.RemoveAll(this);
    UserManager::OnUpdateMonthPackInfo.RemoveAll(this);
    UserManager::OnUpdateGoldMonthPackInfo.RemoveAll(this);
    UserManager::OnUpdatePowerTokenMonthPackInfo.RemoveAll(this);
    UserManager::OnUpdateAttendPack.RemoveAll(this);
}

// Updates that came while the popup was disabled were not heard, so every tab is tested again
// here.
void UIPopupEventPackage::OnFocused()
{
    UIPopupWindowBase::OnFocused();
    OnUpdatedMonthPackInfo();
    OnUpdatedGoldMonthPackInfo();
    OnUpdatedPowerTokenMonthPackInfo();
    // An id of 0 is neither 101 nor 102: the growth tabs are shown or hidden as needed, but
    // InitWindow is not called and the player's chosen tab stays.
    OnUpdatedGrowthPackInfo(0);
    OnChangedIngameEvent();
    OnUpdatedAttendPackInfo(0);
}

// Shows or hides the button either way, but only ever hides the page: showing it is left to the
// choice of the tab. Returns isAvailable so that a caller can act on a tab that has gone.
bool UIPopupEventPackage::KeepTab(const Handle<Node>& button, const Handle<Node>& content, bool isAvailable)
{
    if (button)
        button->SetActive(isAvailable);
    if (!isAvailable && content)
        content->SetActive(false);
    return isAvailable;
}

void UIPopupEventPackage::OnUpdatedMonthPackInfo()
{
    KeepTab(m_objMonthPackButton, NodeOf(m_compMonthPack), IsMonthPackAvailable());
}

void UIPopupEventPackage::OnUpdatedGoldMonthPackInfo()
{
    KeepTab(m_objGoldMonthPackButton, NodeOf(m_compGoldMonthPack), IsGoldMonthPackAvailable());
}

void UIPopupEventPackage::OnUpdatedPowerTokenMonthPackInfo()
{
    KeepTab(m_objPowerTokenMonthPackButton, NodeOf(m_compPowerTokenMonthPack), IsPowerTokenMonthPackAvailable());
}

// When the package that changed is gone, its page has just been hidden, so InitWindow chooses
// another tab. If 101 ends, the level tab is hidden and the search starts over from
// POWER_TOKEN_MONTH; an update for 102 leaves the level tab's state to KeepTab alone.
void UIPopupEventPackage::OnUpdatedGrowthPackInfo(int iShopBMId)
{
    // KeepTab stands left of the && on purpose: it must run for each update, while the id only
    // decides whether another tab is chosen. Swapped, the button would be refreshed only for its
    // own id.
    if (!KeepTab(m_objLevelGrowthPackButton, NodeOf(m_compLevelGrowthPack), IsLevelGrowthPackAvailable()) &&
        iShopBMId == LevelGrowthPack)
        InitWindow(POWER_TOKEN_MONTH);
    if (!KeepTab(m_objMissionGrowthPackButton, NodeOf(m_compMissionGrowthPack), IsMissionGrowthPackAvailable()) &&
        iShopBMId == MissionGrowthPack)
        InitWindow(POWER_TOKEN_MONTH);
}

// Follows the growth packages' pattern: both buttons are refreshed on each update, and another tab
// is chosen only if the attendance package named by the id has gone.
void UIPopupEventPackage::OnUpdatedAttendPackInfo(int iShopBMId)
{
    if (!KeepTab(m_objAttendPackButton_1, NodeOf(m_compAttendPack_1), IsAttendPack1Available()) &&
        iShopBMId == UserManager::ATTEND_PACKAGE_1_SHOP_ID)
        InitWindow(POWER_TOKEN_MONTH);
    if (!KeepTab(m_objAttendPackButton_2, NodeOf(m_compAttendPack_2), IsAttendPack2Available()) &&
        iShopBMId == UserManager::ATTEND_PACKAGE_2_SHOP_ID)
        InitWindow(POWER_TOKEN_MONTH);
}

// Hides the page with the button when the event ends, but chooses no other tab.
void UIPopupEventPackage::OnChangedIngameEvent()
{
    KeepTab(m_objEventAttendButton, NodeOf(m_compEventAttend), IsEventAttendAvailable());
}

void UIPopupEventPackage::RefreshEventAttend()
{
    if (m_compEventAttend)
        m_compEventAttend->RefreshEventAttend();
}

// Asked every second rather than on events alone, because a claim can open just by the passing of
// time, as a monthly payment does at the end of the local day.
void UIPopupEventPackage::RefreshNewMark()
{
    // A layout may leave a mark out; it is then skipped.
    const auto mark = [](const Handle<Node>& newMark, bool isShown) {
        if (newMark)
            newMark->SetActive(isShown);
    };
    mark(m_objPowerTokenMonthPackNewMark, UserManager::IsPowerTokenMonthPackReceivable());
    mark(m_objMonthPackNewMark, UserManager::IsMonthPackReceivable());
    mark(m_objGoldMonthPackNewMark, UserManager::IsGoldMonthPackReceivable());
    // These tests ask after the product of their tab's content, and are left alone without one.
    const auto byProduct = [&](const Handle<Node>& newMark, const auto& content, bool (*isReceivable)(int)) {
        if (content)
            mark(newMark, isReceivable(content->shopBMId()));
    };
    byProduct(m_objLevelGrowthPackNewMark, m_compLevelGrowthPack, &UserManager::IsGrowthPackReceivable);
    byProduct(m_objMissionGrowthPackNewMark, m_compMissionGrowthPack, &UserManager::IsGrowthPackReceivable);
    mark(m_objEventAttendNewMark, UserManager::IsEventAttendReceivable());
    byProduct(m_objAttendPackNewMark_1, m_compAttendPack_1, &UserManager::IsAttendPackReceivable);
    byProduct(m_objAttendPackNewMark_2, m_compAttendPack_2, &UserManager::IsAttendPackReceivable);
}

} // namespace orvex
