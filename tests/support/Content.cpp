/*
 * Opens the packed bundles once per process and finds assets in them by path. Each load goes
 * through `Bundles`, so the first one opens them all and fails with a hint if the content was not
 * packed.
 */
#include "support/Content.h"

#include "net/StandaloneServer.h"
#include "platform/content/BundleManifest.h"
#include "platform/content/Resources.h"

namespace orvex {
namespace {

List<Ref<Bundle>> OpenBundles()
{
    const std::string served = PackedContentFolder() + "/served/Android/";
    const Ref<Bundle> index = Bundle::Open(served + "Android");
    if (!index || !Resources::Open(PackedContentFolder() + "/app"))
        Fail("The content has not been packed; build the target orvex-content");

    // The built-in resources come first, and `LoadPacked` takes the first match, so they win over
    // a served bundle with the same path.
    List<Ref<Bundle>> bundles{Resources::bundle()};
    for (const std::string& name : index->Load<BundleManifest>(BundleManifest::Path)->bundleNames())
        bundles.Add(Bundle::Open(served + name));
    return bundles;
}

const List<Ref<Bundle>>& Bundles()
{
    // Deliberately never freed, so no bundle is destroyed during the exit, when other statics may
    // already be gone.
    static const auto& bundles = *new List<Ref<Bundle>>(OpenBundles());
    return bundles;
}

} // namespace

std::string PackedContentFolder()
{
    return ORVEX_BUILD_DIR "/content";
}

void OpenPackedContent()
{
    Bundles();
}

Ref<Asset> LoadPacked(const std::string& path, const TypeInfo& type)
{
    // Holding a reference here is what keeps an asset loaded after the caller drops its own.
    static auto& loaded = *new List<Ref<Asset>>;
    for (const Ref<Bundle>& bundle : Bundles()) {
        if (const Ref<Asset> asset = bundle->Load(path, type))
            return loaded.Add(asset);
    }
    Fail("The content has no " + type.DisplayName() + " at " + path);
}

Handle<Node> Spawn(const std::string& path, Handle<Node> parent)
{
    return Instantiate(LoadPacked<Template>(path), parent);
}

void SpawnTestAccount()
{
    Spawn("Resource/TestAccount");
    const auto server = StandaloneServer::Instance();
    server->ApplyTestAccount(server->userAccountInfo);
}

} // namespace orvex
