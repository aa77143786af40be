#pragma once

#include "platform/ui/RecyclingList.h"

namespace orvex {

class PowerPassTierData;

/// The pass screen's list of tiers.
class PassItemController final : public RecyclingList<Ref<const PowerPassTierData>> {
public:
    static void Describe(Type<PassItemController>& type);

    using Tiers = List<Ref<const PowerPassTierData>>;

    /// Without a list it shows the last one again.
    void InitItemList(std::optional<Tiers> lstTierData, bool bIsReset);

private:
    void OnStart() override;

    std::optional<Tiers> m_lstTierData;
};

} // namespace orvex
