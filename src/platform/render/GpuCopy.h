#pragma once

#include <memory>

namespace orvex {

/// What the renderer has derived from an asset. It is made at the first draw, so that logic never needs a graphics
/// device, and a copy of the asset starts without it.
class GpuCopy {
public:
    GpuCopy() = default;
    GpuCopy(const GpuCopy&) {}
    GpuCopy& operator=(const GpuCopy&)
    {
        Invalidate();
        return *this;
    }

    void Invalidate() { m_isStale = true; }

    /// The derived object, after `refresh` has brought it up to date if the asset changed. An asset always asks for
    /// the same `T`.
    template <class T, class Refresh>
    T& Get(Refresh refresh)
    {
        if (!m_object)
            m_object = std::make_shared<T>();
        T& object = *static_cast<T*>(m_object.get());
        if (m_isStale) {
            refresh(object);
            m_isStale = false;
        }
        return object;
    }

private:
    std::shared_ptr<void> m_object;
    bool m_isStale = true;
};

} // namespace orvex
