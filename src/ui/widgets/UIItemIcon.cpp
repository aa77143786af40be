/*
 * Fills one icon from an item, hero, orb, currency or reward, and answers clicks, presses and
 * selection. A fill clears the icon first, so that a reused one carries nothing over, then sets
 * its ID, picture and name, and the amount last. Callbacks must be stored after the clear, which
 * drops them, and the ID set before the name, because the selection frame is worked out from it
 * there. Selectable icons share one static item ID and an event that tells them when it changes.
 */
#include "ui/widgets/UIItemIcon.h"

#include "screens/orbs/UIPanelOrbItem.h"

#include "foundation/ColorSetData.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "hud/tooltips/UISkillTooltip.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "screens/items/UIPopupItemFind.h"
#include "screens/items/UIPopupItemTooltip.h"
#include "state/UserManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/items/OrbData.h"
#include "tables/records/rewards/RewardItem.h"
#include "ui/UILocalizedText.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UICharacterRarity.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

REFLECT(UIItemIcon, Component)
{
    FIELDS(m_imgIcon, m_compItemSprite, m_sprKestrelPropertyBG, m_txtName, m_txtAmount, m_objAmount, m_arPieceType);
    FIELDS(m_objNewMark, m_objFindingItemInfo, m_txtFindingItemInfo, m_kestrelRarity, m_objKestrelRarity);
    FIELDS(m_bSelectable, m_objSelected, m_objBonus, m_compOrbIcon);
    METHODS(OnClickItem, OnPointerDownItem, OnPointerUpItem, OnPointerExitItem);
}

namespace {

/// On a visit, the player's own belongings stay out of the picture.
int ShownAmountOf(const Ref<const GameItem>& stack)
{
    return stack && !UserManager::IsVisitOtherUser() ? stack->amount() : 0;
}

} // namespace

void UIItemIcon::OnCreate()
{
    if (m_bSelectable)
        s_onSelectItem.Add(this, &UIItemIcon::OnSelectedItem);
    // An icon may be filled before it is first shown.
    if (m_iItemID == 0)
        ShowNewMark(false);
}

void UIItemIcon::OnDestroy()
{
    // The event is static and outlives the icon, so a handler left in it would be raised on a
    // destroyed icon.
    s_onSelectItem.RemoveAll(this);
    m_onClickItemData = {};
    m_onClickMaterialItem = {};
}

void UIItemIcon::ClearData()
{
    // Zero in both IDs means empty: the selection frame never matches, and a press opens no
    // tooltip.
    m_iItemID = 0;
    m_iOrbTableID = 0;
    m_iNeedAmount = 0;
    m_onClickItemData = {};
    m_onClickMaterialItem = {};
    m_compOrbIcon->ClearOrb();

    m_txtAmount->text("");
    // The pending load is dropped before the default returns, or a late picture from the previous
    // fill could replace it.
    m_compItemSprite->CancelLoad();
    m_compItemSprite->RestoreDefaultSprite();
    m_sprKestrelPropertyBG->CancelLoad();
    m_sprKestrelPropertyBG->SetActive(false);
    CutPictureAtRim(false);
    ShowPieceType(false);
    ShowNewMark(false);
}

// ---- Fills ----

void UIItemIcon::InitItem(std::string_view szIconPath, std::string_view szName)
{
    // The async sprite is given even an empty path, while a plain image keeps its picture when the
    // path is empty.
    if (m_compItemSprite)
        m_compItemSprite->SetSpriteAsync(szIconPath);
    else if (!szIconPath.empty())
        SetSprite(m_imgIcon, szIconPath);

    // A label with UILocalizedText is handed the name key itself; any other gets the string looked
    // up now.
    if (m_txtName && m_txtName->GetComponent<UILocalizedText>())
        TextEx::SetLocalizedText(m_txtName, szName);
    else
        SetTextEx(m_txtName, StringData::GetLocalizedString(szName));
    // Compares against m_iItemID, which the caller must have set by now.
    RefreshSelection();
}

