#include "tools/pack/run/Collector.h"

#include "platform/animation/AnimatorController.h"
#include "platform/content/Hash128.h"
#include "platform/content/SceneAsset.h"
#include "platform/content/TextAsset.h"
#include "platform/io/File.h"
#include "platform/scene/Component.h"
#include "tools/pack/Words.h"

#include <algorithm>
#include <thread>

namespace orvex::pack {
namespace {

// The workers draw indices from a shared counter, so a slow step holds up only its own thread. All
// steps have ended on return, which lets callers capture locals by reference. An exception that
// leaves a step would end the program.
void InParallel(size_t count, const std::function<void(size_t)>& step)
{
    std::atomic<size_t> next = 0;
    // The processor count may be reported as 0 when it is unknown.
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++)
                step(index);
        });
    }
    for (std::jthread& worker : workers)
        worker.join();
}

} // namespace

void Collector::Add(const std::string& path, Ref<Asset> asset, const Place& place)
{
    const std::string whole = Cast<Template>(asset)     ? WithEnding(path, ".prefab")
                              : Cast<SceneAsset>(asset) ? WithEnding(path, SceneAsset::Ending)
                                                        : path;
    // Scene names must differ even between folders: a/Main and b/Main clash, and the second is not
    // entered.
    if (Cast<SceneAsset>(asset) && !m_sceneNames.insert(Path::Stem(whole)).second)
        return Report(place, "another scene is named " + Path::Stem(whole) + " too");

    if (const Ref<AnimatorController> controller = Cast<AnimatorController>(asset))
        Try(place, [&] { controller->plan(); });

    // Lets the encoder turn a reference to this object into a path. This has to happen before the
    // asset is moved into its entry.
    m_paths.emplace(&*asset, whole);
    // A reference to the root node leads to the same path as one to the template itself.
    if (const Ref<Template> tree = Cast<Template>(asset))
        m_paths.emplace(&*tree->root(), whole);
    Enter(whole, {.place = place, .asset = std::move(asset)});
}

void Collector::AddFile(const std::string& path, Bytes bytes, const Place& place)
{
    Add(path, MakeRef<TextAsset>(std::move(bytes)), place);
}

// Only stores the recipe and the function; the asset is made in Finish, and only if the cache has
// no usable file for it. The key covers maker version, path and recipe, so a change to one of them
// leads to another file. Until then there is no object, so Find gives null for such a path.
void Collector::AddCostly(const std::string& path, std::string recipe, std::function<Ref<Asset>()> make,
                          const Place& place)
{
    Enter(path, {.place = place,
                 .make = std::move(make),
                 .cacheKey = Hash128::Of(m_makerVersion + path + "\n" + recipe).ToString()});
}

void Collector::Enter(const std::string& path, Entry entry)
{
    if (const auto earlier = m_entries.find(path); earlier != m_entries.end()) {
        // The first entry stays. The refused asset may be freed with its entry, and a later object
        // at the same address must not inherit its path.
        m_paths.erase(entry.asset.get());
        return Report(entry.place, path + " is already made at " + earlier->second.place.ToString());
    }
    m_entries.emplace(path, std::move(entry));
    Provide(kind::Asset, path);
}

void Collector::AddOutput(const std::string& file, Bytes bytes, const Place& place)
{
    // The path is tested first, so a file outside the folder is never stored.
    if (!Path::StaysInside(file) || !m_outputs.emplace(file, std::move(bytes)).second)
        Report(place, "the output " + file + " is written twice, or lies outside the output folder");
}

Ref<Asset> Collector::Link(const TypeInfo& type, const std::string& path, const Place& place)
{
    return Cast<Asset>(StandInFor(type, &type == &TypeOf<Template>() ? WithEnding(path, ".prefab") : path, place));
}

void Collector::LinkTemplate(const Value& field, const std::string& path, const Place& place)
{
    // The field gets a bare pointer, while m_standIns keeps the object alive.
    field.object(StandInFor(*field.type().element, WithEnding(path, ".prefab"), place).get());
}

// Gives one shared object for each pair of path and type. The need is recorded only when the
// object is created, with the place of that first request.
Ref<Object> Collector::StandInFor(const TypeInfo& type, const std::string& path, const Place& place)
{
    StandIn& standIn = m_standIns[{path, &type}];
    if (standIn.object)
        return standIn.object;

    // For an abstract class, any of its subclasses stands in.
    const auto types = AllTypes();
    const auto maker =
        std::ranges::find_if(types, [&](const TypeInfo* each) { return each->create && each->IsA(type); });
    // A type that can be created stands in for itself; the search result serves only those that
    // cannot.
    if (&type == &TypeOf<Node>())
        standIn = {Node::CreateDormant(), place};
    else if (type.create || maker != types.end())
        standIn = {(type.create ? &type : *maker)->create(), place};
    else
        throw SourceError(place, "nothing can be a " + type.DisplayName());

    m_paths.emplace(standIn.object.get(), path);
    Need(kind::Asset, path, place);
    return standIn.object;
}

