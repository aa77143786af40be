#pragma once

#include <string>
#include <string_view>

/// Small values that survive a restart, kept in one file of the data folder and read at first use. A key holds one
/// value; asking for it as another type gives the fallback. A damaged file is reported and set aside. Safe on any
/// thread.
namespace orvex::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
/// The text is UTF-8.
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the changes, if there are any. A kill at any moment leaves the old file or the new.
void Save();
/// Forgets unsaved changes and reads the file again, as a restart would.
void Reload();

} // namespace orvex::Preferences
