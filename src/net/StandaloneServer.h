#pragma once

#include "foundation/SingletonComponent.h"

namespace orvex {

/// A developer option: the game played against replies that the client builds itself. Main thread only.
class StandaloneServer final : public SingletonComponent<StandaloneServer> {
public:
    static void Describe(Type<StandaloneServer>& type);

    /// From the offline login until the next log-out. It never creates the instance.
    static bool isStandaloneMode() { return s_bStandaloneMode; }
    void LogOut() { s_bStandaloneMode = false; }

private:
    void OnAwake() override;
    void OnQuit() override;

    static inline bool s_bStandaloneMode = false;
};

} // namespace orvex
