#pragma once

#include "platform/runtime/Callback.h"
#include "state/TitanframeInfo.h"

namespace orvex {

class Label;
class UIAsyncSprite;

/// A tab of the part upgrade window: one equipped part with its level, icon and upgrade state.
class UITitanframePartsSlot final : public Component {
public:
    static void Describe(Type<UITitanframePartsSlot>& type);

    using PARTS_TYPE = TitanframeInfo::PARTS_TYPE;
    using OnSelectPartsSlot = Callback<void(PARTS_TYPE)>;

    /// Nothing without a record; without its part row the tab stays cleared and keeps no callback.
    void initItem(const Ref<TitanframeInfo::PartsInfo>& partsInfo, OnSelectPartsSlot onClick, bool bSelected);
    void ClearItem();
    void OnClickPartsSlot();

    const Ref<TitanframeInfo::PartsInfo>& partsInfo() const { return m_partsInfo; }

private:
    /// Every material is held: the test stops at the first one that is short.
    static bool CanStartUpgrade(const TitanframeInfo::PartsInfo& partsInfo);

    OnSelectPartsSlot onClickPartsSlot;
    Handle<Node> m_objStart, m_objEnhanced, m_objComplete;
    Handle<Label> m_txtPartsLevel;
    Handle<UIAsyncSprite> m_compPartsIcon;
    Handle<Node> m_objSelectParts;
    Ref<TitanframeInfo::PartsInfo> m_partsInfo;
};

} // namespace orvex
