/*
 * Registers four small developer components with reflection and holds the one routine among them,
 * a timed walk that loads an icon in each of two memory scopes.
 */
#include "features/developer/SceneTools.h"

#include "assets/AssetManager.h"
#include "assets/BundleManager.h"
#include "assets/MemoryScope.h"
#include "platform/io/File.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Image.h"

namespace orvex {

REFLECT(LobbySceneEnabler, Component) {}

REFLECT(TestLobbyCamera, Component)
{
    FIELDS(mapBase, lobbyCamera);
}

REFLECT(TestCompression, Component) {}

REFLECT(test, Component)
{
    FIELDS(image);
}

Routine test::CoWalkThroughScopes()
{
    const auto iconPath = [](int number) { return Format("Resource/icon_precise{0}.png", number); };

    // The local bundles are deleted before the manager starts, so that the predownload below
    // begins without them.
    Directory::Delete(BundleManager::LOCAL_BUNDLE_PATH());
    BundleManager::InitManager(true);
    co_await Seconds(3);
    BundleManager::Instance()->StartPredownload();
    co_await Seconds(3);

    MemoryScope::BeginScope("Intro");
    const auto request = AssetManager::LoadAssetAsync<Sprite>(iconPath(1));
    co_await request;
    if (image)
        image->sprite(request->asset());
    co_await Seconds(1);

    // Lobby begins while Intro is still open, and Intro ends only after the second icon has taken
    // the first one's place in the image.
    MemoryScope::BeginNextScope("Lobby");
    co_await Seconds(3);
    if (image) {
        image->sprite(AssetManager::LoadAsset<Sprite>(iconPath(2)));
        co_await Seconds(2);
    }

    // An asset goes with its last reference, so nothing is left to sweep.
    MemoryScope::EndPrevScope();
    co_await Seconds(1);
    MemoryScope::EndScope();
}

} // namespace orvex
