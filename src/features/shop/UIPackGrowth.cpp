/*
 * Shows one growth package as a grid of steps and sends the player's claim and purchase requests.
 * InitPackage is the centre: it reads the product, makes a row for each matching step in
 * UserManager's shared list and adds up the crystals for the guide. It runs when the tab is chosen
 * and when UserManager announces a change to this package. A claim or a confirmed purchase only
 * sends a request, so the rows stay as they are until InitPackage runs again. The price can also
 * be redrawn alone, through StorePrice, while the page is enabled.
 */
#include "features/shop/UIPackGrowth.h"

#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "state/Packages.h"
#include "state/UserManager.h"
#include "tables/records/shops/GrowthPackageData.h"
#include "tables/records/shops/ShopBMData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "ui/UIGridRoot.h"
#include "ui/UILocalizedText.h"
#include "ui/common/CommonUI.h"
#include "ui/common/StorePrice.h"

namespace orvex {

REFLECT(UIPackGrowthItem, Component)
{
    FIELDS(m_objRecvButton, m_txtDescRecvButton, m_txtRewardAmountRecvButton, m_objBlockRecvButton,
           m_txtDescBlockRecvButton, m_txtRewardAmountBlockRecvButton, m_objReceived, m_txtDescReceived,
           m_txtRewardAmountReceived, m_imgRewardIcon);
    METHODS(OnClickReceive);
}

REFLECT(UIPackGrowth, Component)
{
    // No method of the class assigns m_iShopBMId; it is a reflected field, and each product
    // lookup, step filter and request below starts from it.
    FIELDS(m_iShopBMId, m_objGrowthPackage, m_objBlockPackage, m_toggleButton, m_txtToggleOn, m_txtToggleOff,
           m_txtProductName, m_txtProductDesc, m_txtProductLimit, m_objPurchaseButton, m_objBlockPurchaseButton,
           m_txtProductPrice, m_gridRoot, m_objLevelPackGuide, m_txtGuideTitle, m_txtAvailalbeAmount,
           m_txtExpectAmount);
    METHODS(OnChangedTab, OnClickPurchase);
}

namespace {

using STATE = GrowthPackInfo::STATE;
using PackageKind = ShopBMData::EVENT_PACKAGE_KIND;

} // namespace

// ---- A step ----

void UIPackGrowthItem::SetStepText(const std::string& text)
{
    // The labels of all three states get the text, so _SetStatus can switch between the states
    // without writing any.
    for (const auto& label : {m_txtDescRecvButton, m_txtDescBlockRecvButton, m_txtDescReceived})
        label->text(text);
}

// Fills the row from one step and keeps references to the step and its table row for the later
// claim. A null step leaves the row as it was.
void UIPackGrowthItem::InitItem(const Ref<GrowthPackInfo>& growPackInfo)
{
    if (!growPackInfo)
        return;
    m_iShopBMId = growPackInfo->m_iId;
    m_growPackInfo = growPackInfo;
    m_growPackData = growPackInfo->m_growthPackData;
    // The goal is read in two ways: for a level package it is the level itself, otherwise it is
    // the key of a MapAdventureData row. If that row does not exist, the step text is left
    // unchanged.
    const int goal = m_growPackData->m_iParam;
    if (growPackInfo->_IsLevelGrowthPack) {
        SetStepText(StringData::FormatLocalizedString("STRING_CODE_GROWTH_PACKAGE_LEVEL", goal));
    } else if (const auto stage = MapAdventureData::GetTableData(goal)) {
        SetStepText(StringData::FormatLocalizedString("STRING_CODE_GROWTH_PACKAGE_MISSION", stage->m_iArea,
                                                      stage->m_iStage,
                                                      StringData::GetTextMissionDifficulty(DIFFICULTY::NORMAL, false)));
    }
    m_imgRewardIcon->sprite(VornDefines::GetMoneySprite(PRICE_TYPE::CRYSTAL));
    for (const auto& label : {m_txtRewardAmountRecvButton, m_txtRewardAmountBlockRecvButton, m_txtRewardAmountReceived})
        label->text(std::to_string(growPackInfo->m_iGemAmount));
    _SetStatus(int(growPackInfo->GetState()));
}

// Switches two nodes and leaves m_objRecvButton alone: PROGRESS shows the blocked one, RECEIVED
// the received one, and COMPLETE hides both. Any other value keeps what the last call set.
void UIPackGrowthItem::_SetStatus(int eState)
{
    switch (STATE(eState)) {
    case STATE::PROGRESS:
        m_objBlockRecvButton->SetActive(true);
        m_objReceived->SetActive(false);
        break;
    case STATE::COMPLETE:
        m_objBlockRecvButton->SetActive(false);
        m_objReceived->SetActive(false);
        break;
    case STATE::RECEIVED:
        m_objBlockRecvButton->SetActive(false);
        m_objReceived->SetActive(true);
        break;
    default: break;
    }
}

void UIPackGrowthItem::OnClickReceive()
{
    if (m_growPackInfo && UserManager::IsGrowthPackParamValid(m_growPackInfo, true))
        OnConfirmReceiveReward();
}

// The goal goes along with the shop id because the steps of a package share that id; the goal
// tells which of them is claimed.
void UIPackGrowthItem::OnConfirmReceiveReward()
{
    if (m_growPackData)
        NetworkManager::RequestReceiveGrowthPackageReward(m_iShopBMId, m_growPackData->m_iParam);
}

// ---- The package ----

void UIPackGrowth::OnCreate()
{
    // Listens from creation to destruction, not just while enabled, so a page whose tab is not
    // chosen still follows changes to its steps.
    UserManager::OnUpdateGrowthPackInfo.Add(this, &UIPackGrowth::_OnUpdatePackageInfo);
}

void UIPackGrowth::OnDestroy()
{
    UserManager::OnUpdateGrowthPackInfo.RemoveAll(this);
}

void UIPackGrowth::OnEnable()
{
    // Mended: a page built before the store's product list arrived kept its buy button empty until built again.
    StorePrice::Follow({this, &UIPackGrowth::ShowPrice});
}

void UIPackGrowth::OnDisable()
{
    StorePrice::Unfollow(this);
}

// Looks the product up afresh, so it does not depend on InitPackage having run; without a product
// the label keeps its text.
void UIPackGrowth::ShowPrice()
{
    if (const auto product = ShopBMData::GetTableData(m_iShopBMId))
        StorePrice::Show(*m_txtProductPrice, *product);
}

void UIPackGrowth::_OnUpdatePackageInfo(int iShopBMId)
{
    if (iShopBMId == m_iShopBMId)
        InitPackage(iShopBMId);
}

void UIPackGrowth::OnChangedTab(bool isOn)
{
    m_objGrowthPackage->SetActive(isOn);
    if (isOn)
        InitPackage(m_iShopBMId);
    m_txtToggleOn->SetActive(isOn);
    m_txtToggleOff->SetActive(!isOn);
}

// The argument only stops the call when negative; the package drawn is the one in m_iShopBMId,
// which callers here pass anyway. Safe to repeat, as the rows are rebuilt each time.
void UIPackGrowth::InitPackage(int iShopBMId)
{
    if (iShopBMId < 0)
        return;
    // Cleared before the product is looked up: an unknown product leaves an empty grid, while a
    // negative id leaves the old rows standing.
    m_gridRoot->ClearItems();
    const auto product = ShopBMData::GetTableData(m_iShopBMId);
    if (!product)
        return;
    TextEx::SetLocalizedText(m_txtProductName, product->m_szName);
    if (product->m_ePackageKind == PackageKind::LEVEL)
        TextEx::SetLocalizedText(m_txtProductDesc, "ShopBM_Level");
    else if (product->m_ePackageKind == PackageKind::MISSION)
        TextEx::SetLocalizedText(m_txtProductDesc, "ShopBM_Mission");
    TextEx::SetLocalizedText(m_txtProductLimit, product->m_szDesc2);
    StorePrice::Show(*m_txtProductPrice, *product);

    const bool bought = UserManager::GetShopBMBuyInfo(m_iShopBMId).has_value();
    // The two blocks are opposites: once bought, the purchase button is blocked and the package is
    // opened; before that it is the other way round.
    m_objBlockPurchaseButton->SetActive(bought);
    m_objBlockPackage->SetActive(!bought);
    m_objLevelPackGuide->SetActive(false);
    // The list holds the steps of more than one package and is filled on first need, hence the id
    // test in the loop below.
    if (UserManager::userGrowthPackInfoList.IsEmpty())
        UserManager::InitGrowthPackageInfoList();

    const bool showsGuide = !bought && product->m_bIsLevel();
    int available = 0, expected = 0, lastGoal = 0;
    List<Handle<UIPackGrowthItem>> received;
    for (const auto& step : UserManager::userGrowthPackInfoList) {
        if (step->m_iId != m_iShopBMId)
            continue;
        const auto row = m_gridRoot->CreateItem<UIPackGrowthItem>(true);
        if (!row)
            continue;
        row->InitItem(step);
        const STATE state = step->GetState();
        // With unbought steps of 100 (COMPLETE), 200 and 300 (both PROGRESS) crystals and goals
        // 10, 20 and 30, the guide gets available 100, expected 600 and lastGoal 30.
        if (state == STATE::COMPLETE && showsGuide)
            available += step->m_iGemAmount;
        if (state == STATE::RECEIVED)
            received.Add(row);
        if (showsGuide) {
            expected += step->m_iGemAmount;
            lastGoal = std::max(lastGoal, step->m_growthPackData->m_iParam);
        }
    }
    // Done after the loop, when all rows exist, so received steps end up behind the open ones in
    // their own order: 10 received, 20 open, 30 received, 40 open becomes 20, 40, 10, 30.
    for (const auto& row : received)
        row->node()->SetAsLastSibling();
    if (showsGuide)
        ShowGuide(*product, available, expected, lastGoal);
}

void UIPackGrowth::ShowGuide(const ShopBMData& product, int available, int expected, int lastGoal)
{
    m_objLevelPackGuide->SetActive(true);
    TextEx::SetLocalizedText(m_txtGuideTitle, "STRING_CODE_SHOP_EVENT_GROWTHPACKAGE_TEXT");
    m_txtAvailalbeAmount->text(StringData::FormatNumberWithCommaString(available));
    const std::string total = Format("[{0} {1}]", StringData::FormatNumberWithCommaString(expected),
                                     StringData::GetTextMoneyName(PRICE_TYPE::CRYSTAL));
    if (product.m_ePackageKind == PackageKind::LEVEL) {
        m_txtExpectAmount->text(
            StringData::FormatLocalizedString("STRING_CODE_SHOP_EVENT_GROWTHPACKAGE_TEXT2", lastGoal, total));
    } else if (product.m_ePackageKind == PackageKind::MISSION) {
        // Here lastGoal is a stage key, not a number to print. A missing stage empties the label,
        // so no earlier text stays.
        const auto stage = MapAdventureData::GetTableData(lastGoal);
        m_txtExpectAmount->text(stage
                                    ? StringData::FormatLocalizedString(
                                          "STRING_CODE_SHOP_EVENT_GROWTHPACKAGE_TEXT3",
                                          StringData::GetTextMissionStageName(stage, DIFFICULTY::NORMAL, false), total)
                                    : "");
    }
}

// Asks UserManager at the click whether the product may be bought; the request itself waits for
// the player's confirmation.
void UIPackGrowth::OnClickPurchase()
{
    if (UserManager::CheckShopBMBuyInfo(m_iShopBMId))
        CommonUI::OpenConfirmBuyBM(ShopBMData::GetTableData(m_iShopBMId),
                                   {this, &UIPackGrowth::OnConfirmBuyMonthPackage});
}

void UIPackGrowth::OnConfirmBuyMonthPackage()
{
    NetworkManager::RequestBuyShopBMItem(m_iShopBMId);
}

} // namespace orvex
