#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The number formats behind Format, which describes them.
namespace orvex::NumberFormat {

inline constexpr int FloatDigits = 7;
inline constexpr int DoubleDigits = 15;

/// What grouped formats ("N0", "#,##0") write between groups of three digits: "," unless the reader's language
/// writes numbers otherwise. The text must last the whole run, as a literal does.
const char* groupSeparator();
void groupSeparator(const char* separator);

/// `bits` holds an integer of `bytes` bytes, sign-extended if it is signed.
void AppendInteger(std::string& out, uint64_t bits, int bytes, bool isSigned, std::string_view format);
/// Takes the value to so many significant digits first, so that 2.675 rounds as it reads.
void AppendReal(std::string& out, double value, int significantDigits, std::string_view format);

} // namespace orvex::NumberFormat
