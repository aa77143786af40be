#include "tables/CSVData.h"

#include "foundation/Debug.h"
#include "platform/io/File.h"
#include "platform/runtime/Text.h"

#include <algorithm>

namespace orvex {

namespace {

constexpr std::string_view Separators = ",\r\n";
constexpr size_t None = std::string_view::npos;

/// Where the quoted field at the front of `text` closes; `None` when there is no such field.
size_t ClosingQuote(std::string_view text)
{
    if (!text.starts_with('"'))
        return None;

    // A field that never closes ends at its last doubled quote, if it has one.
    size_t lastPair = None;
    size_t quote = text.find('"', 1);
    // Doubled quotes are stepped over in pairs. In "a""b",c the pair at index 2 is skipped and the
    // lone quote at index 5 closes the field.
    for (; quote != None && text.substr(quote).starts_with("\"\""); quote = text.find('"', quote + 2))
        lastPair = quote;

    const size_t closing = quote != None ? quote : lastPair;
    return closing == 1 ? None : closing; // Quotes with nothing between them are plain text.
}

// Takes one field off the front of `rest`, which must not be empty.
std::string TakeField(std::string_view& rest)
{
    const size_t closing = ClosingQuote(rest);
    const std::string_view field =
        closing != None ? rest.substr(1, closing - 1) : rest.substr(0, rest.find_first_of(Separators));
    const size_t length = closing != None ? closing + 1 : field.size();
    rest.remove_prefix(length);
    // Drops the comma after a field. An empty field has length 0, and its separator must go too,
    // even a carriage return, or SplitCsvLine would never finish: ",b" gives an empty field and
    // leaves "b".
    if (length == 0 || rest.starts_with(','))
        rest.remove_prefix(1);
    return std::string(field);
}

} // namespace

CSVReader::Grid CSVReader::SplitCsvGrid(std::string_view csvText)
{
    const List<std::string> lines = Text::Split(csvText, '\n');
    Grid grid;
    for (int y = 0; y < lines.Count(); ++y) {
        const List<std::string> fields = SplitCsvLine(lines[y]);
        // A line with more fields than those before it adds columns as tall as the whole text, so
        // cells that shorter lines lack stay absent rather than empty.
        while (grid.Count() < fields.Count())
            grid.Add({}).Resize(lines.Count());
        // Pairs collapse only after the split, because ClosingQuote needs them to tell a quote in
        // the text from the closing one.
        for (int x = 0; x < fields.Count(); ++x)
            grid[x][y] = Text::Replace(fields[x], "\"\"", "\"");
    }
    return grid;
}

List<std::string> CSVReader::SplitCsvLine(std::string_view line)
{
    List<std::string> fields;
    while (!line.empty())
        fields.Add(TakeField(line));
    return fields;
}

CSVData::CSVData(const std::string& szTablePath)
{
    std::string text = szTablePath;
    try {
        text = File::ReadAllText(szTablePath);
        // Reached only when the read succeeds, so a table given as text has an empty path in its
        // messages.
        m_szTablePath = szTablePath;
    } catch (const Error&) {
        // It is no path, so it is the text.
    }
    Build(text);
}

CSVData::CSVData(const std::string& szTablePath, const std::string& szTableData) : m_szTablePath(szTablePath)
{
    try {
        // A failed read ends in the log and leaves a table with no columns and a line count of 0.
        Build(szTableData.empty() ? File::ReadAllText(szTablePath) : szTableData);
    } catch (const Error& failure) {
        Debug::LogErrorFormat("Error :{0}, {1}", szTablePath, failure.what());
    }
}

int CSVData::GetColumnIndex(const std::string& szColName) const
{
    if (const int* column = m_dicColIndex.Find(szColName))
        return *column;
    Debug::LogErrorFormat("CSVData GetColumnIndex failed. table = [{0}], ColName = [{1}]", m_szTablePath, szColName);
    return 0;
}

const std::optional<std::string>& CSVData::GetString(int iLineIndex, const std::string& szColName) const
{
    // The reference points into the grid and lasts no longer than this table.
    return m_szGrid[GetColumnIndex(szColName)][iLineIndex];
}

template <class T>
T CSVData::Convert(std::string_view getter, int line, const std::string& column, T fallback) const
{
    std::string cell = GetString(line, column).value_or("");
    // "1,234.5" becomes "1234.5" here, while the other types pass their commas on to the parser.
    if constexpr (std::is_floating_point_v<T>)
        std::erase(cell, ','); // Between thousands.

    const std::optional<T> value = Text::TryParse<T>(cell);
    if (!value)
        ReportCell(getter, line, column);
    return value.value_or(fallback);
}

int CSVData::GetInt(int iLineIndex, const std::string& szColName, int iDefault, bool bPassEmpty) const
{
    // Text that is present but does not convert still goes to Convert, which logs it and gives
    // `iDefault` as well.
    if (bPassEmpty && GetString(iLineIndex, szColName).value_or("").empty())
        return iDefault;
    return Convert("GetInt", iLineIndex, szColName, iDefault);
}

int64_t CSVData::GetLong(int iLineIndex, const std::string& szColName) const
{
    // The type is spelled out because the literal 0 would make `T` an int.
    return Convert<int64_t>("GetLong", iLineIndex, szColName, 0);
}

double CSVData::GetDouble(int iLineIndex, const std::string& szColName) const
{
    return Convert<double>("GetDouble", iLineIndex, szColName, 0);
}

float CSVData::GetFloat(int iLineIndex, const std::string& szColName) const
{
    return Convert<float>("GetFloat", iLineIndex, szColName, 0);
}

bool CSVData::GetBool(int iLineIndex, const std::string& szColName) const
{
    return Convert("GetBool", iLineIndex, szColName, false);
}

void CSVData::Build(std::string_view text)
{
    m_szGrid = CSVReader::SplitCsvGrid(text);
    m_iLineCount = static_cast<int>(std::ranges::count(text, '\n'));
    for (int column = 0; column < m_szGrid.Count(); ++column) {
        // A first line "a,b\r" splits into "a", "b" and "", and that last column is skipped
        // without a message. An absent name does not equal "", so it is still reported.
        const bool isLeftByCarriageReturn = column == m_szGrid.Count() - 1 && m_szGrid[column][0] == "";
        if (!isLeftByCarriageReturn)
            RegisterColumn(column);
    }
}

void CSVData::RegisterColumn(int column)
{
    const std::optional<std::string>& name = m_szGrid[column][0];
    // Columns arrive in ascending order, so the leftmost keeps a repeated name.
    if (name && m_dicColIndex.TryAdd(*name, column))
        return;
    Debug::LogErrorFormat("load column failed. table = [{0}], col({3}) = [{1}]\nerror = {2}", m_szTablePath, name,
                          name ? "The name is taken." : "The column has no name.", column);
}

int64_t CSVData::GetEnumValue(const EnumInfo& type, int line, const std::string& column) const
{
    // Spaces around the member's name are ignored.
    if (const auto* member = type.Find(Text::Trim(GetString(line, column).value_or(""))))
        return member->value;

    ReportCell(Concat("GetEnum<", type.name(), ">"), line, column);
    const auto* none = type.Find("NONE");
    if (!none)
        Fail(Concat(type.name(), " has no member NONE."));
    return none->value;
}

void CSVData::ReportCell(std::string_view getter, int line, const std::string& column) const
{
    Debug::LogErrorFormat("CSVData {0} failed. table = [{1}], ColName = [{2}], LineIndex = [{3}]", getter,
                          m_szTablePath, column, line);
}

} // namespace orvex
