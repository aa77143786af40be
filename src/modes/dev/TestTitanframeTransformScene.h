#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace orvex {

/// The start of a developer's transformation scene: it brings up the asset system, without login or server, and leaves
/// the rest to the scene's own content.
class TestTitanframeTransformScene final : public Component {
public:
    static void Describe(Type<TestTitanframeTransformScene>& type);

private:
    void OnStart() override;
    Routine CoStart();
};

} // namespace orvex
