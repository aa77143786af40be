/*
 * Opens bundles and hands out their assets, the same object again for as long as it is alive. Load
 * finds the entry, asks a store that all bundles share, and decodes only what is not there; links
 * met while decoding take the same way and may load further assets. Opening a bundle also
 * registers its scenes, and unloading withdraws them, while loaded assets stay with whoever holds
 * them.
 */
#include "platform/content/Bundle.h"

#include "platform/content/AssetCodec.h"
#include "platform/content/BundleFile.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneAsset.h"
#include "platform/io/Compression.h"
#include "platform/io/File.h"
#include "platform/runtime/Value.h"
#include "platform/scene/SceneManager.h"

#include <map>
#include <unordered_map>
#include <unordered_set>

namespace orvex {
namespace {

// Assets are kept by path without their bundle, so equal paths in two bundles share one living
// asset.
struct Store {
    // Bare pointers, entered by the constructor and removed by Unload, which the destructor calls
    // too.
    std::vector<Bundle*> openBundles;
    std::unordered_map<std::string, WeakRef<Asset>> loaded;
    std::map<std::pair<std::string, const TypeInfo*>, WeakRef<Asset>> given;
    /// A handle cannot keep its template alive, and every copy of its owner has the same handle, so these stay.
    std::unordered_set<Ref<Template>> heldByHandles;
};

Store& TheStore()
{
    // Never destroyed, so a bundle that goes away during program exit still finds it.
    static Store& store = *new Store;
    return store;
}

const BundleFile::Entry* FindEntry(const BundleFile* file, const std::string& path)
{
    if (!file)
        return nullptr;
    // The ending may be left out: "ui/menu" finds "ui/menu" first and otherwise "ui/menu.prefab".
    const BundleFile::Entry* exact = file->Find(path);
    return exact ? exact : file->Find(path + ".prefab");
}

Ref<Asset> AsType(const Ref<Asset>& asset, const TypeInfo& type)
{
    if (!asset || Value::Of(*asset).type().IsA(type))
        return asset;

    // An asset of another class can still hold the wanted one. The first Ref field whose declared
    // class fits decides, even when it is empty.
    const Value fields = Value::Of(*asset);
    for (const FieldInfo& field : fields.type().fields()) {
        if (field.type->kind == Kind::Ref && field.type->element->IsA(type))
            return dynamic_cast<Asset*>(fields[field].object());
    }
    return nullptr;
}

Ref<Asset> LoadFromAnywhere(const std::string& path, const TypeInfo& type)
{
    for (Bundle* bundle : TheStore().openBundles) {
        if (bundle->Contains(path))
            return bundle->Load(path, type);
    }
    // An asset may outlive the bundle it came from, and is then preferred to a fresh load from the
    // resources.
    const Ref<Asset> outlived = TheStore().loaded[path].Lock();
    return outlived ? AsType(outlived, type) : Resources::bundle() ? Resources::bundle()->Load(path, type) : nullptr;
}

class Linker final : public AssetLinker {
public:
    explicit Linker(WeakRef<Asset>& slot) : m_slot(slot) {}

    // Filled before the fields are read, so a link that leads back here finds this asset instead
    // of decoding it again without end.
    void Created(Asset& asset) override { m_slot = &asset; }

