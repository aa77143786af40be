#pragma once

#include "foundation/SingletonComponent.h"

namespace orvex {

class PointerInputModule;

/// Owns the pointer input, and the gate that keeps a double tap from starting something twice.
class EventSystemManager final : public SingletonComponent<EventSystemManager> {
public:
    static void Describe(Type<EventSystemManager>& type);

    /// True at most once in `inputDealy` seconds of real time, and never while the scene changes.
    bool IsAllowInput();
    void ActivateModule();
    void DeactivateModule();

private:
    void OnAwake() override;
    Routine WaitAllowInput();

    float inputDealy = 1;
    bool isAllowInput = true;
    float dealyTime = 0;
    RoutineHandle m_reopening;
    Handle<PointerInputModule> m_inputModule;
};

} // namespace orvex
