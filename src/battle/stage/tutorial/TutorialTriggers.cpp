#include "battle/stage/tutorial/TutorialTriggers.h"

#include "battle/actors/ActorController.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Time.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelData.h"

namespace orvex {

REFLECT(TutorialEndTimer, Component)
{
    FIELDS(EndTimeSec);
}

REFLECT(TutorialAction, Component)
{
    FIELDS(scenarioAction);
}

namespace {

bool IsFirstCombat()
{
    return TutorialManager::curProgressStep() == TUTORIAL_STEP::FIRST_COMBAT;
}

bool IsHero(Collider& other)
{
    const auto actor = other.node()->GetComponentInParent<ActorController>();
    const auto character = actor ? actor->character() : nullptr;
    return character && Cast<const KestrelData>(character->characterData());
}

} // namespace

void TutorialEndTimer::OnTriggerEnter(Collider& other)
{
    if (isStart || !IsFirstCombat() || !IsHero(other))
        return;
    isStart = true;
    StartRoutine(CoCountDown());
}

Routine TutorialEndTimer::CoCountDown()
{
    // By the frames' unscaled clock: the real time, read in the middle of a frame, made the count-down begun after a
    // stall inside the frame last as long again as the stall.
    const float endTime = Time::unscaledTime() + EndTimeSec;
    while (IsFirstCombat() && Time::unscaledTime() < endTime)
        co_await RealSeconds(1);
    if (!IsFirstCombat())
        co_return;
    if (const auto manager = TutorialManager::Existing())
        manager->RequestNextStep();
}

void TutorialEndTimer::OnDestroy()
{
    isStart = false;
}

} // namespace orvex
