/*
 * Keeps a hash, as text, and a list of dependencies under each bundle's name, and answers queries
 * from that one dictionary.
 */
#include "platform/content/BundleManifest.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(BundleManifest::Entry)
{
    FIELDS(hash, dependencies);
}

REFLECT(BundleManifest, Asset)
{
    FIELDS(m_entries);
}

void BundleManifest::Add(const std::string& bundle, Hash128 hash, List<std::string> dependencies)
{
    m_entries.GetOrAdd(bundle) = {hash.ToString(), std::move(dependencies)};
}

List<std::string> BundleManifest::bundleNames() const
{
    List<std::string> names;
    for (const auto& [name, entry] : m_entries)
        names.Add(name);
    return names;
}

Hash128 BundleManifest::HashOf(const std::string& bundle) const
{
    // A stored text that does not parse gives the zero hash too, just as an unknown name does.
    return m_entries.ContainsKey(bundle) ? Hash128::Parse(m_entries[bundle].hash) : Hash128();
}

List<std::string> BundleManifest::DirectDependencies(const std::string& bundle) const
{
    return m_entries.ContainsKey(bundle) ? m_entries[bundle].dependencies : List<std::string>();
}

List<std::string> BundleManifest::AllDependencies(const std::string& bundle) const
{
    List<std::string> reached{bundle};
    // The list is both result and queue, so its count is read anew each round. If A needs B, and B
    // needs A and C, it grows from A to A, B, C and ends.
    for (int i = 0; i < reached.Count(); ++i) {
        for (const std::string& dependency : DirectDependencies(reached[i])) {
            if (!reached.Contains(dependency))
                reached.Add(dependency);
        }
    }
    // The start stood in the list so that a cycle could not add it again.
    reached.RemoveAt(0);
    return reached;
}

} // namespace orvex
