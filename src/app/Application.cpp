/*
 * Brings the game up in its constructors and takes it down in its destructor. Both constructors
 * open the content before the first scene, which is either the login or a developer scene found by
 * name. The frames in between are run by the owner.
 */
#include "app/Application.h"

#include "foundation/GameConstants.h"
#include "foundation/StringData.h"
#include "modes/dev/DeveloperStartup.h"
#include "platform/content/Resources.h"
#include "platform/io/Preferences.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Engine.h"
#include "startup/EngineManager.h"

namespace orvex {

namespace {

void OpenContent()
{
    const std::string content = Resources::folder();
    if (!Resources::Open(content))
        Fail("The game's content is not in " + content);
    StringData::UseNumberFormsOfLanguage();
}

void OpenFirstScene(std::string_view sceneName)
{
    if (!SceneManager::Load(sceneName))
        Fail(Concat("The content has no scene ", sceneName));
    // It must exist to hear that the window is minimised.
    EngineManager::Instance();
}

} // namespace

Application::Application()
{
    OpenContent();
    OpenFirstScene(GameConstants::SCENE_NAME_LOGIN);
}

Application::Application(std::string_view developerScene)
{
    const DeveloperStartup::Entry* entry = DeveloperStartup::Find(developerScene);
    // The name is checked before content is opened, so an unknown one fails with nothing to undo.
    if (!entry)
        Fail(Concat("No developer scene is called \"", developerScene, "\""));
    OpenContent();
    DeveloperStartup::UsePackedContent();
    // The login screen loads the built-in texts in other runs.
    FixedStringData::LoadTable();
    OpenFirstScene(entry->scene);
}

Application::~Application()
{
    // Shutdown comes before the save, so preferences set while the engine closes are still
    // written.
    Engine::Shutdown();
    Guard("saving the preferences", &Preferences::Save);
    Engine::TraceQuit("the preferences were saved");
}

} // namespace orvex
