#pragma once

#include "platform/scene/Asset.h"
#include "platform/scene/Time.h"

namespace orvex {

/// A load to poll or await. It is done in the frame after it was asked for.
class AssetLoad final : public Object {
public:
    explicit AssetLoad(Ref<Asset> asset) : m_asset(std::move(asset)) {}

    bool isDone() const { return Time::frameCount() > m_startFrame; }
    float progress() const { return isDone() ? 1 : 0; }
    /// Nothing when the load failed.
    const Ref<Asset>& asset() const { return m_asset; }

private:
    Ref<Asset> m_asset;
    int64_t m_startFrame = Time::frameCount();
};

} // namespace orvex