Ref<Asset> Collector::Find(const std::string& path) const
{
    // Tries the exact path, then the path as a prefab, then the end of a longer path: Menu finds
    // ui/Menu.prefab. The slash in front keeps it from finding ui/MainMenu.prefab. Among several
    // matches the first in path order wins.
    const std::string whole = m_entries.contains(path) ? path : WithEnding(path, ".prefab");
    auto found = m_entries.find(whole);
    if (found == m_entries.end())
        found = std::ranges::find_if(m_entries,
                                     [end = "/" + whole](const auto& each) { return each.first.ends_with(end); });
    return found == m_entries.end() ? nullptr : found->second.asset;
}

void Collector::Provide(std::string_view kind, const std::string& name)
{
    m_names.Provide(kind, name);
}

bool Collector::Has(std::string_view kind, const std::string& name) const
{
    return m_names.Has(kind, name);
}

void Collector::Need(std::string_view kind, const std::string& name, const Place& place)
{
    m_names.Need(kind, name, place);
}

void Collector::Report(const Place& place, const std::string& reason)
{
    const std::lock_guard lock(m_errorLock);
    m_errors.insert({place, reason});
}

void Collector::ReportHollow(const Place& place, const std::string& reason)
{
    m_hollows.insert({place, reason});
}

PackedAssets Collector::Finish(const std::string& cache, const std::function<void(size_t, size_t)>& onProgress)
{
    // Gives the workers entries by index. The pointers stay valid because the map does not change
    // meanwhile.
    std::vector<const std::pair<const std::string, Entry>*> work;
    for (const auto& entry : m_entries)
        work.push_back(&entry);

    PackedAssets assets;
    std::mutex lock;
    size_t done = 0;
    InParallel(work.size(), [&](size_t index) {
        std::optional<PackedAsset> packed;
        // If the making fails, packed stays empty and the asset is missing from the result, though
        // it still counts as progress.
        Try(work[index]->second.place, [&] { packed = Finish(work[index]->second, cache); });

        // Guards the result and the count, and also keeps calls of onProgress from overlapping.
        const std::lock_guard guard(lock);
        if (packed)
            assets.emplace(work[index]->first, std::move(*packed));
        if (onProgress)
            onProgress(++done, work.size());
    });
    return assets;
}

PackedAsset Collector::Finish(const Entry& entry, const std::string& cache)
{
    // Gives null for an object without a path.
    const auto pathOfLinked = [this](const Object& object) {
        const auto found = m_paths.find(&object);
        return found == m_paths.end() ? nullptr : &found->second;
    };
    // Assets that exist already are encoded anew in each run; only costly ones go through the
    // cache.
    if (entry.asset)
        return PackedAsset::Of(*entry.asset, pathOfLinked);

    const std::string file = cache + "/" + entry.cacheKey;
    if (std::optional<PackedAsset> cached = PackedAsset::FromCache(file))
        return std::move(*cached);
    PackedAsset packed = PackedAsset::Of(*entry.make(), pathOfLinked);
    packed.ToCache(file);
    ++m_madeCount;
    return packed;
}

void Collector::Check(const PackedAssets& assets, const NameRules& rules)
{
    for (const auto& [link, standIn] : m_standIns) {
        const auto& [path, type] = link;
        // A path without a packed asset is passed over: either it was never added, which the
        // recorded need brings up, or its making failed.
        if (assets.contains(path) && !CanGive(path, assets.at(path), *type))
            Report(standIn.place, path + " gives no " + type->DisplayName());
    }

    for (const auto& [path, asset] : assets) {
        // A tree's bindings are counted class by class as it is built; a clip's events may call any class.
        const bool isTree = &asset.type() == &TypeOf<Template>() || &asset.type() == &TypeOf<SceneAsset>();
        for (const std::string& text : asset.header.texts) {
            rules.Check(*this, text, m_entries.at(path).place);
            if (!isTree)
                Provide(kind::Call, text);
        }
    }
}

bool Collector::CanGive(const std::string& path, const PackedAsset& packed, const TypeInfo& type) const
{
    if (type.IsA(TypeOf<Asset>())) {
        // An asset also gives what it refers to directly: a field that holds a reference to the
        // wanted type is enough.
        return packed.type().IsA(type) || std::ranges::any_of(packed.type().fields(), [&](const FieldInfo& field) {
                   return field.type->kind == Kind::Ref && field.type->element->IsA(type);
               });
    }
    // What is left are nodes and components, which only a template can give. A component has to be
    // found from its root.
    const Ref<Template> tree = Cast<Template>(Find(path));
    return tree && (&type == &TypeOf<Node>() || tree->root()->GetComponent(type));
}

std::set<std::string> Collector::cacheKeys() const
{
    std::set<std::string> keys;
    // Goes by the entries rather than the finished assets, so the key of an asset whose making
    // failed is kept as well.
    for (const auto& [path, entry] : m_entries)
        keys.insert(entry.cacheKey);
    return keys;
}

} // namespace orvex::pack
