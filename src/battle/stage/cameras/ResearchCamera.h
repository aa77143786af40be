#pragma once

#include "battle/stage/cameras/FreeCamera.h"

namespace orvex {

/// The camera of the lab, which jumps from slot to slot.
class ResearchCamera final : public FreeCamera {
public:
    static void Describe(Type<ResearchCamera>& type);

    /// Shows another place with the initial framing.
    void WarpTo(Vector3 vPosition);

private:
    void restoreCameraInitVal() override;

    Vector3 m_cameraInitLocalPos;
    Quaternion m_cameraInitLocalRot;
};

} // namespace orvex
