#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class KestrelData;
class UIGridRoot;
class UIItemIcon;

/// A fully enchanted hero's pieces, which the player may trade for piece points.
class UIPopupPieceShopSellItem final : public Component {
public:
    static void Describe(Type<UIPopupPieceShopSellItem>& type);

    void InitItem(const Ref<const KestrelData>& kestrel);
    void OnClickItem();

private:
    void SendSell();

    Handle<UIItemIcon> m_itemIcon;
    Ref<const KestrelData> kestrelData;
};

/// Lists the fully enchanted heroes that hold pieces; it closes itself once none is left.
class UIPopupPieceShopSell final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupPieceShopSell>& type);

    /// Opens the popup, or brings it forward, and lists the heroes.
    static void OpenPieceShopSell();
    void InitPieceShopSell();

private:
    Handle<UIGridRoot> m_objGridRoot;
    List<Ref<const KestrelData>> maxGradeKestrelList;
};

} // namespace orvex
