#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Image;

/// Marks the nodes that the lobby shows and hides together.
class LobbySceneEnabler final : public Component {
public:
    static void Describe(Type<LobbySceneEnabler>& type);
};

/// Holds a map and a camera for trying lobby views by hand. It switches itself off.
class TestLobbyCamera final : public Component {
public:
    static void Describe(Type<TestLobbyCamera>& type);

    static bool IsRunTestInput() { return isRunTestInput; }
    static void IsRunTestInput(bool value) { isRunTestInput = value; }

    static inline Handle<Camera> globalLobbyCamera;
    Handle<Node> mapBase;
    Handle<Camera> lobbyCamera;

private:
    void OnCreate() override { enabled(false); }

    static inline bool isRunTestInput = false;
};

/// Has no behaviour.
class TestCompression final : public Component {
public:
    static void Describe(Type<TestCompression>& type);
};

/// Walks through a download and two memory scopes, slowly enough to watch the memory.
class test final : public Component {
public:
    static void Describe(Type<test>& type);

private:
    void OnStart() override { StartRoutine(CoWalkThroughScopes()); }
    Routine CoWalkThroughScopes();

    Handle<Image> image;
};

} // namespace orvex
