#include "platform/io/Nrbf.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/LiveClient.h"
#include "tables/TableCatalogue.h"

namespace orvex {

// A table file, once unscrambled: the first byte chooses the table, whose rows the rest is read into. Whatever reads
// back writes out the same after a second round.
FUZZ_TARGET(Nrbf)
{
    const auto catalogue = TableCatalogue();
    if (input.empty())
        return;
    const TableSchema& schema = catalogue[input[0] % catalogue.size()].table().schema();
    if (schema.isFolio)
        return;

    const auto rows = schema.newRows();
    try {
        Nrbf::ReadValue(input.subspan(1), rows->value());
    } catch (const Error&) {
        return;
    }
    const Bytes written = Nrbf::WriteValue(rows->value());
    const auto again = schema.newRows();
    Nrbf::ReadValue(written, again->value());
    fuzz::Expect(Nrbf::WriteValue(again->value()) == written, "Rows read back from their stream differ");
}

// The small tables of the packed content, as the game has loaded them.
FUZZ_SEEDS(Nrbf)
{
    constexpr size_t LargestSeed = 4096;
    fuzz::LiveClient::Get();
    const auto catalogue = TableCatalogue();
    std::vector<Bytes> seeds;
    for (size_t index = 0; index < catalogue.size() && index < 256; ++index) {
        Table& table = catalogue[index].table();
        if (table.schema().isFolio)
            continue;
        Bytes seed{uint8_t(index)};
        const Bytes stream = Nrbf::WriteValue(table.rows().value());
        seed.insert(seed.end(), stream.begin(), stream.end());
        if (seed.size() <= LargestSeed)
            seeds.push_back(std::move(seed));
    }
    return seeds;
}

} // namespace orvex
