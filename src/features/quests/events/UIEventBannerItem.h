#pragma once

#include "features/quests/events/EventBannerInfo.h"
#include "platform/runtime/Callback.h"
#include "platform/scene/Component.h"

#include <optional>

namespace orvex {

class UIAsyncSprite;

/// A picture of the event carousel. A tap acts on it while its dates hold, and rebuilds the carousel after them.
class UIEventBannerItem final : public Component {
public:
    static void Describe(Type<UIEventBannerItem>& type);

    using EventOnRequestRefresh = Callback<>;

    /// Nothing without a record.
    void InitBannerItem(const std::optional<EventBannerInfo>& info, EventOnRequestRefresh onRefresh);
    void OnClickBannerItem();
    const EventBannerInfo& bannerInfo() const { return m_BannerInfo; }

private:
    Handle<UIAsyncSprite> m_sprBanner;
    EventOnRequestRefresh onRequestRefresh;
    EventBannerInfo m_BannerInfo;
};

} // namespace orvex
