#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Values that survive a restart, with both key and value enciphered. A key holds one value; asking for it as another
/// type, or for one that is damaged, gives the default. Nothing is written until `Save`. Main thread only.
namespace orvex::EncryptPrefs {

bool GetBool(std::string_view key, bool defaultValue = false);
int16_t GetShort(std::string_view key, int16_t defaultValue = 0);
int GetInt(std::string_view key, int defaultValue = 0);
int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
double GetDouble(std::string_view key, double defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

void SetBool(std::string_view key, bool value);
void SetShort(std::string_view key, int16_t value);
void SetInt(std::string_view key, int value);
void SetLong(std::string_view key, int64_t value);
void SetFloat(std::string_view key, float value);
void SetDouble(std::string_view key, double value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();

} // namespace orvex::EncryptPrefs
