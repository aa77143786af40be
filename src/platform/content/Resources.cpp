/*
 * Serves the built-in assets from a single bundle, which is opened on first use unless `Open` came
 * earlier. The process-wide state also holds a reference to each asset loaded here, which keeps it
 * alive until it is unloaded or another folder is opened.
 */
#include "platform/content/Resources.h"

#include "platform/io/File.h"
#include "platform/io/Folders.h"

#include <unordered_set>

namespace orvex::Resources {
namespace {

struct State {
    std::string folder = Path::Parent(Folders::program()) + "/content/app";
    bool isOpened = false;
    Ref<Bundle> bundle;
    std::unordered_set<Ref<Asset>> loaded;
};

State& TheState()
{
    // Never deleted, so the bundle and the held assets are not released among the static
    // destructors at exit.
    static State& state = *new State;
    return state;
}

} // namespace

const std::string& folder()
{
    return TheState().folder;
}

bool Open(const std::string& dataFolder)
{
    State& state = TheState();
    state.folder = dataFolder;
    // Set even if opening fails, so `bundle()` does not try again at each call.
    state.isOpened = true;
    state.loaded.clear();
    state.bundle = Bundle::Open(Path::Combine(state.folder, FileName));
    return static_cast<bool>(state.bundle);
}

const Ref<Bundle>& bundle()
{
    if (!TheState().isOpened)
        Open(folder());
    return TheState().bundle;
}

Ref<Asset> Load(const std::string& path, const TypeInfo& type)
{
    for (const std::string& whole : bundle() ? bundle()->paths() : List<std::string>()) {
        // "Resource/icon" matches "Resource/icon.png". Several files may match; they are tried in
        // turn until one gives the type.
        if (whole != path + Path::Extension(whole))
            continue;
        if (const Ref<Asset> asset = bundle()->Load(whole, type)) {
            TheState().loaded.insert(asset);
            return asset;
        }
    }
    return nullptr;
}

Ref<AssetLoad> LoadAsync(const std::string& path, const TypeInfo& type)
{
    // The loading is already done when this returns.
    return MakeRef<AssetLoad>(Load(path, type));
}

void Unload(const Ref<Asset>& asset)
{
    TheState().loaded.erase(asset);
}

} // namespace orvex::Resources
