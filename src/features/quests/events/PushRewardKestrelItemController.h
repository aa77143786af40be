#pragma once

#include "platform/ui/RecyclingList.h"

#include <optional>

namespace orvex {

class KestrelData;

/// A recycling list of hero table rows for the hero choice of a push reward. The popup itself lays its cards out in a
/// grid; this list is for a layout that recycles them.
class PushRewardKestrelItemController final : public RecyclingList<Ref<const KestrelData>> {
public:
    static void Describe(Type<PushRewardKestrelItemController>& type);

    using Heroes = List<Ref<const KestrelData>>;

    /// Without a list it shows its own again.
    void InitItemList(std::optional<Heroes> lstKestrelData, bool bIsReset);

private:
    void OnStart() override;

    Heroes m_lstKestrelData;
};

} // namespace orvex
