#pragma once

#include "features/pvp/DimRiftManager.h"
#include "features/pvp/UIPanelWithDimRiftEnergy.h"

namespace orvex {

class Label;
class UIAsyncSprite;
class UIGridRoot;
class UINewIcon;

/// A rift's card: its title, picture and countdown, and what it leads to by its state.
class UIPanelDimRiftSelectItem final : public Component {
public:
    static void Describe(Type<UIPanelDimRiftSelectItem>& type);

    void InitDimRiftItem(const Ref<const DimRiftData>& riftData);
    void InitDimRiftItem(const Ref<DimRiftManager::RiftInfo>& riftInfo);
    void InitDimRiftItem(DimRiftManager& manager);
    void RefreshNewIcon();
    void OnClickEnter();
    void OnClickShowInfo();
    void UpdateRemainTime();

    const Ref<const DimRiftData>& riftData() const { return m_riftData; }
    /// -1 for a rift that has ended, or that ends or starts within the second.
    static int RemainSeconds(const DimRiftData& riftData);

private:
    void OnFixedUpdate() override;
    void AskForRefresh();
    void DropRiftAndRefresh();

    Ref<const DimRiftData> m_riftData;
    Handle<Label> m_txtDimRiftTitle;
    Handle<UIAsyncSprite> m_sprDifRiftImage;
    Handle<Label> m_txtDimRiftRemainTime;
    Handle<Node> m_objDimRiftEndText;
    Handle<Node> m_objDimRiftReserveText;
    Handle<Node> m_objDimRiftRemainTimeEndText;
    Handle<Node> m_objDimRiftDisable;
    Handle<Node> m_objEnterDimRiftButton;
    Handle<Node> m_objDimRiftInfoButton;
    Handle<Node> m_objLockButton;
    Handle<UINewIcon> m_objNewIcon;
    bool m_bAskedForRefresh = false;
};

/// The rift's entrance: the previous, the current and the announced rifts, and the way to the rift shop.
class UIPanelDimRiftSelect final : public UIPanelWithDimRiftEnergy {
public:
    static void Describe(Type<UIPanelDimRiftSelect>& type);

    void InitDimRiftSelect(bool bOpenCurrRift);
    void OnChangedRiftInfo(DimRiftManager& manager);
    void OpenCurrentRift();
    int GetRiftCount();
    void SetTutorial();
    void OnClickDimRiftShop();

    void OnFocused() override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ClearList();

    Handle<UIGridRoot> m_gridRiftItemRoot;
    Handle<Node> m_objEmpty;
    Handle<UIPanelDimRiftSelectItem> currRiftItem;
};

} // namespace orvex
