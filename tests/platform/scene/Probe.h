#pragma once

#include "platform/runtime/Dictionary.h"
#include "platform/scene/Component.h"

#include <functional>

namespace orvex {

/// Writes the hooks it gets into a shared log, as "node.hook", and runs what a test has attached to them.
class Probe : public Component {
public:
    static void Describe(Type<Probe>& type);
    static Handle<Probe> Make(std::string name, Handle<Node> parent = nullptr);
    /// What was logged since the last call, separated by spaces.
    static std::string TakeLog();

    void Note(std::string_view what);
    void Ring() { Note("ring"); }
    void Knock() { Note("knock"); }

    Dictionary<std::string, std::function<void()>> actions;
    bool logsUpdates = false;

    int number = 1;
    List<Handle<Node>> links;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFixedUpdate() override { NoteUpdate("fixed"); }
    void OnUpdate() override { NoteUpdate("update"); }
    void OnLateUpdate() override { NoteUpdate("late"); }
    void NoteUpdate(std::string_view what);

    std::string m_name;
};

} // namespace orvex
