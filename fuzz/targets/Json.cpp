#include "platform/io/Json.h"
#include "fuzz/FuzzTarget.h"

namespace orvex {

// The JSON reader, under every document that comes from outside: replies, the configuration, indexes, meta files.
FUZZ_TARGET(Json)
{
    const std::optional<Json> json = Json::TryParse(AsText(input));
    if (!json)
        return;
    // What the reader accepts, its writer writes, and the reader takes back as it was.
    const std::optional<Json> again = Json::TryParse(json->ToString());
    fuzz::Expect(again && again->ToString() == json->ToString(), "a written document reads back the same");
}

FUZZ_SEEDS(Json)
{
    return {ToBytes(R"({"a": [1, -2.5e3, "\u00e9\ud83d\ude00", true, null, {}], "b": {"c": [[]]}})"),
            ToBytes("// a comment\n[18446744073709551615, 0.1, \"\\n\"]"),
            ToBytes(R"([{"Guid": "12"}, {"ResultCode": {"ResultCode": 0}}])")};
}

} // namespace orvex
