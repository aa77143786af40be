#pragma once

#include "foundation/GameConstants.h"
#include "platform/runtime/Callback.h"
#include "platform/scene/Component.h"

namespace orvex {

class Image;
class Toggle;

/// One sort key of a hero list. Choosing it again turns the order round.
class UISortConditionIcon final : public Component {
public:
    using KESTREL_SORT_CONDITION = GameConstants::KESTREL_SORT_CONDITION;
    using EventOnSelect = Callback<void(KESTREL_SORT_CONDITION eSortCondition, bool bIsDecs)>;

    static void Describe(Type<UISortConditionIcon>& type);

    /// An empty callback keeps the present one.
    void InitSortConditionIcon(EventOnSelect onSelect);
    void SetSortCondition(KESTREL_SORT_CONDITION eCondition) { m_eSortCondition = eCondition; }
    /// Shows the arrow of the present order.
    void SetDecsOrder();
    void OnClick();

    Handle<Toggle> m_objToggle;
    KESTREL_SORT_CONDITION m_eSortCondition = KESTREL_SORT_CONDITION::POWER;
    bool m_bIsDecsOrder = false;
    bool m_bIsSelected = false;

private:
    Handle<Image> m_imgAsc;
    Handle<Image> m_imgDecs;
    EventOnSelect onSelectCondition;
};

} // namespace orvex
