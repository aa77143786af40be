/*
 * Stores typed settings in EncryptPrefs under a key made of the setting's name, the owner part
 * that its scope selects, and its suffix. A read settles the default first and hands it down
 * through the lookups. A write goes to the same key, and the call operator then saves and raises
 * the event.
 */
#include "foundation/LocalSetting.h"

#include "assets/EncryptPrefs.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Format.h"
#include "state/UserManager.h"

namespace orvex {

namespace {

// Server 3 and account "77" give "377", or "3|77" with the bar; DEVICE takes the default and adds
// nothing. Changing a form here leaves values already stored under the old key unread.
std::string OwnerOf(ESettingScope scope)
{
    switch (scope) {
    case ESettingScope::SERVER_AND_USER:
        return Concat(OrvexRPGNetwork::GetCurrentServerID(), UserManager::UserUniqueID());
    case ESettingScope::SERVER_AND_USER_WITH_BAR:
        return Concat(OrvexRPGNetwork::GetCurrentServerID(), "|", UserManager::UserUniqueID());
    case ESettingScope::USER: return UserManager::UserUniqueID();
    case ESettingScope::USER_NUMBER: return Concat(UserManager::UserNo().Value());
    default: return {};
    }
}

template <class T>
T Get(const std::string& key, const T& fallback)
{
    if constexpr (std::same_as<T, bool>)
        return EncryptPrefs::GetBool(key, fallback);
    else if constexpr (std::same_as<T, int>)
        return EncryptPrefs::GetInt(key, fallback);
    else if constexpr (std::same_as<T, int64_t>)
        return EncryptPrefs::GetLong(key, fallback);
    else
        return EncryptPrefs::GetString(key, fallback);
}

} // namespace

template <class T>
T LocalSetting<T>::operator()() const
{
    // Returns before computeFallback runs, so neither kind of fallback applies here.
    if (needsNetwork && !OrvexRPGNetwork::IsInstantiated())
        return T();
    T value = computeFallback ? computeFallback() : fallback;
    // Earlier clients had no server id in their keys.
    if (scope == ESettingScope::SERVER_AND_USER && OrvexRPGNetwork::GetCurrentServerID() == 0)
        value = Get(name + UserManager::UserUniqueID() + suffix, value);
    // With server id 0 the key that contains the 0 is still tried, and a value there wins over the
    // one found without it.
    return Get(name + OwnerOf(scope) + suffix, value);
}

template <class T>
void LocalSetting<T>::operator()(T value) const
{
    Write(value);
    // Comes before the event, so a handler that reads the setting again gets the new value.
    EncryptPrefs::Save();
    if (onSaved)
        onSaved->Raise(value);
}

template <class T>
void LocalSetting<T>::Write(const T& value) const
{
    const std::string key = name + OwnerOf(scope) + suffix;
    if constexpr (std::same_as<T, bool>)
        EncryptPrefs::SetBool(key, value);
    else if constexpr (std::same_as<T, int>)
        EncryptPrefs::SetInt(key, value);
    else if constexpr (std::same_as<T, int64_t>)
        EncryptPrefs::SetLong(key, value);
    else
        EncryptPrefs::SetString(key, value);
}

// The member templates are defined in this source file, so a setting of another type links only
// once it is instantiated here.
template struct LocalSetting<bool>;
template struct LocalSetting<int>;
template struct LocalSetting<int64_t>;
template struct LocalSetting<std::string>;

} // namespace orvex