void UIItemIcon::ShowItemRow(const Ref<const ItemData>& itemData)
{
    ClearData();
    if (!itemData)
        return InitItem({}, {});

    m_iItemID = itemData->TID;
    // Pieces borrow the grade background of the hero they belong to, which also turns the cut at
    // the rim on.
    if (itemData->m_eItemType == ItemData::TYPE::KESTREL_PIECE) {
        SetKestrelGradeBG(m_iItemID);
        ShowPieceType(true);
    }
    InitItem(itemData->m_szIconPath, itemData->m_szName);
}

void UIItemIcon::ShowPlainAmount(int iAmountMin, int iAmountMax)
{
    // The order matters: ShowKestrelRarity switches the amount's node on whatever SetAmount chose,
    // so a negative amount stays unseen through its empty text.
    SetAmount(iAmountMin, iAmountMax);
    ShowKestrelRarity(false, 0);
}

void UIItemIcon::InitUserItem(const Ref<const GameItem>& userItem, EventOnItemData onClick)
{
    // A stack with nothing left counts as no stack: the icon is emptied and the callback dropped.
    if (userItem && userItem->amount() > 0)
        InitItemData(userItem->data(), ShownAmountOf(userItem), std::move(onClick));
    else
        InitItemData(nullptr, 0);
}

void UIItemIcon::InitItemData(int iItemID, int iAmount, EventOnItemData onClick)
{
    InitItemDataRange(iItemID, iAmount, 0, std::move(onClick));
}

void UIItemIcon::InitItemData(const Ref<const ItemData>& itemData, int iAmount, EventOnItemData onClick)
{
    // A maximum of 0 stands for a single amount, since SetAmount writes a range only when the
    // minimum is below the maximum.
    InitItemDataRange(itemData, iAmount, 0, std::move(onClick));
}

void UIItemIcon::InitItemDataRange(int iItemID, int iAmountMin, int iAmountMax, EventOnItemData onClick)
{
    InitItemDataRange(ItemData::GetTableData(iItemID), iAmountMin, iAmountMax, std::move(onClick));
}

void UIItemIcon::InitItemDataRange(const Ref<const ItemData>& itemData, int iAmountMin, int iAmountMax,
                                   EventOnItemData onClick)
{
    ShowItemRow(itemData);
    if (itemData)
        m_onClickItemData = std::move(onClick);
    ShowPlainAmount(iAmountMin, iAmountMax);
}

void UIItemIcon::InitMoneyItem(PRICE_TYPE eType, int iAmountMin, int iAmountMax)
{
    InitMoneyItem(VornDefines::GetMoneySpritePath(eType), iAmountMin, iAmountMax);
}

void UIItemIcon::InitMoneyItem(ERewardType eType, int iAmountMin, int iAmountMax)
{
    InitMoneyItem(VornDefines::GetMoneyItemSpritePath(eType), iAmountMin, iAmountMax);
}

void UIItemIcon::InitMoneyItem(std::string_view szIconPath, int iAmountMin, int iAmountMax)
{
    // The null row clears the icon and writes the amount. The picture has to follow, because the
    // clear restores the default one.
    InitItemDataRange(nullptr, iAmountMin, iAmountMax);
    SetImageIcon(szIconPath);
}

void UIItemIcon::InitMoneyItem(const Ref<Sprite>& sprite, int iAmountMin, int iAmountMax)
{
    InitItemDataRange(nullptr, iAmountMin, iAmountMax);
    SetImageIcon(sprite);
}

void UIItemIcon::InitKestrelData(const Ref<const KestrelData>& kestrelData, int cntStar)
{
    ClearData();
    if (kestrelData)
        InitItem(kestrelData->m_szIconPath, kestrelData->m_szName);
    else
        InitItem({}, {});
    // Without a hero this returns early, and the background stays hidden from the clear.
    SetKestrelGradeBG(kestrelData);
    ShowKestrelRarity(cntStar > 0, cntStar);
}

