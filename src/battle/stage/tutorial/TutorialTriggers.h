#pragma once

#include "battle/stage/scenario/ScenarioAction.h"
#include "platform/scene/Component.h"

namespace orvex {

/// A trigger volume that ends the first-combat tutorial some real seconds after the first hero has entered it.
class TutorialEndTimer final : public Component {
public:
    static void Describe(Type<TutorialEndTimer>& type);

    void OnTriggerEnter(Collider& other) override;

    float EndTimeSec = 30;

private:
    Routine CoCountDown();
    void OnDestroy() override;

    bool isStart = false;
};

/// Runs an action when it starts.
class TutorialAction final : public Component {
public:
    static void Describe(Type<TutorialAction>& type);

private:
    void OnStart() override { scenarioAction.DoAction(); }

    ScenarioAction scenarioAction;
};

} // namespace orvex
