/*
 * Runs a short routine at scene start that switches off the sound manager's listener and then
 * waits for the asset system to come up.
 */
#include "modes/dev/TestTitanframeTransformScene.h"

#include "foundation/SoundManager.h"
#include "modes/dev/DeveloperStartup.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(TestTitanframeTransformScene, Component) {}

void TestTitanframeTransformScene::OnStart()
{
    StartRoutine(CoStart());
}

Routine TestTitanframeTransformScene::CoStart()
{
    SoundManager::Instance()->enableListner(false);
    co_await DeveloperStartup::CoStartAssetSystem();
}

} // namespace orvex
