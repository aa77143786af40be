#pragma once

#include "features/shop/UIShopTabBase.h"
#include "platform/runtime/DateTime.h"
#include "state/UserManager.h"

namespace orvex {

enum class ERefreshType : int32_t;
class ShopGroupRow;
class UIItemIcon;
class UIPriceListData;
struct GroupItem;

/// What sets one of the five refreshing shops apart: its state, its table of groups, its refresh price and requests.
struct GroupShop {
    UserManager::ShopGroupState& (*state)();
    Ref<const ShopGroupRow> (*group)(int iGroupID);
    int refreshPriceListID;
    void (*refresh)(ERefreshType eType);
    void (*buy)(int iGroupID, int iSlotNo);
    /// A sold slot shows its own marker and lifts the cover; otherwise the cover stays over it.
    bool hasSoldOutMarker;
    /// Whether the icon marks goods that an owned hero still needs.
    bool marksNeededItems;

    static const GroupShop ITEM, HONOR, GUILD, PIECE, DIM_RIFT;
};

/// A slot of a refreshing shop: the goods, their price, and a cover once sold.
class UIShopGroupItem : public Component {
public:
    static void Describe(Type<UIShopGroupItem>& type);

    void InitItem(const GroupItem& groupItem);
    int slotIndex() const { return m_iSlotIndex; }
    /// Slots are counted from 1 in requests.
    int slotNo() const { return m_iSlotIndex + 1; }
    void OnClickBuyItem();

protected:
    virtual const GroupShop& shop() const = 0;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnChangedSoldOut();
    void SendBuy();

    Handle<UIItemIcon> m_compItemIcon;
    Handle<UIPriceListData> m_compPrice;
    Handle<Node> m_objLockBuy, m_objSoldOut;
    int m_iGroupID = 0;
    int m_iSlotIndex = -1;
};

class UIShopRandomItem final : public UIShopGroupItem {
public:
    static void Describe(Type<UIShopRandomItem>& type);

private:
    const GroupShop& shop() const override { return GroupShop::ITEM; }
};

class UIShopHonorItem final : public UIShopGroupItem {
public:
    static void Describe(Type<UIShopHonorItem>& type);

private:
    const GroupShop& shop() const override { return GroupShop::HONOR; }
};

class UIShopGuildItem final : public UIShopGroupItem {
public:
    static void Describe(Type<UIShopGuildItem>& type);

private:
    const GroupShop& shop() const override { return GroupShop::GUILD; }
};

class UIShopPieceItem final : public UIShopGroupItem {
public:
    static void Describe(Type<UIShopPieceItem>& type);

private:
    const GroupShop& shop() const override { return GroupShop::PIECE; }
};

class UIShopDimRiftItem final : public UIShopGroupItem {
public:
    static void Describe(Type<UIShopDimRiftItem>& type);

private:
    const GroupShop& shop() const override { return GroupShop::DIM_RIFT; }
};

/// A tab of one of the five refreshing shops: the goods of its current group, the time to the next free refresh, a
/// free or a paid refresh, and a lock while the shop is closed to the player.
class UIShopGroupTab : public UIShopTabBase {
public:
    static void Describe(Type<UIShopGroupTab>& type);

    bool useRefreshNew() const override { return isOpen(); }
    bool isEnableToggle() const override { return isOpen(); }
    float shopGroupRemainTime() const override { return shop().state().remainTime; }
    int shopGroupID() const override { return shop().state().groupID; }
    void InitItemList(int iShopGroupID) override;
    void OnClickTab(bool isOn) override;

    void OnClickRefreshNow();
    void OnClickOpenCondition();

protected:
    virtual const GroupShop& shop() const = 0;
    virtual bool isOpen() const { return true; }
    /// The text of the OK popup that tells how the shop opens; empty for a shop that is always open.
    virtual std::string openConditionText() const { return {}; }
    /// Shows the shop's currency in the lobby's bar, or gives the bar back.
    virtual void ShowCurrency(bool bShow) { (void)bShow; }
    virtual void RefreshLock();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void BuildRows(int iShopGroupID);
    void ShowRefreshPrice();
    /// The time until a closed shop opens, beside its tab's name, which it leaves where it stands when there is none.
    void ShowBlock(const std::string& text);

    Handle<Node> m_objLock, m_objDisable, m_objDisableLock;
    Handle<Label> m_txtBlock;
    /// Tells that the shop has no goods yet, and how to bring them.
    Handle<Node> m_objNoGoods;
};

class UIShopRandom final : public UIShopGroupTab {
public:
    static void Describe(Type<UIShopRandom>& type);
    bool useRefreshNew() const override { return true; }
    int shopRefreshCount() const override { return shop().state().refreshCount; }

private:
    const GroupShop& shop() const override { return GroupShop::ITEM; }
};

class UIShopHonor final : public UIShopGroupTab {
public:
    static void Describe(Type<UIShopHonor>& type);

private:
    const GroupShop& shop() const override { return GroupShop::HONOR; }
    bool isOpen() const override;
    std::string openConditionText() const override;
    void ShowCurrency(bool bShow) override;
};

class UIShopPiece final : public UIShopGroupTab {
public:
    static void Describe(Type<UIShopPiece>& type);
    void InitItemList(int iShopGroupID) override;

private:
    const GroupShop& shop() const override { return GroupShop::PIECE; }
    bool isOpen() const override;
    std::string openConditionText() const override;
    void ShowCurrency(bool bShow) override;
    void RefreshLock() override;
    void OnEnable() override;
};

class UIShopDimRift final : public UIShopGroupTab {
public:
    static void Describe(Type<UIShopDimRift>& type);

private:
    const GroupShop& shop() const override { return GroupShop::DIM_RIFT; }
    bool isOpen() const override;
    std::string openConditionText() const override;
    void ShowCurrency(bool bShow) override;
};

/// Open to a guild member from a day after joining; until then it counts down to the opening.
class UIShopGuild final : public UIShopGroupTab {
public:
    static void Describe(Type<UIShopGuild>& type);
    bool useRefreshNew() const override { return true; }
    bool isEnableToggle() const override { return m_bIsJoinedGuild && !m_bIsBlocked; }
    int shopRefreshCount() const override { return shop().state().refreshCount; }

private:
    const GroupShop& shop() const override { return GroupShop::GUILD; }
    bool isOpen() const override { return isEnableToggle(); }
    std::string openConditionText() const override;
    void ShowCurrency(bool bShow) override;
    void RefreshLock() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnGuildMembers();
    void ReadOpenTime();

    bool m_bIsJoinedGuild = false;
    bool m_bIsBlocked = true;
    DateTime m_dateOpenContents = DateTime::MaxValue;
    int m_iLastBlockSeconds = -1;
};

} // namespace orvex
