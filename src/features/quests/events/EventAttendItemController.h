#pragma once

#include "platform/ui/RecyclingList.h"

#include <optional>

namespace orvex {

class EventAttendData;

/// The day list of the event attendance tab.
class EventAttendItemController final : public RecyclingList<Ref<const EventAttendData>> {
public:
    static void Describe(Type<EventAttendItemController>& type);

    using Days = List<Ref<const EventAttendData>>;

    /// Without a list it shows the last one again, and nothing when it was given none.
    void InitItemList(std::optional<Days> lstAttendData, bool bIsReset);

private:
    void OnStart() override;

    std::optional<Days> m_lstAttendData;
};

} // namespace orvex
