#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Image;
class Material;

/// Scrolls the texture of the image on its node, with a pause between cycles.
class UIShaderPanning final : public Component {
public:
    static void Describe(Type<UIShaderPanning>& type);

    float _Angle = 0.5f;
    float _OffsetX = 0;
    float _OffsetY = 0;
    bool _AutoScrollX = false;
    float _AutoScrollSpeedX = 1;
    bool _AutoScrollY = true;
    float _AutoScrollSpeedY = 1;
    /// How far a cycle goes, in textures.
    float repeatCount = 1;
    float replayTimeSec = 1;

private:
    void OnCreate() override;
    void OnDestroy() override { dynamicMaterial = nullptr; }
    void OnUpdate() override;

    float _AutoScrollCountX = 0;
    float _AutoScrollCountY = 0;
    /// When the last cycle ended; 0 during one.
    float lastTick = 0;
    Handle<Image> mainImage;
    Ref<Material> dynamicMaterial;
};

/// The base of effects on the image of a node.
class UIShaderBase : public Component {
public:
    static void Describe(Type<UIShaderBase>& type);

protected:
    void OnCreate() override;

    Handle<Image> baseImage;
};

} // namespace orvex
