#pragma once

#include "platform/runtime/Event.h"
#include "platform/scene/Component.h"
#include "protocol/common/Reward.h"
#include "tables/records/Vocabulary.h"

namespace orvex {

class GameItem;
class Image;
class ItemData;
class KestrelData;
class Label;
class OrbData;
class RewardItem;
class Sprite;
class UIAsyncSprite;
class UIPanelOrbItem;
class UICharacterRarity;

/// The square icon of anything the player can own. Every part is optional, and a missing row leaves the icon empty.
class UIItemIcon final : public Component {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    using EventOnItemData = Callback<void(int iItemID)>;
    using EventOnMaterialItem = Callback<void(int iItemID, int iNeedAmount)>;

    static void Describe(Type<UIItemIcon>& type);

    // Fills. An amount is a range when the maximum is the larger, and a negative amount is not shown.

    void InitUserItem(const Ref<const GameItem>& userItem, EventOnItemData onClick = {});
    void InitItemData(int iItemID, int iAmount, EventOnItemData onClick = {});
    void InitItemData(const Ref<const ItemData>& itemData, int iAmount, EventOnItemData onClick = {});
    void InitItemDataRange(int iItemID, int iAmountMin, int iAmountMax, EventOnItemData onClick = {});
    void InitItemDataRange(const Ref<const ItemData>& itemData, int iAmountMin, int iAmountMax,
                           EventOnItemData onClick = {});
    void InitMoneyItem(PRICE_TYPE eType, int iAmountMin, int iAmountMax = 0);
    void InitMoneyItem(ERewardType eType, int iAmountMin, int iAmountMax = 0);
    void InitMoneyItem(std::string_view szIconPath, int iAmountMin, int iAmountMax = 0);
    void InitMoneyItem(const Ref<Sprite>& sprite, int iAmountMin, int iAmountMax = 0);
    void InitKestrelData(const Ref<const KestrelData>& kestrelData, int cntStar = 0);
    /// By the number of a reward type: an item, a currency up to 12 or a hero. Any other hides the icon.
    void InitItemType(int iItemType, int iAmount, int itemId, std::string_view szItemName,
                      EventOnItemData onClick = {});
    /// Shows how many are held of how many are needed, and the new mark when the rest can be crafted.
    void InitMaterial(const Ref<const ItemData>& itemData, int iNeedAmount, EventOnMaterialItem onClick = {});
    void InitOrbItem(const Ref<const OrbData>& orbData);
    void ClearData();

    // Rewards. An unknown type leaves the icon as it is.

    void InitReward(const S_REWARD& reward);
    void InitReward(const S_GACHA_REWARD& reward);
    void InitReward(const Ref<const RewardItem>& reward);
    /// Pieces that came in place of a hero show as that hero.
    void InitReward(ERewardType eType, int iItemID, int iAmount, int iOriginalKestrelId = 0);
    void InitRewardKestrel(ERewardType eType, int iOriginalKestrelId, int iKestrelEvolution);

    // Parts

    void SetAmount(int iAmountMin, int iAmountMax = 0);
    void SetMaterialAmount(int iHaveAmount, int iNeedAmount);
    void SetPercentage(int iPercentage);
    void SetImageIcon(const Ref<Sprite>& sprite);
    void SetImageIcon(std::string_view szIconPath);
    void SetKestrelGradeBG(int iPieceItemId);
    void SetKestrelGradeBG(const Ref<const KestrelData>& kestrelData);
    void ShowNewMark(bool bShow);
    /// The stars take the place of the amount.
    void ShowKestrelRarity(bool bShow, int cntStar);
    void ShowPieceType(bool bShow);
    void ShowFindingItemInfo();
    void SetInGameEventBonus(bool bBonus);
    void SetSelected(bool bSelected);

    bool IsEnoughMaterial() const { return m_bIsEnoughMaterial; }
    Handle<Node> CachedTransform() const { return node(); }

    /// The item whose selectable icons all show their frame.
    static int selectedItem() { return s_iSelectedItemID; }
    static void selectedItem(int iItemID);
    void OnSelectedItem(int iSelectedID) { SetSelected(m_iItemID != 0 && iSelectedID == m_iItemID); }

    void OnClickItem();
    void OnPointerDownItem();
    void OnPointerUpItem();
    void OnPointerExitItem() { OnPointerUpItem(); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void InitItem(std::string_view szIconPath, std::string_view szName);
    /// What all fills from an item row share.
    void ShowItemRow(const Ref<const ItemData>& itemData);
    void ShowPlainAmount(int iAmountMin, int iAmountMax);
    void RefreshSelection();
    /// A hero's portrait runs to its picture's edges, over the rim of its grade's frame, and the window around the
    /// picture cuts it there; an item's own picture is drawn whole, with the frame it has.
    void CutPictureAtRim(bool bCut);

    static inline int s_iSelectedItemID = 0;
    static inline Event<int> s_onSelectItem;

    Handle<UIPanelOrbItem> m_compOrbIcon;
    Handle<Image> m_imgIcon;
    Handle<UIAsyncSprite> m_compItemSprite;
    Handle<UIAsyncSprite> m_sprKestrelPropertyBG;
    Handle<Label> m_txtName;
    Handle<Label> m_txtAmount;
    Handle<Node> m_objAmount;
    List<Handle<Node>> m_arPieceType;
    Handle<Node> m_objNewMark;
    Handle<Node> m_objFindingItemInfo;
    Handle<Label> m_txtFindingItemInfo;
    Handle<UICharacterRarity> m_kestrelRarity;
    Handle<Node> m_objKestrelRarity;
    bool m_bSelectable = false;
    Handle<Node> m_objSelected;
    Handle<Node> m_objBonus;

    int m_iItemID = 0;
    int m_iOrbTableID = 0;
    int m_iNeedAmount = 0;
    bool m_bIsEnoughMaterial = false;
    EventOnItemData m_onClickItemData;
    EventOnMaterialItem m_onClickMaterialItem;
};

} // namespace orvex
