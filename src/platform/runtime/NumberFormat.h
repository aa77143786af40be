#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The number formats behind Format, which describes them.
namespace orvex::NumberFormat {

inline constexpr int FloatDigits = 7;
inline constexpr int DoubleDigits = 15;

/// How the reader's language writes numbers: what grouped formats ("N0", "#,##0") write between groups of three
/// digits, and what stands before the decimals. The texts must last the whole run, as literals do.
struct Separators {
    const char* group = ",";
    const char* decimal = ".";
};

/// The reader's, or the fixed ones while a `FixedForm` lives on this thread.
Separators separators();
void separators(Separators value);

/// While one lives, numbers on its thread are written in the fixed form ("1,234.5") whatever the reader's language:
/// for texts that something reads back, as logs, requests and saved values.
class FixedForm {
public:
    FixedForm();
    ~FixedForm();
    FixedForm(const FixedForm&) = delete;
    FixedForm& operator=(const FixedForm&) = delete;
};

/// `bits` holds an integer of `bytes` bytes, sign-extended if it is signed.
void AppendInteger(std::string& out, uint64_t bits, int bytes, bool isSigned, std::string_view format);
/// Takes the value to so many significant digits first, so that 2.675 rounds as it reads.
void AppendReal(std::string& out, double value, int significantDigits, std::string_view format);

} // namespace orvex::NumberFormat