void UIItemIcon::InitItemType(int iItemType, int iAmount, int itemId, std::string_view szItemName,
                              EventOnItemData onClick)
{
    // An empty path leaves the icon cleared, with neither name nor amount.
    const auto show = [&](const std::string& path, std::string_view name) {
        if (path.empty())
            return;
        InitItem(path, name);
        SetAmount(iAmount);
    };

    ClearData();
    const auto type = ERewardType(iItemType);
    if (type == ERewardType::RW_ITEM) {
        if (const auto item = ItemData::GetTableData(itemId))
            InitItemData(item, iAmount, std::move(onClick));
    } else if (type >= ERewardType::RW_STAMINA && type <= ERewardType::RW_GUILD_COIN) {
        // The test relies on the enum's order: a type added between RW_STAMINA and RW_GUILD_COIN
        // is drawn as a currency.
        show(VornDefines::GetMoneyItemSpritePath(type), szItemName);
    } else if (type == ERewardType::RW_KESTREL) {
        // The hero is drawn with the picture of its piece item but under its own name. If either
        // row is missing, the icon stays cleared.
        const auto hero = KestrelData::GetTableData(itemId);
        if (const auto piece = hero ? ItemData::GetTableData(hero->pieceItemID()) : nullptr) {
            show(piece->m_szIconPath, hero->m_szName);
            CutPictureAtRim(true);
        }
    } else {
        // Hides the whole icon. The fills do not switch it on again, so a caller that reuses it
        // has to.
        SetActive(false);
    }
}

void UIItemIcon::InitMaterial(const Ref<const ItemData>& itemData, int iNeedAmount, EventOnMaterialItem onClick)
{
    ShowItemRow(itemData);
    int held = 0;
    if (itemData) {
        m_onClickMaterialItem = std::move(onClick);
        // Only the number kept for the click is held at 0 or above; the label and the comparison
        // use the need as given.
        m_iNeedAmount = std::max(iNeedAmount, 0);
        held = ShownAmountOf(UserManager::GetItemID(m_iItemID));
        ItemData::ItemCounter counter;
        // With 3 held of 5 the recipe check runs, for all 5 and not the missing 2. With 5 held it
        // is skipped and the mark stays off.
        ShowNewMark(held < iNeedAmount && itemData->RecursiveMaterialCounter(counter, iNeedAmount));
    }
    SetMaterialAmount(held, iNeedAmount);
    // Needed for the amount too: it switches on m_objAmount, while SetMaterialAmount activates
    // only the label.
    ShowKestrelRarity(false, 0);
}

void UIItemIcon::InitOrbItem(const Ref<const OrbData>& orbData)
{
    // A missing row returns before the clear, so the icon keeps what it showed.
    if (!orbData)
        return;
    ClearData();
    m_iOrbTableID = orbData->TID;
    // The orb cell draws the orb over the item's own picture, which stays empty.
    m_compOrbIcon->InitOrbIcon(m_iOrbTableID);
    if (m_txtName && m_txtName->GetComponent<UILocalizedText>())
        TextEx::SetLocalizedText(m_txtName, orbData->m_szName);
    else
        SetTextEx(m_txtName, StringData::GetLocalizedString(orbData->m_szName));
    RefreshSelection();
}

// ---- Rewards ----

void UIItemIcon::InitReward(const S_REWARD& reward)
{
    const auto type = ERewardType(reward.RewardType());
    // For a hero the reward's count becomes the number of stars: a count of 3 draws three stars
    // and hides the amount.
    if (type == ERewardType::RW_KESTREL)
        InitRewardKestrel(type, reward.RewardId(), reward.RewardCount());
    else
        InitReward(type, reward.RewardId(), reward.RewardCount());
}

void UIItemIcon::InitReward(const S_GACHA_REWARD& reward)
{
    InitReward(ERewardType(reward.RewardType()), reward.RewardId(), reward.RewardCount(), reward.OriginalKestrelId());
}

void UIItemIcon::InitReward(const Ref<const RewardItem>& reward)
{
    if (reward)
        InitReward(reward->m_eType, reward->m_iItemID, reward->m_iAmount);
}

