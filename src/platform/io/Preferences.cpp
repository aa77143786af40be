/*
 * Keeps named numbers and texts in memory and in one JSON file in the data folder. The first read
 * or change loads the file; after that the calls work on memory under one lock, until `Save`
 * writes the changes or `Reload` drops them.
 */
#include "platform/io/Preferences.h"

#include "platform/io/File.h"
#include "platform/io/Folders.h"
#include "platform/io/Json.h"
#include "platform/runtime/Error.h"

#include <cmath>
#include <map>
#include <mutex>
#include <variant>

namespace orvex {

namespace {

constexpr std::string_view FileName = "preferences.json";

using Entry = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Entry, std::less<>>;

Entries ReadEntries(const std::string& text)
{
    Entries entries;
    // Held in a variable because `members()` refers into it throughout the loop.
    const Json file = Json::Parse(text);
    for (const auto& [key, value] : file.members()) {
        // The written form decides the type: 2 comes back as an int and 2.0 as a float. An integer
        // beyond 32 bits, a boolean or a container raises an error, which fails the whole file.
        if (value.isInteger())
            entries[key] = value.AsInt();
        else if (value.isNumber())
            entries[key] = value.AsFloat();
        else if (value.isNull()) // How JSON writes a float that is not finite.
            entries[key] = NAN;
        else
            entries[key] = value.AsString();
    }
    return entries;
}

/// Moves a damaged file to a name that is still free, and returns that name.
std::string SetAside(const std::string& path)
{
    std::string target = path + ".damaged";
    // Tries ".damaged", ".damaged2", ".damaged3" and so on, so files set aside earlier are kept.
    for (int number = 2; File::Exists(target); ++number)
        target = path + ".damaged" + std::to_string(number);
    File::Move(path, target);
    return target;
}

class Store {
public:
    template <class T>
    T Get(std::string_view key, T fallback)
    {
        const auto lock = Open();
        const auto found = m_entries.find(key);
        // An entry of another type counts as absent: an int is not converted for `GetFloat`.
        const T* value = found == m_entries.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    bool Has(std::string_view key)
    {
        const auto lock = Open();
        return m_entries.contains(key);
    }

    void Set(std::string_view key, const Entry& value)
    {
        const auto lock = Open();
        const auto [place, isNew] = m_entries.try_emplace(std::string(key));
        // A new entry starts as the int 0, so for a new key set to 0 the comparison alone would
        // see no change.
        m_hasChanged |= isNew || place->second != value;
        place->second = value;
    }

    void Delete(std::string_view key)
    {
        const auto lock = Open();
        m_hasChanged |= m_entries.erase(std::string(key)) > 0;
    }

    void DeleteAll()
    {
        const auto lock = Open();
        m_hasChanged |= !m_entries.empty();
        m_entries.clear();
    }

    void Save()
    {
        // Takes the lock without loading: before the first load nothing can have changed.
        const std::lock_guard lock(m_lock);
        if (!m_hasChanged)
            return;

        Json::Members members;
        for (const auto& [key, entry] : m_entries)
            members.emplace_back(key, std::visit([](const auto& value) { return Json(value); }, entry));
        File::WriteAtomically(m_path, AsBytes(Json::Object(std::move(members)).ToString(true)));
        // Cleared after the write, so that a write that raises an error leaves the changes to the
        // next `Save`.
        m_hasChanged = false;
    }

    void Reload()
    {
        const std::lock_guard lock(m_lock);
        Load();
    }

private:
    std::unique_lock<std::mutex> Open()
    {
        // The caller must keep the returned lock for as long as it uses the entries. An empty path
        // means that nothing was loaded yet.
        std::unique_lock lock(m_lock);
        if (m_path.empty())
            Load();
        return lock;
    }

    // Needs the lock to be held. The entries are emptied first, so a missing or damaged file
    // leaves an empty store.
    void Load()
    {
        m_path = Path::Combine(Folders::data(), FileName);
        m_entries.clear();
        m_hasChanged = false;
        if (!File::Exists(m_path))
            return;

        try {
            m_entries = ReadEntries(File::ReadAllText(m_path));
        } catch (const Error& error) {
            // Moved away so that the next `Save` does not overwrite it.
            ReportError("Preferences",
                        "The file is damaged and was moved to " + SetAside(m_path) + ". " + error.what());
        }
    }

    std::mutex m_lock;
    std::string m_path;
    Entries m_entries;
    bool m_hasChanged = false;
};

Store& TheStore()
{
    static Store store;
    return store;
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback)
{
    return TheStore().Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    return TheStore().Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    // Made a std::string, the type under which `Store` holds texts.
    return TheStore().Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value)
{
    TheStore().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    TheStore().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    TheStore().Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key)
{
    return TheStore().Has(key);
}

void Preferences::DeleteKey(std::string_view key)
{
    TheStore().Delete(key);
}

void Preferences::DeleteAll()
{
    TheStore().DeleteAll();
}

void Preferences::Save()
{
    TheStore().Save();
}

void Preferences::Reload()
{
    TheStore().Reload();
}

} // namespace orvex
