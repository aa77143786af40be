#include "app/Application.h"

#include "foundation/GameConstants.h"
#include "platform/content/Resources.h"
#include "platform/io/Preferences.h"
#include "platform/scene/Engine.h"
#include "startup/EngineManager.h"

namespace orvex {

Application::Application()
{
    const std::string content = Resources::folder();
    if (!Resources::Open(content) || !SceneManager::Load(GameConstants::SCENE_NAME_LOGIN))
        Fail("The game's content is not in " + content);
    // It must exist to hear that the window is minimised.
    EngineManager::Instance();
}

Application::~Application()
{
    Engine::Shutdown();
    Guard("saving the preferences", &Preferences::Save);
}

} // namespace orvex
