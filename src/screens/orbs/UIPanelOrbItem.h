#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/Component.h"

namespace orvex {

class Label;
class UIAsyncSprite;

/// One orb cell: an owned orb by its serial number, or an orb's table row alone.
class UIPanelOrbItem final : public Component {
public:
    using EventOnClickOrb = Callback<void(int64_t lSerialNo)>;

    ENUM(SHOW_TYPE, NONE, INVEN, INFO, COMBINE_SLOT, ICON);

    static void Describe(Type<UIPanelOrbItem>& type);

    void InitOrb(int64_t lSerialNo, EventOnClickOrb onClick = {});
    /// For a table row without an owned orb.
    void InitOrbIcon(int iOrbTableID);
    void ClearOrb();
    void OnClickOrb();

    int64_t SerialNo() const { return m_lSerialNo; }
    SHOW_TYPE showType() const { return m_eShowType; }
    bool isMarked() const { return m_objSelected && m_objSelected->activeSelf(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnChangedSelectedInvenOrb(int64_t lSerialNo);
    void ShowName(const std::string& szName);
    bool FollowsSelection() const { return m_eShowType == SHOW_TYPE::INVEN && m_objSelected; }

    EventOnClickOrb onClickOrb;
    Handle<UIAsyncSprite> m_sprOrbIcon;
    Handle<Node> m_objSelected;
    Handle<Label> m_txtName;
    Handle<Node> m_EquippedBG;
    SHOW_TYPE m_eShowType = SHOW_TYPE::NONE;
    int64_t m_lSerialNo = 0;
};

} // namespace orvex