    Ref<Object> Resolve(const std::string& path, const TypeInfo& type) override
    {
        if (type.IsA(TypeOf<Asset>()))
            return LoadFromAnywhere(path, type);

        const Ref<Template> other = Cast<Template>(LoadFromAnywhere(path, TypeOf<Template>()));
        if (!other)
            return nullptr;
        TheStore().heldByHandles.insert(other);
        // Only Node itself means the root; any other class is looked up as a component on it.
        if (&type == &TypeOf<Node>())
            return other->root().Lock();
        return other->root()->GetComponent(type).Lock();
    }

private:
    WeakRef<Asset>& m_slot;
};

/// `slot` holds the asset from the moment that it exists.
Ref<Asset> Decode(const BundleFile::Entry& entry, WeakRef<Asset>& slot)
{
    Ref<Asset> asset;
    Linker linker(slot);
    Guard(entry.path, [&] { asset = DecodeAsset(Zstd::Decompress(entry.compressed), linker); });
    if (asset && asset->name().empty())
        asset->name(Path::Stem(entry.path));
    // If nothing was decoded, this empties the slot that Created may have filled.
    slot = asset;
    return asset;
}

} // namespace

Ref<Bundle> Bundle::Open(const std::string& file, std::string* failure)
{
    Bytes bytes;
    try {
        bytes = File::ReadAllBytes(file);
    } catch (const Error& error) {
        if (failure)
            *failure = error.what();
        return nullptr;
    }
    std::optional<BundleFile> opened = BundleFile::Read(std::move(bytes), failure);
    return opened ? MakeRef<Bundle>(std::make_shared<BundleFile>(std::move(*opened))) : nullptr;
}

Ref<Bundle> Bundle::FromBytes(Bytes bytes)
{
    std::optional<BundleFile> file = BundleFile::Read(std::move(bytes));
    return file ? MakeRef<Bundle>(std::make_shared<BundleFile>(std::move(*file))) : nullptr;
}

Bundle::Bundle(std::shared_ptr<const BundleFile> file) : m_file(std::move(file)), m_name(m_file->name())
{
    TheStore().openBundles.push_back(this);
    RegisterScenes();
}

Bundle::~Bundle()
{
    Unload();
}

List<std::string> Bundle::paths() const
{
    List<std::string> paths;
    for (size_t i = 0; m_file && i < m_file->entries().size(); ++i)
        paths.Add(std::string(m_file->entries()[i].path));
    return paths;
}

bool Bundle::Contains(const std::string& path) const
{
    return FindEntry(m_file.get(), path) != nullptr;
}

Ref<Asset> Bundle::Load(const std::string& path, const TypeInfo& type)
{
    const BundleFile::Entry* entry = FindEntry(m_file.get(), path);
    if (!entry)
        return nullptr;
    // A sprite's texture may outlive the sprite, so what was given for each type is remembered too.
    WeakRef<Asset>& given = TheStore().given[{std::string(entry->path), &type}];
    if (given)
        return given.Lock();

    // Keyed by the entry's full path, so both spellings of a prefab share a slot. Decoding may add
    // entries for linked assets, but the standard maps keep references to their elements valid on
    // insertion, so `slot` and `given` still hold.
    WeakRef<Asset>& slot = TheStore().loaded[std::string(entry->path)];
    const Ref<Asset> asset = AsType(slot ? slot.Lock() : Decode(*entry, slot), type);
    given = asset;
    return asset;
}

Ref<AssetLoad> Bundle::LoadAsync(const std::string& path, const TypeInfo& type)
{
    // The whole load happens here, within the call; only its completion is reported a frame later.
    return MakeRef<AssetLoad>(Load(path, type));
}

void Bundle::Unload()
{
    // Lets the destructor follow an explicit Unload.
    if (!m_file)
        return;
    for (const BundleFile::Entry& entry : m_file->entries()) {
        if (entry.path.ends_with(SceneAsset::Ending))
            SceneManager::Unregister(Path::Stem(entry.path));
    }
    m_file = nullptr;
    // Must come before the loop, which would otherwise meet this bundle under its own name and
    // register scenes from a file that is gone.
    std::erase(TheStore().openBundles, this);

    // The same bundle may be open a second time.
    for (const Bundle* other : TheStore().openBundles) {
        // Scenes are unregistered by name alone, which also took away those of the other bundle.
        if (other->m_name == m_name)
            other->RegisterScenes();
    }
}

void Bundle::RegisterScenes() const
{
    for (const BundleFile::Entry& entry : m_file->entries()) {
        if (!entry.path.ends_with(SceneAsset::Ending))
            continue;
        // A load that is under way holds the file, so it ends well even if the bundle is unloaded meanwhile.
        SceneManager::Register(Path::Stem(entry.path), [file = m_file, &entry] {
            // A slot outside the store: each load decodes a scene of its own, whose roots can be
            // taken without emptying a shared asset.
            WeakRef<Asset> unshared;
            const Ref<SceneAsset> scene = Cast<SceneAsset>(Decode(entry, unshared));
            return scene ? scene->TakeRoots() : List<Ref<Node>>();
        });
    }
}

} // namespace orvex