void UIItemIcon::InitReward(ERewardType eType, int iItemID, int iAmount, int iOriginalKestrelId)
{
    if (!IsEnumMember(eType))
        return;

    if (eType == ERewardType::RW_KESTREL || (eType == ERewardType::RW_ITEM && iOriginalKestrelId != 0)) {
        // An original hero wins over the item ID: item 500 with original hero 12 shows hero 12.
        // The 0 means no stars.
        InitRewardKestrel(eType, iOriginalKestrelId != 0 ? iOriginalKestrelId : iItemID, 0);
    } else if (eType == ERewardType::RW_ITEM) {
        InitItemData(iItemID, iAmount);
        // Must follow the fill, as it compares the searched item with the m_iItemID set there.
        ShowFindingItemInfo();
    } else if (eType == ERewardType::RW_ORB) {
        // Cleared here as well, because InitOrbItem leaves the icon untouched when the row is
        // missing.
        ClearData();
        InitOrbItem(OrbData::GetTableData(iItemID));
        // An orb shows a count of 1 whatever iAmount holds.
        ShowPlainAmount(1, 0);
    } else {
        ClearData();
        InitItem(VornDefines::GetMoneyItemSpritePath(eType), StringData::GetTextMoneyName(eType));
        ShowPlainAmount(iAmount, 0);
    }
}

void UIItemIcon::InitRewardKestrel(ERewardType /*eType*/, int iOriginalKestrelId, int iKestrelEvolution)
{
    InitKestrelData(KestrelData::GetTableData(iOriginalKestrelId), iKestrelEvolution);
}

// ---- Parts ----

void UIItemIcon::SetAmount(int iAmountMin, int iAmountMax)
{
    // For example, -1 gives no text, 2 and 5 give "2-5", and 5 with 0 or with 5 gives the single
    // count 5.
    if (iAmountMin < 0)
        m_txtAmount->text("");
    else if (iAmountMin < iAmountMax)
        m_txtAmount->text(Format("{0}-{1}", iAmountMin, iAmountMax));
    else
        m_txtAmount->text(StringData::FormatItemCount(iAmountMin));
    m_objAmount->SetActive(iAmountMin > 0);
}

void UIItemIcon::SetMaterialAmount(int iHaveAmount, int iNeedAmount)
{
    // Written nowhere else, so IsEnoughMaterial answers for the last material amount set, even
    // after another kind of fill.
    m_bIsEnoughMaterial = iHaveAmount >= iNeedAmount;
    const std::string colorSet = m_bIsEnoughMaterial ? "cAmountEnough" : "cAmountNotEnough";
    // Only the held count is coloured: in 3/5 the 3 takes the "not enough" colour and the 5 keeps
    // the label's own.
    m_txtAmount->text(Format("{0}/{1}", ColorSetData::FormatStringWithColorTag(colorSet, iHaveAmount), iNeedAmount));
    m_txtAmount->SetActive(true);
}

void UIItemIcon::SetPercentage(int iPercentage)
{
    // Call it after a fill, which would overwrite the text.
    m_objAmount->SetActive(true);
    m_txtAmount->text(Format("+{0}%", iPercentage));
}

void UIItemIcon::SetImageIcon(const Ref<Sprite>& sprite)
{
    SetSprite(m_imgIcon, sprite);
}

void UIItemIcon::SetImageIcon(std::string_view szIconPath)
{
    m_compItemSprite->SetSpriteAsync(szIconPath);
}

void UIItemIcon::SetKestrelGradeBG(int iPieceItemId)
{
    if (iPieceItemId >= 0)
        SetKestrelGradeBG(ItemData::GetPieceKestrelData(iPieceItemId));
}

void UIItemIcon::SetKestrelGradeBG(const Ref<const KestrelData>& kestrelData)
{
    if (!kestrelData || !m_sprKestrelPropertyBG)
        return;
    UIKestrelIcon::LoadGradeBG(m_sprKestrelPropertyBG, VornDefines::PATH_KESTREL_FRIEND_GRADE_BG_PATH, *kestrelData,
                               VornDefines::ENewKestrelBG::THUMB, kestrelData->m_iGrade);
    m_sprKestrelPropertyBG->SetActive(true);
    CutPictureAtRim(true);
}

