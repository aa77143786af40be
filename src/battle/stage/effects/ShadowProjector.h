#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class ActorController;
class Projector;

/// A blob shadow that can be given to an actor. One switch, off at first, shows or hides them all.
class ShadowProjector final : public Component {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    static void Describe(Type<ShadowProjector>& type);

    static bool IsEnable() { return s_isEnable; }
    /// Leaves the shadows that exist as they are.
    static void IsEnable(bool value) { s_isEnable = value; }
    static void EnableShadowProjector(bool enable);
    static void AttachShadowProjector(Handle<ActorController> parent);
    /// Blob shadows are the same at every level.
    static void SetQualityLevel(int /*level*/) {}

    void SetEnable(bool enable);

private:
    static inline bool s_isEnable = false;
    static inline Handle<ShadowProjector> s_template;

    Handle<Projector> projector;
};

} // namespace orvex
