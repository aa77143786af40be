#pragma once

#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/List.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvex {

/// Splits comma-separated text. A quoted field may hold commas and doubled quotes, but no line feed.
class CSVReader {
public:
    /// By column, then by line. A cell beyond the last field of its line is absent.
    using Grid = List<List<std::optional<std::string>>>;

    static Grid SplitCsvGrid(std::string_view csvText);
    /// Quotes inside a field stay doubled. A closing comma adds no field; a closing carriage return adds an empty one.
    static List<std::string> SplitCsvLine(std::string_view line);
};

/// A table written as comma-separated text. Line 0 names the columns and the data lines count from 1.
///
/// A cell that does not convert is logged and gives a fallback, and an unknown column is logged and reads column 0. A
/// line outside the table raises an error.
class CSVData {
public:
    /// Reads the file, or takes the argument as the text itself when it names no readable file.
    explicit CSVData(const std::string& szTablePath);
    /// Reads the file only when `szTableData` is empty.
    CSVData(const std::string& szTablePath, const std::string& szTableData);

    /// The number of the last line. A text that ends with a line feed has an empty last line.
    int GetLineCount() const { return m_iLineCount; }
    const std::string& GetTablePath() const { return m_szTablePath; }
    int GetColumnIndex(const std::string& szColName) const;

    const std::optional<std::string>& GetString(int iLineIndex, const std::string& szColName) const;
    /// With `bPassEmpty`, an empty or absent cell gives `iDefault` without a message.
    int GetInt(int iLineIndex, const std::string& szColName, int iDefault = 0, bool bPassEmpty = false) const;
    int64_t GetLong(int iLineIndex, const std::string& szColName) const;
    double GetDouble(int iLineIndex, const std::string& szColName) const;
    float GetFloat(int iLineIndex, const std::string& szColName) const;
    bool GetBool(int iLineIndex, const std::string& szColName) const;

    /// Falls back to the member `NONE`, and raises an error when there is none.
    template <class T>
    T GetEnum(int iLineIndex, const std::string& szColName) const
    {
        static_assert(std::is_enum_v<T>, "T must be an Enum");
        return static_cast<T>(GetEnumValue(EnumInfoOf<T>(), iLineIndex, szColName));
    }

private:
    void Build(std::string_view text);
    void RegisterColumn(int column);
    template <class T>
    T Convert(std::string_view getter, int line, const std::string& column, T fallback) const;
    int64_t GetEnumValue(const EnumInfo& type, int line, const std::string& column) const;
    void ReportCell(std::string_view getter, int line, const std::string& column) const;

    Dictionary<std::string, int> m_dicColIndex;
    CSVReader::Grid m_szGrid;
    std::string m_szTablePath;
    int m_iLineCount = 0;
};

} // namespace orvex