void UIItemIcon::CutPictureAtRim(bool bCut)
{
    // The window is the picture's direct parent; one without a Mask is left alone.
    if (const auto window = m_compItemSprite ? m_compItemSprite->node()->parent()->GetComponent<Mask>() : nullptr)
        window->enabled(bCut);
}

void UIItemIcon::ShowNewMark(bool bShow)
{
    // On a visit to another user the mark stays off, whatever the caller asks.
    m_objNewMark->SetActive(bShow && !UserManager::IsVisitOtherUser());
}

void UIItemIcon::ShowKestrelRarity(bool bShow, int cntStar)
{
    m_objKestrelRarity->SetActive(bShow);
    if (bShow && m_kestrelRarity)
        m_kestrelRarity->InitCharacter(cntStar);
    // Stars and amount exclude each other, so hiding the stars always brings the amount's node
    // back.
    m_objAmount->SetActive(!bShow);
}

void UIItemIcon::ShowPieceType(bool bShow)
{
    for (const Handle<Node>& mark : m_arPieceType)
        SetActiveEx(mark, bShow);
}

void UIItemIcon::ShowFindingItemInfo()
{
    // The test for 0 keeps an empty icon from matching when no item is being searched for.
    const bool isSearched =
        m_iItemID != 0 && UIPopupItemFind::FindingItemId() == m_iItemID && UIPopupItemFind::FindingItemNeedAmount() > 0;
    m_objFindingItemInfo->SetActive(isSearched);
    if (isSearched)
        m_txtFindingItemInfo->text(UIPopupItemFind::GetItemCountString());
}

void UIItemIcon::SetInGameEventBonus(bool bBonus)
{
    m_objBonus->SetActive(bBonus);
}

// ---- Selection and input ----

void UIItemIcon::SetSelected(bool bSelected)
{
    m_objSelected->SetActive(bSelected);
}

void UIItemIcon::RefreshSelection()
{
    // Brings a newly filled icon in line with a choice made earlier, whose event it may have
    // missed.
    if (m_bSelectable)
        OnSelectedItem(s_iSelectedItemID);
}

void UIItemIcon::selectedItem(int iItemID)
{
    // The new ID is stored before the event, so listeners that read selectedItem() see it.
    // Choosing the same item again raises nothing; choosing 0 takes the frame off every listening
    // icon.
    if (std::exchange(s_iSelectedItemID, iItemID) != iItemID)
        s_onSelectItem.Raise(iItemID);
}

void UIItemIcon::OnClickItem()
{
    // A fill keeps at most one of the two callbacks, since the clear empties both.
    if (m_onClickItemData)
        m_onClickItemData(m_iItemID);
    else
        m_onClickMaterialItem(m_iItemID, m_iNeedAmount);

    // m_iItemID is read after the callback, so if that refilled this icon, the new item is the one
    // selected.
    if (m_bSelectable)
        selectedItem(m_iItemID);
}

void UIItemIcon::OnPointerDownItem()
{
    // At most one of the two IDs is set, as each fill clears both first. Heroes and currencies set
    // neither and open nothing.
    if (m_iItemID != 0) {
        if (const Ref<const ItemData> row = ItemData::GetTableData(m_iItemID))
            UIPopupItemTooltip::OpenItemTooltip(row, 0);
    } else if (m_iOrbTableID != 0) {
        UIPopupItemTooltip::OpenOrbTooltip(m_iOrbTableID);
    }
}

void UIItemIcon::OnPointerUpItem()
{
    // OnPointerExitItem leads here too, so sliding off the icon hides the tooltip just as letting
    // go does.
    UISkillTooltip::HideTooltip();
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "item choice", &UIItemIcon::RestoreDefaults);

} // namespace

void UIItemIcon::RestoreDefaults()
{
    // Set directly and not through selectedItem(0), which would raise the event to icons during
    // shutdown.
    s_iSelectedItemID = 0;
}

} // namespace orvex
